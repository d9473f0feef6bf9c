/*
 * Runs the timelocks and userslog commands as separate processes against a simulated box, keypad
 * and lock, and checks exit code, messages and output. A test describes the devices in JSON, hands
 * that to the simulated command line and then runs a command. What should come back is worked out
 * by building the same devices a second time in this process, through Expected. The two agree only
 * while the firmware and the lock's seed are the same on both sides. The time-lock tests also read
 * the saved file back, once through the library and once through the timelock command.
 */
#include "simulatedcli.h"

#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

namespace {

// Shared by the described lock and the one Expected builds, so that both generate the same users
// log.
constexpr int kLockSeed = 9;

// The installation the drop-in bridge library plays: a keypad of the given family and firmware
// with the simulator's time-lock configuration, and Ostrel lock 1 with a users log.
QJsonObject installation(const QString &keypadFirmware, bool usersLog = true, double timeScale = 0)
{
    const SimSecrets secrets;
    // Replies get a delay of 15 ms only when a test asks for real line timing; otherwise both
    // values are 0 and the tests run without waiting.
    QJsonObject timing{{"timeScale", timeScale}, {"latencyMs", timeScale > 0 ? 15 : 0}};
    // The codes are bytes, and JSON has no type for those, so they travel as hexadecimal text.
    QJsonObject box{{"firmware", "1.5"},
                    {"accessCode", QString::fromLatin1(secrets.accessCode.toHex())},
                    {"identificationCodes", QJsonArray{QString::fromLatin1(secrets.ostrelCode.toHex()),
                                                       QString::fromLatin1(secrets.otherCode.toHex())}}};
    QJsonObject keypad{{"family", "0x15"}, {"firmware", keypadFirmware}, {"events", 0}};
    QJsonObject lock{{"address", 1}, {"family", "0x15"}, {"events", 0}, {"seed", kLockSeed}, {"usersLog", usersLog}};
    return QJsonObject{{"timing", timing}, {"interface", box}, {"keypad", keypad}, {"locks", QJsonArray{lock}}};
}

// The keypad and lock of installation() built in this process, to compare with.
struct Expected
{
    SimInstallation site;
    SimKeypad *keypad = nullptr;
    SimLock *lock = nullptr;

    // The numbers have to match the firmware string given to installation(): "2.30" goes with
    // Expected(2, 30). Other settings keep their defaults, as the description does not vary them.
    Expected(int major, int minor)
    {
        SimKeypadSetup keypadSetup;
        keypadSetup.major = major;
        keypadSetup.minor = minor;
        keypad = &addKeypad(site, keypadSetup, SimSecrets());
        SimLockSetup lockSetup;
        lockSetup.seed = kLockSeed;
        lock = &addLock(site, lockSetup);
    }
};

// The size is deduced from the array, so a block is compared in full without its length being
// repeated in the test.
template<size_t N>
QByteArray bytes(const std::array<quint8, N> &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(N));
}

QStringList lines(const QString &csv)
{
    // Splitting text that ends in CR LF leaves an empty last element: "a\r\nb\r\n" gives "a", "b"
    // and "", of which two remain. Empty text gives an empty list. Only that one element is
    // dropped, so a stray blank line earlier on still changes the row count.
    QStringList result = csv.split(QStringLiteral("\r\n"));
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace

class TestCliDeviceReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeLocksAreWrittenAndReadBack();
    void plainKeypadNeedsNoCodes();
    void timeLocksFailureWritesNothing();
    void timeLocksOutputCheckedBeforeTheDevice();
    void usersLogAsCsv_data();
    void usersLogAsCsv();
    void usersLogUnsupported();
    void usersLogUsage_data();
    void usersLogUsage();
    void usersLogInterruptCancels();
    void helpShowsBothCommands();

private:
    void useInstallation(const QJsonObject &description) { QVERIFY(m_cli.useInstallation(description)); }
    CliRun run(const QStringList &arguments) { return m_cli.run(arguments); }

    SimulatedCli m_cli;
};

void TestCliDeviceReads::initTestCase()
{
    QVERIFY(m_cli.isValid());
}

