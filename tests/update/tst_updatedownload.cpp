#include "acquire/modaldriver.h"
#include "app/mainwindow.h"
#include "app/messageboxrecorder.h"
#include "appcore/settingsfile.h"
#include "update/aboutdialog.h"
#include "update/core/installersignature.h"
#include "update/ftptestserver.h"
#include "update/markerinstaller.h"
#include "update/updatedialog.h"
#include "update/updatefixture.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

using Box = MessageBoxRecorder::Box;

namespace {

const QString kTitle = QStringLiteral("Quorvane Halvex Audit");
const QString kInstallerName = QStringLiteral("QuorvaneHalvexAuditSetup.run");
const QString kSignatureName = kInstallerName + QStringLiteral(".sig");
const QString kUnableToInstall = QStringLiteral("Unable to install update");
const QString kUnableToDownload = QStringLiteral("Unable to download update");

// What the server publishes besides the installer.
enum class Published { Signature, TamperedInstaller, SignatureOfAnotherFile, NoSignature, ShortSignature,
                       OtherMakersSignature, NoInstaller, NothingRunnable, ServerDown };

} // namespace

Q_DECLARE_METATYPE(Published)

// The installer download of the update dialog against a real FTP server: only a release signed
// with the maker's key is started, every failure ends in its message with the application still
// running, and Cancel stops the transfer without a word.
class TestUpdateDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formCarriesItsTexts();
    void startsOnlyWhatTheMakerSigned_data();
    void startsOnlyWhatTheMakerSigned();
    void yesAtStartUpDownloadsVerifiesStartsAndQuits();
    void failedInstallFromTheAboutDialogKeepsTheApplication();
    void cancelMidDownloadSaysNothing_data();
    void cancelMidDownloadSaysNothing();
    void progressNeedsAKnownTotal();

private:
    QString markerPath(const QString &name) const { return QDir(m_work.path()).filePath(name); }
    // The folders an installer launch made (named after the program, as QTemporaryDir does).
    QStringList leftInTemp() const
    {
        return QDir(m_temp.path()).entryList({QCoreApplication::applicationName() + QStringLiteral("-*")},
                                             QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    // Publishes a signed installer (and the version on offer) on server.
    void publishRelease(FtpTestServer &server, const QByteArray &installer);
    static UpdateServer serverSettings()
    {
        UpdateServer server;
        QString error;
        UpdateServer::load(&server, &error);
        return server;
    }

    UpdateFixture m_fixture;
    FtpTestServer m_server;
    QTemporaryDir m_work;
    QTemporaryDir m_temp;
};

void TestUpdateDownload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_work.isValid() && m_temp.isValid());
    // Every folder a download leaves behind shows up here.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QVERIFY(m_server.start());
}

void TestUpdateDownload::init()
{
    QFile::remove(settingsFilePath());
    QVERIFY(m_fixture.prepare());
    UpdateFixture::configure(m_server.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));
    m_fixture.quitCount = 0;
}

void TestUpdateDownload::cleanup()
{
    UpdateFixture::release();
    for (const QString &entry : leftInTemp())
        QDir(QDir(m_temp.path()).filePath(entry)).removeRecursively();
}

void TestUpdateDownload::publishRelease(FtpTestServer &server, const QByteArray &installer)
{
    QVERIFY(server.put(QStringLiteral("updateHalvexAudit"), "1.3.1\n"));
    QVERIFY(server.put(kInstallerName, installer));
    const QByteArray signature = m_fixture.sign(installer);
    QCOMPARE(signature.size(), 64);
    QVERIFY(server.put(kSignatureName, signature));
}

void TestUpdateDownload::formCarriesItsTexts()
{
    QTcpServer silent; // answers nothing, so the dialog stays as built
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    UpdateFixture::configure(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QString(), QString());
    UpdateDialog dialog(nullptr, serverSettings());
    QCOMPARE(dialog.size(), QSize(400, 120));
    QCOMPARE(dialog.windowTitle(), kTitle);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelDownload"))->text(),
             QStringLiteral("Downloading update..."));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->text(), QStringLiteral("Cancel"));
}

