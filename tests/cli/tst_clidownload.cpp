/*
 * Runs the download command as a separate process against a simulated box, keypad and lock, and
 * checks the exit code, the messages and the audit file it leaves. The expected records come from
 * the same event generator the simulator uses, so a test has to use the count, seed and source of
 * its description. The tests cover a plain and a wrapped read, where the codes come from and which
 * codes files are refused, and what interrupts and lost replies do. The last group runs two
 * downloads in a row, with the description changed in between, to bring an earlier audit up to
 * date. Refusals that need no device are checked by the absence of the progress text.
 */
#include "simulatedcli.h"

#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "sim/simevents.h"

#include <QJsonArray>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>

namespace {

// The installation the drop-in bridge library plays: an Ostrel keypad of firmware 3 and an Ostrel
// lock 1, or a Pavora keypad whose identification is only read through the wrapping.
QJsonObject installation(int lockEvents, int keypadEvents, const QString &keypadFamily = QStringLiteral("0x15"),
                         double timeScale = 0)
{
    const SimSecrets secrets;
    QJsonObject timing{{"timeScale", timeScale}, {"latencyMs", 0}};
    QJsonObject box{{"firmware", "1.5"},
                    {"accessCode", QString::fromLatin1(secrets.accessCode.toHex())},
                    {"identificationCodes", QJsonArray{QString::fromLatin1(secrets.ostrelCode.toHex()),
                                                       QString::fromLatin1(secrets.otherCode.toHex())}}};
    QJsonObject keypad{{"family", keypadFamily},
                       {"firmware", keypadFamily == "0x15" ? "3.10" : "2.20"},
                       {"events", keypadEvents},
                       {"seed", 5}};
    // The seeds, 9 for the lock and 5 for the keypad, are repeated in the expectedRecords() calls
    // and have to stay in step with them.
    QJsonObject lock{{"address", 1}, {"family", "0x15"}, {"events", lockEvents}, {"seed", 9}};
    return QJsonObject{{"timing", timing}, {"interface", box}, {"keypad", keypad}, {"locks", QJsonArray{lock}}};
}

// Builds the records as the device stores them, 8 bytes per event and the newest first. The same
// count, seed and source give the same bytes as the simulator.
QByteArray expectedRecords(int events, quint32 seed, SimEventSource source)
{
    return deviceEventRecords(generateEvents(events, simNewestEvent(), seed, source));
}

// The same installation with more fields for its lock ("newEvents", "serial", "capacity").
QJsonObject withLock(QJsonObject description, const QJsonObject &fields)
{
    // JSON objects are handed out as copies, so changing this one does not touch the description
    // until it is inserted again. A field that already exists is replaced, and the list is rebuilt
    // with this single lock.
    QJsonObject lock = description.value("locks").toArray().first().toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        lock.insert(field.key(), field.value());
    description.insert("locks", QJsonArray{lock});
    return description;
}

// Returns the whole fixed-size audit block, not just its used part, so comparing two files also
// compares what follows the last event. A file that is not valid gives an empty array.
QByteArray auditBlock(const QString &fileName)
{
    auto document = std::make_unique<AuditDocument>();
    if (!AuditFile::readFile(fileName, *document).valid)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(document->deviceAudit.data()), AuditDocument::kDeviceAuditSize);
}

} // namespace

class TestCliDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lockAuditIsWrittenAsTheWindowSavesIt();
    void keypadAuditWithCodesFile();
    void codesFileOthersMayReadIsRefused();
    void missingCodesEndTheSecureRead();
    void failureWritesNothing();
    void countLimitsTheEvents();
    void wrongOptions_data();
    void wrongOptions();
    void interruptCancels();
    void secondInterruptEndsAtOnce();
    void outputIsCheckedBeforeTheDevice_data();
    void outputIsCheckedBeforeTheDevice();
    void doneOnlyOnceTheFileIsWritten();
    void codesFileOfTheConfigurationFolder();
    void namedCodesFileComesFirst();
    void codesFileMustBeAPlainFileOfItsOwn_data();
    void codesFileMustBeAPlainFileOfItsOwn();
    void sinceExtendsTheEarlierAudit();
    void sinceFallsBackToTheWholeAudit_data();
    void sinceFallsBackToTheWholeAudit();
    void sinceNeedsADeviceAudit_data();
    void sinceNeedsADeviceAudit();

