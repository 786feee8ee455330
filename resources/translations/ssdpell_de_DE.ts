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
</TS>
