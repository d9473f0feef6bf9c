// The Dallas key commands against the simulator's drop-in bridge library.

#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/dallasimage.h"
#include "sim/simbuilder.h"
#include "simulatedcli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Goes into the key description and into the auditKey() calls that build the expected image. Both
// sides must use the same serial, or the byte-for-byte comparisons of whole key images fail.
constexpr int kSerial = 0x4242;

// An interface box with a key in its reader; `key` as the installation file describes it.
QJsonObject installation(const QJsonObject &key, const QJsonArray &faults = {})
{
    // A test that needs no particular duration runs with both timing values at 0. The limit given
    // with --wait is still real time, as waitLimit() measures.
    QJsonObject description{{"timing", QJsonObject{{"timeScale", 0}, {"latencyMs", 0}}},
                            {"interface", QJsonObject{{"firmware", "1.5"}}}};
    // No key: an empty reader (a file that leaves the key out gets the demo's key).
    description.insert("key", key.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(key));
    // The entry is left out when there are no faults, so a plain description holds only timing,
    // interface and key.
    if (!faults.isEmpty())
        description.insert("faults", faults);
    return description;
}

// Describes the key that auditKey(0x21, 1, events, keypadEvents, kSerial) builds in this process.
// Change family, lock or serial here and the expected images in the tests have to change with
// them. The family is text because JSON has no hexadecimal numbers.
QJsonObject auditKeyDescription(int events, int keypadEvents)
{
    return QJsonObject{{"content", "audit"}, {"lockFamily", "0x21"}, {"lock", 1}, {"events", events},
                       {"keypadEvents", keypadEvents}, {"serial", kSerial}};
}

// The length is passed along with the pointer, so zero bytes inside the image are kept and do not
// end the array early. The bytes are copied, so the result may outlive the document.
QByteArray imageOf(const AuditDocument &document)
{
    return QByteArray(reinterpret_cast<const char *>(document.dallasImage.data()), int(document.dallasImage.size()));
}

// A file that cannot be opened gives an empty array, the same as an empty file. Callers compare
// the result with a full image, so a key that was never written shows up as a failed comparison.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A pseudo-terminal whose slave side becomes the command's standard input.
class Terminal
{
public:
    // If a step fails, the slave name stays empty; the test checks for that before it runs the
    // command. O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
    // process.
    Terminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        // The order matters: the slave side can be opened only after grantpt() and unlockpt() have
        // succeeded, so its name is not taken before that.
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(ptsname(m_master));
    }
    // Closing the master hangs up the slave side, so a Terminal has to live until the command
    // reading from it has ended.
    ~Terminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    // A copy would hold the same descriptor, and the second destructor would close it again,
    // perhaps after the number had been given to another file.
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    QString slave() const { return m_slave; }
    // Bytes written to the master arrive as keyboard input on the slave. A terminal in its usual
    // line mode hands over input at the newline, so the answers end in "\n". True only if the
    // whole line was accepted.
    bool type(const QByteArray &line) { return ::write(m_master, line.constData(), size_t(line.size())) == line.size(); }

private:
    // -1 stands for no open terminal; both the constructor's later steps and the destructor test
    // for a value of 0 or more.
    int m_master = -1;
    QString m_slave;
};

} // namespace

// Each test describes a box and a key, hands that to useInstallation(), runs the command as a
// separate process and then checks three things: the exit code, the messages on standard error,
// and what was or was not written. The exit codes keep to one scheme: 0 for success, 1 for a
// failed or cancelled operation, 2 for wrong usage. Slots ending in _data supply the rows of the
// test with the same name.
class TestCliDallas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readWritesTheKeyAsADallasFile();
    void readOfAnEmptyKeyIsSavedWithItsMessage();
    void readOfAnUnwrittenKeyWritesNothing();
    void blockFailingItsCheckIsReportedAndKept();
    void readWaitsForAKey();
    void waitLimit_data();
    void waitLimit();
    void pageFailureWritesNothing();
    void outputFolderIsCheckedFirst();
    void interruptWhileWaitingCancels();
    void createThenReadBackEmpty_data();
    void createThenReadBackEmpty();
    void createAsksOnATerminal_data();
    void createAsksOnATerminal();
    void createWithoutTerminalNeedsYes();
    void createFailureIsReported();
    void wrongOptions_data();
    void wrongOptions();

