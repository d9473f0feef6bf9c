/*
 * Runs the command-line tool as a separate process and checks its exit status, its CSV on standard
 * output and its messages on standard error. initTestCase() writes one audit file from hand-made
 * lock data that many tests read; others write files of their own into the same temporary folder.
 * The expected texts follow from the bytes put in here, through the file format, the decoders and
 * the printing. Status 0 means the output was given, 1 that a file or the output failed, and 2
 * that the arguments were wrong.
 */
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/deviceauditbytes.h"
#include "audit/dallastestimage.h"
#include "cli/clirun.h"
#include "testcatalogue.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A lock identification text: serial at 32, name at 43, version at 51, time delay at 57, open
// window at 60, and users' status characters from block offset 85.
QByteArray lockText()
{
    // In the info block the text comes after the 6 bytes of the download date, so padding it to 79
    // puts the status characters at block offset 79 + 6 = 85.
    QByteArray text(32, 'x');
    text += "SN1234567  PAVOR   1.23  10 05";
    text = text.leftJustified(79, ' ');
    // One character for each user, counted from 0: 7 shows as Installed, C as Deleted and 4 as
    // Disabled, while the x of user 1 gives no row.
    text += "7xC4";
    return text;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others and does not run them if it fails.
    void initTestCase();
    void eventsOfADeviceFile();
    void dateAndHourFormats_data();
    void dateAndHourFormats();
    void keypadIdentificationIsQuoted();
    void lockInfoAndUsers();
    void lockTwoReadsBackAsLockOne();
    void timeLockTables_data();
    void timeLockTables();
    void dallasKeyAudit();
    void dallasFileMessages_data();
    void dallasFileMessages();
    void exitStatuses_data();
    void exitStatuses();
    void interfacesAreListedOneALine();
    void interfacesShowTheSimulatedBox();
    void helpListsEveryCommand();
    void languageCatalogueFromTheProgramFolder();
    void controlCharactersAreNotPrinted();
    void failedOutputExitsOne();
    void openRefusesWhatIsNotARegularFile();

private:
    QString writeFile(const QString &name, const AuditDocument &document, quint8 source,
                      const QString &label = QString());
    QString writeDallasFile(const QString &name, const audit::DallasImage &image, const QString &label);
    // A copy of the program in a folder of its own, so that what the program looks for beside
    // itself can be put there without touching the build folder.
    QString programCopy(const QString &folderName);

    QTemporaryDir m_dir;
    // Written once by initTestCase() and only read afterwards, so the tests that share it do not
    // depend on their order.
    QString m_lockFile;
};

void TestCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::exists(QStringLiteral(HALVEX_CLI_PATH)));
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    // A record is years after 2000, month, day, hour, minute, second, event and user: 0F 03 15 0E
    // 05 09 05 03 is 21/03/2015 14.05.09, event 5, user 3.
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("0F03150E05090503"));
    // The time is a count of seconds from the start of 2000 here: 0x3C is 60, shown as 00.01.00.
    // Event 0x4B is 75, and the bytes on either side of it, 01 and 02, make option 0x0102, 258.
    DeviceAuditBytes::putRecord(*document, 1, QByteArray::fromHex("0000003C00014B02"));
    DeviceAuditBytes::putRecord(*document, 2, QByteArray::fromHex("0F0315010203FA01"));
    // The download date also runs from year to second: 15 03 0E 0E 05 09 is 14/03/2021 14.05.09.
    DeviceAuditBytes::putInfo(*document, QByteArray::fromHex("15030E0E0509"), lockText());
    // Monday's second period of time lock 1: 08.00 to 12.30.
    const QByteArray monday = QByteArray::fromHex("00081E0C");
    // Day 1 begins at byte 16 and its second period 4 bytes later, so these are bytes 20 to 23.
    for (int i = 0; i < 4; ++i)
        document->timeLock1[std::size_t(16 + 4 + i)] = quint8(monday.at(i));
    // Closing record 0, 25/04 08.00 to 26/04 18.00. The high halves of 0x14 and 0x94 make 0x19,
    // the year 2025.
    const QByteArray period = QByteArray::fromHex("191400081A940012");
    for (int i = 0; i < 8; ++i)
        document->closingPeriods[std::size_t(i)] = quint8(period.at(i));
    // 28/03 to 31/10; the last byte, 0x12, is the year 2018.
    const QByteArray dst = QByteArray::fromHex("1C031F0A12");
    for (int i = 0; i < 5; ++i)
        document->dstTable[std::size_t(i)] = quint8(dst.at(i));
    // Time lock 2 and the opening periods were not touched, and timeLockTables() expects both to
    // be empty.
    m_lockFile = writeFile(QStringLiteral("lock.aud"), *document, AuditFile::kSourceLock);
}

