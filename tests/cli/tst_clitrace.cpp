/*
 * Runs the device commands with --trace against a simulated installation and checks what the trace
 * file holds, how the trace command decodes it, and what happens when the file cannot be used.
 * Small helpers build a JSON description of the installation and its faults, which goes to the one
 * SimulatedCli shared by the tests; its run then gives exit code, output and messages. A test sets
 * its installation before it runs a device command. Files stay in the shared folder from row to
 * row, and names and setup allow for that.
 */
#include "simulatedcli.h"

#include "link/tracesecrets.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// The installation the drop-in bridge library plays: a keypad of the given family and firmware
// with a few events and its time locks, and lock 1 of the same family. Timing near the line's,
// so that the link's waits and the faults' pauses keep their order. The keypad's wrap key is
// the simulator's, named here so that the trace can be searched for it.
QJsonObject installation(const QString &family, const QString &firmware, const QJsonArray &faults = QJsonArray(),
                         double timeScale = 0)
{
    // Default-constructed here and again in the secrets test, so the values searched for are those
    // the installation was given.
    const SimSecrets secrets;
    // Latency follows the time scale: 0, the default, means none, while the 0.02 of the fault rows
    // brings 15 ms.
    QJsonObject timing{{"timeScale", timeScale}, {"latencyMs", timeScale > 0 ? 15 : 0}};
    QJsonObject box{{"firmware", "1.5"},
                    {"accessCode", QString::fromLatin1(secrets.accessCode.toHex())},
                    {"identificationCodes", QJsonArray{QString::fromLatin1(secrets.ostrelCode.toHex()),
                                                       QString::fromLatin1(secrets.otherCode.toHex())}}};
    QJsonObject keypad{{"family", family},
                       {"firmware", firmware},
                       {"events", 6},
                       {"seed", 5},
                       {"wrapKey", QString::fromLatin1(SimKeypadSetup().wrapKey.toHex())}};
    QJsonObject lock{{"address", 1}, {"family", family}, {"events", 4}, {"seed", 9}};
    return QJsonObject{{"timing", timing}, {"interface", box}, {"keypad", keypad}, {"locks", QJsonArray{lock}},
                       {"faults", faults}};
}

// The nth exchange is counted from 1. Only the fault that pauses within a reply is given a byte;
// the others leave it at 0.
QJsonObject fault(const QString &kind, const QString &target, int nth, int pauseMs, int byte = 0)
{
    return QJsonObject{{"kind", kind}, {"target", target}, {"nth", nth}, {"pauseMs", pauseMs}, {"byte", byte}};
}

// A file that cannot be opened reads as empty, and the callers' counts of trace lines then fail
// the test.
QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The link trace of the device commands (--trace) and its reading (trace): frames recorded, the
// codes and keys of secure reads never in it, files that cannot be used refused.
class TestCliTrace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secretsStayOutOfTheTrace_data();
    void secretsStayOutOfTheTrace();
    void traceIsAppendedAndDecoded();
    void unreadableTraceIsRejected_data();
    void unreadableTraceIsRejected();
    void traceThatCannotBeWrittenStopsBeforeTheDevice_data();
    void traceThatCannotBeWrittenStopsBeforeTheDevice();

private:
    // QVERIFY leaves only this helper when the description is refused: the test is marked as
    // failed, but its remaining steps still run.
    void useInstallation(const QJsonObject &description) { QVERIFY(m_cli.useInstallation(description)); }

    SimulatedCli m_cli;
};

void TestCliTrace::initTestCase()
{
    QVERIFY(m_cli.isValid());
}

void TestCliTrace::secretsStayOutOfTheTrace_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QJsonObject>("installation");
    // False where a fault may make the operation fail: the trace must be clean all the same.
    QTest::addColumn<bool>("mustBeDone");

    const QStringList keypadAudit{"download", "--family", "pavora", "--target", "keypad"};
    const QStringList timeLocks{"timelocks"};
    // The interface's third exchange is the unwrapping of the first secure read, whose clear
    // reply echoes the identification code.
    const QJsonObject lateClearReply = fault("delayReply", "interface", 3, 2500);
    // The same reply, but with the pause inside it, at byte 4, instead of before it.
    const QJsonObject cutClearReply = fault("pauseInReply", "interface", 3, 700, 4);
    const QJsonObject lateWrapKey = fault("delayReply", "keypad", 2, 1500);
    // 0xE1 is the Pavora family and 0x15 the Ostrel one. Rows without a fault run at time scale 0
    // and must succeed.
    QTest::newRow("Pavora keypad audit") << keypadAudit << installation("0xE1", "2.20") << true;
    QTest::newRow("Pavora keypad audit, clear reply late")
        << keypadAudit << installation("0xE1", "2.20", {lateClearReply}, 0.02) << false;
    QTest::newRow("Pavora keypad audit, clear reply cut")
        << keypadAudit << installation("0xE1", "2.20", {cutClearReply}, 0.02) << false;
    QTest::newRow("Ostrel 2.x time locks") << timeLocks << installation("0x15", "2.20") << true;
    QTest::newRow("Ostrel 2.x time locks, wrap key late")
        << timeLocks << installation("0x15", "2.20", {lateWrapKey}, 0.02) << false;
    QTest::newRow("Ostrel 2.x time locks, clear reply late")
        << timeLocks << installation("0x15", "2.30", {lateClearReply}, 0.02) << false;
}

