<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../forms/aboutdialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <location filename="../../src/update/aboutdialog.cpp" line="+41"/>
        <source>Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved.</source>
        <translation>Herramienta de servicio para cerraduras de caja fuerte Pavora, Kelvra y Ostrel. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The update server is not set</source>
        <translation>El servidor de actualizaciones no está configurado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server&apos;s password cannot be read from the credential store: %1</source>
        <translation>No se puede leer la contraseña del servidor de actualizaciones en el almacén de credenciales: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No update available</source>
        <translation>No hay actualizaciones disponibles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <location filename="../../src/archive/archive.cpp" line="+96"/>
        <source>The database driver %1 is not installed.</source>
        <translation>El controlador de base de datos %1 no está instalado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The archive %1 cannot be opened: %2</source>
        <translation>No se puede abrir el histórico %1: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is not open.</source>
        <translation>El histórico no está abierto.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveconnection.cpp" line="+82"/>
        <source>The archive database failed: %1</source>
        <translation>Error de la base de datos del histórico: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The connection to the archive database was lost (%1). Nothing was changed by what failed; try again once the database can be reached.</source>
        <translation>Se perdió la conexión con la base de datos del histórico (%1). Lo que falló no modificó nada; vuelva a intentarlo cuando se pueda acceder a la base de datos.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivedaudit.cpp" line="+211"/>
        <source>The audit does not name its device (no serial number of a lock, no identification of a keypad), so it cannot be archived.</source>
        <translation>La auditoría no indica su dispositivo (ni número de serie de una cerradura ni identificación de un teclado), por lo que no se puede guardar en el histórico.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archivelocation.cpp" line="+59"/>
        <location line="+17"/>
        <source>The database address is not of the form %1.</source>
        <translation>La dirección de la base de datos no tiene la forma %1.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The database address must not hold a password: the password is kept in the credential store.</source>
        <translation>La dirección de la base de datos no debe contener una contraseña: la contraseña se guarda en el almacén de credenciales.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The database address must not hold options after the database name.</source>
        <translation>La dirección de la base de datos no debe contener opciones después del nombre de la base de datos.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The database address names no file.</source>
        <translation>La dirección de la base de datos no indica ningún archivo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown database address &quot;%1&quot;: use sqlite:PATH or postgresql://USER@HOST[:PORT]/DB.</source>
        <translation>Dirección de base de datos desconocida &quot;%1&quot;: use sqlite:PATH o postgresql://USER@HOST[:PORT]/DB.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveschema.cpp" line="+146"/>
        <source>The archive was made by a newer version of the program (schema %1; this one knows up to %2): update the program to use it.</source>
        <translation>El histórico fue creado por una versión más reciente del programa (esquema %1; esta conoce hasta el %2): actualice el programa para usarlo.</translation>
    </message>
    <message>
        <location filename="../../src/archive/archiveverify.cpp" line="+99"/>
        <source>Audit %1: its file bytes do not match their SHA-256.</source>
        <translation>Auditoría %1: los bytes de su archivo no coinciden con su SHA-256.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Audit %1: the events it added do not match their digest (an event was changed, added or removed).</source>
        <translation>Auditoría %1: los eventos que añadió no coinciden con su resumen (se modificó, añadió o eliminó un evento).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Audit %1: its row does not match its hash (a value of it was changed).</source>
        <translation>Auditoría %1: su fila no coincide con su hash (se modificó uno de sus valores).</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Audit %1 is missing from the chain.</source>
        <translation>Falta la auditoría %1 en la cadena.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audit %1: its link to audit %2 is broken.</source>
        <translation>Auditoría %1: su enlace con la auditoría %2 está roto.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The chain ends at audit %1, but the archive records audit %2 as its newest (audits were removed, or the record was changed).</source>
        <translation>La cadena termina en la auditoría %1, pero el histórico registra la auditoría %2 como la más reciente (se eliminaron auditorías o se modificó el registro).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive holds %1 events that no audit added.</source>
        <translation>El histórico contiene %1 eventos que ninguna auditoría añadió.</translation>
    </message>
    <message>
        <location filename="../../src/archive/sqlitedialect.cpp" line="+19"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_export.cpp" line="+31"/>
        <source>The archive holds no audit %1.</source>
        <translation>El histórico no contiene la auditoría %1.</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_verify.cpp" line="+22"/>
        <source>The archive has been changed: %1</source>
        <translation>El histórico ha sido modificado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The archive is intact: %1 audits, %2 events. Newest link: %3</source>
        <translation>El histórico está intacto: %1 auditorías, %2 eventos. Último eslabón: %3</translation>
    </message>
    <message>
        <location filename="../../src/cli/archivecommand.cpp" line="+77"/>
        <source>No password for this database is kept in the credential store; the server was asked without one unless PGPASSWORD or ~/.pgpass gave it.</source>
        <translation>No hay ninguna contraseña de esta base de datos en el almacén de credenciales; se accedió al servidor sin ella, salvo que la diera PGPASSWORD o ~/.pgpass.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No archived device has the serial number or identification &quot;%1&quot;.</source>
        <translation>Ningún dispositivo del histórico tiene el número de serie o la identificación &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ArchiveController</name>
    <message>
        <location filename="../../src/app/archivecontroller.cpp" line="+34"/>
        <source>Site of %1 (where it is installed, for example the bank and its address):</source>
        <translation>Ubicación de %1 (dónde está instalado, por ejemplo el banco y su dirección):</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The archive could not be opened.</source>
        <translation>No se pudo abrir el histórico.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+20"/>
        <location line="+220"/>
        <source>Reading the archive...</source>
        <translation>Leyendo el histórico...</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>Saving the site...</source>
        <translation>Guardando la ubicación...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The event table shows a search of the archive, not an audit.</source>
        <translation>La tabla de eventos muestra una búsqueda en el histórico, no una auditoría.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no audit to add: download, read or open one first.</source>
        <translation>No hay ninguna auditoría que añadir: primero descargue, lea o abra una.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+18"/>
        <location line="+7"/>
        <source>Adding to the archive...</source>
        <translation>Añadiendo al histórico...</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+36"/>
        <location line="+38"/>
        <location line="+58"/>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+33"/>
        <source>The audit was not added to the archive.</source>
        <translation>La auditoría no se añadió al histórico.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Added to the archive as audit %1: %2 events, %3 of them new.</source>
        <translation>Añadida al histórico como auditoría %1: %2 eventos, %3 de ellos nuevos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This audit is already in the archive (audit %1).</source>
        <translation>Esta auditoría ya está en el histórico (auditoría %1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The audit could not be added to the archive: %1</source>
        <translation>No se pudo añadir la auditoría al histórico: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enter the users as numbers separated by commas: 0 the Master, 1 the Manager, dN the dynamic user N.</source>
        <translation>Introduzca los usuarios como números separados por comas: 0 el Master, 1 el Manager, dN el usuario dinámico N.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The search failed.</source>
        <translation>La búsqueda ha fallado.</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+52"/>
        <source>Archive search</source>
        <translation>Búsqueda en el histórico</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The search found more than %1 events; the newest %1 are shown. Narrow the search to see the others.</source>
        <translation>La búsqueda encontró más de %1 eventos; se muestran los %1 más recientes. Restrinja la búsqueda para ver los demás.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Archive search: %1 events</source>
        <translation>Búsqueda en el histórico: %1 eventos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>archived audit %1</source>
        <translation>auditoría archivada %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The archived audit could not be read.</source>
        <translation>No se pudo leer la auditoría archivada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Archived audit %1 opened.</source>
        <translation>Auditoría archivada %1 abierta.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../src/app/mainwindow_archive.cpp" line="+30"/>
        <source>Archive</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <location filename="../../forms/archivepage.ui" line="+11"/>
        <source>Archive:</source>
        <translation>Histórico:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Database...</source>
        <translation>Base de datos...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add every downloaded, key-read or opened audit to the archive</source>
        <translation>Añadir al histórico cada auditoría descargada, leída de una llave o abierta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Site</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audits</source>
        <translation>Auditorías</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last audit</source>
        <translation>Última auditoría</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Site...</source>
        <translation>Ubicación...</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audits of the device</source>
        <translation>Auditorías del dispositivo</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Downloaded</source>
        <translation>Descargada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Archived</source>
        <translation>Archivada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New events</source>
        <translation>Eventos nuevos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Search all audits</source>
        <translation>Búsqueda en todas las auditorías</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Devices:</source>
        <translation>Dispositivos:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sites:</source>
        <translation>Ubicaciones:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Users:</source>
        <translation>Usuarios:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>e.g. 0, 12, d1029</source>
        <translation>p. ej. 0, 12, d1029</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Events:</source>
        <translation>Eventos:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Add to archive</source>
        <translation>Añadir al histórico</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/view/archivepage.cpp" line="+172"/>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key</source>
        <translation>Llave Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingsDialog</name>
    <message>
        <location filename="../../forms/archivesettingsdialog.ui" line="+14"/>
        <source>Archive</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On this computer (a SQLite file)</source>
        <translation>En este equipo (un archivo SQLite)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On a PostgreSQL server, shared by the team</source>
        <translation>En un servidor PostgreSQL, compartido por el equipo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Encryption:</source>
        <translation>Cifrado:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Technician:</source>
        <translation>Técnico:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Forget password</source>
        <translation>Olvidar contraseña</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/app/archivesettingsdialog.cpp" line="+24"/>
        <source>Encrypted, the server&apos;s certificate and name checked</source>
        <translation>Cifrada, con el certificado y el nombre del servidor comprobados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server&apos;s certificate checked</source>
        <translation>Cifrada, con el certificado del servidor comprobado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Encrypted, the server not checked</source>
        <translation>Cifrada, sin comprobar el servidor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not encrypted</source>
        <translation>Sin cifrar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Enter the file of the archive.</source>
        <translation>Introduzca el archivo del histórico.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter the server (a host name or address), the database and the user name.</source>
        <translation>Introduzca el servidor (un nombre de host o una dirección), la base de datos y el nombre de usuario.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>No se puede acceder al almacén de credenciales, por lo que no se puede conservar ninguna contraseña en este equipo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored for this database. Type a new one to replace it.</source>
        <translation>Hay una contraseña guardada para esta base de datos. Escriba una nueva para sustituirla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored for this database.</source>
        <translation>No hay ninguna contraseña guardada para esta base de datos.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password could not be stored: %1</source>
        <translation>No se ha podido guardar la contraseña: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The password could not be removed: %1</source>
        <translation>No se ha podido eliminar la contraseña: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Archives (*.sqlite)</source>
        <translation>Históricos (*.sqlite)</translation>
    </message>
</context>
<context>
    <name>CodesFile</name>
    <message>
        <location filename="../../src/acquire/core/codesfile.cpp" line="+46"/>
        <source>codes file %1 not found</source>
        <translation>archivo de códigos %1 no encontrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is a symbolic link</source>
        <translation>archivo de códigos %1 rechazado: es un enlace simbólico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it is not a regular file</source>
        <translation>archivo de códigos %1 rechazado: no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 refused: it belongs to another user</source>
        <translation>archivo de códigos %1 rechazado: pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>codes file %1 refused: others may read or change it (chmod 600 it)</source>
        <translation>archivo de códigos %1 rechazado: otros pueden leerlo o modificarlo (aplique chmod 600)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>codes file %1 cannot be read: %2</source>
        <translation>no se puede leer el archivo de códigos %1: %2</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>codes file %1 refused: it is larger than 4 KiB</source>
        <translation>archivo de códigos %1 rechazado: supera 4 KiB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>codes file %1 needs the lines access= (8 hex digits), ostrel= and other= (6 hex digits each)</source>
        <translation>el archivo de códigos %1 debe contener las líneas access= (8 dígitos hexadecimales), ostrel= y other= (6 dígitos hexadecimales cada una)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>DeviceAccess</name>
    <message>
        <location filename="../../src/link/deviceaccess.cpp" line="+68"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access).</source>
        <translation>Sin permiso para usar %1: instale el paquete %2 y vuelva a conectar la interfaz (su regla de dispositivo da acceso al usuario que ha iniciado sesión).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No permission to use %1: install the %2 package and plug the interface in again (its device rule gives the logged-in user access), or join the group &quot;%3&quot; and log in again.</source>
        <translation>Sin permiso para usar %1: instale el paquete %2 y vuelva a conectar la interfaz (su regla de dispositivo da acceso al usuario que ha iniciado sesión), o únase al grupo &quot;%3&quot; y vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../src/acquire/core/auditdownload.cpp" line="+62"/>
        <source>Downloading audit...</source>
        <translation>Descargando auditoría...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Sin respuesta del teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Sin respuesta de la cerradura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Los códigos de la interfaz no están configurados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking the events read so far: %1 of %2</source>
        <translation>Comprobando los eventos ya leídos: %1 de %2</translation>
    </message>
    <message>
        <location filename="../../src/acquire/core/auditdownload_newevents.cpp" line="+11"/>
        <source>New events found: %1</source>
        <translation>Nuevos eventos encontrados: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The earlier audit is not of this device: the whole audit is downloaded.</source>
        <translation>La auditoría anterior no es de este dispositivo: se descarga la auditoría completa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.</source>
        <translation>Los eventos más recientes de la auditoría anterior ya no están en el dispositivo: se descargó la auditoría completa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More than %1 new events: only the newest %1 were downloaded, without the earlier audit.</source>
        <translation>Más de %1 eventos nuevos: solo se descargaron los %1 más recientes, sin la auditoría anterior.</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../src/acquire/core/timelockdownload.cpp" line="+88"/>
        <source>Downloading time lock...</source>
        <translation>Descargando bloqueo horario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Sin respuesta del teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface codes are not set</source>
        <translation>Los códigos de la interfaz no están configurados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/mainwindow.ui" line="+75"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export Audit</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Create Dallas