void TestCliDeviceReads::timeLocksAreWrittenAndReadBack()
{
    useInstallation(installation("2.30"));
    const QString out = m_cli.filePath("timelocks.aud");
    const CliRun result = run({"timelocks", "--codes-file", m_cli.writeCodesFile(), out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.endsWith("Done\n"), qPrintable(result.err));
    // Progress and messages go to standard error; the result is in the file, so nothing may appear
    // here.
    QCOMPARE(result.out, QString());

    // The document stores its blocks as arrays inside the object, so it is put on the heap to keep
    // that size off the stack.
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid);
    QVERIFY(!file.isDallas());
    // The file holds neither a lock's nor a keypad's audit, and its source says so.
    QCOMPARE(file.source, AuditFile::kSourceNone);
    const Expected expected(2, 30);
    QCOMPARE(bytes(document->timeLock1), expected.keypad->area(1));
    QCOMPARE(bytes(document->timeLock3), expected.keypad->area(3));
    QCOMPARE(bytes(document->closingPeriods), expected.keypad->area(10));
    QCOMPARE(bytes(document->dstTable), expected.keypad->area(6));
    QCOMPARE(int(document->timeLockFormat), 1);
    // The audit part must stay zero: the command fills in only the time-lock tables.
    QCOMPARE(bytes(document->deviceAudit), QByteArray(AuditDocument::kDeviceAuditSize, '\0'));

    // The reader prints the tables of the file: Monday to Friday twice and Saturday once.
    const CliRun t1 = run({"timelock", out, "T1"});
    QCOMPARE(t1.exitCode, 0);
    const QStringList week = lines(t1.out);
    // Five days with two periods and Saturday with one make 5 * 2 + 1 = 11 rows, plus the header.
    QCOMPARE(week.size(), 1 + 11);
    QCOMPARE(week.at(0), QStringLiteral("Day,Opening time,Closing time"));
    QCOMPARE(week.at(1), QStringLiteral("Monday,08.00,12.30"));
    // The pooled layout puts the opening period under Op.
    const QStringList opening = lines(run({"timelock", out, "Op"}).out);
    QCOMPARE(opening.size(), 2);
    QCOMPARE(opening.at(1), QStringLiteral("25/04/2024 08.00.00,25/04/2024 12.00.00"));
    const QStringList dst = lines(run({"timelock", out, "Dst"}).out);
    QCOMPARE(dst.size(), 1 + 31);
    QCOMPARE(dst.at(1), QStringLiteral("31/03/2024,27/10/2024"));
}

void TestCliDeviceReads::plainKeypadNeedsNoCodes()
{
    useInstallation(installation("3.02"));
    const QString out = m_cli.filePath("plain.aud");
    // No --codes-file here: this firmware answers without the wrapping, while the 2.x keypads in
    // the other tests need the codes.
    const CliRun result = run({"timelocks", out});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(lines(run({"timelock", out, "T2"}).out).size(), 2);
    // The period records of this firmware are not kept: the tables show none.
    QCOMPARE(lines(run({"timelock", out, "Cl"}).out), QStringList{"Closing time,Opening time"});
    QCOMPARE(lines(run({"timelock", out, "Dst"}).out).size(), 1 + 31);
}