private:
    void useInstallation(const QJsonObject &description) { QVERIFY(m_cli.useInstallation(description)); }
    // An empty name leaves the choice of file to the helper. The access code can be replaced,
    // which lets a test store codes that the box will not accept.
    QString writeCodesFile(QFile::Permissions permissions, const QString &name = QString(),
                           const QByteArray &access = SimSecrets().accessCode)
    {
        return m_cli.writeCodesFile(permissions, name, access);
    }
    QString configCodesFile() const { return m_cli.configCodesFile(); }
    // Puts the command name in front, so the tests list only the options and the output file.
    CliRun run(const QStringList &arguments) { return m_cli.run(QStringList{"download"} + arguments); }
    // Starts a download and waits until its messages contain text; err receives them so far.
    void startUntil(QProcess &process, const QStringList &arguments, const QString &text, QString *err)
    {
        m_cli.startUntil(process, QStringList{"download"} + arguments, text, err);
    }

    SimulatedCli m_cli;
};

void TestCliDownload::initTestCase()
{
    QVERIFY(m_cli.isValid());
}

void TestCliDownload::lockAuditIsWrittenAsTheWindowSavesIt()
{
    useInstallation(installation(40, 10));
    const QString out = m_cli.filePath("lock.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.contains("Done"), qPrintable(result.err));
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid);
    QVERIFY(!file.isDallas());
    QCOMPARE(file.source, AuditFile::kSourceLock);
    QVERIFY(file.label.startsWith("Download time and date: "));
    // 40 events take 40 * 8 = 320 bytes. The 8 zero bytes compared after them show that the list
    // ends there and that nothing was appended.
    const QByteArray records = expectedRecords(40, 9, SimEventSource::Lock);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(document->deviceAudit.data()), records.size() + 8),
             records + QByteArray(8, '\0'));
}

void TestCliDownload::keypadAuditWithCodesFile()
{
    useInstallation(installation(0, 12, QStringLiteral("0xE1")));
    // Readable and writable by the owner alone, which is what the command demands of a codes file.
    const QString codes = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner);
    const QString out = m_cli.filePath("keypad.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", "--codes-file", codes, out});
    QCOMPARE(result.exitCode, 0);
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid);
    QCOMPARE(file.source, AuditFile::kSourceKeypad);
    const QByteArray records = expectedRecords(12, 5, SimEventSource::Keypad);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(document->deviceAudit.data()), records.size()), records);
    // The identification area came through the wrapping.
    const QByteArray identification(reinterpret_cast<const char *>(document->deviceInfo.data()) + 6, 32);
    QVERIFY2(identification.contains(" v2.20"), identification.constData());
    // The codes never reach the terminal.
    QVERIFY(!result.err.contains(SimSecrets().accessCode.toHex(), Qt::CaseInsensitive));
}

