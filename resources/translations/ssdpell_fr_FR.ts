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
        <message>
            <source>Download cancelled</source>
            <translation>Téléchargement annulé</translation>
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
</TS>