// The source tells the reader whether the events came from a lock or a keypad. An empty path in
// return means that the file was not written.
QString TestCli::writeFile(const QString &name, const AuditDocument &document, quint8 source,
                           const QString &label)
{
    const QString path = m_dir.filePath(name);
    if (!AuditFile::writeFile(path, AuditFile::write(document, label, source)))
        return QString();
    return path;
}

// With fromDevice false the audit is carried by the key image, and the tool decodes events and
// identification from it.
QString TestCli::writeDallasFile(const QString &name, const audit::DallasImage &image, const QString &label)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = false;
    document->dallasImage = image;
    return writeFile(name, *document, 0, label);
}

// QFile::copy() does not replace an existing file, so each caller needs a folder name of its own;
// using one twice gives an empty path.
QString TestCli::programCopy(const QString &folderName)
{
    const QString folder = m_dir.filePath(folderName);
    const QString program = folder + QStringLiteral("/halvex-audit-cli");
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(HALVEX_CLI_PATH), program))
        return QString();
    return program;
}

void TestCli::eventsOfADeviceFile()
{
    const Run run = runCli({QStringLiteral("events"), m_lockFile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // Rows keep the order of the records, and every line, the title included, ends in CR LF.
    QCOMPARE(run.out, QStringLiteral("#,Device,Date,User,Event\r\n"
                                     "1,Lock 1,21/03/2015 14.05.09,User 03,Bolt open (5)\r\n"
                                     "2,Lock 1,01/01/2000 00.01.00,Option 258,Configuration changed (75)\r\n"
                                     "3,Lock 1,21/03/2015 01.02.03,Manager 01,Lock reset (250)\r\n"));
}

void TestCli::dateAndHourFormats_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("hourFormat");
    QTest::addColumn<QString>("date");
    QTest::newRow("0 0") << "0" << "0" << "21/03/2015 14.05.09";
    QTest::newRow("0 1") << "0" << "1" << "21/03/2015 02.05.09 PM";
    QTest::newRow("1 0") << "1" << "0" << "03/21/2015 14.05.09";
    QTest::newRow("1 1") << "1" << "1" << "03/21/2015 02.05.09 PM";
    // This row and the next are pairs outside 0 and 1; both print as 1 1 does, even where one of
    // the two formats is 0.
    QTest::newRow("2 0 as any other combination") << "2" << "0" << "03/21/2015 02.05.09 PM";
    QTest::newRow("0 -1 as any other combination") << "0" << "-1" << "03/21/2015 02.05.09 PM";
}

void TestCli::dateAndHourFormats()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, hourFormat);
    QFETCH(QString, date);
    // One option gets its value as the next argument and the other after an equals sign, so both
    // spellings are tried.
    const Run run = runCli({QStringLiteral("--date-format"), dateFormat, QStringLiteral("--hour-format=") + hourFormat,
                            QStringLiteral("events"), m_lockFile});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QStringLiteral("\r\n"));
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.at(1).section(QLatin1Char(','), 2, 2), date);
}

