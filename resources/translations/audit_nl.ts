<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../forms/aboutdialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Over Qt</translation>
    </message>
    <message>
        <location filename="../../src/update/aboutdialog.cpp" line="+41"/>
        <source>Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved.</source>
        <translation>Servicetool voor de kluissloten Pavora, Kelvra en Ostrel. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone:</source>
        <translation>Telefoon:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The update server is not set</source>
        <translation>De updateserver is niet ingesteld</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server&apos;s password cannot be read from the credential store: %1</source>
        <translation>Het wachtwoord van de updateserver kan niet uit de wachtwoordopslag worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No update available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../../src/archive/archive.cpp" line="+96"/>
        <source>The database driver %1 is not installed.</source>
        <translation>Het databasestuurprogramma %1 is niet geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Kan het archief %1 niet openen: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is not open.</source>
        <translation>Het archief is niet geopend.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveconnection.cpp" line="+82"/>
        <source>The archive database failed: %1</source>
        <translation>Fout in de archiefdatabase: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the archive database was lost (%1). Nothing was changed by what failed; try again once the database can be reached.</source>
        <translation>De verbinding met de archiefdatabase is verbroken (%1). Wat mislukte heeft niets gewijzigd; probeer het opnieuw zodra de database bereikbaar is.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivedaudit.cpp" line="+211"/>
        <source>The audit does not name its device (no serial number of a lock, no identification of a keypad), so it cannot be archived.</source>
        <translation>De audit noemt zijn apparaat niet (geen serienummer van een slot, geen identificatie van een toetsenbord) en kan dus niet worden gearchiveerd.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivelocation.cpp" line="+59"/>
        <location line="+17"/>
        <source>The database address is not of the form %1.</source>
        <translation>Het databaseadres heeft niet de vorm %1.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The database address must not hold a password: the password is kept in the credential store.</source>
        <translation>Het databaseadres mag geen wachtwoord bevatten: het wachtwoord wordt in de wachtwoordopslag bewaard.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database address must not hold options after the database name.</source>
        <translation>Het databaseadres mag na de databasenaam geen opties bevatten.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The database address names no file.</source>
        <translation>Het databaseadres noemt geen bestand.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown database address &quot;%1&quot;: use sqlite:PATH or postgresql://USER@HOST[:PORT]/DB.</source>
        <translation>Onbekend databaseadres &quot;%1&quot;: gebruik sqlite:PATH of postgresql://USER@HOST[:PORT]/DB.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveschema.cpp" line="+146"/>
        <source>The archive was made by a newer version of the program (schema %1; this one knows up to %2): update the program to use it.</source>
        <translation>Het archief is gemaakt door een nieuwere versie van het programma (schema %1; deze kent tot en met %2): werk het programma bij om het te gebruiken.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveverify.cpp" line="+99"/>
        <source>Audit %1: its file bytes do not match their SHA-256.</source>
        <translation>Audit %1: de bytes van het bestand komen niet overeen met hun SHA-256.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Audit %1: the events it added do not match their digest (an event was changed, added or removed).</source>
        <translation>Audit %1: de gebeurtenissen die hij toevoegde komen niet overeen met hun vingerafdruk (een gebeurtenis is gewijzigd, toegevoegd of verwijderd).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audit %1: its row does not match its hash (a value of it was changed).</source>
        <translation>Audit %1: de rij komt niet overeen met de hash (een waarde ervan is gewijzigd).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Audit %1 is missing from the chain.</source>
        <translation>Audit %1 ontbreekt in de keten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audit %1: its link to audit %2 is broken.</source>
        <translation>Audit %1: de schakel naar audit %2 is verbroken.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chain ends at audit %1, but the archive records audit %2 as its newest (audits were removed, or the record was changed).</source>
        <translation>De keten eindigt bij audit %1, maar het archief noemt audit %2 als de nieuwste (er zijn audits verwijderd of de registratie is gewijzigd).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive holds %1 events that no audit added.</source>
        <translation>Het archief bevat %1 gebeurtenissen die geen enkele audit heeft toegevoegd.</translation>
    </message>
    <message>
        <location filename="../../src/archive/sqlitedialect.cpp" line="+19"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Kan de map %1 niet aanmaken.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_export.cpp" line="+31"/>
        <source>The archive holds no audit %1.</source>
        <translation>Het archief bevat geen audit %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_verify.cpp" line="+22"/>
        <source>The archive has been changed: %1</source>
        <translation>Het archief is gewijzigd: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive is intact: %1 audits, %2 events. Newest link: %3</source>
        <translation>Het archief is intact: %1 audits, %2 gebeurtenissen. Nieuwste schakel: %3</translation>
    </message>
    <message>
        <location filename="../../src/cli/archivecommand.cpp" line="+77"/>
        <source>No password for this database is kept in the credential store; the server was asked without one unless PGPASSWORD or ~/.pgpass gave it.</source>
        <translation>Voor deze database is geen wachtwoord in de wachtwoordopslag bewaard; de server is zonder wachtwoord benaderd, tenzij PGPASSWORD of ~/.pgpass er een gaf.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No archived device has the serial number or identification &quot;%1&quot;.</source>
        <translation>Geen gearchiveerd apparaat heeft het serienummer of de identificatie &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ArchiveController</name>
    <message>
        <location filename="../../src/app/archivecontroller.cpp" line="+34"/>
        <source>Site of %1 (where it is installed, for example the bank and its address):</source>
        <translation>Locatie van %1 (waar het geïnstalleerd is, bijvoorbeeld de bank en haar adres):</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The archive could not be opened.</source>
        <translation>Het archief kon niet worden geopend.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+20"/>
        <location line="+220"/>
        <source>Reading the archive...</source>
        <translation>Archief lezen...</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Saving the site...</source>
        <translation>Locatie opslaan...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The event table shows a search of the archive, not an audit.</source>
        <translation>De gebeurtenissentabel toont een zoekopdracht in het archief, geen audit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no audit to add: download, read or open one first.</source>
        <translation>Er is geen audit om toe te voegen: download, lees of open er eerst een.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+18"/>
        <location line="+7"/>
        <source>Adding to the archive...</source>
        <translation>Toevoegen aan het archief...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+36"/>
        <location line="+38"/>
        <location line="+58"/>
        <source>Cancelled.</source>
        <translation>Geannuleerd.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>The audit was not added to the archive.</source>
        <translation>De audit is niet aan het archief toegevoegd.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Added to the archive as audit %1: %2 events, %3 of them new.</source>
        <translation>Aan het archief toegevoegd als audit %1: %2 gebeurtenissen, waarvan %3 nieuw.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This audit is already in the archive (audit %1).</source>
        <translation>Deze audit staat al in het archief (audit %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The audit could not be added to the archive: %1</source>
        <translation>De audit kon niet aan het archief worden toegevoegd: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter the users as numbers separated by commas: 0 the Master, 1 the Manager, dN the dynamic user N.</source>
        <translation>Voer de gebruikers in als getallen gescheiden door komma&apos;s: 0 de Master, 1 de Manager, dN de dynamische gebruiker N.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The search failed.</source>
        <translation>De zoekopdracht is mislukt.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+52"/>
        <source>Archive search</source>
        <translation>Zoeken in archief</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The search found more than %1 events; the newest %1 are shown. Narrow the search to see the others.</source>
        <translation>De zoekopdracht vond meer dan %1 gebeurtenissen; de nieuwste %1 worden getoond. Verfijn de zoekopdracht om de andere te zien.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive search: %1 events</source>
        <translation>Zoeken in archief: %1 gebeurtenissen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>archived audit %1</source>
        <translation>gearchiveerde audit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The archived audit could not be read.</source>
        <translation>De gearchiveerde audit kon niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archived audit %1 opened.</source>
        <translation>Gearchiveerde audit %1 geopend.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../src/app/mainwindow_archive.cpp" line="+30"/>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../../forms/archivepage.ui" line="+11"/>
        <source>Archive:</source>
        <translation>Archief:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Database...</source>
        <translation>Database...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add every downloaded, key-read or opened audit to the archive</source>
        <translation>Elke gedownloade, van een sleutel gelezen of geopende audit aan het archief toevoegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audits</source>
        <translation>Audits</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last audit</source>
        <translation>Laatste audit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site...</source>
        <translation>Locatie...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audits of the device</source>
        <translation>Audits van het apparaat</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Archived</source>
        <translation>Gearchiveerd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Herkomst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Technician</source>
        <translation>Monteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New events</source>
        <translation>Nieuwe gebeurtenissen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Search all audits</source>
        <translation>Zoeken in alle audits</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Devices:</source>
        <translation>Apparaten:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sites:</source>
        <translation>Locaties:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Users:</source>
        <translation>Gebruikers:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>e.g. 0, 12, d1029</source>
        <translation>bijv. 0, 12, d1029</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events:</source>
        <translation>Gebeurtenissen:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add to archive</source>
        <translation>Aan archief toevoegen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/view/archivepage.cpp" line="+172"/>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key</source>
        <translation>Dallas-sleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsDialog</name>
    <message>
        <location filename="../../forms/archivesettingsdialog.ui" line="+14"/>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On this computer (a SQLite file)</source>
        <translation>Op deze computer (een SQLite-bestand)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On a PostgreSQL server, shared by the team</source>
        <translation>Op een PostgreSQL-server, gedeeld door het team</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encryption:</source>
        <translation>Versleuteling:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Technician:</source>
        <translation>Monteur:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Forget password</source>
        <translation>Wachtwoord wissen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/app/archivesettingsdialog.cpp" line="+24"/>
        <source>Encrypted, the server&apos;s certificate and name checked</source>
        <translation>Versleuteld, certificaat en naam van de server gecontroleerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server&apos;s certificate checked</source>
        <translation>Versleuteld, certificaat van de server gecontroleerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server not checked</source>
        <translation>Versleuteld, server niet gecontroleerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not encrypted</source>
        <translation>Niet versleuteld</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter the file of the archive.</source>
        <translation>Voer het bestand van het archief in.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter the server (a host name or address), the database and the user name.</source>
        <translation>Voer de server (een hostnaam of adres), de database en de gebruikersnaam in.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>De wachtwoordopslag is niet bereikbaar, dus op deze computer kan geen wachtwoord worden bewaard: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored for this database. Type a new one to replace it.</source>
        <translation>Voor deze database is een wachtwoord opgeslagen. Typ een nieuw om het te vervangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored for this database.</source>
        <translation>Voor deze database is geen wachtwoord opgeslagen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password could not be stored: %1</source>
        <translation>Het wachtwoord kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The password could not be removed: %1</source>
        <translation>Het wachtwoord kon niet worden verwijderd: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Archives (*.sqlite)</source>
        <translation>Archieven (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <location filename="../../src/acquire/core/codesfile.cpp" line="+46"/>
        <source>codes file %1 not found</source>
        <translation>codebestand %1 niet gevonden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is a symbolic link</source>
        <translation>codebestand %1 geweigerd: het is een symbolische koppeling</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is not a regular file</source>
        <translation>codebestand %1 geweigerd: het is geen gewoon bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it belongs to another user</source>
        <translation>codebestand %1 geweigerd: het is van een andere gebruiker</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>codes file %1 refused: others may read or change it (chmod 600 it)</source>
        <translation>codebestand %1 geweigerd: anderen kunnen het lezen of wijzigen (beveilig het met chmod 600)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>codes file %1 cannot be read: %2</source>
        <translation>codebestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>codes file %1 refused: it is larger than 4 KiB</source>
        <translation>codebestand %1 geweigerd: het is groter dan 4 KiB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 needs the lines access= (8 hex digits), ostrel= and other= (6 hex digits each)</source>
        <translation>codebestand %1 moet de regels access= (8 hexadecimale cijfers), ostrel= en other= (elk 6 hexadecimale cijfers) bevatten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the folder %1 cannot be created</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <location filename="../../src/link/deviceaccess.cpp" line="+68"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access).</source>
        <translation>Geen toestemming voor %1: installeer het pakket %2 en sluit de interface opnieuw aan (de apparaatregel ervan geeft de aangemelde gebruiker toegang).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access), or join the group &quot;%3&quot; and log in again.</source>
        <translation>Geen toestemming voor %1: installeer het pakket %2 en sluit de interface opnieuw aan (de apparaatregel ervan geeft de aangemelde gebruiker toegang), of word lid van de groep &quot;%3&quot; en meld u opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../src/acquire/core/auditdownload.cpp" line="+62"/>
        <source>Downloading audit...</source>
        <translation>Audit downloaden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Kan de USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Geen antwoord van het toetsenbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Geen antwoord van het slot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>De codes van de interface zijn niet ingesteld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking the events read so far: %1 of %2</source>
        <translation>Reeds gelezen gebeurtenissen controleren: %1 van %2</translation>
    </message>
    <message>
        <location filename="../../src/acquire/core/auditdownload_newevents.cpp" line="+11"/>
        <source>New events found: %1</source>
        <translation>Nieuwe gebeurtenissen gevonden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The earlier audit is not of this device: the whole audit is downloaded.</source>
        <translation>De eerdere audit is niet van dit apparaat: de volledige audit wordt gedownload.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.</source>
        <translation>De nieuwste gebeurtenissen van de eerdere audit staan niet meer in het apparaat: de volledige audit is gedownload.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 new events: only the newest %1 were downloaded, without the earlier audit.</source>
        <translation>Meer dan %1 nieuwe gebeurtenissen: alleen de nieuwste %1 zijn gedownload, zonder de eerdere audit.</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../src/acquire/core/timelockdownload.cpp" line="+88"/>
        <source>Downloading time lock...</source>
        <translation>Tijdslot downloaden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Kan de USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Geen antwoord van het toetsenbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>De codes van de interface zijn niet ingesteld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+75"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export Audit</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-sleutel
