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
            <translation>État</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Actuel</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>Pire</translation>
        </message>
        <message>
            <source>Threshold</source>
            <translation>Seuil</translation>
        </message>
        <message>
            <source>Raw</source>
            <translation>Brut</translation>
        </message>
        <message>
            <source>Current normalized value</source>
            <translation>Valeur normalisée actuelle</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SmartPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>SMART</source>
            <translation>SMART</translation>
        </message>
        <message>
            <source>Decimal</source>
            <translation>Décimal</translation>
        </message>
        <message>
            <source>Hexadecimal</source>
            <translation>Hexadécimal</translation>
        </message>
        <message>
            <source>Key:</source>
            <translation>Légende :</translation>
        </message>
        <message>
            <source>Endurance</source>
            <translation>Endurance</translation>
        </message>
        <message>
            <source>Functionality</source>
            <translation>Fonctionnement</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Click on an attribute for more information</source>
            <translation>Cliquez sur un attribut pour en savoir plus</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Affiche les attributs d'autosurveillance, d'analyse et de rapport (SMART, Self-Monitoring, Analysis and Reporting Technology). Ils vous aident à savoir si un SSD présente un problème. &lt;p&gt;Les types d'attributs SMART sont :&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance : éléments qui indiquent ou influencent la durée de vie du SSD &lt;/li&gt;&lt;li&gt;fonctionnement : le fonctionnement général du SSD pendant son utilisation &lt;/li&gt;&lt;li&gt;information : l'environnement dans lequel le SSD est utilisé&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Choisissez : &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Décimal : les identifiants et toutes les valeurs sont affichés en décimal&lt;/li&gt;&lt;li&gt;Hexadécimal : les identifiants et toutes les valeurs sont affichés en hexadécimal&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Pour voir la valeur ou l'état actuel d'un attribut, placez la souris sur sa ligne. Pour afficher la description d'un attribut, cliquez dans sa ligne. &lt;p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InterfaceDetails</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>Libellé</translation>
        </message>
        <message>
            <source>Your SSD is connected to a %1 port</source>
            <translation>Votre SSD est connecté à un port %1</translation>
        </message>
        <message>
            <source>AHCI mode: On</source>
            <translation>Mode AHCI : activé</translation>
        </message>
        <message>
            <source>AHCI mode is set correctly</source>
            <translation>Le mode AHCI est correctement réglé</translation>
        </message>
        <message>
            <source>AHCI mode: Off</source>
            <translation>Mode AHCI : désactivé</translation>
        </message>
        <message>
            <source>Enable AHCI mode in your computer's BIOS to allow optimal operation and management</source>
            <translation>Activez le mode AHCI dans le BIOS de votre ordinateur pour un fonctionnement et une gestion optimaux</translation>
        </message>
        <message>
            <source>Failed to query %1 interface speed</source>
            <translation>Impossible d'obtenir la vitesse de l'interface %1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a %1 port</source>
            <translation>Votre SSD serait plus performant sur un port %1</translation>
        </message>
        <message>
            <source>Failed to detect USB interface speed.</source>
            <translation>Impossible de détecter la vitesse de l'interface USB.</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen1 port</source>
            <translation>Votre SSD est connecté à un port USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen1 port</source>
            <translation>Votre SSD serait plus performant sur un port USB 3.2 Gen1</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2 port</source>
            <translation>Votre SSD est connecté à un port USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2 port</source>
            <translation>Votre SSD serait plus performant sur un port USB 3.2 Gen2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB 3.2 Gen2x2 port</source>
            <translation>Votre SSD est connecté à un port USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB 3.2 Gen2x2 port</source>
            <translation>Votre SSD serait plus performant sur un port USB 3.2 Gen2x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen3x2 port</source>
            <translation>Votre SSD est connecté à un port USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen3x2 port</source>
            <translation>Votre SSD serait plus performant sur un port USB4 Gen3x2</translation>
        </message>
        <message>
            <source>Your SSD is connected to a USB4 Gen4x2 port</source>
            <translation>Votre SSD est connecté à un port USB4 Gen4x2</translation>
        </message>
        <message>
            <source>Your SSD could perform better if connected to a USB4 Gen4x2 port</source>
            <translation>Votre SSD serait plus performant sur un port USB4 Gen4x2</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::CapacityItemPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>B</source>
            <translation>o</translation>
        </message>
        <message>
            <source> free of </source>
            <translation> libres sur </translation>
        </message>
        <message>
            <source> unallocated</source>
            <translation> non alloués</translation>
        </message>
        <message>
            <source>
</source>
            <translation>
</translation>
        </message>
    </context>
</TS>