void TestCli::keypadIdentificationIsQuoted()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    // User byte 0xFF means no user, so the User field of this event stays empty.
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("1501010A000005FF"));
    // The name Key,"pad" holds a comma and quotes, so the CSV must put it in quotes and double the
    // two inside.
    DeviceAuditBytes::putInfo(*document, QByteArray::fromHex("150C1F173B3B"), "Key,\"pad\" v1.23DESCRIPT 20210314");
    const QString path = writeFile(QStringLiteral("keypad.aud"), *document, AuditFile::kSourceKeypad);

    Run run = runCli({QStringLiteral("info"), path});
    QCOMPARE(run.exitCode, 0);
    // Fields of a lock are listed with empty values for a keypad, and the other way round in
    // lockInfoAndUsers(), so the names and their order are the same for either device.
    QCOMPARE(run.out, QStringLiteral("field,value\r\n"
                                     "labelDlDate,Download time and date: 31/12/2021 23.59.59\r\n"
                                     "keypadName,\"Key,\"\"pad\"\"\"\r\n"
                                     "keypadVersion,1.23\r\n"
                                     "keypadDate,20210314\r\n"
                                     "keypadDescription,DESCRIPT\r\n"
                                     "lockName,\r\n"
                                     "lockSerial,\r\n"
                                     "lockVersion,\r\n"
                                     "timeDelay,\r\n"
                                     "openWindow,\r\n"));
    run = runCli({QStringLiteral("events"), path});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("\r\n1,Keypad,01/01/2021 10.00.00,,Bolt open (5)\r\n")), qPrintable(run.out));
    run = runCli({QStringLiteral("users"), path});
    // A keypad audit lists no users: only the title line is left.
    QCOMPARE(run.out, QStringLiteral("User,Status\r\n"));
}

void TestCli::lockInfoAndUsers()
{
    Run run = runCli({QStringLiteral("info"), m_lockFile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("field,value\r\n"
                                     "labelDlDate,Download time and date: 14/03/2021 14.05.09\r\n"
                                     "keypadName,\r\n"
                                     "keypadVersion,\r\n"
                                     "keypadDate,\r\n"
                                     "keypadDescription,\r\n"
                                     "lockName,PAVOR\r\n"
                                     "lockSerial,SN1234567\r\n"
                                     "lockVersion,1.23\r\n"
                                     "timeDelay,10\r\n"
                                     "openWindow,05\r\n"));
    run = runCli({QStringLiteral("users"), m_lockFile});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("User,Status\r\n"
                                     "Master,Installed\r\n"
                                     "User 02,Deleted\r\n"
                                     "User 03,Disabled\r\n"));
}

void TestCli::lockTwoReadsBackAsLockOne()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("0F03150E05090503"));
    // The window stores the first row's device: anything but the keypad becomes a lock.
    const quint8 source = AuditFile::sourceForTable(1, QStringLiteral("Lock 2"), QStringLiteral("Keypad"));
    const QString path = writeFile(QStringLiteral("lock2.aud"), *document, source);
    const Run run = runCli({QStringLiteral("events"), path});
    QCOMPARE(run.exitCode, 0);
    // The stored source only tells a keypad from a lock. The number in Lock 2 is lost, and the
    // reader calls the device Lock 1.
    QVERIFY2(run.out.contains(QStringLiteral("\r\n1,Lock 1,")), qPrintable(run.out));
}

void TestCli::timeLockTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("csv");
    QTest::newRow("T1") << "T1" << "Day,Opening time,Closing time\r\nMonday,08.00,12.30\r\n";
    // A table without rows still prints its title line and ends with status 0.
    QTest::newRow("T2 empty") << "T2" << "Day,Opening time,Closing time\r\n";
    // For Cl the start of a period is the closing time and its end the opening time; Op has the
    // two titles the other way round.
    QTest::newRow("Cl") << "Cl" << "Closing time,Opening time\r\n25/04/2025 08.00.00,26/04/2025 18.00.00\r\n";
    QTest::newRow("Op empty") << "Op" << "Opening time,Closing time\r\n";
    QTest::newRow("Dst") << "Dst" << "Start date,End date\r\n28/03/2018,31/10/2018\r\n";
}

