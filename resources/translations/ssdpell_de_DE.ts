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
            <source>Unable to start</source>
            <translation>Start nicht möglich</translation>
        </message>
        <message>
            <source>%1 cannot check whether another copy is running: %2</source>
            <translation>%1 kann nicht prüfen, ob bereits eine andere Kopie läuft: %2</translation>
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
        <message>
            <source>Show or hide %1</source>
            <translation>%1 ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Help: %1</source>
            <translation>Hilfe: %1</translation>
        </message>
        <message>
            <source>Shows the help text of this section</source>
            <translation>Zeigt den Hilfetext dieses Abschnitts</translation>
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
            <source>The download took too long</source>
            <translation>Der Download hat zu lange gedauert</translation>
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
        <message>
            <source>Download cancelled</source>
            <translation>Download abgebrochen</translation>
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
            <translation>Benutzerpasswort konfiguriert.
Sperrbereich wird eingerichtet.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Sperre wird aktiviert.

Einrichtung des Passwortschutzes abgeschlossen.</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>Ersteinrichtung abgeschlossen.
Benutzerpasswort wird konfiguriert.</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>Sperrbereich konfiguriert.
Sperre wird aktiviert.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Passworteinstellungen werden entfernt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Passwort wird entfernt.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Passwort entfernt.
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>Ohne das Benutzerpasswort lässt sich der Passwortschutz nur entfernen, indem das Laufwerk auf den Werkszustand zurückgesetzt wird. Dabei werden alle Daten auf dem Laufwerk gelöscht. Fahren Sie nur fort, wenn die Daten gesichert sind oder nicht mehr benötigt werden.</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>Das Laufwerk sperrt nicht mehr, aber sein Master-Passwort ist noch gesetzt.</translation>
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
            <translation>Die Sicherheitsfunktionen des Laufwerks sind eingefroren: Bis das Laufwerk aus- und wieder eingeschaltet wird, kann kein Passwort gesetzt, entfernt oder geprüft werden.</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>Zu viele falsche Passwörter: Das Laufwerk nimmt keinen weiteren Versuch an, bis es aus- und wieder eingeschaltet wird.</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>Das Laufwerk unterstützt keinen Passwortschutz.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Das Passwort ist nicht korrekt.</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>Das Laufwerk konnte nicht entsperrt werden (Status %1).</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>Das Laufwerk hat das Passwort nicht entfernt. Prüfen Sie das Passwort und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>Das Laufwerk hat das neue Passwort nicht angenommen (Status %1).</translation>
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
            <translation>Benutzerpasswort konfiguriert.
Sperrbereich wird eingerichtet.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Sperre wird aktiviert.

