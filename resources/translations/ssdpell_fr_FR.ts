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
            <source>Unable to start</source>
            <translation>Impossible de démarrer</translation>
        </message>
        <message>
            <source>%1 cannot check whether another copy is running: %2</source>
            <translation>%1 ne peut pas vérifier si une autre copie est en cours d'exécution : %2</translation>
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
            <translation>Aide supplémentaire en ligne</translation>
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
        <message>
            <source>Show or hide %1</source>
            <translation>Afficher ou masquer %1</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Help: %1</source>
            <translation>Aide : %1</translation>
        </message>
        <message>
            <source>Shows the help text of this section</source>
            <translation>Affiche le texte d'aide de cette section</translation>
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
            <source>The download took too long</source>
            <translation>Le téléchargement a pris trop de temps</translation>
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
    <context>
        <name>qel::trestan::WorkItemSetNVMePassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Début de la configuration initiale.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Configuration du mot de passe utilisateur terminée.
Configuration de la plage de verrouillage.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Activation du verrouillage.

Configuration de la protection par mot de passe terminée.</translation>
        </message>
        <message>
            <source>Initial Setup complete.
Configuring user password.</source>
            <translation>Configuration initiale terminée.
Configuration du mot de passe utilisateur.</translation>
        </message>
        <message>
            <source>Locking range configured.
Activating locking.</source>
            <translation>Plage de verrouillage configurée.
Activation du verrouillage.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemNVMePasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Suppression des paramètres de mot de passe.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveNVMePassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Suppression du mot de passe.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Mot de passe supprimé.
</translation>
        </message>
        <message>
            <source>Without the user password the password protection can only be removed by reverting the drive to its factory state, which erases all data on the drive. Continue only if the data is backed up or no longer needed.</source>
            <translation>Sans le mot de passe utilisateur, la protection par mot de passe ne peut être supprimée qu'en rétablissant l'état d'usine du lecteur, ce qui efface toutes les données du lecteur. Ne continuez que si les données sont sauvegardées ou ne sont plus nécessaires.</translation>
        </message>
        <message>
            <source>The drive no longer locks, but its master password is still set.</source>
            <translation>Le lecteur ne se verrouille plus, mais son mot de passe maître est toujours défini.</translation>
        </message>
        <message>
            <source>Reverting the drive to its factory state; its data is erased.
</source>
            <translation>Rétablissement de l'état d'usine du lecteur ; ses données sont effacées.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockNVMePassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Déverrouillage du périphérique.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Périphérique déverrouillé avec succès.
</translation>
        </message>
    </context>
    <context>
        <name>WorkItemPassword</name>
        <message>
            <source>Hint corrupted</source>
            <translation>Indice corrompu</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, removed or checked until the drive is power cycled.</source>
            <translation>La sécurité du lecteur est gelée : aucun mot de passe ne peut être défini, supprimé ou vérifié tant que le lecteur n'a pas été mis hors tension puis sous tension.</translation>
        </message>
        <message>
            <source>Too many wrong passwords: the drive accepts no further attempt until it is power cycled.</source>
            <translation>Trop de mots de passe erronés : le lecteur n'accepte plus aucune tentative tant qu'il n'a pas été mis hors tension puis sous tension.</translation>
        </message>
        <message>
            <source>The drive does not support password protection.</source>
            <translation>Le lecteur ne prend pas en charge la protection par mot de passe.</translation>
        </message>
        <message>
            <source>The password is not correct.</source>
            <translation>Le mot de passe est incorrect.</translation>
        </message>
        <message>
            <source>The drive could not be unlocked (status %1).</source>
            <translation>Le lecteur n'a pas pu être déverrouillé (état %1).</translation>
        </message>
        <message>
            <source>The drive did not remove the password. Check the password and try again.</source>
            <translation>Le lecteur n'a pas supprimé le mot de passe. Vérifiez le mot de passe et réessayez.</translation>
        </message>
        <message>
            <source>The drive did not accept the new password (status %1).</source>
            <translation>Le lecteur n'a pas accepté le nouveau mot de passe (état %1).</translation>
        </message>
        <message>
            <source>The drive refused the security command (status %1).</source>
            <translation>Le lecteur a refusé la commande de sécurité (état %1).</translation>
        </message>
        <message>
            <source>The drive's security state could not be read (status %1).</source>
            <translation>L'état de sécurité du lecteur n'a pas pu être lu (état %1).</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSetTCGPassword</name>
        <message>
            <source>Initial Setup commencing.
</source>
            <translation>Début de la configuration initiale.
</translation>
        </message>
        <message>
            <source>Configuring user password complete.
Setting up locking range.</source>
            <translation>Configuration du mot de passe utilisateur terminée.
Configuration de la plage de verrouillage.</translation>
        </message>
        <message>
            <source>Activate locking.

Password Protection setup complete.</source>
            <translation>Activation du verrouillage.

Configuration de la protection par mot de passe terminée.</translation>
        </message>
        <message>
            <source>Configuring user password.
Activating SP.</source>
            <translation>Configuration du mot de passe utilisateur.
Activation du SP.</translation>
        </message>
        <message>
            <source>Locking enabled.
Activating locking.</source>
            <translation>Verrouillage activé.
Activation du verrouillage.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemChangeTCGPassword</name>
        <message>
            <source>Changing password.
</source>
            <translation>Modification du mot de passe.
</translation>
        </message>
        <message>
            <source>Password changed.
</source>
            <translation>Mot de passe modifié.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRemoveTCGPassword</name>
        <message>
            <source>Removing password.
</source>
            <translation>Suppression du mot de passe.
</translation>
        </message>
        <message>
            <source>Password removed.
</source>
            <translation>Mot de passe supprimé.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemRevertTCGPassword</name>
        <message>
            <source>Reverting password.
</source>
            <translation>Réinitialisation du mot de passe.
</translation>
        </message>
        <message>
            <source>Device reverted.
</source>
            <translation>Périphérique réinitialisé.
</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockTCGPassword</name>
        <message>
            <source>Unlocking device.
</source>
            <translation>Déverrouillage du périphérique.
</translation>
        </message>
        <message>
            <source>Device successfully unlocked.
</source>
            <translation>Périphérique déverrouillé avec succès.
</translation>
        </message>
        <message>
            <source>Disabling MBR Shadowing.</source>
            <translation>Désactivation du shadowing MBR.</translation>
        </message>
    </context>
    <context>
        <name>WorkItemTCGPasswordHelper</name>
        <message>
            <source>Removing password settings.
</source>
            <translation>Suppression des paramètres de mot de passe.