void TestCliTrace::secretsStayOutOfTheTrace()
{
    QFETCH(QStringList, command);
    QFETCH(QJsonObject, installation);
    QFETCH(bool, mustBeDone);
    useInstallation(installation);
    // Traces are appended to, so each row needs a file of its own. The row's name becomes part of
    // the file name and must therefore hold no slash.
    const QString trace = m_cli.filePath(QStringLiteral("secrets-%1.txt").arg(QTest::currentDataTag()));
    const CliRun result = m_cli.run(command + QStringList{"--codes-file", m_cli.writeCodesFile(), "--trace", trace,
                                                          m_cli.filePath("out.aud")});
    if (mustBeDone) {
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.err.endsWith("Done\n"), qPrintable(result.err));
    } else {
        // A fault may end in success or in a reported failure; any other exit code fails the row.
        QVERIFY2(result.exitCode == 0 || result.exitCode == 1, qPrintable(result.err));
    }

    const QByteArray text = readFile(trace);
    // Proves that frames were recorded in both directions; an empty trace would hold no secrets
    // either and would pass the search below.
    QVERIFY2(traceLinesStartingWith(text, ">") >= 3, text.constData());
    QVERIFY2(traceLinesStartingWith(text, "<") >= 2, text.constData());
    // The wrap key came, hidden, and the secure read went over the link hidden too. Where a fault
    // broke a reply, its bytes may be hidden whole instead of in place.
    if (mustBeDone) {
        QVERIFY2(text.contains(" A2 ** ** ** ** **"), text.constData());
        QVERIFY2(text.contains(" B4 ** "), text.constData());
    } else {
        QVERIFY2(text.contains(" ** "), text.constData());
    }

    const SimSecrets secrets;
    const QVector<QPair<const char *, QByteArray>> hiddenValues{{"access code", secrets.accessCode},
                                                                {"Ostrel identification code", secrets.ostrelCode},
                                                                {"other identification code", secrets.otherCode},
                                                                {"wrap key", SimKeypadSetup().wrapKey}};
    // Every value is searched for in every row, whichever family is played. An empty answer means
    // not found; any other text goes into the failure message with the value's label.
    for (const auto &value : hiddenValues) {
        const QString where = whereSecretShows(text, value.second);
        QVERIFY2(where.isEmpty(), qPrintable(QStringLiteral("%1 as %2").arg(value.first, where)));
    }
}