Einrichtung des Passwortschutzes abgeschlossen.</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>Benutzerpasswort wird konfiguriert.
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
            <translation>Passwort wird geändert.
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>Passwort geändert.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Passwort wird entfernt.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Passwort entfernt.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>Passwort wird zurückgesetzt.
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
            <translation>Passworteinstellungen werden entfernt.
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
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>Das Laufwerk ist jetzt mit dem Passwort gesperrt, das die Löschung gesetzt hatte. Führen Sie die sichere Löschung erneut aus, um sie abzuschließen und das Passwort zu entfernen.</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>Das Passwort, das die Löschung gesetzt hatte, ist noch auf dem Laufwerk, das beim nächsten Start gesperrt wird. Führen Sie die sichere Löschung erneut aus, um sie abzuschließen und das Passwort zu entfernen.</translation>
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
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.</source>
            <translation>Windows zeigt für diesen Namespace keinen Datenträger an, daher kann nicht geprüft werden, ob er verwendet wird; er wurde nicht formatiert. Verbinden Sie den Namespace und lassen Sie Windows seinen Datenträger anzeigen, oder verwenden Sie ein bootfähiges USB-Medium.</translation>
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
        <name>qel::trestan::AlertStringMapper</name>
        <message>
            <source>Temperature</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>Reliability</source>
            <translation>Zuverlässigkeit</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Zustand</translation>
        </message>
        <message>
            <source>Changed</source>
            <translation>Geändert</translation>
        </message>
        <message>
            <source>Cooled</source>
            <translation>Abgekühlt</translation>
        </message>
        <message>
            <source>Dismissed</source>
            <translation>Verworfen</translation>
        </message>
        <message>
            <source>Drive temperature is high</source>
            <translation>Laufwerkstemperatur ist hoch</translation>
        </message>
        <message>
            <source>Drive temperature is high for %1</source>
            <translation>Hohe Laufwerkstemperatur bei %1</translation>
        </message>
        <message>
            <source>Drive temperature is critical</source>
            <translation>Laufwerkstemperatur ist kritisch</translation>
        </message>
        <message>
            <source>Drive temperature is critical for %1</source>
            <translation>Kritische Laufwerkstemperatur bei %1</translation>
        </message>
        <message>
            <source>High bus error rate</source>
            <translation>Hohe Busfehlerrate</translation>
        </message>
        <message>
            <source>High bus error rate for %1</source>
            <translation>Hohe Busfehlerrate bei %1</translation>
        </message>
        <message>
            <source>High unsafe power loss rate</source>
            <translation>Hohe Rate unsicherer Stromausfälle</translation>
        </message>
        <message>
            <source>High unsafe power loss rate for %1</source>
            <translation>Hohe Rate unsicherer Stromausfälle bei %1</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed</source>
            <translation>Stromausfallschutz des Laufwerks ist ausgefallen</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed for %1</source>
            <translation>Stromausfallschutz von %1 ist ausgefallen</translation>
        </message>
        <message>
            <source>Drive out of warranty</source>
            <translation>Garantie des Laufwerks abgelaufen</translation>
        </message>
        <message>
            <source>Drive out of warranty for %1</source>
            <translation>Garantie von %1 abgelaufen</translation>
        </message>
        <message>
            <source>Drive approaching end of life</source>
            <translation>Laufwerk nähert sich dem Ende seiner Lebensdauer</translation>
        </message>
        <message>
            <source>Drive approaching end of life for %1</source>
            <translation>%1 nähert sich dem Ende seiner Lebensdauer</translation>
        </message>
        <message>
            <source>Drive at end of life</source>
            <translation>Laufwerk hat das Ende seiner Lebensdauer erreicht</translation>
        </message>
        <message>
            <source>Drive at end of life for %1</source>
            <translation>%1 hat das Ende seiner Lebensdauer erreicht</translation>
        </message>
        <message>
            <source>Available spare blocks is critical</source>
            <translation>Verfügbare Reserveblöcke sind kritisch</translation>
        </message>
        <message>
            <source>Available spare blocks is critical for %1</source>
            <translation>Verfügbare Reserveblöcke von %1 sind kritisch</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded</source>
            <translation>Zuverlässigkeit des Laufwerks ist beeinträchtigt</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded for %1</source>
            <translation>Zuverlässigkeit von %1 ist beeinträchtigt</translation>
        </message>
        <message>
            <source>Drive is read only</source>
            <translation>Laufwerk ist schreibgeschützt</translation>
        </message>
        <message>
            <source>Drive is read only for %1</source>
            <translation>%1 ist schreibgeschützt</translation>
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
            <source>Type</source>
            <translation>Typ</translation>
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
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set password:&lt;/b&gt; the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Setting it makes the program generate a master password of 32 characters, the drive's serial number followed by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it safe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your user password:&lt;/b&gt; remove the password protection with the master password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Protection feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the master password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Passwortschutz&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Passwort festlegen:&lt;/b&gt; Das Benutzerpasswort hat 8 bis 32 Zeichen: a bis z, A bis Z und 0 bis 9, ohne Leerzeichen. Beim Festlegen erzeugt das Programm ein Master-Passwort mit 32 Zeichen: die Seriennummer des Laufwerks, gefolgt von 20 Buchstaben. Das Master-Passwort wird nur einmal angezeigt und ist die einzige Möglichkeit, das Benutzerpasswort zu entfernen: Bewahren Sie es sicher auf.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wenn Sie Ihr Benutzerpasswort vergessen haben:&lt;/b&gt; Entfernen Sie den Passwortschutz mit dem Master-Passwort.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ihre Portable SSD entsperren:&lt;/b&gt; Geben Sie das Passwort in das Passwortfeld ein und klicken Sie auf „Gerät entsperren“. Auf einem anderen Computer benötigt das gesperrte Laufwerk dieses Programm zum Entsperren.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Den Passwortschutz Ihrer Portable SSD entfernen:&lt;/b&gt; Klicken Sie auf „Passwort entfernen“ und geben Sie das Master-Passwort ein.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be made usable again by a secure erase, which deletes all data on it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click Unlock device. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; while the drive is unlocked, click Change Password and enter the new password and hint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Passwortschutz&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Passwort festlegen:&lt;/b&gt; Wählen Sie ein Passwort aus 4 bis 32 Buchstaben (a bis z, A bis Z) und Ziffern (0 bis 9) ohne Leerzeichen sowie einen Hinweis mit mindestens 4 Zeichen, der Pflicht ist. Nach dem Aus- und Wiedereinschalten ist das Laufwerk gesperrt, bis das Passwort eingegeben wird.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wenn Sie Ihr Passwort verloren haben:&lt;/b&gt; Das Passwort lässt sich nicht wiederherstellen. Das Laufwerk kann nur durch sicheres Löschen wieder nutzbar gemacht werden, wobei alle Daten darauf gelöscht werden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ihre Portable SSD entsperren:&lt;/b&gt; Geben Sie das Passwort in das Passwortfeld ein und klicken Sie auf „Gerät entsperren“. Auf einem anderen Computer benötigt das gesperrte Laufwerk dieses Programm zum Entsperren.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ein vorhandenes Passwort ändern:&lt;/b&gt; Klicken Sie bei entsperrtem Laufwerk auf „Passwort ändern“ und geben Sie das neue Passwort und den Hinweis ein.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Die Passwortsperre Ihrer Portable SSD entfernen:&lt;/b&gt; Klicken Sie auf „Passwort entfernen“ und geben Sie das aktuelle Passwort ein.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; click Change Password and enter the current and the new password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Passwortschutz&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Passwort festlegen:&lt;/b&gt; Wählen Sie ein Passwort mit 8 bis 32 Zeichen: a bis z, A bis Z und 0 bis 9, ohne Leerzeichen. Nach dem Aus- und Wiedereinschalten ist das Laufwerk gesperrt, bis das Passwort eingegeben wird.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Wenn Sie Ihr Passwort verloren haben:&lt;/b&gt; Das Passwort lässt sich nicht wiederherstellen. Das Laufwerk kann nur auf der Seite „Sicheres Löschen“ mit seiner PSID zurückgesetzt werden; sie ist als 32 alphanumerische Zeichen auf das Laufwerk gedruckt oder aus seinem 2D-Code lesbar. Beim Zurücksetzen werden alle Daten auf dem Laufwerk gelöscht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ihre Portable SSD entsperren:&lt;/b&gt; Geben Sie das Passwort in das Passwortfeld ein und klicken Sie auf „Gerät entsperren“.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ein vorhandenes Passwort ändern:&lt;/b&gt; Klicken Sie auf „Passwort ändern“ und geben Sie das aktuelle und das neue Passwort ein.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Die Passwortsperre Ihrer Portable SSD entfernen:&lt;/b&gt; Klicken Sie auf „Passwort entfernen“ und geben Sie das aktuelle Passwort ein.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Zeigt die Attribute der Selbstüberwachung (SMART, Self-Monitoring, Analysis and Reporting Technology). Sie helfen Ihnen zu beurteilen, ob eine SSD ein Problem hat. &lt;p&gt;Die SMART-Attribute gliedern sich in:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Lebensdauer – Werte, die die Lebensdauer der SSD anzeigen oder beeinflussen &lt;/li&gt;&lt;li&gt;Funktion – der allgemeine Betrieb der SSD während ihrer Nutzung &lt;/li&gt;&lt;li&gt;Information – die Umgebung, in der die SSD genutzt wird&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Wählen Sie: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Dezimal – Kennungen und alle Werte werden dezimal angezeigt&lt;/li&gt;&lt;li&gt;Hexadezimal – Kennungen und alle Werte werden hexadezimal angezeigt&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Um den aktuellen Wert oder Zustand eines Attributs zu sehen, bewegen Sie die Maus über seine Zeile. Um die Beschreibung eines Attributs anzuzeigen, klicken Sie in seine Zeile. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Over-Provisioning &lt;/h2&gt;&lt;p&gt;Um die Lebensdauer und Leistung Ihrer SSD zu verbessern, können Sie in der größten Partition Ihrer SSD zusätzlichen Speicherplatz reservieren, bis zu der Menge, die Ihr Betriebssystem zulässt. &lt;p&gt;Diese Funktion wird nur unter Windows für Partitionen mit dem Dateisystem NTFS unterstützt. &lt;p&gt;Die größte Partition wird automatisch ausgewählt. Angezeigt werden der belegte und der freie Speicherplatz sowie der bereits für Over-Provisioning reservierte Bereich. &lt;p&gt;Stellen Sie mit dem Schieberegler ein, wie viel Speicherplatz Sie für zusätzliches Over-Provisioning reservieren möchten, oder geben Sie die Menge in GiB ein, und klicken Sie dann auf &lt;b&gt;Übernehmen&lt;/b&gt;. Der Vorgang kann einige Minuten dauern; eine Meldung wird angezeigt, wenn er abgeschlossen ist. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Definition der Kapazität: VEDRIX definiert ein Megabyte (MB) als 1.000.000 Byte, &lt;br&gt;ein Gigabyte (GB) als 1.000.000.000 Byte und &lt;br&gt;ein Terabyte (TB) als 1.000.000.000.000 Byte.  &lt;p&gt;Ein Computerbetriebssystem gibt die Speicherkapazität jedoch in Zweierpotenzen an, mit 1 GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1.073.741.824 Byte, und zeigt daher weniger Speicherkapazität an. &lt;br&gt;Ein Kibibyte (KiB) bedeutet 2&lt;sup&gt;10&lt;/sup&gt; oder 1.024 Byte, &lt;br&gt;ein Mebibyte (MiB) 2&lt;sup&gt;20&lt;/sup&gt; oder 1.048.576 Byte, &lt;br&gt;ein Gibibyte (GiB) 2&lt;sup&gt;30&lt;/sup&gt; oder 1.073.741.824 Byte und &lt;br&gt;ein Tebibyte (TiB) 2&lt;sup&gt;40&lt;/sup&gt; oder 1.099.511.627.776 Byte.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: where the drive has several namespaces, each can have a format of its own.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the metadata kept with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Secure Erase Setting&lt;/b&gt;: No secure erase only makes the data inaccessible to the operating system; User data erase erases the user data; Crypto erase deletes the encryption key.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protection Information&lt;/b&gt;: the protection kept in the metadata.&lt;/p&gt;&lt;p&gt;Click Format to apply the choices.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Das Low-Level-Format eines NVMe-Laufwerks kann geändert werden, auch zusammen mit einem sicheren Löschen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: Hat das Laufwerk mehrere Namespaces, kann jeder ein eigenes Format haben.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: die Größe eines logischen Blocks (LBA-Datengröße, zum Beispiel 512 oder 4096 Byte) und die zugehörigen Metadaten.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Einstellung für sicheres Löschen&lt;/b&gt;: Kein sicheres Löschen macht die Daten nur für das Betriebssystem unzugänglich; Benutzerdaten löschen löscht die Benutzerdaten; Kryptografisches Löschen löscht den Verschlüsselungsschlüssel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Schutzinformationen&lt;/b&gt;: der in den Metadaten gespeicherte Schutz.&lt;/p&gt;&lt;p&gt;Klicken Sie auf Formatieren, um die Auswahl anzuwenden.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.</source>
            <translation>&lt;p&gt;&lt;p&gt;Definition der Kapazität: Der Hersteller rechnet 1 Megabyte (MB) = 10^6 Byte, 1 Gigabyte (GB) = 10^9 Byte und 1 Terabyte (TB) = 10^12 Byte. Das Betriebssystem gibt die Kapazität in Zweierpotenzen an: 1 KiB = 1024 Byte, 1 MiB = 1024^2 Byte, 1 GiB = 1024^3 Byte und 1 TiB = 1024^4 Byte, und zeigt daher eine kleinere Zahl.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure Erase or Revert Device &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Secure Erase&lt;/b&gt; erases all data on the drive and keeps any password. The drive must be unlocked or have no password protection.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert Device&lt;/b&gt; erases all data and removes the password, returning the drive to its factory state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected drive.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Sicheres Löschen oder Gerät zurücksetzen &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Sicheres Löschen&lt;/b&gt; löscht alle Daten auf dem Laufwerk und behält ein vorhandenes Passwort. Das Laufwerk muss entsperrt oder ungeschützt sein.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Gerät zurücksetzen&lt;/b&gt; löscht alle Daten und entfernt das Passwort; das Laufwerk kehrt in den Werkszustand zurück. Dafür wird die auf dem Etikett aufgedruckte PSID benötigt; es funktioniert bei gesperrten, entsperrten und ungeschützten Laufwerken.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Sicheres Löschen macht alle Daten auf dem Laufwerk unwiederbringlich und versetzt das Laufwerk in einen nicht initialisierten Zustand.&lt;/p&gt;&lt;p&gt;Klicken Sie auf Löschen, bestätigen Sie mit OK und warten Sie auf die Erfolgsmeldung. Schlägt das Löschen fehl, weil das Laufwerk gesperrt ist, schließen Sie die Anwendungen, die darauf Dateien geöffnet haben, und versuchen Sie es erneut.&lt;/p&gt;&lt;p&gt;Manche Laufwerksfamilien lassen sich im laufenden System nicht löschen. Verwenden Sie für sie ein bootfähiges Medium: Wählen Sie einen USB-Stick, klicken Sie auf Erstellen (Aktualisieren, wenn der Stick nicht aufgeführt ist), ändern Sie die Startreihenfolge des Computers, starten Sie vom Stick, um das Laufwerk zu löschen, und stellen Sie die Startreihenfolge danach wieder her.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure erase  &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Sicheres Löschen  &lt;/h2&gt;&lt;p&gt;Sicheres Löschen macht alle Daten auf dem Laufwerk unwiederbringlich und versetzt das Laufwerk in einen nicht initialisierten Zustand.&lt;/p&gt;&lt;p&gt;Klicken Sie auf Löschen, bestätigen Sie mit OK und warten Sie auf die Erfolgsmeldung. Schlägt das Löschen fehl, weil das Laufwerk gesperrt ist, schließen Sie die Anwendungen, die darauf Dateien geöffnet haben, und versuchen Sie es erneut.&lt;/p&gt;&lt;p&gt;Manche Laufwerksfamilien lassen sich im laufenden System nicht löschen. Verwenden Sie für sie ein bootfähiges Medium: Wählen Sie einen USB-Stick, klicken Sie auf Erstellen (Aktualisieren, wenn der Stick nicht aufgeführt ist), ändern Sie die Startreihenfolge des Computers, starten Sie vom Stick, um das Laufwerk zu löschen, und stellen Sie die Startreihenfolge danach wieder her.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide "real world" figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Benchmark&lt;/h2&gt;Führt eine grundlegende Reihe von Benchmarks aus, um die Leistung des Laufwerks in Ihrem System zu bewerten. Sie liefern „praxisnahe“ Werte einschließlich des Aufwands von Dateisystem, Gerätetreiber und Betriebssystem und geben nicht die reine Geschwindigkeit des Laufwerks selbst wieder. &lt;p&gt;Für verlässliche Ergebnisse stellen Sie bitte sicher, dass während des Benchmarks keine anderen Anwendungen auf Ihrem System aktiv sind. Das Laufwerk muss ein Dateisystem haben, damit der Benchmark laufen kann.&lt;p&gt;Klicken Sie auf &lt;b&gt;Starten&lt;/b&gt;, um den Benchmark auszuführen. Während er läuft, können Sie ihn mit &lt;b&gt;Stoppen&lt;/b&gt; abbrechen.&lt;p&gt; Zu Beginn werden die zuletzt gemessenen Werte angezeigt; sie sind auch in jedem Supportpaket enthalten, das Sie speichern.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;How the drive is connected and how fast the link runs.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; The link runs at the drive's best speed.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; The link runs below it: for SATA, check that the controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the drive's generation.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Schnittstelle&lt;/b&gt;&lt;p&gt;Wie das Laufwerk angeschlossen ist und wie schnell die Verbindung läuft.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Die Verbindung läuft mit der besten Geschwindigkeit des Laufwerks.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Die Verbindung läuft langsamer: Prüfen Sie bei SATA, ob der Controller im AHCI-Modus ist (im BIOS und für den Treiber storahci in der Registrierung) und der Anschluss 6 Gb/s unterstützt; verwenden Sie bei USB einen USB-3-Anschluss; verwenden Sie bei PCIe einen Steckplatz mit genügend Lanes der Generation des Laufwerks.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Capacity&lt;/b&gt;&lt;p&gt;The summary shows the space of every volume on the drive, the space that no volume uses (unallocated), system partitions without a drive letter, and partitions that cannot be read.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Kapazität&lt;/b&gt;&lt;p&gt;Die Übersicht zeigt den Speicherplatz jedes Volumes auf dem Laufwerk, den von keinem Volume genutzten Platz (nicht zugeordnet), Systempartitionen ohne Laufwerksbuchstaben und Partitionen, die nicht gelesen werden können.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it shows the same space as a smaller number.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Kapazitäten werden in Zehnerpotenzen gezählt (1 MB = 1.000.000 Byte, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows zählt in Zweierpotenzen (KiB, MiB, GiB: 1 GiB = 1024 MiB) und zeigt denselben Platz daher als kleinere Zahl.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Drive Health&lt;/b&gt;&lt;p&gt;The percentage of the drive's rated life that is left.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Good. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Plan to replace the drive. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Back up your data and replace the drive.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Laufwerkszustand&lt;/b&gt;&lt;p&gt;Der Anteil der Nennlebensdauer des Laufwerks, der noch verbleibt.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Gut. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Planen Sie den Austausch des Laufwerks. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Sichern Sie Ihre Daten und tauschen Sie das Laufwerk aus.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;SSD's Sensor Temperature&lt;/b&gt;&lt;p&gt;The temperature the drive's own sensor reports.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Safe. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Near the drive's maximum: improve the air flow. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Too hot: act now, the drive may slow down to protect itself.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Temperatur des SSD-Sensors&lt;/b&gt;&lt;p&gt;Die Temperatur, die der eigene Sensor des Laufwerks meldet.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Sicher. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Nahe am Höchstwert des Laufwerks: Verbessern Sie die Belüftung. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Zu heiß: Handeln Sie sofort, das Laufwerk kann sich zum Schutz verlangsamen.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Some NVMe drives use part of the computer's memory as a cache. HMPRE is the size the drive prefers, HMMIN the least it can use.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Enabled at the preferred size. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Enabled below it. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Disabled.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Manche NVMe-Laufwerke nutzen einen Teil des Arbeitsspeichers des Computers als Cache. HMPRE ist die vom Laufwerk bevorzugte Größe, HMMIN die kleinste nutzbare.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Mit der bevorzugten Größe aktiviert. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Kleiner aktiviert. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Deaktiviert.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SSD details &lt;/h2&gt;&lt;p&gt;Shows details about your SSD, which may be needed when requesting help from VEDRIX Customer Support. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SSD-Details &lt;/h2&gt;&lt;p&gt;Zeigt Details zu Ihrer SSD, die Sie möglicherweise benötigen, wenn Sie sich an den VEDRIX-Kundensupport wenden. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Contact us&lt;/h2&gt;&lt;p&gt;If you do not find the information you need in the Help or in the Installation Guide, you can contact VEDRIX Customer Support.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Kontakt&lt;/h2&gt;&lt;p&gt;Wenn Sie die benötigten Informationen weder in der Hilfe noch in der Installationsanleitung finden, können Sie sich an den VEDRIX-Kundensupport wenden.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Save support package &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with a possible fault on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that provide them. &lt;p&gt;Note: the preview of the support package report will be displayed in your selected user interface language, but the report contained in the support package itself will always be in English. The same information is however available in both cases.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Supportpaket speichern &lt;/h2&gt;&lt;p&gt;Wenn Sie sich wegen eines möglichen Fehlers Ihrer SSD an den VEDRIX-Kundensupport wenden, bittet Sie das Supportteam möglicherweise, eine ZIP-Datei mit Details zu Ihrem Computer und Ihrer SSD zu speichern und uns zu senden. Die ZIP-Datei enthält außerdem die Betriebsprotokolle aller SSDs, die solche bereitstellen. &lt;p&gt;Hinweis: Die Vorschau des Berichts im Supportpaket wird in der gewählten Sprache der Benutzeroberfläche angezeigt, der Bericht im Supportpaket selbst ist jedoch immer auf Englisch. Er enthält in beiden Fällen dieselben Informationen.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Monitoring &lt;/h2&gt;&lt;p&gt;Monitoring tells you when firmware updates are available. Monitoring can only happen while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the background. &lt;p&gt;To enable continuous monitoring, check &lt;b&gt;Run Drive Steward in background when GUI closed&lt;/b&gt;. &lt;p&gt;(Windows only, when Drive Steward is running from the Program Files folder) To automatically start Drive Steward when you log in to your computer, check &lt;b&gt;Run automatically at login&lt;/b&gt;. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Überwachung &lt;/h2&gt;&lt;p&gt;Die Überwachung teilt Ihnen mit, wenn Firmware-Updates verfügbar sind. Sie ist nur möglich, solange Drive Steward läuft. Damit Ihr Laufwerk ständig überwacht wird, können Sie Drive Steward im Hintergrund weiterlaufen lassen. &lt;p&gt;Für eine ständige Überwachung aktivieren Sie &lt;b&gt;Drive Steward nach dem Schließen der Oberfläche im Hintergrund ausführen&lt;/b&gt;. &lt;p&gt;(Nur unter Windows, wenn Drive Steward aus dem Ordner „Programme“ ausgeführt wird) Damit Drive Steward bei der Anmeldung an Ihrem Computer automatisch startet, aktivieren Sie &lt;b&gt;Bei der Anmeldung automatisch starten&lt;/b&gt;. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Logging &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.&lt;p&gt;The file name is in the format **user**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;This log file contains information to help diagnose issues with Drive Steward operation, but does not contain any personal information.</source>
            <translation>&lt;h2&gt;Protokollierung &lt;/h2&gt;&lt;p&gt;Wenn Sie sich wegen eines Fehlers von Drive Steward an den VEDRIX-Kundensupport wenden, bittet Sie das Supportteam möglicherweise, uns eine Protokolldatei Ihrer Installation zu senden.&lt;p&gt;Der Dateiname hat das Format **Benutzer**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;TTMMJJJJ&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;Diese Protokolldatei enthält Informationen zur Diagnose von Problemen mit Drive Steward, aber keine personenbezogenen Daten.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Language&lt;/h2&gt;When it first runs, Drive Steward automatically selects the most appropriate user interface language based on your system’s locale. If you wish to use a different language, select it from the drop down list of available languages. The software will automatically restart to begin using this new language.</source>
            <translation>&lt;h2&gt;Sprache&lt;/h2&gt;Beim ersten Start wählt Drive Steward anhand des Gebietsschemas Ihres Systems automatisch die passendste Sprache der Benutzeroberfläche. Wenn Sie eine andere Sprache verwenden möchten, wählen Sie sie in der Liste der verfügbaren Sprachen aus. Die Software startet dann automatisch neu und verwendet die neue Sprache.</translation>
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
        <name>qel::trestan::OverProvisioning</name>
        <message>
            <source>Over Provisioning</source>
            <translation>Over-Provisioning</translation>
        </message>
        <message>
            <source>Reserving an area on your SSD for additional over provisioning can improve performance and lifetime of your drive</source>
            <translation>Das Reservieren eines Bereichs auf Ihrer SSD für zusätzliches Over-Provisioning kann die Leistung und Lebensdauer Ihres Laufwerks verbessern</translation>
        </message>
        <message>
            <source>Partition to be adjusted:</source>
            <translation>Anzupassende Partition:</translation>
        </message>
        <message>
            <source>Over provisioning (GiB):</source>
            <translation>Over-Provisioning (GiB):</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Please wait ...</source>
            <translation>Bitte warten ...</translation>
        </message>
        <message>
            <source>Used: </source>
            <translation>Belegt: </translation>
        </message>
        <message>
            <source>Free: </source>
            <translation>Frei: </translation>
        </message>
        <message>
            <source>Over Provisioning: </source>
            <translation>Over-Provisioning: </translation>
        </message>
        <message>
            <source> GiB</source>
            <translation> GiB</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>This drive has no partition whose over provisioning can be adjusted.</source>
            <translation>Dieses Laufwerk hat keine Partition, deren Over-Provisioning angepasst werden kann.</translation>
        </message>
        <message>
            <source>The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning.</source>
            <translation>Die Partition %1 hat keinen Laufwerksbuchstaben. Weisen Sie ihr einen Laufwerksbuchstaben zu, um ihr Over-Provisioning anzupassen.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemVolumeDesize</name>
        <message>
            <source>The over provisioning on this drive cannot be modified </source>
            <translation>Das Over-Provisioning dieses Laufwerks kann nicht geändert werden </translation>
        </message>
        <message>
            <source>The over provisioning on this drive cannot be modified. diskpart: %1</source>
            <translation>Das Over-Provisioning dieses Laufwerks kann nicht geändert werden. diskpart: %1</translation>
        </message>
        <message>
            <source>Processing Over provisioning...</source>
            <translation>Over-Provisioning wird ausgeführt...</translation>
        </message>
        <message>
            <source>Over Provisioning was unsuccessful</source>
            <translation>Over-Provisioning war nicht erfolgreich</translation>
        </message>
        <message>
            <source>Over Provisioning completed successfully</source>
            <translation>Over-Provisioning erfolgreich abgeschlossen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorHandler</name>
        <message>
            <source>Could not shrink volume</source>
            <translation>Das Volume konnte nicht verkleinert werden</translation>
        </message>
        <message>
            <source>Could not extend volume</source>
            <translation>Das Volume konnte nicht erweitert werden</translation>
        </message>
        <message>
            <source>Failed to interpret the drive format</source>
            <translation>Das Format des Laufwerks konnte nicht ausgewertet werden</translation>
        </message>
        <message>
            <source>Unexpected error, please send a support package</source>
            <translation>Unerwarteter Fehler, bitte senden Sie ein Support-Paket</translation>
        </message>
        <message>
            <source>Shrink size too big, try a smaller adjustment</source>
            <translation>Verkleinerung zu groß, versuchen Sie einen kleineren Wert</translation>
        </message>
        <message>
            <source>Couldn't write temporary file</source>
            <translation>Temporäre Datei konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Failed to read file</source>
            <translation>Datei konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Datei konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Benchmark failed to create a suitable temporary file</source>
            <translation>Der Benchmark konnte keine geeignete temporäre Datei anlegen</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <translation>Vorgang abgebrochen</translation>
        </message>
        <message>
            <source>Couldn't download bootable image file</source>
            <translation>Bootfähige Image-Datei konnte nicht heruntergeladen werden</translation>
        </message>
        <message>
            <source>Couldn't download firmware</source>
            <translation>Firmware konnte nicht heruntergeladen werden</translation>
        </message>
        <message>
            <source>Couldn't write to USB media</source>
            <translation>Auf das USB-Medium konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Couldn't open file for reading</source>
            <translation>Datei konnte nicht zum Lesen geöffnet werden</translation>
        </message>
        <message>
            <source>Couldn't open file for writing</source>
            <translation>Datei konnte nicht zum Schreiben geöffnet werden</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>Failed to unmount</source>
            <translation>Aushängen fehlgeschlagen</translation>
        </message>
        <message>
            <source>File system operation failed</source>
            <translation>Dateisystemvorgang fehlgeschlagen</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <translation>Ungültige Datei</translation>
        </message>
        <message>
            <source>The downloaded file failed security checks</source>
            <translation>Die heruntergeladene Datei hat die Sicherheitsprüfung nicht bestanden</translation>
        </message>
        <message>
            <source>Process aborted by user</source>
            <translation>Vorgang vom Benutzer abgebrochen</translation>
        </message>
        <message>
            <source>Unexpected format NVMe parameter</source>
            <translation>Unerwarteter Parameter für die NVMe-Formatierung</translation>
        </message>
        <message>
            <source>Tools update failed</source>
            <translation>Aktualisierung des Programms fehlgeschlagen</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
        <message>
            <source>Couldn't download drelk utility</source>
            <translation>Das Dienstprogramm drelk konnte nicht heruntergeladen werden</translation>
        </message>
        <message>
            <source>Couldn't write ISO file</source>
            <translation>Die ISO-Datei konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Don't recognise this device</source>
            <translation>Dieses Gerät wird nicht erkannt</translation>
        </message>
        <message>
            <source>Couldn't connect to server</source>
            <translation>Verbindung zum Server nicht möglich</translation>
        </message>
        <message>
            <source>Drive contains the Operating System</source>
            <translation>Das Laufwerk enthält das Betriebssystem</translation>
        </message>
        <message>
            <source>Secure erase failed</source>
            <translation>Sicheres Löschen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Trim failed</source>
            <translation>TRIM fehlgeschlagen</translation>
        </message>
        <message>
            <source>Power-loss test failed</source>
            <translation>Stromausfalltest fehlgeschlagen</translation>
        </message>
        <message>
            <source>Firmware update failed</source>
            <translation>Firmware-Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>File path is empty</source>
            <translation>Der Dateipfad ist leer</translation>
        </message>
        <message>
            <source>No temperature attribute</source>
            <translation>Kein Temperaturattribut</translation>
        </message>
        <message>
            <source>No lifetime remaining attribute</source>
            <translation>Kein Attribut für die Restlebensdauer</translation>
        </message>
        <message>
            <source>Failed to enable or disable the boot GUI screen</source>
            <translation>Der grafische Startbildschirm konnte nicht aktiviert oder deaktiviert werden</translation>
        </message>
        <message>
            <source>Failed to enable or disable hibernate</source>
            <translation>Der Ruhezustand konnte nicht aktiviert oder deaktiviert werden</translation>
        </message>
        <message>
            <source>Failed to set virtual memory</source>
            <translation>Der virtuelle Arbeitsspeicher konnte nicht festgelegt werden</translation>
        </message>
        <message>
            <source>Failed to enable or disable pre/super-fetch</source>
            <translation>Prefetch/Superfetch konnte nicht aktiviert oder deaktiviert werden</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Der Vorgang wird vom Betriebssystem nicht unterstützt</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Registrierungsvorgang fehlgeschlagen</translation>
        </message>
        <message>
            <source>Subprocess failed</source>
            <translation>Unterprozess fehlgeschlagen</translation>
        </message>
        <message>
            <source>No such item</source>
            <translation>Element nicht vorhanden</translation>
        </message>
        <message>
            <source>Firmware update is supported only when in AHCI mode</source>
            <translation>Firmware-Updates werden nur im AHCI-Modus unterstützt</translation>
        </message>
        <message>
            <source>Error code: </source>
            <translation>Fehlercode: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TrestanCore</name>
        <message>
            <source>Not started: the program is closing</source>
            <translation>Nicht gestartet: das Programm wird beendet</translation>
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
            <source>SSD's Sensor Temperature</source>
            <translation>Temperatur des SSD-Sensors</translation>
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
        <message>
            <source>Drive picture</source>
            <translation>Bild des Laufwerks</translation>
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
    <context>
        <name>qel::trestan::FormatNVMPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Advanced Format</source>
            <translation>Erweitertes Formatieren</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Namespace: </source>
            <translation>Namespace: </translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Format:</translation>
        </message>
        <message>
            <source>Secure Erase Setting</source>
            <translation>Einstellung für sicheres Löschen</translation>
        </message>
        <message>
            <source>Protection Information</source>
            <translation>Schutzinformationen</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formatieren</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Status...</translation>
        </message>
        <message>
            <source>No namespaces exist</source>
            <translation>Es gibt keine Namespaces</translation>
        </message>
        <message>
            <source>ns</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>No secure erase</source>
            <translation>Kein sicheres Löschen</translation>
        </message>
        <message>
            <source>User data erase</source>
            <translation>Benutzerdaten löschen</translation>
        </message>
        <message>
            <source>Crypto erase</source>
            <translation>Kryptografisches Löschen</translation>
        </message>
        <message>
            <source>No namespaces attached</source>
            <translation>Keine Namespaces angebunden</translation>
        </message>
        <message>
            <source>4096</source>
            <translation>4096</translation>
        </message>
        <message>
            <source>The current format of this namespace could not be read, so it cannot be erased here.</source>
            <translation>Das aktuelle Format dieses Namespace konnte nicht gelesen werden; er kann hier daher nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Type 0: no protection</source>
            <translation>Typ 0: kein Schutz</translation>
        </message>
        <message>
            <source>Type 1: LBA guard + ref</source>
            <translation>Typ 1: LBA-Guard + Ref</translation>
        </message>
        <message>
            <source>Type 2: LBA guard + ref(-1st)</source>
            <translation>Typ 2: LBA-Guard + Ref (außer 1.)</translation>
        </message>
        <message>
            <source>Type 3: LBA guard</source>
            <translation>Typ 3: LBA-Guard</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Laufwerk: &lt;b&gt;%1&lt;/b&gt;, Seriennummer &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Format will completely erase ALL data on this drive.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;The Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet.&lt;br&gt;&lt;br&gt;Performing a secure erase/format on battery is highly discouraged.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ACHTUNG: Das Formatieren löscht ALLE Daten auf diesem Laufwerk vollständig.&lt;br&gt;&lt;br&gt;Stellen Sie sicher, dass keine Anwendung Dateien oder Ordner auf dieser SSD geöffnet hat, bevor Sie fortfahren. Andernfalls kann das Betriebssystem den Vorgang verweigern.&lt;br&gt;&lt;br&gt;Die Portable SSD muss an einen Host-PC angeschlossen sein, der direkt an einer Steckdose hängt.&lt;br&gt;&lt;br&gt;Von sicherem Löschen/Formatieren im Akkubetrieb wird dringend abgeraten.&lt;br&gt;&lt;br&gt;Klicken Sie auf OK, um das Formatieren zu starten.</translation>
        </message>
        <message>
            <source>drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>CAUTION: Format will permanently erase ALL data on this %1.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ACHTUNG: Das Formatieren löscht ALLE Daten auf diesem %1 endgültig.&lt;br&gt;&lt;br&gt;Stellen Sie sicher, dass keine Anwendung Dateien oder Ordner auf dieser SSD geöffnet hat, bevor Sie fortfahren. Andernfalls kann das Betriebssystem den Vorgang verweigern.&lt;br&gt;&lt;br&gt;Klicken Sie auf OK, um das Formatieren zu starten.</translation>
        </message>
        <message>
            <source>Confirm NVMe™ Format</source>
            <translation>NVMe™-Formatierung bestätigen</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>NVMe™ formatieren</translation>
        </message>
        <message>
            <source>Format is not supported on primary drives or drives in use. Please use USB bootable media to perform the format.</source>
            <translation>Formatieren wird auf Systemlaufwerken und Laufwerken in Benutzung nicht unterstützt. Bitte verwenden Sie ein bootfähiges USB-Medium für das Formatieren.</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive.</source>
            <translation>Ihr Gerätetreiber erlaubt NVMe™-Formatieren auf diesem Laufwerk nicht direkt.</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ACHTUNG: Ihre Systemkonfiguration erlaubt auf diesem Laufwerk möglicherweise kein sicheres Löschen.&lt;br&gt;&lt;br&gt;Sie können es mit einem bootfähigen USB-Medium versuchen, aber es kann fehlschlagen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Möchten Sie wirklich fortfahren?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive. &lt;br&gt;Please use USB bootable media to perform the format.</source>
            <translation>Ihr Gerätetreiber erlaubt NVMe™-Formatieren auf diesem Laufwerk nicht direkt. &lt;br&gt;Bitte verwenden Sie ein bootfähiges USB-Medium für das Formatieren.</translation>
        </message>
        <message>
            <source>Error: Format NVM is not supported by your device driver. Please use USB bootable media to perform the format.</source>
            <translation>Fehler: Ihr Gerätetreiber unterstützt Format NVM nicht. Bitte verwenden Sie ein bootfähiges USB-Medium für das Formatieren.</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>Unable to erase/format locked NVMe™ device</source>
            <translation>Gesperrtes NVMe™-Gerät kann nicht gelöscht/formatiert werden</translation>
        </message>
        <message>
            <source>ALL data on this %1 will be permanently erased.</source>
            <translation>ALLE Daten auf diesem %1 werden dauerhaft gelöscht.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked. Please use USB bootable media to perform the format.</source>
            <translation>Windows zeigt für diesen Namespace keinen Datenträger an, daher kann nicht geprüft werden, ob er verwendet wird. Bitte verwenden Sie ein bootfähiges USB-Medium, um die Formatierung durchzuführen.</translation>
        </message>
        <message>
            <source>A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the computer running until it has ended.</source>
            <translation>Eine Formatierung kann nicht angehalten werden, sobald sie begonnen hat: Das Laufwerk führt sie als einen einzigen Befehl aus. Lassen Sie den Computer eingeschaltet, bis sie beendet ist.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureEraseOrFormatPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>NVMe™ Format</source>
            <translation>NVMe™-Formatierung</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Create Bootable Format NVMe™ Tool</source>
            <translation>Bootfähiges NVMe™-Formatierwerkzeug erstellen</translation>
        </message>
        <message>
            <source>Create Bootable Erase Tool</source>
            <translation>Bootfähiges Löschwerkzeug erstellen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.</source>
            <translation>ACHTUNG: Sicheres Löschen löscht ALLE Daten auf dieser SSD endgültig und hinterlässt sie unformatiert.</translation>
        </message>
        <message>
            <source>Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a power source/electrical outlet while performing secure erase.</source>
            <translation>Hinweis: Auf Mobilgeräten wird dringend empfohlen, den Host-PC während des sicheren Löschens direkt an eine Steckdose anzuschließen.</translation>
        </message>
        <message>
            <source>Performing a secure erase on battery is highly discouraged.</source>
            <translation>Von sicherem Löschen im Akkubetrieb wird dringend abgeraten.</translation>
        </message>
        <message>
            <source>For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port during a secure erase procedure.</source>
            <translation>Für Nutzer der Portable SSD: Es wird dringend empfohlen, die Portable SSD während des sicheren Löschens an einen USB-3.0-Anschluss anzuschließen.</translation>
        </message>
        <message>
            <source>In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet. </source>
            <translation>Außerdem muss die Portable SSD an einen Host-PC angeschlossen sein, der direkt an einer Steckdose hängt. </translation>
        </message>
        <message>
            <source>Performing a secure erase on battery, or on USB 2.0 is highly discouraged.</source>
            <translation>Von sicherem Löschen im Akkubetrieb oder über USB 2.0 wird dringend abgeraten.</translation>
        </message>
        <message>
            <source>CAUTION: It is not possibe to secure erase this device as it is password locked.</source>
            <translation>ACHTUNG: Dieses Gerät ist passwortgesperrt und kann nicht sicher gelöscht werden.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Overwrite Media</source>
            <translation>Medium überschreiben</translation>
        </message>
        <message>
            <source>“Secure Erase” of this SSD only renders the data on the drive inaccessible. To physically erase data existing in the user-accessible area of the drive, we recommend executing “Overwrite Media” first, followed by “Secure Erase”. (Note: “Overwrite Media” could take an hour or more to complete; this and "Secure Erase" may require a bootable Drive Steward).</source>
            <translation>„Sicheres Löschen“ macht die Daten dieser SSD nur unzugänglich. Um die Daten im für Benutzer zugänglichen Bereich physisch zu löschen, empfehlen wir zuerst „Medium überschreiben“ und danach „Sicheres Löschen“. (Hinweis: „Medium überschreiben“ kann eine Stunde oder länger dauern; dies und "Sicheres Löschen" können einen bootfähigen Drive Steward erfordern.)</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>Status...</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Gerät zurücksetzen</translation>
        </message>
        <message>
            <source>CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.
If the device has no password set, the user data will remain.</source>
            <translation>ACHTUNG: Das Zurücksetzen löscht alle Benutzerdaten und Passwörter und stellt den Werkszustand des Geräts her.
Ist kein Passwort gesetzt, bleiben die Benutzerdaten erhalten.</translation>
        </message>
        <message>
            <source>It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is powered from a power source/electrical outlet during the revert.</source>
            <translation>Es wird dringend empfohlen, die Portable SSD während des Zurücksetzens an einen USB-3.0-Anschluss eines Host-PCs anzuschließen, der direkt an einer Steckdose hängt.</translation>
        </message>
        <message>
            <source>Overwriting %1 ...</source>
            <translation>%1 wird überschrieben ...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Überschreiben</translation>
        </message>
        <message>
            <source>Secure erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform the secure erase.</source>
            <translation>Sicheres Löschen wird auf Systemlaufwerken und Laufwerken in Benutzung nicht unterstützt. Bitte verwenden Sie ein bootfähiges USB-Medium für das sichere Löschen.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. </source>
            <translation>Ihre Systemkonfiguration erlaubt kein direktes sicheres Löschen dieses Laufwerks. </translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ACHTUNG: Ihre Systemkonfiguration erlaubt auf diesem Laufwerk möglicherweise kein sicheres Löschen.&lt;br&gt;&lt;br&gt;Sie können es mit einem bootfähigen USB-Medium versuchen, aber es kann fehlschlagen.&lt;br&gt;&lt;br&gt;&lt;b&gt;Möchten Sie wirklich fortfahren?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive.  Please use USB bootmedia to perform the secure erase.</source>
            <translation>Ihre Systemkonfiguration erlaubt kein direktes sicheres Löschen dieses Laufwerks.  Bitte verwenden Sie ein bootfähiges USB-Medium für das sichere Löschen.</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Laufwerk: &lt;b&gt;%1&lt;/b&gt;, Seriennummer &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;</source>
            <translation>ACHTUNG: Sicheres Löschen löscht ALLE Daten auf dieser SSD endgültig und hinterlässt sie unformatiert.&lt;br&gt;&lt;br&gt;Stellen Sie sicher, dass keine Anwendung Dateien oder Ordner auf dieser SSD geöffnet hat, bevor Sie fortfahren. Andernfalls kann das Betriebssystem den Vorgang verweigern.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;This process may take approximately ten minutes to complete. Drive Steward may report it has become unresponsive, however do NOT close the application until secure erase has been reported as complete. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>&lt;b&gt;Dieser Vorgang kann etwa zehn Minuten dauern. Drive Steward wird möglicherweise als nicht reagierend gemeldet; schließen Sie die Anwendung dennoch NICHT, bevor das sichere Löschen als abgeschlossen gemeldet wurde. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>In order to secure erase this drive, %1 must suspend and resume your system. If your system does not resume or restart within 2 minutes, please manually wake up your system.&lt;br&gt;&lt;br&gt;</source>
            <translation>Für das sichere Löschen dieses Laufwerks muss %1 Ihr System in den Ruhezustand versetzen und wieder aufwecken. Wenn Ihr System nicht innerhalb von 2 Minuten fortfährt oder neu startet, wecken Sie es bitte manuell auf.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>Press OK to start the secure erase.</source>
            <translation>Klicken Sie auf OK, um das sichere Löschen zu starten.</translation>
        </message>
        <message>
            <source>Confirm Secure Erase</source>
            <translation>Sicheres Löschen bestätigen</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>Secure Erase Complete. Please power cycle the device to resynchronise.</source>
            <translation>Sicheres Löschen abgeschlossen. Bitte schalten Sie das Gerät aus und wieder ein, um es neu zu synchronisieren.</translation>
        </message>
        <message>
            <source>Confirm Revert Device</source>
            <translation>Zurücksetzen des Geräts bestätigen</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been set.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>&lt;b&gt;ACHTUNG: Das Zurücksetzen löscht ALLE Daten und entfernt die Passwörter des Geräts, falls ein Passwort gesetzt ist.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Möchten Sie wirklich fortfahren?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!&lt;/b&gt;</source>
            <translation>&lt;b&gt;ACHTUNG! ENTFERNEN SIE DAS GERÄT WÄHREND DIESES VORGANGS NICHT, DA ES SONST DAUERHAFT UNBRAUCHBAR WERDEN KANN!&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Device reverted. Please power cycle the device to resynchronise.</source>
            <translation>Gerät zurückgesetzt. Bitte schalten Sie das Gerät aus und wieder ein, um es neu zu synchronisieren.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed. Too many attempts. Please power cycle device to try again.</source>
            <translation>ACHTUNG: Zurücksetzen fehlgeschlagen. Zu viele Versuche. Bitte schalten Sie das Gerät aus und wieder ein, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed.</source>
            <translation>ACHTUNG: Zurücksetzen fehlgeschlagen.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BenchmarkPane</name>
        <message>
            <source>Benchmark</source>
            <translation>Benchmark</translation>
        </message>
        <message>
            <source>Provides a quick benchmark to evaluate the performance of your drive in your system under a set of representative workloads.</source>
            <translation>Bietet einen schnellen Benchmark, um die Leistung Ihres Laufwerks in Ihrem System unter einer Reihe repräsentativer Arbeitslasten zu bewerten.</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lesen</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Schreiben</translation>
        </message>
        <message>
            <source>Sequential
(128KiB)</source>
            <translation>Sequenziell
(128KiB)</translation>
        </message>
        <message>
            <source>Random
(4KiB)</source>
            <translation>Zufällig
(4KiB)</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Minimum</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Durchschnitt</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Latenz</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>Läuft...</translation>
        </message>
        <message>
            <source>Waiting for background network activity to stop</source>
            <translation>Warten, bis die Netzwerkaktivität im Hintergrund endet</translation>
        </message>
        <message>
            <source>Benchmark not supported on bootable Drive Steward</source>
            <translation>Benchmark wird auf dem bootfähigen Drive Steward nicht unterstützt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemBenchmark</name>
        <message>
            <source>Benchmarking...</source>
            <translation>Benchmark läuft...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ChangePasswordPopUp</name>
        <message>
            <source>Change Password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Aktuelles Passwort</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Neues Passwort</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Passwort bestätigen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Enter your current password (8-32 characters)</source>
            <translation>Geben Sie Ihr aktuelles Passwort ein (8–32 Zeichen)</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 characters)</source>
            <translation>Geben Sie Ihr neues Passwort ein (8–32 Zeichen)</translation>
        </message>
        <message>
            <source>Please confirm your new password (8-32 characters)</source>
            <translation>Bitte bestätigen Sie Ihr neues Passwort (8–32 Zeichen)</translation>
        </message>
        <message>
            <source>Illegal character in current password</source>
            <translation>Unzulässiges Zeichen im aktuellen Passwort</translation>
        </message>
        <message>
            <source>Illegal character in new password</source>
            <translation>Unzulässiges Zeichen im neuen Passwort</translation>
        </message>
        <message>
            <source>Illegal character in confirm password</source>
            <translation>Unzulässiges Zeichen in der Passwortbestätigung</translation>
        </message>
        <message>
            <source>Current password has fewer than 8 characters</source>
            <translation>Das aktuelle Passwort hat weniger als 8 Zeichen</translation>
        </message>
        <message>
            <source>New password is the same as current password</source>
            <translation>Das neue Passwort ist mit dem aktuellen identisch</translation>
        </message>
        <message>
            <source>Maximum length for new password reached</source>
            <translation>Maximale Länge des neuen Passworts erreicht</translation>
        </message>
        <message>
            <source>New password has fewer than 8 characters</source>
            <translation>Das neue Passwort hat weniger als 8 Zeichen</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Die Passwörter stimmen nicht überein</translation>
        </message>
        <message>
            <source>Confirm password has fewer than 8 characters</source>
            <translation>Die Passwortbestätigung hat weniger als 8 Zeichen</translation>
        </message>
        <message>
            <source>Passwords do not match </source>
            <translation>Die Passwörter stimmen nicht überein </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterRemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Passwort entfernen</translation>
        </message>
        <message>
            <source>Master password is incorrect</source>
            <translation>Das Master-Passwort ist falsch</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Gerät zurücksetzen</translation>
        </message>
        <message>
            <source>Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 characters.&lt;p&gt;&lt;p&gt;</source>
            <translation>Bitte geben Sie die PSID ein, um den Passwortschutz von diesem Gerät zu entfernen und es zurückzusetzen. Die PSID hat 32 Zeichen.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as Serial Number,PSID)&lt;p&gt;&lt;p&gt;</source>
            <translation>Sie steht auf dem Geräteetikett als Opal PSID oder kann aus dem 2D-Code (Data Matrix) gelesen werden (angezeigt als Seriennummer,PSID)&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.&lt;p&gt;&lt;p&gt;</source>
            <translation>Achten Sie besonders auf jedes Zeichen „I/l“: Es kann ein großes „i“ oder ein kleines „L“ sein.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.&lt;/b&gt;&lt;/html&gt;</source>
            <translation>&lt;b&gt;HINWEIS: ALLE DATEN AUF DEM GERÄT WERDEN GELÖSCHT, WENN DAS GERÄT PASSWORTGESCHÜTZT IST.&lt;/b&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device.The master password is 32 characters.