</translation>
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
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked; it was not formatted. Attach the namespace and let Windows show its disk, or use USB bootable media.</source>
            <translation>Windows n'affiche aucun disque pour cet espace de noms ; son utilisation ne peut donc pas être vérifiée et il n'a pas été formaté. Attachez l'espace de noms et laissez Windows afficher son disque, ou utilisez un support USB amorçable.</translation>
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
    <context>
        <name>qel::trestan::WorkItemInitialScan</name>
        <message>
            <source>Scanning network</source>
            <translation>Analyse du réseau</translation>
        </message>
        <message>
            <source>Detecting devices</source>
            <translation>Détection des périphériques</translation>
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
            <source>Type</source>
            <translation>Type</translation>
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
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set password:&lt;/b&gt; the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Setting it makes the program generate a master password of 32 characters, the drive's serial number followed by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it safe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your user password:&lt;/b&gt; remove the password protection with the master password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Protection feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the master password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protection par mot de passe&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Définir le mot de passe :&lt;/b&gt; le mot de passe utilisateur comporte 8 à 32 caractères : a à z, A à Z et 0 à 9, sans espace. Lors de sa définition, le programme génère un mot de passe maître de 32 caractères : le numéro de série du disque suivi de 20 lettres. Le mot de passe maître n'est affiché qu'une seule fois et constitue le seul moyen de supprimer le mot de passe utilisateur : conservez-le en lieu sûr.&lt;/li&gt;&lt;li&gt;&lt;b&gt;En cas de perte du mot de passe utilisateur :&lt;/b&gt; supprimez la protection par mot de passe avec le mot de passe maître.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Déverrouiller votre Portable SSD :&lt;/b&gt; saisissez le mot de passe dans le champ prévu et cliquez sur le bouton « Déverrouiller l'appareil ». Sur un autre ordinateur, ce programme est nécessaire pour déverrouiller le disque.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Supprimer la protection par mot de passe de votre Portable SSD :&lt;/b&gt; cliquez sur « Supprimer le mot de passe » et saisissez le mot de passe maître.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be made usable again by a secure erase, which deletes all data on it.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click Unlock device. On another computer the locked drive needs this program to be unlocked.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; while the drive is unlocked, click Change Password and enter the new password and hint.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protection par mot de passe&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Définir le mot de passe :&lt;/b&gt; choisissez un mot de passe de 4 à 32 lettres (a à z, A à Z) et chiffres (0 à 9), sans espace, ainsi qu'un indice obligatoire d'au moins 4 caractères. Une fois le disque débranché puis rebranché, il reste verrouillé jusqu'à la saisie du mot de passe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;En cas de perte du mot de passe :&lt;/b&gt; le mot de passe ne peut pas être récupéré. Le disque ne peut redevenir utilisable que par un effacement sécurisé, qui supprime toutes ses données.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Déverrouiller votre Portable SSD :&lt;/b&gt; saisissez le mot de passe dans le champ prévu et cliquez sur « Déverrouiller l'appareil ». Sur un autre ordinateur, ce programme est nécessaire pour déverrouiller le disque.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modifier un mot de passe existant :&lt;/b&gt; disque déverrouillé, cliquez sur « Modifier le mot de passe » et saisissez le nouveau mot de passe et l'indice.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Supprimer le verrouillage par mot de passe de votre Portable SSD :&lt;/b&gt; cliquez sur « Supprimer le mot de passe » et saisissez le mot de passe actuel.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Password Protection&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Set Password:&lt;/b&gt; choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once the drive is power cycled it is locked until the password is entered.&lt;/li&gt;&lt;li&gt;&lt;b&gt;What to do when you lose your password:&lt;/b&gt; the password cannot be recovered. The drive can only be reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Unlocking your Portable SSD:&lt;/b&gt; type the password into the password field and click the Unlock device button.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Changing an existing password:&lt;/b&gt; click Change Password and enter the current and the new password.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Removing the Password Lock feature from your Portable SSD:&lt;/b&gt; click Remove Password and enter the current password.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;h2&gt;Protection par mot de passe&lt;/h2&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Définir le mot de passe :&lt;/b&gt; choisissez un mot de passe de 8 à 32 caractères : a à z, A à Z et 0 à 9, sans espace. Une fois le disque débranché puis rebranché, il reste verrouillé jusqu'à la saisie du mot de passe.&lt;/li&gt;&lt;li&gt;&lt;b&gt;En cas de perte du mot de passe :&lt;/b&gt; le mot de passe ne peut pas être récupéré. Le disque ne peut être réinitialisé que depuis la page Effacement sécurisé avec son PSID, imprimé sur le disque sous forme de 32 caractères alphanumériques ou lisible dans son code 2D. La réinitialisation efface toutes les données du disque.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Déverrouiller votre Portable SSD :&lt;/b&gt; saisissez le mot de passe dans le champ prévu et cliquez sur le bouton « Déverrouiller l'appareil ».&lt;/li&gt;&lt;li&gt;&lt;b&gt;Modifier un mot de passe existant :&lt;/b&gt; cliquez sur « Modifier le mot de passe » et saisissez le mot de passe actuel et le nouveau.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Supprimer le verrouillage par mot de passe de votre Portable SSD :&lt;/b&gt; cliquez sur « Supprimer le mot de passe » et saisissez le mot de passe actuel.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Shows Self-Monitoring, Analysis and Reporting Technology (SMART) attributes. These can help you decide whether there is a problem with an SSD. &lt;p&gt;The SMART attribute types include:&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance - items that indicate or affect the lifetime of the SSD &lt;/li&gt;&lt;li&gt;functionality - general SSD operation while the SSD is being used &lt;/li&gt;&lt;li&gt;information - the environment that the SSD is being used in&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Select one of: &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Decimal - identifiers and all values are given in decimal form&lt;/li&gt;&lt;li&gt;Hexadecimal - identifiers and all values are given in hexadecimal form&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;To view the current value or state for an attribute, move your mouse over the relevant row. To show a description of an attribute, click in the row of the attribute. &lt;p&gt;</source>
            <translation>&lt;h2&gt;SMART  &lt;/h2&gt;&lt;p&gt;Affiche les attributs d'autosurveillance, d'analyse et de rapport (SMART, Self-Monitoring, Analysis and Reporting Technology). Ils vous aident à savoir si un SSD présente un problème. &lt;p&gt;Les types d'attributs SMART sont :&lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;endurance : éléments qui indiquent ou influencent la durée de vie du SSD &lt;/li&gt;&lt;li&gt;fonctionnement : le fonctionnement général du SSD pendant son utilisation &lt;/li&gt;&lt;li&gt;information : l'environnement dans lequel le SSD est utilisé&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Choisissez : &lt;p&gt;&lt;ul&gt;&lt;li&gt;&lt;li&gt;Décimal : les identifiants et toutes les valeurs sont affichés en décimal&lt;/li&gt;&lt;li&gt;Hexadécimal : les identifiants et toutes les valeurs sont affichés en hexadécimal&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;Pour voir la valeur ou l'état actuel d'un attribut, placez la souris sur sa ligne. Pour afficher la description d'un attribut, cliquez dans sa ligne. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Over provisioning &lt;/h2&gt;&lt;p&gt;To improve the lifetime and performance of your SSD you can reserve additional space in the largest partition on your SSD, up to the amount your operating system permits. &lt;p&gt;This feature is only supported in Windows for a partition using the NTFS file system. &lt;p&gt;The largest partition is automatically selected. The amount of used and free space is shown, along with any space already allocated for over provisioning. &lt;p&gt;Use the slider bar to set the amount of space you want to reserve for additional over provisioning, or enter the amount in GiB, then click &lt;b&gt;Apply&lt;/b&gt;. The process can take several minutes; a message is shown when it is complete. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Surprovisionnement &lt;/h2&gt;&lt;p&gt;Pour améliorer la durée de vie et les performances de votre SSD, vous pouvez réserver de l'espace supplémentaire dans la plus grande partition de votre SSD, dans la limite autorisée par votre système d'exploitation. &lt;p&gt;Cette fonction n'est prise en charge que sous Windows, pour une partition utilisant le système de fichiers NTFS. &lt;p&gt;La plus grande partition est sélectionnée automatiquement. L'espace utilisé et l'espace libre sont affichés, ainsi que l'espace déjà alloué au surprovisionnement. &lt;p&gt;Utilisez le curseur pour définir la quantité d'espace à réserver pour un surprovisionnement supplémentaire, ou saisissez-la en Gio, puis cliquez sur &lt;b&gt;Appliquer&lt;/b&gt;. L'opération peut prendre plusieurs minutes ; un message s'affiche lorsqu'elle est terminée. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: VEDRIX defines a megabyte (MB) as 1,000,000 bytes, &lt;br&gt;a gigabyte (GB) as 1,000,000,000 bytes and &lt;br&gt;a terabyte (TB) as 1,000,000,000,000 bytes.  &lt;p&gt;A computer operating system, however, reports storage capacity using powers of 2 for the definition of 1GB = 2&lt;sup&gt;30&lt;/sup&gt; = 1,073,741,824 bytes and therefore shows less storage capacity. &lt;br&gt;A kibibyte (KiB) means 2&lt;sup&gt;10&lt;/sup&gt;, or 1,024 bytes, &lt;br&gt;a mebibyte (MiB) means 2&lt;sup&gt;20&lt;/sup&gt;, or 1,048,576 bytes, &lt;br&gt;a gibibyte (GiB) means 2&lt;sup&gt;30&lt;/sup&gt;, or 1,073,741,824 bytes and &lt;br&gt;a tebibyte (TiB) is 2&lt;sup&gt;40&lt;/sup&gt; or 1,099,511,627,776 bytes.&lt;p&gt;</source>
            <translation>&lt;p&gt;&lt;p&gt;Définition de la capacité : VEDRIX définit un mégaoctet (Mo) comme 1 000 000 octets, &lt;br&gt;un gigaoctet (Go) comme 1 000 000 000 octets et &lt;br&gt;un téraoctet (To) comme 1 000 000 000 000 octets.  &lt;p&gt;Le système d'exploitation d'un ordinateur indique cependant la capacité de stockage en puissances de 2, avec 1 Go = 2&lt;sup&gt;30&lt;/sup&gt; = 1 073 741 824 octets, et affiche donc une capacité inférieure. &lt;br&gt;Un kibioctet (Kio) correspond à 2&lt;sup&gt;10&lt;/sup&gt;, soit 1 024 octets, &lt;br&gt;un mébioctet (Mio) à 2&lt;sup&gt;20&lt;/sup&gt;, soit 1 048 576 octets, &lt;br&gt;un gibioctet (Gio) à 2&lt;sup&gt;30&lt;/sup&gt;, soit 1 073 741 824 octets et &lt;br&gt;un tébioctet (Tio) à 2&lt;sup&gt;40&lt;/sup&gt;, soit 1 099 511 627 776 octets.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;The low-level format of an NVMe drive can be changed, and a secure erase can be made with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Namespace&lt;/b&gt;: where the drive has several namespaces, each can have a format of its own.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt;: the size of a logical block (LBA data size, for example 512 or 4096 bytes) and the metadata kept with it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Secure Erase Setting&lt;/b&gt;: No secure erase only makes the data inaccessible to the operating system; User data erase erases the user data; Crypto erase deletes the encryption key.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Protection Information&lt;/b&gt;: the protection kept in the metadata.&lt;/p&gt;&lt;p&gt;Click Format to apply the choices.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Le format de bas niveau d'un disque NVMe peut être modifié, avec un effacement sécurisé si souhaité.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Espace de noms&lt;/b&gt; : si le disque en a plusieurs, chacun peut avoir son propre format.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Format&lt;/b&gt; : la taille d'un bloc logique (taille de données LBA, par exemple 512 ou 4096 octets) et ses métadonnées.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Paramètre d'effacement sécurisé&lt;/b&gt; : Pas d'effacement sécurisé rend seulement les données inaccessibles au système d'exploitation ; Effacement des données utilisateur efface les données ; Effacement cryptographique supprime la clé de chiffrement.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Informations de protection&lt;/b&gt; : la protection conservée dans les métadonnées.&lt;/p&gt;&lt;p&gt;Cliquez sur Formater pour appliquer vos choix.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;p&gt;Definition of capacity: the maker counts 1 megabyte (MB) = 10^6 bytes, 1 gigabyte (GB) = 10^9 bytes and 1 terabyte (TB) = 10^12 bytes. The operating system reports capacity in powers of two: 1 KiB = 1024 bytes, 1 MiB = 1024^2 bytes, 1 GiB = 1024^3 bytes and 1 TiB = 1024^4 bytes, so it shows a smaller number.</source>
            <translation>&lt;p&gt;&lt;p&gt;Définition de la capacité : le fabricant compte 1 mégaoctet (Mo) = 10^6 octets, 1 gigaoctet (Go) = 10^9 octets et 1 téraoctet (To) = 10^12 octets. Le système d'exploitation indique la capacité en puissances de deux : 1 Kio = 1024 octets, 1 Mio = 1024^2 octets, 1 Gio = 1024^3 octets et 1 Tio = 1024^4 octets ; il affiche donc un nombre plus petit.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure Erase or Revert Device &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Secure Erase&lt;/b&gt; erases all data on the drive and keeps any password. The drive must be unlocked or have no password protection.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Revert Device&lt;/b&gt; erases all data and removes the password, returning the drive to its factory state. It needs the PSID printed on the drive's label and works on a locked, unlocked or unprotected drive.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Effacement sécurisé ou réinitialisation &lt;/h2&gt;&lt;p&gt;&lt;b&gt;Effacement sécurisé&lt;/b&gt; efface toutes les données du disque et conserve le mot de passe éventuel. Le disque doit être déverrouillé ou non protégé.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Réinitialiser le périphérique&lt;/b&gt; efface toutes les données et supprime le mot de passe, ramenant le disque à son état d'usine. Il faut le PSID imprimé sur l'étiquette ; cela fonctionne sur un disque verrouillé, déverrouillé ou non protégé.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;NVMe™ Format &lt;/h2&gt;&lt;p&gt;L'effacement sécurisé rend toutes les données du disque irrécupérables et le remet dans un état non initialisé.&lt;/p&gt;&lt;p&gt;Cliquez sur Effacer, confirmez avec OK et attendez le message de réussite. Si l'effacement échoue parce que le disque est verrouillé, fermez les applications qui y ont des fichiers ouverts et réessayez.&lt;/p&gt;&lt;p&gt;Certaines familles de disques ne peuvent pas être effacées depuis le système en cours d'exécution. Utilisez alors un support amorçable : choisissez une clé USB, cliquez sur Créer (Actualiser si la clé n'apparaît pas), modifiez l'ordre d'amorçage de l'ordinateur, démarrez sur la clé pour effacer le disque, puis rétablissez l'ordre d'amorçage.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Secure erase  &lt;/h2&gt;&lt;p&gt;Secure erase makes all data on the drive unrecoverable and returns the drive to an uninitialised state.&lt;/p&gt;&lt;p&gt;Click Erase, confirm with OK and wait until the success message is shown. When the erase fails because the drive is locked, close the applications that have files open on it and try again.&lt;/p&gt;&lt;p&gt;Some drive families cannot be erased from within the running system. Use bootable media for them: choose a USB stick, click Create (Refresh when the stick is not listed), then change the computer's boot order, boot from the stick to erase the drive, and restore the boot order afterwards.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Effacement sécurisé  &lt;/h2&gt;&lt;p&gt;L'effacement sécurisé rend toutes les données du disque irrécupérables et le remet dans un état non initialisé.&lt;/p&gt;&lt;p&gt;Cliquez sur Effacer, confirmez avec OK et attendez le message de réussite. Si l'effacement échoue parce que le disque est verrouillé, fermez les applications qui y ont des fichiers ouverts et réessayez.&lt;/p&gt;&lt;p&gt;Certaines familles de disques ne peuvent pas être effacées depuis le système en cours d'exécution. Utilisez alors un support amorçable : choisissez une clé USB, cliquez sur Créer (Actualiser si la clé n'apparaît pas), modifiez l'ordre d'amorçage de l'ordinateur, démarrez sur la clé pour effacer le disque, puis rétablissez l'ordre d'amorçage.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide "real world" figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Test de performances&lt;/h2&gt;Permet d'exécuter un ensemble de tests de base pour évaluer les performances du disque dans votre système. Ils fournissent des valeurs « réelles » qui incluent la charge du système de fichiers, du pilote de périphérique et du système d'exploitation, et ne représentent pas la vitesse brute du disque lui-même. &lt;p&gt;Pour des résultats fiables, assurez-vous qu'aucune autre application n'est active sur votre système pendant le test. Le disque doit avoir un système de fichiers pour exécuter le test.&lt;p&gt;Cliquez sur &lt;b&gt;Démarrer&lt;/b&gt; pour lancer le test. Pendant son exécution, vous pouvez cliquer sur &lt;b&gt;Arrêter&lt;/b&gt; pour l'interrompre.&lt;p&gt; Les dernières valeurs enregistrées sont affichées au départ et incluses dans tout paquet d'assistance que vous enregistrez.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;How the drive is connected and how fast the link runs.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; The link runs at the drive's best speed.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; The link runs below it: for SATA, check that the controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the drive's generation.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Interface&lt;/b&gt;&lt;p&gt;Comment le disque est connecté et à quelle vitesse fonctionne la liaison.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; La liaison fonctionne à la meilleure vitesse du disque.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; La liaison fonctionne en dessous : en SATA, vérifiez que le contrôleur est en mode AHCI (dans le BIOS et, pour le pilote storahci, dans le registre) et que le port prend en charge 6 Gb/s ; en USB, utilisez un port USB 3 ; en PCIe, utilisez un emplacement offrant assez de voies de la génération du disque.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Capacity&lt;/b&gt;&lt;p&gt;The summary shows the space of every volume on the drive, the space that no volume uses (unallocated), system partitions without a drive letter, and partitions that cannot be read.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Capacité&lt;/b&gt;&lt;p&gt;Le résumé indique l'espace de chaque volume du disque, l'espace qu'aucun volume n'utilise (non alloué), les partitions système sans lettre de lecteur et les partitions illisibles.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, 1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it shows the same space as a smaller number.&lt;/p&gt;</source>
            <translation>&lt;p&gt;Les capacités sont comptées en puissances de dix (1 Mo = 1 000 000 octets, 1 Go = 1000 Mo, 1 To = 1000 Go) ; Windows compte en puissances de deux (Kio, Mio, Gio : 1 Gio = 1024 Mio) et affiche donc le même espace avec un nombre plus petit.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Drive Health&lt;/b&gt;&lt;p&gt;The percentage of the drive's rated life that is left.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Good. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Plan to replace the drive. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Back up your data and replace the drive.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Santé du disque&lt;/b&gt;&lt;p&gt;Le pourcentage de la durée de vie nominale du disque qui reste.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Bon. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Prévoyez de remplacer le disque. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Sauvegardez vos données et remplacez le disque.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;SSD's Sensor Temperature&lt;/b&gt;&lt;p&gt;The temperature the drive's own sensor reports.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Safe. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Near the drive's maximum: improve the air flow. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Too hot: act now, the drive may slow down to protect itself.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Température du capteur du SSD&lt;/b&gt;&lt;p&gt;La température indiquée par le capteur du disque.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBlock.gif"&gt; Sûre. &lt;img src=":/ssdpell_images/help/AmberBlock.gif"&gt; Proche du maximum du disque : améliorez la ventilation. &lt;img src=":/ssdpell_images/help/RedBlock.gif"&gt; Trop chaud : agissez maintenant, le disque peut ralentir pour se protéger.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Some NVMe drives use part of the computer's memory as a cache. HMPRE is the size the drive prefers, HMMIN the least it can use.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Enabled at the preferred size. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Enabled below it. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Disabled.&lt;/p&gt;</source>
            <translation>&lt;b&gt;Host Memory Buffer&lt;/b&gt;&lt;p&gt;Certains disques NVMe utilisent une partie de la mémoire de l'ordinateur comme cache. HMPRE est la taille préférée du disque, HMMIN la plus petite qu'il puisse utiliser.&lt;/p&gt;&lt;p&gt;&lt;img src=":/ssdpell_images/help/GreenBullet.gif"&gt; Activé à la taille préférée. &lt;img src=":/ssdpell_images/help/AmberBullet.gif"&gt; Activé en dessous. &lt;img src=":/ssdpell_images/help/RedBullet.gif"&gt; Désactivé.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;SSD details &lt;/h2&gt;&lt;p&gt;Shows details about your SSD, which may be needed when requesting help from VEDRIX Customer Support. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Détails du SSD &lt;/h2&gt;&lt;p&gt;Affiche les détails de votre SSD, qui peuvent vous être demandés lorsque vous sollicitez l'aide du support client VEDRIX. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Contact us&lt;/h2&gt;&lt;p&gt;If you do not find the information you need in the Help or in the Installation Guide, you can contact VEDRIX Customer Support.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Nous contacter&lt;/h2&gt;&lt;p&gt;Si vous ne trouvez pas les informations nécessaires dans l'aide ou dans le guide d'installation, vous pouvez contacter le support client VEDRIX.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Save support package &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with a possible fault on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that provide them. &lt;p&gt;Note: the preview of the support package report will be displayed in your selected user interface language, but the report contained in the support package itself will always be in English. The same information is however available in both cases.&lt;p&gt;</source>
            <translation>&lt;h2&gt;Enregistrer le package d'assistance &lt;/h2&gt;&lt;p&gt;Si vous contactez le support client VEDRIX au sujet d'une éventuelle panne de votre SSD, l'équipe du support peut vous demander d'enregistrer et de nous envoyer un fichier zip contenant des détails sur votre ordinateur et votre SSD. Le fichier zip contient aussi les journaux de fonctionnement des SSD qui en fournissent. &lt;p&gt;Remarque : l'aperçu du rapport du package d'assistance s'affiche dans la langue d'interface choisie, mais le rapport contenu dans le package lui-même est toujours en anglais. Les informations sont cependant les mêmes dans les deux cas.&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Monitoring &lt;/h2&gt;&lt;p&gt;Monitoring tells you when firmware updates are available. Monitoring can only happen while Drive Steward is running. To always monitor your drive, you can keep Drive Steward running in the background. &lt;p&gt;To enable continuous monitoring, check &lt;b&gt;Run Drive Steward in background when GUI closed&lt;/b&gt;. &lt;p&gt;(Windows only, when Drive Steward is running from the Program Files folder) To automatically start Drive Steward when you log in to your computer, check &lt;b&gt;Run automatically at login&lt;/b&gt;. &lt;p&gt;</source>
            <translation>&lt;h2&gt;Surveillance &lt;/h2&gt;&lt;p&gt;La surveillance vous signale les mises à jour de micrologiciel disponibles. Elle n'est possible que lorsque Drive Steward est en cours d'exécution. Pour surveiller votre disque en permanence, vous pouvez laisser Drive Steward s'exécuter en arrière-plan. &lt;p&gt;Pour activer la surveillance continue, cochez &lt;b&gt;Exécuter Drive Steward en arrière-plan après la fermeture de l'interface&lt;/b&gt;. &lt;p&gt;(Windows uniquement, lorsque Drive Steward s'exécute depuis le dossier Program Files) Pour démarrer Drive Steward automatiquement lorsque vous ouvrez une session sur votre ordinateur, cochez &lt;b&gt;Démarrer automatiquement à l'ouverture de session&lt;/b&gt;. &lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Logging &lt;/h2&gt;&lt;p&gt;If you contact VEDRIX Customer Support to request help with an Drive Steward fault, the VEDRIX Customer Support team may ask you to provide and send to us a log file for your installation.&lt;p&gt;The file name is in the format **user**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;ddmmyyyy&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;This log file contains information to help diagnose issues with Drive Steward operation, but does not contain any personal information.</source>
            <translation>&lt;h2&gt;Journalisation &lt;/h2&gt;&lt;p&gt;Si vous contactez le support client VEDRIX au sujet d'une panne de Drive Steward, l'équipe du support peut vous demander de nous envoyer un fichier journal de votre installation.&lt;p&gt;Le nom du fichier a le format **utilisateur**\AppData\Roaming\VEDRIX Corporation\Drive Steward\&lt;b&gt;DriveSteward&lt;/b&gt;jjmmaaaa&lt;b&gt;.log&lt;/b&gt;. &lt;p&gt;Ce fichier journal contient des informations utiles au diagnostic des problèmes de fonctionnement de Drive Steward, mais aucune donnée personnelle.</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Language&lt;/h2&gt;When it first runs, Drive Steward automatically selects the most appropriate user interface language based on your system’s locale. If you wish to use a different language, select it from the drop down list of available languages. The software will automatically restart to begin using this new language.</source>
            <translation>&lt;h2&gt;Langue&lt;/h2&gt;Lors de sa première exécution, Drive Steward choisit automatiquement la langue d'interface la plus appropriée d'après les paramètres régionaux de votre système. Pour utiliser une autre langue, choisissez-la dans la liste déroulante des langues disponibles. Le logiciel redémarre alors automatiquement dans la nouvelle langue.</translation>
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
        <message>
            <source>Couldn't write temporary file</source>
            <translation>Impossible d'écrire le fichier temporaire</translation>
        </message>
        <message>
            <source>Failed to read file</source>
            <translation>Échec de la lecture du fichier</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Échec de l'écriture du fichier</translation>
        </message>
        <message>
            <source>Benchmark failed to create a suitable temporary file</source>
            <translation>Le test de performances n'a pas pu créer de fichier temporaire adapté</translation>
        </message>
        <message>
            <source>Operation cancelled</source>
            <translation>Opération annulée</translation>
        </message>
        <message>
            <source>Couldn't download bootable image file</source>
            <translation>Impossible de télécharger le fichier image amorçable</translation>
        </message>
        <message>
            <source>Couldn't download firmware</source>
            <translation>Impossible de télécharger le micrologiciel</translation>
        </message>
        <message>
            <source>Couldn't write to USB media</source>
            <translation>Impossible d'écrire sur le support USB</translation>
        </message>
        <message>
            <source>Couldn't open file for reading</source>
            <translation>Impossible d'ouvrir le fichier en lecture</translation>
        </message>
        <message>
            <source>Couldn't open file for writing</source>
            <translation>Impossible d'ouvrir le fichier en écriture</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>Failed to unmount</source>
            <translation>Échec du démontage</translation>
        </message>
        <message>
            <source>File system operation failed</source>
            <translation>Échec de l'opération sur le système de fichiers</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <translation>Fichier non valide</translation>
        </message>
        <message>
            <source>The downloaded file failed security checks</source>
            <translation>Le fichier téléchargé n'a pas passé les contrôles de sécurité</translation>
        </message>
        <message>
            <source>Process aborted by user</source>
            <translation>Processus interrompu par l'utilisateur</translation>
        </message>
        <message>
            <source>Unexpected format NVMe parameter</source>
            <translation>Paramètre de formatage NVMe inattendu</translation>
        </message>
        <message>
            <source>Tools update failed</source>
            <translation>Échec de la mise à jour du programme</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Réussite</translation>
        </message>
        <message>
            <source>Couldn't download drelk utility</source>
            <translation>Impossible de télécharger l'utilitaire drelk</translation>
        </message>
        <message>
            <source>Couldn't write ISO file</source>
            <translation>Impossible d'écrire le fichier ISO</translation>
        </message>
        <message>
            <source>Don't recognise this device</source>
            <translation>Ce périphérique n'est pas reconnu</translation>
        </message>
        <message>
            <source>Couldn't connect to server</source>
            <translation>Impossible de se connecter au serveur</translation>
        </message>
        <message>
            <source>Drive contains the Operating System</source>
            <translation>Le disque contient le système d'exploitation</translation>
        </message>
        <message>
            <source>Secure erase failed</source>
            <translation>Échec de l'effacement sécurisé</translation>
        </message>
        <message>
            <source>Trim failed</source>
            <translation>Échec du TRIM</translation>
        </message>
        <message>
            <source>Power-loss test failed</source>
            <translation>Échec du test de coupure d'alimentation</translation>
        </message>
        <message>
            <source>Firmware update failed</source>
            <translation>Échec de la mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>File path is empty</source>
            <translation>Le chemin du fichier est vide</translation>
        </message>
        <message>
            <source>No temperature attribute</source>
            <translation>Aucun attribut de température</translation>
        </message>
        <message>
            <source>No lifetime remaining attribute</source>
            <translation>Aucun attribut de durée de vie restante</translation>
        </message>
        <message>
            <source>Failed to enable or disable the boot GUI screen</source>
            <translation>Impossible d'activer ou de désactiver l'écran graphique de démarrage</translation>
        </message>
        <message>
            <source>Failed to enable or disable hibernate</source>
            <translation>Impossible d'activer ou de désactiver la mise en veille prolongée</translation>
        </message>
        <message>
            <source>Failed to set virtual memory</source>
            <translation>Impossible de définir la mémoire virtuelle</translation>
        </message>
        <message>
            <source>Failed to enable or disable pre/super-fetch</source>
            <translation>Impossible d'activer ou de désactiver Prefetch/Superfetch</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Opération non prise en charge par le système d'exploitation</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Échec de l'opération sur le registre</translation>
        </message>
        <message>
            <source>Subprocess failed</source>
            <translation>Échec du sous-processus</translation>
        </message>
        <message>
            <source>No such item</source>
            <translation>Cet élément n'existe pas</translation>
        </message>
        <message>
            <source>Firmware update is supported only when in AHCI mode</source>
            <translation>La mise à jour du micrologiciel n'est possible qu'en mode AHCI</translation>
        </message>
        <message>
            <source>Error code: </source>
            <translation>Code d'erreur : </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TrestanCore</name>
        <message>
            <source>Not started: the program is closing</source>
            <translation>Non démarré : le programme se ferme</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveDetailsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacité</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>État</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Température du capteur du SSD</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Tampon mémoire de l'hôte</translation>
        </message>
        <message>
            <source>Device health optimal</source>
            <translation>État du périphérique optimal</translation>
        </message>
        <message>
            <source>Device temperature within normal range</source>
            <translation>Température du périphérique dans la plage normale</translation>
        </message>
        <message>
            <source>* System Disk</source>
            <translation>* Disque système</translation>
        </message>
        <message>
            <source>Unlock Device</source>
            <translation>Déverrouiller le périphérique</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertes</translation>
        </message>
        <message>
            <source>SSD Details</source>
            <translation>Détails du SSD</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Mise à jour du firmware</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Formater NVMe™</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sécurité</translation>
        </message>
        <message>
            <source>Summary</source>
            <translation>Résumé</translation>
        </message>
        <message>
            <source>Serial: &lt;b&gt;</source>
            <translation>N° de série : &lt;b&gt;</translation>
        </message>
        <message>
            <source>&lt;/b&gt;</source>
            <translation>&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Not available</source>
            <translation>Non disponible</translation>
        </message>
        <message>
            <source>Replace SSD immediately</source>
            <translation>Remplacez le SSD immédiatement</translation>
        </message>
        <message>
            <source>Consider replacing SSD to prevent data loss</source>
            <translation>Envisagez de remplacer le SSD pour éviter toute perte de données</translation>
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
            <translation>Température du périphérique critique. Action urgente requise</translation>
        </message>
        <message>
            <source>Device temperature approaching maximum safe range</source>
            <translation>La température du périphérique approche du maximum sûr</translation>
        </message>
        <message>
            <source>Overall</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>HMB disabled in registry </source>
            <translation>HMB désactivé dans le registre </translation>
        </message>
        <message>
            <source>OS has allocated the preferred size</source>
            <translation>Le système a alloué la taille préférée</translation>
        </message>
        <message>
            <source>OS failed to allocate minimum size</source>
            <translation>Le système n'a pas pu allouer la taille minimale</translation>
        </message>
        <message>
            <source>OS has allocated the minimum size</source>
            <translation>Le système a alloué la taille minimale</translation>
        </message>
        <message>
            <source>OS was unable to allocate the preferred size</source>
            <translation>Le système n'a pas pu allouer la taille préférée</translation>
        </message>
        <message>
            <source>%1 Downloaded
Power cycle device</source>
            <translation>%1 téléchargé
Éteignez puis rallumez le périphérique</translation>
        </message>
        <message>
            <source>%1 Downloaded
Restart required</source>
            <translation>%1 téléchargé
Redémarrage requis</translation>
        </message>
        <message>
            <source>Firmware update available
%1</source>
            <translation>Mise à jour du firmware disponible
%1</translation>
        </message>
        <message>
            <source>Drive picture</source>
            <translation>Image du disque</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::DriveOverviewPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Disque </translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Température</translation>
        </message>
        <message>
            <source>Life Left</source>
            <translation>Durée de vie restante</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacité</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>View Details</source>
            <translation>Voir les détails</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Interrogation...</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Inconnu</translation>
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
            <translation>o</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Latest</source>
            <translation>À jour</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::FormatNVMPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Advanced Format</source>
            <translation>Formatage avancé</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Namespace: </source>
            <translation>Espace de noms : </translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Format :</translation>
        </message>
        <message>
            <source>Secure Erase Setting</source>
            <translation>Paramètre d'effacement sécurisé</translation>
        </message>
        <message>
            <source>Protection Information</source>
            <translation>Informations de protection</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formater</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>État...</translation>
        </message>
        <message>
            <source>No namespaces exist</source>
            <translation>Aucun espace de noms n'existe</translation>
        </message>
        <message>
            <source>ns</source>
            <translation>ns</translation>
        </message>
        <message>
            <source>No secure erase</source>
            <translation>Pas d'effacement sécurisé</translation>
        </message>
        <message>
            <source>User data erase</source>
            <translation>Effacement des données utilisateur</translation>
        </message>
        <message>
            <source>Crypto erase</source>
            <translation>Effacement cryptographique</translation>
        </message>
        <message>
            <source>No namespaces attached</source>
            <translation>Aucun espace de noms attaché</translation>
        </message>
        <message>
            <source>4096</source>
            <translation>4096</translation>
        </message>
        <message>
            <source>The current format of this namespace could not be read, so it cannot be erased here.</source>
            <translation>Le format actuel de cet espace de noms n'a pas pu être lu ; il ne peut donc pas être effacé ici.</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Type 0: no protection</source>
            <translation>Type 0 : aucune protection</translation>
        </message>
        <message>
            <source>Type 1: LBA guard + ref</source>
            <translation>Type 1 : garde LBA + réf</translation>
        </message>
        <message>
            <source>Type 2: LBA guard + ref(-1st)</source>
            <translation>Type 2 : garde LBA + réf (-1er)</translation>
        </message>
        <message>
            <source>Type 3: LBA guard</source>
            <translation>Type 3 : garde LBA</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Disque : &lt;b&gt;%1&lt;/b&gt;, numéro de série &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Format will completely erase ALL data on this drive.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;The Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet.&lt;br&gt;&lt;br&gt;Performing a secure erase/format on battery is highly discouraged.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ATTENTION : le formatage effacera complètement TOUTES les données de ce disque.&lt;br&gt;&lt;br&gt;Assurez-vous qu'aucune application n'a de fichiers ou de dossiers ouverts sur ce SSD avant de continuer. Sinon, le système d'exploitation risque de refuser l'opération.&lt;br&gt;&lt;br&gt;Le SSD portable doit être connecté à un PC branché directement sur une prise électrique.&lt;br&gt;&lt;br&gt;L'effacement sécurisé ou le formatage sur batterie est fortement déconseillé.&lt;br&gt;&lt;br&gt;Cliquez sur OK pour lancer le formatage.</translation>
        </message>
        <message>
            <source>drive</source>
            <translation>disque</translation>
        </message>
        <message>
            <source>CAUTION: Format will permanently erase ALL data on this %1.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;Press OK to start the format.</source>
            <translation>ATTENTION : le formatage effacera définitivement TOUTES les données de ce %1.&lt;br&gt;&lt;br&gt;Assurez-vous qu'aucune application n'a de fichiers ou de dossiers ouverts sur ce SSD avant de continuer. Sinon, le système d'exploitation risque de refuser l'opération.&lt;br&gt;&lt;br&gt;Cliquez sur OK pour lancer le formatage.</translation>
        </message>
        <message>
            <source>Confirm NVMe™ Format</source>
            <translation>Confirmer le formatage NVMe™</translation>
        </message>
        <message>
            <source>Format NVMe™</source>
            <translation>Formater NVMe™</translation>
        </message>
        <message>
            <source>Format is not supported on primary drives or drives in use. Please use USB bootable media to perform the format.</source>
            <translation>Le formatage n'est pas pris en charge sur les disques principaux ou les disques en cours d'utilisation. Utilisez un support USB amorçable pour le formatage.</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive.</source>
            <translation>Le pilote de votre périphérique ne permet pas le formatage NVMe™ directement sur ce disque.</translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ATTENTION : la configuration de votre système risque de ne pas permettre l'effacement sécurisé de ce disque.&lt;br&gt;&lt;br&gt;Vous pouvez tenter l'effacement sécurisé avec un support USB amorçable, mais il peut échouer.&lt;br&gt;&lt;br&gt;&lt;b&gt;Voulez-vous vraiment continuer ?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your device driver does not allow Format NVMe™ to be performed directly on this drive. &lt;br&gt;Please use USB bootable media to perform the format.</source>
            <translation>Le pilote de votre périphérique ne permet pas le formatage NVMe™ directement sur ce disque. &lt;br&gt;Utilisez un support USB amorçable pour le formatage.</translation>
        </message>
        <message>
            <source>Error: Format NVM is not supported by your device driver. Please use USB bootable media to perform the format.</source>
            <translation>Erreur : le pilote de votre périphérique ne prend pas en charge Format NVM. Utilisez un support USB amorçable pour le formatage.</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>Unable to erase/format locked NVMe™ device</source>
            <translation>Impossible d'effacer/formater un périphérique NVMe™ verrouillé</translation>
        </message>
        <message>
            <source>ALL data on this %1 will be permanently erased.</source>
            <translation>TOUTES les données de ce %1 seront définitivement effacées.</translation>
        </message>
        <message>
            <source>Windows shows no disk for this namespace, so whether it is in use cannot be checked. Please use USB bootable media to perform the format.</source>
            <translation>Windows n'affiche aucun disque pour cet espace de noms ; son utilisation ne peut donc pas être vérifiée. Veuillez utiliser un support USB amorçable pour effectuer le formatage.</translation>
        </message>
        <message>
            <source>A format cannot be stopped once it has begun: the drive carries it out as one command. Keep the computer running until it has ended.</source>
            <translation>Un formatage ne peut pas être arrêté une fois commencé : le disque l'exécute en une seule commande. Laissez l'ordinateur allumé jusqu'à la fin.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureEraseOrFormatPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>NVMe™ Format</source>
            <translation>Formatage NVMe™</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Create Bootable Format NVMe™ Tool</source>
            <translation>Créer un outil amorçable de formatage NVMe™</translation>
        </message>
        <message>
            <source>Create Bootable Erase Tool</source>
            <translation>Créer un outil d'effacement amorçable</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SecureErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.</source>
            <translation>ATTENTION : l'effacement sécurisé effacera définitivement TOUTES les données de ce SSD et le laissera non formaté.</translation>
        </message>
        <message>
            <source>Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a power source/electrical outlet while performing secure erase.</source>
            <translation>Remarque : sur les plateformes mobiles, il est vivement conseillé de brancher le PC directement sur une prise électrique pendant l'effacement sécurisé.</translation>
        </message>
        <message>
            <source>Performing a secure erase on battery is highly discouraged.</source>
            <translation>L'effacement sécurisé sur batterie est fortement déconseillé.</translation>
        </message>
        <message>
            <source>For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port during a secure erase procedure.</source>
            <translation>Pour les utilisateurs du SSD portable : il est vivement conseillé de le brancher sur un port USB 3.0 pendant l'effacement sécurisé.</translation>
        </message>
        <message>
            <source>In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power source/electrical outlet. </source>
            <translation>De plus, le SSD portable doit être connecté à un PC branché directement sur une prise électrique. </translation>
        </message>
        <message>
            <source>Performing a secure erase on battery, or on USB 2.0 is highly discouraged.</source>
            <translation>L'effacement sécurisé sur batterie ou en USB 2.0 est fortement déconseillé.</translation>
        </message>
        <message>
            <source>CAUTION: It is not possibe to secure erase this device as it is password locked.</source>
            <translation>ATTENTION : impossible d'effacer ce périphérique de façon sécurisée, car il est verrouillé par mot de passe.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Overwrite Media</source>
            <translation>Écraser le support</translation>
        </message>
        <message>
            <source>“Secure Erase” of this SSD only renders the data on the drive inaccessible. To physically erase data existing in the user-accessible area of the drive, we recommend executing “Overwrite Media” first, followed by “Secure Erase”. (Note: “Overwrite Media” could take an hour or more to complete; this and "Secure Erase" may require a bootable Drive Steward).</source>
            <translation>L'« Effacement sécurisé » de ce SSD rend seulement les données inaccessibles. Pour effacer physiquement les données de la zone accessible à l'utilisateur, nous recommandons d'exécuter d'abord « Écraser le support », puis « Effacement sécurisé ». (Remarque : « Écraser le support » peut durer une heure ou plus ; cette opération et "Effacement sécurisé" peuvent nécessiter un Drive Steward amorçable.)</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Status...</source>
            <translation>État...</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Réinitialiser le périphérique</translation>
        </message>
        <message>
            <source>CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.
If the device has no password set, the user data will remain.</source>
            <translation>ATTENTION : la réinitialisation supprimera toutes les données utilisateur et les mots de passe pour rétablir l'état d'usine.
Si aucun mot de passe n'est défini, les données utilisateur sont conservées.</translation>
        </message>
        <message>
            <source>It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is powered from a power source/electrical outlet during the revert.</source>
            <translation>Il est vivement conseillé de brancher le SSD portable sur un port USB 3.0 d'un PC alimenté par une prise électrique pendant la réinitialisation.</translation>
        </message>
        <message>
            <source>Overwriting %1 ...</source>
            <translation>Écrasement de %1 ...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Interrompre</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Écraser</translation>
        </message>
        <message>
            <source>Secure erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform the secure erase.</source>
            <translation>L'effacement sécurisé n'est pas pris en charge sur les disques principaux ou en cours d'utilisation. Utilisez un support USB amorçable pour l'effacement sécurisé.</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive. </source>
            <translation>La configuration de votre système ne permet pas l'effacement sécurisé direct de ce disque. </translation>
        </message>
        <message>
            <source>CAUTION: Your system configuration may not allow secure erase to be performed on this drive.&lt;br&gt;&lt;br&gt;You may use USB bootable media to attempt the secure erase, but it may fail.&lt;br&gt;&lt;br&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>ATTENTION : la configuration de votre système risque de ne pas permettre l'effacement sécurisé de ce disque.&lt;br&gt;&lt;br&gt;Vous pouvez tenter l'effacement sécurisé avec un support USB amorçable, mais il peut échouer.&lt;br&gt;&lt;br&gt;&lt;b&gt;Voulez-vous vraiment continuer ?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your system configuration does not allow secure erase to be performed directly on this drive.  Please use USB bootmedia to perform the secure erase.</source>
            <translation>La configuration de votre système ne permet pas l'effacement sécurisé direct de ce disque.  Utilisez un support USB amorçable pour l'effacement sécurisé.</translation>
        </message>
        <message>
            <source>Drive: &lt;b&gt;%1&lt;/b&gt;, serial number &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>Disque : &lt;b&gt;%1&lt;/b&gt;, numéro de série &lt;b&gt;%2&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state.&lt;br&gt;&lt;br&gt;Please ensure no applications currently have files or folders open on this SSD before proceeding. Failure to do so may cause your operating system to refuse the operation.&lt;br&gt;&lt;br&gt;</source>
            <translation>ATTENTION : l'effacement sécurisé effacera définitivement TOUTES les données de ce SSD et le laissera non formaté.&lt;br&gt;&lt;br&gt;Assurez-vous qu'aucune application n'a de fichiers ou de dossiers ouverts sur ce SSD avant de continuer. Sinon, le système d'exploitation risque de refuser l'opération.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;This process may take approximately ten minutes to complete. Drive Steward may report it has become unresponsive, however do NOT close the application until secure erase has been reported as complete. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
            <translation>&lt;b&gt;Cette opération peut durer environ dix minutes. Drive Steward peut sembler ne plus répondre ; NE fermez PAS l'application avant que l'effacement sécurisé soit signalé comme terminé. &lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>In order to secure erase this drive, %1 must suspend and resume your system. If your system does not resume or restart within 2 minutes, please manually wake up your system.&lt;br&gt;&lt;br&gt;</source>
            <translation>Pour effacer ce disque de façon sécurisée, %1 doit mettre votre système en veille puis le réveiller. Si votre système ne reprend pas ou ne redémarre pas dans les 2 minutes, réveillez-le manuellement.&lt;br&gt;&lt;br&gt;</translation>
        </message>
        <message>
            <source>Press OK to start the secure erase.</source>
            <translation>Cliquez sur OK pour lancer l'effacement sécurisé.</translation>
        </message>
        <message>
            <source>Confirm Secure Erase</source>
            <translation>Confirmer l'effacement sécurisé</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>Secure Erase Complete. Please power cycle the device to resynchronise.</source>
            <translation>Effacement sécurisé terminé. Éteignez puis rallumez le périphérique pour le resynchroniser.</translation>
        </message>
        <message>
            <source>Confirm Revert Device</source>
            <translation>Confirmer la réinitialisation</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been set.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Are you sure you want to continue?&lt;/b&gt;</source>
            <translation>&lt;b&gt;ATTENTION : la réinitialisation effacera TOUTES les données et supprimera les mots de passe du périphérique, s'il en a un.&lt;/b&gt;&lt;p&gt;&lt;b&gt;Voulez-vous vraiment continuer ?&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!&lt;/b&gt;</source>
            <translation>&lt;b&gt;ATTENTION ! NE RETIREZ PAS LE PÉRIPHÉRIQUE PENDANT CETTE OPÉRATION, IL POURRAIT ÊTRE DÉFINITIVEMENT HORS D'USAGE !&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Device reverted. Please power cycle the device to resynchronise.</source>
            <translation>Périphérique réinitialisé. Éteignez puis rallumez le périphérique pour le resynchroniser.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed. Too many attempts. Please power cycle device to try again.</source>
            <translation>ATTENTION : échec de la réinitialisation. Trop de tentatives. Éteignez puis rallumez le périphérique pour réessayer.</translation>
        </message>
        <message>
            <source>CAUTION: Revert failed.</source>
            <translation>ATTENTION : échec de la réinitialisation.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BenchmarkPane</name>
        <message>
            <source>Benchmark</source>
            <translation>Test de performances</translation>
        </message>
        <message>
            <source>Provides a quick benchmark to evaluate the performance of your drive in your system under a set of representative workloads.</source>
            <translation>Fournit un test rapide pour évaluer les performances de votre disque dans votre système avec un ensemble de charges de travail représentatives.</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>Write</source>
            <translation>Écriture</translation>
        </message>
        <message>
            <source>Sequential
(128KiB)</source>
            <translation>Séquentiel
(128KiB)</translation>
        </message>
        <message>
            <source>Random
(4KiB)</source>
            <translation>Aléatoire
(4KiB)</translation>
        </message>
        <message>
            <source>Minimum</source>
            <translation>Minimale</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Moyenne</translation>
        </message>
        <message>
            <source>Latency</source>
            <translation>Latence</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Running...</source>
            <translation>En cours...</translation>
        </message>
        <message>
            <source>Waiting for background network activity to stop</source>
            <translation>En attente de la fin de l'activité réseau en arrière-plan</translation>
        </message>
        <message>
            <source>Benchmark not supported on bootable Drive Steward</source>
            <translation>Test de performances non pris en charge sur Drive Steward amorçable</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemBenchmark</name>
        <message>
            <source>Benchmarking...</source>
            <translation>Test de performances en cours...</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Réussi</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ChangePasswordPopUp</name>
        <message>
            <source>Change Password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message>
            <source>Current Password</source>
            <translation>Mot de passe actuel</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nouveau mot de passe</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Confirmer le mot de passe</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Enter your current password (8-32 characters)</source>
            <translation>Saisissez votre mot de passe actuel (8 à 32 caractères)</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 characters)</source>
            <translation>Saisissez votre nouveau mot de passe (8 à 32 caractères)</translation>
        </message>
        <message>
            <source>Please confirm your new password (8-32 characters)</source>
            <translation>Veuillez confirmer votre nouveau mot de passe (8 à 32 caractères)</translation>
        </message>
        <message>
            <source>Illegal character in current password</source>
            <translation>Caractère non autorisé dans le mot de passe actuel</translation>
        </message>
        <message>
            <source>Illegal character in new password</source>
            <translation>Caractère non autorisé dans le nouveau mot de passe</translation>
        </message>
        <message>
            <source>Illegal character in confirm password</source>
            <translation>Caractère non autorisé dans la confirmation du mot de passe</translation>
        </message>
        <message>
            <source>Current password has fewer than 8 characters</source>
            <translation>Le mot de passe actuel comporte moins de 8 caractères</translation>
        </message>
        <message>
            <source>New password is the same as current password</source>
            <translation>Le nouveau mot de passe est identique au mot de passe actuel</translation>
        </message>
        <message>
            <source>Maximum length for new password reached</source>
            <translation>Longueur maximale du nouveau mot de passe atteinte</translation>
        </message>
        <message>
            <source>New password has fewer than 8 characters</source>
            <translation>Le nouveau mot de passe comporte moins de 8 caractères</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Les mots de passe ne correspondent pas</translation>
        </message>
        <message>
            <source>Confirm password has fewer than 8 characters</source>
            <translation>La confirmation du mot de passe comporte moins de 8 caractères</translation>
        </message>
        <message>
            <source>Passwords do not match </source>
            <translation>Les mots de passe ne correspondent pas </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterRemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Supprimer le mot de passe</translation>
        </message>
        <message>
            <source>Master password is incorrect</source>
            <translation>Le mot de passe maître est incorrect</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Revert Device</source>
            <translation>Réinitialiser l'appareil</translation>
        </message>
        <message>
            <source>Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 characters.&lt;p&gt;&lt;p&gt;</source>
            <translation>Veuillez saisir le PSID pour supprimer la protection par mot de passe de cet appareil et le réinitialiser. Le PSID comporte 32 caractères.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as Serial Number,PSID)&lt;p&gt;&lt;p&gt;</source>
            <translation>Il figure sur l'étiquette de l'appareil sous la mention Opal PSID ou peut être lu dans le code 2D (Data Matrix) (affiché sous la forme Numéro de série,PSID)&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.&lt;p&gt;&lt;p&gt;</source>
            <translation>Soyez attentif à tout caractère « I/l » : il peut s'agir d'un « i » majuscule ou d'un « L » minuscule.&lt;p&gt;&lt;p&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.&lt;/b&gt;&lt;/html&gt;</source>
            <translation>&lt;b&gt;REMARQUE : SI L'APPAREIL EST PROTÉGÉ PAR MOT DE PASSE, TOUTES SES DONNÉES SERONT EFFACÉES.&lt;/b&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device.The master password is 32 characters.

