<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../forms/aboutdialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <location filename="../../src/update/aboutdialog.cpp" line="+41"/>
        <source>Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved.</source>
        <translation>Outil de maintenance des serrures de coffre-fort Pavora, Kelvra et Ostrel. Tous droits réservés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone:</source>
        <translation>Téléphone&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The update server is not set</source>
        <translation>Le serveur de mise à jour n&apos;est pas configuré</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server&apos;s password cannot be read from the credential store: %1</source>
        <translation>Impossible de lire le mot de passe du serveur de mise à jour dans le trousseau d&apos;identifiants&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../../src/archive/archive.cpp" line="+96"/>
        <source>The database driver %1 is not installed.</source>
        <translation>Le pilote de base de données %1 n&apos;est pas installé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir les archives %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is not open.</source>
        <translation>Les archives ne sont pas ouvertes.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveconnection.cpp" line="+82"/>
        <source>The archive database failed: %1</source>
        <translation>Erreur de la base de données des archives&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the archive database was lost (%1). Nothing was changed by what failed; try again once the database can be reached.</source>
        <translation>La connexion à la base de données des archives a été perdue (%1). Ce qui a échoué n&apos;a rien modifié&#xa0;; réessayez lorsque la base de données sera accessible.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivedaudit.cpp" line="+211"/>
        <source>The audit does not name its device (no serial number of a lock, no identification of a keypad), so it cannot be archived.</source>
        <translation>L&apos;audit ne nomme pas son appareil (ni numéro de série de serrure, ni identification de clavier)&#xa0;; il ne peut donc pas être archivé.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivelocation.cpp" line="+59"/>
        <location line="+17"/>
        <source>The database address is not of the form %1.</source>
        <translation>L&apos;adresse de la base de données n&apos;est pas de la forme %1.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The database address must not hold a password: the password is kept in the credential store.</source>
        <translation>L&apos;adresse de la base de données ne doit pas contenir de mot de passe&#xa0;: le mot de passe est conservé dans le trousseau d&apos;identifiants.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database address must not hold options after the database name.</source>
        <translation>L&apos;adresse de la base de données ne doit pas contenir d&apos;options après le nom de la base.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The database address names no file.</source>
        <translation>L&apos;adresse de la base de données ne nomme aucun fichier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown database address &quot;%1&quot;: use sqlite:PATH or postgresql://USER@HOST[:PORT]/DB.</source>
        <translation>Adresse de base de données inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez sqlite:PATH ou postgresql://USER@HOST[:PORT]/DB.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveschema.cpp" line="+146"/>
        <source>The archive was made by a newer version of the program (schema %1; this one knows up to %2): update the program to use it.</source>
        <translation>Les archives ont été créées par une version plus récente du programme (schéma %1&#xa0;; celle-ci connaît jusqu&apos;au %2)&#xa0;: mettez le programme à jour pour les utiliser.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveverify.cpp" line="+99"/>
        <source>Audit %1: its file bytes do not match their SHA-256.</source>
        <translation>Audit %1&#xa0;: les octets de son fichier ne correspondent pas à leur SHA-256.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Audit %1: the events it added do not match their digest (an event was changed, added or removed).</source>
        <translation>Audit %1&#xa0;: les événements qu&apos;il a ajoutés ne correspondent pas à leur empreinte (un événement a été modifié, ajouté ou supprimé).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audit %1: its row does not match its hash (a value of it was changed).</source>
        <translation>Audit %1&#xa0;: sa ligne ne correspond pas à son hachage (l&apos;une de ses valeurs a été modifiée).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Audit %1 is missing from the chain.</source>
        <translation>L&apos;audit %1 manque dans la chaîne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audit %1: its link to audit %2 is broken.</source>
        <translation>Audit %1&#xa0;: son lien avec l&apos;audit %2 est rompu.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chain ends at audit %1, but the archive records audit %2 as its newest (audits were removed, or the record was changed).</source>
        <translation>La chaîne se termine à l&apos;audit %1, mais les archives indiquent l&apos;audit %2 comme le plus récent (des audits ont été supprimés ou l&apos;enregistrement a été modifié).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive holds %1 events that no audit added.</source>
        <translation>Les archives contiennent %1 événements qu&apos;aucun audit n&apos;a ajoutés.</translation>
    </message>
    <message>
        <location filename="../../src/archive/sqlitedialect.cpp" line="+19"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_export.cpp" line="+31"/>
        <source>The archive holds no audit %1.</source>
        <translation>Les archives ne contiennent pas l&apos;audit %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_verify.cpp" line="+22"/>
        <source>The archive has been changed: %1</source>
        <translation>Les archives ont été modifiées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive is intact: %1 audits, %2 events. Newest link: %3</source>
        <translation>Les archives sont intactes&#xa0;: %1 audits, %2 événements. Dernier maillon&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../../src/cli/archivecommand.cpp" line="+77"/>
        <source>No password for this database is kept in the credential store; the server was asked without one unless PGPASSWORD or ~/.pgpass gave it.</source>
        <translation>Aucun mot de passe de cette base de données n&apos;est conservé dans le trousseau d&apos;identifiants&#xa0;; le serveur a été contacté sans mot de passe, sauf si PGPASSWORD ou ~/.pgpass en fournissait un.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No archived device has the serial number or identification &quot;%1&quot;.</source>
        <translation>Aucun appareil archivé n&apos;a le numéro de série ou l&apos;identification «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ArchiveController</name>
    <message>
        <location filename="../../src/app/archivecontroller.cpp" line="+34"/>
        <source>Site of %1 (where it is installed, for example the bank and its address):</source>
        <translation>Site de %1 (où il est installé, par exemple la banque et son adresse)&#xa0;:</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The archive could not be opened.</source>
        <translation>Impossible d&apos;ouvrir les archives.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+20"/>
        <location line="+220"/>
        <source>Reading the archive...</source>
        <translation>Lecture des archives...</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Saving the site...</source>
        <translation>Enregistrement du site...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The event table shows a search of the archive, not an audit.</source>
        <translation>Le tableau des événements montre une recherche dans les archives, pas un audit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no audit to add: download, read or open one first.</source>
        <translation>Il n&apos;y a aucun audit à ajouter&#xa0;: téléchargez, lisez ou ouvrez-en d&apos;abord un.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+18"/>
        <location line="+7"/>
        <source>Adding to the archive...</source>
        <translation>Ajout aux archives...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+36"/>
        <location line="+38"/>
        <location line="+58"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>The audit was not added to the archive.</source>
        <translation>L&apos;audit n&apos;a pas été ajouté aux archives.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Added to the archive as audit %1: %2 events, %3 of them new.</source>
        <translation>Ajouté aux archives comme audit %1&#xa0;: %2 événements, dont %3 nouveaux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This audit is already in the archive (audit %1).</source>
        <translation>Cet audit est déjà dans les archives (audit %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The audit could not be added to the archive: %1</source>
        <translation>Impossible d&apos;ajouter l&apos;audit aux archives&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter the users as numbers separated by commas: 0 the Master, 1 the Manager, dN the dynamic user N.</source>
        <translation>Saisissez les utilisateurs sous forme de nombres séparés par des virgules&#xa0;: 0 le Master, 1 le Manager, dN l&apos;utilisateur dynamique N.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The search failed.</source>
        <translation>La recherche a échoué.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+52"/>
        <source>Archive search</source>
        <translation>Recherche dans les archives</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The search found more than %1 events; the newest %1 are shown. Narrow the search to see the others.</source>
        <translation>La recherche a trouvé plus de %1 événements&#xa0;; les %1 plus récents sont affichés. Affinez la recherche pour voir les autres.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive search: %1 events</source>
        <translation>Recherche dans les archives&#xa0;: %1 événements</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>archived audit %1</source>
        <translation>audit archivé %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The archived audit could not be read.</source>
        <translation>Impossible de lire l&apos;audit archivé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archived audit %1 opened.</source>
        <translation>Audit archivé %1 ouvert.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../src/app/mainwindow_archive.cpp" line="+30"/>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../../forms/archivepage.ui" line="+11"/>
        <source>Archive:</source>
        <translation>Archives&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Database...</source>
        <translation>Base de données...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add every downloaded, key-read or opened audit to the archive</source>
        <translation>Ajouter aux archives chaque audit téléchargé, lu sur une clé ou ouvert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audits</source>
        <translation>Audits</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last audit</source>
        <translation>Dernier audit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site...</source>
        <translation>Site...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audits of the device</source>
        <translation>Audits de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Technician</source>
        <translation>Technicien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New events</source>
        <translation>Nouveaux événements</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Search all audits</source>
        <translation>Recherche dans tous les audits</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>From:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To:</source>
        <translation>Au&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Devices:</source>
        <translation>Appareils&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sites:</source>
        <translation>Sites&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Users:</source>
        <translation>Utilisateurs&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>e.g. 0, 12, d1029</source>
        <translation>p. ex. 0, 12, d1029</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events:</source>
        <translation>Événements&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add to archive</source>
        <translation>Ajouter aux archives</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/view/archivepage.cpp" line="+172"/>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key</source>
        <translation>Clé Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsDialog</name>
    <message>
        <location filename="../../forms/archivesettingsdialog.ui" line="+14"/>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On this computer (a SQLite file)</source>
        <translation>Sur cet ordinateur (un fichier SQLite)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On a PostgreSQL server, shared by the team</source>
        <translation>Sur un serveur PostgreSQL, partagé par l&apos;équipe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Database:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encryption:</source>
        <translation>Chiffrement&#xa0;:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Technician:</source>
        <translation>Technicien&#xa0;:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Forget password</source>
        <translation>Oublier le mot de passe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/app/archivesettingsdialog.cpp" line="+24"/>
        <source>Encrypted, the server&apos;s certificate and name checked</source>
        <translation>Chiffrée, certificat et nom du serveur vérifiés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server&apos;s certificate checked</source>
        <translation>Chiffrée, certificat du serveur vérifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server not checked</source>
        <translation>Chiffrée, serveur non vérifié</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not encrypted</source>
        <translation>Non chiffrée</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter the file of the archive.</source>
        <translation>Saisissez le fichier des archives.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter the server (a host name or address), the database and the user name.</source>
        <translation>Saisissez le serveur (un nom d&apos;hôte ou une adresse), la base de données et le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>Le trousseau d&apos;identifiants est inaccessible, aucun mot de passe ne peut donc être conservé sur cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored for this database. Type a new one to replace it.</source>
        <translation>Un mot de passe est enregistré pour cette base de données. Saisissez-en un nouveau pour le remplacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored for this database.</source>
        <translation>Aucun mot de passe n&apos;est enregistré pour cette base de données.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password could not be stored: %1</source>
        <translation>Impossible d&apos;enregistrer le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The password could not be removed: %1</source>
        <translation>Impossible de supprimer le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Archives (*.sqlite)</source>
        <translation>Archives (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <location filename="../../src/acquire/core/codesfile.cpp" line="+46"/>
        <source>codes file %1 not found</source>
        <translation>fichier des codes %1 introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is a symbolic link</source>
        <translation>fichier des codes %1 refusé&#xa0;: c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is not a regular file</source>
        <translation>fichier des codes %1 refusé&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it belongs to another user</source>
        <translation>fichier des codes %1 refusé&#xa0;: il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>codes file %1 refused: others may read or change it (chmod 600 it)</source>
        <translation>fichier des codes %1 refusé&#xa0;: d&apos;autres peuvent le lire ou le modifier (faites chmod 600)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>codes file %1 cannot be read: %2</source>
        <translation>fichier des codes %1 illisible&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>codes file %1 refused: it is larger than 4 KiB</source>
        <translation>fichier des codes %1 refusé&#xa0;: il dépasse 4 Kio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 needs the lines access= (8 hex digits), ostrel= and other= (6 hex digits each)</source>
        <translation>le fichier des codes %1 doit contenir les lignes access= (8 chiffres hexadécimaux), ostrel= et other= (6 chiffres hexadécimaux chacune)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the folder %1 cannot be created</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <location filename="../../src/link/deviceaccess.cpp" line="+68"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access).</source>
        <translation>Pas d&apos;autorisation pour %1&#xa0;: installez le paquet %2 et rebranchez l&apos;interface (sa règle de périphérique donne l&apos;accès à l&apos;utilisateur connecté).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access), or join the group &quot;%3&quot; and log in again.</source>
        <translation>Pas d&apos;autorisation pour %1&#xa0;: installez le paquet %2 et rebranchez l&apos;interface (sa règle de périphérique donne l&apos;accès à l&apos;utilisateur connecté), ou rejoignez le groupe «&#xa0;%3&#xa0;» et reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../src/acquire/core/auditdownload.cpp" line="+62"/>
        <source>Downloading audit...</source>
        <translation>Téléchargement de l&apos;audit...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Pas de réponse du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Pas de réponse de la serrure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Les codes de l&apos;interface ne sont pas définis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking the events read so far: %1 of %2</source>
        <translation>Vérification des événements déjà lus : %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../src/acquire/core/auditdownload_newevents.cpp" line="+11"/>
        <source>New events found: %1</source>
        <translation>Nouveaux événements trouvés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The earlier audit is not of this device: the whole audit is downloaded.</source>
        <translation>L&apos;audit précédent ne provient pas de cet appareil&#xa0;: tout l&apos;audit est téléchargé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.</source>
        <translation>Les événements les plus récents de l&apos;audit précédent ne sont plus dans l&apos;appareil&#xa0;: tout l&apos;audit a été téléchargé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 new events: only the newest %1 were downloaded, without the earlier audit.</source>
        <translation>Plus de %1 nouveaux événements&#xa0;: seuls les %1 plus récents ont été téléchargés, sans l&apos;audit précédent.</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../src/acquire/core/timelockdownload.cpp" line="+88"/>
        <source>Downloading time lock...</source>
        <translation>Téléchargement du blocage horaire...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Pas de réponse du clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Les codes de l&apos;interface ne sont pas définis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+75"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export Audit</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Dallas
audit key</source>
        <translation>Créer clé
Dallas d&apos;audit</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Read Dallas
audit key</source>
        <translation>Lire clé
Dallas d&apos;audit</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+16"/>
        <location filename="../../src/view/summaryreport.cpp" line="+71"/>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <location filename="../../src/view/summaryreport.cpp" line="+9"/>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <location filename="../../src/view/summaryreport.cpp" line="-3"/>
        <location line="+5"/>
        <source>Firmware version:</source>
        <translation>Version du micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location filename="../../src/view/summaryreport.cpp" line="-4"/>
        <source>Firmware date:</source>
        <translation>Date du micrologiciel&#xa0;:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <location filename="../../src/view/summaryreport.cpp" line="-11"/>
        <source>Lock</source>
        <translation>Serrure</translation>
    </message>
    <message>
        <location line="+89"/>
        <location filename="../../src/view/summaryreport.cpp" line="+13"/>
        <source>Serial number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>Time delay:</source>
        <translation>Retard d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Open window:</source>
        <translation>Fenêtre d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Time Lock</source>
        <translation>Blocage horaire</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Closing periods</source>
        <translation>Périodes de fermeture</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opening periods</source>
        <translation>Périodes d&apos;ouverture</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Daylight saving time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Time Lock 1</source>
        <translation>Blocage horaire 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 2</source>
        <translation>Blocage horaire 2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 3</source>
        <translation>Blocage horaire 3</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow.cpp" line="+99"/>
        <source>Export to Pdf</source>
        <translation>Exporter en Pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary to PDF</source>
        <translation>Exporter le résumé en Pdf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvra (2 users) Audit</source>
        <translation>Audit Kelvra (2 utilisateurs)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvra Audit</source>
        <translation>Audit Kelvra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavora Audit</source>
        <translation>Audit Pavora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel Audit</source>
        <translation>Audit Ostrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock - DST</source>
        <translation>Blocage horaire - heure d&apos;été</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel users log</source>
        <translation>Journal des utilisateurs Ostrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_userslog.cpp" line="+45"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>L&apos;interface est encore occupée par le journal des utilisateurs&#xa0;; réessayez</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_devices.cpp" line="+60"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Impossible de trouver une interface USB</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_events.cpp" line="+37"/>
        <location filename="../../src/view/eventreport.cpp" line="+34"/>
        <source>#</source>
        <extracomment>The row number; kept as &quot;#&quot; in every language.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+21"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../../src/audit/infopage.cpp" line="+54"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+1"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+9"/>
        <source>Closing time</source>
        <translation>Heure de fermeture</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Opening time</source>
        <translation>Heure d&apos;ouverture</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Set</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_export.cpp" line="+100"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+47"/>
        <location filename="../../src/app/mainwindow_summary.cpp" line="+111"/>
        <location filename="../../src/cli/command_export.cpp" line="+35"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="-10"/>
        <source>A search of the archive cannot be saved as an audit file: export it instead.</source>
        <translation>Une recherche dans les archives ne peut pas être enregistrée comme fichier d&apos;audit&#xa0;: exportez-la.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>L&apos;audit n&apos;a pas été enregistré. Voulez-vous l&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+44"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/audit/auditfile.cpp" line="+136"/>
        <source>File not valid</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <location filename="../../src/audit/dallasaudit.cpp" line="+8"/>
        <source>CRC error</source>
        <translation>Erreur CRC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key data error</source>
        <translation>Erreur de données de la clé Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dallas audit key is empty</source>
        <translation>La clé Dallas d&apos;audit est vide</translation>
    </message>
    <message>
        <location filename="../../src/audit/eventtexts.cpp" line="-2"/>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Valid code (%1)</source>
        <translation>Code valide (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (pêne non ouvert) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Bolt open (%1)</source>
        <translation>Pêne ouvert (%1)</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (batterie faible - pêne non ouvert) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Pêne ouvert (batterie faible) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Retard d&apos;ouverture démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Fenêtre d&apos;ouverture démarrée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Retard variable démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Retard absolu démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Code valide avec alarme silencieuse (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blocage à distance (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterie faible détectée à l&apos;ouverture (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Motor timeout (%1)</source>
        <translation>Délai moteur dépassé (%1)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>User enabled (%1)</source>
        <translation>Utilisateur activé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Utilisateur installé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Utilisateur désactivé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Utilisateur supprimé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Préconfiguration terminée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open (%1)</source>
        <translation>Ouverture d&apos;urgence (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (%1)</source>
        <translation>Fermeture moteur (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Fermeture moteur (batterie faible) (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing mode changed (%1)</source>
        <translation>Mode de fermeture modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immediate time lock activated (%1)</source>
        <translation>Blocage horaire immédiat activé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retard et fenêtre d&apos;ouverture modifiés (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Fonction de blocage activée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Fonction de déblocage activée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Time and date changed (%1)</source>
        <translation>Date et heure modifiées (%1)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Blocage horaire hebdomadaire modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORVIK Dallas key installed/changed (%1)</source>
        <translation>Clé Dallas ORVIK installée/modifiée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Serrure installée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Serrure retirée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Mode heure d&apos;été modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Accès au menu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accès à la fonction de blocage/déblocage (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link activé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link désactivé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuration modifiée (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuration modifiée à distance (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Closing periods changed (%1)</source>
        <translation>Périodes de fermeture modifiées (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Périodes d&apos;ouverture modifiées (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-time access activation (%1)</source>
        <translation>Activation de l&apos;accès unique (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codes dynamiques activés par logiciel (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Prolongation temporaire du blocage horaire modifiée (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porte ouverte (capteur REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porte fermée (capteur REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor not connected (%1)</source>
        <translation>Moteur non connecté (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor shorted (%1)</source>
        <translation>Moteur en court-circuit (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Porte ouverte (capteur REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Porte fermée (capteur REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor blocked (%1)</source>
        <translation>Moteur bloqué (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position C (%1)</source>
        <translation>Cellule photoélectrique position C (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position M (%1)</source>
        <translation>Cellule photoélectrique position M (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position A (%1)</source>
        <translation>Cellule photoélectrique position A (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RTC error (%1)</source>
        <translation>Erreur RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentation rétablie (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Redémarrage CPU (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware error (%1)</source>
        <translation>Erreur du micrologiciel (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Essai erroné (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Pénalité de temps (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Décompte interrompu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Pêne fermé (batterie faible) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Pêne fermé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Réinitialisation de la serrure (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock initial reset (%1)</source>
        <translation>Réinitialisation initiale de la serrure (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisation des mémoires et RTC (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/audit/infopage.cpp" line="-4"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/audit/infopage.cpp" line="+2"/>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user</source>
        <translation>Utilisateur dynamique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user %1</source>
        <translation>Utilisateur dynamique %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Serrure installée/retirée (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codes dynamiques activés (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/infopage.cpp" line="-32"/>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Download time and date: </source>
        <translation>Date et heure du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../src/audit/timelocktables.cpp" line="+8"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_add.cpp" line="+67"/>
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+19"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Fichiers Quorvane Halvex Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Fichiers Pdf (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/view/eventreport.cpp" line="+105"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Page %1 of %2</source>
        <extracomment>Footer of an exported page: %1 is the page number, %2 the number of pages.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+90"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attention&#xa0;: cette opération effacera toutes les données de la clé Dallas. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_summary.cpp" line="-59"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Shown: %1. Reset shows every event.</source>
        <translation>Affichés&#xa0;: %1. Effacer affiche tous les événements.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_print.cpp" line="+16"/>
        <source>Export shown rows to Excel</source>
        <translation>Exporter les lignes affichées vers Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export shown rows to PDF</source>
        <translation>Exporter les lignes affichées en PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_recent.cpp" line="+65"/>
        <source>No recent audits</source>
        <translation>Aucun audit récent</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_shortcuts.cpp" line="+59"/>
        <source>Start a new, empty audit (%1)</source>
        <extracomment>Tooltip of the New button; %1 is its key, e.g. Ctrl+N.</extracomment>
        <translation>Commencer un nouvel audit vide (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the audit to a file (%1)</source>
        <extracomment>Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.</extracomment>
        <translation>Enregistrer l&apos;audit dans un fichier (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an audit file (%1); the arrow lists the recent ones</source>
        <extracomment>Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.</extracomment>
        <translation>Ouvrir un fichier d&apos;audit (%1)&#xa0;; la flèche affiche les fichiers récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to Excel (%1) or to PDF (%2), or print (%3)</source>
        <extracomment>Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.</extracomment>
        <translation>Exporter vers Excel (%1) ou en PDF (%2), ou imprimer (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for interfaces again (%1)</source>
        <extracomment>Tooltip of the button beside the interface list; %1 is its key, e.g. F5.</extracomment>
        <translation>Rechercher à nouveau les interfaces (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/audittotals.cpp" line="+26"/>
        <source>%1, serial number %2</source>
        <extracomment>The device an audit came from: %1 is the lock&apos;s name, %2 its serial number.</extracomment>
        <translation>%1, numéro de série %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Events: %1</source>
        <translation>Événements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device: %1</source>
        <translation>Appareil&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New events: %1</source>
        <translation>Nouveaux événements&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../forms/progressdialog.ui" line="+44"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeyread.cpp" line="+20"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Clé Dallas non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Lecture de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>SecurityCodeLookup</name>
    <message>
        <location filename="../../src/acquire/core/securitycodelookup.cpp" line="+59"/>
        <source>The credential store cannot be reached or is locked: %1</source>
        <translation>Le trousseau d&apos;identifiants est inaccessible ou verrouillé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SecurityCodesDialog</name>
    <message>
        <location filename="../../forms/securitycodesdialog.ui" line="+17"/>
        <source>Security codes</source>
        <translation>Codes de sécurité</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Interface access code (8 hex digits):</source>
        <translation>Code d&apos;accès de l&apos;interface (8 chiffres hexadécimaux)&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ostrel identification code (6 hex digits):</source>
        <translation>Code d&apos;identification Ostrel (6 chiffres hexadécimaux)&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pavora and Kelvra identification code (6 hex digits):</source>
        <translation>Code d&apos;identification Pavora et Kelvra (6 chiffres hexadécimaux)&#xa0;:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Keep the codes in a file that only you may read</source>
        <translation>Conserver les codes dans un fichier lisible par vous seul</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Forget codes</source>
        <translation>Oublier les codes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/app/securitycodesdialog.cpp" line="+64"/>
        <source>The credential store cannot be reached: %1</source>
        <translation>Le trousseau d&apos;identifiants est inaccessible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are stored. Enter all three to replace them.</source>
        <translation>Les codes sont enregistrés. Saisissez-les tous les trois pour les remplacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are kept in the codes file. Enter all three to replace them.</source>
        <translation>Les codes sont conservés dans le fichier des codes. Saisissez-les tous les trois pour les remplacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No codes are stored.</source>
        <translation>Aucun code n&apos;est enregistré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 may be read only by your user account; anyone who can sign in as you, or an administrator, can read the codes in it.</source>
        <translation>Le fichier %1 n&apos;est lisible que par votre compte utilisateur&#xa0;; toute personne pouvant se connecter sous votre compte, ou un administrateur, peut y lire les codes.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enter the access code as 8 and each identification code as 6 hexadecimal digits.</source>
        <translation>Saisissez le code d&apos;accès sur 8 chiffres hexadécimaux et chaque code d&apos;identification sur 6.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The codes could not be stored: %1</source>
        <translation>Impossible d&apos;enregistrer les codes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>The codes could not be removed: %1</source>
        <translation>Impossible de supprimer les codes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../forms/selectlockdialog.ui" line="+25"/>
        <source>Number of events to download:</source>
        <translation>Nombre d&apos;événements à télécharger&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(0 = all)</source>
        <translation>(0 = tous)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Sélectionner la serrure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serrure 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serrure 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serrure 5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only new events</source>
        <translation>Nouveaux événements</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <location filename="../../forms/selectlockdialog2.ui" line="+20"/>
        <source>Select lock</source>
        <translation>Sélectionner la serrure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serrure 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serrure 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serrure 5</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../forms/settingsdialog.ui" line="+40"/>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>dd/mm/yyyy</source>
        <translation>jj/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/jj/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Format d&apos;heure</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Night hours</source>
        <translation>Heures de nuit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security codes...</source>
        <translation>Codes de sécurité...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update server...</source>
        <translation>Serveur mise à jour...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Record a link trace</source>
        <translation>Enregistrer la trace de liaison</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/app/tracefiledialog.cpp" line="+34"/>
        <source>Link trace file</source>
        <translation>Fichier de la trace de liaison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../../src/audit/eventkinds.cpp" line="+30"/>
        <location filename="../../src/view/summarycharts.cpp" line="+256"/>
        <source>Openings</source>
        <translation>Ouvertures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid codes</source>
        <translation>Codes valides</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong tries</source>
        <translation>Essais erronés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalties</source>
        <translation>Pénalités de temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silent alarms</source>
        <translation>Alarmes silencieuses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emergency opens</source>
        <translation>Ouvertures d&apos;urgence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time delays started</source>
        <translation>Retards d&apos;ouverture démarrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock changes</source>
        <translation>Modifications de l&apos;horloge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power and restarts</source>
        <translation>Alimentation et redémarrages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration and user changes</source>
        <translation>Modifications de configuration et d&apos;utilisateurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device faults</source>
        <translation>Défauts de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../../src/audit/summarytexts.cpp" line="+22"/>
        <source>Silent alarm</source>
        <translation>Alarme silencieuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open</source>
        <translation>Ouverture d&apos;urgence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three or more wrong tries within 10 minutes</source>
        <translation>Trois essais erronés ou plus en 10 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty</source>
        <translation>Pénalité de temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening at night or at the weekend</source>
        <translation>Ouverture la nuit ou le week-end</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening while the time lock kept the safe shut</source>
        <translation>Ouverture alors que le blocage horaire gardait le coffre fermé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock set back</source>
        <translation>Horloge reculée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock changed</source>
        <translation>Horloge modifiée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power loss or restart</source>
        <translation>Coupure d&apos;alimentation ou redémarrage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening by a disabled or deleted user</source>
        <translation>Ouverture par un utilisateur désactivé ou supprimé</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 wrong tries, the last at %2</source>
        <translation>%1 essais erronés, le dernier le %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opened at night, at the weekend</source>
        <translation>Ouvert la nuit, le week-end</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened at night</source>
        <translation>Ouvert la nuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened at the weekend</source>
        <translation>Ouvert le week-end</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period, outside the weekly time-lock hours</source>
        <translation>Ouvert pendant une période de fermeture, en dehors des heures du blocage horaire hebdomadaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period</source>
        <translation>Ouvert pendant une période de fermeture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened outside the weekly time-lock hours</source>
        <translation>Ouvert en dehors des heures du blocage horaire hebdomadaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded after an event of %1</source>
        <translation>Enregistré après un événement du %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opened after being deleted on %1</source>
        <translation>Ouvert après la suppression du %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened after being disabled on %1</source>
        <translation>Ouvert après la désactivation du %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The audit holds no time-lock configuration: openings were not checked against time locks.</source>
        <translation>L&apos;audit ne contient aucune configuration de blocage horaire&#xa0;: les ouvertures n&apos;ont pas été vérifiées par rapport aux blocages horaires.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No event was flagged.</source>
        <translation>Aucun événement signalé.</translation>
    </message>
    <message>
        <location filename="../../src/cli/command_summary.cpp" line="+63"/>
        <location filename="../../src/view/summarypage.cpp" line="+197"/>
        <location filename="../../src/view/summaryreport.cpp" line="+14"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>First event</source>
        <translation>Premier événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Last event</source>
        <translation>Dernier événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Span in days</source>
        <translation>Durée en jours</translation>
    </message>
    <message>
        <location filename="../../src/view/summarycharts.cpp" line="-154"/>
        <source>Openings by weekday and hour</source>
        <translation>Ouvertures par jour de la semaine et heure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events per day</source>
        <translation>Événements par jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Openings per user</source>
        <translation>Ouvertures par utilisateur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Other users</source>
        <translation>Autres utilisateurs</translation>
    </message>
    <message>
        <location filename="../../src/view/summarypage.cpp" line="-8"/>
        <location filename="../../src/view/summaryreport.cpp" line="+23"/>
        <source>Events by kind</source>
        <translation>Événements par type</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="-21"/>
        <source>Trail</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+66"/>
        <source>Flags</source>
        <translation>Signalements</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Flag</source>
        <translation>Signalement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location filename="../../src/view/summaryreport.cpp" line="-78"/>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 more in the event table</source>
        <translation>%1 de plus dans le tableau des événements</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Audit summary</source>
        <translation>Résumé de l&apos;audit</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+450"/>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/update/updatedialog.cpp" line="+157"/>
        <location line="+31"/>
        <source>Unable to download update</source>
        <translation>Impossible de télécharger la mise à jour</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+24"/>
        <location line="+23"/>
        <location line="+15"/>
        <location line="+19"/>
        <source>Unable to install update</source>
        <translation>Impossible d&apos;installer la mise à jour</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <location filename="../../forms/updateserverdialog.ui" line="+14"/>
        <source>Update server</source>
        <translation>Serveur de mise à jour</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server (host or host:port):</source>
        <translation>Serveur (hôte ou hôte:port)&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Forget password</source>
        <translation>Oublier le mot de passe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../src/update/updateserverdialog.cpp" line="+36"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>Le trousseau d&apos;identifiants est inaccessible, aucun mot de passe ne peut donc être conservé sur cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored. Type a new one to replace it.</source>
        <translation>Un mot de passe est enregistré. Saisissez-en un nouveau pour le remplacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored.</source>
        <translation>Aucun mot de passe n&apos;est enregistré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server as a host name or address, optionally followed by a colon and a port number.</source>
        <translation>Saisissez le serveur sous forme de nom d&apos;hôte ou d&apos;adresse, suivi éventuellement de deux-points et d&apos;un numéro de port.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The password could not be stored: %1</source>
        <translation>Impossible d&apos;enregistrer le mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The password could not be removed: %1</source>
        <translation>Impossible de supprimer le mot de passe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <location filename="../../forms/userslogdialog.ui" line="+14"/>
        <source>Users log</source>
        <translation>Journal des utilisateurs</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed by</source>
        <translation>Installé par</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../src/audit/userslog.cpp" line="+12"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Master 2</source>
        <translation>Master 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager 2</source>
        <translation>Manager 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central administrator</source>
        <translation>Administrateur central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No log</source>
        <translation>Aucun enregistrement</translation>
    </message>
</context>
<context>
    <name>UsersLogWorker</name>
    <message>
        <location filename="../../src/acquire/core/userslogdownload.cpp" line="+40"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Pas de réponse de la serrure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Micrologiciel de la serrure non compatible avec cette fonction</translation>
    </message>
</context>
<context>
    <name>WorkerTrace</name>
    <message>
        <location filename="../../src/acquire/workertrace.cpp" line="+18"/>
        <source>The link trace could not be written: %1</source>
        <translation>Impossible d&apos;écrire la trace de liaison&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeywrite.cpp" line="+17"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Clé Dallas non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Écriture de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
</TS>
