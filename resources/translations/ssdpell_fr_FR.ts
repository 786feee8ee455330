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
        <name>qel::trestan::AlertStringMapper</name>
        <message>
            <source>Temperature</source>
            <translation>Température</translation>
        </message>
        <message>
            <source>Reliability</source>
            <translation>Fiabilité</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>Santé</translation>
        </message>
        <message>
            <source>Changed</source>
            <translation>Modifié</translation>
        </message>
        <message>
            <source>Cooled</source>
            <translation>Refroidi</translation>
        </message>
        <message>
            <source>Dismissed</source>
            <translation>Ignoré</translation>
        </message>
        <message>
            <source>Drive temperature is high</source>
            <translation>La température du disque est élevée</translation>
        </message>
        <message>
            <source>Drive temperature is high for %1</source>
            <translation>La température du disque %1 est élevée</translation>
        </message>
        <message>
            <source>Drive temperature is critical</source>
            <translation>La température du disque est critique</translation>
        </message>
        <message>
            <source>Drive temperature is critical for %1</source>
            <translation>La température du disque %1 est critique</translation>
        </message>
        <message>
            <source>High bus error rate</source>
            <translation>Taux d'erreurs de bus élevé</translation>
        </message>
        <message>
            <source>High bus error rate for %1</source>
            <translation>Taux d'erreurs de bus élevé pour %1</translation>
        </message>
        <message>
            <source>High unsafe power loss rate</source>
            <translation>Taux élevé de coupures d'alimentation non sécurisées</translation>
        </message>
        <message>
            <source>High unsafe power loss rate for %1</source>
            <translation>Taux élevé de coupures d'alimentation non sécurisées pour %1</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed</source>
            <translation>La protection du disque contre les coupures d'alimentation a échoué</translation>
        </message>
        <message>
            <source>Drive power loss protection has failed for %1</source>
            <translation>La protection de %1 contre les coupures d'alimentation a échoué</translation>
        </message>
        <message>
            <source>Drive out of warranty</source>
            <translation>Disque hors garantie</translation>
        </message>
        <message>
            <source>Drive out of warranty for %1</source>
            <translation>%1 est hors garantie</translation>
        </message>
        <message>
            <source>Drive approaching end of life</source>
            <translation>Le disque approche de la fin de sa durée de vie</translation>
        </message>
        <message>
            <source>Drive approaching end of life for %1</source>
            <translation>%1 approche de la fin de sa durée de vie</translation>
        </message>
        <message>
            <source>Drive at end of life</source>
            <translation>Le disque a atteint la fin de sa durée de vie</translation>
        </message>
        <message>
            <source>Drive at end of life for %1</source>
            <translation>%1 a atteint la fin de sa durée de vie</translation>
        </message>
        <message>
            <source>Available spare blocks is critical</source>
            <translation>Les blocs de réserve disponibles sont à un niveau critique</translation>
        </message>
        <message>
            <source>Available spare blocks is critical for %1</source>
            <translation>Les blocs de réserve disponibles de %1 sont à un niveau critique</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded</source>
            <translation>La fiabilité du disque s'est dégradée</translation>
        </message>
        <message>
            <source>Drive reliability has been degraded for %1</source>
            <translation>La fiabilité de %1 s'est dégradée</translation>
        </message>
        <message>
            <source>Drive is read only</source>
            <translation>Le disque est en lecture seule</translation>
        </message>
        <message>
            <source>Drive is read only for %1</source>
            <translation>%1 est en lecture seule</translation>
        </message>
    </context>
</TS>
