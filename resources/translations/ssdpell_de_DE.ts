<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>qel::trestan</name>
        <message>
            <source>Drive Steward is already running elsewhere, switching</source>
            <translation>Drive Steward läuft bereits an anderer Stelle, es wird umgeschaltet</translation>
        </message>
        <message>
            <source>Application already running</source>
            <translation>Anwendung läuft bereits</translation>
        </message>
        <message>
            <source>Unable to run %1 as there is already a copy running on this system</source>
            <translation>%1 kann nicht gestartet werden, da auf diesem System bereits eine Kopie läuft</translation>
        </message>
        <message>
            <source>Bootable %1</source>
            <translation>Bootfähiges %1</translation>
        </message>
        <message>
            <source>Further help available online</source>
            <translation>Weitere Hilfe ist online verfügbar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QELMessageBox</name>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HeaderWithHelp</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Textfeld</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BarChartWidget</name>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>Value not available</source>
            <translation>Wert nicht verfügbar</translation>
        </message>
    </context>
    <context>
        <name>qel::libnet</name>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
        <message>
            <source>Could not resolve proxy server</source>
            <translation>Proxyserver konnte nicht aufgelöst werden</translation>
        </message>
        <message>
            <source>Network connection error</source>
            <translation>Netzwerkverbindungsfehler</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Zeitüberschreitung der Verbindung</translation>
        </message>
        <message>
            <source>Invalid server response</source>
            <translation>Ungültige Serverantwort</translation>
        </message>
        <message>
            <source>Access Denied</source>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>No additional updates available</source>
            <translation>Keine weiteren Updates verfügbar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetRunAtStartup</name>
        <message>
            <source>Setting run at startup</source>
            <translation>Autostart wird eingerichtet</translation>
        </message>
        <message>
            <source>Clearing run at startup function</source>
            <translation>Autostart wird entfernt</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>NOT OK</source>
            <translation>NICHT OK</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryRunAtStartup</name>
        <message>
            <source>Detecting existing run at startup setting</source>
            <translation>Vorhandene Autostart-Einstellung wird ermittelt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetNVMePassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Ersteinrichtung wird begonnen.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Benutzerkennwort konfiguriert.
Sperrbereich wird eingerichtet.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Sperre wird aktiviert.

Einrichtung des Kennwortschutzes abgeschlossen.</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>Ersteinrichtung abgeschlossen.
Benutzerkennwort wird konfiguriert.</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>Sperrbereich konfiguriert.
Sperre wird aktiviert.</translation>
        </message>
        <message>
            <source>The drive refused the initial setup. It was not tried again, so that the drive's owner password cannot be locked out.</source>
            <translation>Das Laufwerk hat die Ersteinrichtung abgelehnt. Sie wurde nicht wiederholt, damit das Besitzerkennwort des Laufwerks nicht gesperrt werden kann.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Kennworteinstellungen werden entfernt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Kennwort wird entfernt.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Kennwort entfernt.
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>Ohne das Benutzerkennwort lässt sich der Kennwortschutz nur entfernen, indem das Laufwerk auf den Werkszustand zurückgesetzt wird. Dabei werden alle Daten auf dem Laufwerk gelöscht. Fahren Sie nur fort, wenn die Daten gesichert sind oder nicht mehr benötigt werden.</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>Das Laufwerk sperrt nicht mehr, aber sein Master-Kennwort ist noch gesetzt.</translation>
        </message>
        <message>
            <source>Reverting the drive to its factory state; its data is erased.
</source>
            <translation>Das Laufwerk wird auf den Werkszustand zurückgesetzt; seine Daten werden gelöscht.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockNVMePassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Gerät wird entsperrt.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Gerät erfolgreich entsperrt.
</translation>
        </message>
    </context>
    <context>
        <name>WorkItemPassword</name>
        <message>
            <source>Hint corrupted</source>
            <translation>Hinweis beschädigt</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, removed or checked until the drive is power cycled.</source>
            <translation>Die Sicherheitsfunktionen des Laufwerks sind eingefroren: Bis das Laufwerk aus- und wieder eingeschaltet wird, kann kein Kennwort gesetzt, entfernt oder geprüft werden.</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>Zu viele falsche Kennwörter: Das Laufwerk nimmt keinen weiteren Versuch an, bis es aus- und wieder eingeschaltet wird.</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>Das Laufwerk unterstützt keinen Kennwortschutz.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Das Kennwort ist nicht korrekt.</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>Das Laufwerk konnte nicht entsperrt werden (Status %1).</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>Das Laufwerk hat das Kennwort nicht entfernt. Prüfen Sie das Kennwort und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>Das Laufwerk hat das neue Kennwort nicht angenommen (Status %1).</translation>
        </message>
        <message>
            <source>The drive refused the security command (status %1).</source>
            <translation>Das Laufwerk hat den Sicherheitsbefehl abgelehnt (Status %1).</translation>
        </message>
        <message>
            <source>The drive's security state could not be read (status %1).</source>
            <translation>Der Sicherheitsstatus des Laufwerks konnte nicht gelesen werden (Status %1).</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetTCGPassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Ersteinrichtung wird begonnen.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Benutzerkennwort konfiguriert.