void TestCli::timeLockTables()
{
    QFETCH(QString, table);
    QFETCH(QString, csv);
    const Run run = runCli({QStringLiteral("timelock"), m_lockFile, table});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, csv);
}

void TestCli::dallasKeyAudit()
{
    // date() takes the download time from year to second. Each 0x41 record holds the events of one
    // device address, and entry() takes seconds from the start of 2000, event and user. The 0x42
    // record holds the keypad's identification text.
    DallasTestImage key;
    key.date(24, 5, 6, 7, 8, 9)
            .record(0x41, 1, DallasTestImage::entry(60, 5, 3) + DallasTestImage::entry(30, 250, 0))
            .record(0x41, KEYPAD_ADDRESS, DallasTestImage::entry(45, 1, 7))
            .record(0x42, KEYPAD_ADDRESS, QByteArray("KPAD v2.10 ABCDEFG20200101").leftJustified(32, ' '))
            .end();
    // The key holds a date, so info must show that date and not the label "stored".
    const QString path = writeDallasFile(QStringLiteral("dallas.aud"), key.image(), QStringLiteral("stored"));

    Run run = runCli({QStringLiteral("events"), path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // The events of both devices are merged with the latest first: 60, 45 and 30 seconds. The
    // keypad's event lands between the two that stand together in the lock's record.
    QCOMPARE(run.out, QStringLiteral("#,Device,Date,User,Event\r\n"
                                     "1,Lock 1,01/01/2000 00.01.00,User 03,Bolt open (5)\r\n"
                                     "2,Keypad,01/01/2000 00.00.45,User 07,Valid code (1)\r\n"
                                     "3,Lock 1,01/01/2000 00.00.30,Master,Lock reset (250)\r\n"));
    run = runCli({QStringLiteral("info"), path});
    QCOMPARE(run.exitCode, 0);
    // The description is the eight characters after the version, so it keeps its leading space;
    // the date is the eight after that.
    QVERIFY2(run.out.startsWith(QStringLiteral("field,value\r\n"
                                               "labelDlDate,Download time and date: 06/05/2024 07.08.09\r\n"
                                               "keypadName,KPAD\r\n"
                                               "keypadVersion,2.10\r\n"
                                               "keypadDate,20200101\r\n"
                                               "keypadDescription, ABCDEFG\r\n")),
             qPrintable(run.out));
}

void TestCli::dallasFileMessages_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("imageKind");
    // These names are local to this function. dallasFileMessages() compares with the numbers 0 and
    // 1 and takes the rest as BadBlock, so the order must stay as it is.
    enum { Blank, Unwritten, BadBlock };
    const QString label = QStringLiteral("field,value\r\nlabelDlDate,\"Saved, \"\"today\"\"\"\r\n");
    // An empty key is a result and not a failure: the notice goes to standard error, the title
    // line to standard output, and the status is 0.
    QTest::newRow("prepared key: events") << "events" << 0 << "The Dallas audit key is empty\n"
                                          << "#,Device,Date,User,Event\r\n" << int(Blank);
    // Without a date in the key, info falls back on the label stored in the file, quoted because
    // of its comma and quotes.
    QTest::newRow("prepared key keeps the stored label") << "info" << 0 << "The Dallas audit key is empty\n"
                                                         << label << int(Blank);
    // A key that holds only fill bytes cannot be read as an audit: status 1, and not even a title
    // line.
    QTest::newRow("never prepared") << "events" << 1 << "Dallas key data error\n" << "" << int(Unwritten);
    // A failed block check is reported, but the event is still listed and the status stays 0. Its
    // time of 0 seconds gives an empty date.
    QTest::newRow("block check fails") << "events" << 0 << "CRC error\n"
                                       << "#,Device,Date,User,Event\r\n1,Lock 1,,Master,Lock reset (250)\r\n"
                                       << int(BadBlock);
}

void TestCli::dallasFileMessages()
{
    QFETCH(QString, command);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(QString, out);
    QFETCH(int, imageKind);
    audit::DallasImage image;
    if (imageKind == 0) {
        image = audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 1).bytes;
    } else if (imageKind == 1) {
        image.fill(audit::kDallasFillByte);
    } else {
        DallasTestImage key;
        key.record(0x41, 1, DallasTestImage::entry(0, 250, 0)).end();
        image = key.image();
        // Off by 0x0200: a total of neither 0xFFFF nor 0x0000.
        image[audit::kDallasBlockDataSize] ^= 0x02;
    }
    const QString path = writeDallasFile(QStringLiteral("messages.aud"), image, QStringLiteral("Saved, \"today\""));
    const Run run = runCli({command, path});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    // info prints more fields than the expected text lists, so only the beginning is compared. For
    // events the whole output must match; against an empty expected text the first check would
    // pass with any output.
    QCOMPARE(run.out.left(out.size()), out);
    if (command == QLatin1String("events"))
        QCOMPARE(run.out, out);
}

