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
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Over-Provisioning &lt;/h2&gt;&lt;p&gt;Um die Lebensdauer und Leistung Ihrer SSD zu verbessern, können Sie in der größten Partition Ihrer SSD zusätzlichen Speicherplatz reservieren, bis zu der Menge, die Ihr Betriebssystem zulässt. &lt;p&gt;Diese Funktion wird nur unter Windows für Partitionen mit dem Dateisystem NTFS unterstützt. &lt;p&gt;Die größte Partition wird automatisch ausgewählt. Angezeigt werden der belegte und der freie Speicherplatz sowie der bereits für Over-Provisioning reservierte Bereich. &lt;p&gt;Stellen Sie mit dem Schieberegler ein, wie viel Speicherplatz Sie für zusätzliches Over-Provisioning reservieren möchten, oder geben Sie die Menge in GiB ein, und klicken Sie dann auf &lt;b&gt;Übernehmen&lt;/b&gt;. Der Vorgang kann einige Minuten dauern; eine Meldung wird angezeigt, wenn er abgeschlossen ist. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Definition der Kapazität: VEDRIX definiert ein Megabyte (MB) als 1.000.000 Byte, &lt;br&gt;ein Gigabyte (GB) als 1.000.000.000 Byte und &lt;br&gt;ein Terabyte (TB) als 1.000.000.000.000 Byte.  &lt;p&gt;Ein Computerbetriebssystem gibt die Speicherkapazität jedoch in Zweierpotenzen an, mit 1 GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1.073.741.824 Byte, und zeigt daher weniger Speicherkapazität an. &lt;br&gt;Ein Kibibyte (KiB) bedeutet 2&lt;sup&gt;10&lt;/sup&gt; oder 1.024 Byte, &lt;br&gt;ein Mebibyte (MiB) 2&lt;sup&gt;20&lt;/sup&gt; oder 1.048.576 Byte, &lt;br&gt;ein Gibibyte (GiB) 2&lt;sup&gt;30&lt;/sup&gt; oder 1.073.741.824 Byte und &lt;br&gt;ein Tebibyte (TiB) 2&lt;sup&gt;40&lt;/sup&gt; oder 1.099.511.627.776 Byte.&lt;p&gt;</translation>
        </message>
    </context>
</TS>