void TestCliDownload::codesFileOthersMayReadIsRefused()
{
    useInstallation(installation(0, 12, QStringLiteral("0xE1")));
    // The contents are the right codes; only the read permission for group and others differs from
    // the test above, so that alone causes the refusal.
    const QString codes = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString out = m_cli.filePath("refused.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", "--codes-file", codes, out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("refused"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::missingCodesEndTheSecureRead()
{
    useInstallation(installation(0, 12, QStringLiteral("0xE1")));
    const QString out = m_cli.filePath("nocodes.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", out});
    QCOMPARE(result.exitCode, 1);
    // This machine has no credential store: that is what the technician is told, and where else the
    // codes may come from.
    QVERIFY2(result.err.contains("The credential store cannot be reached or is locked"), qPrintable(result.err));
    QVERIFY2(result.err.contains("--codes-file"), qPrintable(result.err));
    // A store that cannot be reached and a store without codes are different cases with different
    // messages; here only the first is true.
    QVERIFY(!result.err.contains("Interface codes are not set"));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::failureWritesNothing()
{
    QJsonObject description = installation(40, 10);
    // The lock's information block is lost twice: no answer from the lock.
    description.insert("faults", QJsonArray{QJsonObject{{"kind", "dropReply"}, {"target", 1}, {"nth", 2}, {"count", 2}}});
    useInstallation(description);
    const QString out = m_cli.filePath("failed.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("No answer from lock"), qPrintable(result.err));
    QVERIFY(!result.err.contains("Done"));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::countLimitsTheEvents()
{
    useInstallation(installation(40, 10));
    const QString out = m_cli.filePath("three.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", "--count", "3", out});
    QCOMPARE(result.exitCode, 0);
    auto document = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::readFile(out, *document).valid);
    const QByteArray records = expectedRecords(40, 9, SimEventSource::Lock);
    // Three events take 3 * 8 = 24 bytes, and since the newest come first these are the three
    // latest. The next 8 bytes must be zero, which shows that a fourth was not stored.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(document->deviceAudit.data()), 32),
             records.left(24) + QByteArray(8, '\0'));
}

void TestCliDownload::wrongOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown family") << QStringList{"--family", "velox", "--target", "1", "x.aud"};
    QTest::newRow("no family") << QStringList{"--target", "1", "x.aud"};
    QTest::newRow("lock 6") << QStringList{"--family", "ostrel", "--target", "6", "x.aud"};
    QTest::newRow("no target") << QStringList{"--family", "ostrel", "x.aud"};
    QTest::newRow("negative count") << QStringList{"--family", "ostrel", "--target", "1", "--count", "-1", "x.aud"};
    QTest::newRow("no output") << QStringList{"--family", "ostrel", "--target", "1"};
}

void TestCliDownload::wrongOptions()
{
    QFETCH(QStringList, arguments);
    // The devices would answer, so exit code 2 comes from the arguments alone and not from a
    // failed connection.
    useInstallation(installation(4, 4));
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!QFile::exists("x.aud"));
}