aanmaken</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-sleutel
lezen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+16"/>
        <location filename="../../src/view/summaryreport.cpp" line="+71"/>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <location filename="../../src/view/summaryreport.cpp" line="+9"/>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <location filename="../../src/view/summaryreport.cpp" line="-3"/>
        <location line="+5"/>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location filename="../../src/view/summaryreport.cpp" line="-4"/>
        <source>Firmware date:</source>
        <translation>Firmwaredatum:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <location filename="../../src/view/summaryreport.cpp" line="-11"/>
        <source>Lock</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location line="+89"/>
        <location filename="../../src/view/summaryreport.cpp" line="+13"/>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>Time delay:</source>
        <translation>Openingsvertraging:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Open window:</source>
        <translation>Openingsvenster:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Time Lock</source>
        <translation>Tijdslot</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Closing periods</source>
        <translation>Sluitingsperiodes</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opening periods</source>
        <translation>Openingsperiodes</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Daylight saving time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Time Lock 1</source>
        <translation>Tijdslot 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 2</source>
        <translation>Tijdslot 2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 3</source>
        <translation>Tijdslot 3</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow.cpp" line="+99"/>
        <source>Export to Pdf</source>
        <translation>Exporteren naar Pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary to PDF</source>
        <translation>Samenvatting exporteren naar Pdf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvra (2 users) Audit</source>
        <translation>Kelvra-audit (2 gebruikers)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvra Audit</source>
        <translation>Kelvra-audit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavora Audit</source>
        <translation>Pavora-audit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel Audit</source>
        <translation>Ostrel-audit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock - DST</source>
        <translation>Tijdslot - zomertijd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel users log</source>
        <translation>Ostrel-gebruikerslogboek</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_userslog.cpp" line="+45"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>De interface is nog bezig met het gebruikerslogboek; probeer het opnieuw</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_devices.cpp" line="+60"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Geen USB-interface gevonden</translation>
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
        <translation>Apparaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../../src/audit/infopage.cpp" line="+54"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+1"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+9"/>
        <source>Closing time</source>
        <translation>Sluitingstijd</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Opening time</source>
        <translation>Openingstijd</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Set</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Legen</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_export.cpp" line="+100"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+47"/>
        <location filename="../../src/app/mainwindow_summary.cpp" line="+111"/>
        <location filename="../../src/cli/command_export.cpp" line="+35"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Kan het bestand niet opslaan</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="-10"/>
        <source>A search of the archive cannot be saved as an audit file: export it instead.</source>
        <translation>Een zoekopdracht in het archief kan niet als auditbestand worden opgeslagen: exporteer deze.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>De audit is niet opgeslagen. Wilt u deze nu opslaan?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+44"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
    <message>
        <location filename="../../src/audit/auditfile.cpp" line="+136"/>
        <source>File not valid</source>
        <translation>Bestand ongeldig</translation>
    </message>
    <message>
        <location filename="../../src/audit/dallasaudit.cpp" line="+8"/>
        <source>CRC error</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key data error</source>
        <translation>Gegevensfout in Dallas-sleutel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dallas audit key is empty</source>
        <translation>De Dallas-auditsleutel is leeg</translation>
    </message>
    <message>
        <location filename="../../src/audit/eventtexts.cpp" line="-2"/>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Valid code (%1)</source>
        <translation>Geldige code (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in openstand (schoot niet open) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Bolt open (%1)</source>
        <translation>Schoot open (%1)</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in openstand (batterij zwak - schoot niet open) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Schoot open (batterij zwak) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Openingsvenster gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Variabele openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Geldige code met stil alarm (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blokkering op afstand (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterij zwak bij openen gedetecteerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Motor timeout (%1)</source>
        <translation>Time-out motor (%1)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>User enabled (%1)</source>
        <translation>Gebruiker ingeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Gebruiker geïnstalleerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Gebruiker uitgeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Gebruiker verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Voorconfiguratie beëindigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open (%1)</source>
        <translation>Noodopening (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (%1)</source>
        <translation>Motor sluit (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor sluit (batterij zwak) (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing mode changed (%1)</source>
        <translation>Sluitmodus gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immediate time lock activated (%1)</source>
        <translation>Direct tijdslot geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Openingsvertraging en openingsvenster gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Blokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Deblokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Time and date changed (%1)</source>
        <translation>Datum en tijd gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Weektijdslot gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORVIK Dallas key installed/changed (%1)</source>
        <translation>ORVIK-Dallas-sleutel geïnstalleerd/gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Slot geïnstalleerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Slot verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Zomertijdmodus gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Menutoegang (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Toegang tot blokkeer-/deblokkeerfunctie (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link ingeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link uitgeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuratie gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuratie op afstand gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Closing periods changed (%1)</source>
        <translation>Sluitingsperiodes gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Openingsperiodes gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-time access activation (%1)</source>
        <translation>Eenmalige toegang geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische codes via software geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Tijdelijke tijdslotverlenging gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Deur geopend (REED-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Deur gesloten (REED-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor not connected (%1)</source>
        <translation>Motor niet aangesloten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor shorted (%1)</source>
        <translation>Motor kortgesloten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Deur geopend (REED2-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Deur gesloten (REED2-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor blocked (%1)</source>
        <translation>Motor geblokkeerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position C (%1)</source>
        <translation>Fotocel positie C (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position M (%1)</source>
        <translation>Fotocel positie M (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position A (%1)</source>
        <translation>Fotocel positie A (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RTC error (%1)</source>
        <translation>RTC-fout (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Voeding hersteld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>CPU-herstart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware error (%1)</source>
        <translation>Firmwarefout (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Foutieve poging (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Strafvertraging (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Aftelling gestopt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Schoot gesloten (batterij zwak) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Schoot gesloten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Slotreset (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock initial reset (%1)</source>
        <translation>Initiële slotreset (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisatie geheugens en RTC (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Option %1</source>
        <translation>Optie %1</translation>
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
        <translation>Dynamische gebruiker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user %1</source>
        <translation>Dynamische gebruiker %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Slot geïnstalleerd/verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische codes ingeschakeld (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/infopage.cpp" line="-32"/>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Download time and date: </source>
        <translation>Downloaddatum en -tijd: </translation>
    </message>
    <message>
        <location filename="../../src/audit/timelocktables.cpp" line="+8"/>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_add.cpp" line="+67"/>
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+19"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Quorvane Halvex Audit-bestanden (*.aud)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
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
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+90"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Waarschuwing: deze bewerking wist alle gegevens in de Dallas-sleutel. Wilt u doorgaan?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_summary.cpp" line="-59"/>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Shown: %1. Reset shows every event.</source>
        <translation>Getoond: %1. Legen toont alle gebeurtenissen.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_print.cpp" line="+16"/>
        <source>Export shown rows to Excel</source>
        <translation>Getoonde rijen exporteren naar Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export shown rows to PDF</source>
        <translation>Getoonde rijen exporteren naar PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print preview...</source>
        <translation>Afdrukvoorbeeld...</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_recent.cpp" line="+65"/>
        <source>No recent audits</source>
        <translation>Geen recente audits</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_shortcuts.cpp" line="+59"/>
        <source>Start a new, empty audit (%1)</source>
        <extracomment>Tooltip of the New button; %1 is its key, e.g. Ctrl+N.</extracomment>
        <translation>Een nieuwe, lege audit beginnen (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the audit to a file (%1)</source>
        <extracomment>Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.</extracomment>
        <translation>De audit in een bestand opslaan (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an audit file (%1); the arrow lists the recent ones</source>
        <extracomment>Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.</extracomment>
        <translation>Een auditbestand openen (%1); de pijl toont de recente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to Excel (%1) or to PDF (%2), or print (%3)</source>
        <extracomment>Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.</extracomment>
        <translation>Exporteren naar Excel (%1) of naar PDF (%2), of afdrukken (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for interfaces again (%1)</source>
        <extracomment>Tooltip of the button beside the interface list; %1 is its key, e.g. F5.</extracomment>
        <translation>Opnieuw naar interfaces zoeken (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/audittotals.cpp" line="+26"/>
        <source>%1, serial number %2</source>
        <extracomment>The device an audit came from: %1 is the lock&apos;s name, %2 its serial number.</extracomment>
        <translation>%1, serienummer %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Events: %1</source>
        <translation>Gebeurtenissen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Van %1 tot %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device: %1</source>
        <translation>Apparaat: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New events: %1</source>
        <translation>Nieuwe gebeurtenissen: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../forms/progressdialog.ui" line="+44"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeyread.cpp" line="+20"/>
        <source>Unable to open USB interface</source>
        <translation>Kan de USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-sleutel ongeldig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Dallas-sleutel lezen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>SecurityCodeLookup</name>
    <message>
        <location filename="../../src/acquire/core/securitycodelookup.cpp" line="+59"/>
        <source>The credential store cannot be reached or is locked: %1</source>
        <translation>De wachtwoordopslag is niet bereikbaar of vergrendeld: %1</translation>
    </message>
</context>
<context>
    <name>SecurityCodesDialog</name>
    <message>
        <location filename="../../forms/securitycodesdialog.ui" line="+17"/>
        <source>Security codes</source>
        <translation>Beveiligingscodes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Interface access code (8 hex digits):</source>
        <translation>Toegangscode van de interface (8 hexcijfers):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ostrel identification code (6 hex digits):</source>
        <translation>Identificatiecode Ostrel (6 hexcijfers):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pavora and Kelvra identification code (6 hex digits):</source>
        <translation>Identificatiecode Pavora en Kelvra (6 hexcijfers):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Keep the codes in a file that only you may read</source>
        <translation>Codes bewaren in een bestand dat alleen u mag lezen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Forget codes</source>
        <translation>Codes wissen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/app/securitycodesdialog.cpp" line="+64"/>
        <source>The credential store cannot be reached: %1</source>
        <translation>De wachtwoordopslag is niet bereikbaar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are stored. Enter all three to replace them.</source>
        <translation>Er zijn codes opgeslagen. Voer alle drie in om ze te vervangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are kept in the codes file. Enter all three to replace them.</source>
        <translation>De codes staan in het codebestand. Voer alle drie in om ze te vervangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No codes are stored.</source>
        <translation>Er zijn geen codes opgeslagen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 may be read only by your user account; anyone who can sign in as you, or an administrator, can read the codes in it.</source>
        <translation>Het bestand %1 mag alleen door uw gebruikersaccount worden gelezen; iedereen die zich als u kan aanmelden, of een beheerder, kan de codes erin lezen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enter the access code as 8 and each identification code as 6 hexadecimal digits.</source>
        <translation>Voer de toegangscode in als 8 en elke identificatiecode als 6 hexadecimale cijfers.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The codes could not be stored: %1</source>
        <translation>De codes konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>The codes could not be removed: %1</source>
        <translation>De codes konden niet worden verwijderd: %1</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../forms/selectlockdialog.ui" line="+25"/>
        <source>Number of events to download:</source>
        <translation>Aantal te downloaden gebeurtenissen:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Slot selecteren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Slot 5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only new events</source>
        <translation>Alleen nieuwe</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <location filename="../../forms/selectlockdialog2.ui" line="+20"/>
        <source>Select lock</source>
        <translation>Slot selecteren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Slot 5</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../forms/settingsdialog.ui" line="+40"/>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/jjjj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/jjjj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Night hours</source>
        <translation>Nachturen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security codes...</source>
        <translation>Beveiligingscodes...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update server...</source>
        <translation>Updateserver...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Record a link trace</source>
        <translation>Verbindingstrace vastleggen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/app/tracefiledialog.cpp" line="+34"/>
        <source>Link trace file</source>
        <translation>Bestand van de verbindingstrace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../../src/audit/eventkinds.cpp" line="+30"/>
        <location filename="../../src/view/summarycharts.cpp" line="+256"/>
        <source>Openings</source>
        <translation>Openingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid codes</source>
        <translation>Geldige codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong tries</source>
        <translation>Foutieve pogingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalties</source>
        <translation>Strafvertragingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silent alarms</source>
        <translation>Stille alarmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emergency opens</source>
        <translation>Noodopeningen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time delays started</source>
        <translation>Openingsvertragingen gestart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock changes</source>
        <translation>Klokwijzigingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power and restarts</source>
        <translation>Voeding en herstarts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low battery</source>
        <translation>Batterij zwak</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration and user changes</source>
        <translation>Configuratie- en gebruikerswijzigingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device faults</source>
        <translation>Apparaatstoringen</translation>
    </message>
    <message>
        <location filename="../../src/audit/summarytexts.cpp" line="+22"/>
        <source>Silent alarm</source>
        <translation>Stil alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open</source>
        <translation>Noodopening</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three or more wrong tries within 10 minutes</source>
        <translation>Drie of meer foutieve pogingen binnen 10 minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty</source>
        <translation>Strafvertraging</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening at night or at the weekend</source>
        <translation>Opening &apos;s nachts of in het weekend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening while the time lock kept the safe shut</source>
        <translation>Opening terwijl het tijdslot de kluis gesloten hield</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock set back</source>
        <translation>Klok teruggezet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock changed</source>
        <translation>Klok gewijzigd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power loss or restart</source>
        <translation>Voedingsonderbreking of herstart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening by a disabled or deleted user</source>
        <translation>Opening door een uitgeschakelde of verwijderde gebruiker</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 wrong tries, the last at %2</source>
        <translation>%1 foutieve pogingen, de laatste op %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opened at night, at the weekend</source>
        <translation>&apos;s Nachts geopend, in het weekend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened at night</source>
        <translation>&apos;s Nachts geopend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened at the weekend</source>
        <translation>In het weekend geopend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period, outside the weekly time-lock hours</source>
        <translation>Geopend in een sluitingsperiode, buiten de uren van het weektijdslot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period</source>
        <translation>Geopend in een sluitingsperiode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened outside the weekly time-lock hours</source>
        <translation>Geopend buiten de uren van het weektijdslot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded after an event of %1</source>
        <translation>Vastgelegd na een gebeurtenis van %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opened after being deleted on %1</source>
        <translation>Geopend na verwijdering op %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened after being disabled on %1</source>
        <translation>Geopend na uitschakeling op %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The audit holds no time-lock configuration: openings were not checked against time locks.</source>
        <translation>De audit bevat geen tijdslotconfiguratie: de openingen zijn niet aan tijdsloten getoetst.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No event was flagged.</source>
        <translation>Geen gebeurtenis gemarkeerd.</translation>
    </message>
    <message>
        <location filename="../../src/cli/command_summary.cpp" line="+63"/>
        <location filename="../../src/view/summarypage.cpp" line="+197"/>
        <location filename="../../src/view/summaryreport.cpp" line="+14"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>First event</source>
        <translation>Eerste gebeurtenis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Last event</source>
        <translation>Laatste gebeurtenis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Span in days</source>
        <translation>Duur in dagen</translation>
    </message>
    <message>
        <location filename="../../src/view/summarycharts.cpp" line="-154"/>
        <source>Openings by weekday and hour</source>
        <translation>Openingen per weekdag en uur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events per day</source>
        <translation>Gebeurtenissen per dag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Openings per user</source>
        <translation>Openingen per gebruiker</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Other users</source>
        <translation>Andere gebruikers</translation>
    </message>
    <message>
        <location filename="../../src/view/summarypage.cpp" line="-8"/>
        <location filename="../../src/view/summaryreport.cpp" line="+23"/>
        <source>Events by kind</source>
        <translation>Gebeurtenissen per soort</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="-21"/>
        <source>Trail</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+66"/>
        <source>Flags</source>
        <translation>Markeringen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Flag</source>
        <translation>Markering</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../../src/view/summaryreport.cpp" line="-78"/>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 more in the event table</source>
        <translation>nog %1 in de gebeurtenissentabel</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Audit summary</source>
        <translation>Samenvatting van de audit</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+450"/>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Update downloaden...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/update/updatedialog.cpp" line="+157"/>
        <location line="+31"/>
        <source>Unable to download update</source>
        <translation>Kan de update niet downloaden</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+24"/>
        <location line="+23"/>
        <location line="+15"/>
        <location line="+19"/>
        <source>Unable to install update</source>
        <translation>Kan de update niet installeren</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <location filename="../../forms/updateserverdialog.ui" line="+14"/>
        <source>Update server</source>
        <translation>Updateserver</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server (host or host:port):</source>
        <translation>Server (host of host:poort):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Forget password</source>
        <translation>Wachtwoord wissen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../src/update/updateserverdialog.cpp" line="+36"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>De wachtwoordopslag is niet bereikbaar, dus op deze computer kan geen wachtwoord worden bewaard: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored. Type a new one to replace it.</source>
        <translation>Er is een wachtwoord opgeslagen. Typ een nieuw wachtwoord om het te vervangen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored.</source>
        <translation>Er is geen wachtwoord opgeslagen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server as a host name or address, optionally followed by a colon and a port number.</source>
        <translation>Voer de server in als hostnaam of adres, eventueel gevolgd door een dubbele punt en een poortnummer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The password could not be stored: %1</source>
        <translation>Het wachtwoord kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The password could not be removed: %1</source>
        <translation>Het wachtwoord kon niet worden verwijderd: %1</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <location filename="../../forms/userslogdialog.ui" line="+14"/>
        <source>Users log</source>
        <translation>Gebruikerslogboek</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed by</source>
        <translation>Geïnstalleerd door</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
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
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central administrator</source>
        <translation>Centrale beheerder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No log</source>
        <translation>Geen registratie</translation>
    </message>
</context>
<context>
    <name>UsersLogWorker</name>
    <message>
        <location filename="../../src/acquire/core/userslogdownload.cpp" line="+40"/>
        <source>Unable to open USB interface</source>
        <translation>Kan de USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Geen antwoord van het slot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware van het slot niet compatibel met deze functie</translation>
    </message>
</context>
<context>
    <name>WorkerTrace</name>
    <message>
        <location filename="../../src/acquire/workertrace.cpp" line="+18"/>
        <source>The link trace could not be written: %1</source>
        <translation>De verbindingstrace kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeywrite.cpp" line="+17"/>
        <source>Unable to open USB interface</source>
        <translation>Kan de USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-sleutel ongeldig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Dallas-sleutel schrijven...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
</TS>
