<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../forms/aboutdialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <location filename="../../src/update/aboutdialog.cpp" line="+41"/>
        <source>Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved.</source>
        <translation>Strumento di assistenza per serrature da cassaforte Pavora, Kelvra e Ostrel. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone:</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The update server is not set</source>
        <translation>Il server di aggiornamento non è impostato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server&apos;s password cannot be read from the credential store: %1</source>
        <translation>Impossibile leggere la password del server di aggiornamento dall&apos;archivio delle credenziali: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../../src/archive/archive.cpp" line="+96"/>
        <source>The database driver %1 is not installed.</source>
        <translation>Il driver di database %1 non è installato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>Impossibile aprire l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is not open.</source>
        <translation>L&apos;archivio non è aperto.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveconnection.cpp" line="+82"/>
        <source>The archive database failed: %1</source>
        <translation>Errore del database dell&apos;archivio: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the archive database was lost (%1). Nothing was changed by what failed; try again once the database can be reached.</source>
        <translation>La connessione al database dell&apos;archivio è stata persa (%1). L&apos;operazione non riuscita non ha modificato nulla; riprovare quando il database sarà raggiungibile.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivedaudit.cpp" line="+211"/>
        <source>The audit does not name its device (no serial number of a lock, no identification of a keypad), so it cannot be archived.</source>
        <translation>L&apos;audit non indica il proprio dispositivo (nessun numero di serie di serratura, nessuna identificazione di tastiera), quindi non può essere archiviato.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivelocation.cpp" line="+59"/>
        <location line="+17"/>
        <source>The database address is not of the form %1.</source>
        <translation>L&apos;indirizzo del database non è nella forma %1.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The database address must not hold a password: the password is kept in the credential store.</source>
        <translation>L&apos;indirizzo del database non deve contenere una password: la password è conservata nell&apos;archivio delle credenziali.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database address must not hold options after the database name.</source>
        <translation>L&apos;indirizzo del database non deve contenere opzioni dopo il nome del database.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The database address names no file.</source>
        <translation>L&apos;indirizzo del database non indica alcun file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown database address &quot;%1&quot;: use sqlite:PATH or postgresql://USER@HOST[:PORT]/DB.</source>
        <translation>Indirizzo del database sconosciuto &quot;%1&quot;: usare sqlite:PATH o postgresql://USER@HOST[:PORT]/DB.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveschema.cpp" line="+146"/>
        <source>The archive was made by a newer version of the program (schema %1; this one knows up to %2): update the program to use it.</source>
        <translation>L&apos;archivio è stato creato da una versione più recente del programma (schema %1; questa conosce fino al %2): aggiornare il programma per usarlo.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveverify.cpp" line="+99"/>
        <source>Audit %1: its file bytes do not match their SHA-256.</source>
        <translation>Audit %1: i byte del file non corrispondono al loro SHA-256.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Audit %1: the events it added do not match their digest (an event was changed, added or removed).</source>
        <translation>Audit %1: gli eventi aggiunti non corrispondono alla loro impronta (un evento è stato modificato, aggiunto o rimosso).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audit %1: its row does not match its hash (a value of it was changed).</source>
        <translation>Audit %1: la sua riga non corrisponde al suo hash (un suo valore è stato modificato).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Audit %1 is missing from the chain.</source>
        <translation>L&apos;audit %1 manca nella catena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audit %1: its link to audit %2 is broken.</source>
        <translation>Audit %1: il collegamento all&apos;audit %2 è interrotto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chain ends at audit %1, but the archive records audit %2 as its newest (audits were removed, or the record was changed).</source>
        <translation>La catena termina all&apos;audit %1, ma l&apos;archivio registra l&apos;audit %2 come il più recente (sono stati rimossi degli audit o è stata modificata la registrazione).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive holds %1 events that no audit added.</source>
        <translation>L&apos;archivio contiene %1 eventi che nessun audit ha aggiunto.</translation>
    </message>
    <message>
        <location filename="../../src/archive/sqlitedialect.cpp" line="+19"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_export.cpp" line="+31"/>
        <source>The archive holds no audit %1.</source>
        <translation>L&apos;archivio non contiene l&apos;audit %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_verify.cpp" line="+22"/>
        <source>The archive has been changed: %1</source>
        <translation>L&apos;archivio è stato modificato: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive is intact: %1 audits, %2 events. Newest link: %3</source>
        <translation>L&apos;archivio è integro: %1 audit, %2 eventi. Ultimo anello: %3</translation>
    </message>
    <message>
        <location filename="../../src/cli/archivecommand.cpp" line="+77"/>
        <source>No password for this database is kept in the credential store; the server was asked without one unless PGPASSWORD or ~/.pgpass gave it.</source>
        <translation>Nell&apos;archivio delle credenziali non è conservata alcuna password per questo database; il server è stato contattato senza password, a meno che non la fornissero PGPASSWORD o ~/.pgpass.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No archived device has the serial number or identification &quot;%1&quot;.</source>
        <translation>Nessun dispositivo archiviato ha il numero di serie o l&apos;identificazione &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ArchiveController</name>
    <message>
        <location filename="../../src/app/archivecontroller.cpp" line="+34"/>
        <source>Site of %1 (where it is installed, for example the bank and its address):</source>
        <translation>Sede di %1 (dove è installato, per esempio la banca e il suo indirizzo):</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The archive could not be opened.</source>
        <translation>Impossibile aprire l&apos;archivio.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+20"/>
        <location line="+220"/>
        <source>Reading the archive...</source>
        <translation>Lettura dell&apos;archivio...</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Saving the site...</source>
        <translation>Salvataggio della sede...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The event table shows a search of the archive, not an audit.</source>
        <translation>La tabella degli eventi mostra una ricerca nell&apos;archivio, non un audit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no audit to add: download, read or open one first.</source>
        <translation>Non c&apos;è nessun audit da aggiungere: scaricarne, leggerne o aprirne uno prima.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+18"/>
        <location line="+7"/>
        <source>Adding to the archive...</source>
        <translation>Aggiunta all&apos;archivio...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+36"/>
        <location line="+38"/>
        <location line="+58"/>
        <source>Cancelled.</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>The audit was not added to the archive.</source>
        <translation>L&apos;audit non è stato aggiunto all&apos;archivio.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Added to the archive as audit %1: %2 events, %3 of them new.</source>
        <translation>Aggiunto all&apos;archivio come audit %1: %2 eventi, di cui %3 nuovi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This audit is already in the archive (audit %1).</source>
        <translation>Questo audit è già nell&apos;archivio (audit %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The audit could not be added to the archive: %1</source>
        <translation>Impossibile aggiungere l&apos;audit all&apos;archivio: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter the users as numbers separated by commas: 0 the Master, 1 the Manager, dN the dynamic user N.</source>
        <translation>Inserire gli utenti come numeri separati da virgole: 0 il Master, 1 il Manager, dN l&apos;utente dinamico N.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The search failed.</source>
        <translation>La ricerca non è riuscita.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+52"/>
        <source>Archive search</source>
        <translation>Ricerca nell&apos;archivio</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The search found more than %1 events; the newest %1 are shown. Narrow the search to see the others.</source>
        <translation>La ricerca ha trovato più di %1 eventi; sono mostrati i %1 più recenti. Restringere la ricerca per vedere gli altri.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive search: %1 events</source>
        <translation>Ricerca nell&apos;archivio: %1 eventi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>archived audit %1</source>
        <translation>audit archiviato %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The archived audit could not be read.</source>
        <translation>Impossibile leggere l&apos;audit archiviato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archived audit %1 opened.</source>
        <translation>Audit archiviato %1 aperto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../src/app/mainwindow_archive.cpp" line="+30"/>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../../forms/archivepage.ui" line="+11"/>
        <source>Archive:</source>
        <translation>Archivio:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Database...</source>
        <translation>Database...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add every downloaded, key-read or opened audit to the archive</source>
        <translation>Aggiungere all&apos;archivio ogni audit scaricato, letto da chiave o aperto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site</source>
        <translation>Sede</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audits</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last audit</source>
        <translation>Ultimo audit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site...</source>
        <translation>Sede...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audits of the device</source>
        <translation>Audit del dispositivo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Technician</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New events</source>
        <translation>Nuovi eventi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Search all audits</source>
        <translation>Ricerca in tutti gli audit</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>From:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Devices:</source>
        <translation>Dispositivi:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sites:</source>
        <translation>Sedi:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Users:</source>
        <translation>Utenti:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>e.g. 0, 12, d1029</source>
        <translation>es. 0, 12, d1029</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events:</source>
        <translation>Eventi:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add to archive</source>
        <translation>Aggiungi all&apos;archivio</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/view/archivepage.cpp" line="+172"/>
        <source>Download</source>
        <translation>Scaricamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key</source>
        <translation>Chiave Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsDialog</name>
    <message>
        <location filename="../../forms/archivesettingsdialog.ui" line="+14"/>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On this computer (a SQLite file)</source>
        <translation>Su questo computer (un file SQLite)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On a PostgreSQL server, shared by the team</source>
        <translation>Su un server PostgreSQL, condiviso dal team</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encryption:</source>
        <translation>Cifratura:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Technician:</source>
        <translation>Tecnico:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Forget password</source>
        <translation>Dimentica password</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/app/archivesettingsdialog.cpp" line="+24"/>
        <source>Encrypted, the server&apos;s certificate and name checked</source>
        <translation>Cifrata, certificato e nome del server verificati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server&apos;s certificate checked</source>
        <translation>Cifrata, certificato del server verificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server not checked</source>
        <translation>Cifrata, server non verificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not encrypted</source>
        <translation>Non cifrata</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter the file of the archive.</source>
        <translation>Inserire il file dell&apos;archivio.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter the server (a host name or address), the database and the user name.</source>
        <translation>Inserire il server (un nome host o un indirizzo), il database e il nome utente.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>L&apos;archivio delle credenziali non è raggiungibile, quindi non è possibile conservare password su questo computer: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored for this database. Type a new one to replace it.</source>
        <translation>Per questo database è memorizzata una password. Digitarne una nuova per sostituirla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored for this database.</source>
        <translation>Per questo database non è memorizzata alcuna password.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password could not be stored: %1</source>
        <translation>Impossibile memorizzare la password: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The password could not be removed: %1</source>
        <translation>Impossibile rimuovere la password: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Archives (*.sqlite)</source>
        <translation>Archivi (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <location filename="../../src/acquire/core/codesfile.cpp" line="+46"/>
        <source>codes file %1 not found</source>
        <translation>file dei codici %1 non trovato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is a symbolic link</source>
        <translation>file dei codici %1 rifiutato: è un collegamento simbolico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is not a regular file</source>
        <translation>file dei codici %1 rifiutato: non è un file regolare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it belongs to another user</source>
        <translation>file dei codici %1 rifiutato: appartiene a un altro utente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>codes file %1 refused: others may read or change it (chmod 600 it)</source>
        <translation>file dei codici %1 rifiutato: altri possono leggerlo o modificarlo (eseguire chmod 600)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>codes file %1 cannot be read: %2</source>
        <translation>impossibile leggere il file dei codici %1: %2</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>codes file %1 refused: it is larger than 4 KiB</source>
        <translation>file dei codici %1 rifiutato: supera 4 KiB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 needs the lines access= (8 hex digits), ostrel= and other= (6 hex digits each)</source>
        <translation>il file dei codici %1 deve contenere le righe access= (8 cifre esadecimali), ostrel= e other= (6 cifre esadecimali ciascuna)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <location filename="../../src/link/deviceaccess.cpp" line="+68"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access).</source>
        <translation>Nessun permesso per usare %1: installare il pacchetto %2 e ricollegare l&apos;interfaccia (la sua regola di dispositivo dà accesso all&apos;utente connesso).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access), or join the group &quot;%3&quot; and log in again.</source>
        <translation>Nessun permesso per usare %1: installare il pacchetto %2 e ricollegare l&apos;interfaccia (la sua regola di dispositivo dà accesso all&apos;utente connesso), oppure entrare nel gruppo &quot;%3&quot; e accedere di nuovo.</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../src/acquire/core/auditdownload.cpp" line="+62"/>
        <source>Downloading audit...</source>
        <translation>Scaricamento audit...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Nessuna risposta dalla tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Nessuna risposta dalla serratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Codici dell&apos;interfaccia non impostati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking the events read so far: %1 of %2</source>
        <translation>Verifica degli eventi già letti: %1 di %2</translation>
    </message>
    <message>
        <location filename="../../src/acquire/core/auditdownload_newevents.cpp" line="+11"/>
        <source>New events found: %1</source>
        <translation>Nuovi eventi trovati: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The earlier audit is not of this device: the whole audit is downloaded.</source>
        <translation>L&apos;audit precedente non è di questo dispositivo: viene scaricato l&apos;intero audit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.</source>
        <translation>Gli eventi più recenti dell&apos;audit precedente non sono più nel dispositivo: è stato scaricato l&apos;intero audit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 new events: only the newest %1 were downloaded, without the earlier audit.</source>
        <translation>Più di %1 nuovi eventi: sono stati scaricati solo i %1 più recenti, senza l&apos;audit precedente.</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../src/acquire/core/timelockdownload.cpp" line="+88"/>
        <source>Downloading time lock...</source>
        <translation>Scaricamento blocco orario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Nessuna risposta dalla tastiera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Codici dell&apos;interfaccia non impostati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+75"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export Audit</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Dallas