The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Bitte geben Sie das Master-Passwort ein, um den Passwortschutz vom Gerät zu entfernen. Das Master-Passwort hat 32 Zeichen.

Die ersten 12 Zeichen sind die Seriennummer des Laufwerks. Die letzten 20 Zeichen sind Groß- und Kleinbuchstaben.

Hinweis: Achten Sie bei den letzten 20 Zeichen besonders auf jedes Zeichen „I/l“: Es kann ein großes „i“ oder ein kleines „L“ sein.</translation>
        </message>
        <message>
            <source>Illegal character</source>
            <translation>Unzulässiges Zeichen</translation>
        </message>
        <message>
            <source>Illegal character entered.</source>
            <translation>Es wurde ein unzulässiges Zeichen eingegeben.</translation>
        </message>
        <message>
            <source>Both user and master passwords removed.</source>
            <translation>Benutzer- und Master-Passwort wurden entfernt.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Revert Device did not complete successfully. Please check the PSID and try Revert Device again.</source>
            <translation>Das Zurücksetzen des Geräts wurde nicht erfolgreich abgeschlossen. Bitte prüfen Sie die PSID und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>WARNING!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>WARNUNG!
 Maximale Anzahl an Passwortversuchen überschritten.
 Trennen Sie das Gerät kurz vom Strom, um den Zähler zurückzusetzen.</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device. The master password is %1 characters.