Sperrbereich wird eingerichtet.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Sperre wird aktiviert.

Einrichtung des Kennwortschutzes abgeschlossen.</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>Benutzerkennwort wird konfiguriert.
SP wird aktiviert.</translation>
        </message>
        <message>
            <source>Locking enabled.
Activating locking.</source>
            <translation>Sperre eingerichtet.
Sperre wird aktiviert.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemChangeTCGPassword</name>
        <message>
            <source>Changing password.
</source>
            <translation>Kennwort wird geändert.
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>Kennwort geändert.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Kennwort wird entfernt.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Kennwort entfernt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>Kennwort wird zurückgesetzt.
</translation>
        </message>
        <message>
            <source>Device reverted.
</source>
            <translation>Gerät zurückgesetzt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockTCGPassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Gerät wird entsperrt.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Gerät erfolgreich entsperrt.
</translation>
        </message>
        <message>
            <source>Disabling MBR Shadowing.</source>
            <translation>MBR-Shadowing wird deaktiviert.</translation>
        </message>
    </context>
    <context>
        <name>WorkItemTCGPasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Kennworteinstellungen werden entfernt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSecureErase</name>
        <message>
            <source>Erasing SSD</source>
            <translation>SSD wird gelöscht</translation>
        </message>
        <message>
            <source>Erase SSD completed successfully</source>
            <translation>SSD-Löschung erfolgreich abgeschlossen</translation>
        </message>
        <message>
            <source>Failed to lock volume, please close open files and retry.</source>
            <translation>Volume konnte nicht gesperrt werden. Bitte schließen Sie geöffnete Dateien und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Failed to dismount volume. System disk or disk containing page file not supported.</source>
            <translation>Volume konnte nicht getrennt werden. Der Systemdatenträger oder ein Datenträger mit Auslagerungsdatei wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>Failed to set disk offline as disk removed during process.</source>
            <translation>Der Datenträger konnte nicht offline geschaltet werden, da er während des Vorgangs entfernt wurde.</translation>
        </message>
        <message>
            <source>Erase SSD failed</source>
            <translation>SSD-Löschung fehlgeschlagen</translation>
        </message>
        <message>
            <source>This drive holds the operating system or its page file and cannot be erased.</source>
            <translation>Dieses Laufwerk enthält das Betriebssystem oder dessen Auslagerungsdatei und kann nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. Please use %1 to perform the secure erase</source>
            <translation>Ihre Systemkonfiguration erlaubt keine sichere Löschung direkt auf diesem Laufwerk. Bitte verwenden Sie %1, um die sichere Löschung durchzuführen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSuspendResumeErase</name>
        <message>
            <source>Suspend resume script failed </source>
            <translation>Skript für Standby und Fortsetzen fehlgeschlagen </translation>
        </message>
        <message>
            <source>(exit code 0x%1)</source>
            <translation>(Exitcode 0x%1)</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>Das Laufwerk ist jetzt mit dem Kennwort gesperrt, das die Löschung gesetzt hatte. Führen Sie die sichere Löschung erneut aus, um sie abzuschließen und das Kennwort zu entfernen.</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>Das Kennwort, das die Löschung gesetzt hatte, ist noch auf dem Laufwerk, das beim nächsten Start gesperrt wird. Führen Sie die sichere Löschung erneut aus, um sie abzuschließen und das Kennwort zu entfernen.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemFormatNVM</name>
        <message>
            <source>Formatting</source>
            <translation>Formatierung läuft</translation>
        </message>
        <message>
            <source>Format completed successfully</source>
            <translation>Formatierung erfolgreich abgeschlossen</translation>
        </message>
        <message>
            <source>Format failed</source>
            <translation>Formatierung fehlgeschlagen</translation>
        </message>
        <message>
            <source>This namespace holds the operating system or its page file and cannot be formatted.</source>
            <translation>Dieser Namespace enthält das Betriebssystem oder dessen Auslagerungsdatei und kann nicht formatiert werden.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemOverwrite</name>
        <message>
            <source>Overwriting...</source>
            <translation>Wird überschrieben...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateNamespace</name>
        <message>
            <source>Creating namespace</source>
            <translation>Namespace wird erstellt</translation>
        </message>
        <message>
            <source>Create failed</source>
            <translation>Erstellen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks</source>
            <translation>Namespace %1 mit %2 Blöcken erstellt</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks, but attaching it failed</source>
            <translation>Namespace %1 mit %2 Blöcken erstellt, das Anhängen ist jedoch fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDeleteNamespace</name>
        <message>
            <source>Deleting namespace</source>
            <translation>Namespace wird gelöscht</translation>
        </message>
        <message>
            <source>Deleted OK</source>
            <translation>Erfolgreich gelöscht</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Löschen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Delete failed, possibly because of a private namespace on the other port</source>
            <translation>Löschen fehlgeschlagen, möglicherweise wegen eines privaten Namespace am anderen Port</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemAttachNamespace</name>
        <message>
            <source>Attaching namespace</source>
            <translation>Namespace wird angehängt</translation>
        </message>
        <message>
            <source>Attached OK</source>
            <translation>Erfolgreich angehängt</translation>
        </message>
        <message>
            <source>Attach failed</source>
            <translation>Anhängen fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDetachNamespace</name>
        <message>
            <source>Detaching namespace</source>
            <translation>Namespace wird getrennt</translation>
        </message>
        <message>
            <source>Detached OK</source>
            <translation>Erfolgreich getrennt</translation>
        </message>
        <message>
            <source>Detach failed</source>
            <translation>Trennen fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemInitialScan</name>
        <message>
            <source>Scanning network</source>
            <translation>Netzwerk wird durchsucht</translation>
        </message>
        <message>
            <source>Detecting devices</source>
            <translation>Geräte werden erkannt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartAttributes</name>
        <message>
            <source> </source>
            <translation> </translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Attribute</source>
            <translation>Attribut</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>Schlechtester</translation>
        </message>
        <message>
            <source>Threshold</source>
            <translation>Schwelle</translation>
        </message>
        <message>
            <source>Raw</source>
            <translation>Rohwert</translation>
        </message>
        <message>
            <source>Current normalized value</source>
            <translation>Aktueller normalisierter Wert</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>SMART</source>
            <translation>SMART</translation>
        </message>
        <message>
            <source>Decimal</source>
            <translation>Dezimal</translation>
        </message>
        <message>
            <source>Hexadecimal</source>
            <translation>Hexadezimal</translation>
        </message>
        <message>
            <source>Key:</source>
            <translation>Legende:</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>Lebensdauer</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>Funktion</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Click on an attribute for more information</source>
            <translation>Klicken Sie auf ein Attribut, um mehr zu erfahren</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Zeigt die Attribute der Selbstüberwachung (SMART, Self-Monitoring, Analysis and Reporting Technology). Sie helfen Ihnen zu beurteilen, ob eine SSD ein Problem hat. &lt;p&gt;Die SMART-Attribute gliedern sich in:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Lebensdauer – Werte, die die Lebensdauer der SSD anzeigen oder beeinflussen &lt;/li&gt;&lt;li&gt;Funktion – der allgemeine Betrieb der SSD während ihrer Nutzung &lt;/li&gt;&lt;li&gt;Information – die Umgebung, in der die SSD genutzt wird&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Wählen Sie: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Dezimal – Kennungen und alle Werte werden dezimal angezeigt&lt;/li&gt;&lt;li&gt;Hexadezimal – Kennungen und alle Werte werden hexadezimal angezeigt&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Um den aktuellen Wert oder Zustand eines Attributs zu sehen, bewegen Sie die Maus über seine Zeile. Um die Beschreibung eines Attributs anzuzeigen, klicken Sie in seine Zeile. &lt;p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InterfaceDetails</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Textfeld</translation>
        </message>
        <message>
            <source>Your SSD is connected to a %1 port</source>
            <translation>Ihre SSD ist an einem %1-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>AHCI mode: On</source>
            <translation>AHCI-Modus: Ein</translation>
        </message>
        <message>
            <source>AHCI mode is set correctly</source>
            <translation>Der AHCI-Modus ist richtig eingestellt</translation>
        </message>
        <message>
            <source>AHCI mode: Off</source>
            <translation>AHCI-Modus: Aus</translation>
        </message>
        <message>
            <source>Enable AHCI mode in your computer's BIOS to allow optimal operation and management</source>
            <translation>Aktivieren Sie den AHCI-Modus im BIOS Ihres Computers, damit die SSD optimal arbeitet und verwaltet werden kann</translation>
        </message>
        <message>
            <source>Failed to query %1 interface speed</source>
            <translation>Die Geschwindigkeit der %1-Schnittstelle konnte nicht abgefragt werden</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a %1 port</source>
            <translation>Ihre SSD wäre an einem %1-Anschluss schneller</translation>
        </message>
        <message>
            <source>Failed to detect USB interface speed.</source>
            <translation>Die Geschwindigkeit der USB-Schnittstelle wurde nicht erkannt.</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen1 port</source>
            <translation>Ihre SSD ist an einem USB 3.2 Gen1-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen1 port</source>
            <translation>Ihre SSD wäre an einem USB 3.2 Gen1-Anschluss schneller</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2 port</source>
            <translation>Ihre SSD ist an einem USB 3.2 Gen2-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2 port</source>
            <translation>Ihre SSD wäre an einem USB 3.2 Gen2-Anschluss schneller</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2x2 port</source>
            <translation>Ihre SSD ist an einem USB 3.2 Gen2x2-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2x2 port</source>
            <translation>Ihre SSD wäre an einem USB 3.2 Gen2x2-Anschluss schneller</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen3x2 port</source>
            <translation>Ihre SSD ist an einem USB4 Gen3x2-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen3x2 port</source>
            <translation>Ihre SSD wäre an einem USB4 Gen3x2-Anschluss schneller</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen4x2 port</source>
            <translation>Ihre SSD ist an einem USB4 Gen4x2-Anschluss angeschlossen</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen4x2 port</source>
            <translation>Ihre SSD wäre an einem USB4 Gen4x2-Anschluss schneller</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::CapacityItemPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source> free of </source>
            <translation> frei von </translation>
        </message>
        <message>
            <source> unallocated</source>
            <translation> nicht zugeordnet</translation>
        </message>
        <message>
            <source>