void TestCli::exitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrContains");
    const QString missing = QStringLiteral("/nonexistent/folder/none.aud");
    QTest::newRow("no command") << QStringList() << 2 << "Usage:";
    QTest::newRow("unknown command") << QStringList{"print", "x.aud"} << 2 << "unknown command";
    QTest::newRow("missing argument") << QStringList{"events"} << 2 << "events takes FILE";
    QTest::newRow("extra argument") << QStringList{"users", "a", "b"} << 2 << "Usage:";
    // No test makes a file named x. Status 2 and not 1 shows that the arguments are judged before
    // the file is opened.
    QTest::newRow("bad date format") << QStringList{"--date-format", "one", "events", "x"} << 2 << "--date-format";
    QTest::newRow("bad language") << QStringList{"--lang", "pt", "events", "x"} << 2 << "pt";
    QTest::newRow("unknown option") << QStringList{"--colour", "events", "x"} << 2 << "colour";
    QTest::newRow("unknown table") << QStringList{"timelock", "x", "T4"} << 2 << "T4";
    QTest::newRow("interfaces takes nothing") << QStringList{"interfaces", "x"} << 2 << "no arguments";
    // The arguments are right here and only the file fails, hence status 1.
    QTest::newRow("missing file") << QStringList{"events", missing} << 1 << "File not valid";
    QTest::newRow("missing file, info") << QStringList{"info", missing} << 1 << "File not valid";
}

void TestCli::exitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrContains);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(stderrContains), qPrintable(run.err));
    // Messages stay off standard output, so a reader of the CSV is never handed one as data.
    QCOMPARE(run.out, QString());
}

void TestCli::interfacesAreListedOneALine()
{
    // The simulator's drop-in as the vendor library, found on the library path: its box is listed
    // as the interface list shows it, "name - vMAJOR.MINOR", on a line of its own.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile config(folder.filePath(QStringLiteral("installation.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"timing": {"timeScale": 0}, "interface": {"firmware": "3.12", "product": "Site box 7"}})");
    // Closing the file writes out what is still buffered before the tool, a separate process,
    // reads it.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child's environment gets this path; it takes the place of an inherited value.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN_PATH)).absolutePath());
    environment.insert(QStringLiteral("HALVEX_SIM_CONFIG"), config.fileName());

    const Run run = runCli({QStringLiteral("interfaces")}, QStringLiteral(HALVEX_CLI_PATH), environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("Site box 7 - v3.12\n"));
}

void TestCli::interfacesShowTheSimulatedBox()
{
    // The program finds the vendor library in its own folder: a copy of it beside the
    // simulator's drop-in sees one interface box, named and versioned by the installation file.
    const QString program = programCopy(QStringLiteral("with-interface"));
    QVERIFY(!program.isEmpty());
    const QString folder = QFileInfo(program).path();
    // The copy keeps the library's file name, since that is what the program looks for.
    QVERIFY(QFile::copy(QStringLiteral(HALVEX_SIM_DROPIN_PATH),
                        folder + QLatin1Char('/') + QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN_PATH)).fileName()));
    QFile config(folder + QStringLiteral("/installation.json"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"timing": {"timeScale": 0}, "interface": {"firmware": "2.7", "product": "Bench box"}})");
    config.close();

    // LD_LIBRARY_PATH is not set this time, so the library beside the program has to be enough.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HALVEX_SIM_CONFIG"), config.fileName());
    const Run run = runCli({QStringLiteral("interfaces")}, program, environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QStringLiteral("Bench box - v2.7\n"));
}