The first %2 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Bitte geben Sie das Master-Passwort ein, um den Passwortschutz vom Gerät zu entfernen. Das Master-Passwort hat %1 Zeichen.

Die ersten %2 Zeichen sind die Seriennummer des Laufwerks. Die letzten 20 Zeichen sind Groß- und Kleinbuchstaben.

Hinweis: Achten Sie bei den letzten 20 Zeichen auf jedes Zeichen „I/l“: Es kann ein großes „i“ oder ein kleines „L“ sein.</translation>
        </message>
        <message>
            <source>PSID</source>
            <translation>PSID</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::NVMePasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Passwort erstellen</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can remove password protection with the master password.</source>
            <translation>Wenn Sie Ihr Benutzerpasswort vergessen haben, können Sie den Passwortschutz mit dem Master-Passwort entfernen.</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Passwort entfernen</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Passwortschutz</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Auf Ihrer Portable SSD ist kein Passwort festgelegt, und das Gerät ist derzeit entsperrt.  Wenn Sie ein Passwort festlegen möchten, klicken Sie auf „Passwort festlegen“, um die Sperre einzurichten.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.</source>
            <translation>ACHTUNG: Sobald Ihr Gerät mit einem Passwort gesperrt ist, können Sie ohne dieses Passwort nicht auf Ihre Portable SSD zugreifen.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Passwort festlegen</translation>
        </message>
        <message>
            <source>Please enter user password.&lt;br&gt;&lt;br&gt;If you have forgotten your user password, you can remove the passwords using the master password.</source>
            <translation>Bitte geben Sie das Benutzerpasswort ein.&lt;br&gt;&lt;br&gt;Wenn Sie Ihr Benutzerpasswort vergessen haben, können Sie die Passwörter mit dem Master-Passwort entfernen.</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Gerät entsperren</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Ihre Portable SSD ist passwortgeschützt.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Wenn Sie Ihr Passwort entfernen möchten, klicken Sie bitte auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Maximale Anzahl an Versuchen überschritten. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Die Passworteinstellungen Ihrer Portable SSD sind in einem unbekannten Zustand. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an.</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. If you would like to reconfigure your password, please click the button below.</source>
            <translation>Ihre Portable SSD ist nicht passwortgeschützt. Wenn Sie Ihr Passwort neu einrichten möchten, klicken Sie bitte auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The user password can also be removed by providing the master password.</source>
            <translation>Maximale Anzahl an Versuchen überschritten. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an, um es erneut zu versuchen. Das Benutzerpasswort kann auch mit dem Master-Passwort entfernt werden.</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward kann auf benötigte Programmdateien nicht zugreifen.
Bitte installieren Sie Drive Steward umgehend neu.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Until the setup has finished, the master password is kept in %1, which only you can read. The file is deleted when the setup ends.</source>
            <translation>Bis die Einrichtung abgeschlossen ist, wird das Master-Passwort in %1 aufbewahrt, die nur Sie lesen können. Die Datei wird am Ende der Einrichtung gelöscht.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Neues Passwort festgelegt</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Passwort akzeptiert</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Dateisystem nicht verfügbar</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Passwort abgelehnt</translation>
        </message>
        <message>
            <source>A password setup of the drive with serial number %1 did not finish: the program ended during it. If the drive now asks for a password that you do not have, this master password removes it. Write it down: it is not kept anywhere once you close this window.</source>
            <translation>Eine Passworteinrichtung des Laufwerks mit der Seriennummer %1 wurde nicht abgeschlossen: Das Programm wurde währenddessen beendet. Wenn das Laufwerk jetzt nach einem Passwort fragt, das Sie nicht haben, entfernt dieses Master-Passwort es. Schreiben Sie es auf: Es wird nirgends aufbewahrt, sobald Sie dieses Fenster schließen.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPages</name>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>ACHTUNG! ENTFERNEN SIE IHR GERÄT WÄHREND DIESES VORGANGS NICHT, DA ES SONST DAUERHAFT UNBRAUCHBAR WERDEN KANN!</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordProtectionPane</name>
        <message>
            <source>Password</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Passwort erstellen</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Passwort entfernen</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Passwortschutz</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Auf Ihrer Portable SSD ist kein Passwort festgelegt, und das Gerät ist derzeit entsperrt.  Wenn Sie ein Passwort festlegen möchten, klicken Sie auf „Passwort festlegen“, um die Sperre einzurichten.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, as your portable SSD will need to be reformatted and a Secure Erase performed.</source>
            <translation>ACHTUNG: Sobald Ihr Gerät mit einem Passwort gesperrt ist, können Sie ohne dieses Passwort nicht auf Ihre Portable SSD zugreifen.  Achten Sie darauf, Ihr Passwort nicht zu verlieren.  Das Zurücksetzen des Passworts führt zu Datenverlust, da Ihre Portable SSD neu formatiert und sicher gelöscht werden muss.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Passwort festlegen</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Maximale Anzahl an Versuchen überschritten. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>Incorrect password entered 5 times. If you are unable to remember the password secure erase can be used to clear the password. Drive will need to be power cycled by removing from USB port and reinserting, before it can be erased.</source>
            <translation>Es wurde 5-mal ein falsches Passwort eingegeben. Wenn Sie sich nicht an das Passwort erinnern, kann es durch sicheres Löschen entfernt werden. Das Laufwerk muss dazu zuerst vom USB-Anschluss getrennt und wieder angeschlossen werden.</translation>
        </message>
        <message>
            <source>WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE</source>
            <translation>WARNUNG: DIES FÜHRT ZUM VOLLSTÄNDIGEN DATENVERLUST AUF DEM GERÄT</translation>
        </message>
        <message>
            <source>Please enter your password</source>
            <translation>Bitte geben Sie Ihr Passwort ein</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Gerät entsperren</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected. If you would like to change your password, please click the button below.</source>
            <translation>Ihre Portable SSD ist passwortgeschützt. Wenn Sie Ihr Passwort ändern möchten, klicken Sie bitte auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, changed, removed or checked until the drive is power cycled by removing it from the USB port and reinserting it.</source>
            <translation>Die Sicherheitsfunktionen des Laufwerks sind eingefroren: Bis das Laufwerk vom USB-Anschluss getrennt und wieder angeschlossen wird, kann kein Passwort festgelegt, geändert, entfernt oder geprüft werden.</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Passwort abgelehnt</translation>
        </message>
        <message>
            <source>hint</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Passwort akzeptiert</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Neues Passwort festgelegt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordStringFeedPopUp</name>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <source>Configuring Password Protection</source>
            <translation>Passwortschutz wird eingerichtet</translation>
        </message>
        <message>
            <source>WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>WARNUNG! ENTFERNEN SIE IHR GERÄT WÄHREND DIESES VORGANGS NICHT, DA ES SONST DAUERHAFT UNBRAUCHBAR WERDEN KANN!</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute.</source>
            <translation>Drive Steward richtet jetzt den Passwortschutz auf diesem Gerät ein. Der Vorgang kann bis zu 1 Minute dauern.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to remove password from your device.</source>
            <translation>Drive Steward versucht jetzt, das Passwort von Ihrem Gerät zu entfernen.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to unlock your device.</source>
            <translation>Drive Steward versucht jetzt, Ihr Gerät zu entsperren.</translation>
        </message>
        <message>
            <source>Failed to configure Password Protection. Please contact VEDRIX Customer Support.</source>
            <translation>Der Passwortschutz konnte nicht eingerichtet werden. Bitte wenden Sie sich an den VEDRIX-Kundendienst.</translation>
        </message>
        <message>
            <source>Device Password Protection setup successfully.</source>
            <translation>Der Passwortschutz des Geräts wurde erfolgreich eingerichtet.</translation>
        </message>
        <message>
            <source>Failed to remove password. Checking status of drive....
Window will close if password has been removed</source>
            <translation>Das Passwort konnte nicht entfernt werden. Der Zustand des Laufwerks wird geprüft....
Das Fenster wird geschlossen, wenn das Passwort entfernt wurde</translation>
        </message>
        <message>
            <source>Password Protection removed from device.</source>
            <translation>Der Passwortschutz wurde vom Gerät entfernt.</translation>
        </message>
        <message>
            <source>Device unlock failed.</source>
            <translation>Entsperren des Geräts fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Device unlocked.</source>
            <translation>Gerät entsperrt.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::RemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Passwort entfernen</translation>
        </message>
        <message>
            <source>Are you sure you want to remove password protection?</source>
            <translation>Möchten Sie den Passwortschutz wirklich entfernen?</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Passwort:</translation>
        </message>
        <message>
            <source>Password incorrect</source>
            <translation>Passwort falsch</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Passwort eingeben</translation>
        </message>
        <message>
            <source>Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to try again.</source>
            <translation>Maximale Anzahl an Versuchen erreicht. Trennen Sie das Gerät vom USB-Anschluss und schließen Sie es wieder an, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Sicheres Löschen</translation>
        </message>
        <message>
            <source>Maximum retries reached. In order to remove the password secure erase could be performed but this will delete all user data. Alternatively power cycle the device to reset password attempts.</source>
            <translation>Maximale Anzahl an Versuchen erreicht. Um das Passwort zu entfernen, kann ein sicheres Löschen durchgeführt werden, das jedoch alle Benutzerdaten löscht. Alternativ können Sie das Gerät vom Strom trennen und wieder anschließen, um die Passwortversuche zurückzusetzen.</translation>
        </message>
        <message>
            <source>CAUTION!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>ACHTUNG!
 Maximale Anzahl an Passwortversuchen überschritten.
 Trennen Sie das Gerät kurz vom Strom, um den Zähler zurückzusetzen.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterPasswordPopUp</name>
        <message>
            <source>Master Password</source>
            <translation>Master-Passwort</translation>
        </message>
        <message>
            <source>Master password is displayed below. </source>
            <translation>Das Master-Passwort wird unten angezeigt. </translation>
        </message>
        <message>
            <source>If you forget the user and master password the drive will be permanently locked and unusable. </source>
            <translation>Wenn Sie Benutzer- und Master-Passwort vergessen, bleibt das Laufwerk dauerhaft gesperrt und unbrauchbar. </translation>
        </message>
        <message>
            <source>The master password is required to remove user password.</source>
            <translation>Das Master-Passwort wird zum Entfernen des Benutzerpassworts benötigt.</translation>
        </message>
        <message>
            <source>The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.</source>
            <translation>Das Master-Passwort hat 32 Zeichen. Die ersten 12 Zeichen sind die Seriennummer des Laufwerks. Die letzten 20 Zeichen sind Groß- und Kleinbuchstaben.</translation>
        </message>
        <message>
            <source>Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Hinweis: Achten Sie bei den letzten 20 Zeichen besonders auf jedes Zeichen „I/l“: Es kann ein großes „i“ oder ein kleines „L“ sein.</translation>
        </message>
        <message>
            <source>WARNING! 
The master password will not be displayed again. 
Click close button again after made sure you have saved it.</source>
            <translation>WARNUNG! 
