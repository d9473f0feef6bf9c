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
        <location filename="../../src/update/aboutdialog.cpp" line="+38"/>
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
        <location line="+148"/>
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
        <source>Keypad</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <source>Firmware version:</source>
        <translation>Firmwareversion:</translation>
    </message>
    <message>
        <location line="-234"/>
        <source>Firmware date:</source>
        <translation>Firmwaredatum:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Time delay:</source>
        <translation>Öffnungsverzögerung:</translation>
    </message>
    <message>
        <location line="+51"/>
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
        <location filename="../../src/app/mainwindow.cpp" line="+88"/>
        <source>Export to Pdf</source>
        <translation>Als Pdf exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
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
        <location filename="../../src/app/mainwindow_devices.cpp" line="+32"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>Die Schnittstelle ist noch mit dem Benutzerprotokoll beschäftigt; bitte erneut versuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Keine USB-Schnittstelle gefunden</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_events.cpp" line="+34"/>
        <location filename="../../src/view/eventreport.cpp" line="+26"/>
        <source>#</source>
        <extracomment>The row number; kept as &quot;#&quot; in every language.</extracomment>
        <translation>#</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../src/view/eventreport.cpp" line="+0"/>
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
        <location filename="../../src/view/eventreport.cpp" line="+0"/>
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
        <location filename="../../src/app/mainwindow_export.cpp" line="+73"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+31"/>
        <location filename="../../src/cli/command_export.cpp" line="+30"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="+57"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>Das Protokoll wurde nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+31"/>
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
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+18"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Dateien von Quorvane Halvex Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/view/eventreport.cpp" line="+13"/>
        <source>Audit</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page %1 of %2</source>
        <extracomment>Footer of an exported page: %1 is the page number, %2 the number of pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+74"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Achtung: Dieser Vorgang löscht alle Daten im Dallas-Schlüssel. Möchten Sie fortfahren?</translation>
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
        <location filename="../../src/app/securitycodesdialog.cpp" line="+61"/>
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
        <location line="+30"/>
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
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+445"/>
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
        <location filename="../../src/update/updatedialog.cpp" line="+100"/>
        <source>Unable to download update</source>
        <translation>Update kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <location line="+16"/>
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
