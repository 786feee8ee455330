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
</TS>