void TestCliDeviceReads::timeLocksFailureWritesNothing()
{
    QJsonObject description = installation("2.20");
    // The first wrapped piece is lost on both attempts.
    description.insert("faults", QJsonArray{QJsonObject{{"kind", "dropReply"}, {"target", "keypad"}, {"nth", 3}, {"count", 2}}});
    useInstallation(description);
    const QString out = m_cli.filePath("failed.aud");
    const CliRun result = run({"timelocks", "--codes-file", m_cli.writeCodesFile(), out});
    // One lost reply would be made good by the second attempt. Losing both ends the command, and
    // nothing of what was read before is saved.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("No answer from keypad"), qPrintable(result.err));
    QVERIFY(!result.err.contains("Done"));
    QVERIFY(!QFile::exists(out));

    // Without codes a wrapped keypad cannot be read; this machine has no credential store, and
    // that is what the technician is told, with where else the codes may come from.
    useInstallation(installation("2.20"));
    const CliRun noCodes = run({"timelocks", out});
    QCOMPARE(noCodes.exitCode, 1);
    QVERIFY2(noCodes.err.contains("The credential store cannot be reached or is locked"), qPrintable(noCodes.err));
    QVERIFY2(noCodes.err.contains("--codes-file"), qPrintable(noCodes.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDeviceReads::timeLocksOutputCheckedBeforeTheDevice()
{
    useInstallation(installation("3.02"));
    const CliRun result = run({"timelocks", m_cli.filePath("missing/folder/out.aud")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("does not exist"), qPrintable(result.err));
    // The keypad would answer, so the missing progress text shows that the output path was looked
    // at first.
    QVERIFY(!result.err.contains("Downloading"));
}

void TestCliDeviceReads::usersLogAsCsv_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("default formats") << QStringList() << "dd/MM/yyyy HH.mm.ss";
    QTest::newRow("month first, 12 hours") << QStringList{"--date-format", "1", "--hour-format", "1"}
                                           << "MM/dd/yyyy hh.mm.ss AP";
}

void TestCliDeviceReads::usersLogAsCsv()
{
    QFETCH(QStringList, formats);
    QFETCH(QString, pattern);
    useInstallation(installation("2.20"));
    // The format options apply to the program as a whole and come before the command name.
    const CliRun result = run(formats + QStringList{"userslog", "--target", "1"});
    QCOMPARE(result.exitCode, 0);
    const QStringList rows = lines(result.out);
    QCOMPARE(rows.size(), 1 + 93);
    QCOMPARE(rows.at(0), QStringLiteral("User,Installed by,Date"));

    // Each row as the lock holds it: who installed the slot and when, the setup for an empty
    // entry of a slot the setup installed, or no log.
    const Expected expected(2, 20);
    // The order in which the command lists the slots: both masters, both managers, then users 2 to
    // 90. That makes 4 + 89 = 93 rows; slots 91 to 95 do not appear.
    const QVector<int> entries = QVector<int>{0, 97, 1, 96} + [] {
        QVector<int> users;
        for (int entry = 2; entry <= 90; ++entry)
            users << entry;
        return users;
    }();
    const QStringList names{"Master", "Master 2", "Manager", "Manager 2"};
    const QLocale english(QLocale::English);
    int logged = 0;
    for (int row = 0; row < 93; ++row) {
        const int slot = entries.at(row);
        const SimUserLogEntry &entry = expected.lock->usersLog().at(slot);
        // The first four rows have names of their own. The others show the slot with at least two
        // digits, so slot 2 becomes "User 02".
        const QString user = row < 4 ? names.at(row) : QStringLiteral("User %1").arg(slot, 2, 10, QChar('0'));
        // The fallback for an entry that was not logged: a status character from 4 to 7 marks a
        // slot the setup installed. A logged entry replaces this text below.
        QString installedBy = QByteArray("4567").contains(expected.lock->identity().statusCharacters.at(slot))
                                  ? QStringLiteral("Ostrel Setup") : QStringLiteral("No log");
        QString date;
        if (entry.logged) {
            ++logged;
            installedBy = entry.installer == 0 ? QStringLiteral("Master") : QStringLiteral("Manager");
            // The year is stored as its last two digits. UTC keeps the local time zone from moving
            // an hour or rejecting one that a clock change skips.
            const QDateTime when(QDate(2000 + entry.date.at(0), entry.date.at(1), entry.date.at(2)),
                                 QTime(entry.date.at(3), entry.date.at(4), entry.date.at(5)), Qt::UTC);
            date = english.toString(when, pattern);
        }
        // row + 1 steps over the header. Without a log the date is empty but its comma stays, as
        // in "User 05,No log,".
        QCOMPARE(rows.at(row + 1), QStringList({user, installedBy, date}).join(','));
    }
    // Guards the loop above: if the simulated log were nearly empty, the comparisons would pass
    // without testing installer or date.
    QVERIFY(logged > 5);
}

void TestCliDeviceReads::usersLogUnsupported()
{
    useInstallation(installation("2.20", false));
    const CliRun result = run({"userslog", "--target", "1"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Lock's firmware not compatible with this function"), qPrintable(result.err));
    // The refusal goes to standard error alone; not even the header row is printed.
    QCOMPARE(result.out, QString());
}

void TestCliDeviceReads::usersLogUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no target") << QStringList{"userslog"};
    // Only locks have a users log, and 6 is outside the accepted range, as it is for the download
    // command.
    QTest::newRow("lock 6") << QStringList{"userslog", "--target", "6"};
    QTest::newRow("the keypad") << QStringList{"userslog", "--target", "keypad"};
    QTest::newRow("a file") << QStringList{"userslog", "--target", "1", "out.csv"};
    QTest::newRow("timelocks without a file") << QStringList{"timelocks"};
    QTest::newRow("timelocks with a target") << QStringList{"timelocks", "--target", "1", "x.aud"};
}

void TestCliDeviceReads::usersLogUsage()
{
    QFETCH(QStringList, arguments);
    useInstallation(installation("2.20"));
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
}

void TestCliDeviceReads::usersLogInterruptCancels()
{
    // At the speed of the line the 104 entries take several seconds.
    useInstallation(installation("2.20", true, 1.0));
    QProcess process;
    QString err;
    // Waiting for a percentage makes sure that the interrupt arrives while entries are being read,
    // not before the first exchange.
    m_cli.startUntil(process, {"userslog", "--target", "1"}, "10%", &err);
    QVERIFY(!QTest::currentTestFailed());
    SimulatedCli::interrupt(process);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    err += QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("Cancelled"), qPrintable(err));
    // Rows already read are not printed: a cancelled command leaves no half table that could be
    // taken for a complete one.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void TestCliDeviceReads::helpShowsBothCommands()
{
    const CliRun result = run({"--help"});
    QCOMPARE(result.exitCode, 0);
    // The texts are matched letter by letter, so adding or reordering an option of either command
    // means changing them here as well.
    QVERIFY(result.out.contains("timelocks [--interface I] [--codes-file FILE] [--trace TRACE] [--reply-end frame|silence] OUT.aud"));
    QVERIFY(result.out.contains("userslog --target L [--interface I] [--trace TRACE] [--reply-end frame|silence]"));
}

QTEST_GUILESS_MAIN(TestCliDeviceReads)
#include "tst_clidevicereads.moc"