Das Master-Passwort wird nicht noch einmal angezeigt. 
Klicken Sie erneut auf „Schließen“, sobald Sie es sicher gespeichert haben.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TCGPasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Passwort erstellen</translation>
        </message>
        <message>
            <source>If you want to change your user password, click the button below.</source>
            <translation>Wenn Sie Ihr Benutzerpasswort ändern möchten, klicken Sie auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Passwort ändern</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Passwort entfernen</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Passwortschutz</translation>
        </message>
        <message>
            <source>Please enter your password.&lt;br&gt;&lt;br&gt;If you have forgotten your password, you can reset the device using revert from the Secure Erase tab, &lt;b&gt; but this will erase all your data.&lt;/b&gt;</source>
            <translation>Bitte geben Sie Ihr Passwort ein.&lt;br&gt;&lt;br&gt;Wenn Sie Ihr Passwort vergessen haben, können Sie das Gerät auf der Registerkarte „Sicheres Löschen“ zurücksetzen, &lt;b&gt; dabei werden jedoch alle Ihre Daten gelöscht.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Gerät entsperren</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Ihre Portable SSD ist passwortgeschützt.</translation>
        </message>
        <message>
            <source> If you would like to change your password, please click the button below.</source>
            <translation> Wenn Sie Ihr Passwort ändern möchten, klicken Sie bitte auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Wenn Sie Ihr Passwort entfernen möchten, klicken Sie bitte auf die Schaltfläche unten.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Maximale Anzahl an Versuchen überschritten. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Die Passworteinstellungen Ihrer Portable SSD sind in einem unbekannten Zustand. Trennen Sie das Laufwerk vom USB-Anschluss und schließen Sie es wieder an.</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;NOTE: If you want to preserve any data on the device you should copy it off the device before calling Revert Device.&lt;/b&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;HINWEIS: Wenn Sie Daten auf dem Gerät behalten möchten, kopieren Sie sie vor dem Zurücksetzen des Geräts an einen anderen Ort.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password. Please reconnect your device and use Revert Device to clear any failed passwords before trying to Set Password again.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Das Passwort konnte nicht festgelegt werden. Schließen Sie Ihr Gerät erneut an und setzen Sie es zurück, um fehlgeschlagene Passwörter zu löschen, bevor Sie erneut ein Passwort festlegen.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;An owner password is set on your Portable SSD, but locking is not enabled. Use Revert Device on the Secure Erase page to clear it before you set a password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Auf Ihrer Portable SSD ist ein Besitzerpasswort festgelegt, aber die Sperre ist nicht aktiviert. Setzen Sie das Gerät auf der Seite „Sicheres Löschen“ zurück, um es zu löschen, bevor Sie ein Passwort festlegen.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A password setup of this drive did not finish. If the drive is still not locked after a power cycle, remove the password you chose for that setup with the button below.</source>
            <translation>Eine Passworteinrichtung dieses Laufwerks wurde nicht abgeschlossen. Ist das Laufwerk nach dem Trennen und erneuten Anschließen immer noch nicht gesperrt, entfernen Sie mit der Schaltfläche unten das Passwort, das Sie für diese Einrichtung gewählt haben.</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can reset the device using revert from the Secure Erase page, &lt;b&gt;but this will erase all your data.&lt;/b&gt;</source>
            <translation>Wenn Sie Ihr Benutzerpasswort vergessen haben, können Sie das Gerät auf der Seite „Sicheres Löschen“ zurücksetzen, &lt;b&gt;dabei werden jedoch alle Ihre Daten gelöscht.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Auf Ihrer Portable SSD ist kein Passwort festgelegt, und das Gerät ist derzeit entsperrt.  Wenn Sie ein Passwort festlegen möchten, klicken Sie auf „Passwort festlegen“, um die Sperre einzurichten.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it. &lt;br&gt;&lt;br&gt;If you forget your password, you will not be able to recover your data. You will be able to reset the device using revert from the Secure Erase page, but this will erase all your data.</source>
            <translation>ACHTUNG: Sobald Ihr Gerät mit einem Passwort gesperrt ist, können Sie ohne dieses Passwort nicht auf Ihre Portable SSD zugreifen. &lt;br&gt;&lt;br&gt;Wenn Sie Ihr Passwort vergessen, können Sie Ihre Daten nicht wiederherstellen. Sie können das Gerät auf der Seite „Sicheres Löschen“ zurücksetzen, dabei werden jedoch alle Ihre Daten gelöscht.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Passwort festlegen</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward kann auf benötigte Programmdateien nicht zugreifen.
Bitte installieren Sie Drive Steward umgehend neu.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>CAUTION: Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>ACHTUNG: Drive Steward kann auf benötigte Programmdateien nicht zugreifen.
Bitte installieren Sie Drive Steward umgehend neu.</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>Passwort geändert.</translation>
        </message>
        <message>
            <source>CAUTION: Password not changed. Check passwords specified.</source>
            <translation>ACHTUNG: Passwort nicht geändert. Prüfen Sie die angegebenen Passwörter.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not changed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ACHTUNG: Maximale Anzahl an Versuchen überschritten. Passwort nicht geändert. Durch Aus- und Wiedereinschalten des Geräts wird der Zähler zurückgesetzt und das Gerät wieder gesperrt. Wenn Sie Ihr Passwort vergessen haben, kopieren Sie alle Daten, die Sie behalten möchten, auf ein anderes Gerät, bevor Sie dieses Gerät trennen.</translation>
        </message>
        <message>
            <source>CAUTION: Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ACHTUNG: Passwort geändert, zum Entfernen ist jedoch möglicherweise ein Zurücksetzen des Geräts erforderlich.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ACHTUNG: Maximale Anzahl an Versuchen überschritten. Passwort geändert, zum Entfernen ist jedoch möglicherweise ein Zurücksetzen des Geräts erforderlich.</translation>
        </message>
        <message>
            <source>CAUTION: This will remove password protection from the device.&lt;p&gt;&lt;p&gt;Are you sure you want to continue?</source>
            <translation>ACHTUNG: Dadurch wird der Passwortschutz vom Gerät entfernt.&lt;p&gt;&lt;p&gt;Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message>
            <source>Password removed.</source>
            <translation>Passwort entfernt.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed. Check correct password specified.</source>
            <translation>ACHTUNG: Passwort nicht entfernt. Prüfen Sie, ob das richtige Passwort angegeben wurde.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed completely. Device is unlocked and will require a Revert to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE REVERTING.</source>
            <translation>ACHTUNG: Passwort nicht vollständig entfernt. Das Gerät ist entsperrt, zum vollständigen Entfernen des Passworts muss es zurückgesetzt werden. KOPIEREN SIE VOR DEM ZURÜCKSETZEN ALLE DATEN, DIE SIE BEHALTEN MÖCHTEN.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ACHTUNG: Maximale Anzahl an Versuchen überschritten. Passwort nicht entfernt. Durch Aus- und Wiedereinschalten des Geräts wird der Zähler zurückgesetzt und das Gerät wieder gesperrt. Wenn Sie Ihr Passwort vergessen haben, kopieren Sie alle Daten, die Sie behalten möchten, auf ein anderes Gerät, bevor Sie dieses Gerät trennen.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Neues Passwort festgelegt</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Passwort akzeptiert</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Dateisystem nicht verfügbar</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Passwort abgelehnt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MainWindow</name>
        <message>
            <source>Scanning for devices and status...</source>
            <translation>Suche nach Geräten und Status...</translation>
        </message>
        <message>
            <source>Disk Information</source>
            <translation>Laufwerksinfo</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>This program must be run as administrator.</source>
            <translation>Dieses Programm muss als Administrator ausgeführt werden.</translation>
        </message>
        <message>
            <source>%1 cannot run</source>
            <translation>%1 kann nicht ausgeführt werden</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Versionshinweise</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Laufwerk </translation>
        </message>
        <message>
            <source>: </source>
            <translation>: </translation>
        </message>
        <message>
            <source> *</source>
            <translation> *</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>%1 is monitoring your SSDs</source>
            <translation>%1 überwacht Ihre SSDs</translation>
        </message>
        <message>
            <source>No supported drives found</source>
            <translation>Keine unterstützten Laufwerke gefunden</translation>
        </message>
        <message>
            <source>Management of QJ355 is not supported on Bootable Drive Steward</source>
            <translation>Die Verwaltung der QJ355 wird von Bootable Drive Steward nicht unterstützt</translation>
        </message>
        <message>
            <source>&amp;Show %1</source>
            <translation>%1 &amp;anzeigen</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Recently attached SSD storage device is password locked</source>
            <translation>Das kürzlich angeschlossene SSD-Speichergerät ist durch ein Passwort gesperrt</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Warnungen</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Secure erase interrupted</source>
            <translation>Sicheres Löschen unterbrochen</translation>
        </message>
        <message>
            <source>Secure erase record unreadable</source>
            <translation>Aufzeichnung des sicheren Löschens nicht lesbar</translation>
        </message>
        <message>
            <source>The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are asked whether to try the password a secure erase sets.</source>
            <translation>Die Aufzeichnung unterbrochener sicherer Löschvorgänge, %1, kann nicht gelesen werden (%2). Für jedes gesperrte Laufwerk werden Sie gefragt, ob das Kennwort versucht werden soll, das ein sicheres Löschen setzt.</translation>
        </message>
        <message>
            <source>Secure erase interrupted?</source>
            <translation>Sicheres Löschen unterbrochen?</translation>
        </message>
        <message>
            <source>%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the one the erase set.</source>
            <translation>%1 (Seriennummer %2) ist mit einem Kennwort gesperrt. Wurde sein sicheres Löschen unterbrochen, ist es das Kennwort, das das Löschen gesetzt hat.</translation>
        </message>
        <message>
            <source>Try that password now? If the drive has another password, the try uses one of its unlock attempts.</source>
            <translation>Dieses Kennwort jetzt versuchen? Hat das Laufwerk ein anderes Kennwort, verbraucht der Versuch einen seiner Entsperrversuche.</translation>
        </message>
        <message>
            <source>Try password</source>
            <translation>Kennwort versuchen</translation>
        </message>
        <message>
            <source>Do not try</source>
            <translation>Nicht versuchen</translation>
        </message>
        <message>
            <source>The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive still holds the password the erase had set.</source>
            <translation>Das sichere Löschen von %1 (Seriennummer %2) wurde vor seinem Ende unterbrochen, und das Laufwerk hat noch das Passwort, das das Löschen festgelegt hatte.</translation>
        </message>
        <message>
            <source>The drive is locked: its data cannot be read until it is unlocked.</source>
            <translation>Das Laufwerk ist gesperrt: Seine Daten können erst nach dem Entsperren gelesen werden.</translation>
        </message>
        <message>
            <source>The drive will lock at its next start.</source>
            <translation>Das Laufwerk wird beim nächsten Start gesperrt.</translation>
        </message>
        <message>
            <source>Finish the erase now, or unlock the drive and remove the password (part of its data may already be erased)? Later asks again at the next start.</source>
            <translation>Das Löschen jetzt abschließen oder das Laufwerk entsperren und das Passwort entfernen (ein Teil seiner Daten ist möglicherweise schon gelöscht)? „Später“ fragt beim nächsten Start erneut.</translation>
        </message>
        <message>
            <source>Finish erase</source>
            <translation>Löschen abschließen</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Entsperren</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Schnittstelle</translation>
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
            <source>SSD's Sensor Temperature</source>
            <translation>Temperatur des SSD-Sensors</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Host-Speicherpuffer</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PopUpHelpWindow</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::Report</name>
        <message>
            <source> Host Report</source>
            <translation> Hostbericht</translation>
        </message>
        <message>
            <source>Host Overview</source>
            <translation>Hostübersicht</translation>
        </message>
        <message>
            <source>SSD Overview</source>
            <translation>SSD-Übersicht</translation>
        </message>
        <message>
            <source>Third-party Devices Overview</source>
            <translation>Übersicht der Fremdgeräte</translation>
        </message>
        <message>
            <source>Active Alerts</source>
            <translation>Aktive Warnungen</translation>
        </message>
        <message>
            <source>Alerts History</source>
            <translation>Warnungsverlauf</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Drive </source>
            <translation>Laufwerk </translation>
        </message>
        <message>
            <source>SMART Table</source>
            <translation>SMART-Tabelle</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>ATTRIBUTE</source>
            <translation>ATTRIBUT</translation>
        </message>
        <message>
            <source>STATUS</source>
            <translation>STATUS</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>WERT</translation>
        </message>
        <message>
            <source>WORST</source>
            <translation>SCHLECHTESTER</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>SCHWELLE</translation>
        </message>
        <message>
            <source>RAW</source>
            <translation>ROHWERT</translation>
        </message>
        <message>
            <source>Volumes</source>
            <translation>Volumes</translation>
        </message>
        <message>
            <source>MOUNT POINT       </source>
            <translation>BEREITSTELLUNGSPUNKT       </translation>
        </message>
        <message>
            <source>TYPE       </source>
            <translation>TYP       </translation>
        </message>
        <message>
            <source>ID                </source>
            <translation>ID                </translation>
        </message>
        <message>
            <source>FREE SPACE       </source>
            <translation>FREIER SPEICHER       </translation>
        </message>
        <message>
            <source>TOTAL CAPACITY       </source>
            <translation>GESAMTKAPAZITÄT       </translation>
        </message>
        <message>
            <source>Namespaces</source>
            <translation>Namespaces</translation>
        </message>
        <message>
            <source>NSID    </source>
            <translation>NSID    </translation>
        </message>
        <message>
            <source>Attached    </source>
            <translation>Angeschlossen    </translation>
        </message>
        <message>
            <source>EUID    </source>
            <translation>EUID    </translation>
        </message>
        <message>
            <source>LBAF    </source>
            <translation>LBAF    </translation>
        </message>
        <message>
            <source>Block count    </source>
            <translation>Blockanzahl    </translation>
        </message>
        <message>
            <source>Block size    </source>
            <translation>Blockgröße    </translation>
        </message>
        <message>
            <source>Block utilisation    </source>
            <translation>Belegte Blöcke    </translation>
        </message>
        <message>
            <source>Drive name    </source>
            <translation>Laufwerksname    </translation>
        </message>
        <message>
            <source>Protection information type    </source>
            <translation>Schutzinformationstyp    </translation>
        </message>
        <message>
            <source>Protection information location    </source>
            <translation>Ort der Schutzinformationen    </translation>
        </message>
        <message>
            <source>Metadata location    </source>
            <translation>Ort der Metadaten    </translation>
        </message>
        <message>
            <source>Benchmark Result</source>
            <translation>Benchmark-Ergebnis</translation>
        </message>
        <message>
            <source>Device path</source>
            <translation>Gerätepfad</translation>
        </message>
        <message>
            <source>Volume path</source>
            <translation>Volumepfad</translation>
        </message>
        <message>
            <source>Timestamp</source>
            <translation>Zeitstempel</translation>
        </message>
        <message>
            <source>Sequential Read</source>
            <translation>Sequenzielles Lesen</translation>
        </message>
        <message>
            <source>Sequential Write</source>
            <translation>Sequenzielles Schreiben</translation>
        </message>
        <message>
            <source>Random Read</source>
            <translation>Zufälliges Lesen</translation>
        </message>
        <message>
            <source>Random Write</source>
            <translation>Zufälliges Schreiben</translation>
        </message>
        <message>
            <source>Minimum latency</source>
            <translation>Minimale Latenz</translation>
        </message>
        <message>
            <source>Average latency</source>
            <translation>Durchschnittliche Latenz</translation>
        </message>
        <message>
            <source>DRIVE</source>
            <translation>LAUFWERK</translation>
        </message>
        <message>
            <source>    </source>
            <translation>    </translation>
        </message>
        <message>
            <source>SERIAL</source>
            <translation>SERIENNUMMER</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>ZEIT</translation>
        </message>
        <message>
            <source>TYPE</source>
            <translation>TYP</translation>
        </message>
        <message>
            <source>ALERT</source>
            <translation>WARNUNG</translation>
        </message>
        <message>
            <source>ACTION</source>
            <translation>AKTION</translation>
        </message>
        <message>
            <source>BIOS Info</source>
            <translation>BIOS-Informationen</translation>
        </message>
        <message>
            <source>Manufacturer Info</source>
            <translation>Herstellerinformationen</translation>
        </message>
        <message>
            <source>Memory Info</source>
            <translation>Speicherinformationen</translation>
        </message>
        <message>
            <source>Motherboard Info</source>
            <translation>Mainboard-Informationen</translation>
        </message>
        <message>
            <source>OS Info</source>
            <translation>Betriebssysteminformationen</translation>
        </message>
        <message>
            <source>Processor Info</source>
            <translation>Prozessorinformationen</translation>
        </message>
        <message>
            <source>BIOS Date</source>
            <translation>BIOS-Datum</translation>
        </message>
        <message>
            <source>BIOS Mode</source>
            <translation>BIOS-Modus</translation>
        </message>
        <message>
            <source>BIOS Name</source>
            <translation>BIOS-Name</translation>
        </message>
        <message>
            <source>BIOS Version</source>
            <translation>BIOS-Version</translation>
        </message>
        <message>
            <source>Manufacturer Model</source>
            <translation>Herstellermodell</translation>
        </message>
        <message>
            <source>Manufacturer Name</source>
            <translation>Herstellername</translation>
        </message>
        <message>
            <source>System Memory Size</source>
            <translation>Größe des Arbeitsspeichers</translation>
        </message>
        <message>
            <source>Motherboard Manufacturer</source>
            <translation>Mainboard-Hersteller</translation>
        </message>
        <message>
            <source>Motherboard Product</source>
            <translation>Mainboard-Produkt</translation>
        </message>
        <message>
            <source>Operating System</source>
            <translation>Betriebssystem</translation>
        </message>
        <message>
            <source>Operating System Architecture</source>
            <translation>Betriebssystemarchitektur</translation>
        </message>
        <message>
            <source>Operating System Version</source>
            <translation>Betriebssystemversion</translation>
        </message>
        <message>
            <source>System Locale</source>
            <translation>Systemgebietsschema</translation>
        </message>
        <message>
            <source>User Locale</source>
            <translation>Benutzergebietsschema</translation>
        </message>
        <message>
            <source>Processor Architecture</source>
            <translation>Prozessorarchitektur</translation>
        </message>
        <message>
            <source>Processor Description</source>
            <translation>Prozessorbeschreibung</translation>
        </message>
        <message>
            <source>Processor Name</source>
            <translation>Prozessorname</translation>
        </message>
        <message>
            <source>Processor Number of Cores</source>
            <translation>Anzahl der Prozessorkerne</translation>
        </message>
        <message>
            <source>Processor Number of Logical Processors</source>
            <translation>Anzahl der logischen Prozessoren</translation>
        </message>
        <message>
            <source>Model Name</source>
            <translation>Modellname</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Kapazität</translation>
        </message>
        <message>
            <source>Interface Type</source>
            <translation>Schnittstellentyp</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>Konfigurations-ID</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver Name</source>
            <translation>Treibername</translation>
        </message>
        <message>
            <source>Driver Revision</source>
            <translation>Treiberversion</translation>
        </message>
        <message>
            <source>HMB Minimum</source>
            <translation>HMB-Minimum</translation>
        </message>
        <message>
            <source>HMB Preferred</source>
            <translation>HMB bevorzugt</translation>
        </message>
        <message>
            <source>HMB Allocated</source>
            <translation>HMB zugewiesen</translation>
        </message>
        <message>
            <source>RAID array name(s)</source>
            <translation>RAID-Verbundname(n)</translation>
        </message>
        <message>
            <source>Life Left (Percent)</source>
            <translation>Verbleibende Lebensdauer (Prozent)</translation>
        </message>
        <message>
            <source>Temperature Celsius</source>
            <translation>Temperatur in Celsius</translation>
        </message>
        <message>
            <source>Power state</source>
            <translation>Energiezustand</translation>
        </message>
        <message>
            <source>Security Status</source>
            <translation>Sicherheitsstatus</translation>
        </message>
        <message>
            <source>Other Drives</source>
            <translation>Andere Laufwerke</translation>
        </message>
        <message>
            <source>Drive :</source>
            <translation>Laufwerk :</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemReportGenerator</name>
        <message>
            <source>Generating report</source>
            <translation>Bericht wird erstellt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSaveReport</name>
        <message>
            <source>Saving report</source>
            <translation>Bericht wird gespeichert</translation>
        </message>
        <message>
            <source>Report saved</source>
            <translation>Bericht gespeichert</translation>
        </message>
        <message>
            <source>Failed to save report</source>
            <translation>Bericht konnte nicht gespeichert werden</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSystemDetails</name>
        <message>
            <source>Processing system details...</source>
            <translation>Systemdetails werden verarbeitet...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SystemDetails</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>System Details</source>
            <translation>Systemdetails</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HostReportSaveLogPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will create and save a summary of your system to a zip file which may be requested by VEDRIX Customer Support.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hiermit wird eine Zusammenfassung Ihres Systems erstellt und als ZIP-Datei gespeichert, die der VEDRIX-Kundendienst anfordern kann.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Save package as...</source>
            <translation>Paket speichern unter...</translation>
        </message>
        <message>
            <source>Package files (*.zip);;All files (*.*)</source>
            <translation>Paketdateien (*.zip);;Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Datenträger voll</translation>
        </message>
        <message>
            <source>Insufficient disk space</source>
            <translation>Nicht genügend Speicherplatz</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>The host report has not arrived in time. Open this page again to ask for it once more.</source>
            <translation>Der Systembericht ist nicht rechtzeitig eingetroffen. Öffnen Sie diese Seite erneut, um ihn noch einmal anzufordern.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootmediaErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>This drive cannot be erased from within the operating system</source>
            <translation>Dieses Laufwerk kann nicht innerhalb des Betriebssystems gelöscht werden</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the erase on boot</source>
            <translation>Sie können ein bootfähiges USB-Laufwerk erstellen, das das Löschen beim Start ausführt</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB-Laufwerk</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Bootable media creation in progress</source>
            <translation>Bootfähiges Medium wird erstellt</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>CAUTION: Everything on the USB drive %1 will be overwritten.&lt;br&gt;When the computer is started from it, the USB bootable media will attempt to erase all user data from %2.&lt;br&gt;</source>
            <translation>ACHTUNG: Alles auf dem USB-Laufwerk %1 wird überschrieben.&lt;br&gt;Wenn der Computer davon gestartet wird, versucht das bootfähige USB-Medium, alle Benutzerdaten von %2 zu löschen.&lt;br&gt;</translation>
        </message>
        <message>
            <source>Confirm bootable media creation</source>
            <translation>Erstellung des bootfähigen Mediums bestätigen</translation>
        </message>
        <message>
            <source>Stopping at the next safe point: a download stops at once, while a write to the USB drive first finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.</source>
            <translation>Wird am nächsten sicheren Punkt angehalten: Ein Download endet sofort, ein Schreibvorgang auf das USB-Laufwerk schließt zuerst den Block ab, den er gerade schreibt. Was das USB-Laufwerk enthält, wird angezeigt, sobald die Erstellung angehalten ist.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPell</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the USB drive you wish to use and then click the Create button.&lt;/p&gt;&lt;p&gt;This will download the Bootable Drive Steward image and write it to the selected USB drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie das gewünschte USB-Laufwerk und klicken Sie dann auf Erstellen.&lt;/p&gt;&lt;p&gt;Dadurch wird das Image von Bootable Drive Steward heruntergeladen und auf das gewählte USB-Laufwerk geschrieben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Durchsuchen</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPellPane</name>
        <message>
            <source>Cache bootable image for faster creation in future</source>
            <translation>Bootfähiges Image für eine spätere schnellere Erstellung behalten</translation>
        </message>
        <message>
            <source>Bootable Drive Steward</source>
            <translation>Bootable Drive Steward</translation>
        </message>
        <message>
            <source>Image Files (*.dmg)</source>
            <translation>Image-Dateien (*.dmg)</translation>
        </message>
        <message>
            <source>CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data and we recommend you back up important and necessary data before update. 