private:
    // QVERIFY returns from the function it stands in, so it needs one that returns void. A failure
    // is recorded against the running test.
    void useInstallation(const QJsonObject &description) { QVERIFY(m_cli.useInstallation(description)); }
    // standardInput is a path to open, not text to feed in: the tests pass the slave of a Terminal
    // or /dev/null.
    CliRun run(const QStringList &arguments, const QString &standardInput = QString())
    {
        return m_cli.run(arguments, standardInput);
    }

    SimulatedCli m_cli;
};

void TestCliDallas::initTestCase()
{
    // Qt Test skips the test functions when initTestCase() fails, so a broken setup is reported
    // once and not by every test.
    QVERIFY(m_cli.isValid());
}

void TestCliDallas::readWritesTheKeyAsADallasFile()
{
    constexpr int kLockEvents = 120;
    constexpr int kKeypadEvents = 15;
    useInstallation(installation(auditKeyDescription(kLockEvents, kKeypadEvents)));
    const QString out = m_cli.filePath("key.aud");
    const CliRun result = run({"dallas-read", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.contains("Reading Dallas key... 100%"), qPrintable(result.err));
    QVERIFY2(result.err.contains("Done"), qPrintable(result.err));
    QVERIFY2(!result.err.contains("error"), qPrintable(result.err));

    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid);
    QVERIFY(file.isDallas());
    // Compares the whole key image, not just the decoded events, with one generated here from the
    // same parameters.
    QCOMPARE(imageOf(*document), auditKey(0x21, 1, kLockEvents, kKeypadEvents, kSerial).memory);
    // The label is the download line of the information page, from the key's date record.
    QVERIFY2(file.label.startsWith("Download time and date: "), qPrintable(file.label));

    // The file reads back as the audit the key holds: one row per event under the header, for
    // each lock and keypad event the simulator wrote onto the key.
    const CliRun events = run({"events", out});
    QCOMPARE(events.exitCode, 0);
    // Every row ends in CR LF, the header included: 1 + 120 + 15 = 136 line ends.
    QCOMPARE(events.out.count("\r\n"), 1 + kLockEvents + kKeypadEvents);
}

void TestCliDallas::readOfAnEmptyKeyIsSavedWithItsMessage()
{
    // A blank key has been prepared for a lock but holds no events. It is still a valid read, so
    // the file is saved and the exit code is 0, unlike the unwritten key of the next test.
    useInstallation(installation(QJsonObject{{"content", "blank"}, {"lockFamily", "0x01"}, {"lock", 2}}));
    const QString out = m_cli.filePath("empty.aud");
    const CliRun result = run({"dallas-read", out});
    QCOMPARE(result.exitCode, 0);
    // "Done" once the file is written, after what the decoding said.
    QVERIFY2(result.err.endsWith("Reading Dallas key... 100%\nThe Dallas audit key is empty\nDone\n"),
             qPrintable(result.err));
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid && file.isDallas());
    // With no audit on the key there is no download line to take a label from.
    QCOMPARE(file.label, QString());
    QCOMPARE(imageOf(*document), blankDallasImage(0x01, 2));
}

