#include "app/mainwindow.h"
#include "app/messageboxrecorder.h"
#include "appcore/settingsfile.h"
#include "update/aboutdialog.h"
#include "update/ftptestserver.h"
#include "update/updatefixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using Box = MessageBoxRecorder::Box;

namespace {

const QString kTitle = QStringLiteral("Quorvane Halvex Audit");
const QString kQuestion = QStringLiteral("An update is available. Do you want to download and install it?");
const QString kNoUpdate = QStringLiteral("No update available");
// Only a server that never answers waits this long.
constexpr int kAnswerTimeoutMs = 60000;

// How a failed check fails.
enum class Fault { WrongPassword, UnknownUser, NoVersionFile, ServerDown };

} // namespace

Q_DECLARE_METATYPE(Fault)

// The start-up check of the main window and the manual check of the About dialog, against a real
// FTP server: which answers bring the question, and that failures say nothing at start and
// "No update available" on request.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionFileDecidesTheQuestion_data();
    void versionFileDecidesTheQuestion();
    void failedCheckIsSilentAtStartAndNoUpdateOnRequest_data();
    void failedCheckIsSilentAtStartAndNoUpdateOnRequest();
    void withoutAServerNothingIsSent();
    void withoutItsPasswordNothingIsSent();

private:
    struct Check
    {
        bool sent = false;     // a request went out
        bool answered = false; // and its answer came and was handled
        QVector<Box> boxes;
    };
    static Check awaitAnswer(QNetworkAccessManager *manager, const MessageBoxRecorder &recorder);
    // Builds the main window and returns what its start-up check did.
    static Check startUpCheck();
    // Presses "Check for updates" in an About dialog and returns what the check did.
    static Check manualCheck();

    FtpTestServer m_server;
};

void TestUpdateCheck::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_server.start());
}

void TestUpdateCheck::init()
{
    QFile::remove(settingsFilePath());
    QVERIFY(m_server.put(QStringLiteral("updateHalvexAudit"), "1.3.0.2\n"));
    UpdateFixture::configure(m_server.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));
}

void TestUpdateCheck::cleanup()
{
    UpdateFixture::release();
}

// Waits for the manager's answer when a request went out (replies are children of their manager),
// and returns the boxes shown by then.
TestUpdateCheck::Check TestUpdateCheck::awaitAnswer(QNetworkAccessManager *manager, const MessageBoxRecorder &recorder)
{
    Check check;
    check.sent = manager && !manager->findChildren<QNetworkReply *>().isEmpty();
    if (check.sent) {
        QSignalSpy answered(manager, &QNetworkAccessManager::finished);
        // The slot that handles the answer runs before the spy records, so its boxes are all there.
        check.answered = QTest::qWaitFor([&] { return answered.count() > 0; }, kAnswerTimeoutMs);
    } else {
        QTest::qWait(100);
    }
    check.boxes = recorder.boxes;
    return check;
}

TestUpdateCheck::Check TestUpdateCheck::startUpCheck()
{
    MessageBoxRecorder recorder;
    MainWindow window;
    return awaitAnswer(window.findChild<QNetworkAccessManager *>(), recorder);
}

TestUpdateCheck::Check TestUpdateCheck::manualCheck()
{
    MessageBoxRecorder recorder;
    AboutDialog about;
    about.findChild<QPushButton *>(QStringLiteral("pushButtonCheckUpdates"))->click();
    return awaitAnswer(about.findChild<QNetworkAccessManager *>(), recorder);
}

void TestUpdateCheck::versionFileDecidesTheQuestion_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("offered");
    QTest::newRow("our own version") << QByteArray("1.3.0.1") << false;
    QTest::newRow("1.3.0.2 and a line break") << QByteArray("1.3.0.2\n") << true;
    QTest::newRow("1.3.1") << QByteArray("1.3.1") << true;
    QTest::newRow("1.3.0.1.0: one segment more") << QByteArray("1.3.0.1.0") << true;
    QTest::newRow("1.3.0: one segment less") << QByteArray("1.3.0") << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("begins with a letter") << QByteArray("v1.4") << false;
    QTest::newRow("zero byte after the version") << QByteArray("1.3.0.2\0\xff\xfe", 10) << true;
    QTest::newRow("zero byte before the version") << QByteArray("\0" "1.4", 4) << false;
    // No version file is that long: the download is abandoned rather than held in memory.
    QTest::newRow("1.3.1 and a megabyte after it") << QByteArray("1.3.1\n") + QByteArray(1024 * 1024, '#') << false;
}