audit key</source>
        <translation>Crea chiave
Dallas di audit</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Read Dallas
audit key</source>
        <translation>Leggi chiave
Dallas di audit</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+16"/>
        <location filename="../../src/view/summaryreport.cpp" line="+71"/>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <location filename="../../src/view/summaryreport.cpp" line="+9"/>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <location filename="../../src/view/summaryreport.cpp" line="-3"/>
        <location line="+5"/>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location filename="../../src/view/summaryreport.cpp" line="-4"/>
        <source>Firmware date:</source>
        <translation>Data firmware:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <location filename="../../src/view/summaryreport.cpp" line="-11"/>
        <source>Lock</source>
        <translation>Serratura</translation>
    </message>
    <message>
        <location line="+89"/>
        <location filename="../../src/view/summaryreport.cpp" line="+13"/>
        <source>Serial number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>Time delay:</source>
        <translation>Ritardo di apertura:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Open window:</source>
        <translation>Finestra di apertura:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Time Lock</source>
        <translation>Blocco orario</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Closing periods</source>
        <translation>Periodi di chiusura</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opening periods</source>
        <translation>Periodi di apertura</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Daylight saving time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Time Lock 1</source>
        <translation>Blocco orario 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 2</source>
        <translation>Blocco orario 2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 3</source>
        <translation>Blocco orario 3</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow.cpp" line="+99"/>
        <source>Export to Pdf</source>
        <translation>Esporta in Pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary to PDF</source>
        <translation>Esporta riepilogo in Pdf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvra (2 users) Audit</source>
        <translation>Audit Kelvra (2 utenti)</translation>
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
        <translation>Blocco orario - ora legale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel users log</source>
        <translation>Registro utenti Ostrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_userslog.cpp" line="+45"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>L&apos;interfaccia è ancora occupata con il registro utenti; riprovare</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_devices.cpp" line="+60"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Impossibile trovare un&apos;interfaccia USB</translation>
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
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../../src/audit/infopage.cpp" line="+54"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+1"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="-3"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+0"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+9"/>
        <source>Closing time</source>
        <translation>Ora di chiusura</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Opening time</source>
        <translation>Ora di apertura</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Set</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_export.cpp" line="+100"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+47"/>
        <location filename="../../src/app/mainwindow_summary.cpp" line="+111"/>
        <location filename="../../src/cli/command_export.cpp" line="+35"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="-10"/>
        <source>A search of the archive cannot be saved as an audit file: export it instead.</source>
        <translation>Una ricerca nell&apos;archivio non può essere salvata come file di audit: esportarla.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>L&apos;audit non è stato salvato. Salvarlo ora?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+44"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
    </message>
    <message>
        <location filename="../../src/audit/auditfile.cpp" line="+136"/>
        <source>File not valid</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <location filename="../../src/audit/dallasaudit.cpp" line="+8"/>
        <source>CRC error</source>
        <translation>Errore CRC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key data error</source>
        <translation>Errore nei dati della chiave Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dallas audit key is empty</source>
        <translation>La chiave Dallas di audit è vuota</translation>
    </message>
    <message>
        <location filename="../../src/audit/eventtexts.cpp" line="-2"/>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Valid code (%1)</source>
        <translation>Codice valido (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Codice modificato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motore in posizione aperta (catenaccio non aperto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Bolt open (%1)</source>
        <translation>Catenaccio aperto (%1)</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motore in posizione aperta (batteria scarica - catenaccio non aperto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Catenaccio aperto (batteria scarica) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Ritardo di apertura avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Finestra di apertura avviata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Ritardo variabile avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Ritardo assoluto avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Codice valido con allarme silenzioso (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blocco remoto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batteria scarica rilevata in apertura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Motor timeout (%1)</source>
        <translation>Timeout motore (%1)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>User enabled (%1)</source>
        <translation>Utente abilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Utente installato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Utente disabilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Utente cancellato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Preconfigurazione terminata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open (%1)</source>
        <translation>Apertura di emergenza (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (%1)</source>
        <translation>Chiusura motore (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Chiusura motore (batteria scarica) (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing mode changed (%1)</source>
        <translation>Modalità di chiusura modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immediate time lock activated (%1)</source>
        <translation>Blocco orario immediato attivato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Ritardo e finestra di apertura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Funzione di blocco attivata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Funzione di sblocco attivata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Time and date changed (%1)</source>
        <translation>Data e ora modificate (%1)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Blocco orario settimanale modificato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORVIK Dallas key installed/changed (%1)</source>
        <translation>Chiave Dallas ORVIK installata/modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Serratura installata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Serratura rimossa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Modalità ora legale modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Accesso al menu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accesso alla funzione di blocco/sblocco (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link abilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link disabilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Configuration changed (%1)</source>
        <translation>Configurazione modificata (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configurazione modificata da remoto (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Closing periods changed (%1)</source>
        <translation>Periodi di chiusura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Periodi di apertura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-time access activation (%1)</source>
        <translation>Attivazione accesso singolo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codici dinamici attivati da software (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Estensione temporanea del blocco orario modificata (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porta aperta (sensore REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porta chiusa (sensore REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor not connected (%1)</source>
        <translation>Motore non collegato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor shorted (%1)</source>
        <translation>Motore in cortocircuito (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Porta aperta (sensore REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Porta chiusa (sensore REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor blocked (%1)</source>
        <translation>Motore bloccato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position C (%1)</source>
        <translation>Fotocellula posizione C (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position M (%1)</source>
        <translation>Fotocellula posizione M (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position A (%1)</source>
        <translation>Fotocellula posizione A (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RTC error (%1)</source>
        <translation>Errore RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentazione ripristinata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Riavvio CPU (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware error (%1)</source>
        <translation>Errore firmware (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Tentativo errato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Penalità di tempo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Conteggio interrotto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Catenaccio chiuso (batteria scarica) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Catenaccio chiuso (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Reset serratura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock initial reset (%1)</source>
        <translation>Reset iniziale serratura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inizializzazione memorie e RTC (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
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
        <translation>Utente dinamico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user %1</source>
        <translation>Utente dinamico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Serratura installata/rimossa (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codici dinamici abilitati (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/infopage.cpp" line="-32"/>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted</source>
        <translation>Cancellato</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Download time and date: </source>
        <translation>Data e ora dello scaricamento: </translation>
    </message>
    <message>
        <location filename="../../src/audit/timelocktables.cpp" line="+8"/>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_add.cpp" line="+67"/>
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+19"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>File Quorvane Halvex Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>File Pdf (*.pdf)</translation>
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
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+90"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attenzione: questa operazione cancellerà tutti i dati della chiave Dallas. Procedere?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_summary.cpp" line="-59"/>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Shown: %1. Reset shows every event.</source>
        <translation>Mostrati: %1. Azzera mostra tutti gli eventi.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_print.cpp" line="+16"/>
        <source>Export shown rows to Excel</source>
        <translation>Esporta le righe visibili in Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export shown rows to PDF</source>
        <translation>Esporta le righe visibili in PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print preview...</source>
        <translation>Anteprima di stampa...</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_recent.cpp" line="+65"/>
        <source>No recent audits</source>
        <translation>Nessun audit recente</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_shortcuts.cpp" line="+59"/>
        <source>Start a new, empty audit (%1)</source>
        <extracomment>Tooltip of the New button; %1 is its key, e.g. Ctrl+N.</extracomment>
        <translation>Inizia un nuovo audit vuoto (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the audit to a file (%1)</source>
        <extracomment>Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.</extracomment>
        <translation>Salva l&apos;audit in un file (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an audit file (%1); the arrow lists the recent ones</source>
        <extracomment>Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.</extracomment>
        <translation>Apri un file di audit (%1); la freccia elenca quelli recenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to Excel (%1) or to PDF (%2), or print (%3)</source>
        <extracomment>Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.</extracomment>
        <translation>Esporta in Excel (%1) o in PDF (%2), oppure stampa (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for interfaces again (%1)</source>
        <extracomment>Tooltip of the button beside the interface list; %1 is its key, e.g. F5.</extracomment>
        <translation>Cerca di nuovo le interfacce (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/audittotals.cpp" line="+26"/>
        <source>%1, serial number %2</source>
        <extracomment>The device an audit came from: %1 is the lock&apos;s name, %2 its serial number.</extracomment>
        <translation>%1, numero di serie %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Events: %1</source>
        <translation>Eventi: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Dal %1 al %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New events: %1</source>
        <translation>Nuovi eventi: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../forms/progressdialog.ui" line="+44"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeyread.cpp" line="+20"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Chiave Dallas non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Lettura chiave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>SecurityCodeLookup</name>
    <message>
        <location filename="../../src/acquire/core/securitycodelookup.cpp" line="+59"/>
        <source>The credential store cannot be reached or is locked: %1</source>
        <translation>L&apos;archivio delle credenziali non è raggiungibile o è bloccato: %1</translation>
    </message>
</context>
<context>
    <name>SecurityCodesDialog</name>
    <message>
        <location filename="../../forms/securitycodesdialog.ui" line="+17"/>
        <source>Security codes</source>
        <translation>Codici di sicurezza</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Interface access code (8 hex digits):</source>
        <translation>Codice di accesso dell&apos;interfaccia (8 cifre esadecimali):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ostrel identification code (6 hex digits):</source>
        <translation>Codice di identificazione Ostrel (6 cifre esadecimali):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pavora and Kelvra identification code (6 hex digits):</source>
        <translation>Codice di identificazione Pavora e Kelvra (6 cifre esadecimali):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Keep the codes in a file that only you may read</source>
        <translation>Conserva i codici in un file leggibile solo dal proprio account</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Forget codes</source>
        <translation>Dimentica codici</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/app/securitycodesdialog.cpp" line="+64"/>
        <source>The credential store cannot be reached: %1</source>
        <translation>L&apos;archivio delle credenziali non è raggiungibile: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are stored. Enter all three to replace them.</source>
        <translation>Codici memorizzati. Inserirli tutti e tre per sostituirli.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are kept in the codes file. Enter all three to replace them.</source>
        <translation>I codici sono conservati nel file dei codici. Inserirli tutti e tre per sostituirli.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No codes are stored.</source>
        <translation>Nessun codice memorizzato.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 may be read only by your user account; anyone who can sign in as you, or an administrator, can read the codes in it.</source>
        <translation>Il file %1 è leggibile solo dal proprio account utente; chiunque possa accedere con questo account, o un amministratore, può leggerne i codici.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enter the access code as 8 and each identification code as 6 hexadecimal digits.</source>
        <translation>Inserire il codice di accesso con 8 cifre esadecimali e ogni codice di identificazione con 6.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The codes could not be stored: %1</source>
        <translation>Impossibile memorizzare i codici: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>The codes could not be removed: %1</source>
        <translation>Impossibile rimuovere i codici: %1</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../forms/selectlockdialog.ui" line="+25"/>
        <source>Number of events to download:</source>
        <translation>Numero di eventi da scaricare:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(0 = all)</source>
        <translation>(0 = tutti)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Seleziona serratura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serratura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serratura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serratura 5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only new events</source>
        <translation>Solo nuovi eventi</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <location filename="../../forms/selectlockdialog2.ui" line="+20"/>
        <source>Select lock</source>
        <translation>Seleziona serratura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serratura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serratura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serratura 5</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../forms/settingsdialog.ui" line="+40"/>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>dd/mm/yyyy</source>
        <translation>gg/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/gg/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Night hours</source>
        <translation>Ore notturne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>to</source>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security codes...</source>
        <translation>Codici di sicurezza...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update server...</source>
        <translation>Server aggiornamenti...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Record a link trace</source>
        <translation>Registra la traccia del collegamento</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/app/tracefiledialog.cpp" line="+34"/>
        <source>Link trace file</source>
        <translation>File della traccia del collegamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../../src/audit/eventkinds.cpp" line="+30"/>
        <location filename="../../src/view/summarycharts.cpp" line="+256"/>
        <source>Openings</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid codes</source>
        <translation>Codici validi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong tries</source>
        <translation>Tentativi errati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalties</source>
        <translation>Penalità di tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silent alarms</source>
        <translation>Allarmi silenziosi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emergency opens</source>
        <translation>Aperture di emergenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time delays started</source>
        <translation>Ritardi di apertura avviati</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock changes</source>
        <translation>Modifiche dell&apos;orologio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power and restarts</source>
        <translation>Alimentazione e riavvii</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration and user changes</source>
        <translation>Modifiche di configurazione e utenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device faults</source>
        <translation>Guasti del dispositivo</translation>
    </message>
    <message>
        <location filename="../../src/audit/summarytexts.cpp" line="+22"/>
        <source>Silent alarm</source>
        <translation>Allarme silenzioso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open</source>
        <translation>Apertura di emergenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three or more wrong tries within 10 minutes</source>
        <translation>Tre o più tentativi errati in 10 minuti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty</source>
        <translation>Penalità di tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening at night or at the weekend</source>
        <translation>Apertura di notte o nel fine settimana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening while the time lock kept the safe shut</source>
        <translation>Apertura mentre il blocco orario teneva chiusa la cassaforte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock set back</source>
        <translation>Orologio portato indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock changed</source>
        <translation>Orologio modificato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power loss or restart</source>
        <translation>Mancanza di alimentazione o riavvio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening by a disabled or deleted user</source>
        <translation>Apertura da parte di un utente disabilitato o cancellato</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 wrong tries, the last at %2</source>
        <translation>%1 tentativi errati, l&apos;ultimo il %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opened at night, at the weekend</source>
        <translation>Aperta di notte, nel fine settimana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened at night</source>
        <translation>Aperta di notte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened at the weekend</source>
        <translation>Aperta nel fine settimana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period, outside the weekly time-lock hours</source>
        <translation>Aperta in un periodo di chiusura, fuori dagli orari del blocco orario settimanale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period</source>
        <translation>Aperta in un periodo di chiusura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened outside the weekly time-lock hours</source>
        <translation>Aperta fuori dagli orari del blocco orario settimanale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded after an event of %1</source>
        <translation>Registrato dopo un evento del %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opened after being deleted on %1</source>
        <translation>Aperta dopo la cancellazione del %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened after being disabled on %1</source>
        <translation>Aperta dopo la disabilitazione del %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The audit holds no time-lock configuration: openings were not checked against time locks.</source>
        <translation>L&apos;audit non contiene una configurazione dei blocchi orari: le aperture non sono state verificate rispetto ai blocchi orari.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No event was flagged.</source>
        <translation>Nessun evento segnalato.</translation>
    </message>
    <message>
        <location filename="../../src/cli/command_summary.cpp" line="+63"/>
        <location filename="../../src/view/summarypage.cpp" line="+197"/>
        <location filename="../../src/view/summaryreport.cpp" line="+14"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>First event</source>
        <translation>Primo evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Last event</source>
        <translation>Ultimo evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Span in days</source>
        <translation>Durata in giorni</translation>
    </message>
    <message>
        <location filename="../../src/view/summarycharts.cpp" line="-154"/>
        <source>Openings by weekday and hour</source>
        <translation>Aperture per giorno della settimana e ora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events per day</source>
        <translation>Eventi al giorno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Openings per user</source>
        <translation>Aperture per utente</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Other users</source>
        <translation>Altri utenti</translation>
    </message>
    <message>
        <location filename="../../src/view/summarypage.cpp" line="-8"/>
        <location filename="../../src/view/summaryreport.cpp" line="+23"/>
        <source>Events by kind</source>
        <translation>Eventi per tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="-21"/>
        <source>Trail</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+66"/>
        <source>Flags</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Flag</source>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <location filename="../../src/view/summaryreport.cpp" line="-78"/>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 more in the event table</source>
        <translation>altri %1 nella tabella eventi</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Audit summary</source>
        <translation>Riepilogo dell&apos;audit</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+450"/>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Scaricamento aggiornamento...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/update/updatedialog.cpp" line="+157"/>
        <location line="+31"/>
        <source>Unable to download update</source>
        <translation>Impossibile scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+24"/>
        <location line="+23"/>
        <location line="+15"/>
        <location line="+19"/>
        <source>Unable to install update</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <location filename="../../forms/updateserverdialog.ui" line="+14"/>
        <source>Update server</source>
        <translation>Server di aggiornamento</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server (host or host:port):</source>
        <translation>Server (host o host:porta):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Forget password</source>
        <translation>Dimentica password</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/update/updateserverdialog.cpp" line="+36"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>L&apos;archivio delle credenziali non è raggiungibile, quindi non è possibile conservare password su questo computer: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored. Type a new one to replace it.</source>
        <translation>Password memorizzata. Digitarne una nuova per sostituirla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored.</source>
        <translation>Nessuna password memorizzata.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server as a host name or address, optionally followed by a colon and a port number.</source>
        <translation>Inserire il server come nome host o indirizzo, seguito facoltativamente da due punti e da un numero di porta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The password could not be stored: %1</source>
        <translation>Impossibile memorizzare la password: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The password could not be removed: %1</source>
        <translation>Impossibile rimuovere la password: %1</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <location filename="../../forms/userslogdialog.ui" line="+14"/>
        <source>Users log</source>
        <translation>Registro utenti</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed by</source>
        <translation>Installato da</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>Utente %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central administrator</source>
        <translation>Amministratore centrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No log</source>
        <translation>Nessuna registrazione</translation>
    </message>
</context>
<context>
    <name>UsersLogWorker</name>
    <message>
        <location filename="../../src/acquire/core/userslogdownload.cpp" line="+40"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Nessuna risposta dalla serratura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware della serratura non compatibile con questa funzione</translation>
    </message>
</context>
<context>
    <name>WorkerTrace</name>
    <message>
        <location filename="../../src/acquire/workertrace.cpp" line="+18"/>
        <source>The link trace could not be written: %1</source>
        <translation>Impossibile scrivere la traccia del collegamento: %1</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeywrite.cpp" line="+17"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Chiave Dallas non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Scrittura chiave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
</context>
</TS>
