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
        <name>qel::trestan::WorkItemSecureErase</name>
        <message>
            <source>Erasing SSD</source>
            <translation>Effacement du SSD</translation>
        </message>
        <message>
            <source>Erase SSD completed successfully</source>
            <translation>Effacement du SSD terminé avec succès</translation>
        </message>
        <message>
            <source>Failed to lock volume, please close open files and retry.</source>
            <translation>Impossible de verrouiller le volume ; fermez les fichiers ouverts et réessayez.</translation>
        </message>
        <message>
            <source>Failed to dismount volume. System disk or disk containing page file not supported.</source>
            <translation>Impossible de démonter le volume. Le disque système ou un disque contenant le fichier d'échange n'est pas pris en charge.</translation>
        </message>
        <message>
            <source>Failed to set disk offline as disk removed during process.</source>
            <translation>Impossible de mettre le disque hors ligne, car il a été retiré pendant l'opération.</translation>
        </message>
        <message>
            <source>Erase SSD failed</source>
            <translation>Échec de l'effacement du SSD</translation>
        </message>
        <message>
            <source>This drive holds the operating system or its page file and cannot be erased.</source>
            <translation>Ce disque contient le système d'exploitation ou son fichier d'échange et ne peut pas être effacé.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. Please use %1 to perform the secure erase</source>
            <translation>La configuration de votre système ne permet pas d'effectuer l'effacement sécurisé directement sur ce disque. Utilisez %1 pour effectuer l'effacement sécurisé</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSuspendResumeErase</name>
        <message>
            <source>Suspend resume script failed </source>
            <translation>Échec du script de mise en veille et de reprise </translation>
        </message>
        <message>
            <source>(exit code 0x%1)</source>
            <translation>(code de sortie 0x%1)</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::EraseSafety</name>
        <message>
            <source>The drive is now locked with the password the erase had set. Run the secure erase again to finish it and remove the password.</source>
            <translation>Le disque est désormais verrouillé par le mot de passe que l'effacement avait défini. Relancez l'effacement sécurisé pour le terminer et supprimer le mot de passe.</translation>
        </message>
        <message>
            <source>The password the erase had set is still on the drive, which will lock at its next start. Run the secure erase again to finish it and remove the password.</source>
            <translation>Le mot de passe défini par l'effacement est toujours sur le disque, qui se verrouillera au prochain démarrage. Relancez l'effacement sécurisé pour le terminer et supprimer le mot de passe.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemFormatNVM</name>
        <message>
            <source>Formatting</source>
            <translation>Formatage en cours</translation>
        </message>
        <message>
            <source>Format completed successfully</source>
            <translation>Formatage terminé avec succès</translation>
        </message>
        <message>
            <source>Format failed</source>
            <translation>Échec du formatage</translation>
        </message>
        <message>
            <source>This namespace holds the operating system or its page file and cannot be formatted.</source>
            <translation>Cet espace de noms contient le système d'exploitation ou son fichier d'échange et ne peut pas être formaté.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemOverwrite</name>
        <message>
            <source>Overwriting...</source>
            <translation>Écrasement en cours...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Réussi</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateNamespace</name>
        <message>
            <source>Creating namespace</source>
            <translation>Création de l'espace de noms</translation>
        </message>
        <message>
            <source>Create failed</source>
            <translation>Échec de la création</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks</source>
            <translation>Espace de noms %1 créé avec %2 blocs</translation>
        </message>
        <message>
            <source>Created namespace %1 with %2 blocks, but attaching it failed</source>
            <translation>Espace de noms %1 créé avec %2 blocs, mais son attachement a échoué</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDeleteNamespace</name>
        <message>
            <source>Deleting namespace</source>
            <translation>Suppression de l'espace de noms</translation>
        </message>
        <message>
            <source>Deleted OK</source>
            <translation>Supprimé avec succès</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Échec de la suppression</translation>
        </message>
        <message>
            <source>Delete failed, possibly because of a private namespace on the other port</source>
            <translation>Échec de la suppression, peut-être à cause d'un espace de noms privé sur l'autre port</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemAttachNamespace</name>
        <message>
            <source>Attaching namespace</source>
            <translation>Attachement de l'espace de noms</translation>
        </message>
        <message>
            <source>Attached OK</source>
            <translation>Attaché avec succès</translation>
        </message>
        <message>
            <source>Attach failed</source>
            <translation>Échec de l'attachement</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemDetachNamespace</name>
        <message>
            <source>Detaching namespace</source>
            <translation>Détachement de l'espace de noms</translation>
        </message>
        <message>
            <source>Detached OK</source>
            <translation>Détaché avec succès</translation>
        </message>
        <message>
            <source>Detach failed</source>
            <translation>Échec du détachement</translation>
        </message>
    </context>
</TS>
