<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>qel::trestan</name>
        <message>
            <source>Drive Steward is already running elsewhere, switching</source>
            <translation>Drive Steward est déjà en cours d'exécution ailleurs, basculement</translation>
        </message>
        <message>
            <source>Application already running</source>
            <translation>Application déjà en cours d'exécution</translation>
        </message>
        <message>
            <source>Unable to run %1 as there is already a copy running on this system</source>
            <translation>Impossible d'exécuter %1, car une copie est déjà en cours d'exécution sur ce système</translation>
        </message>
        <message>
            <source>Bootable %1</source>
            <translation>%1 amorçable</translation>
        </message>
        <message>
            <source>Further help available online</source>
            <translation>Une aide supplémentaire est disponible en ligne</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QELMessageBox</name>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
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
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Libellé</translation>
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
            <translation>Valeur non disponible</translation>
        </message>
    </context>
    <context>
        <name>qel::libnet</name>
        <message>
            <source>Success</source>
            <translation>Réussi</translation>
        </message>
        <message>
            <source>Could not resolve proxy server</source>
            <translation>Impossible de résoudre le serveur proxy</translation>
        </message>
        <message>
            <source>Network connection error</source>
            <translation>Erreur de connexion réseau</translation>
        </message>
        <message>
            <source>Connection timed out</source>
            <translation>Délai de connexion dépassé</translation>
        </message>
        <message>
            <source>Invalid server response</source>
            <translation>Réponse du serveur non valide</translation>
        </message>
        <message>
            <source>Access Denied</source>
            <translation>Accès refusé</translation>
        </message>
        <message>
            <source>No additional updates available</source>
            <translation>Aucune mise à jour supplémentaire disponible</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetRunAtStartup</name>
        <message>
            <source>Setting run at startup</source>
            <translation>Configuration du démarrage automatique</translation>
        </message>
        <message>
            <source>Clearing run at startup function</source>
            <translation>Suppression du démarrage automatique</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>NOT OK</source>
            <translation>ÉCHEC</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryRunAtStartup</name>
        <message>
            <source>Detecting existing run at startup setting</source>
            <translation>Détection du paramètre de démarrage automatique existant</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::OverProvisioning</name>
        <message>
            <source>Over Provisioning</source>
            <translation>Surprovisionnement</translation>
        </message>
        <message>
            <source>Reserving an area on your SSD for additional over provisioning can improve performance and lifetime of your drive</source>
            <translation>Réserver une zone de votre SSD pour un surprovisionnement supplémentaire peut améliorer les performances et la durée de vie de votre disque</translation>
        </message>
        <message>
            <source>Partition to be adjusted:</source>
            <translation>Partition à ajuster :</translation>
        </message>
        <message>
            <source>Over provisioning (GiB):</source>
            <translation>Surprovisionnement (Gio) :</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Please wait ...</source>
            <translation>Veuillez patienter...</translation>
        </message>
        <message>
            <source>Used: </source>
            <translation>Utilisé : </translation>
        </message>
        <message>
            <source>Free: </source>
            <translation>Libre : </translation>
        </message>
        <message>
            <source>Over Provisioning: </source>
            <translation>Surprovisionnement : </translation>
        </message>
        <message>
            <source> GiB</source>
            <translation> Gio</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>This drive has no partition whose over provisioning can be adjusted.</source>
            <translation>Ce disque n'a aucune partition dont le surprovisionnement peut être ajusté.</translation>
        </message>
        <message>
            <source>The partition %1 has no drive letter. Assign a drive letter to it to adjust its over provisioning.</source>
            <translation>La partition %1 n'a pas de lettre de lecteur. Attribuez-lui une lettre de lecteur pour ajuster son surprovisionnement.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemVolumeDesize</name>
        <message>
            <source>The over provisioning on this drive cannot be modified </source>
            <translation>Le surprovisionnement de ce disque ne peut pas être modifié </translation>
        </message>
        <message>
            <source>The over provisioning on this drive cannot be modified. diskpart: %1</source>
            <translation>Le surprovisionnement de ce disque ne peut pas être modifié. diskpart : %1</translation>
        </message>
        <message>
            <source>Processing Over provisioning...</source>
            <translation>Surprovisionnement en cours...</translation>
        </message>
        <message>
            <source>Over Provisioning was unsuccessful</source>
            <translation>Le surprovisionnement a échoué</translation>
        </message>
        <message>
            <source>Over Provisioning completed successfully</source>
            <translation>Surprovisionnement terminé avec succès</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorHandler</name>
        <message>
            <source>Could not shrink volume</source>
            <translation>Impossible de réduire le volume</translation>
        </message>
        <message>
            <source>Could not extend volume</source>
            <translation>Impossible d'étendre le volume</translation>
        </message>
        <message>
            <source>Failed to interpret the drive format</source>
            <translation>Impossible d'interpréter le format du disque</translation>
        </message>
        <message>
            <source>Unexpected error, please send a support package</source>
            <translation>Erreur inattendue, veuillez envoyer un package d'assistance</translation>
        </message>
        <message>
            <source>Shrink size too big, try a smaller adjustment</source>
            <translation>Réduction trop importante, essayez un ajustement plus petit</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Surprovisionnement &lt;/h2&gt;&lt;p&gt;Pour améliorer la durée de vie et les performances de votre SSD, vous pouvez réserver de l'espace supplémentaire dans la plus grande partition de votre SSD, dans la limite autorisée par votre système d'exploitation. &lt;p&gt;Cette fonction n'est prise en charge que sous Windows, pour une partition utilisant le système de fichiers NTFS. &lt;p&gt;La plus grande partition est sélectionnée automatiquement. L'espace utilisé et l'espace libre sont affichés, ainsi que l'espace déjà alloué au surprovisionnement. &lt;p&gt;Utilisez le curseur pour définir la quantité d'espace à réserver pour un surprovisionnement supplémentaire, ou saisissez-la en Gio, puis cliquez sur &lt;b&gt;Appliquer&lt;/b&gt;. L'opération peut prendre plusieurs minutes ; un message s'affiche lorsqu'elle est terminée. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Définition de la capacité : VEDRIX définit un mégaoctet (Mo) comme 1 000 000 octets, &lt;br&gt;un gigaoctet (Go) comme 1 000 000 000 octets et &lt;br&gt;un téraoctet (To) comme 1 000 000 000 000 octets.  &lt;p&gt;Le système d'exploitation d'un ordinateur indique cependant la capacité de stockage en puissances de 2, avec 1 Go = 2&lt;sup&gt;30&lt;/sup&gt; = 1 073 741 824 octets, et affiche donc une capacité inférieure. &lt;br&gt;Un kibioctet (Kio) correspond à 2&lt;sup&gt;10&lt;/sup&gt;, soit 1 024 octets, &lt;br&gt;un mébioctet (Mio) à 2&lt;sup&gt;20&lt;/sup&gt;, soit 1 048 576 octets, &lt;br&gt;un gibioctet (Gio) à 2&lt;sup&gt;30&lt;/sup&gt;, soit 1 073 741 824 octets et &lt;br&gt;un tébioctet (Tio) à 2&lt;sup&gt;40&lt;/sup&gt;, soit 1 099 511 627 776 octets.&lt;p&gt;</translation>
        </message>
    </context>
</TS>
