<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <location filename="../../src/update/aboutdialog.cpp" line="+41"/>
        <source>Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved.</source>
        <translation>Servicesoftware für die Tresorschlösser Pavora, Kelvra und Ostrel. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The update server is not set</source>
        <translation>Der Update-Server ist nicht eingestellt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server&apos;s password cannot be read from the credential store: %1</source>
        <translation>Das Passwort des Update-Servers kann nicht aus dem Schlüsselbund gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../../src/archive/archive.cpp" line="+96"/>
        <source>The database driver %1 is not installed.</source>
        <translation>Der Datenbanktreiber %1 ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Das Archiv %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is not open.</source>
        <translation>Das Archiv ist nicht geöffnet.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveconnection.cpp" line="+82"/>
        <source>The archive database failed: %1</source>
        <translation>Fehler der Archivdatenbank: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the archive database was lost (%1). Nothing was changed by what failed; try again once the database can be reached.</source>
        <translation>Die Verbindung zur Archivdatenbank wurde unterbrochen (%1). Der fehlgeschlagene Vorgang hat nichts verändert; versuchen Sie es erneut, sobald die Datenbank erreichbar ist.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivedaudit.cpp" line="+211"/>
        <source>The audit does not name its device (no serial number of a lock, no identification of a keypad), so it cannot be archived.</source>
        <translation>Das Protokoll nennt sein Gerät nicht (keine Seriennummer eines Schlosses, keine Kennung einer Eingabeeinheit) und kann daher nicht archiviert werden.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivelocation.cpp" line="+59"/>
        <location line="+17"/>
        <source>The database address is not of the form %1.</source>
        <translation>Die Datenbankadresse hat nicht die Form %1.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The database address must not hold a password: the password is kept in the credential store.</source>
        <translation>Die Datenbankadresse darf kein Passwort enthalten: Das Passwort wird im Schlüsselbund aufbewahrt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database address must not hold options after the database name.</source>
        <translation>Die Datenbankadresse darf nach dem Datenbanknamen keine Optionen enthalten.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The database address names no file.</source>
        <translation>Die Datenbankadresse nennt keine Datei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown database address &quot;%1&quot;: use sqlite:PATH or postgresql://USER@HOST[:PORT]/DB.</source>
        <translation>Unbekannte Datenbankadresse „%1“: Verwenden Sie sqlite:PATH oder postgresql://USER@HOST[:PORT]/DB.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveschema.cpp" line="+146"/>
        <source>The archive was made by a newer version of the program (schema %1; this one knows up to %2): update the program to use it.</source>
        <translation>Das Archiv wurde mit einer neueren Version des Programms angelegt (Schema %1; diese kennt bis %2): Aktualisieren Sie das Programm, um es zu verwenden.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveverify.cpp" line="+99"/>
        <source>Audit %1: its file bytes do not match their SHA-256.</source>
        <translation>Protokoll %1: Die Bytes der Datei stimmen nicht mit ihrem SHA-256 überein.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Audit %1: the events it added do not match their digest (an event was changed, added or removed).</source>
        <translation>Protokoll %1: Die hinzugefügten Ereignisse stimmen nicht mit ihrer Prüfsumme überein (ein Ereignis wurde geändert, hinzugefügt oder entfernt).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audit %1: its row does not match its hash (a value of it was changed).</source>
        <translation>Protokoll %1: Die Zeile stimmt nicht mit ihrem Hash überein (einer ihrer Werte wurde geändert).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Audit %1 is missing from the chain.</source>
        <translation>Protokoll %1 fehlt in der Kette.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audit %1: its link to audit %2 is broken.</source>
        <translation>Protokoll %1: Die Verknüpfung mit Protokoll %2 ist unterbrochen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chain ends at audit %1, but the archive records audit %2 as its newest (audits were removed, or the record was changed).</source>
        <translation>Die Kette endet bei Protokoll %1, aber das Archiv verzeichnet Protokoll %2 als das neueste (Protokolle wurden entfernt oder der Eintrag wurde geändert).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive holds %1 events that no audit added.</source>
        <translation>Das Archiv enthält %1 Ereignisse, die kein Protokoll hinzugefügt hat.</translation>
    </message>
    <message>
        <location filename="../../src/archive/sqlitedialect.cpp" line="+19"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_export.cpp" line="+31"/>
        <source>The archive holds no audit %1.</source>
        <translation>Das Archiv enthält kein Protokoll %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_verify.cpp" line="+22"/>
        <source>The archive has been changed: %1</source>
        <translation>Das Archiv wurde verändert: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive is intact: %1 audits, %2 events. Newest link: %3</source>
        <translation>Das Archiv ist unversehrt: %1 Protokolle, %2 Ereignisse. Neuestes Kettenglied: %3</translation>
    </message>
    <message>
        <location filename="../../src/cli/archivecommand.cpp" line="+77"/>
        <source>No password for this database is kept in the credential store; the server was asked without one unless PGPASSWORD or ~/.pgpass gave it.</source>
        <translation>Für diese Datenbank ist kein Passwort im Schlüsselbund hinterlegt; der Server wurde ohne Passwort angefragt, sofern PGPASSWORD oder ~/.pgpass keines lieferte.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No archived device has the serial number or identification &quot;%1&quot;.</source>
        <translation>Kein archiviertes Gerät hat die Seriennummer oder Kennung „%1“.</translation>
    </message>