void TestCliDownload::interruptCancels()
{
    // At the speed of the line, 2,000 events take well over a minute.
    useInstallation(installation(2000, 10, QStringLiteral("0x15"), 1.0));
    const QString out = m_cli.filePath("interrupted.aud");
    QProcess process;
    QString err;
    // Waiting for the first percent places the interrupt inside the event transfer, when the
    // command already holds data that it must not save.
    startUntil(process, {"--family", "ostrel", "--target", "1", out}, "Downloading audit... 1%", &err);
    SimulatedCli::interrupt(process);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    err += QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("Cancelled"), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

// A second Ctrl-C does not wait for the exchange in progress: the program ends at once. Here the
// lock never answers its first-event requests, so every attempt waits for its time-out.
void TestCliDownload::secondInterruptEndsAtOnce()
{
    QJsonObject description = installation(40, 10);
    // The faults begin after the first two replies and cover far more requests than the test gets
    // to, so the command stays stuck at the first event.
    description.insert("faults", QJsonArray{QJsonObject{{"kind", "dropReply"}, {"target", 1}, {"nth", 3}, {"count", 100}}});
    useInstallation(description);
    const QString out = m_cli.filePath("twice.aud");
    QProcess process;
    QString err;
    // 4 of 15 steps: the first event is being asked for.
    startUntil(process, {"--family", "ostrel", "--target", "1", "--count", "10", out}, "Downloading audit... 26%", &err);
    SimulatedCli::interrupt(process);
    QVERIFY(!QTest::currentTestFailed());
    // A signal of the same kind sent while one is still pending is merged with it, so the two
    // interrupts would count as one. The second is sent only once the first has been taken up.
    QTRY_VERIFY_WITH_TIMEOUT(!SimulatedCli::interruptPending(process), 30000);
    SimulatedCli::interrupt(process);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus 2, the number of SIGINT, as shells report it. A single interrupt ends in an
    // orderly cancel with code 1, and the different code tells the two ways out apart.
    QCOMPARE(process.exitCode(), 130);
    err += QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.contains("Interrupted"), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::outputIsCheckedBeforeTheDevice_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing/folder/out.aud" << "does not exist";
    // The path exists, so a test for existence alone would let it through; it is refused because
    // of its kind.
    QTest::newRow("a folder") << "." << "is not a regular file";
}

// Nothing answers on this installation, so a download that went ahead would end in "No answer";
// the output is refused first.
void TestCliDownload::outputIsCheckedBeforeTheDevice()
{
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QJsonObject description = installation(4, 4);
    description.remove("keypad");
    description.remove("locks");
    useInstallation(description);
    const CliRun result = run({"--family", "ostrel", "--target", "1", m_cli.filePath(output)});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Unable to save file") && result.err.contains(reason), qPrintable(result.err));
    QVERIFY(!result.err.contains("Downloading"));
    QVERIFY(!result.err.contains("No answer"));
}

// The folder goes away while the download runs: the file cannot be written, the reason is given,
// and "Done" is never printed.
void TestCliDownload::doneOnlyOnceTheFileIsWritten()
{
    useInstallation(installation(200, 10, QStringLiteral("0x15"), 1.0));
    const QString folder = m_cli.filePath("vanishing");
    QVERIFY(QDir().mkpath(folder));
    const QString out = folder + "/late.aud";
    QProcess process;
    QString err;
    startUntil(process, {"--family", "ostrel", "--target", "1", out}, "Downloading audit... 1%", &err);
    // The order is what the test is about: the folder existed when the output was checked at the
    // start and is gone by the time the finished audit is to be saved.
    QVERIFY(QDir(folder).removeRecursively());
    // The whole download runs on at line speed after the folder is gone, so the limit is much
    // longer than for the interrupted ones.
    QVERIFY(process.waitForFinished(120000));
    err += QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains("Unable to save file: "), qPrintable(err));
    QVERIFY2(!err.contains("Done"), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

// Without a credential store, the codes file the window keeps in the configuration folder serves
// the command line too.
void TestCliDownload::codesFileOfTheConfigurationFolder()
{
    useInstallation(installation(0, 6, QStringLiteral("0xE1")));
    QVERIFY(!writeCodesFile(QFile::ReadOwner | QFile::WriteOwner, configCodesFile()).isEmpty());
    const QString out = m_cli.filePath("config-codes.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", out});
    // Removed before the checks, since a failing check leaves the function at once. A file left
    // behind would supply codes to other tests that count on there being none.
    QFile::remove(configCodesFile());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.contains("Done"), qPrintable(result.err));
}

// A codes file named on the command line is used as it is, whatever else holds codes.
void TestCliDownload::namedCodesFileComesFirst()
{
    useInstallation(installation(0, 6, QStringLiteral("0xE1")));
    // Stores a wrong access code in the configuration folder. If the command preferred that file
    // to the named one, the first download below would fail.
    QVERIFY(!writeCodesFile(QFile::ReadOwner | QFile::WriteOwner, configCodesFile(), QByteArray::fromHex("00000000"))
                 .isEmpty());
    const QString named = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner);
    const QString out = m_cli.filePath("named-codes.aud");
    CliRun result = run({"--family", "pavora", "--target", "keypad", "--codes-file", named, out});
    QCOMPARE(result.exitCode, 0);
    // Without the named file, the wrong codes of the configuration folder are refused by the box.
    result = run({"--family", "pavora", "--target", "keypad", m_cli.filePath("wrong-codes.aud")});
    QFile::remove(configCodesFile());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("No answer from keypad"), qPrintable(result.err));
}