The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Veuillez saisir le mot de passe maître pour supprimer la protection par mot de passe de l'appareil. Le mot de passe maître comporte 32 caractères.

Les 12 premiers caractères sont le numéro de série du disque. Les 20 derniers sont des lettres majuscules et minuscules.

Remarque : pour les 20 derniers caractères, soyez attentif à tout caractère « I/l » : il peut s'agir d'un « i » majuscule ou d'un « L » minuscule.</translation>
        </message>
        <message>
            <source>Illegal character</source>
            <translation>Caractère non autorisé</translation>
        </message>
        <message>
            <source>Illegal character entered.</source>
            <translation>Un caractère non autorisé a été saisi.</translation>
        </message>
        <message>
            <source>Both user and master passwords removed.</source>
            <translation>Les mots de passe utilisateur et maître ont été supprimés.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Revert Device did not complete successfully. Please check the PSID and try Revert Device again.</source>
            <translation>La réinitialisation de l'appareil n'a pas abouti. Veuillez vérifier le PSID et réessayer.</translation>
        </message>
        <message>
            <source>WARNING!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>AVERTISSEMENT !
 Nombre maximal de tentatives de mot de passe dépassé.
 Débranchez puis rebranchez l'appareil pour réinitialiser le compteur.</translation>
        </message>
        <message>
            <source>Please enter the master password to remove password protection from the device. The master password is %1 characters.