void TestCliTrace::traceIsAppendedAndDecoded()
{
    const QString trace = m_cli.filePath("field.txt");
    const QString codes = m_cli.writeCodesFile();
    useInstallation(installation("0xE1", "2.20"));
    const QStringList pavora{"download", "--family", "pavora", "--codes-file", codes, "--trace", trace};
    QCOMPARE(m_cli.run(pavora + QStringList{"--target", "keypad", m_cli.filePath("keypad.aud")}).exitCode, 0);
    QCOMPARE(m_cli.run(pavora + QStringList{"--target", "1", m_cli.filePath("lock.aud")}).exitCode, 0);
    // Changes the family between runs while the trace goes on in the same file, so one decoding
    // has to cope with both.
    useInstallation(installation("0x15", "2.20"));
    QCOMPARE(m_cli.run({"timelocks", "--codes-file", codes, "--trace", trace, m_cli.filePath("tl.aud")}).exitCode, 0);

    // Each run adds its own part, under its heading.
    const QString text = QString::fromUtf8(readFile(trace));
    // MultilineOption lets ^ match after every line break; without it at most one heading, at the
    // very start of the text, would count.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("^# "), QRegularExpression::MultilineOption)), 3);
    // The keypad is address 0x7e and lock 1 is 0x01, the same bytes that open their frames in the
    // patterns below.
    QVERIFY(text.contains(QLatin1String("audit download, target 0x7e")));
    QVERIFY(text.contains(QLatin1String("audit download, target 0x01")));
    QVERIFY(text.contains(QLatin1String("time-lock download")));

    const CliRun read = m_cli.run({"trace", trace});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.err, QString());
    // The empty piece after the last line break is dropped, so one decoded line per trace line
    // gives equal counts: two lines, each with its break, give 2 and 2.
    const QStringList lines = read.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), text.count('\n'));
    auto anyLine = [&lines](const QString &pattern) {
        const QRegularExpression expression(pattern);
        return std::any_of(lines.begin(), lines.end(),
                           [&expression](const QString &line) { return expression.match(line).hasMatch(); });
    };
    QVERIFY(anyLine(QStringLiteral(R"(> +keypad: identify, Pavora +7E 04 A4 )")));
    QVERIFY(anyLine(QStringLiteral(R"(< +keypad: identification, firmware 2\.20 +taken )")));
    // Keypad and lock show different code pairs for the same request, 2D/8D here and 6E/7E below,
    // so one target's run would not cover the other's decoding.
    QVERIFY(anyLine(QStringLiteral(R"(> +keypad: next event \(2D/8D\), Pavora )")));
    QVERIFY(anyLine(QStringLiteral(R"(> +lock 1: identify, Pavora +01 04 A4 )")));
    QVERIFY(anyLine(QStringLiteral(R"(> +lock 1: next event \(6E/7E\), Pavora )")));
    QVERIFY(anyLine(QStringLiteral(R"(< +lock 1: event record +taken )")));
    QVERIFY(anyLine(QStringLiteral(R"(> +keypad: identify, Ostrel +7E 04 A4 )")));
    // The trace holds stars here, so the decoder can name the read but not the family.
    QVERIFY(anyLine(QStringLiteral(R"(> +keypad: secure memory read, family hidden +7E 0B B4 \*\*)")));
    QVERIFY(anyLine(QStringLiteral(R"(open +at 19200 baud \(interface\))")));
}

void TestCliTrace::unreadableTraceIsRejected_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << QStringLiteral("missing.txt");
    QTest::newRow("a folder") << QStringLiteral("folder");
    // Read without blocking: nothing writes into it.
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
}

void TestCliTrace::unreadableTraceIsRejected()
{
    QFETCH(QString, name);
    // mkpath also succeeds on a folder that exists, so each row can ask for it.
    QVERIFY(QDir(m_cli.filePath(QString())).mkpath(QStringLiteral("folder")));
    const QString fifo = m_cli.filePath(QStringLiteral("fifo"));
    // mkfifo fails on a name already taken, and the folder outlives the row, so the FIFO is made
    // once.
    if (!QFile::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CliRun result = m_cli.run({"trace", m_cli.filePath(name)});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(name), qPrintable(result.err));
}

void TestCliTrace::traceThatCannotBeWrittenStopsBeforeTheDevice_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("trace");
    const QList<QPair<const char *, QStringList>> commands{
        {"download", {"download", "--family", "ostrel", "--target", "1"}},
        {"timelocks", {"timelocks"}},
        {"userslog", {"userslog", "--target", "1"}},
        {"dallas-read", {"dallas-read"}},
        {"dallas-create", {"dallas-create", "--lock", "pavora1", "--yes"}}};
    // Five commands by two unusable paths give ten rows: a path whose parent folder does not
    // exist, and a path that is itself a folder.
    for (const auto &command : commands) {
        QTest::addRow("%s, missing folder", command.first) << command.second << QStringLiteral("missing/trace.txt");
        QTest::addRow("%s, a folder", command.first) << command.second << QStringLiteral("folder");
    }
}

void TestCliTrace::traceThatCannotBeWrittenStopsBeforeTheDevice()
{
    QFETCH(QStringList, command);
    QFETCH(QString, trace);
    QVERIFY(QDir(m_cli.filePath(QString())).mkpath(QStringLiteral("folder")));
    // An installation is in place, so the refusal cannot be put down to a missing device.
    useInstallation(installation("0x15", "3.10"));
    const QString out = m_cli.filePath("never.aud");
    QStringList arguments = command + QStringList{"--trace", m_cli.filePath(trace)};
    // Only these three commands are given an output file; a new command in the table that needs
    // one has to be added here.
    if (command.first() == QLatin1String("download") || command.first() == QLatin1String("timelocks")
        || command.first() == QLatin1String("dallas-read"))
        arguments << out;
    const CliRun result = m_cli.run(arguments);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains(QLatin1String("Unable to save file: ") + m_cli.filePath(trace)), qPrintable(result.err));
    // Nothing but the refusal: no interface looked for, no progress.
    QCOMPARE(result.err.count('\n'), 1);
    QCOMPARE(result.out, QString());
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TestCliTrace)
#include "tst_clitrace.moc"