audit key</source>
        <translation>Crear llave
de auditoría</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Read Dallas
audit key</source>
        <translation>Leer llave
de auditoría</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+16"/>
        <location filename="../../src/view/summaryreport.cpp" line="+71"/>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <location filename="../../src/view/summaryreport.cpp" line="+9"/>
        <location line="+4"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <location filename="../../src/view/summaryreport.cpp" line="-3"/>
        <location line="+5"/>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <location line="-234"/>
        <location filename="../../src/view/summaryreport.cpp" line="-4"/>
        <source>Firmware date:</source>
        <translation>Fecha de firmware:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <location filename="../../src/view/summaryreport.cpp" line="-11"/>
        <source>Lock</source>
        <translation>Cerradura</translation>
    </message>
    <message>
        <location line="+89"/>
        <location filename="../../src/view/summaryreport.cpp" line="+13"/>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <location line="+102"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>Time delay:</source>
        <translation>Retardo de apertura:</translation>
    </message>
    <message>
        <location line="+51"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Open window:</source>
        <translation>Ventana de apertura:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Time Lock</source>
        <translation>Bloqueo horario</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Closing periods</source>
        <translation>Periodos de cierre</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Opening periods</source>
        <translation>Periodos de apertura</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Daylight saving time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Time Lock 1</source>
        <translation>Bloqueo horario 1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 2</source>
        <translation>Bloqueo horario 2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Time Lock 3</source>
        <translation>Bloqueo horario 3</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow.cpp" line="+99"/>
        <source>Export to Pdf</source>
        <translation>Exportar a Pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export summary to PDF</source>
        <translation>Exportar resumen a Pdf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvra (2 users) Audit</source>
        <translation>Auditoría Kelvra (2 usuarios)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kelvra Audit</source>
        <translation>Auditoría Kelvra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pavora Audit</source>
        <translation>Auditoría Pavora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel Audit</source>
        <translation>Auditoría Ostrel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock - DST</source>
        <translation>Bloqueo horario - horario de verano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel users log</source>
        <translation>Registro de usuarios Ostrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_userslog.cpp" line="+45"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>La interfaz sigue ocupada con el registro de usuarios; inténtelo de nuevo</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_devices.cpp" line="+60"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>No se encuentra ninguna interfaz USB</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../../src/audit/infopage.cpp" line="+54"/>
        <location filename="../../src/view/eventreport.cpp" line="+1"/>
        <location filename="../../src/view/eventworkbook.cpp" line="+1"/>
        <source>User</source>
        <translation>Usuario</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+9"/>
        <source>Closing time</source>
        <translation>Hora de cierre</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+3"/>
        <location line="+9"/>
        <source>Opening time</source>
        <translation>Hora de apertura</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Set</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_export.cpp" line="+100"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+47"/>
        <location filename="../../src/app/mainwindow_summary.cpp" line="+111"/>
        <location filename="../../src/cli/command_export.cpp" line="+35"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>No se puede guardar el archivo</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="-10"/>
        <source>A search of the archive cannot be saved as an audit file: export it instead.</source>
        <translation>Una búsqueda en el histórico no se puede guardar como archivo de auditoría: expórtela.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>La auditoría no se ha guardado. ¿Desea guardarla ahora?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+44"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
    <message>
        <location filename="../../src/audit/auditfile.cpp" line="+136"/>
        <source>File not valid</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <location filename="../../src/audit/dallasaudit.cpp" line="+8"/>
        <source>CRC error</source>
        <translation>Error de CRC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key data error</source>
        <translation>Error en los datos de la llave Dallas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Dallas audit key is empty</source>
        <translation>La llave Dallas de auditoría está vacía</translation>
    </message>
    <message>
        <location filename="../../src/audit/eventtexts.cpp" line="-2"/>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Valid code (%1)</source>
        <translation>Código válido (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Código cambiado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor en posición abierta (cerrojo no abierto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+44"/>
        <source>Bolt open (%1)</source>
        <translation>Cerrojo abierto (%1)</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor en posición abierta (batería baja - cerrojo no abierto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Cerrojo abierto (batería baja) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Retardo de apertura iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Ventana de apertura iniciada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Retardo variable iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Retardo absoluto iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Código válido con alarma silenciosa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Bloqueo remoto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batería baja detectada en la apertura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Motor timeout (%1)</source>
        <translation>Tiempo agotado del motor (%1)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>User enabled (%1)</source>
        <translation>Usuario habilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Usuario instalado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Usuario deshabilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Usuario eliminado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Preconfiguración finalizada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open (%1)</source>
        <translation>Apertura de emergencia (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (%1)</source>
        <translation>Cierre del motor (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor closing (low battery) (%1)</source>
        <translation>Cierre del motor (batería baja) (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing mode changed (%1)</source>
        <translation>Modo de cierre cambiado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immediate time lock activated (%1)</source>
        <translation>Bloqueo horario inmediato activado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retardo y ventana de apertura cambiados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Función de bloqueo activada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Función de desbloqueo activada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+30"/>
        <source>Time and date changed (%1)</source>
        <translation>Fecha y hora cambiadas (%1)</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Bloqueo horario semanal cambiado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORVIK Dallas key installed/changed (%1)</source>
        <translation>Llave Dallas ORVIK instalada/cambiada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Cerradura instalada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Cerradura retirada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Modo de horario de verano cambiado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Acceso al menú (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Acceso a la función de bloqueo/desbloqueo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link habilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link deshabilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuración cambiada (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Configuration changed remotely (%1)</source>
        <translation>Configuración cambiada a distancia (%1)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Closing periods changed (%1)</source>
        <translation>Periodos de cierre cambiados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Periodos de apertura cambiados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One-time access activation (%1)</source>
        <translation>Activación de acceso único (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Códigos dinámicos activados por software (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Ampliación temporal del bloqueo horario cambiada (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Puerta abierta (sensor REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Puerta cerrada (sensor REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor not connected (%1)</source>
        <translation>Motor no conectado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor shorted (%1)</source>
        <translation>Motor en cortocircuito (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door opened (REED2 sensor) (%1)</source>
        <translation>Puerta abierta (sensor REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED2 sensor) (%1)</source>
        <translation>Puerta cerrada (sensor REED2) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor blocked (%1)</source>
        <translation>Motor bloqueado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position C (%1)</source>
        <translation>Fotocélula en posición C (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position M (%1)</source>
        <translation>Fotocélula en posición M (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photocell position A (%1)</source>
        <translation>Fotocélula en posición A (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RTC error (%1)</source>
        <translation>Error de RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentación restablecida (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Reinicio de CPU (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware error (%1)</source>
        <translation>Error de firmware (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Intento erróneo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Penalización de tiempo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Cuenta atrás detenida (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (low battery) (%1)</source>
        <translation>Cerrojo cerrado (batería baja) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Cerrojo cerrado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Reinicio de la cerradura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock initial reset (%1)</source>
        <translation>Reinicio inicial de la cerradura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inicialización de memorias y RTC (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Option %1</source>
        <translation>Opción %1</translation>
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
        <translation>Usuario dinámico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic user %1</source>
        <translation>Usuario dinámico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Usuario %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Cerradura instalada/retirada (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Códigos dinámicos habilitados (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/infopage.cpp" line="-32"/>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disabled</source>
        <translation>Deshabilitado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Download time and date: </source>
        <translation>Fecha y hora de descarga: </translation>
    </message>
    <message>
        <location filename="../../src/audit/timelocktables.cpp" line="+8"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location filename="../../src/cli/archive_add.cpp" line="+67"/>
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+19"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Archivos de Quorvane Halvex Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Archivos de Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Archivos Pdf (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/view/eventreport.cpp" line="+105"/>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Page %1 of %2</source>
        <extracomment>Footer of an exported page: %1 is the page number, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+90"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Atención: esta operación borrará todos los datos de la llave Dallas. ¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_summary.cpp" line="-59"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Shown: %1. Reset shows every event.</source>
        <translation>Se muestran: %1. Borrar muestra todos los eventos.</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_print.cpp" line="+16"/>
        <source>Export shown rows to Excel</source>
        <translation>Exportar las filas visibles a Excel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export shown rows to PDF</source>
        <translation>Exportar las filas visibles a PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print preview...</source>
        <translation>Vista previa de impresión...</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_recent.cpp" line="+65"/>
        <source>No recent audits</source>
        <translation>No hay auditorías recientes</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_shortcuts.cpp" line="+59"/>
        <source>Start a new, empty audit (%1)</source>
        <extracomment>Tooltip of the New button; %1 is its key, e.g. Ctrl+N.</extracomment>
        <translation>Iniciar una auditoría nueva y vacía (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the audit to a file (%1)</source>
        <extracomment>Tooltip of the Save button; %1 is its key, e.g. Ctrl+S.</extracomment>
        <translation>Guardar la auditoría en un archivo (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an audit file (%1); the arrow lists the recent ones</source>
        <extracomment>Tooltip of the Open button; %1 is its key, e.g. Ctrl+O.</extracomment>
        <translation>Abrir un archivo de auditoría (%1); la flecha muestra los recientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to Excel (%1) or to PDF (%2), or print (%3)</source>
        <extracomment>Tooltip of the Export button; %1, %2 and %3 are keys, e.g. Ctrl+E.</extracomment>
        <translation>Exportar a Excel (%1) o a PDF (%2), o imprimir (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Look for interfaces again (%1)</source>
        <extracomment>Tooltip of the button beside the interface list; %1 is its key, e.g. F5.</extracomment>
        <translation>Buscar de nuevo las interfaces (%1)</translation>
    </message>
    <message>
        <location filename="../../src/audit/audittotals.cpp" line="+26"/>
        <source>%1, serial number %2</source>
        <extracomment>The device an audit came from: %1 is the lock&apos;s name, %2 its serial number.</extracomment>
        <translation>%1, número de serie %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Events: %1</source>
        <translation>Eventos: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From %1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New events: %1</source>
        <translation>Eventos nuevos: %1</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../forms/progressdialog.ui" line="+44"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeyread.cpp" line="+20"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Llave Dallas no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Leyendo la llave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>SecurityCodeLookup</name>
    <message>
        <location filename="../../src/acquire/core/securitycodelookup.cpp" line="+59"/>
        <source>The credential store cannot be reached or is locked: %1</source>
        <translation>No se puede acceder al almacén de credenciales o está bloqueado: %1</translation>
    </message>
</context>
<context>
    <name>SecurityCodesDialog</name>
    <message>
        <location filename="../../forms/securitycodesdialog.ui" line="+17"/>
        <source>Security codes</source>
        <translation>Códigos de seguridad</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Interface access code (8 hex digits):</source>
        <translation>Código de acceso de la interfaz (8 dígitos hexadecimales):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ostrel identification code (6 hex digits):</source>
        <translation>Código de identificación Ostrel (6 dígitos hexadecimales):</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pavora and Kelvra identification code (6 hex digits):</source>
        <translation>Código de identificación Pavora y Kelvra (6 dígitos hexadecimales):</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Keep the codes in a file that only you may read</source>
        <translation>Guardar los códigos en un archivo que solo usted pueda leer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Forget codes</source>
        <translation>Olvidar códigos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/app/securitycodesdialog.cpp" line="+64"/>
        <source>The credential store cannot be reached: %1</source>
        <translation>No se puede acceder al almacén de credenciales: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are stored. Enter all three to replace them.</source>
        <translation>Los códigos están guardados. Introduzca los tres para sustituirlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Codes are kept in the codes file. Enter all three to replace them.</source>
        <translation>Los códigos se conservan en el archivo de códigos. Introduzca los tres para sustituirlos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No codes are stored.</source>
        <translation>No hay códigos guardados.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 may be read only by your user account; anyone who can sign in as you, or an administrator, can read the codes in it.</source>
        <translation>Solo su cuenta de usuario puede leer el archivo %1; cualquier persona que pueda iniciar sesión como usted, o un administrador, puede leer los códigos que contiene.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Enter the access code as 8 and each identification code as 6 hexadecimal digits.</source>
        <translation>Introduzca el código de acceso con 8 dígitos hexadecimales y cada código de identificación con 6.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The codes could not be stored: %1</source>
        <translation>No se han podido guardar los códigos: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+2"/>
        <source>The codes could not be removed: %1</source>
        <translation>No se han podido eliminar los códigos: %1</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../forms/selectlockdialog.ui" line="+25"/>
        <source>Number of events to download:</source>
        <translation>Número de eventos a descargar:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>(0 = all)</source>
        <translation>(0 = todos)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Seleccionar cerradura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Cerradura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Cerradura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Cerradura 5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Only new events</source>
        <translation>Solo eventos nuevos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog2</name>
    <message>
        <location filename="../../forms/selectlockdialog2.ui" line="+20"/>
        <source>Select lock</source>
        <translation>Seleccionar cerradura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Cerradura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Cerradura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Cerradura 5</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../forms/settingsdialog.ui" line="+40"/>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Night hours</source>
        <translation>Horas nocturnas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Security codes...</source>
        <translation>Códigos de seguridad...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Update server...</source>
        <translation>Actualizaciones...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Record a link trace</source>
        <translation>Registrar la traza del enlace</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/app/tracefiledialog.cpp" line="+34"/>
        <source>Link trace file</source>
        <translation>Archivo de la traza del enlace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <location filename="../../src/audit/eventkinds.cpp" line="+30"/>
        <location filename="../../src/view/summarycharts.cpp" line="+256"/>
        <source>Openings</source>
        <translation>Aperturas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valid codes</source>
        <translation>Códigos válidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong tries</source>
        <translation>Intentos erróneos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalties</source>
        <translation>Penalizaciones de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silent alarms</source>
        <translation>Alarmas silenciosas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Emergency opens</source>
        <translation>Aperturas de emergencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time delays started</source>
        <translation>Retardos de apertura iniciados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clock changes</source>
        <translation>Cambios del reloj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Power and restarts</source>
        <translation>Alimentación y reinicios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Configuration and user changes</source>
        <translation>Cambios de configuración y usuarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device faults</source>
        <translation>Averías del dispositivo</translation>
    </message>
    <message>
        <location filename="../../src/audit/summarytexts.cpp" line="+22"/>
        <source>Silent alarm</source>
        <translation>Alarma silenciosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emergency open</source>
        <translation>Apertura de emergencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Three or more wrong tries within 10 minutes</source>
        <translation>Tres o más intentos erróneos en 10 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty</source>
        <translation>Penalización de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening at night or at the weekend</source>
        <translation>Apertura de noche o en fin de semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening while the time lock kept the safe shut</source>
        <translation>Apertura mientras el bloqueo horario mantenía cerrada la caja fuerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock set back</source>
        <translation>Reloj atrasado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clock changed</source>
        <translation>Reloj cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power loss or restart</source>
        <translation>Corte de alimentación o reinicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening by a disabled or deleted user</source>
        <translation>Apertura por un usuario deshabilitado o eliminado</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 wrong tries, the last at %2</source>
        <translation>%1 intentos erróneos, el último el %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Opened at night, at the weekend</source>
        <translation>Abierta de noche, en fin de semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened at night</source>
        <translation>Abierta de noche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened at the weekend</source>
        <translation>Abierta en fin de semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period, outside the weekly time-lock hours</source>
        <translation>Abierta en un periodo de cierre, fuera del horario del bloqueo horario semanal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opened inside a closing period</source>
        <translation>Abierta en un periodo de cierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened outside the weekly time-lock hours</source>
        <translation>Abierta fuera del horario del bloqueo horario semanal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recorded after an event of %1</source>
        <translation>Registrado después de un evento del %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Opened after being deleted on %1</source>
        <translation>Abierta tras la eliminación del %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opened after being disabled on %1</source>
        <translation>Abierta tras la deshabilitación del %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The audit holds no time-lock configuration: openings were not checked against time locks.</source>
        <translation>La auditoría no contiene una configuración de bloqueos horarios: las aperturas no se han comprobado frente a los bloqueos horarios.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No event was flagged.</source>
        <translation>Ningún evento generó una alerta.</translation>
    </message>
    <message>
        <location filename="../../src/cli/command_summary.cpp" line="+63"/>
        <location filename="../../src/view/summarypage.cpp" line="+197"/>
        <location filename="../../src/view/summaryreport.cpp" line="+14"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+2"/>
        <source>First event</source>
        <translation>Primer evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Last event</source>
        <translation>Último evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/view/summarypage.cpp" line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+1"/>
        <source>Span in days</source>
        <translation>Duración en días</translation>
    </message>
    <message>
        <location filename="../../src/view/summarycharts.cpp" line="-154"/>
        <source>Openings by weekday and hour</source>
        <translation>Aperturas por día de la semana y hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Events per day</source>
        <translation>Eventos por día</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Openings per user</source>
        <translation>Aperturas por usuario</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Other users</source>
        <translation>Otros usuarios</translation>
    </message>
    <message>
        <location filename="../../src/view/summarypage.cpp" line="-8"/>
        <location filename="../../src/view/summaryreport.cpp" line="+23"/>
        <source>Events by kind</source>
        <translation>Eventos por tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="-21"/>
        <source>Trail</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/summaryreport.cpp" line="+66"/>
        <source>Flags</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Flag</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location filename="../../src/view/summaryreport.cpp" line="-78"/>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1 more in the event table</source>
        <translation>%1 más en la tabla de eventos</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Audit summary</source>
        <translation>Resumen de la auditoría</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+450"/>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../forms/updatedialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/update/updatedialog.cpp" line="+157"/>
        <location line="+31"/>
        <source>Unable to download update</source>
        <translation>No se puede descargar la actualización</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+24"/>
        <location line="+23"/>
        <location line="+15"/>
        <location line="+19"/>
        <source>Unable to install update</source>
        <translation>No se puede instalar la actualización</translation>
    </message>
</context>
<context>
    <name>UpdateServerDialog</name>
    <message>
        <location filename="../../forms/updateserverdialog.ui" line="+14"/>
        <source>Update server</source>
        <translation>Servidor de actualizaciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Server (host or host:port):</source>
        <translation>Servidor (host o host:puerto):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Forget password</source>
        <translation>Olvidar contraseña</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../src/update/updateserverdialog.cpp" line="+36"/>
        <source>The credential store cannot be reached, so no password can be kept on this computer: %1</source>
        <translation>No se puede acceder al almacén de credenciales, por lo que no se puede conservar ninguna contraseña en este equipo: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A password is stored. Type a new one to replace it.</source>
        <translation>Hay una contraseña guardada. Escriba una nueva para sustituirla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No password is stored.</source>
        <translation>No hay ninguna contraseña guardada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the server as a host name or address, optionally followed by a colon and a port number.</source>
        <translation>Introduzca el servidor como nombre de host o dirección, seguido opcionalmente de dos puntos y un número de puerto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The password could not be stored: %1</source>
        <translation>No se ha podido guardar la contraseña: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The password could not be removed: %1</source>
        <translation>No se ha podido eliminar la contraseña: %1</translation>
    </message>
</context>
<context>
    <name>UsersLogDialog</name>
    <message>
        <location filename="../../forms/userslogdialog.ui" line="+14"/>
        <source>Users log</source>
        <translation>Registro de usuarios</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Installed by</source>
        <translation>Instalado por</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Usuario %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central administrator</source>
        <translation>Administrador central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No log</source>
        <translation>Sin registro</translation>
    </message>
</context>
<context>
    <name>UsersLogWorker</name>
    <message>
        <location filename="../../src/acquire/core/userslogdownload.cpp" line="+40"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from lock</source>
        <translation>Sin respuesta de la cerradura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock&apos;s firmware not compatible with this function</source>
        <translation>Firmware de la cerradura no compatible con esta función</translation>
    </message>
</context>
<context>
    <name>WorkerTrace</name>
    <message>
        <location filename="../../src/acquire/workertrace.cpp" line="+18"/>
        <source>The link trace could not be written: %1</source>
        <translation>No se pudo escribir la traza del enlace: %1</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../src/acquire/core/dallaskeywrite.cpp" line="+17"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dallas key not valid</source>
        <translation>Llave Dallas no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Escribiendo la llave Dallas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
</TS>