void TestUpdateCheck::versionFileDecidesTheQuestion()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, offered);
    QVERIFY(m_server.put(QStringLiteral("updateHalvexAudit"), content));

    const Check startUp = startUpCheck();
    const Check manual = manualCheck();
    QVERIFY(startUp.sent && manual.sent);
    QVERIFY(startUp.answered && manual.answered);
    const QVector<Box> &atStart = startUp.boxes;
    const QVector<Box> &onRequest = manual.boxes;
    if (offered) {
        for (const QVector<Box> &boxes : {atStart, onRequest}) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.at(0).icon, QMessageBox::Question);
            QCOMPARE(boxes.at(0).title, kTitle);
            QCOMPARE(boxes.at(0).text, kQuestion);
            QCOMPARE(boxes.at(0).buttons, QMessageBox::Yes | QMessageBox::No);
        }
    } else {
        QCOMPARE(atStart.size(), 0);
        QCOMPARE(onRequest.size(), 1);
        QCOMPARE(onRequest.at(0).icon, QMessageBox::Information);
        QCOMPARE(onRequest.at(0).title, kTitle);
        QCOMPARE(onRequest.at(0).text, kNoUpdate);
        QCOMPARE(onRequest.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestUpdateCheck::failedCheckIsSilentAtStartAndNoUpdateOnRequest_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("wrong password") << Fault::WrongPassword;
    QTest::newRow("unknown user") << Fault::UnknownUser;
    QTest::newRow("no version file") << Fault::NoVersionFile;
    QTest::newRow("server down") << Fault::ServerDown;
}

void TestUpdateCheck::failedCheckIsSilentAtStartAndNoUpdateOnRequest()
{
    QFETCH(Fault, fault);
    // The version on offer would be taken, were it not for the fault.
    QVERIFY(m_server.put(QStringLiteral("updateHalvexAudit"), "9.9\n"));
    FtpTestServer stopped;
    switch (fault) {
    case Fault::WrongPassword:
        UpdateFixture::configure(m_server.host(), QLatin1String(FtpTestServer::kUser), QStringLiteral("guess"));
        break;
    case Fault::UnknownUser:
        UpdateFixture::configure(m_server.host(), QStringLiteral("intruder"),
                                 QLatin1String(FtpTestServer::kPassword));
        break;
    case Fault::NoVersionFile:
        m_server.remove(QStringLiteral("updateHalvexAudit"));
        break;
    case Fault::ServerDown:
        QVERIFY(stopped.start());
        stopped.stop();
        UpdateFixture::configure(stopped.host(), QLatin1String(FtpTestServer::kUser),
                                 QLatin1String(FtpTestServer::kPassword));
        break;
    }

    // Silence at start only counts once the failed answer has come.
    const Check startUp = startUpCheck();
    QVERIFY(startUp.sent);
    QVERIFY(startUp.answered);
    QCOMPARE(startUp.boxes.size(), 0);
    const Check manual = manualCheck();
    QVERIFY(manual.sent);
    QVERIFY(manual.answered);
    const QVector<Box> &onRequest = manual.boxes;
    QCOMPARE(onRequest.size(), 1);
    QCOMPARE(onRequest.at(0).icon, QMessageBox::Information);
    QCOMPARE(onRequest.at(0).text, kNoUpdate);
}

void TestUpdateCheck::withoutAServerNothingIsSent()
{
    UpdateFixture::configure(QString(), QString(), QString());
    const Check startUp = startUpCheck();
    QVERIFY(!startUp.sent);
    QCOMPARE(startUp.boxes.size(), 0);
    const Check manual = manualCheck();
    QVERIFY(!manual.sent);
    const QVector<Box> &onRequest = manual.boxes;
    QCOMPARE(onRequest.size(), 1);
    QCOMPARE(onRequest.at(0).icon, QMessageBox::Information);
    QCOMPARE(onRequest.at(0).title, kTitle);
    QCOMPARE(onRequest.at(0).text, QStringLiteral("The update server is not set"));
}

void TestUpdateCheck::withoutItsPasswordNothingIsSent()
{
    UpdateServer::storeAddress(m_server.host(), QLatin1String(FtpTestServer::kUser));
    setSecretStore(std::make_unique<UnreachableSecretStore>());
    const Check startUp = startUpCheck();
    QVERIFY(!startUp.sent);
    QCOMPARE(startUp.boxes.size(), 0);
    const Check manual = manualCheck();
    QVERIFY(!manual.sent);
    const QVector<Box> &onRequest = manual.boxes;
    QCOMPARE(onRequest.size(), 1);
    QCOMPARE(onRequest.at(0).icon, QMessageBox::Information);
    QVERIFY2(onRequest.at(0).text.contains(QStringLiteral("credential store")), qPrintable(onRequest.at(0).text));
    QVERIFY(onRequest.at(0).text.contains(QStringLiteral("no credential store on this desktop")));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