void TestCliDownload::codesFileMustBeAPlainFileOfItsOwn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("symbolic link") << "link" << "symbolic link";
    QTest::newRow("FIFO") << "fifo" << "not a regular file";
    QTest::newRow("folder") << "folder" << "not a regular file";
    QTest::newRow("larger than 4 KiB") << "large" << "larger than 4 KiB";
    QTest::newRow("group may write") << "group" << "others may read or change it";
    // No branch of the test creates anything for this kind, so the name stays free.
    QTest::newRow("missing") << "missing" << "not found";
}

// The named codes file is refused, before the device is contacted, unless it is a regular file
// of its own that only its owner may use; a FIFO must not block the program.
void TestCliDownload::codesFileMustBeAPlainFileOfItsOwn()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    useInstallation(installation(0, 6, QStringLiteral("0xE1")));
    const QString good = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner);
    const QString name = m_cli.filePath("refused-codes");
    // The name is reused by each row and may hold a file or a folder. The first call removes a
    // file, link or FIFO, the second a folder with its contents; whichever does not apply changes
    // nothing.
    QFile::remove(name);
    QDir(name).removeRecursively();
    if (kind == "link") {
        // The link points to a codes file that would be accepted under its own name, so the
        // refusal is about the link itself.
        QVERIFY(QFile::link(good, name));
    } else if (kind == "fifo") {
        // Mode 0600 meets the rule on permissions, leaving the kind of file as the only reason to
        // refuse. Opening a FIFO for reading normally blocks until someone opens it for writing,
        // and nobody does here.
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(name));
    } else if (kind == "large") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile source(good);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Starts with the valid codes and adds 4096 characters and a newline, so it is over the
        // limit of 4 KiB whatever the length of the codes.
        file.write(source.readAll() + QByteArray(4096, '#') + "\n");
        file.close();
        // With the permissions in order, the size is the only thing left to object to.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    } else if (kind == "group") {
        QVERIFY(QFile::copy(good, name));
        QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup));
    }
    const CliRun result = run({"--family", "pavora", "--target", "keypad", "--codes-file", name,
                            m_cli.filePath("refused.aud")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    // The codes file is judged before the first exchange with the device.
    QVERIFY(!result.err.contains("Downloading"));
    QFile::remove(name);
    QDir(name).removeRecursively();
}

// Last month's file brought up to date in place: only the new events are read, and the file comes
// out as a whole download of today would.
void TestCliDownload::sinceExtendsTheEarlierAudit()
{
    useInstallation(installation(40, 10));
    const QString monthly = m_cli.filePath("monthly.aud");
    QCOMPARE(run({"--family", "ostrel", "--target", "1", monthly}).exitCode, 0);
    const QByteArray before = auditBlock(monthly);
    QCOMPARE(before.left(40 * 8), expectedRecords(40, 9, SimEventSource::Lock));

    // The same lock with 12 events more. Its seed is unchanged, and the older 40 events stay as
    // they were, which the comparison at the end relies on.
    useInstallation(withLock(installation(40, 10), {{"newEvents", 12}}));
    // The earlier audit is also the output, so it has to be read in full before the new file takes
    // its place.
    const CliRun result = run({"--family", "ostrel", "--target", "1", "--since", monthly, monthly});
    QCOMPARE(result.exitCode, 0);
    // The count belongs before the final "Done", which is printed only after the file has been
    // written.
    const int found = result.err.lastIndexOf("New events found: 12\n");
    QVERIFY2(found >= 0 && found < result.err.lastIndexOf("Done"), qPrintable(result.err));
    const QString fresh = m_cli.filePath("fresh.aud");
    QCOMPARE(run({"--family", "ostrel", "--target", "1", fresh}).exitCode, 0);
    const QByteArray after = auditBlock(monthly);
    QCOMPARE(after, auditBlock(fresh));
    // New events go in front: 12 * 8 = 96 bytes of them, then the 320 bytes of the earlier audit
    // unchanged.
    QCOMPARE(after.mid(12 * 8, 40 * 8), before.left(40 * 8));
    // 40 + 12 = 52 events end at byte 416, and the zeros there show that no event was stored
    // twice.
    QCOMPARE(after.mid(52 * 8, 8), QByteArray(8, '\0'));
}

void TestCliDownload::sinceFallsBackToTheWholeAudit_data()
{
    QTest::addColumn<QJsonObject>("lock");
    QTest::addColumn<QString>("reason");
    // The serial number tells the lock apart from the earlier one, so the mismatch is known before
    // any event is read.
    QTest::newRow("another lock") << QJsonObject{{"serial", "OS0009999"}, {"newEvents", 5}}
                                  << "The earlier audit is not of this device: the whole audit is downloaded.";
    // With room for 40 events, 45 new ones overwrite every event of the earlier audit. No point is
    // left where the old list could be joined on, and that is found out only by reading.
    QTest::newRow("memory went round") << QJsonObject{{"capacity", 40}, {"newEvents", 45}}
                                       << "The newest events of the earlier audit are no longer in the device: "
                                          "the whole audit was downloaded.";
}

void TestCliDownload::sinceFallsBackToTheWholeAudit()
{
    QFETCH(QJsonObject, lock);
    QFETCH(QString, reason);
    useInstallation(installation(40, 10));
    const QString earlier = m_cli.filePath("earlier.aud");
    QCOMPARE(run({"--family", "ostrel", "--target", "1", earlier}).exitCode, 0);

    useInstallation(withLock(installation(40, 10), lock));
    const QString out = m_cli.filePath("whole.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", "--since", earlier, out});
    QCOMPARE(result.exitCode, 0);
    // The reason stands directly before "Done": falling back is a success with an explanation,
    // exit code 0, and not an error.
    QVERIFY2(result.err.contains(reason + "\nDone"), qPrintable(result.err));
    const QString fresh = m_cli.filePath("fresh.aud");
    QCOMPARE(run({"--family", "ostrel", "--target", "1", fresh}).exitCode, 0);
    // After a fallback the earlier file must leave no trace, so the result equals a download made
    // without --since.
    QCOMPARE(auditBlock(out), auditBlock(fresh));
}