Are you sure you want to continue?  Press OK to start.</source>
            <translation>ACHTUNG: Der Inhalt des USB-Laufwerks %1 wird überschrieben. Dabei gehen ALLE Daten verloren; sichern Sie wichtige Daten vorher. 
Möchten Sie wirklich fortfahren?  Klicken Sie zum Starten auf OK.</translation>
        </message>
        <message>
            <source>Confirm overwriting the USB drive</source>
            <translation>Überschreiben des USB-Laufwerks bestätigen</translation>
        </message>
        <message>
            <source>Aborted</source>
            <translation>Abgebrochen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Creating %1</source>
            <translation>%1 wird erstellt</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateMedia</name>
        <message>
            <source>Creating bootable media</source>
            <translation>Bootfähiges Medium wird erstellt</translation>
        </message>
        <message>
            <source>Failed to create bootable media</source>
            <translation>Bootfähiges Medium konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Bootable media created successfully</source>
            <translation>Bootfähiges Medium wurde erfolgreich erstellt</translation>
        </message>
        <message>
            <source>Bootable media creation stopped. The USB drive was not changed.</source>
            <translation>Die Erstellung des bootfähigen Mediums wurde angehalten. Das USB-Laufwerk wurde nicht verändert.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten and it cannot start the computer. Create the media again before using it.</source>
            <translation>Die Erstellung des bootfähigen Mediums wurde während des Schreibens auf das USB-Laufwerk angehalten: Sein bisheriger Inhalt ist teilweise überschrieben, und es kann den Computer nicht starten. Erstellen Sie das Medium erneut, bevor Sie es verwenden.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped after the boot image was written: the USB drive starts the computer but changes no drive.</source>
            <translation>Die Erstellung des bootfähigen Mediums wurde nach dem Schreiben des Boot-Abbilds angehalten: Das USB-Laufwerk startet den Computer, verändert aber kein Laufwerk.</translation>
        </message>
        <message>
            <source>The bootable media were complete before the stop could take effect: starting the computer from the USB drive carries them out.</source>
            <translation>Das bootfähige Medium war fertig, bevor das Anhalten wirksam werden konnte: Wird der Computer vom USB-Laufwerk gestartet, wird es ausgeführt.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateBootableSSDPell</name>
        <message>
            <source>Creating %1</source>
            <translation>%1 wird erstellt</translation>
        </message>
        <message>
            <source>%1 aborted by user</source>
            <translation>%1 vom Benutzer abgebrochen</translation>
        </message>
        <message>
            <source>Failed to create %1</source>
            <translation>%1 konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>%1 created successfully</source>
            <translation>%1 wurde erfolgreich erstellt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ShutdownRestartCommon</name>
        <message>
            <source>Complete the update</source>
            <translation>Update abschließen</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be shut down</source>
            <translation>Um dieses Update abzuschließen, muss dieser Computer heruntergefahren werden</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be restarted</source>
            <translation>Um dieses Update abzuschließen, muss dieser Computer neu gestartet werden</translation>
        </message>
        <message>
            <source>Shut down now</source>
            <translation>Jetzt herunterfahren</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Jetzt neu starten</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Update pending</source>
            <translation>Update ausstehend</translation>
        </message>
        <message>
            <source>To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>Um das Update später abzuschließen, ist ein vollständiges Herunterfahren des Systems erforderlich, nicht nur ein Neustart.</translation>
        </message>
        <message>
            <source>The current user has insufficient privileges to perform the operation</source>
            <translation>Der aktuelle Benutzer hat nicht die nötigen Rechte für diesen Vorgang</translation>
        </message>
        <message>
            <source>
To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>
Um das Update später abzuschließen, ist ein vollständiges Herunterfahren des Systems erforderlich, nicht nur ein Neustart.</translation>
        </message>
        <message>
            <source>
To complete the update later, a restart is required.</source>
            <translation>
Um das Update später abzuschließen, ist ein Neustart erforderlich.</translation>
        </message>
        <message>
            <source>Shut down request failed</source>
            <translation>Anforderung zum Herunterfahren fehlgeschlagen</translation>
        </message>
        <message>
            <source>Restart request failed</source>
            <translation>Anforderung zum Neustart fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InstallPellWindow</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Download abgeschlossen</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Install latest %1 version</source>
            <translation>Neueste Version von %1 installieren</translation>
        </message>
        <message>
            <source>New version of </source>
            <translation>Neue Version von </translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>Optionales</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Empfohlenes</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Wichtiges</translation>
        </message>
        <message>
            <source>WARNING: Clicking the 'Install' button will close this instance of %1 during the install process</source>
            <translation>WARNUNG: Durch Klicken auf die Schaltfläche „Installieren“ wird diese Instanz von %1 während der Installation geschlossen</translation>
        </message>
        <message>
            <source>%1 update to %2 available</source>
            <translation>%1 Update auf %2 verfügbar</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Versionshinweise</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePellPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>available</source>
            <translation>verfügbar</translation>
        </message>
        <message>
            <source>Update Drive Steward</source>
            <translation>Drive Steward aktualisieren</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 verfügbar</translation>
        </message>
        <message>
            <source>Unable to Check</source>
            <translation>Prüfung nicht möglich</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdateTools</name>
        <message>
            <source>Updating Driver</source>
            <translation>Treiber wird aktualisiert</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdate</name>
        <message>
            <source>Updating Driver</source>
            <translation>Treiber wird aktualisiert</translation>
        </message>
        <message>
            <source>Updating firmware on SSD</source>
            <translation>Firmware der SSD wird aktualisiert</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Update fehlgeschlagen</translation>
        </message>
        <message>
            <source>Update programmed successfully</source>
            <translation>Update erfolgreich programmiert</translation>
        </message>
        <message>
            <source>Update requires that you shut down your system in order to complete</source>
            <translation>Zum Abschließen des Updates müssen Sie Ihr System herunterfahren</translation>
        </message>
        <message>
            <source>
Another update is available after you shut down your system.</source>
            <translation>
Nach dem Herunterfahren Ihres Systems ist ein weiteres Update verfügbar.</translation>
        </message>
        <message>
            <source>Update requires reboot in order to complete</source>
            <translation>Zum Abschließen des Updates ist ein Neustart erforderlich</translation>
        </message>
        <message>
            <source>
Another update is available after reboot.</source>
            <translation>
Nach dem Neustart ist ein weiteres Update verfügbar.</translation>
        </message>
        <message>
            <source>Update requires device power cycle in order to complete</source>
            <translation>Zum Abschließen des Updates muss das Gerät aus- und wieder eingeschaltet werden</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ContactUs</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Visit the VEDRIX Customer Support website</source>
            <translation>Website des VEDRIX-Kundensupports besuchen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorCategory</name>
        <message>
            <source>Unknown win32 error</source>
            <translation>Unbekannter Win32-Fehler</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QFileErrorCategoryImpl</name>
        <message>
            <source>No error</source>
            <translation>Kein Fehler</translation>
        </message>
        <message>
            <source>File read error</source>
            <translation>Fehler beim Lesen der Datei</translation>
        </message>
        <message>
            <source>File write error</source>
            <translation>Fehler beim Schreiben der Datei</translation>
        </message>
        <message>
            <source>Fatal file error</source>
            <translation>Schwerwiegender Dateifehler</translation>
        </message>
        <message>
            <source>File Resource error</source>
            <translation>Fehler bei Dateiressourcen</translation>
        </message>
        <message>
            <source>File open error</source>
            <translation>Fehler beim Öffnen der Datei</translation>
        </message>
        <message>
            <source>File abort error</source>
            <translation>Dateivorgang abgebrochen</translation>
        </message>
        <message>
            <source>File timeout error</source>
            <translation>Zeitüberschreitung beim Dateizugriff</translation>
        </message>
        <message>
            <source>File remove error</source>
            <translation>Fehler beim Entfernen der Datei</translation>
        </message>
        <message>
            <source>File rename error</source>
            <translation>Fehler beim Umbenennen der Datei</translation>
        </message>
        <message>
            <source>File Position error</source>
            <translation>Fehler bei der Dateiposition</translation>
        </message>
        <message>
            <source>File resize error</source>
            <translation>Fehler beim Ändern der Dateigröße</translation>
        </message>
        <message>
            <source>File permissions error</source>
            <translation>Fehler bei den Dateiberechtigungen</translation>
        </message>
        <message>
            <source>File copy error</source>
            <translation>Fehler beim Kopieren der Datei</translation>
        </message>
        <message>
            <source>Unspecified file error</source>
            <translation>Nicht näher bezeichneter Dateifehler</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;The current version of Drive Steward is shown here. If an update is available this will also be displayed here.</source>
            <translation>&lt;h2&gt;Info&lt;/h2&gt;&lt;p&gt;Hier wird die aktuelle Version von Drive Steward angezeigt. Wenn ein Update verfügbar ist, wird dies ebenfalls hier angezeigt.</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Kontakt</translation>
        </message>
        <message>
            <source>Save Support Package</source>
            <translation>Supportpaket speichern</translation>
        </message>
        <message>
            <source>Drive Steward version: </source>
            <translation>Drive Steward-Version: </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPopUp</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>nvmehint</source>
            <translation>nvmehint</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 Alphanumeric characters)</source>
            <translation>Geben Sie Ihr neues Passwort ein (8–32 Buchstaben und Ziffern)</translation>
        </message>
        <message>
            <source>Enter your new password (4-32 Alphanumeric characters)</source>
            <translation>Geben Sie Ihr neues Passwort ein (4–32 Buchstaben und Ziffern)</translation>
        </message>
        <message>
            <source>          Password Incorrect          </source>
            <translation>          Falsches Passwort          </translation>
        </message>
        <message>
            <source>          Device Unlocked            </source>
            <translation>          Gerät entsperrt            </translation>
        </message>
        <message>
            <source>Device Password Protected</source>
            <translation>Gerät ist passwortgeschützt</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Das Passwort konnte nicht festgelegt werden.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. You should reconfigure your password.</source>
            <translation>Ihre Portable SSD ist nicht passwortgeschützt. Legen Sie Ihr Passwort erneut fest.</translation>
        </message>
        <message>
            <source>Your Portable SSD file system is not accessible.
