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
        <message>
            <source>The drive refused the initial setup. It was not tried again, so that the drive's owner password cannot be locked out.</source>
            <translation>Le lecteur a refusé la configuration initiale. Elle n'a pas été retentée, afin que le mot de passe propriétaire du lecteur ne puisse pas être bloqué.</translation>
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
            <source>&lt;h2&gt;Benchmark&lt;/h2&gt;Allows a basic set of benchmarks to be run to evaluate the performance of the drive in your system. These provide &quot;real world&quot; figures including the file system, device driver and operating system overhead, and are not representative of the raw speed of the drive itself. &lt;p&gt;For reliable results, please ensure no other applications on your system are active when running the benchmark. You must have a file system on the drive to run the benchmark.&lt;p&gt;Click &lt;b&gt;Start&lt;/b&gt; to run the benchmark. You may click &lt;b&gt;Stop&lt;/b&gt; while this is running to abort the operation.&lt;p&gt; The last benchmark figures recorded will be shown initially, and included in any Support Package that you save.</source>
            <translation>&lt;h2&gt;Test de performances&lt;/h2&gt;Permet d'exécuter un ensemble de tests de base pour évaluer les performances du disque dans votre système. Ils fournissent des valeurs « réelles » qui incluent la charge du système de fichiers, du pilote de périphérique et du système d'exploitation, et ne représentent pas la vitesse brute du disque lui-même. &lt;p&gt;Pour des résultats fiables, assurez-vous qu'aucune autre application n'est active sur votre système pendant le test. Le disque doit avoir un système de fichiers pour exécuter le test.&lt;p&gt;Cliquez sur &lt;b&gt;Démarrer&lt;/b&gt; pour lancer le test. Pendant son exécution, vous pouvez cliquer sur &lt;b&gt;Arrêter&lt;/b&gt; pour l'interrompre.&lt;p&gt; Les dernières valeurs enregistrées sont affichées au départ et incluses dans tout paquet d'assistance que vous enregistrez.</translation>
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
</TS>