The first %2 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.

Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Veuillez saisir le mot de passe maître pour supprimer la protection par mot de passe de l'appareil. Le mot de passe maître comporte %1 caractères.

Les %2 premiers caractères sont le numéro de série du disque. Les 20 derniers sont des lettres majuscules et minuscules.

Remarque : pour les 20 derniers caractères, soyez attentif à tout caractère « I/l » : il peut s'agir d'un « i » majuscule ou d'un « L » minuscule.</translation>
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
            <translation>Créer un mot de passe</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can remove password protection with the master password.</source>
            <translation>Si vous avez oublié votre mot de passe utilisateur, vous pouvez supprimer la protection par mot de passe avec le mot de passe maître.</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Supprimer le mot de passe</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protection par mot de passe</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Aucun mot de passe n'est défini sur votre Portable SSD et l'appareil est actuellement déverrouillé.  Pour définir un mot de passe, cliquez sur le bouton « Définir le mot de passe » afin de lancer le verrouillage.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.</source>
            <translation>ATTENTION : une fois l'appareil verrouillé par un mot de passe, vous ne pourrez plus accéder à votre Portable SSD sans celui-ci.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Définir le mot de passe</translation>
        </message>
        <message>
            <source>Please enter user password.&lt;br&gt;&lt;br&gt;If you have forgotten your user password, you can remove the passwords using the master password.</source>
            <translation>Veuillez saisir le mot de passe utilisateur.&lt;br&gt;&lt;br&gt;Si vous avez oublié votre mot de passe utilisateur, vous pouvez supprimer les mots de passe avec le mot de passe maître.</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Déverrouiller l'appareil</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Votre Portable SSD est protégé par mot de passe.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Pour supprimer votre mot de passe, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Nombre maximal de tentatives dépassé. Débranchez le disque du port USB puis rebranchez-le pour réessayer.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Les paramètres de mot de passe de votre Portable SSD sont dans un état inconnu. Débranchez le disque du port USB puis rebranchez-le.</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. If you would like to reconfigure your password, please click the button below.</source>
            <translation>Votre Portable SSD n'est pas protégé par mot de passe. Pour reconfigurer votre mot de passe, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The user password can also be removed by providing the master password.</source>
            <translation>Nombre maximal de tentatives dépassé. Débranchez le disque du port USB puis rebranchez-le pour réessayer. Le mot de passe utilisateur peut aussi être supprimé avec le mot de passe maître.</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward ne peut pas accéder aux fichiers exécutables nécessaires.
Veuillez réinstaller Drive Steward immédiatement.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Until the setup has finished, the master password is kept in %1, which only you can read. The file is deleted when the setup ends.</source>
            <translation>Jusqu'à la fin de la configuration, le mot de passe maître est conservé dans %1, que vous seul pouvez lire. Le fichier est supprimé à la fin de la configuration.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nouveau mot de passe défini</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Mot de passe accepté</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Système de fichiers indisponible</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Mot de passe refusé</translation>
        </message>
        <message>
            <source>A password setup of the drive with serial number %1 did not finish: the program ended during it. If the drive now asks for a password that you do not have, this master password removes it. Write it down: it is not kept anywhere once you close this window.</source>
            <translation>La configuration du mot de passe du disque de numéro de série %1 ne s'est pas terminée : le programme s'est arrêté pendant celle-ci. Si le disque demande maintenant un mot de passe que vous n'avez pas, ce mot de passe maître le supprime. Notez-le : il n'est conservé nulle part une fois cette fenêtre fermée.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordPages</name>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>ATTENTION ! NE RETIREZ PAS VOTRE APPAREIL PENDANT CETTE OPÉRATION, CAR IL POURRAIT DEVENIR DÉFINITIVEMENT INUTILISABLE !</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordProtectionPane</name>
        <message>
            <source>Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Créer un mot de passe</translation>
        </message>
        <message>
            <source>Hint</source>
            <translation>Indice</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Supprimer le mot de passe</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protection par mot de passe</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Aucun mot de passe n'est défini sur votre Portable SSD et l'appareil est actuellement déverrouillé.  Pour définir un mot de passe, cliquez sur le bouton « Définir le mot de passe » afin de lancer le verrouillage.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, as your portable SSD will need to be reformatted and a Secure Erase performed.</source>
            <translation>ATTENTION : une fois l'appareil verrouillé par un mot de passe, vous ne pourrez plus accéder à votre Portable SSD sans celui-ci.  Veillez à ne pas perdre votre mot de passe.  Réinitialiser le mot de passe entraîne une perte de données, car le Portable SSD devra être reformaté et faire l'objet d'un effacement sécurisé.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Définir le mot de passe</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Nombre maximal de tentatives dépassé. Débranchez le disque du port USB puis rebranchez-le pour réessayer.</translation>
        </message>
        <message>
            <source>Incorrect password entered 5 times. If you are unable to remember the password secure erase can be used to clear the password. Drive will need to be power cycled by removing from USB port and reinserting, before it can be erased.</source>
            <translation>Mot de passe incorrect saisi 5 fois. Si vous ne vous souvenez plus du mot de passe, un effacement sécurisé permet de le supprimer. Le disque doit d'abord être débranché du port USB puis rebranché avant de pouvoir être effacé.</translation>
        </message>
        <message>
            <source>WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE</source>
            <translation>AVERTISSEMENT : CELA ENTRAÎNERA LA PERTE TOTALE DES DONNÉES DE L'APPAREIL</translation>
        </message>
        <message>
            <source>Please enter your password</source>
            <translation>Veuillez saisir votre mot de passe</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Déverrouiller l'appareil</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected. If you would like to change your password, please click the button below.</source>
            <translation>Votre Portable SSD est protégé par mot de passe. Pour modifier votre mot de passe, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message>
            <source>The drive's security is frozen: no password can be set, changed, removed or checked until the drive is power cycled by removing it from the USB port and reinserting it.</source>
            <translation>La sécurité du disque est gelée : aucun mot de passe ne peut être défini, modifié, supprimé ou vérifié tant que le disque n'a pas été débranché du port USB puis rebranché.</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Mot de passe refusé</translation>
        </message>
        <message>
            <source>hint</source>
            <translation>indice</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Mot de passe accepté</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nouveau mot de passe défini</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PasswordStringFeedPopUp</name>
        <message>
            <source>Progress</source>
            <translation>Progression</translation>
        </message>
        <message>
            <source>Configuring Password Protection</source>
            <translation>Configuration de la protection par mot de passe</translation>
        </message>
        <message>
            <source>WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</source>
            <translation>AVERTISSEMENT ! NE RETIREZ PAS VOTRE APPAREIL PENDANT CETTE OPÉRATION, CAR IL POURRAIT DEVENIR DÉFINITIVEMENT INUTILISABLE !</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute.</source>
            <translation>Drive Steward va maintenant configurer la protection par mot de passe sur cet appareil. L'opération peut durer jusqu'à 1 minute.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to remove password from your device.</source>
            <translation>Drive Steward va maintenant tenter de supprimer le mot de passe de votre appareil.</translation>
        </message>
        <message>
            <source>Drive Steward will now attempt to unlock your device.</source>
            <translation>Drive Steward va maintenant tenter de déverrouiller votre appareil.</translation>
        </message>
        <message>
            <source>Failed to configure Password Protection. Please contact VEDRIX Customer Support.</source>
            <translation>Échec de la configuration de la protection par mot de passe. Veuillez contacter le service client VEDRIX.</translation>
        </message>
        <message>
            <source>Device Password Protection setup successfully.</source>
            <translation>La protection par mot de passe de l'appareil a été configurée.</translation>
        </message>
        <message>
            <source>Failed to remove password. Checking status of drive....
Window will close if password has been removed</source>
            <translation>Échec de la suppression du mot de passe. Vérification de l'état du disque....
La fenêtre se fermera si le mot de passe a été supprimé</translation>
        </message>
        <message>
            <source>Password Protection removed from device.</source>
            <translation>La protection par mot de passe a été supprimée de l'appareil.</translation>
        </message>
        <message>
            <source>Device unlock failed.</source>
            <translation>Échec du déverrouillage de l'appareil.</translation>
        </message>
        <message>
            <source>Device unlocked.</source>
            <translation>Appareil déverrouillé.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::RemovePasswordPopUp</name>
        <message>
            <source>Remove Password</source>
            <translation>Supprimer le mot de passe</translation>
        </message>
        <message>
            <source>Are you sure you want to remove password protection?</source>
            <translation>Voulez-vous vraiment supprimer la protection par mot de passe ?</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Mot de passe :</translation>
        </message>
        <message>
            <source>Password incorrect</source>
            <translation>Mot de passe incorrect</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Enter password</source>
            <translation>Saisissez le mot de passe</translation>
        </message>
        <message>
            <source>Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to try again.</source>
            <translation>Nombre maximal de tentatives atteint. Débranchez l'appareil du port USB puis rebranchez-le pour réessayer.</translation>
        </message>
        <message>
            <source>Secure Erase</source>
            <translation>Effacement sécurisé</translation>
        </message>
        <message>
            <source>Maximum retries reached. In order to remove the password secure erase could be performed but this will delete all user data. Alternatively power cycle the device to reset password attempts.</source>
            <translation>Nombre maximal de tentatives atteint. Pour supprimer le mot de passe, un effacement sécurisé peut être effectué, mais il supprimera toutes les données utilisateur. Vous pouvez aussi débrancher puis rebrancher l'appareil pour réinitialiser les tentatives.</translation>
        </message>
        <message>
            <source>CAUTION!
 Maximum password retries exceeded.
 Power cycle device to reset the retry count.</source>
            <translation>ATTENTION !
 Nombre maximal de tentatives de mot de passe dépassé.
 Débranchez puis rebranchez l'appareil pour réinitialiser le compteur.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MasterPasswordPopUp</name>
        <message>
            <source>Master Password</source>
            <translation>Mot de passe maître</translation>
        </message>
        <message>
            <source>Master password is displayed below. </source>
            <translation>Le mot de passe maître est affiché ci-dessous. </translation>
        </message>
        <message>
            <source>If you forget the user and master password the drive will be permanently locked and unusable. </source>
            <translation>Si vous oubliez les mots de passe utilisateur et maître, le disque restera définitivement verrouillé et inutilisable. </translation>
        </message>
        <message>
            <source>The master password is required to remove user password.</source>
            <translation>Le mot de passe maître est nécessaire pour supprimer le mot de passe utilisateur.</translation>
        </message>
        <message>
            <source>The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 characters are uppercase / lowercase letters.</source>
            <translation>Le mot de passe maître comporte 32 caractères. Les 12 premiers sont le numéro de série du disque. Les 20 derniers sont des lettres majuscules et minuscules.</translation>
        </message>
        <message>
            <source>Note: For the final 20 characters care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.</source>
            <translation>Remarque : pour les 20 derniers caractères, soyez attentif à tout caractère « I/l » : il peut s'agir d'un « i » majuscule ou d'un « L » minuscule.</translation>
        </message>
        <message>
            <source>WARNING! 
The master password will not be displayed again. 
Click close button again after made sure you have saved it.</source>
            <translation>AVERTISSEMENT ! 
