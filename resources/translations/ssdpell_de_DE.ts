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
</TS>
