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
        <location filename="../../src/update/aboutdialog.cpp" line="+38"/>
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
        <location line="+148"/>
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
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+234"/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+285"/>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <location line="-234"/>
        <source>Firmware date:</source>
        <translation>Firmwaredatum:</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../../src/audit/eventtexts.cpp" line="+3"/>
        <source>Lock</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Time delay:</source>
        <translation>Openingsvertraging:</translation>
    </message>
    <message>
        <location line="+51"/>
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
        <location filename="../../src/app/mainwindow.cpp" line="+88"/>
        <source>Export to Pdf</source>
        <translation>Exporteren naar Pdf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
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
        <location filename="../../src/app/mainwindow_devices.cpp" line="+32"/>
        <source>The interface is still busy with the users log; try again</source>
        <translation>De interface is nog bezig met het gebruikerslogboek; probeer het opnieuw</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+102"/>
        <source>Unable to find any USB interface</source>
        <translation>Geen USB-interface gevonden</translation>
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
        <location filename="../../src/view/eventreport.cpp" line="+0"/>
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
        <location filename="../../src/app/mainwindow_export.cpp" line="+73"/>
        <location filename="../../src/app/mainwindow_file.cpp" line="+31"/>
        <location filename="../../src/cli/command_export.cpp" line="+30"/>
        <location filename="../../src/cli/devicecommand.cpp" line="+21"/>
        <source>Unable to save file</source>
        <translation>Kan het bestand niet opslaan</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_file.cpp" line="+57"/>
        <source>The audit has not been saved. Save it now?</source>
        <translation>De audit is niet opgeslagen. Wilt u deze nu opslaan?</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_update.cpp" line="+31"/>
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
        <location filename="../../src/cli/command_download.cpp" line="+42"/>
        <location filename="../../src/cli/openedaudit.cpp" line="+56"/>
        <location filename="../../src/link/linktrace.cpp" line="+33"/>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <location filename="../../src/view/auditfiledialog.cpp" line="+18"/>
        <source>Quorvane Halvex Audit Files (*.aud)</source>
        <translation>Quorvane Halvex Audit-bestanden (*.aud)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../src/view/eventreport.cpp" line="+13"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Page %1 of %2</source>
        <extracomment>Footer of an exported page: %1 is the page number, %2 the number of pages.</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <location filename="../../src/app/mainwindow_dallas.cpp" line="+74"/>
        <location filename="../../src/cli/command_dallascreate.cpp" line="+49"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Waarschuwing: deze bewerking wist alle gegevens in de Dallas-sleutel. Wilt u doorgaan?</translation>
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
        <location filename="../../src/app/securitycodesdialog.cpp" line="+61"/>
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
        <location line="+30"/>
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
    <name>TextPrinter</name>
    <message>
        <location filename="../../src/view/textprinter.cpp" line="+445"/>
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
        <location filename="../../src/update/updatedialog.cpp" line="+100"/>
        <source>Unable to download update</source>
        <translation>Kan de update niet downloaden</translation>
    </message>
    <message>
        <location line="+16"/>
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