Le mot de passe maître ne sera plus affiché. 
Cliquez à nouveau sur Fermer après vous être assuré de l'avoir enregistré.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::TCGPasswordProtectionPane</name>
        <message>
            <source>Create Password</source>
            <translation>Créer un mot de passe</translation>
        </message>
        <message>
            <source>If you want to change your user password, click the button below.</source>
            <translation>Pour modifier votre mot de passe utilisateur, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message>
            <source>Remove Password</source>
            <translation>Supprimer le mot de passe</translation>
        </message>
        <message>
            <source>Password Protection</source>
            <translation>Protection par mot de passe</translation>
        </message>
        <message>
            <source>Please enter your password.&lt;br&gt;&lt;br&gt;If you have forgotten your password, you can reset the device using revert from the Secure Erase tab, &lt;b&gt; but this will erase all your data.&lt;/b&gt;</source>
            <translation>Veuillez saisir votre mot de passe.&lt;br&gt;&lt;br&gt;Si vous avez oublié votre mot de passe, vous pouvez réinitialiser l'appareil depuis l'onglet Effacement sécurisé, &lt;b&gt; mais toutes vos données seront effacées.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Déverrouiller l'appareil</translation>
        </message>
        <message>
            <source>Your Portable SSD is password protected.</source>
            <translation>Votre Portable SSD est protégé par mot de passe.</translation>
        </message>
        <message>
            <source> If you would like to change your password, please click the button below.</source>
            <translation> Pour modifier votre mot de passe, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source> If you would like to remove your password, please click the button below.</source>
            <translation> Pour supprimer votre mot de passe, cliquez sur le bouton ci-dessous.</translation>
        </message>
        <message>
            <source>Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Nombre maximal de tentatives dépassé. Débranchez le disque du port USB puis rebranchez-le pour réessayer.</translation>
        </message>
        <message>
            <source>Password settings of your Portable SSD are in an unknown state. Power cycle drive by removing from USB port and reinserting.</source>
            <translation>Les paramètres de mot de passe de votre Portable SSD sont dans un état inconnu. Débranchez le disque du port USB puis rebranchez-le.</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;NOTE: If you want to preserve any data on the device you should copy it off the device before calling Revert Device.&lt;/b&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;REMARQUE : pour conserver les données de l'appareil, copiez-les ailleurs avant de le réinitialiser.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password. Please reconnect your device and use Revert Device to clear any failed passwords before trying to Set Password again.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Échec de la définition du mot de passe. Rebranchez votre appareil et réinitialisez-le pour effacer les mots de passe incomplets avant de définir à nouveau un mot de passe.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;An owner password is set on your Portable SSD, but locking is not enabled. Use Revert Device on the Secure Erase page to clear it before you set a password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Un mot de passe propriétaire est défini sur votre Portable SSD, mais le verrouillage n'est pas activé. Réinitialisez l'appareil depuis la page Effacement sécurisé pour l'effacer avant de définir un mot de passe.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A password setup of this drive did not finish. If the drive is still not locked after a power cycle, remove the password you chose for that setup with the button below.</source>
            <translation>Une configuration du mot de passe de ce disque ne s'est pas terminée. Si le disque n'est toujours pas verrouillé après l'avoir débranché puis rebranché, supprimez avec le bouton ci-dessous le mot de passe choisi pour cette configuration.</translation>
        </message>
        <message>
            <source>If you have forgotten your user password you can reset the device using revert from the Secure Erase page, &lt;b&gt;but this will erase all your data.&lt;/b&gt;</source>
            <translation>Si vous avez oublié votre mot de passe utilisateur, vous pouvez réinitialiser l'appareil depuis la page Effacement sécurisé, &lt;b&gt;mais toutes vos données seront effacées.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like to set a password, please click the "Set Password" button to begin the security lock process.</source>
            <translation>Aucun mot de passe n'est défini sur votre Portable SSD et l'appareil est actuellement déverrouillé.  Pour définir un mot de passe, cliquez sur le bouton « Définir le mot de passe » afin de lancer le verrouillage.</translation>
        </message>
        <message>
            <source>CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD without it. &lt;br&gt;&lt;br&gt;If you forget your password, you will not be able to recover your data. You will be able to reset the device using revert from the Secure Erase page, but this will erase all your data.</source>
            <translation>ATTENTION : une fois l'appareil verrouillé par un mot de passe, vous ne pourrez plus accéder à votre Portable SSD sans celui-ci. &lt;br&gt;&lt;br&gt;Si vous oubliez votre mot de passe, vous ne pourrez pas récupérer vos données. Vous pourrez réinitialiser l'appareil depuis la page Effacement sécurisé, mais toutes vos données seront effacées.</translation>
        </message>
        <message>
            <source>Set Password</source>
            <translation>Définir le mot de passe</translation>
        </message>
        <message>
            <source>Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>Drive Steward ne peut pas accéder aux fichiers exécutables nécessaires.
Veuillez réinstaller Drive Steward immédiatement.</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>CAUTION: Drive Steward cannot access supported executable files.
Please reinstall Drive Steward immediately.</source>
            <translation>ATTENTION : Drive Steward ne peut pas accéder aux fichiers exécutables nécessaires.
Veuillez réinstaller Drive Steward immédiatement.</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>Mot de passe modifié.</translation>
        </message>
        <message>
            <source>CAUTION: Password not changed. Check passwords specified.</source>
            <translation>ATTENTION : mot de passe non modifié. Vérifiez les mots de passe saisis.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not changed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ATTENTION : nombre maximal de tentatives dépassé. Mot de passe non modifié. Débrancher puis rebrancher l'appareil réinitialisera le compteur et le verrouillera de nouveau. Si vous avez oublié votre mot de passe, copiez les données à conserver sur un autre appareil avant de retirer celui-ci.</translation>
        </message>
        <message>
            <source>CAUTION: Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ATTENTION : mot de passe modifié, mais une réinitialisation de l'appareil pourra être nécessaire pour le supprimer.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password changed, but may require a Revert if you wish to remove it.</source>
            <translation>ATTENTION : nombre maximal de tentatives dépassé. Mot de passe modifié, mais une réinitialisation de l'appareil pourra être nécessaire pour le supprimer.</translation>
        </message>
        <message>
            <source>CAUTION: This will remove password protection from the device.&lt;p&gt;&lt;p&gt;Are you sure you want to continue?</source>
            <translation>ATTENTION : la protection par mot de passe sera supprimée de l'appareil.&lt;p&gt;&lt;p&gt;Voulez-vous vraiment continuer ?</translation>
        </message>
        <message>
            <source>Password removed.</source>
            <translation>Mot de passe supprimé.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed. Check correct password specified.</source>
            <translation>ATTENTION : mot de passe non supprimé. Vérifiez que le mot de passe saisi est correct.</translation>
        </message>
        <message>
            <source>CAUTION: Password not removed completely. Device is unlocked and will require a Revert to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE REVERTING.</source>
            <translation>ATTENTION : mot de passe incomplètement supprimé. L'appareil est déverrouillé et devra être réinitialisé pour supprimer complètement le mot de passe. PENSEZ À COPIER LES DONNÉES À CONSERVER AVANT LA RÉINITIALISATION.</translation>
        </message>
        <message>
            <source>CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will refresh retry count and re-lock it. If you have forgotten your password, copy any data you want to keep to another device before removing this device.</source>
            <translation>ATTENTION : nombre maximal de tentatives dépassé. Mot de passe non supprimé. Débrancher puis rebrancher l'appareil réinitialisera le compteur et le verrouillera de nouveau. Si vous avez oublié votre mot de passe, copiez les données à conserver sur un autre appareil avant de retirer celui-ci.</translation>
        </message>
        <message>
            <source>New Password Set</source>
            <translation>Nouveau mot de passe défini</translation>
        </message>
        <message>
            <source>Password Accepted</source>
            <translation>Mot de passe accepté</translation>
        </message>
        <message>
            <source>File system unavailable</source>
            <translation>Système de fichiers indisponible</translation>
        </message>
        <message>
            <source>Password Rejected</source>
            <translation>Mot de passe refusé</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::MainWindow</name>
        <message>
            <source>Scanning for devices and status...</source>
            <translation>Recherche des disques et de leur état...</translation>
        </message>
        <message>
            <source>Disk Information</source>
            <translation>Infos sur le disque</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>This program must be run as administrator.</source>
            <translation>Ce programme doit être exécuté en tant qu'administrateur.</translation>
        </message>
        <message>
            <source>%1 cannot run</source>
            <translation>%1 ne peut pas s'exécuter</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Notes de version</translation>
        </message>
        <message>
            <source>Disk </source>
            <translation>Disque </translation>
        </message>
        <message>
            <source>: </source>
            <translation> : </translation>
        </message>
        <message>
            <source> *</source>
            <translation> *</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Erreur</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>%1 is monitoring your SSDs</source>
            <translation>%1 surveille vos SSD</translation>
        </message>
        <message>
            <source>No supported drives found</source>
            <translation>Aucun disque pris en charge trouvé</translation>
        </message>
        <message>
            <source>Management of QJ355 is not supported on Bootable Drive Steward</source>
            <translation>La gestion du QJ355 n'est pas prise en charge par Bootable Drive Steward</translation>
        </message>
        <message>
            <source>&amp;Show %1</source>
            <translation>&amp;Afficher %1</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Recently attached SSD storage device is password locked</source>
            <translation>Le périphérique de stockage SSD récemment connecté est verrouillé par mot de passe</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertes</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Disque</translation>
        </message>
        <message>
            <source>Secure erase interrupted</source>
            <translation>Effacement sécurisé interrompu</translation>
        </message>
        <message>
            <source>Secure erase record unreadable</source>
            <translation>Journal d&apos;effacement sécurisé illisible</translation>
        </message>
        <message>
            <source>The record of interrupted secure erases, %1, cannot be read (%2). For each locked drive you are asked whether to try the password a secure erase sets.</source>
            <translation>Le journal des effacements sécurisés interrompus, %1, ne peut pas être lu (%2). Pour chaque disque verrouillé, il vous est demandé s&apos;il faut essayer le mot de passe que définit un effacement sécurisé.</translation>
        </message>
        <message>
            <source>Secure erase interrupted?</source>
            <translation>Effacement sécurisé interrompu ?</translation>
        </message>
        <message>
            <source>%1 (serial number %2) is locked with a password. If its secure erase was interrupted, the password is the one the erase set.</source>
            <translation>%1 (numéro de série %2) est verrouillé par un mot de passe. Si son effacement sécurisé a été interrompu, ce mot de passe est celui que l&apos;effacement a défini.</translation>
        </message>
        <message>
            <source>Try that password now? If the drive has another password, the try uses one of its unlock attempts.</source>
            <translation>Essayer ce mot de passe maintenant ? Si le disque a un autre mot de passe, l&apos;essai consomme l&apos;une de ses tentatives de déverrouillage.</translation>
        </message>
        <message>
            <source>Try password</source>
            <translation>Essayer le mot de passe</translation>
        </message>
        <message>
            <source>Do not try</source>
            <translation>Ne pas essayer</translation>
        </message>
        <message>
            <source>The secure erase of %1 (serial number %2) was interrupted before it finished, and the drive still holds the password the erase had set.</source>
            <translation>L'effacement sécurisé de %1 (numéro de série %2) a été interrompu avant sa fin, et le disque porte encore le mot de passe que l'effacement avait défini.</translation>
        </message>
        <message>
            <source>The drive is locked: its data cannot be read until it is unlocked.</source>
            <translation>Le disque est verrouillé : ses données ne peuvent pas être lues tant qu'il n'est pas déverrouillé.</translation>
        </message>
        <message>
            <source>The drive will lock at its next start.</source>
            <translation>Le disque se verrouillera à son prochain démarrage.</translation>
        </message>
        <message>
            <source>Finish the erase now, or unlock the drive and remove the password (part of its data may already be erased)? Later asks again at the next start.</source>
            <translation>Terminer l'effacement maintenant, ou déverrouiller le disque et supprimer le mot de passe (une partie de ses données est peut-être déjà effacée) ? « Plus tard » redemande au prochain démarrage.</translation>
        </message>
        <message>
            <source>Finish erase</source>
            <translation>Terminer l'effacement</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Déverrouiller</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacité</translation>
        </message>
        <message>
            <source>Health</source>
            <translation>État</translation>
        </message>
        <message>
            <source>SSD's Sensor Temperature</source>
            <translation>Température du capteur du SSD</translation>
        </message>
        <message>
            <source>Host Memory Buffer</source>
            <translation>Tampon mémoire de l'hôte</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::PopUpHelpWindow</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::Report</name>
        <message>
            <source> Host Report</source>
            <translation> Rapport de l'hôte</translation>
        </message>
        <message>
            <source>Host Overview</source>
            <translation>Aperçu de l'hôte</translation>
        </message>
        <message>
            <source>SSD Overview</source>
            <translation>Aperçu des SSD</translation>
        </message>
        <message>
            <source>Third-party Devices Overview</source>
            <translation>Aperçu des périphériques tiers</translation>
        </message>
        <message>
            <source>Active Alerts</source>
            <translation>Alertes actives</translation>
        </message>
        <message>
            <source>Alerts History</source>
            <translation>Historique des alertes</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Drive </source>
            <translation>Disque </translation>
        </message>
        <message>
            <source>SMART Table</source>
            <translation>Tableau SMART</translation>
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
            <translation>ÉTAT</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>VALEUR</translation>
        </message>
        <message>
            <source>WORST</source>
            <translation>PIRE</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>SEUIL</translation>
        </message>
        <message>
            <source>RAW</source>
            <translation>BRUT</translation>
        </message>
        <message>
            <source>Volumes</source>
            <translation>Volumes</translation>
        </message>
        <message>
            <source>MOUNT POINT       </source>
            <translation>POINT DE MONTAGE       </translation>
        </message>
        <message>
            <source>TYPE       </source>
            <translation>TYPE       </translation>
        </message>
        <message>
            <source>ID                </source>
            <translation>ID                </translation>
        </message>
        <message>
            <source>FREE SPACE       </source>
            <translation>ESPACE LIBRE       </translation>
        </message>
        <message>
            <source>TOTAL CAPACITY       </source>
            <translation>CAPACITÉ TOTALE       </translation>
        </message>
        <message>
            <source>Namespaces</source>
            <translation>Espaces de noms</translation>
        </message>
        <message>
            <source>NSID    </source>
            <translation>NSID    </translation>
        </message>
        <message>
            <source>Attached    </source>
            <translation>Attaché    </translation>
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
            <translation>Nombre de blocs    </translation>
        </message>
        <message>
            <source>Block size    </source>
            <translation>Taille de bloc    </translation>
        </message>
        <message>
            <source>Block utilisation    </source>
            <translation>Blocs utilisés    </translation>
        </message>
        <message>
            <source>Drive name    </source>
            <translation>Nom du disque    </translation>
        </message>
        <message>
            <source>Protection information type    </source>
            <translation>Type d'informations de protection    </translation>
        </message>
        <message>
            <source>Protection information location    </source>
            <translation>Emplacement des informations de protection    </translation>
        </message>
        <message>
            <source>Metadata location    </source>
            <translation>Emplacement des métadonnées    </translation>
        </message>
        <message>
            <source>Benchmark Result</source>
            <translation>Résultat du test de performance</translation>
        </message>
        <message>
            <source>Device path</source>
            <translation>Chemin du périphérique</translation>
        </message>
        <message>
            <source>Volume path</source>
            <translation>Chemin du volume</translation>
        </message>
        <message>
            <source>Timestamp</source>
            <translation>Horodatage</translation>
        </message>
        <message>
            <source>Sequential Read</source>
            <translation>Lecture séquentielle</translation>
        </message>
        <message>
            <source>Sequential Write</source>
            <translation>Écriture séquentielle</translation>
        </message>
        <message>
            <source>Random Read</source>
            <translation>Lecture aléatoire</translation>
        </message>
        <message>
            <source>Random Write</source>
            <translation>Écriture aléatoire</translation>
        </message>
        <message>
            <source>Minimum latency</source>
            <translation>Latence minimale</translation>
        </message>
        <message>
            <source>Average latency</source>
            <translation>Latence moyenne</translation>
        </message>
        <message>
            <source>DRIVE</source>
            <translation>DISQUE</translation>
        </message>
        <message>
            <source>    </source>
            <translation>    </translation>
        </message>
        <message>
            <source>SERIAL</source>
            <translation>N° DE SÉRIE</translation>
        </message>
        <message>
            <source>TIME</source>
            <translation>HEURE</translation>
        </message>
        <message>
            <source>TYPE</source>
            <translation>TYPE</translation>
        </message>
        <message>
            <source>ALERT</source>
            <translation>ALERTE</translation>
        </message>
        <message>
            <source>ACTION</source>
            <translation>ACTION</translation>
        </message>
        <message>
            <source>BIOS Info</source>
            <translation>Informations sur le BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Info</source>
            <translation>Informations sur le fabricant</translation>
        </message>
        <message>
            <source>Memory Info</source>
            <translation>Informations sur la mémoire</translation>
        </message>
        <message>
            <source>Motherboard Info</source>
            <translation>Informations sur la carte mère</translation>
        </message>
        <message>
            <source>OS Info</source>
            <translation>Informations sur le système d'exploitation</translation>
        </message>
        <message>
            <source>Processor Info</source>
            <translation>Informations sur le processeur</translation>
        </message>
        <message>
            <source>BIOS Date</source>
            <translation>Date du BIOS</translation>
        </message>
        <message>
            <source>BIOS Mode</source>
            <translation>Mode du BIOS</translation>
        </message>
        <message>
            <source>BIOS Name</source>
            <translation>Nom du BIOS</translation>
        </message>
        <message>
            <source>BIOS Version</source>
            <translation>Version du BIOS</translation>
        </message>
        <message>
            <source>Manufacturer Model</source>
            <translation>Modèle du fabricant</translation>
        </message>
        <message>
            <source>Manufacturer Name</source>
            <translation>Nom du fabricant</translation>
        </message>
        <message>
            <source>System Memory Size</source>
            <translation>Taille de la mémoire système</translation>
        </message>
        <message>
            <source>Motherboard Manufacturer</source>
            <translation>Fabricant de la carte mère</translation>
        </message>
        <message>
            <source>Motherboard Product</source>
            <translation>Produit de la carte mère</translation>
        </message>
        <message>
            <source>Operating System</source>
            <translation>Système d'exploitation</translation>
        </message>
        <message>
            <source>Operating System Architecture</source>
            <translation>Architecture du système d'exploitation</translation>
        </message>
        <message>
            <source>Operating System Version</source>
            <translation>Version du système d'exploitation</translation>
        </message>
        <message>
            <source>System Locale</source>
            <translation>Paramètres régionaux du système</translation>
        </message>
        <message>
            <source>User Locale</source>
            <translation>Paramètres régionaux de l'utilisateur</translation>
        </message>
        <message>
            <source>Processor Architecture</source>
            <translation>Architecture du processeur</translation>
        </message>
        <message>
            <source>Processor Description</source>
            <translation>Description du processeur</translation>
        </message>
        <message>
            <source>Processor Name</source>
            <translation>Nom du processeur</translation>
        </message>
        <message>
            <source>Processor Number of Cores</source>
            <translation>Nombre de cœurs du processeur</translation>
        </message>
        <message>
            <source>Processor Number of Logical Processors</source>
            <translation>Nombre de processeurs logiques</translation>
        </message>
        <message>
            <source>Model Name</source>
            <translation>Nom du modèle</translation>
        </message>
        <message>
            <source>Capacity</source>
            <translation>Capacité</translation>
        </message>
        <message>
            <source>Interface Type</source>
            <translation>Type d'interface</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID de configuration</translation>
        </message>
        <message>
            <source>Serial Number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Révision du micrologiciel</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver Name</source>
            <translation>Nom du pilote</translation>
        </message>
        <message>
            <source>Driver Revision</source>
            <translation>Révision du pilote</translation>
        </message>
        <message>
            <source>HMB Minimum</source>
            <translation>HMB minimum</translation>
        </message>
        <message>
            <source>HMB Preferred</source>
            <translation>HMB préféré</translation>
        </message>
        <message>
            <source>HMB Allocated</source>
            <translation>HMB alloué</translation>
        </message>
        <message>
            <source>RAID array name(s)</source>
            <translation>Nom(s) de la grappe RAID</translation>
        </message>
        <message>
            <source>Life Left (Percent)</source>
            <translation>Durée de vie restante (pourcentage)</translation>
        </message>
        <message>
            <source>Temperature Celsius</source>
            <translation>Température en degrés Celsius</translation>
        </message>
        <message>
            <source>Power state</source>
            <translation>État d'alimentation</translation>
        </message>
        <message>
            <source>Security Status</source>
            <translation>État de la sécurité</translation>
        </message>
        <message>
            <source>Other Drives</source>
            <translation>Autres disques</translation>
        </message>
        <message>
            <source>Drive :</source>
            <translation>Disque :</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemReportGenerator</name>
        <message>
            <source>Generating report</source>
            <translation>Création du rapport</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSaveReport</name>
        <message>
            <source>Saving report</source>
            <translation>Enregistrement du rapport</translation>
        </message>
        <message>
            <source>Report saved</source>
            <translation>Rapport enregistré</translation>
        </message>
        <message>
            <source>Failed to save report</source>
            <translation>Impossible d'enregistrer le rapport</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemSystemDetails</name>
        <message>
            <source>Processing system details...</source>
            <translation>Traitement des détails du système...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SystemDetails</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>System Details</source>
            <translation>Détails du système</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HostReportSaveLogPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This will create and save a summary of your system to a zip file which may be requested by VEDRIX Customer Support.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un résumé de votre système sera créé et enregistré dans un fichier zip que le service client VEDRIX peut vous demander.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>Save package as...</source>
            <translation>Enregistrer le paquet sous...</translation>
        </message>
        <message>
            <source>Package files (*.zip);;All files (*.*)</source>
            <translation>Fichiers de paquet (*.zip);;Tous les fichiers (*.*)</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Disque plein</translation>
        </message>
        <message>
            <source>Insufficient disk space</source>
            <translation>Espace disque insuffisant</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>The host report has not arrived in time. Open this page again to ask for it once more.</source>
            <translation>Le rapport système n'est pas arrivé à temps. Rouvrez cette page pour le demander à nouveau.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootmediaErasePane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>This drive cannot be erased from within the operating system</source>
            <translation>Ce disque ne peut pas être effacé depuis le système d'exploitation</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the erase on boot</source>
            <translation>Vous pouvez créer une clé USB amorçable qui effectuera l'effacement au démarrage</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>Clé USB</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Créer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Bootable media creation in progress</source>
            <translation>Création du support amorçable en cours</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>CAUTION: Everything on the USB drive %1 will be overwritten.&lt;br&gt;When the computer is started from it, the USB bootable media will attempt to erase all user data from %2.&lt;br&gt;</source>
            <translation>ATTENTION : tout le contenu de la clé USB %1 sera écrasé.&lt;br&gt;Lorsque l'ordinateur démarrera depuis cette clé, le support USB amorçable tentera d'effacer toutes les données utilisateur de %2.&lt;br&gt;</translation>
        </message>
        <message>
            <source>Confirm bootable media creation</source>
            <translation>Confirmer la création du support amorçable</translation>
        </message>
        <message>
            <source>Stopping at the next safe point: a download stops at once, while a write to the USB drive first finishes the block it is writing. What the USB drive holds is shown when the creation has stopped.</source>
            <translation>Arrêt au prochain point sûr : un téléchargement s'arrête aussitôt, tandis qu'une écriture sur le lecteur USB termine d'abord le bloc en cours. Le contenu du lecteur USB s'affiche une fois la création arrêtée.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPell</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select the USB drive you wish to use and then click the Create button.&lt;/p&gt;&lt;p&gt;This will download the Bootable Drive Steward image and write it to the selected USB drive.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la clé USB à utiliser, puis cliquez sur Créer.&lt;/p&gt;&lt;p&gt;L'image de Bootable Drive Steward sera téléchargée et écrite sur la clé USB sélectionnée.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Parcourir</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Créer</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::BootableSSDPellPane</name>
        <message>
            <source>Cache bootable image for faster creation in future</source>
            <translation>Conserver l'image amorçable pour une création plus rapide à l'avenir</translation>
        </message>
        <message>
            <source>Bootable Drive Steward</source>
            <translation>Bootable Drive Steward</translation>
        </message>
        <message>
            <source>Image Files (*.dmg)</source>
            <translation>Fichiers image (*.dmg)</translation>
        </message>
        <message>
            <source>CAUTION: The contents of the USB drive %1 will be overwritten. It results in loss of ALL data and we recommend you back up important and necessary data before update. 