void TestCliDownload::sinceNeedsADeviceAudit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << "File not valid";
    QTest::newRow("damaged") << "damaged" << "File not valid";
    QTest::newRow("Dallas key audit") << "dallas" << "is the audit of a Dallas key, not of a device";
}

// The earlier audit is checked before the device is contacted.
void TestCliDownload::sinceNeedsADeviceAudit()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    useInstallation(installation(40, 10));
    const QString earlier = m_cli.filePath("refused-earlier.aud");
    QFile::remove(earlier);
    auto document = std::make_unique<AuditDocument>();
    // Decides which kind of file write() produces: without the flag it is a Dallas key audit,
    // which is a valid file but has no device events to extend.
    document->fromDevice = kind != "dallas";
    document->deviceAudit[0] = 0x19;
    QByteArray bytes = AuditFile::write(*document, QString(), AuditFile::kSourceLock);
    // Changes one byte just behind the header after write() has finished, so the contents no
    // longer match what the file was written with and it reads as not valid.
    if (kind == "damaged")
        bytes[AuditFile::kHeaderSize + 1] = 0x18;
    // For "missing" nothing is written, and the remove above makes sure that no file of an earlier
    // row is still there.
    if (kind != "missing")
        QVERIFY(AuditFile::writeFile(earlier, bytes));
    const QString out = m_cli.filePath("refused-out.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", "--since", earlier, out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    QVERIFY(!result.err.contains("Downloading"));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TestCliDownload)
#include "tst_clidownload.moc"