Occasionally data may still be inaccessible following unlock.
If this occurs, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Auf das Dateisystem Ihrer Portable SSD kann nicht zugegriffen werden.
Gelegentlich sind die Daten auch nach dem Entsperren noch nicht zugänglich.
Ziehen Sie das Laufwerk in diesem Fall vom USB-Anschluss ab, schließen Sie es wieder an und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Password too short</source>
            <translation>Passwort zu kurz</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Die Passwörter stimmen nicht überein</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;New Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Neues Passwort&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirm&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Bestätigen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Password Hint&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Passworthinweis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Passwords do not match&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Die Passwörter stimmen nicht überein&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDDetails</name>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Eigenschaft</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>SSD Details </source>
            <translation>SSD-Details </translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modell</translation>
        </message>
        <message>
            <source>Formatted capacity</source>
            <translation>Formatierte Kapazität</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Raw capacity</source>
            <translation>Rohkapazität</translation>
        </message>
        <message>
            <source>Interface type</source>
            <translation>Schnittstellentyp</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>Konfigurations-ID</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translation>Treibername</translation>
        </message>
        <message>
            <source>Driver version</source>
            <translation>Treiberversion</translation>
        </message>
        <message>
            <source>RAID array names</source>
            <translation>Namen der RAID-Verbünde</translation>
        </message>
        <message>
            <source>Lifetime remaining</source>
            <translation>Restlebensdauer</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatur</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SettingsPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Verbose logging</source>
            <translation>Ausführliche Protokollierung</translation>
        </message>
        <message>
            <source>Run Drive Steward in background when GUI closed</source>
            <translation>Drive Steward nach dem Schließen der Oberfläche im Hintergrund ausführen</translation>
        </message>
        <message>
            <source>Run automatically at login</source>
            <translation>Bei der Anmeldung automatisch starten</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Überwachung</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Protokollierung</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>To run at startup, install into Program Files</source>
            <translation>Für den automatischen Start installieren Sie das Programm im Ordner „Programme“</translation>
        </message>
        <message>
            <source>Restart %1</source>
            <translation>%1 neu starten</translation>
        </message>
        <message>
            <source>Do you wish to restart using the selected language?&lt;br&gt;&lt;br&gt;Press OK to restart %1</source>
            <translation>Möchten Sie mit der ausgewählten Sprache neu starten?&lt;br&gt;&lt;br&gt;Klicken Sie auf OK, um %1 neu zu starten</translation>
        </message>
        <message>
            <source>Could not change the setting: %1</source>
            <translation>Die Einstellung konnte nicht geändert werden: %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ActiveAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Warnungen</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message>
            <source>These alerts are currently raised against all SSDs.</source>
            <translation>Diese Warnungen liegen derzeit für alle SSDs vor.</translation>
        </message>
        <message>
            <source>These alerts are currently raised against this SSD.</source>
            <translation>Diese Warnungen liegen derzeit für diese SSD vor.</translation>
        </message>
        <message>
            <source>No active alerts</source>
            <translation>Keine aktiven Warnungen</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>VEDRIX-Kundendienst kontaktieren</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Active alerts</source>
            <translation>Aktive Warnungen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsHistoryPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against all SSDs.</source>
            <translation>Diese Warnungen lagen früher für alle SSDs vor.</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against this SSD.</source>
            <translation>Diese Warnungen lagen früher für diese SSD vor.</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Laufwerk</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message>
            <source>No previous alerts</source>
            <translation>Keine früheren Warnungen</translation>
        </message>
        <message>
            <source>Alert history</source>
            <translation>Warnungsverlauf</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsSummaryPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Manage Password</source>
            <translation>Passwort verwalten</translation>
        </message>
        <message>
            <source>Loading alerts .....</source>
            <translation>Warnungen werden geladen .....</translation>
        </message>
        <message>
            <source>    Alert Detail   </source>
            <translation>    Warnung   </translation>
        </message>
        <message>
            <source>    Action  </source>
            <translation>    Aktion  </translation>
        </message>
        <message>
            <source>There are no alerts</source>
            <translation>Es liegen keine Warnungen vor</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>VEDRIX-Kundendienst kontaktieren</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Passwort erstellen</translation>
        </message>
        <message>
            <source>Device has no password protection</source>
            <translation>Das Gerät ist nicht passwortgeschützt</translation>
        </message>
        <message>
            <source>Device is password protected</source>
            <translation>Das Gerät ist passwortgeschützt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>View Alerts ( </source>
            <translation>Warnungen anzeigen ( </translation>
        </message>
        <message>
            <source>Loading Alerts ...</source>
            <translation>Warnungen werden geladen ...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewLockedDrivePane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Gerät entsperren</translation>
        </message>
        <message>
            <source>View locked device</source>
            <translation>Gesperrtes Gerät anzeigen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDSystemTrayIcon</name>
        <message>
            <source>Alert!</source>
            <translation>Warnung!</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Update verfügbar</translation>
        </message>
        <message>
            <source>New firmware revision %1 available for %2</source>
            <translation>Neue Firmware-Version %1 für %2 verfügbar</translation>
        </message>
        <message>
            <source>New driver %1 available for %2</source>
            <translation>Neuer Treiber %1 für %2 verfügbar</translation>
        </message>
        <message>
            <source>Version %1 of %2 available</source>
            <translation>Version %1 von %2 verfügbar</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Alerts&lt;/h2&gt;&lt;p&gt;The SMART values of every drive are checked every minute while the window is shown, and every five minutes while the program runs in the notification area. A value that crosses its limit raises an alert against the drive.&lt;/p&gt;&lt;p&gt;Active alerts are listed newest first. Press Dismiss to move an alert to the history; temperature alerts end by themselves when the drive cools.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Warnungen&lt;/h2&gt;&lt;p&gt;Die SMART-Werte aller Laufwerke werden bei geöffnetem Fenster jede Minute geprüft und alle fünf Minuten, solange das Programm im Infobereich läuft. Ein Wert, der seinen Grenzwert überschreitet, löst eine Warnung für das Laufwerk aus.&lt;/p&gt;&lt;p&gt;Aktive Warnungen werden mit der neuesten zuerst aufgeführt. Klicken Sie auf Verwerfen, um eine Warnung in den Verlauf zu verschieben; Temperaturwarnungen enden von selbst, wenn das Laufwerk abkühlt.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Firmware Update&lt;/h2&gt;&lt;p&gt;Shows the firmware version installed on the drive and whether the update server offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power cycle.&lt;/p&gt;&lt;p&gt;Choose where the update comes from: &lt;b&gt;Update from Web&lt;/b&gt; (the update server) or &lt;b&gt;Update from File&lt;/b&gt; (a firmware file or package supplied by VEDRIX Customer Support). Click &lt;b&gt;Update&lt;/b&gt; and confirm; do not power off the computer or remove the drive until the update is complete.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Firmware-Update&lt;/h2&gt;&lt;p&gt;Zeigt die auf dem Laufwerk installierte Firmware-Version und ob der Update-Server eine neuere anbietet. Ein roter Punkt bedeutet, dass ein Update verfügbar ist, ein grüner, dass das Laufwerk aktuell ist, und ein gelber, dass die Antwort noch aussteht oder ein Update auf einen Neustart, ein Herunterfahren oder ein Aus- und Einschalten wartet.&lt;/p&gt;&lt;p&gt;Wählen Sie die Quelle des Updates: &lt;b&gt;Update aus dem Internet&lt;/b&gt; (der Update-Server) oder &lt;b&gt;Update aus Datei&lt;/b&gt; (eine vom VEDRIX-Kundendienst bereitgestellte Firmware-Datei oder ein Paket). Klicken Sie auf &lt;b&gt;Aktualisieren&lt;/b&gt; und bestätigen Sie; schalten Sie den Computer nicht aus und entfernen Sie das Laufwerk nicht, bevor das Update abgeschlossen ist.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Update Classification&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: the update brings improvements that most users do not need.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommended&lt;/b&gt;: the update is advised for every user of the drive.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Important&lt;/b&gt;: the update mends a fault that may affect the drive's data or operation; install it as soon as possible.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Einstufung der Updates&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: Das Update bringt Verbesserungen, die die meisten Benutzer nicht benötigen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Empfohlen&lt;/b&gt;: Das Update wird allen Benutzern des Laufwerks empfohlen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wichtig&lt;/b&gt;: Das Update behebt einen Fehler, der die Daten oder den Betrieb des Laufwerks beeinträchtigen kann; installieren Sie es so bald wie möglich.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryFirmwareUpdates</name>
        <message>
            <source>Querying firmware updates</source>
            <translation>Firmware-Updates werden abgefragt</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Prüfung nicht möglich</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>Abfrage fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::VantorDownloadQuery</name>
        <message>
            <source>Searching for updates</source>
            <translation>Updates werden gesucht</translation>
        </message>
        <message>
            <source>Query failed</source>
            <translation>Abfrage fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryToolsUpdates</name>
        <message>
            <source>Querying tools updates</source>
            <translation>Programm-Updates werden abgefragt</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Prüfung nicht möglich</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>Abfrage fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryAllUpdates</name>
        <message>
            <source>Querying updates for all devices</source>
            <translation>Updates für alle Geräte werden abgefragt</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckUpdateFile</name>
        <message>
            <source>Checking file</source>
            <translation>Datei wird geprüft</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemGetUpdateFromLocation</name>
        <message>
            <source>Download from location</source>
            <translation>Download vom Speicherort</translation>
        </message>
        <message>
            <source>Retrieved update image from location</source>
            <translation>Update-Image vom Speicherort abgerufen</translation>
        </message>
        <message>
            <source>Failed to retrieved update image from location</source>
            <translation>Update-Image konnte nicht vom Speicherort abgerufen werden</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ReleaseNotes</name>
        <message>
            <source>Optional</source>
            <translation>Optional</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Empfohlen</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Wichtig</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePane</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Current Version:</source>
            <translation>Aktuelle Version:</translation>
        </message>
        <message>
            <source>View release notes</source>
            <translation>Versionshinweise anzeigen</translation>
        </message>
        <message>
            <source>Click to view the relevant release notes.</source>
            <translation>Klicken Sie hier, um die zugehörigen Versionshinweise anzuzeigen.</translation>
        </message>
        <message>
            <source>This is a system drive that cannot be updated from within the operating system</source>
            <translation>Dies ist ein Systemlaufwerk, das nicht aus dem laufenden Betriebssystem aktualisiert werden kann</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the update on boot</source>
            <translation>Sie können ein bootfähiges USB-Laufwerk erstellen, das das Update beim Start durchführt</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>USB-Laufwerk</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Firmware-Update</translation>
        </message>
        <message>
            <source>No update information is available for this drive</source>
            <translation>Für dieses Laufwerk sind keine Update-Informationen verfügbar</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Abfrage läuft...</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 verfügbar</translation>
        </message>
        <message>
            <source>Shut down required</source>
            <translation>Herunterfahren erforderlich</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>Shut down</source>
            <translation>Herunterfahren</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Power cycle device</source>
            <translation>Gerät aus- und einschalten</translation>
        </message>
        <message>
            <source>Power cycle disk</source>
            <translation>Laufwerk aus- und einschalten</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Heruntergeladen</translation>
        </message>
        <message>
            <source>Update from Web</source>
            <translation>Update aus dem Internet</translation>
        </message>
        <message>
            <source>Update from File</source>
            <translation>Update aus Datei</translation>
        </message>
        <message>
            <source>Update from Location</source>
            <translation>Update vom Speicherort</translation>
        </message>
        <message>
            <source>Network not available</source>
            <translation>Netzwerk nicht verfügbar</translation>
        </message>
        <message>
            <source>Unable to update from a location as the network connection has failed</source>
            <translation>Ein Update vom Speicherort ist nicht möglich, da die Netzwerkverbindung fehlgeschlagen ist</translation>
        </message>
        <message>
            <source>Update from server location</source>
            <translation>Update von einem Serverspeicherort</translation>
        </message>
        <message>
            <source>Enter location specified by VEDRIX Customer Support</source>
            <translation>Geben Sie den vom VEDRIX-Kundendienst genannten Speicherort ein</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and necessary data before updating the Firmware. Do not power off your system until the operation is complete. Are you sure you want to continue?  Press OK to start update.</source>
            <translation>ACHTUNG: Firmware-Updates können zum Verlust ALLER Daten führen. Wir empfehlen, wichtige und benötigte Daten vor dem Firmware-Update zu sichern. Schalten Sie Ihr System erst aus, wenn der Vorgang abgeschlossen ist. Möchten Sie wirklich fortfahren?  Klicken Sie auf OK, um das Update zu starten.</translation>
        </message>
        <message>
            <source>Destructive Update</source>
            <translation>Update mit Datenverlust</translation>
        </message>
        <message>
            <source>CAUTION: Upgrade results in loss of ALL data and we recommend you back up important and necessary data before the upgrade. Are you sure you want to continue?</source>
            <translation>ACHTUNG: Dieses Update führt zum Verlust ALLER Daten. Wir empfehlen, wichtige und benötigte Daten vor dem Update zu sichern. Möchten Sie wirklich fortfahren?</translation>
        </message>
        <message>
            <source>Confirm downgrade</source>
            <translation>Downgrade bestätigen</translation>
        </message>
        <message>
            <source>CAUTION: The Firmware will be downgraded from current version %1 to version %2.</source>
            <translation>ACHTUNG: Die Firmware wird von der aktuellen Version %1 auf die Version %2 herabgestuft.</translation>
        </message>
        <message>
            <source> Do you still want to downgrade?</source>
            <translation> Möchten Sie die Firmware trotzdem herabstufen?</translation>
        </message>
        <message>
            <source>Confirm Firmware Update</source>
            <translation>Firmware-Update bestätigen</translation>
        </message>
        <message>
            <source>Caution: A successful firmware update may cause the device to power cycle. &lt;br&gt;&lt;br&gt;If your device is password protected, this may potentially lock the drive, so that a password will be required to unlock the updated drive.</source>
            <translation>Achtung: Nach einem erfolgreichen Firmware-Update kann das Gerät aus- und wieder eingeschaltet werden. &lt;br&gt;&lt;br&gt;Ist Ihr Gerät passwortgeschützt, kann das Laufwerk dadurch gesperrt werden, sodass zum Entsperren des aktualisierten Laufwerks ein Passwort nötig ist.</translation>
        </message>
        <message>
            <source>Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20.</source>
            <translation>Fehler: Drive Steward unterstützt keine Firmware-Updates für NVMe-SSDs mit Intel® RST-Treibern vor Version 20.</translation>
        </message>
        <message>
            <source>Unable to process file</source>
            <translation>Datei kann nicht verarbeitet werden</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Fehler: </translation>
        </message>
        <message>
            <source>Please select a package supplied by VEDRIX Customer Support</source>
            <translation>Wählen Sie ein vom VEDRIX-Kundendienst bereitgestelltes Paket aus</translation>
        </message>
        <message>
            <source>binary files(*.bin);;All files (*);;Package files (*.pkg)</source>
            <translation>Binärdateien (*.bin);;Alle Dateien (*);;Paketdateien (*.pkg)</translation>
        </message>
        <message>
            <source>Firmware Download Complete</source>
            <translation>Firmware-Download abgeschlossen</translation>
        </message>
        <message>
            <source>Power cycle device, by removing from USB port and reinserting.</source>
            <translation>Schalten Sie das Gerät aus und wieder ein, indem Sie es vom USB-Anschluss trennen und erneut anschließen.</translation>
        </message>
        <message>
            <source>A restart is required for the update to complete.</source>
            <translation>Zum Abschließen des Updates ist ein Neustart erforderlich.</translation>
        </message>
        <message>
            <source>Firmware Download complete</source>
            <translation>Firmware-Download abgeschlossen</translation>
        </message>
        <message>
            <source>The attempt to get update from location failed</source>
            <translation>Das Update konnte nicht vom Speicherort abgerufen werden</translation>
        </message>
        <message>
            <source>Refresh the list of USB drives</source>
            <translation>Liste der USB-Laufwerke aktualisieren</translation>
        </message>
        <message>
            <source>Update source</source>
            <translation>Aktualisierungsquelle</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SedutilFailureText</name>
        <message>
            <source>The drive did not accept the password.</source>
            <translation>Das Laufwerk hat das Passwort nicht angenommen.</translation>
        </message>
        <message>
            <source>The drive is busy with another security session. Try again in a moment.</source>
            <translation>Das Laufwerk ist mit einer anderen Sicherheitssitzung beschäftigt. Versuchen Sie es gleich noch einmal.</translation>
        </message>
        <message>
            <source>The drive's security functions failed. Power cycle the drive and try again.</source>
            <translation>Die Sicherheitsfunktionen des Laufwerks sind fehlgeschlagen. Schalten Sie das Laufwerk aus und wieder ein und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The drive's security functions are disabled.</source>
            <translation>Die Sicherheitsfunktionen des Laufwerks sind deaktiviert.</translation>
        </message>
        <message>
            <source>The drive's security functions are frozen. Power cycle the drive and try again.</source>
            <translation>Die Sicherheitsfunktionen des Laufwerks sind eingefroren. Schalten Sie das Laufwerk aus und wieder ein und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The drive has no free security session. Power cycle the drive and try again.</source>
            <translation>Das Laufwerk hat keine freie Sicherheitssitzung. Schalten Sie das Laufwerk aus und wieder ein und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The drive refused a value of the command.</source>
            <translation>Das Laufwerk hat einen Wert des Befehls abgelehnt.</translation>
        </message>
        <message>
            <source>The drive could not complete the change. Power cycle the drive and try again.</source>
            <translation>Das Laufwerk konnte die Änderung nicht abschließen. Schalten Sie das Laufwerk aus und wieder ein und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Too many wrong passwords. Power cycle the drive to try again.</source>
            <translation>Zu viele falsche Passwörter. Schalten Sie das Laufwerk aus und wieder ein, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>The drive refused the command.</source>
            <translation>Das Laufwerk hat den Befehl abgelehnt.</translation>
        </message>
        <message>
            <source>Drive's answer (%1, status %2): %3</source>
            <translation>Antwort des Laufwerks (%1, Status %2): %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AtaFailureText</name>
        <message>
            <source>interface CRC error: check the drive's cable and connection</source>
            <translation>CRC-Fehler der Schnittstelle: Prüfen Sie Kabel und Anschluss des Laufwerks</translation>
        </message>
        <message>
            <source>data the drive cannot read</source>
            <translation>Daten, die das Laufwerk nicht lesen kann</translation>
        </message>
        <message>
            <source>address not found</source>
            <translation>Adresse nicht gefunden</translation>
        </message>
        <message>
            <source>the drive refused the command</source>
            <translation>das Laufwerk hat den Befehl abgelehnt</translation>
        </message>
        <message>
            <source>the drive reported an error</source>
            <translation>das Laufwerk hat einen Fehler gemeldet</translation>
        </message>
        <message>
            <source>ATA error %1 on command %2: %3</source>
            <translation>ATA-Fehler %1 bei Befehl %2: %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockInterruptedErase</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>SSD wird entsperrt</translation>
        </message>
        <message>
            <source>The drive did not accept the password the interrupted erase had set. Run the secure erase again to finish it</source>
            <translation>Das Laufwerk hat das Passwort, das das unterbrochene Löschen festgelegt hatte, nicht angenommen. Führen Sie das sichere Löschen erneut aus, um es abzuschließen</translation>
        </message>
        <message>
            <source>Drive unlocked</source>
            <translation>Laufwerk entsperrt</translation>
        </message>
        <message>
            <source>The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of the drive's data may be erased.</source>
            <translation>Das Laufwerk ist entsperrt und hat das Passwort, das das Löschen festgelegt hatte, nicht mehr. Das Löschen wurde nicht abgeschlossen: Ein Teil der Daten des Laufwerks ist möglicherweise gelöscht.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckErasePassword</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>SSD wird entsperrt</translation>
        </message>
        <message>
            <source>The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it keeps its own password.</source>
            <translation>Das Laufwerk hat das Kennwort, das ein sicheres Löschen setzt, nicht angenommen: Es wurde kein Löschen unterbrochen, und das Laufwerk behält sein eigenes Kennwort.</translation>
        </message>
    </context>
    <context>
        <name>qel::zazorucore</name>
        <message>
            <source>Success</source>
            <translation>Erfolgreich</translation>
        </message>
        <message>
            <source>I/O control request failed</source>
            <translation>E/A-Steuerungsanforderung fehlgeschlagen</translation>
        </message>
        <message>
            <source>SCSI command/transport failed</source>
            <translation>SCSI-Befehl oder -Übertragung fehlgeschlagen</translation>
        </message>
        <message>
            <source>Device is not supported</source>
            <translation>Gerät wird nicht unterstützt</translation>
        </message>
        <message>
            <source>Operation not supported by device</source>
            <translation>Vorgang wird vom Gerät nicht unterstützt</translation>
        </message>
        <message>
            <source>Device is not supported. Tool update required</source>
            <translation>Gerät wird nicht unterstützt. Das Programm muss aktualisiert werden</translation>
        </message>
        <message>
            <source>Firmware Invalid</source>
            <translation>Ungültige Firmware</translation>
        </message>
        <message>
            <source>Drive firmware too old</source>
            <translation>Firmware des Laufwerks ist zu alt</translation>
        </message>
        <message>
            <source>Could not connect to drive</source>
            <translation>Keine Verbindung zum Laufwerk möglich</translation>
        </message>
        <message>
            <source>Drive is locked</source>
            <translation>Laufwerk ist gesperrt</translation>
        </message>
        <message>
            <source>Drive is frozen</source>
            <translation>Laufwerk ist eingefroren</translation>
        </message>
        <message>
            <source>Drive does not support security feature set</source>
            <translation>Laufwerk unterstützt den Sicherheitsfunktionssatz nicht</translation>
        </message>
        <message>
            <source>Diag relock error</source>
            <translation>Fehler beim erneuten Sperren nach der Diagnose</translation>
        </message>
        <message>
            <source>SCT parse error</source>
            <translation>Fehler beim Auswerten der SCT-Daten</translation>
        </message>
        <message>
            <source>ATA command rejected by driver or operating system</source>
            <translation>ATA-Befehl vom Treiber oder Betriebssystem abgelehnt</translation>
        </message>
        <message>
            <source>ATA error</source>
            <translation>ATA-Fehler</translation>
        </message>
        <message>
            <source>Diagnostic test failed</source>
            <translation>Diagnosetest fehlgeschlagen</translation>
        </message>
        <message>
            <source>Invalid device specified</source>
            <translation>Ungültiges Gerät angegeben</translation>
        </message>
        <message>
            <source>Failed to query path for device</source>
            <translation>Pfad des Geräts konnte nicht abgefragt werden</translation>
        </message>
        <message>
            <source>Unspecified operation failed</source>
            <translation>Nicht näher bezeichneter Vorgang fehlgeschlagen</translation>
        </message>
        <message>
            <source>Device search failed</source>
            <translation>Gerätesuche fehlgeschlagen</translation>
        </message>
        <message>
            <source>Unrecognised argument</source>
            <translation>Unbekanntes Argument</translation>
        </message>
        <message>
            <source>drive attribute not available</source>
            <translation>Laufwerksattribut nicht verfügbar</translation>
        </message>
        <message>
            <source>too much data for operation</source>
            <translation>Zu viele Daten für den Vorgang</translation>
        </message>
        <message>
            <source>invalid data size for operation</source>
            <translation>Ungültige Datengröße für den Vorgang</translation>
        </message>
        <message>
            <source>filesystem not supported</source>
            <translation>Dateisystem wird nicht unterstützt</translation>
        </message>
        <message>
            <source>Invalid LBA Format</source>
            <translation>Ungültiges LBA-Format</translation>
        </message>
        <message>
            <source>Unrecognised namespace ID</source>
            <translation>Unbekannte Namespace-ID</translation>
        </message>
        <message>
            <source>Command rejected by device</source>
            <translation>Befehl vom Gerät abgelehnt</translation>
        </message>
        <message>
            <source>Device is not using a supported driver</source>
            <translation>Das Gerät verwendet keinen unterstützten Treiber</translation>
        </message>
        <message>
            <source>TRIM disabled by Operating system</source>
            <translation>TRIM ist vom Betriebssystem deaktiviert</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Registrierungsvorgang fehlgeschlagen</translation>
        </message>
        <message>
            <source>SMART is disabled on device</source>
            <translation>SMART ist auf dem Gerät deaktiviert</translation>
        </message>
        <message>
            <source>Unsupported operation when part of RAID set</source>
            <translation>Vorgang wird für ein Mitglied eines RAID-Verbunds nicht unterstützt</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Der Vorgang wird vom Betriebssystem nicht unterstützt</translation>
        </message>
        <message>
            <source>No filesystems mounted on device</source>
            <translation>Auf dem Gerät sind keine Dateisysteme eingebunden</translation>
        </message>
        <message>
            <source>Invalid function</source>
            <translation>Ungültige Funktion</translation>
        </message>
        <message>
            <source>Namespace not visible</source>
            <translation>Namespace nicht sichtbar</translation>
        </message>
        <message>
            <source>Namespace is detached</source>
            <translation>Namespace ist getrennt</translation>
        </message>
        <message>
            <source>Invalid authentication key</source>
            <translation>Ungültiger Authentifizierungsschlüssel</translation>
        </message>
        <message>
            <source>Invalid authentication state</source>
            <translation>Ungültiger Authentifizierungsstatus</translation>
        </message>
        <message>
            <source>Namespace is already attached</source>
            <translation>Namespace ist bereits angehängt</translation>
        </message>
        <message>
            <source>Insufficient privileges for operation</source>
            <translation>Unzureichende Rechte für den Vorgang</translation>
        </message>
        <message>
            <source>Operation not supported: drive in use</source>
            <translation>Vorgang nicht möglich: Das Laufwerk wird verwendet</translation>
        </message>
        <message>
            <source>No data available</source>
            <translation>Keine Daten verfügbar</translation>
        </message>
        <message>
            <source>unable to prettify Firmware revision</source>
            <translation>Firmware-Revision konnte nicht lesbar aufbereitet werden</translation>
        </message>
        <message>
            <source>Drive has exceeded password retries. A power cycle is required to reset count.</source>
            <translation>Das Laufwerk hat die zulässige Anzahl an Passwortversuchen überschritten. Zum Zurücksetzen des Zählers muss es aus- und wieder eingeschaltet werden.</translation>
        </message>
        <message>
            <source>Successful completion</source>
            <translation>Erfolgreich abgeschlossen</translation>
        </message>
        <message>
            <source>Invalid command opcode</source>
            <translation>Ungültiger Befehls-Opcode</translation>
        </message>
        <message>
            <source>Invalid field in command</source>
            <translation>Ungültiges Feld im Befehl</translation>
        </message>
        <message>
            <source>Command ID conflict</source>
            <translation>Konflikt bei der Befehls-ID</translation>
        </message>
        <message>
            <source>Data transfer error</source>
            <translation>Datenübertragungsfehler</translation>
        </message>
        <message>
            <source>Commands aborted due to power loss notification</source>
            <translation>Befehle wegen Meldung eines Stromausfalls abgebrochen</translation>
        </message>
        <message>
            <source>Internal device error</source>
            <translation>Interner Gerätefehler</translation>
        </message>
        <message>
            <source>Command abort requested</source>
            <translation>Abbruch des Befehls angefordert</translation>
        </message>
        <message>
            <source>Command aborted due to submission queue deletion</source>
            <translation>Befehl wegen Löschung der Übermittlungswarteschlange abgebrochen</translation>
        </message>
        <message>
            <source>Command aborted due to failed fused command</source>
            <translation>Befehl wegen eines fehlgeschlagenen verknüpften Befehls abgebrochen</translation>
        </message>
        <message>
            <source>Command aborted due to missing fused command</source>
            <translation>Befehl wegen eines fehlenden verknüpften Befehls abgebrochen</translation>
        </message>
        <message>
            <source>Invalid namespace or format</source>
            <translation>Ungültiger Namespace oder ungültiges Format</translation>
        </message>
        <message>
            <source>Command sequence error</source>
            <translation>Fehler in der Befehlsfolge</translation>
        </message>
        <message>
            <source>Invalid SGL segment descriptor</source>
            <translation>Ungültiger SGL-Segmentdeskriptor</translation>
        </message>
        <message>
            <source>Invalid number of SGL descriptors</source>
            <translation>Ungültige Anzahl von SGL-Deskriptoren</translation>
        </message>
        <message>
            <source>Data SGL length invalid</source>
            <translation>Ungültige Länge der Daten-SGL</translation>
        </message>
        <message>
            <source>Metadata SGL length invalid</source>
            <translation>Ungültige Länge der Metadaten-SGL</translation>
        </message>
        <message>
            <source>SGL descriptor type invalid</source>
            <translation>Ungültiger SGL-Deskriptortyp</translation>
        </message>
        <message>
            <source>Invalid use of controller memory buffer</source>
            <translation>Ungültige Verwendung des Controller-Speicherpuffers</translation>
        </message>
        <message>
            <source>PRP offset invalid</source>
            <translation>Ungültiger PRP-Offset</translation>
        </message>
        <message>
            <source>Atomic write unit exceeded</source>
            <translation>Atomare Schreibeinheit überschritten</translation>
        </message>
        <message>
            <source>LBA out of range</source>
            <translation>LBA außerhalb des gültigen Bereichs</translation>
        </message>
        <message>
            <source>Capacity exceeded</source>
            <translation>Kapazität überschritten</translation>
        </message>
        <message>
            <source>Namespace not ready</source>
            <translation>Namespace nicht bereit</translation>
        </message>
        <message>
            <source>Reservation conflict</source>
            <translation>Reservierungskonflikt</translation>
        </message>
        <message>
            <source>Format in progress</source>
            <translation>Formatierung läuft</translation>
        </message>
        <message>
            <source>Completion queue invalid</source>
            <translation>Ungültige Abschlusswarteschlange</translation>
        </message>
        <message>
            <source>Invalid queue identifier</source>
            <translation>Ungültige Warteschlangen-ID</translation>
        </message>
        <message>
            <source>Maximum queue size exceeded</source>
            <translation>Maximale Warteschlangengröße überschritten</translation>
        </message>
        <message>
            <source>Abort command limit exceeded</source>
            <translation>Grenze für Abbruchbefehle überschritten</translation>
        </message>
        <message>
            <source>Requested comamnd to abort not found</source>
            <translation>Der abzubrechende Befehl wurde nicht gefunden</translation>
        </message>
        <message>
            <source>Asynchronous event request limit exceeded</source>
            <translation>Grenze für asynchrone Ereignisanforderungen überschritten</translation>
        </message>
        <message>
            <source>Invalid firmware slot</source>
            <translation>Ungültiger Firmware-Slot</translation>
        </message>
        <message>
            <source>Invalid firmware image</source>
            <translation>Ungültiges Firmware-Image</translation>
        </message>
        <message>
            <source>Invalid interrupt vector</source>
            <translation>Ungültiger Interrupt-Vektor</translation>
        </message>
        <message>
            <source>Invalid log page</source>
            <translation>Ungültige Protokollseite</translation>
        </message>
        <message>
            <source>Invalid format</source>
            <translation>Ungültiges Format</translation>
        </message>
        <message>
            <source>Firmware requires conventional reset</source>
            <translation>Firmware erfordert ein herkömmliches Zurücksetzen</translation>
        </message>
        <message>
            <source>Invalid queue deletion</source>
            <translation>Ungültiges Löschen einer Warteschlange</translation>
        </message>
        <message>
            <source>Feature ID not saveable</source>
            <translation>Funktions-ID kann nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Feature not changeable</source>
            <translation>Funktion kann nicht geändert werden</translation>
        </message>
        <message>
            <source>Feature not namespace-specific</source>
            <translation>Funktion ist nicht Namespace-spezifisch</translation>
        </message>
        <message>
            <source>Firmware requires subsystem reset</source>
            <translation>Firmware erfordert ein Zurücksetzen des Subsystems</translation>
        </message>
        <message>
            <source>Firmware requires reset</source>
            <translation>Firmware erfordert ein Zurücksetzen</translation>
        </message>
        <message>
            <source>Firmware requires maximum time violation</source>
            <translation>Firmware-Aktivierung würde die maximale Zeit überschreiten</translation>
        </message>
        <message>
            <source>Firmware activation prohibited</source>
            <translation>Firmware-Aktivierung nicht zulässig</translation>
        </message>
        <message>
            <source>Overlapping range</source>
            <translation>Überlappender Bereich</translation>
        </message>
        <message>
            <source>Namespace insufficient capacity</source>
            <translation>Unzureichende Kapazität für den Namespace</translation>
        </message>
        <message>
            <source>Namespace identifier unavailable</source>
            <translation>Namespace-ID nicht verfügbar</translation>
        </message>
        <message>
            <source>Namespace already attached</source>
            <translation>Namespace bereits angehängt</translation>
        </message>
        <message>
            <source>Namespace is private</source>
            <translation>Namespace ist privat</translation>
        </message>
        <message>
            <source>Namespace not attached</source>
            <translation>Namespace nicht angehängt</translation>
        </message>
        <message>
            <source>Thin provisioning not supported</source>
            <translation>Thin Provisioning wird nicht unterstützt</translation>
        </message>
        <message>
            <source>Controller list invalid</source>
            <translation>Ungültige Controllerliste</translation>
        </message>
        <message>
            <source>Conflicting attributes</source>
            <translation>Widersprüchliche Attribute</translation>
        </message>
        <message>
            <source>Write fault</source>
            <translation>Schreibfehler</translation>
        </message>
        <message>
            <source>Unrecovered read error</source>
            <translation>Nicht behebbarer Lesefehler</translation>
        </message>
        <message>
            <source>End-to-end guard check error</source>
            <translation>End-to-End-Fehler bei der Guard-Prüfung</translation>
        </message>
        <message>
            <source>End-to-end application tag check error</source>
            <translation>End-to-End-Fehler bei der Prüfung des Anwendungs-Tags</translation>
        </message>
        <message>
            <source>End-to-end reference tag check error</source>
            <translation>End-to-End-Fehler bei der Prüfung des Referenz-Tags</translation>
        </message>
        <message>
            <source>Compare failure</source>
            <translation>Vergleich fehlgeschlagen</translation>
        </message>
        <message>
            <source>Access denied</source>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Unbekannter Fehler</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (generic)</source>
            <translation>Unbekannter NVMe-Statuscode (allgemein)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (command-specific)</source>
            <translation>Unbekannter NVMe-Statuscode (befehlsspezifisch)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (media)</source>
            <translation>Unbekannter NVMe-Statuscode (Medium)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (vendor-specific)</source>
            <translation>Unbekannter NVMe-Statuscode (herstellerspezifisch)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code type</source>
            <translation>Unbekannter NVMe-Statuscodetyp</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemTestHackery</name>
        <message>
            <source>Job done</source>
            <translation>Auftrag erledigt</translation>
        </message>
    </context>
</TS>