Are you sure you want to continue?  Press OK to start.</source>
            <translation>ATTENTION : le contenu de la clé USB %1 sera écrasé. TOUTES les données seront perdues ; nous vous recommandons de sauvegarder les données importantes au préalable. 
Voulez-vous vraiment continuer ?  Cliquez sur OK pour commencer.</translation>
        </message>
        <message>
            <source>Confirm overwriting the USB drive</source>
            <translation>Confirmer l'écrasement de la clé USB</translation>
        </message>
        <message>
            <source>Aborted</source>
            <translation>Interrompu</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Creating %1</source>
            <translation>Création de %1</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateMedia</name>
        <message>
            <source>Creating bootable media</source>
            <translation>Création du support amorçable</translation>
        </message>
        <message>
            <source>Failed to create bootable media</source>
            <translation>Impossible de créer le support amorçable</translation>
        </message>
        <message>
            <source>Bootable media created successfully</source>
            <translation>Le support amorçable a été créé</translation>
        </message>
        <message>
            <source>Bootable media creation stopped. The USB drive was not changed.</source>
            <translation>La création du support de démarrage a été arrêtée. Le lecteur USB n'a pas été modifié.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped while the USB drive was being written: what it held is partly overwritten and it cannot start the computer. Create the media again before using it.</source>
            <translation>La création du support de démarrage a été arrêtée pendant l'écriture du lecteur USB : son contenu est en partie écrasé et il ne peut pas démarrer l'ordinateur. Créez à nouveau le support avant de l'utiliser.</translation>
        </message>
        <message>
            <source>Bootable media creation stopped after the boot image was written: the USB drive starts the computer but changes no drive.</source>
            <translation>La création du support de démarrage a été arrêtée après l'écriture de l'image de démarrage : le lecteur USB démarre l'ordinateur mais ne modifie aucun disque.</translation>
        </message>
        <message>
            <source>The bootable media were complete before the stop could take effect: starting the computer from the USB drive carries them out.</source>
            <translation>Le support de démarrage était terminé avant que l'arrêt ne prenne effet : démarrer l'ordinateur depuis le lecteur USB l'exécute.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCreateBootableSSDPell</name>
        <message>
            <source>Creating %1</source>
            <translation>Création de %1</translation>
        </message>
        <message>
            <source>%1 aborted by user</source>
            <translation>%1 interrompu par l'utilisateur</translation>
        </message>
        <message>
            <source>Failed to create %1</source>
            <translation>Impossible de créer %1</translation>
        </message>
        <message>
            <source>%1 created successfully</source>
            <translation>%1 a été créé</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ShutdownRestartCommon</name>
        <message>
            <source>Complete the update</source>
            <translation>Terminer la mise à jour</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be shut down</source>
            <translation>Pour terminer cette mise à jour, cet ordinateur doit être arrêté</translation>
        </message>
        <message>
            <source>To complete this update, this computer must be restarted</source>
            <translation>Pour terminer cette mise à jour, cet ordinateur doit être redémarré</translation>
        </message>
        <message>
            <source>Shut down now</source>
            <translation>Arrêter maintenant</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>Redémarrer maintenant</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Update pending</source>
            <translation>Mise à jour en attente</translation>
        </message>
        <message>
            <source>To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>Pour terminer la mise à jour plus tard, un arrêt complet du système est nécessaire, et pas seulement un redémarrage.</translation>
        </message>
        <message>
            <source>The current user has insufficient privileges to perform the operation</source>
            <translation>L'utilisateur actuel ne dispose pas des privilèges suffisants pour effectuer l'opération</translation>
        </message>
        <message>
            <source>
To complete the update later, a full system shut down is required, and not just a restart.</source>
            <translation>
Pour terminer la mise à jour plus tard, un arrêt complet du système est nécessaire, et pas seulement un redémarrage.</translation>
        </message>
        <message>
            <source>
To complete the update later, a restart is required.</source>
            <translation>
Pour terminer la mise à jour plus tard, un redémarrage est nécessaire.</translation>
        </message>
        <message>
            <source>Shut down request failed</source>
            <translation>Échec de la demande d'arrêt</translation>
        </message>
        <message>
            <source>Restart request failed</source>
            <translation>Échec de la demande de redémarrage</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::InstallPellWindow</name>
        <message>
            <source>Dialog</source>
            <translation>Boîte de dialogue</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Téléchargement terminé</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Install latest %1 version</source>
            <translation>Installer la dernière version de %1</translation>
        </message>
        <message>
            <source>New version of </source>
            <translation>Nouvelle version de </translation>
        </message>
        <message>
            <source>Optional</source>
            <translation>Facultative :</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recommandée :</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Importante :</translation>
        </message>
        <message>
            <source>WARNING: Clicking the 'Install' button will close this instance of %1 during the install process</source>
            <translation>AVERTISSEMENT : cliquer sur le bouton « Installer » fermera cette instance de %1 pendant l'installation</translation>
        </message>
        <message>
            <source>%1 update to %2 available</source>
            <translation>%1 mise à jour vers %2 disponible</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Release Notes</source>
            <translation>Notes de version</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePellPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>available</source>
            <translation>disponible</translation>
        </message>
        <message>
            <source>Update Drive Steward</source>
            <translation>Mettre à jour Drive Steward</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Unable to Check</source>
            <translation>Vérification impossible</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdateTools</name>
        <message>
            <source>Updating Driver</source>
            <translation>Mise à jour du pilote</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUpdate</name>
        <message>
            <source>Updating Driver</source>
            <translation>Mise à jour du pilote</translation>
        </message>
        <message>
            <source>Updating firmware on SSD</source>
            <translation>Mise à jour du firmware du SSD</translation>
        </message>
        <message>
            <source>Update failed</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>Update programmed successfully</source>
            <translation>Mise à jour programmée avec succès</translation>
        </message>
        <message>
            <source>Update requires that you shut down your system in order to complete</source>
            <translation>Pour terminer la mise à jour, vous devez arrêter votre système</translation>
        </message>
        <message>
            <source>
Another update is available after you shut down your system.</source>
            <translation>
Une autre mise à jour sera disponible après l'arrêt de votre système.</translation>
        </message>
        <message>
            <source>Update requires reboot in order to complete</source>
            <translation>Pour terminer la mise à jour, un redémarrage est nécessaire</translation>
        </message>
        <message>
            <source>
Another update is available after reboot.</source>
            <translation>
Une autre mise à jour sera disponible après le redémarrage.</translation>
        </message>
        <message>
            <source>Update requires device power cycle in order to complete</source>
            <translation>Pour terminer la mise à jour, le périphérique doit être mis hors tension puis sous tension</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ContactUs</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Visit the VEDRIX Customer Support website</source>
            <translation>Visiter le site web du support client VEDRIX</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ErrorCategory</name>
        <message>
            <source>Unknown win32 error</source>
            <translation>Erreur Win32 inconnue</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::QFileErrorCategoryImpl</name>
        <message>
            <source>No error</source>
            <translation>Aucune erreur</translation>
        </message>
        <message>
            <source>File read error</source>
            <translation>Erreur de lecture du fichier</translation>
        </message>
        <message>
            <source>File write error</source>
            <translation>Erreur d'écriture du fichier</translation>
        </message>
        <message>
            <source>Fatal file error</source>
            <translation>Erreur de fichier fatale</translation>
        </message>
        <message>
            <source>File Resource error</source>
            <translation>Erreur de ressources du fichier</translation>
        </message>
        <message>
            <source>File open error</source>
            <translation>Erreur d'ouverture du fichier</translation>
        </message>
        <message>
            <source>File abort error</source>
            <translation>Opération sur le fichier interrompue</translation>
        </message>
        <message>
            <source>File timeout error</source>
            <translation>Délai d'attente dépassé pour le fichier</translation>
        </message>
        <message>
            <source>File remove error</source>
            <translation>Erreur de suppression du fichier</translation>
        </message>
        <message>
            <source>File rename error</source>
            <translation>Erreur de renommage du fichier</translation>
        </message>
        <message>
            <source>File Position error</source>
            <translation>Erreur de position dans le fichier</translation>
        </message>
        <message>
            <source>File resize error</source>
            <translation>Erreur de redimensionnement du fichier</translation>
        </message>
        <message>
            <source>File permissions error</source>
            <translation>Erreur d'autorisations du fichier</translation>
        </message>
        <message>
            <source>File copy error</source>
            <translation>Erreur de copie du fichier</translation>
        </message>
        <message>
            <source>Unspecified file error</source>
            <translation>Erreur de fichier non précisée</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>&lt;h2&gt;About&lt;/h2&gt;&lt;p&gt;The current version of Drive Steward is shown here. If an update is available this will also be displayed here.</source>
            <translation>&lt;h2&gt;À propos&lt;/h2&gt;&lt;p&gt;La version actuelle de Drive Steward est affichée ici. Si une mise à jour est disponible, elle est également signalée ici.</translation>
        </message>
        <message>
            <source>Contact Us</source>
            <translation>Nous contacter</translation>
        </message>
        <message>
            <source>Save Support Package</source>
            <translation>Enregistrer le package d'assistance</translation>
        </message>
        <message>
            <source>Drive Steward version: </source>
            <translation>Version de Drive Steward : </translation>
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
            <translation>Annuler</translation>
        </message>
        <message>
            <source>nvmehint</source>
            <translation>nvmehint</translation>
        </message>
        <message>
            <source>Enter your new password (8-32 Alphanumeric characters)</source>
            <translation>Saisissez votre nouveau mot de passe (8 à 32 caractères alphanumériques)</translation>
        </message>
        <message>
            <source>Enter your new password (4-32 Alphanumeric characters)</source>
            <translation>Saisissez votre nouveau mot de passe (4 à 32 caractères alphanumériques)</translation>
        </message>
        <message>
            <source>          Password Incorrect          </source>
            <translation>          Mot de passe incorrect          </translation>
        </message>
        <message>
            <source>          Device Unlocked            </source>
            <translation>          Périphérique déverrouillé            </translation>
        </message>
        <message>
            <source>Device Password Protected</source>
            <translation>Périphérique protégé par mot de passe</translation>
        </message>
        <message>
            <source>&lt;b&gt;Failed to Set Password.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Impossible de définir le mot de passe.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Your Portable SSD is not password protected. You should reconfigure your password.</source>
            <translation>Votre Portable SSD n'est pas protégé par mot de passe. Vous devriez reconfigurer votre mot de passe.</translation>
        </message>
        <message>
            <source>Your Portable SSD file system is not accessible.
Occasionally data may still be inaccessible following unlock.
If this occurs, power cycle drive by removing from USB port and reinserting, to try again.</source>
            <translation>Le système de fichiers de votre Portable SSD est inaccessible.