</context>
<context>
    <name>ArchiveController</name>
    <message>
        <location filename="../../src/app/archivecontroller.cpp" line="+34"/>
        <source>Site of %1 (where it is installed, for example the bank and its address):</source>
        <translation>Standort von %1 (wo es eingebaut ist, zum Beispiel die Bank und ihre Adresse):</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The archive could not be opened.</source>
        <translation>Das Archiv konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+20"/>
        <location line="+220"/>
        <source>Reading the archive...</source>
        <translation>Archiv wird gelesen...</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Saving the site...</source>
        <translation>Standort wird gespeichert...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The event table shows a search of the archive, not an audit.</source>
        <translation>Die Ereignistabelle zeigt eine Suche im Archiv, kein Protokoll.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no audit to add: download, read or open one first.</source>
        <translation>Es gibt kein Protokoll zum Hinzufügen: Lesen Sie zuerst eines aus oder öffnen Sie eines.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+18"/>
        <location line="+7"/>
        <source>Adding to the archive...</source>
        <translation>Wird zum Archiv hinzugefügt...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+36"/>
        <location line="+38"/>
        <location line="+58"/>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>The audit was not added to the archive.</source>
        <translation>Das Protokoll wurde nicht zum Archiv hinzugefügt.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Added to the archive as audit %1: %2 events, %3 of them new.</source>
        <translation>Als Protokoll %1 zum Archiv hinzugefügt: %2 Ereignisse, davon %3 neu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This audit is already in the archive (audit %1).</source>
        <translation>Dieses Protokoll ist bereits im Archiv (Protokoll %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The audit could not be added to the archive: %1</source>
        <translation>Das Protokoll konnte nicht zum Archiv hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter the users as numbers separated by commas: 0 the Master, 1 the Manager, dN the dynamic user N.</source>
        <translation>Geben Sie die Benutzer als durch Kommas getrennte Zahlen ein: 0 der Master, 1 der Manager, dN der dynamische Benutzer N.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The search failed.</source>
        <translation>Die Suche ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+52"/>
        <source>Archive search</source>
        <translation>Archivsuche</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The search found more than %1 events; the newest %1 are shown. Narrow the search to see the others.</source>
        <translation>Die Suche hat mehr als %1 Ereignisse gefunden; die neuesten %1 werden angezeigt. Schränken Sie die Suche ein, um die übrigen zu sehen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive search: %1 events</source>
        <translation>Archivsuche: %1 Ereignisse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>archived audit %1</source>
        <translation>archiviertes Protokoll %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The archived audit could not be read.</source>
        <translation>Das archivierte Protokoll konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archived audit %1 opened.</source>
        <translation>Archiviertes Protokoll %1 geöffnet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../src/app/mainwindow_archive.cpp" line="+30"/>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../../forms/archivepage.ui" line="+11"/>
        <source>Archive:</source>
        <translation>Archiv:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Database...</source>
        <translation>Datenbank...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add every downloaded, key-read or opened audit to the archive</source>
        <translation>Jedes ausgelesene, vom Schlüssel gelesene oder geöffnete Protokoll zum Archiv hinzufügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audits</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last audit</source>
        <translation>Letztes Protokoll</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site...</source>
        <translation>Standort...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audits of the device</source>
        <translation>Protokolle des Geräts</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audit</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded</source>
        <translation>Ausgelesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Technician</source>
        <translation>Techniker</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New events</source>
        <translation>Neue Ereignisse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Search all audits</source>
        <translation>Suche in allen Protokollen</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Devices:</source>
        <translation>Geräte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sites:</source>
        <translation>Standorte:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Users:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>e.g. 0, 12, d1029</source>
        <translation>z. B. 0, 12, d1029</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add to archive</source>
        <translation>Zum Archiv hinzufügen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/view/archivepage.cpp" line="+172"/>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key</source>
        <translation>Dallas-Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsDialog</name>
    <message>
        <location filename="../../forms/archivesettingsdialog.ui" line="+14"/>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On this computer (a SQLite file)</source>
        <translation>Auf diesem Computer (eine SQLite-Datei)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On a PostgreSQL server, shared by the team</source>
        <translation>Auf einem PostgreSQL-Server, gemeinsam für das Team</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Technician:</source>
        <translation>Techniker:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Forget password</source>
        <translation>Passwort löschen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/app/archivesettingsdialog.cpp" line="+24"/>
        <source>Encrypted, the server&apos;s certificate and name checked</source>
        <translation>Verschlüsselt, Zertifikat und Name des Servers geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server&apos;s certificate checked</source>
        <translation>Verschlüsselt, Zertifikat des Servers geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server not checked</source>
        <translation>Verschlüsselt, Server nicht geprüft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not encrypted</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter the file of the archive.</source>
        <translation>Geben Sie die Datei des Archivs an.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter the server (a host name or address), the database and the user name.</source>
        <translation>Geben Sie den Server (Hostname oder Adresse), die Datenbank und den Benutzernamen an.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>Der Schlüsselbund ist nicht erreichbar, daher kann auf diesem Computer kein Passwort gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored for this database. Type a new one to replace it.</source>
        <translation>Für diese Datenbank ist ein Passwort gespeichert. Geben Sie ein neues ein, um es zu ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored for this database.</source>
        <translation>Für diese Datenbank ist kein Passwort gespeichert.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password could not be stored: %1</source>
        <translation>Das Passwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The password could not be removed: %1</source>
        <translation>Das Passwort konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Archives (*.sqlite)</source>
        <translation>Archive (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <location filename="../../src/acquire/core/codesfile.cpp" line="+46"/>
        <source>codes file %1 not found</source>
        <translation>Codedatei %1 nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is a symbolic link</source>
        <translation>Codedatei %1 abgelehnt: sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is not a regular file</source>
        <translation>Codedatei %1 abgelehnt: sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it belongs to another user</source>
        <translation>Codedatei %1 abgelehnt: sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>codes file %1 refused: others may read or change it (chmod 600 it)</source>
        <translation>Codedatei %1 abgelehnt: andere dürfen sie lesen oder ändern (mit chmod 600 schützen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>codes file %1 cannot be read: %2</source>
        <translation>Codedatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>codes file %1 refused: it is larger than 4 KiB</source>
        <translation>Codedatei %1 abgelehnt: sie ist größer als 4 KiB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 needs the lines access= (8 hex digits), ostrel= and other= (6 hex digits each)</source>
        <translation>Codedatei %1 benötigt die Zeilen access= (8 Hexadezimalziffern), ostrel= und other= (je 6 Hexadezimalziffern)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <location filename="../../src/link/deviceaccess.cpp" line="+68"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access).</source>
        <translation>Keine Berechtigung für %1: Installieren Sie das Paket %2 und stecken Sie die Schnittstelle neu ein (seine Geräteregel gibt dem angemeldeten Benutzer Zugriff).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access), or join the group &quot;%3&quot; and log in again.</source>
        <translation>Keine Berechtigung für %1: Installieren Sie das Paket %2 und stecken Sie die Schnittstelle neu ein (seine Geräteregel gibt dem angemeldeten Benutzer Zugriff), oder treten Sie der Gruppe &quot;%3&quot; bei und melden Sie sich neu an.</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../src/acquire/core/auditdownload.cpp" line="+62"/>
        <source>Downloading audit...</source>
        <translation>Protokoll wird ausgelesen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Keine Antwort von der Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Keine Antwort vom Schloss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Die Codes der Schnittstelle sind nicht eingestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking the events read so far: %1 of %2</source>
        <translation>Bereits gelesene Ereignisse werden geprüft: %1 von %2</translation>
    </message>
    <message>
        <location filename="../../src/acquire/core/auditdownload_newevents.cpp" line="+11"/>
        <source>New events found: %1</source>
        <translation>Neue Ereignisse gefunden: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The earlier audit is not of this device: the whole audit is downloaded.</source>
        <translation>Das bisherige Protokoll stammt nicht von diesem Gerät: Das gesamte Protokoll wird ausgelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.</source>
        <translation>Die neuesten Ereignisse des bisherigen Protokolls sind nicht mehr im Gerät: Das gesamte Protokoll wurde ausgelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 new events: only the newest %1 were downloaded, without the earlier audit.</source>
        <translation>Mehr als %1 neue Ereignisse: Nur die neuesten %1 wurden ausgelesen, ohne das bisherige Protokoll.</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../src/acquire/core/timelockdownload.cpp" line="+88"/>
        <source>Downloading time lock...</source>
        <translation>Zeitschloss wird ausgelesen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Keine Antwort von der Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Die Codes der Schnittstelle sind nicht eingestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+75"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export Audit</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-Schl.
erstellen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-Schl.
auslesen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+16"/>
        <location filename="../../src/view/summaryreport.cpp" line="+71"/>
        <source>Keypad</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <location filename="../../src/view/summaryreport.cpp" line="+9"/>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <location filename="../../src/view/summaryreport.cpp" line="-3"/>
        <location line="+5"/>
        <source>Firmware version:</source>
        <translation>Firmwareversion:</translation>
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
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <location filename="../../src/view/summaryreport.cpp" line="-11"/>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <location line="+89"/>
        <location filename="../../src/view/summaryreport.cpp" line="+13"/>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>Time delay:</source>
        <translation>Öffnungsverzögerung:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Open window:</source>
        <translation>Öffnungsfenster:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Time Lock</source>
        <translation>Zeitschloss</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Closing periods</source>
        <translation>Schließzeiträume</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opening periods</source>
        <translation>Öffnungszeiträume</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Daylight saving time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Time Lock 1</source>
        <translation>Zeitschloss 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 2</source>
        <translation>Zeitschloss 2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 3</source>
        <translation>Zeitschloss 3</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow.cpp" line="+99"/>
        <source>Export to Pdf</source>
        <translation>Als Pdf exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary to PDF</source>
        <translation>Zusammenfassung als Pdf exportieren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvra (2 users) Audit</source>
        <translation>Kelvra-Protokoll (2 Benutzer)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvra Audit</source>
        <translation>Kelvra-Protokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavora Audit</source>
        <translation>Pavora-Protokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel Audit</source>
        <translation>Ostrel-Protokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock - DST</source>
        <translation>Zeitschloss - Sommerzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel users log</source>
        <translation>Ostrel-Benutzerprotokoll</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_userslog.cpp" line="+45"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>Die Schnittstelle ist noch mit dem Benutzerprotokoll beschäftigt; bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_devices.cpp" line="+60"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Keine USB-Schnittstelle gefunden</translation>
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
        <translation>Gerät</translation>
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
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Event</source>
        <translation>Ereignis</translation>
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
        <translation>Schließzeit</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Opening time</source>
        <translation>Öffnungszeit</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Start date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Set</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_export.cpp" line="+100"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+47"/>
        <location filename="../../src/app/mainwindow_summary.cpp" line="+111"/>
        <location filename="../../src/cli/command_export.cpp" line="+35"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="-10"/>
        <source>A search of the archive cannot be saved as an audit file: export it instead.</source>
        <translation>Eine Archivsuche kann nicht als Protokolldatei gespeichert werden: Exportieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>Das Protokoll wurde nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+44"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
    <message>
        <location filename="../../src/audit/auditfile.cpp" line="+136"/>
        <source>File not valid</source>
        <translation>Datei ungültig</translation>
    </message>
    <message>
        <location filename="../../src/audit/dallasaudit.cpp" line="+8"/>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key data error</source>
        <translation>Datenfehler im Dallas-Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dallas audit key is empty</source>
        <translation>Der Dallas-Protokollschlüssel ist leer</translation>
    </message>
    <message>
        <location filename="../../src/audit/eventtexts.cpp" line="-2"/>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Valid code (%1)</source>
        <translation>Gültiger Code (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Riegel nicht offen) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Bolt open (%1)</source>
        <translation>Riegel offen (%1)</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Batterie schwach - Riegel nicht offen) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Riegel offen (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Öffnungsfenster gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Variable Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Gültiger Code mit stillem Alarm (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Fernsperre (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterie schwach beim Öffnen erkannt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Motor timeout (%1)</source>
        <translation>Zeitüberschreitung Motor (%1)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>User enabled (%1)</source>
        <translation>Benutzer aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Benutzer installiert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Benutzer deaktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Benutzer gelöscht (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Vorkonfiguration beendet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open (%1)</source>
        <translation>Notöffnung (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (%1)</source>
        <translation>Motor schließt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Motor schließt (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing mode changed (%1)</source>
        <translation>Schließmodus geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immediate time lock activated (%1)</source>
        <translation>Sofort-Zeitschloss aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Öffnungsverzögerung und Öffnungsfenster geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Sperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Entsperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Time and date changed (%1)</source>
        <translation>Datum und Uhrzeit geändert (%1)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Wochenzeitschloss geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORVIK Dallas key installed/changed (%1)</source>
        <translation>ORVIK-Dallas-Schlüssel installiert/geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Schloss installiert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Schloss entfernt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Sommerzeitmodus geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Menüzugriff (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Zugriff auf Sperr-/Entsperrfunktion (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link deaktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Configuration changed (%1)</source>
        <translation>Konfiguration geändert (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Configuration changed remotely (%1)</source>
        <translation>Konfiguration per Fernzugriff geändert (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Closing periods changed (%1)</source>
        <translation>Schließzeiträume geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Öffnungszeiträume geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-time access activation (%1)</source>
        <translation>Einmalzugang aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische Codes per Software aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Befristete Zeitschlossverlängerung geändert (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Tür geöffnet (REED-Sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Tür geschlossen (REED-Sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor not connected (%1)</source>
        <translation>Motor nicht angeschlossen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor shorted (%1)</source>
        <translation>Motor kurzgeschlossen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Tür geöffnet (REED2-Sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Tür geschlossen (REED2-Sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor blocked (%1)</source>
        <translation>Motor blockiert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position C (%1)</source>
        <translation>Lichtschranke Position C (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position M (%1)</source>
        <translation>Lichtschranke Position M (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position A (%1)</source>
        <translation>Lichtschranke Position A (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RTC error (%1)</source>
        <translation>RTC-Fehler (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Stromversorgung wiederhergestellt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>CPU-Neustart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware error (%1)</source>
        <translation>Firmwarefehler (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Fehleingabe (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Sperrzeit (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Countdown angehalten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Riegel geschlossen (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Riegel geschlossen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Schloss-Reset (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock initial reset (%1)</source>
        <translation>Schloss-Erst-Reset (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisierung Speicher und RTC (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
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
        <translation>Dynamischer Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user %1</source>
        <translation>Dynamischer Benutzer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Schloss installiert/entfernt (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische Codes aktiviert (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/infopage.cpp" line="-32"/>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Download time and date: </source>
        <translation>Auslesezeitpunkt: </translation>
    </message>
    <message>
        <location filename="../../src/audit/timelocktables.cpp" line="+8"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_add.cpp" line="+67"/>
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+19"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Dateien von Quorvane Halvex Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/view/eventreport.cpp" line="+105"/>
        <source>Audit</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Page %1 of %2</source>
        <extracomment>Footer of an exported page: %1 is the page number, %2 the number of pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+90"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Achtung: Dieser Vorgang löscht alle Daten im Dallas-Schlüssel. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_summary.cpp" line="-59"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Shown: %1. Reset shows every event.</source>
        <translation>Angezeigt: %1. Leeren zeigt alle Ereignisse.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_print.cpp" line="+16"/>
        <source>Export shown rows to Excel</source>
        <translation>Angezeigte Zeilen nach Excel exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export shown rows to PDF</source>
        <translation>Angezeigte Zeilen als PDF exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_recent.cpp" line="+65"/>
        <source>No recent audits</source>
        <translation>Keine zuletzt verwendeten Protokolle</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_shortcuts.cpp" line="+59"/>
        <source>Start a new, empty audit (%1)</source>
        <extracomment>Tooltip of the New button; %1 is its key, e.g. Ctrl+N.</extracomment>
        <translation>Neues, leeres Protokoll beginnen (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the audit to a file (%1)</source>
        <extracomment>Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.</extracomment>
        <translation>Protokoll in einer Datei speichern (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an audit file (%1); the arrow lists the recent ones</source>
        <extracomment>Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.</extracomment>
        <translation>Protokolldatei öffnen (%1); der Pfeil zeigt die zuletzt verwendeten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to Excel (%1) or to PDF (%2), or print (%3)</source>
        <extracomment>Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.</extracomment>
        <translation>Nach Excel (%1) oder als PDF (%2) exportieren oder drucken (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for interfaces again (%1)</source>
        <extracomment>Tooltip of the button beside the interface list; %1 is its key, e.g. F5.</extracomment>
        <translation>Erneut nach Schnittstellen suchen (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/audittotals.cpp" line="+26"/>
        <source>%1, serial number %2</source>
        <extracomment>The device an audit came from: %1 is the lock&apos;s name, %2 its serial number.</extracomment>
        <translation>%1, Seriennummer %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Events: %1</source>
        <translation>Ereignisse: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New events: %1</source>
        <translation>Neue Ereignisse: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../forms/progressdialog.ui" line="+44"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Schlüssel...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeyread.cpp" line="+20"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Schlüssel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-Schlüssel ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Dallas-Schlüssel wird ausgelesen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SecurityCodeLookup</name>
    <message>
        <location filename="../../src/acquire/core/securitycodelookup.cpp" line="+59"/>
        <source>The credential store cannot be reached or is locked: %1</source>
        <translation>Der Schlüsselbund ist nicht erreichbar oder gesperrt: %1</translation>
    </message>
</context>
<context>
    <name>SecurityCodesDialog</name>
    <message>
        <location filename="../../forms/securitycodesdialog.ui" line="+17"/>
        <source>Security codes</source>
        <translation>Sicherheitscodes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Interface access code (8 hex digits):</source>
        <translation>Zugangscode der Schnittstelle (8 Hex-Ziffern):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ostrel identification code (6 hex digits):</source>
        <translation>Identifikationscode Ostrel (6 Hex-Ziffern):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pavora and Kelvra identification code (6 hex digits):</source>
        <translation>Identifikationscode Pavora und Kelvra (6 Hex-Ziffern):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Keep the codes in a file that only you may read</source>
        <translation>Codes in einer Datei ablegen, die nur Sie lesen dürfen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Forget codes</source>
        <translation>Codes löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/app/securitycodesdialog.cpp" line="+64"/>
        <source>The credential store cannot be reached: %1</source>
        <translation>Der Schlüsselbund ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are stored. Enter all three to replace them.</source>
        <translation>Codes sind gespeichert. Geben Sie alle drei ein, um sie zu ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are kept in the codes file. Enter all three to replace them.</source>
        <translation>Codes liegen in der Codedatei. Geben Sie alle drei ein, um sie zu ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No codes are stored.</source>
        <translation>Keine Codes gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 may be read only by your user account; anyone who can sign in as you, or an administrator, can read the codes in it.</source>
        <translation>Die Datei %1 ist nur für Ihr Benutzerkonto lesbar; wer sich als Sie anmelden kann oder Administratorrechte hat, kann die Codes darin lesen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enter the access code as 8 and each identification code as 6 hexadecimal digits.</source>
        <translation>Geben Sie den Zugangscode mit 8 und jeden Identifikationscode mit 6 Hexadezimalziffern ein.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The codes could not be stored: %1</source>
        <translation>Die Codes konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>The codes could not be removed: %1</source>
        <translation>Die Codes konnten nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../forms/selectlockdialog.ui" line="+25"/>
        <source>Number of events to download:</source>
        <translation>Anzahl auszulesender Ereignisse:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Schloss auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keypad</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Schloss 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Schloss 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Schloss 5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only new events</source>
        <translation>Nur neue Ereignisse</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <location filename="../../forms/selectlockdialog2.ui" line="+20"/>
        <source>Select lock</source>
        <translation>Schloss auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Schloss 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Schloss 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Schloss 5</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../forms/settingsdialog.ui" line="+40"/>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>dd/mm/yyyy</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Night hours</source>
        <translation>Nachtstunden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security codes...</source>
        <translation>Sicherheitscodes...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update server...</source>
        <translation>Update-Server...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Record a link trace</source>
        <translation>Verbindungsmitschnitt aufzeichnen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/app/tracefiledialog.cpp" line="+34"/>
        <source>Link trace file</source>
        <translation>Datei des Verbindungsmitschnitts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../../src/audit/eventkinds.cpp" line="+30"/>
        <location filename="../../src/view/summarycharts.cpp" line="+256"/>
        <source>Openings</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid codes</source>
        <translation>Gültige Codes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong tries</source>
        <translation>Fehleingaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalties</source>
        <translation>Sperrzeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silent alarms</source>
        <translation>Stille Alarme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emergency opens</source>
        <translation>Notöffnungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time delays started</source>
        <translation>Gestartete Öffnungsverzögerungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock changes</source>
        <translation>Uhrzeitänderungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power and restarts</source>
        <translation>Stromversorgung und Neustarts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration and user changes</source>
        <translation>Konfigurations- und Benutzeränderungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device faults</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <location filename="../../src/audit/summarytexts.cpp" line="+22"/>
        <source>Silent alarm</source>
        <translation>Stiller Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open</source>
        <translation>Notöffnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three or more wrong tries within 10 minutes</source>
        <translation>Drei oder mehr Fehleingaben innerhalb von 10 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty</source>
        <translation>Sperrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening at night or at the weekend</source>
        <translation>Öffnung nachts oder am Wochenende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening while the time lock kept the safe shut</source>
        <translation>Öffnung, während das Zeitschloss den Tresor gesperrt hielt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock set back</source>
        <translation>Uhr zurückgestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock changed</source>
        <translation>Uhr geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power loss or restart</source>
        <translation>Stromausfall oder Neustart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening by a disabled or deleted user</source>
        <translation>Öffnung durch einen deaktivierten oder gelöschten Benutzer</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 wrong tries, the last at %2</source>
        <translation>%1 Fehleingaben, die letzte am %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opened at night, at the weekend</source>
        <translation>Nachts am Wochenende geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened at night</source>
        <translation>Nachts geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened at the weekend</source>
        <translation>Am Wochenende geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period, outside the weekly time-lock hours</source>
        <translation>In einem Schließzeitraum und außerhalb der Zeiten des Wochenzeitschlosses geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period</source>
        <translation>In einem Schließzeitraum geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened outside the weekly time-lock hours</source>
        <translation>Außerhalb der Zeiten des Wochenzeitschlosses geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded after an event of %1</source>
        <translation>Nach einem Ereignis vom %1 aufgezeichnet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opened after being deleted on %1</source>
        <translation>Nach dem Löschen am %1 geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened after being disabled on %1</source>
        <translation>Nach dem Deaktivieren am %1 geöffnet</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The audit holds no time-lock configuration: openings were not checked against time locks.</source>
        <translation>Das Protokoll enthält keine Zeitschlosskonfiguration: Die Öffnungen wurden nicht mit Zeitschlössern abgeglichen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No event was flagged.</source>
        <translation>Kein Ereignis markiert.</translation>
    </message>
    <message>
        <location filename="../../src/cli/command_summary.cpp" line="+63"/>
        <location filename="../../src/view/summarypage.cpp" line="+197"/>
        <location filename="../../src/view/summaryreport.cpp" line="+14"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>First event</source>
        <translation>Erstes Ereignis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Last event</source>
        <translation>Letztes Ereignis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Span in days</source>
        <translation>Zeitraum in Tagen</translation>
    </message>
    <message>
        <location filename="../../src/view/summarycharts.cpp" line="-154"/>
        <source>Openings by weekday and hour</source>
        <translation>Öffnungen nach Wochentag und Stunde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events per day</source>
        <translation>Ereignisse pro Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Openings per user</source>
        <translation>Öffnungen pro Benutzer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Other users</source>
        <translation>Andere Benutzer</translation>
    </message>
    <message>
        <location filename="../../src/view/summarypage.cpp" line="-8"/>
        <location filename="../../src/view/summaryreport.cpp" line="+23"/>
        <source>Events by kind</source>
        <translation>Ereignisse nach Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="-21"/>
        <source>Trail</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+66"/>
        <source>Flags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../../src/view/summaryreport.cpp" line="-78"/>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 more in the event table</source>
        <translation>%1 weitere in der Ereignistabelle</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Audit summary</source>
        <translation>Protokollzusammenfassung</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+450"/>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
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
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/update/updatedialog.cpp" line="+157"/>
        <location line="+31"/>
        <source>Unable to download update</source>
        <translation>Update kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+24"/>
        <location line="+23"/>
        <location line="+15"/>
        <location line="+19"/>
        <source>Unable to install update</source>
        <translation>Update kann nicht installiert werden</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <location filename="../../forms/updateserverdialog.ui" line="+14"/>
        <source>Update server</source>
        <translation>Update-Server</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server (host or host:port):</source>
        <translation>Server (Host oder Host:Port):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Forget password</source>
        <translation>Passwort löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/update/updateserverdialog.cpp" line="+36"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>Der Schlüsselbund ist nicht erreichbar, daher kann auf diesem Computer kein Passwort gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored. Type a new one to replace it.</source>
        <translation>Ein Passwort ist gespeichert. Geben Sie ein neues ein, um es zu ersetzen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored.</source>
        <translation>Kein Passwort gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server as a host name or address, optionally followed by a colon and a port number.</source>
        <translation>Geben Sie den Server als Hostnamen oder Adresse ein, optional gefolgt von einem Doppelpunkt und einer Portnummer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The password could not be stored: %1</source>
        <translation>Das Passwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The password could not be removed: %1</source>
        <translation>Das Passwort konnte nicht entfernt werden: %1</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <location filename="../../forms/userslogdialog.ui" line="+14"/>
        <source>Users log</source>
        <translation>Benutzerprotokoll</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed by</source>
        <translation>Installiert von</translation>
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
        <translation>Beenden</translation>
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
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central administrator</source>
        <translation>Zentraladministrator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No log</source>
        <translation>Kein Eintrag</translation>
    </message>
</context>
<context>
    <name>UsersLogWorker</name>
    <message>
        <location filename="../../src/acquire/core/userslogdownload.cpp" line="+40"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Keine Antwort vom Schloss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware des Schlosses nicht mit dieser Funktion kompatibel</translation>
    </message>
</context>
<context>
    <name>WorkerTrace</name>
    <message>
        <location filename="../../src/acquire/workertrace.cpp" line="+18"/>
        <source>The link trace could not be written: %1</source>
        <translation>Der Verbindungsmitschnitt konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeywrite.cpp" line="+17"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Schlüssel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-Schlüssel ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Dallas-Schlüssel wird beschrieben...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