void TestCli::helpListsEveryCommand()
{
    const Run run = runCli({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    // Each word doubles as the failure message, so the report names the one that is missing.
    for (const char *word : {"events FILE", "info FILE", "users FILE", "timelock FILE TABLE", "interfaces", "--date-format",
                             "--hour-format", "--lang", "Exit status"})
        QVERIFY2(run.out.contains(QLatin1String(word)), word);
}

void TestCli::languageCatalogueFromTheProgramFolder()
{
    // The catalogue is compiled with lrelease, so a machine without it skips this test and does
    // not fail it.
    if (TestCatalogue::lrelease().isEmpty())
        QSKIP("lrelease is not installed");
    const QString program = programCopy(QStringLiteral("with-catalogue"));
    QVERIFY(!program.isEmpty());
    // Texts with %1 are translated as patterns and filled in afterwards: User %1 becomes Benutzer
    // %1, then Benutzer 03.
    QVERIFY(TestCatalogue::make(QFileInfo(program).path() + QStringLiteral("/audit_de.qm"), QStringLiteral("de"),
                                {{QStringLiteral("Lock 1"), QStringLiteral("Schloss 1")},
                                 {QStringLiteral("User %1"), QStringLiteral("Benutzer %1")},
                                 {QStringLiteral("Bolt open (%1)"), QStringLiteral("Riegel offen (%1)")},
                                 {QStringLiteral("File not valid"), QStringLiteral("Datei ung\u00fcltig")}}));

    Run run = runCli({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("events"), m_lockFile}, program);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("\r\n1,Schloss 1,21/03/2015 14.05.09,Benutzer 03,Riegel offen (5)\r\n")),
             qPrintable(run.out));
    // The catalogue above has none of the titles, and the title line stays in English.
    QVERIFY(run.out.startsWith(QStringLiteral("#,Device,Date,User,Event\r\n")));
    run = runCli({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("events"), m_dir.filePath("none.aud")}, program);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("Datei ungültig\n"));
    // Without --lang the catalogue beside the program is not used.
    run = runCli({QStringLiteral("events"), m_lockFile}, program);
    QVERIFY(run.out.contains(QStringLiteral("\r\n1,Lock 1,")));
}

// Texts from a file or a device reach the terminal without their control characters: an escape
// sequence in a keypad's identification can neither recolour the terminal nor break a line.
void TestCli::controlCharactersAreNotPrinted()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("1501010A000005FF"));
    // The description takes eight characters, D E S CR C R I P, and prints as DESCRIP without its
    // T. The date takes eight as well, 2021, LF and 031, and prints as 2021031.
    DeviceAuditBytes::putInfo(*document, QByteArray::fromHex("150C1F173B3B"),
                              "KEY\x1b[2J\x07PAD v1.23DES\rCRIPT 2021\n0314\x7f");
    const QString path = writeFile(QStringLiteral("controls.aud"), *document, AuditFile::kSourceKeypad);

    const Run run = runCli({QStringLiteral("info"), path});
    QCOMPARE(run.exitCode, 0);
    // Only the escape and bell characters go; the printable rest of the sequence, [2J, stays as
    // plain text.
    QVERIFY2(run.out.contains(QStringLiteral("\r\nkeypadName,KEY[2JPAD\r\n")), qPrintable(run.out));
    // The decoder counts the control characters as characters; only printing leaves them out.
    QVERIFY2(run.out.contains(QStringLiteral("\r\nkeypadDescription,DESCRIP\r\n")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("\r\nkeypadDate,2021031\r\n")), qPrintable(run.out));
    // The line ends are control characters themselves and are taken out first. A lone CR or LF
    // inside a field would remain and be found.
    QString withoutLineEnds = run.out;
    withoutLineEnds.remove(QStringLiteral("\r\n"));
    for (const QChar c : withoutLineEnds)
        QVERIFY2(c.category() != QChar::Other_Control, qPrintable(QString::number(c.unicode(), 16)));

    // A Dallas file's label is shown as stored when the key holds no date.
    DallasTestImage key;
    // There is no date() call here, so the label is what info prints on its labelDlDate line.
    key.record(0x41, 1, DallasTestImage::entry(60, 5, 3)).end();
    const QString labelled = writeDallasFile(QStringLiteral("label.aud"), key.image(),
                                             QStringLiteral("Down\x1b]0;title\x07load"));
    const Run dallas = runCli({QStringLiteral("info"), labelled});
    QVERIFY2(dallas.out.contains(QStringLiteral("\r\nlabelDlDate,Down]0;titleload\r\n")), qPrintable(dallas.out));
}