void TestCliDallas::readOfAnUnwrittenKeyWritesNothing()
{
    useInstallation(installation(QJsonObject{{"content", "unwritten"}}));
    const QString out = m_cli.filePath("unwritten.aud");
    const CliRun result = run({"dallas-read", out});
    QCOMPARE(result.exitCode, 1);
    // All pages are read, hence the 100%, and the data is refused only when it is decoded. The
    // exit code is therefore 1 although the transfer itself went through.
    QVERIFY2(result.err.endsWith("Reading Dallas key... 100%\nDallas key data error\n"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDallas::blockFailingItsCheckIsReportedAndKept()
{
    // A key whose memory the simulator takes from a file: an audit with one damaged check word.
    QByteArray memory = auditKey(0x21, 1, 60, 5, kSerial).memory;
    // Byte 128 + 127 = 255 is the last one of the second 128 bytes. Flipping its lowest bit
    // changes it whatever its value was, so the check is bound to fail there and the data before
    // it stays intact.
    memory[128 + 127] = char(memory.at(128 + 127) ^ 0x01);
    const QString memoryFile = m_cli.filePath("damaged.bin");
    QFile file(memoryFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(memory);
    // The command runs in another process, so the bytes have to be flushed out of this one before
    // it starts. Closing the file does that.
    file.close();
    QJsonObject key = auditKeyDescription(60, 5);
    key.insert("memoryFile", memoryFile);
    useInstallation(installation(key));

    const QString out = m_cli.filePath("damaged.aud");
    const CliRun result = run({"dallas-read", out});
    QCOMPARE(result.exitCode, 0);
    // Exactly one, because only one block was damaged; the others must still pass their check.
    QCOMPARE(result.err.count("CRC error"), 1);
    auto document = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::readFile(out, *document).valid);
    // The saved image still carries the flipped bit. A failed check is reported but neither
    // repairs nor drops the data, and the exit code stays 0.
    QCOMPARE(imageOf(*document), memory);
}

void TestCliDallas::readWaitsForAKey()
{
    QJsonObject key = auditKeyDescription(10, 2);
    // The key turns up only after some queries have found an empty reader, which makes the waiting
    // text appear before the reading text. The 30 seconds below are just an upper limit.
    key.insert("afterQueries", 5);
    useInstallation(installation(key));
    const QString out = m_cli.filePath("waited.aud");
    const CliRun result = run({"dallas-read", "--wait", "30", out});
    QCOMPARE(result.exitCode, 0);
    // Off a terminal each new text is one line.
    QVERIFY2(result.err.startsWith("Waiting for Dallas key...\nReading Dallas key...\n"), qPrintable(result.err));
    QVERIFY(QFile::exists(out));
}

void TestCliDallas::waitLimit_data()
{
    QTest::addColumn<QString>("command");
    // An empty family stands for an empty reader; any other value puts a blank key of that family
    // into it.
    QTest::addColumn<QString>("keyFamily");
    QTest::addColumn<QString>("shown");
    QTest::newRow("read, empty reader") << "dallas-read" << QString() << "Waiting for Dallas key...\n";
    // A key of the wrong family does not end the wait: its message appears, and the command goes
    // on until the limit as if the reader were empty.
    QTest::newRow("read, key of another family") << "dallas-read" << "0x01" << "Dallas key not valid\n";
    QTest::newRow("create, empty reader") << "dallas-create" << QString() << "Waiting for Dallas key...\n";
}

void TestCliDallas::waitLimit()
{
    QFETCH(QString, command);
    QFETCH(QString, keyFamily);
    QFETCH(QString, shown);
    useInstallation(installation(keyFamily.isEmpty() ? QJsonObject()
                                                     : QJsonObject{{"family", keyFamily}, {"content", "blank"}}));
    const QString out = m_cli.filePath("never.aud");
    // dallas-create takes no file name, so `out` matters only for the read. --yes keeps the create
    // from asking, which would otherwise come before the wait.
    const QStringList arguments = command == "dallas-read"
                                      ? QStringList{command, "--wait", "1", out}
                                      : QStringList{command, "--lock", "kelvra", "--yes", "--wait", "1"};
    QElapsedTimer timer;
    timer.start();
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 1);
    // Only the lower bound is checked. The elapsed time includes starting the process, so an upper
    // bound would depend on the speed of the machine.
    QVERIFY(timer.elapsed() >= 1000);
    // Compares the complete output: the state is shown once, however often the reader was asked in
    // that second.
    QCOMPARE(result.err, shown + "Gave up waiting for a Dallas key\n");
    QVERIFY(!QFile::exists(out));
}

void TestCliDallas::pageFailureWritesNothing()
{
    // The reply to the fourth page read (after the version query of the enumeration and the key
    // query) stops short of the page's last byte, and so does the reply when it is asked again.
    const QJsonArray faults{QJsonObject{
        {"kind", "truncateReply"}, {"target", "interface"}, {"nth", 6}, {"count", 2}, {"byte", 33}}};
    useInstallation(installation(auditKeyDescription(30, 3), faults));
    const QString out = m_cli.filePath("short.aud");
    const CliRun result = run({"dallas-read", out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.endsWith("Reading Dallas key... 1%\nCommunication error\n"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDallas::outputFolderIsCheckedFirst()
{
    QJsonObject key = auditKeyDescription(10, 2);
    useInstallation(installation(key));
    const CliRun result = run({"dallas-read", m_cli.filePath("missing/folder/key.aud")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Unable to save file: ") && result.err.contains("does not exist"),
             qPrintable(result.err));
    // There is a readable key in the reader, so a command that went to the device first would have
    // printed this text.
    QVERIFY2(!result.err.contains("Reading"), qPrintable(result.err));
}

void TestCliDallas::interruptWhileWaitingCancels()
{
    useInstallation(installation(QJsonObject()));
    const QString out = m_cli.filePath("interrupted.aud");
    QProcess process;
    QString err;
    m_cli.startUntil(process, {"dallas-read", out}, "Waiting for Dallas key...", &err);
    SimulatedCli::interrupt(process);
    // startUntil() and interrupt() record a failure but return here as usual. Without this check
    // the test would go on waiting for a process that may not have started.
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(process.waitForFinished(10000));
    // A process killed by the signal would count as a crash exit. A normal exit with code 1 shows
    // that the program caught the interrupt and ended by itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // startUntil() has already taken the messages up to the waiting text, so the rest is appended
    // before the end is checked.
    err += QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.endsWith("Cancelled\n"), qPrintable(err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDallas::createThenReadBackEmpty_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<int>("familyCode");
    QTest::addColumn<int>("lockNumber");
    QTest::newRow("pavora1") << "pavora1" << 0x01 << 1;
    QTest::newRow("pavora2") << "pavora2" << 0x01 << 2;
    // Written in capitals here and in small letters elsewhere: the lock name is accepted in either
    // case. The two pavora rows share a family code and differ only in the lock number.
    QTest::newRow("kelvra") << "KELVRA" << 0x21 << 1;
}

void TestCliDallas::createThenReadBackEmpty()
{
    QFETCH(QString, lock);
    QFETCH(int, familyCode);
    QFETCH(int, lockNumber);
    // The key keeps its memory in a file, so the read in the next run finds what was written.
    const QString memoryFile = m_cli.filePath(QStringLiteral("created-%1.bin").arg(lock));
    QFile::remove(memoryFile);
    // The key starts out full of events, so the comparison below also shows that creating replaces
    // what was there.
    QJsonObject key = auditKeyDescription(200, 20);
    key.insert("memoryFile", memoryFile);
    useInstallation(installation(key));

    const CliRun created = run({"dallas-create", "--lock", lock, "--yes"});
    QCOMPARE(created.exitCode, 0);
    QVERIFY2(created.err.endsWith("Writing Dallas key... 100%\nDone\n"), qPrintable(created.err));
    const QByteArray memory = readAll(memoryFile);
    QCOMPARE(memory, blankDallasImage(quint8(familyCode), quint8(lockNumber)));
    // The memory is checked against two references, the simulator's blank image and the one the
    // audit library builds, so the two cannot drift apart unnoticed.
    const audit::DallasKeyImage image = audit::buildDallasKeyImage(quint8(familyCode), quint8(lockNumber));
    QCOMPARE(memory, QByteArray(reinterpret_cast<const char *>(image.bytes.data()), int(image.bytes.size())));

    // A whole key takes seconds to read; reading one of them back shows what the others would.
    if (lock != "pavora2")
        return;
    const QString out = m_cli.filePath("created.aud");
    const CliRun read = run({"dallas-read", out});
    QCOMPARE(read.exitCode, 0);
    QVERIFY2(read.err.endsWith("The Dallas audit key is empty\nDone\n"), qPrintable(read.err));
}

void TestCliDallas::createAsksOnATerminal_data()
{
    QTest::addColumn<QByteArray>("answer");
    // Tells whether writing begins, not whether it succeeds: the fault set up in the test ends the
    // accepted answers with an error too.
    QTest::addColumn<bool>("written");
    QTest::newRow("yes") << QByteArray("yes\n") << true;
    QTest::newRow("y") << QByteArray("Y\n") << true;
    QTest::newRow("no") << QByteArray("n\n") << false;
    QTest::newRow("enter") << QByteArray("\n") << false;
    QTest::newRow("anything else") << QByteArray("sure\n") << false;
}

void TestCliDallas::createAsksOnATerminal()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, written);
    const QString memoryFile = m_cli.filePath("asked.bin");
    QFile::remove(memoryFile);
    QJsonObject key{{"content", "unwritten"}, {"memoryFile", memoryFile}};
    // Writing the first page shows that the answer was taken; the key then leaves the reader.
    useInstallation(installation(key, QJsonArray{QJsonObject{{"kind", "removeKeyWhileWrite"}, {"nth", 2}}}));
    Terminal terminal;
    QVERIFY(!terminal.slave().isEmpty());
    // The answer waits in the terminal's input until the command reads it.
    QVERIFY(terminal.type(answer));

    const CliRun result = run({"dallas-create", "--lock", "pavora1"}, terminal.slave());
    QVERIFY2(result.err.startsWith("Warning: this operation will delete all data in Dallas key. Do you want to "
                                   "proceed? [y/N] "),
             qPrintable(result.err));
    // Both outcomes give 1: a refusal counts as cancelled, and an accepted answer runs into the
    // removed key. The file and the last message tell them apart.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(QFile::exists(memoryFile), written);
    QVERIFY2(result.err.endsWith(written ? "Communication error\n" : "Cancelled\n"), qPrintable(result.err));
    QCOMPARE(result.err.contains("Writing Dallas key..."), written);
}

void TestCliDallas::createWithoutTerminalNeedsYes()
{
    const QString memoryFile = m_cli.filePath("unasked.bin");
    QFile::remove(memoryFile);
    useInstallation(installation(QJsonObject{{"content", "unwritten"}, {"memoryFile", memoryFile}}));
    // /dev/null is no terminal, so there is nobody to ask. The command treats the missing --yes as
    // wrong usage, exit code 2, rather than taking the end of input for a no.
    const CliRun result = run({"dallas-create", "--lock", "pavora1"}, "/dev/null");
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains("--yes"), qPrintable(result.err));
    QVERIFY(!QFile::exists(memoryFile));
}

void TestCliDallas::createFailureIsReported()
{
    // The key leaves the reader before the tenth page is written.
    const QJsonArray faults{QJsonObject{{"kind", "removeKeyWhileWrite"}, {"nth", 10}}};
    useInstallation(installation(QJsonObject{{"content", "unwritten"}}, faults));
    const CliRun result = run({"dallas-create", "--lock", "pavora2", "--yes"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.endsWith("Communication error\n"), qPrintable(result.err));
    QVERIFY(!result.err.contains("Done"));
}

void TestCliDallas::wrongOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("read without output") << QStringList{"dallas-read"};
    QTest::newRow("read, negative wait") << QStringList{"dallas-read", "--wait", "-1", "x.aud"};
    QTest::newRow("read, wait not a number") << QStringList{"dallas-read", "--wait", "soon", "x.aud"};
    QTest::newRow("read, option of create") << QStringList{"dallas-read", "--yes", "x.aud"};
    QTest::newRow("create without lock") << QStringList{"dallas-create", "--yes"};
    // ostrel is a family the download command knows, but no lock that a Dallas key can be created
    // for.
    QTest::newRow("create, unknown lock") << QStringList{"dallas-create", "--lock", "ostrel", "--yes"};
    QTest::newRow("create with a file") << QStringList{"dallas-create", "--lock", "kelvra", "--yes", "x.aud"};
}

void TestCliDallas::wrongOptions()
{
    QFETCH(QStringList, arguments);
    const QString memoryFile = m_cli.filePath("untouched.bin");
    useInstallation(installation(QJsonObject{{"content", "unwritten"}, {"memoryFile", memoryFile}}));
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!QFile::exists("x.aud"));
    // A key is in the reader during each row, and its memory file would appear with the first
    // write. Its absence shows that wrong usage is settled before the key is touched.
    QVERIFY(!QFile::exists(memoryFile));
}

// Builds a main() around QCoreApplication, so the tests need no display. The moc include after it
// is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCliDallas)
#include "tst_clidallas.moc"