void TestUpdateDownload::startsOnlyWhatTheMakerSigned_data()
{
    QTest::addColumn<Published>("published");
    QTest::addColumn<QString>("message"); // empty: none, the installer runs
    QTest::newRow("signed installer") << Published::Signature << QString();
    QTest::newRow("tampered installer") << Published::TamperedInstaller << kUnableToInstall;
    QTest::newRow("signature for another file") << Published::SignatureOfAnotherFile << kUnableToInstall;
    QTest::newRow("no signature") << Published::NoSignature << kUnableToInstall;
    QTest::newRow("signature cut short") << Published::ShortSignature << kUnableToInstall;
    QTest::newRow("signed by someone else") << Published::OtherMakersSignature << kUnableToInstall;
    QTest::newRow("signed but not runnable") << Published::NothingRunnable << kUnableToInstall;
    QTest::newRow("no installer") << Published::NoInstaller << kUnableToDownload;
    QTest::newRow("server down") << Published::ServerDown << kUnableToDownload;
}

void TestUpdateDownload::startsOnlyWhatTheMakerSigned()
{
    QFETCH(Published, published);
    QFETCH(QString, message);
    const QString marker = markerPath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    const QByteArray installer = MarkerInstaller::script(marker);
    publishRelease(m_server, installer);
    FtpTestServer stopped;
    switch (published) {
    case Published::Signature:
        break;
    case Published::TamperedInstaller:
        QVERIFY(m_server.put(kInstallerName, installer + "echo planted\n"));
        break;
    case Published::SignatureOfAnotherFile:
        QVERIFY(m_server.put(kSignatureName, m_fixture.sign("#!/bin/sh\necho an older release\n")));
        break;
    case Published::NoSignature:
        m_server.remove(kSignatureName);
        break;
    case Published::ShortSignature:
        QVERIFY(m_server.put(kSignatureName, m_fixture.sign(installer).left(63)));
        break;
    case Published::OtherMakersSignature: {
        QByteArray otherPublic;
        QByteArray otherSecret;
        QVERIFY(InstallerSignature::generateKeyPair(&otherPublic, &otherSecret));
        QVERIFY(m_server.put(kSignatureName, InstallerSignature::sign(installer, otherSecret)));
        break;
    }
    case Published::NothingRunnable:
        publishRelease(m_server, QByteArray("\x7f\x01 not a program at all\n"));
        break;
    case Published::NoInstaller:
        m_server.remove(kInstallerName);
        break;
    case Published::ServerDown:
        QVERIFY(stopped.start());
        stopped.stop();
        UpdateFixture::configure(stopped.host(), QLatin1String(FtpTestServer::kUser),
                                 QLatin1String(FtpTestServer::kPassword));
        break;
    }

    QWidget opener;
    MessageBoxRecorder recorder;
    UpdateDialog dialog(&opener, serverSettings());
    QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
    const int result = dialog.exec();

    if (message.isEmpty()) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(recorder.boxes.size(), 0);
        const QStringList lines = MarkerInstaller::waitForMarker(marker);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(QFileInfo(lines.at(0)).fileName(), kInstallerName);
        QCOMPARE(m_fixture.quitCount, 1);
        return;
    }
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.at(0).title, kTitle);
    QCOMPARE(recorder.boxes.at(0).text, message);
    QCOMPARE(recorder.boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m_fixture.quitCount, 0);
    // Nothing was left to run, under any name.
    QCOMPARE(leftInTemp(), QStringList());
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker));
}

void TestUpdateDownload::yesAtStartUpDownloadsVerifiesStartsAndQuits()
{
    // Slow enough that the bar moves in steps on the way.
    FtpTestServer slow;
    QVERIFY(slow.start(128 * 1024));
    const QString marker = markerPath(QStringLiteral("installed-at-start-up"));
    publishRelease(slow, MarkerInstaller::script(marker) + "#" + QByteArray(700 * 1024, 'x') + "\n");
    UpdateFixture::configure(slow.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));

    QVector<int> progress;
    ModalDriver driver;
    driver.expect<UpdateDialog>([&progress](UpdateDialog *dialog) {
        QVERIFY(dialog->parentWidget());
        // The server sends its first burst at once, maybe before the dialog is seen here.
        auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        progress << bar->value();
        QObject::connect(bar, &QProgressBar::valueChanged, [&progress](int value) { progress << value; });
    });
    MessageBoxRecorder recorder;
    recorder.answerYes = true;
    MainWindow window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture.quitCount, 1, 30000);

    QVERIFY(driver.allMet());
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Question);
    QCOMPARE(MarkerInstaller::waitForMarker(marker).size(), 4);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
    QVERIFY2(std::any_of(progress.begin(), progress.end(), [](int value) { return value > 0 && value < 100; }),
             "the bar went straight to the end");
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
}

