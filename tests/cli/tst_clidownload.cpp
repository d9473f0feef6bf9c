#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "sim/simbuilder.h"
#include "sim/simevents.h"
#include "simulatedcli.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    QJsonObject lock{{"address", 1}, {"family", "0x15"}, {"events", lockEvents}, {"seed", 9}};
    return QJsonObject{{"timing", timing}, {"interface", box}, {"keypad", keypad}, {"locks", QJsonArray{lock}}};
}

QByteArray expectedRecords(int events, quint32 seed, SimEventSource source)
{
    return deviceEventRecords(generateEvents(events, simNewestEvent(), seed, source));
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

private:
    void useInstallation(const QJsonObject &description) { QVERIFY(m_cli.useInstallation(description)); }
    QString writeCodesFile(QFile::Permissions permissions);
    CliRun run(const QStringList &arguments) { return m_cli.run(QStringList{"download"} + arguments); }

    QTemporaryDir m_dir;
    SimulatedCli m_cli{m_dir.filePath("installation.json")};
};

void TestCliDownload::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestCliDownload::writeCodesFile(QFile::Permissions permissions)
{
    const SimSecrets secrets;
    const QString name = m_dir.filePath("codes");
    QFile::remove(name);
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("# interface and keypad codes\naccess=" + secrets.accessCode.toHex() + "\nostrel="
               + secrets.ostrelCode.toHex() + "\nother=" + secrets.otherCode.toHex() + "\n");
    file.close();
    file.setPermissions(permissions);
    return name;
}

void TestCliDownload::lockAuditIsWrittenAsTheWindowSavesIt()
{
    useInstallation(installation(40, 10));
    const QString out = m_dir.filePath("lock.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", out});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.contains("Done"), qPrintable(result.err));
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(out, *document);
    QVERIFY(file.valid);
    QVERIFY(!file.isDallas());
    QCOMPARE(file.source, AuditFile::kSourceLock);
    QVERIFY(file.label.startsWith("Download time and date: "));
    const QByteArray records = expectedRecords(40, 9, SimEventSource::Lock);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(document->deviceAudit.data()), records.size() + 8),
             records + QByteArray(8, '\0'));
}

void TestCliDownload::keypadAuditWithCodesFile()
{
    useInstallation(installation(0, 12, QStringLiteral("0xE1")));
    const QString codes = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner);
    const QString out = m_dir.filePath("keypad.aud");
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
    const QString codes = writeCodesFile(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString out = m_dir.filePath("refused.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", "--codes-file", codes, out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("refused"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::missingCodesEndTheSecureRead()
{
    useInstallation(installation(0, 12, QStringLiteral("0xE1")));
    const QString out = m_dir.filePath("nocodes.aud");
    const CliRun result = run({"--family", "pavora", "--target", "keypad", out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Interface codes are not set"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::failureWritesNothing()
{
    QJsonObject description = installation(40, 10);
    // The lock's information block is lost twice: no answer from the lock.
    description.insert("faults", QJsonArray{QJsonObject{{"kind", "dropReply"}, {"target", 1}, {"nth", 2}, {"count", 2}}});
    useInstallation(description);
    const QString out = m_dir.filePath("failed.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", out});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("No answer from lock"), qPrintable(result.err));
    QVERIFY(!result.err.contains("Done"));
    QVERIFY(!QFile::exists(out));
}

void TestCliDownload::countLimitsTheEvents()
{
    useInstallation(installation(40, 10));
    const QString out = m_dir.filePath("three.aud");
    const CliRun result = run({"--family", "ostrel", "--target", "1", "--count", "3", out});
    QCOMPARE(result.exitCode, 0);
    auto document = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::readFile(out, *document).valid);
    const QByteArray records = expectedRecords(40, 9, SimEventSource::Lock);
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
    useInstallation(installation(4, 4));
    const CliRun result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!QFile::exists("x.aud"));
}

void TestCliDownload::interruptCancels()
{
    // At the speed of the line, 2,000 events take well over a minute.
    useInstallation(installation(2000, 10, QStringLiteral("0x15"), 1.0));
    const QString out = m_dir.filePath("interrupted.aud");
    const CliRun result = m_cli.interruptWhenShown({"download", "--family", "ostrel", "--target", "1", out},
                                                   "Downloading audit... 1%");
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.contains("Cancelled"), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

QTEST_GUILESS_MAIN(TestCliDownload)
#include "tst_clidownload.moc"