Il arrive que les données restent inaccessibles après le déverrouillage.
Dans ce cas, débranchez le disque du port USB puis rebranchez-le pour réessayer.</translation>
        </message>
        <message>
            <source>Password too short</source>
            <translation>Mot de passe trop court</translation>
        </message>
        <message>
            <source>Passwords do not match</source>
            <translation>Les mots de passe ne correspondent pas</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialogue</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;New Password&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Nouveau mot de passe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirm&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Confirmer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Password Hint&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Indice du mot de passe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
        <message>
            <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Passwords do not match&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
            <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff0000;&quot;&gt;Les mots de passe ne correspondent pas&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDDetails</name>
        <message>
            <source>Value</source>
            <translation>Valeur</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Propriété</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>SSD Details </source>
            <translation>Détails du SSD </translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Formatted capacity</source>
            <translation>Capacité formatée</translation>
        </message>
        <message>
            <source>B</source>
            <translation>o</translation>
        </message>
        <message>
            <source>Raw capacity</source>
            <translation>Capacité brute</translation>
        </message>
        <message>
            <source>Interface type</source>
            <translation>Type d'interface</translation>
        </message>
        <message>
            <source>Config ID</source>
            <translation>ID de configuration</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>Firmware version</source>
            <translation>Version du micrologiciel</translation>
        </message>
        <message>
            <source>WWN</source>
            <translation>WWN</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translation>Nom du pilote</translation>
        </message>
        <message>
            <source>Driver version</source>
            <translation>Version du pilote</translation>
        </message>
        <message>
            <source>RAID array names</source>
            <translation>Noms des grappes RAID</translation>
        </message>
        <message>
            <source>Lifetime remaining</source>
            <translation>Durée de vie restante</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Température</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SettingsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Verbose logging</source>
            <translation>Journalisation détaillée</translation>
        </message>
        <message>
            <source>Run Drive Steward in background when GUI closed</source>
            <translation>Exécuter Drive Steward en arrière-plan après la fermeture de l'interface</translation>
        </message>
        <message>
            <source>Run automatically at login</source>
            <translation>Démarrer automatiquement à l'ouverture de session</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>Monitoring</source>
            <translation>Surveillance</translation>
        </message>
        <message>
            <source>Logging</source>
            <translation>Journalisation</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>To run at startup, install into Program Files</source>
            <translation>Pour un démarrage automatique, installez le programme dans Program Files</translation>
        </message>
        <message>
            <source>Restart %1</source>
            <translation>Redémarrer %1</translation>
        </message>
        <message>
            <source>Do you wish to restart using the selected language?&lt;br&gt;&lt;br&gt;Press OK to restart %1</source>
            <translation>Voulez-vous redémarrer dans la langue choisie ?&lt;br&gt;&lt;br&gt;Cliquez sur OK pour redémarrer %1</translation>
        </message>
        <message>
            <source>Could not change the setting: %1</source>
            <translation>Impossible de modifier le paramètre : %1</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ActiveAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Alerts</source>
            <translation>Alertes</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerte</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>These alerts are currently raised against all SSDs.</source>
            <translation>Ces alertes sont actuellement signalées pour tous les SSD.</translation>
        </message>
        <message>
            <source>These alerts are currently raised against this SSD.</source>
            <translation>Ces alertes sont actuellement signalées pour ce SSD.</translation>
        </message>
        <message>
            <source>No active alerts</source>
            <translation>Aucune alerte active</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Contacter le service client VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Active alerts</source>
            <translation>Alertes actives</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsHistoryPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against all SSDs.</source>
            <translation>Ces alertes ont été signalées auparavant pour tous les SSD.</translation>
        </message>
        <message>
            <source>These alerts have been previously raised against this SSD.</source>
            <translation>Ces alertes ont été signalées auparavant pour ce SSD.</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Lecteur</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alerte</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>No previous alerts</source>
            <translation>Aucune alerte précédente</translation>
        </message>
        <message>
            <source>Alert history</source>
            <translation>Historique des alertes</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AlertsSummaryPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Manage Password</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Loading alerts .....</source>
            <translation>Chargement des alertes .....</translation>
        </message>
        <message>
            <source>    Alert Detail   </source>
            <translation>    Détail de l'alerte   </translation>
        </message>
        <message>
            <source>    Action  </source>
            <translation>    Action  </translation>
        </message>
        <message>
            <source>There are no alerts</source>
            <translation>Il n'y a aucune alerte</translation>
        </message>
        <message>
            <source>Contact VEDRIX Customer Support</source>
            <translation>Contacter le service client VEDRIX</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Create Password</source>
            <translation>Créer un mot de passe</translation>
        </message>
        <message>
            <source>Device has no password protection</source>
            <translation>Le périphérique n'est pas protégé par mot de passe</translation>
        </message>
        <message>
            <source>Device is password protected</source>
            <translation>Le périphérique est protégé par mot de passe</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewAlertsPane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>View Alerts ( </source>
            <translation>Afficher les alertes ( </translation>
        </message>
        <message>
            <source>Loading Alerts ...</source>
            <translation>Chargement des alertes ...</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ViewLockedDrivePane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Unlock device</source>
            <translation>Déverrouiller le périphérique</translation>
        </message>
        <message>
            <source>View locked device</source>
            <translation>Afficher le périphérique verrouillé</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SSDSystemTrayIcon</name>
        <message>
            <source>Alert!</source>
            <translation>Alerte !</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Mise à jour disponible</translation>
        </message>
        <message>
            <source>New firmware revision %1 available for %2</source>
            <translation>Nouvelle révision du firmware %1 disponible pour %2</translation>
        </message>
        <message>
            <source>New driver %1 available for %2</source>
            <translation>Nouveau pilote %1 disponible pour %2</translation>
        </message>
        <message>
            <source>Version %1 of %2 available</source>
            <translation>Version %1 de %2 disponible</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::HelpContent</name>
        <message>
            <source>&lt;h2&gt;Alerts&lt;/h2&gt;&lt;p&gt;The SMART values of every drive are checked every minute while the window is shown, and every five minutes while the program runs in the notification area. A value that crosses its limit raises an alert against the drive.&lt;/p&gt;&lt;p&gt;Active alerts are listed newest first. Press Dismiss to move an alert to the history; temperature alerts end by themselves when the drive cools.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Alertes&lt;/h2&gt;&lt;p&gt;Les valeurs SMART de chaque lecteur sont vérifiées toutes les minutes lorsque la fenêtre est affichée, et toutes les cinq minutes lorsque le programme s'exécute dans la zone de notification. Une valeur qui dépasse sa limite déclenche une alerte pour le lecteur.&lt;/p&gt;&lt;p&gt;Les alertes actives sont listées de la plus récente à la plus ancienne. Cliquez sur Ignorer pour déplacer une alerte dans l'historique ; les alertes de température prennent fin d'elles-mêmes lorsque le lecteur refroidit.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Firmware Update&lt;/h2&gt;&lt;p&gt;Shows the firmware version installed on the drive and whether the update server offers a newer one. A red dot means an update is available, a green dot that the drive is up to date, and an amber dot that the answer is not known yet or that an update waits for a restart, a shut down or a power cycle.&lt;/p&gt;&lt;p&gt;Choose where the update comes from: &lt;b&gt;Update from Web&lt;/b&gt; (the update server) or &lt;b&gt;Update from File&lt;/b&gt; (a firmware file or package supplied by VEDRIX Customer Support). Click &lt;b&gt;Update&lt;/b&gt; and confirm; do not power off the computer or remove the drive until the update is complete.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Mise à jour du firmware&lt;/h2&gt;&lt;p&gt;Affiche la version du firmware installée sur le lecteur et indique si le serveur de mises à jour en propose une plus récente. Un point rouge signifie qu'une mise à jour est disponible, un point vert que le lecteur est à jour et un point orange que la réponse n'est pas encore connue ou qu'une mise à jour attend un redémarrage, un arrêt ou une mise hors tension.&lt;/p&gt;&lt;p&gt;Choisissez la source de la mise à jour : &lt;b&gt;Mise à jour depuis le Web&lt;/b&gt; (le serveur de mises à jour) ou &lt;b&gt;Mise à jour depuis un fichier&lt;/b&gt; (un fichier de firmware ou un paquet fourni par le service client VEDRIX). Cliquez sur &lt;b&gt;Mettre à jour&lt;/b&gt; et confirmez ; n'éteignez pas l'ordinateur et ne retirez pas le lecteur avant la fin de la mise à jour.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;h2&gt;Update Classification&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Optional&lt;/b&gt;: the update brings improvements that most users do not need.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommended&lt;/b&gt;: the update is advised for every user of the drive.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Important&lt;/b&gt;: the update mends a fault that may affect the drive's data or operation; install it as soon as possible.&lt;/p&gt;</source>
            <translation>&lt;h2&gt;Classement des mises à jour&lt;/h2&gt;&lt;p&gt;&lt;b&gt;Facultative&lt;/b&gt; : la mise à jour apporte des améliorations dont la plupart des utilisateurs n'ont pas besoin.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Recommandée&lt;/b&gt; : la mise à jour est conseillée à tous les utilisateurs du lecteur.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Importante&lt;/b&gt; : la mise à jour corrige un défaut qui peut affecter les données ou le fonctionnement du lecteur ; installez-la dès que possible.&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryFirmwareUpdates</name>
        <message>
            <source>Querying firmware updates</source>
            <translation>Recherche des mises à jour du firmware</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Vérification impossible</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>échec de la requête</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::VantorDownloadQuery</name>
        <message>
            <source>Searching for updates</source>
            <translation>Recherche de mises à jour</translation>
        </message>
        <message>
            <source>Query failed</source>
            <translation>Échec de la requête</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryToolsUpdates</name>
        <message>
            <source>Querying tools updates</source>
            <translation>Recherche des mises à jour du programme</translation>
        </message>
        <message>
            <source>Unable to check</source>
            <translation>Vérification impossible</translation>
        </message>
        <message>
            <source>query failed</source>
            <translation>échec de la requête</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemQueryAllUpdates</name>
        <message>
            <source>Querying updates for all devices</source>
            <translation>Recherche des mises à jour de tous les périphériques</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckUpdateFile</name>
        <message>
            <source>Checking file</source>
            <translation>Vérification du fichier</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemGetUpdateFromLocation</name>
        <message>
            <source>Download from location</source>
            <translation>Téléchargement depuis l'emplacement</translation>
        </message>
        <message>
            <source>Retrieved update image from location</source>
            <translation>Image de mise à jour récupérée depuis l'emplacement</translation>
        </message>
        <message>
            <source>Failed to retrieved update image from location</source>
            <translation>Impossible de récupérer l'image de mise à jour depuis l'emplacement</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::ReleaseNotes</name>
        <message>
            <source>Optional</source>
            <translation>Facultative</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recommandée</translation>
        </message>
        <message>
            <source>Important</source>
            <translation>Importante</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::UpdatePane</name>
        <message>
            <source>Form</source>
            <translation>Formulaire</translation>
        </message>
        <message>
            <source>Current Version:</source>
            <translation>Version actuelle :</translation>
        </message>
        <message>
            <source>View release notes</source>
            <translation>Voir les notes de version</translation>
        </message>
        <message>
            <source>Click to view the relevant release notes.</source>
            <translation>Cliquez pour afficher les notes de version correspondantes.</translation>
        </message>
        <message>
            <source>This is a system drive that cannot be updated from within the operating system</source>
            <translation>Il s'agit d'un lecteur système qui ne peut pas être mis à jour depuis le système d'exploitation</translation>
        </message>
        <message>
            <source>You can create a bootable USB drive which will perform the update on boot</source>
            <translation>Vous pouvez créer une clé USB amorçable qui effectuera la mise à jour au démarrage</translation>
        </message>
        <message>
            <source>USB Drive</source>
            <translation>Clé USB</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Firmware Update</source>
            <translation>Mise à jour du firmware</translation>
        </message>
        <message>
            <source>No update information is available for this drive</source>
            <translation>Aucune information de mise à jour n'est disponible pour ce lecteur</translation>
        </message>
        <message>
            <source>Querying...</source>
            <translation>Interrogation...</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>À jour</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 disponible</translation>
        </message>
        <message>
            <source>Shut down required</source>
            <translation>Arrêt nécessaire</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>Redémarrage nécessaire</translation>
        </message>
        <message>
            <source>Shut down</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrer</translation>
        </message>
        <message>
            <source>Power cycle device</source>
            <translation>Mettre le périphérique hors puis sous tension</translation>
        </message>
        <message>
            <source>Power cycle disk</source>
            <translation>Mettre le disque hors puis sous tension</translation>
        </message>
        <message>
            <source>Downloaded</source>
            <translation>Téléchargé</translation>
        </message>
        <message>
            <source>Update from Web</source>
            <translation>Mise à jour depuis le Web</translation>
        </message>
        <message>
            <source>Update from File</source>
            <translation>Mise à jour depuis un fichier</translation>
        </message>
        <message>
            <source>Update from Location</source>
            <translation>Mise à jour depuis un emplacement</translation>
        </message>
        <message>
            <source>Network not available</source>
            <translation>Réseau indisponible</translation>
        </message>
        <message>
            <source>Unable to update from a location as the network connection has failed</source>
            <translation>Impossible de mettre à jour depuis un emplacement, car la connexion réseau a échoué</translation>
        </message>
        <message>
            <source>Update from server location</source>
            <translation>Mise à jour depuis un emplacement du serveur</translation>
        </message>
        <message>
            <source>Enter location specified by VEDRIX Customer Support</source>
            <translation>Saisissez l'emplacement indiqué par le service client VEDRIX</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>CAUTION: Firmware updates may result in loss of ALL data and we recommend you back up important and necessary data before updating the Firmware. Do not power off your system until the operation is complete. Are you sure you want to continue?  Press OK to start update.</source>
            <translation>ATTENTION : Les mises à jour du firmware peuvent entraîner la perte de TOUTES les données ; nous vous recommandons de sauvegarder les données importantes et nécessaires avant de mettre à jour le firmware. N'éteignez pas votre système avant la fin de l'opération. Voulez-vous vraiment continuer ?  Cliquez sur OK pour lancer la mise à jour.</translation>
        </message>
        <message>
            <source>Destructive Update</source>
            <translation>Mise à jour destructive</translation>
        </message>
        <message>
            <source>CAUTION: Upgrade results in loss of ALL data and we recommend you back up important and necessary data before the upgrade. Are you sure you want to continue?</source>
            <translation>ATTENTION : La mise à jour entraîne la perte de TOUTES les données ; nous vous recommandons de sauvegarder les données importantes et nécessaires avant la mise à jour. Voulez-vous vraiment continuer ?</translation>
        </message>
        <message>
            <source>Confirm downgrade</source>
            <translation>Confirmer le retour à une version antérieure</translation>
        </message>
        <message>
            <source>CAUTION: The Firmware will be downgraded from current version %1 to version %2.</source>
            <translation>ATTENTION : Le firmware va revenir de la version actuelle %1 à la version %2.</translation>
        </message>
        <message>
            <source> Do you still want to downgrade?</source>
            <translation> Voulez-vous tout de même revenir à cette version ?</translation>
        </message>
        <message>
            <source>Confirm Firmware Update</source>
            <translation>Confirmer la mise à jour du firmware</translation>
        </message>
        <message>
            <source>Caution: A successful firmware update may cause the device to power cycle. &lt;br&gt;&lt;br&gt;If your device is password protected, this may potentially lock the drive, so that a password will be required to unlock the updated drive.</source>
            <translation>Attention : Une mise à jour réussie du firmware peut entraîner la mise hors tension puis sous tension du périphérique. &lt;br&gt;&lt;br&gt;Si votre périphérique est protégé par mot de passe, le lecteur risque d'être verrouillé et un mot de passe sera alors nécessaire pour le déverrouiller après la mise à jour.</translation>
        </message>
        <message>
            <source>Error: Drive Steward does not support FW updates to NVMe SSD using Intel® RST drivers before v20.</source>
            <translation>Erreur : Drive Steward ne prend pas en charge les mises à jour du firmware des SSD NVMe utilisant des pilotes Intel® RST antérieurs à la version 20.</translation>
        </message>
        <message>
            <source>Unable to process file</source>
            <translation>Impossible de traiter le fichier</translation>
        </message>
        <message>
            <source>Error: </source>
            <translation>Erreur : </translation>
        </message>
        <message>
            <source>Please select a package supplied by VEDRIX Customer Support</source>
            <translation>Sélectionnez un paquet fourni par le service client VEDRIX</translation>
        </message>
        <message>
            <source>binary files(*.bin);;All files (*);;Package files (*.pkg)</source>
            <translation>Fichiers binaires (*.bin);;Tous les fichiers (*);;Fichiers de paquet (*.pkg)</translation>
        </message>
        <message>
            <source>Firmware Download Complete</source>
            <translation>Téléchargement du firmware terminé</translation>
        </message>
        <message>
            <source>Power cycle device, by removing from USB port and reinserting.</source>
            <translation>Mettez le périphérique hors puis sous tension en le débranchant du port USB puis en le rebranchant.</translation>
        </message>
        <message>
            <source>A restart is required for the update to complete.</source>
            <translation>Un redémarrage est nécessaire pour terminer la mise à jour.</translation>
        </message>
        <message>
            <source>Firmware Download complete</source>
            <translation>Téléchargement du firmware terminé</translation>
        </message>
        <message>
            <source>The attempt to get update from location failed</source>
            <translation>La récupération de la mise à jour depuis l'emplacement a échoué</translation>
        </message>
        <message>
            <source>Refresh the list of USB drives</source>
            <translation>Actualiser la liste des lecteurs USB</translation>
        </message>
        <message>
            <source>Update source</source>
            <translation>Source de la mise à jour</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::SedutilFailureText</name>
        <message>
            <source>The drive did not accept the password.</source>
            <translation>Le lecteur n'a pas accepté le mot de passe.</translation>
        </message>
        <message>
            <source>The drive is busy with another security session. Try again in a moment.</source>
            <translation>Le lecteur est occupé par une autre session de sécurité. Réessayez dans un instant.</translation>
        </message>
        <message>
            <source>The drive's security functions failed. Power cycle the drive and try again.</source>
            <translation>Les fonctions de sécurité du lecteur ont échoué. Éteignez puis rallumez le lecteur et réessayez.</translation>
        </message>
        <message>
            <source>The drive's security functions are disabled.</source>
            <translation>Les fonctions de sécurité du lecteur sont désactivées.</translation>
        </message>
        <message>
            <source>The drive's security functions are frozen. Power cycle the drive and try again.</source>
            <translation>Les fonctions de sécurité du lecteur sont gelées. Éteignez puis rallumez le lecteur et réessayez.</translation>
        </message>
        <message>
            <source>The drive has no free security session. Power cycle the drive and try again.</source>
            <translation>Le lecteur n'a plus de session de sécurité libre. Éteignez puis rallumez le lecteur et réessayez.</translation>
        </message>
        <message>
            <source>The drive refused a value of the command.</source>
            <translation>Le lecteur a refusé une valeur de la commande.</translation>
        </message>
        <message>
            <source>The drive could not complete the change. Power cycle the drive and try again.</source>
            <translation>Le lecteur n'a pas pu terminer la modification. Éteignez puis rallumez le lecteur et réessayez.</translation>
        </message>
        <message>
            <source>Too many wrong passwords. Power cycle the drive to try again.</source>
            <translation>Trop de mots de passe erronés. Éteignez puis rallumez le lecteur pour réessayer.</translation>
        </message>
        <message>
            <source>The drive refused the command.</source>
            <translation>Le lecteur a refusé la commande.</translation>
        </message>
        <message>
            <source>Drive's answer (%1, status %2): %3</source>
            <translation>Réponse du lecteur (%1, statut %2) : %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::AtaFailureText</name>
        <message>
            <source>interface CRC error: check the drive's cable and connection</source>
            <translation>erreur CRC de l'interface : vérifiez le câble et la connexion du lecteur</translation>
        </message>
        <message>
            <source>data the drive cannot read</source>
            <translation>données que le lecteur ne peut pas lire</translation>
        </message>
        <message>
            <source>address not found</source>
            <translation>adresse introuvable</translation>
        </message>
        <message>
            <source>the drive refused the command</source>
            <translation>le lecteur a refusé la commande</translation>
        </message>
        <message>
            <source>the drive reported an error</source>
            <translation>le lecteur a signalé une erreur</translation>
        </message>
        <message>
            <source>ATA error %1 on command %2: %3</source>
            <translation>Erreur ATA %1 sur la commande %2 : %3</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemUnlockInterruptedErase</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Déverrouillage du SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password the interrupted erase had set. Run the secure erase again to finish it</source>
            <translation>Le disque n'a pas accepté le mot de passe défini par l'effacement interrompu. Relancez l'effacement sécurisé pour le terminer</translation>
        </message>
        <message>
            <source>Drive unlocked</source>
            <translation>Disque déverrouillé</translation>
        </message>
        <message>
            <source>The drive is unlocked and no longer holds the password the erase had set. The erase did not finish: part of the drive's data may be erased.</source>
            <translation>Le disque est déverrouillé et ne porte plus le mot de passe défini par l'effacement. L'effacement ne s'est pas terminé : une partie des données du disque est peut-être effacée.</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemCheckErasePassword</name>
        <message>
            <source>Unlocking SSD</source>
            <translation>Déverrouillage du SSD</translation>
        </message>
        <message>
            <source>The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it keeps its own password.</source>
            <translation>Le disque n&apos;a pas accepté le mot de passe que définit un effacement sécurisé : aucun effacement n&apos;a été interrompu, et il garde son propre mot de passe.</translation>
        </message>
    </context>
    <context>
        <name>qel::zazorucore</name>
        <message>
            <source>Success</source>
            <translation>Succès</translation>
        </message>
        <message>
            <source>I/O control request failed</source>
            <translation>Échec de la requête de contrôle d'E/S</translation>
        </message>
        <message>
            <source>SCSI command/transport failed</source>
            <translation>Échec de la commande ou du transport SCSI</translation>
        </message>
        <message>
            <source>Device is not supported</source>
            <translation>Périphérique non pris en charge</translation>
        </message>
        <message>
            <source>Operation not supported by device</source>
            <translation>Opération non prise en charge par le périphérique</translation>
        </message>
        <message>
            <source>Device is not supported. Tool update required</source>
            <translation>Périphérique non pris en charge. Une mise à jour de l'outil est nécessaire</translation>
        </message>
        <message>
            <source>Firmware Invalid</source>
            <translation>Firmware non valide</translation>
        </message>
        <message>
            <source>Drive firmware too old</source>
            <translation>Firmware du disque trop ancien</translation>
        </message>
        <message>
            <source>Could not connect to drive</source>
            <translation>Impossible de se connecter au disque</translation>
        </message>
        <message>
            <source>Drive is locked</source>
            <translation>Le disque est verrouillé</translation>
        </message>
        <message>
            <source>Drive is frozen</source>
            <translation>Le disque est gelé</translation>
        </message>
        <message>
            <source>Drive does not support security feature set</source>
            <translation>Le disque ne prend pas en charge le jeu de fonctions de sécurité</translation>
        </message>
        <message>
            <source>Diag relock error</source>
            <translation>Erreur de reverrouillage après le diagnostic</translation>
        </message>
        <message>
            <source>SCT parse error</source>
            <translation>Erreur d'analyse des données SCT</translation>
        </message>
        <message>
            <source>ATA command rejected by driver or operating system</source>
            <translation>Commande ATA refusée par le pilote ou le système d'exploitation</translation>
        </message>
        <message>
            <source>ATA error</source>
            <translation>Erreur ATA</translation>
        </message>
        <message>
            <source>Diagnostic test failed</source>
            <translation>Échec du test de diagnostic</translation>
        </message>
        <message>
            <source>Invalid device specified</source>
            <translation>Périphérique spécifié non valide</translation>
        </message>
        <message>
            <source>Failed to query path for device</source>
            <translation>Impossible d'obtenir le chemin du périphérique</translation>
        </message>
        <message>
            <source>Unspecified operation failed</source>
            <translation>Échec d'une opération non spécifiée</translation>
        </message>
        <message>
            <source>Device search failed</source>
            <translation>Échec de la recherche de périphériques</translation>
        </message>
        <message>
            <source>Unrecognised argument</source>
            <translation>Argument non reconnu</translation>
        </message>
        <message>
            <source>drive attribute not available</source>
            <translation>Attribut du disque non disponible</translation>
        </message>
        <message>
            <source>too much data for operation</source>
            <translation>Trop de données pour l'opération</translation>
        </message>
        <message>
            <source>invalid data size for operation</source>
            <translation>Taille de données non valide pour l'opération</translation>
        </message>
        <message>
            <source>filesystem not supported</source>
            <translation>Système de fichiers non pris en charge</translation>
        </message>
        <message>
            <source>Invalid LBA Format</source>
            <translation>Format LBA non valide</translation>
        </message>
        <message>
            <source>Unrecognised namespace ID</source>
            <translation>ID d'espace de noms non reconnu</translation>
        </message>
        <message>
            <source>Command rejected by device</source>
            <translation>Commande refusée par le périphérique</translation>
        </message>
        <message>
            <source>Device is not using a supported driver</source>
            <translation>Le périphérique n'utilise pas de pilote pris en charge</translation>
        </message>
        <message>
            <source>TRIM disabled by Operating system</source>
            <translation>TRIM désactivé par le système d'exploitation</translation>
        </message>
        <message>
            <source>Registry operation failed</source>
            <translation>Échec de l'opération sur le registre</translation>
        </message>
        <message>
            <source>SMART is disabled on device</source>
            <translation>SMART est désactivé sur le périphérique</translation>
        </message>
        <message>
            <source>Unsupported operation when part of RAID set</source>
            <translation>Opération non prise en charge pour un membre d'une grappe RAID</translation>
        </message>
        <message>
            <source>Operation not supported by operating system</source>
            <translation>Opération non prise en charge par le système d'exploitation</translation>
        </message>
        <message>
            <source>No filesystems mounted on device</source>
            <translation>Aucun système de fichiers monté sur le périphérique</translation>
        </message>
        <message>
            <source>Invalid function</source>
            <translation>Fonction non valide</translation>
        </message>
        <message>
            <source>Namespace not visible</source>
            <translation>Espace de noms non visible</translation>
        </message>
        <message>
            <source>Namespace is detached</source>
            <translation>L'espace de noms est détaché</translation>
        </message>
        <message>
            <source>Invalid authentication key</source>
            <translation>Clé d'authentification non valide</translation>
        </message>
        <message>
            <source>Invalid authentication state</source>
            <translation>État d'authentification non valide</translation>
        </message>
        <message>
            <source>Namespace is already attached</source>
            <translation>L'espace de noms est déjà attaché</translation>
        </message>
        <message>
            <source>Insufficient privileges for operation</source>
            <translation>Privilèges insuffisants pour l'opération</translation>
        </message>
        <message>
            <source>Operation not supported: drive in use</source>
            <translation>Opération non prise en charge : le disque est en cours d'utilisation</translation>
        </message>
        <message>
            <source>No data available</source>
            <translation>Aucune donnée disponible</translation>
        </message>
        <message>
            <source>unable to prettify Firmware revision</source>
            <translation>Impossible de mettre en forme la révision du firmware</translation>
        </message>
        <message>
            <source>Drive has exceeded password retries. A power cycle is required to reset count.</source>
            <translation>Le disque a dépassé le nombre de tentatives de mot de passe. Éteignez puis rallumez-le pour réinitialiser le compteur.</translation>
        </message>
        <message>
            <source>Successful completion</source>
            <translation>Terminé avec succès</translation>
        </message>
        <message>
            <source>Invalid command opcode</source>
            <translation>Code d'opération de commande non valide</translation>
        </message>
        <message>
            <source>Invalid field in command</source>
            <translation>Champ non valide dans la commande</translation>
        </message>
        <message>
            <source>Command ID conflict</source>
            <translation>Conflit d'ID de commande</translation>
        </message>
        <message>
            <source>Data transfer error</source>
            <translation>Erreur de transfert de données</translation>
        </message>
        <message>
            <source>Commands aborted due to power loss notification</source>
            <translation>Commandes abandonnées suite à une notification de perte d'alimentation</translation>
        </message>
        <message>
            <source>Internal device error</source>
            <translation>Erreur interne du périphérique</translation>
        </message>
        <message>
            <source>Command abort requested</source>
            <translation>Abandon de la commande demandé</translation>
        </message>
        <message>
            <source>Command aborted due to submission queue deletion</source>
            <translation>Commande abandonnée suite à la suppression de la file de soumission</translation>
        </message>
        <message>
            <source>Command aborted due to failed fused command</source>
            <translation>Commande abandonnée suite à l'échec d'une commande fusionnée</translation>
        </message>
        <message>
            <source>Command aborted due to missing fused command</source>
            <translation>Commande abandonnée suite à l'absence d'une commande fusionnée</translation>
        </message>
        <message>
            <source>Invalid namespace or format</source>
            <translation>Espace de noms ou format non valide</translation>
        </message>
        <message>
            <source>Command sequence error</source>
            <translation>Erreur de séquence de commandes</translation>
        </message>
        <message>
            <source>Invalid SGL segment descriptor</source>
            <translation>Descripteur de segment SGL non valide</translation>
        </message>
        <message>
            <source>Invalid number of SGL descriptors</source>
            <translation>Nombre de descripteurs SGL non valide</translation>
        </message>
        <message>
            <source>Data SGL length invalid</source>
            <translation>Longueur de la SGL de données non valide</translation>
        </message>
        <message>
            <source>Metadata SGL length invalid</source>
            <translation>Longueur de la SGL de métadonnées non valide</translation>
        </message>
        <message>
            <source>SGL descriptor type invalid</source>
            <translation>Type de descripteur SGL non valide</translation>
        </message>
        <message>
            <source>Invalid use of controller memory buffer</source>
            <translation>Utilisation non valide du tampon mémoire du contrôleur</translation>
        </message>
        <message>
            <source>PRP offset invalid</source>
            <translation>Décalage PRP non valide</translation>
        </message>
        <message>
            <source>Atomic write unit exceeded</source>
            <translation>Unité d'écriture atomique dépassée</translation>
        </message>
        <message>
            <source>LBA out of range</source>
            <translation>LBA hors plage</translation>
        </message>
        <message>
            <source>Capacity exceeded</source>
            <translation>Capacité dépassée</translation>
        </message>
        <message>
            <source>Namespace not ready</source>
            <translation>Espace de noms non prêt</translation>
        </message>
        <message>
            <source>Reservation conflict</source>
            <translation>Conflit de réservation</translation>
        </message>
        <message>
            <source>Format in progress</source>
            <translation>Formatage en cours</translation>
        </message>
        <message>
            <source>Completion queue invalid</source>
            <translation>File d'achèvement non valide</translation>
        </message>
        <message>
            <source>Invalid queue identifier</source>
            <translation>Identifiant de file non valide</translation>
        </message>
        <message>
            <source>Maximum queue size exceeded</source>
            <translation>Taille maximale de file dépassée</translation>
        </message>
        <message>
            <source>Abort command limit exceeded</source>
            <translation>Limite de commandes d'abandon dépassée</translation>
        </message>
        <message>
            <source>Requested comamnd to abort not found</source>
            <translation>Commande à abandonner introuvable</translation>
        </message>
        <message>
            <source>Asynchronous event request limit exceeded</source>
            <translation>Limite de requêtes d'événements asynchrones dépassée</translation>
        </message>
        <message>
            <source>Invalid firmware slot</source>
            <translation>Emplacement de firmware non valide</translation>
        </message>
        <message>
            <source>Invalid firmware image</source>
            <translation>Image du firmware non valide</translation>
        </message>
        <message>
            <source>Invalid interrupt vector</source>
            <translation>Vecteur d'interruption non valide</translation>
        </message>
        <message>
            <source>Invalid log page</source>
            <translation>Page de journal non valide</translation>
        </message>
        <message>
            <source>Invalid format</source>
            <translation>Format non valide</translation>
        </message>
        <message>
            <source>Firmware requires conventional reset</source>
            <translation>Le firmware nécessite une réinitialisation conventionnelle</translation>
        </message>
        <message>
            <source>Invalid queue deletion</source>
            <translation>Suppression de file non valide</translation>
        </message>
        <message>
            <source>Feature ID not saveable</source>
            <translation>ID de fonctionnalité non enregistrable</translation>
        </message>
        <message>
            <source>Feature not changeable</source>
            <translation>Fonctionnalité non modifiable</translation>
        </message>
        <message>
            <source>Feature not namespace-specific</source>
            <translation>Fonctionnalité non spécifique à un espace de noms</translation>
        </message>
        <message>
            <source>Firmware requires subsystem reset</source>
            <translation>Le firmware nécessite une réinitialisation du sous-système</translation>
        </message>
        <message>
            <source>Firmware requires reset</source>
            <translation>Le firmware nécessite une réinitialisation</translation>
        </message>
        <message>
            <source>Firmware requires maximum time violation</source>
            <translation>L'activation du firmware dépasserait la durée maximale</translation>
        </message>
        <message>
            <source>Firmware activation prohibited</source>
            <translation>Activation du firmware interdite</translation>
        </message>
        <message>
            <source>Overlapping range</source>
            <translation>Plages qui se chevauchent</translation>
        </message>
        <message>
            <source>Namespace insufficient capacity</source>
            <translation>Capacité insuffisante pour l'espace de noms</translation>
        </message>
        <message>
            <source>Namespace identifier unavailable</source>
            <translation>Identifiant d'espace de noms indisponible</translation>
        </message>
        <message>
            <source>Namespace already attached</source>
            <translation>Espace de noms déjà attaché</translation>
        </message>
        <message>
            <source>Namespace is private</source>
            <translation>L'espace de noms est privé</translation>
        </message>
        <message>
            <source>Namespace not attached</source>
            <translation>Espace de noms non attaché</translation>
        </message>
        <message>
            <source>Thin provisioning not supported</source>
            <translation>Provisionnement fin non pris en charge</translation>
        </message>
        <message>
            <source>Controller list invalid</source>
            <translation>Liste de contrôleurs non valide</translation>
        </message>
        <message>
            <source>Conflicting attributes</source>
            <translation>Attributs en conflit</translation>
        </message>
        <message>
            <source>Write fault</source>
            <translation>Erreur d'écriture</translation>
        </message>
        <message>
            <source>Unrecovered read error</source>
            <translation>Erreur de lecture non corrigée</translation>
        </message>
        <message>
            <source>End-to-end guard check error</source>
            <translation>Erreur de bout en bout lors de la vérification de garde</translation>
        </message>
        <message>
            <source>End-to-end application tag check error</source>
            <translation>Erreur de bout en bout lors de la vérification de l'étiquette d'application</translation>
        </message>
        <message>
            <source>End-to-end reference tag check error</source>
            <translation>Erreur de bout en bout lors de la vérification de l'étiquette de référence</translation>
        </message>
        <message>
            <source>Compare failure</source>
            <translation>Échec de la comparaison</translation>
        </message>
        <message>
            <source>Access denied</source>
            <translation>Accès refusé</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (generic)</source>
            <translation>Code d'état NVMe inconnu (générique)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (command-specific)</source>
            <translation>Code d'état NVMe inconnu (spécifique à la commande)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (media)</source>
            <translation>Code d'état NVMe inconnu (support)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code (vendor-specific)</source>
            <translation>Code d'état NVMe inconnu (spécifique au fabricant)</translation>
        </message>
        <message>
            <source>Unknown NVMe status code type</source>
            <translation>Type de code d'état NVMe inconnu</translation>
        </message>
    </context>
    <context>
        <name>qel::trestan::WorkItemTestHackery</name>
        <message>
            <source>Job done</source>
            <translation>Tâche terminée</translation>
        </message>
    </context>
</TS>