// Output that does not arrive (a full disk, a reader that went away) ends with status 1 and says so.
void TestCli::failedOutputExitsOne()
{
#ifndef Q_OS_UNIX
    QSKIP("needs /dev/full and pipes");
#else
    QProcess full;
    // Every write to /dev/full fails as on a full disk. For a listing this short the failure may
    // come only when buffered output is flushed at the end.
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(HALVEX_CLI_PATH), {QStringLiteral("events"), m_lockFile});
    QVERIFY(full.waitForFinished(60000));
    QCOMPARE(full.exitStatus(), QProcess::NormalExit);
    QCOMPARE(full.exitCode(), 1);
    QVERIFY(QString::fromUtf8(full.readAllStandardError()).contains(QStringLiteral("could not be written")));

    // More rows than a pipe holds, to a reader that has gone: the program must not die of SIGPIPE
    // unseen, nor report success.
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    // Each line has at least 52 bytes with its CR LF, so 5000 of them make over 250,000, well past
    // the 65,536 bytes a Linux pipe usually holds.
    for (int i = 0; i < 5000; ++i)
        DeviceAuditBytes::putRecord(*document, i, QByteArray::fromHex("0F03150E05090503"));
    const QString many = writeFile(QStringLiteral("many.aud"), *document, AuditFile::kSourceLock);
    // The true program ends at once without reading its input.
    const QString quitter = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (quitter.isEmpty())
        QSKIP("no true program to read the pipe");
    QProcess reader;
    QProcess closed;
    // The two must be linked before either starts. The reader then runs and ends first, so nobody
    // holds the reading end of the pipe when the tool writes.
    closed.setStandardOutputProcess(&reader);
    reader.start(quitter, QStringList());
    QVERIFY(reader.waitForFinished(60000));
    closed.start(QStringLiteral(HALVEX_CLI_PATH), {QStringLiteral("events"), many});
    QVERIFY(closed.waitForFinished(60000));
    // Death by SIGPIPE would show as CrashExit here.
    QCOMPARE(closed.exitStatus(), QProcess::NormalExit);
    QCOMPARE(closed.exitCode(), 1);
    QVERIFY(QString::fromUtf8(closed.readAllStandardError()).contains(QStringLiteral("could not be written")));
#endif
}

// A FIFO (or a device, or a folder) is refused at once instead of blocking the program.
void TestCli::openRefusesWhatIsNotARegularFile()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a POSIX notion");
#else
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.aud"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here. Without the
    // refusal runCli() would give up after 60 seconds and return -1.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero stands for devices: it can be opened at once, but reading it never comes to an
    // end.
    for (const QString &name : {fifo, QStringLiteral("/dev/zero"), m_dir.path()}) {
        const Run run = runCli({QStringLiteral("events"), name});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("File not valid: not a regular file\n"));
    }
#endif
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