</source>
            <translation>
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveDetailsPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Kapazität</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Zustand</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Schnittstelle</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Host-Speicherpuffer</translation>
        </message>
        <message>
            <source>Device health optimal</source>
            <translation>Zustand des Laufwerks optimal</translation>
        </message>
        <message>
            <source>Device temperature within normal range</source>
            <translation>Temperatur des Laufwerks im Normalbereich</translation>
        </message>
        <message>
            <source>* System Disk</source>
            <translation>* Systemlaufwerk</translation>
        </message>
        <message>
            <source>Unlock Device</source>
            <translation>Laufwerk entsperren</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Warnungen</translation>
        </message>
        <message>
            <source>SSD Details</source>
            <translation>SSD-Details</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>NVMe™ formatieren</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Übersicht</translation>
        </message>
        <message>
            <source>Serial: &lt;b&gt;</source>
            <translation>Seriennummer: &lt;b&gt;</translation>
        </message>
        <message>
            <source>&lt;/b&gt;</source>
            <translation>&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Nicht verfügbar</translation>
        </message>
        <message>
            <source>Replace SSD immediately</source>
            <translation>SSD sofort ersetzen</translation>
        </message>
        <message>
            <source>Consider replacing SSD to prevent data loss</source>
            <translation>Ersetzen Sie die SSD, um Datenverlust zu vermeiden</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>Device temperature critical. Urgent action required</source>
            <translation>Temperatur des Laufwerks kritisch. Dringender Handlungsbedarf</translation>
        </message>
        <message>
            <source>Device temperature approaching maximum safe range</source>
            <translation>Temperatur des Laufwerks nähert sich dem sicheren Höchstwert</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>HMB disabled in registry </source>
            <translation>HMB in der Registrierung deaktiviert </translation>
        </message>
        <message>
            <source>OS has allocated the preferred size</source>
            <translation>Das Betriebssystem hat die bevorzugte Größe zugewiesen</translation>
        </message>
        <message>
            <source>OS failed to allocate minimum size</source>
            <translation>Das Betriebssystem konnte die Mindestgröße nicht zuweisen</translation>
        </message>
        <message>
            <source>OS has allocated the minimum size</source>
            <translation>Das Betriebssystem hat die Mindestgröße zugewiesen</translation>
        </message>
        <message>
            <source>OS was unable to allocate the preferred size</source>
            <translation>Das Betriebssystem konnte die bevorzugte Größe nicht zuweisen</translation>
        </message>
        <message>
            <source>%1 Downloaded
Power cycle device</source>
            <translation>%1 heruntergeladen
Laufwerk aus- und einschalten</translation>
        </message>
        <message>
            <source>%1 Downloaded
Restart required</source>
            <translation>%1 heruntergeladen
Neustart erforderlich</translation>
        </message>
        <message>
            <source>Firmware update available
%1</source>
            <translation>Firmware-Update verfügbar
%1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveOverviewPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Datenträger </translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>Life Left</source>
            <translation>Restlebensdauer</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Kapazität</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Schnittstelle</translation>
        </message>
        <message>
            <source>View Details</source>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Wird abgefragt...</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>°C</source>
            <translation>°C</translation>
        </message>
        <message>
            <source>°F</source>
            <translation>°F</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 verfügbar</translation>
        </message>
        <message>
            <source>Latest</source>
            <translation>Aktuell</translation>
        </message>
    </context>
</TS>