void TestUpdateDownload::failedInstallFromTheAboutDialogKeepsTheApplication()
{
    const QString marker = markerPath(QStringLiteral("tampered-from-about"));
    const QByteArray installer = MarkerInstaller::script(marker);
    publishRelease(m_server, installer);
    QVERIFY(m_server.put(kInstallerName, installer + "echo and something more\n"));

    // The application's window, without a start-up check of its own.
    QWidget window;
    window.show();
    AboutDialog about(&window);
    about.show();
    MessageBoxRecorder recorder;
    recorder.answerYes = true;
    about.findChild<QPushButton *>(QStringLiteral("pushButtonCheckUpdates"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 2, 30000);

    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Question);
    QCOMPARE(recorder.boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.at(1).text, kUnableToInstall);
    QTRY_VERIFY(about.findChildren<UpdateDialog *>().isEmpty());
    QCOMPARE(m_fixture.quitCount, 0);
    QVERIFY(window.isVisible() && about.isVisible());
    QVERIFY(about.findChild<QPushButton *>(QStringLiteral("pushButtonCheckUpdates"))->isEnabled());
    QCOMPARE(leftInTemp(), QStringList());
    QVERIFY(!QFile::exists(marker));
}

void TestUpdateDownload::cancelMidDownloadSaysNothing_data()
{
    QTest::addColumn<int>("how"); // 0: Cancel, 1: Escape, 2: the window's close button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("window closed") << 2;
}

void TestUpdateDownload::cancelMidDownloadSaysNothing()
{
    QFETCH(int, how);
    FtpTestServer slow;
    QVERIFY(slow.start(64 * 1024));
    const QString marker = markerPath(QStringLiteral("cancelled-%1").arg(how));
    publishRelease(slow, MarkerInstaller::script(marker) + "#" + QByteArray(2 * 1024 * 1024, 'x') + "\n");
    UpdateFixture::configure(slow.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));

    int progressWhenStopped = -1;
    ModalDriver driver;
    driver.expect<UpdateDialog>(
        [how, &progressWhenStopped](UpdateDialog *dialog) {
            progressWhenStopped = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
            if (how == 0)
                dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
            else if (how == 1)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        },
        [](UpdateDialog *dialog) {
            return dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value() > 0;
        });
    QWidget opener;
    MessageBoxRecorder recorder;
    UpdateDialog dialog(&opener, serverSettings());
    QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QVERIFY(driver.allMet());
    QVERIFY2(progressWhenStopped > 0 && progressWhenStopped < 100, qPrintable(QString::number(progressWhenStopped)));
    QCOMPARE(recorder.boxes.size(), 0);
    QCOMPARE(m_fixture.quitCount, 0);
    QCOMPARE(leftInTemp(), QStringList());
    QVERIFY(!QFile::exists(marker));
}

void TestUpdateDownload::progressNeedsAKnownTotal()
{
    QTcpServer silent; // accepts and answers nothing, so only the reports below move the bar
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    UpdateFixture::configure(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QString(), QString());
    UpdateDialog dialog(nullptr, serverSettings());
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));

    dialog.getDownloadData(3, 10);
    QCOMPARE(bar->value(), 30);
    dialog.getDownloadData(7, 0);
    QCOMPARE(bar->value(), 30);
    dialog.getDownloadData(7, -1);
    QCOMPARE(bar->value(), 30);
    // Large transfers stay exact: the product is taken in 64 bits.
    dialog.getDownloadData(Q_INT64_C(3000000000), Q_INT64_C(4000000000));
    QCOMPARE(bar->value(), 75);
}

QTEST_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
