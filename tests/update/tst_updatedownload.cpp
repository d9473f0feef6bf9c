/*
 * Runs the update dialog through whole downloads from a local FTP server and judges each by its
 * traces: the dialog's result, the boxes the recorder caught, the fixture's quit count, the
 * folders left in the temporary folder and the marker that the installer script writes if it runs.
 * A test publishes a complete release, usually spoils part of it, and points the settings at the
 * server before the dialog reads them. The dialog is then run directly, or through the main window
 * or the About dialog. Settings, quit count and launch folders are reset around every data row,
 * while the shared server and the marker folder last for the whole run.
 */
#include "acquire/modaldriver.h"
#include "app/mainwindow.h"
#include "app/messageboxrecorder.h"
#include "app/unsavedauditquestion.h"
#include "appcore/settingsfile.h"
#include "update/aboutdialog.h"
#include "update/core/installersignature.h"
#include "update/ftptestserver.h"
#include "update/markerinstaller.h"
#include "update/updatedialog.h"
#include "update/updatefixture.h"
#include "view/auditfiledialog.h"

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
// Each name is built from an earlier one, so the order of these definitions matters: objects of
// one file are initialized from top to bottom. The manifest's signature ends up as
// QuorvaneHalvexAuditSetup.run.manifest.sig, the installer's own as
// QuorvaneHalvexAuditSetup.run.sig.
const QString kManifestName = kInstallerName + QStringLiteral(".manifest");
const QString kManifestSignatureName = kManifestName + QStringLiteral(".sig");
const QString kInstallerSignatureName = kInstallerName + QStringLiteral(".sig");
const QString kUnableToInstall = QStringLiteral("Unable to install update");
const QString kUnableToDownload = QStringLiteral("Unable to download update");

// What the server publishes besides the installer.
enum class Published { Signature, TamperedInstaller, SignatureOfAnotherFile, NoSignature, ShortSignature,
                       OtherMakersSignature, NoManifest, NoInstaller, NothingRunnable, ServerDown };

// How a server passes off an installer its manifest does not cover.
enum class Substitute { OlderRelease, SameVersion, ManifestOfAnotherFile, HashMismatch, LongerDownload,
                        HugeManifest };

using Answer = UnsavedAuditQuestion::Answer;

} // namespace

// Lets the enums be used as test data columns. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Published)
Q_DECLARE_METATYPE(Substitute)
Q_DECLARE_METATYPE(Answer)

// The installer download of the update dialog against a real FTP server: only an installer that
// the maker's signed manifest describes, in a newer version, is started; every failure ends in its
// message with the application still running; an unsaved audit is asked about before the
// installer starts, and Cancel stops the transfer without a word.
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
    void startsNothingTheManifestDoesNotCover_data();
    void startsNothingTheManifestDoesNotCover();
    void unsavedAuditIsAskedAboutBeforeTheInstallerStarts_data();
    void unsavedAuditIsAskedAboutBeforeTheInstallerStarts();
    void yesAtStartUpDownloadsVerifiesStartsAndQuits();
    void failedInstallFromTheAboutDialogKeepsTheApplication();
    void cancelMidDownloadSaysNothing_data();
    void cancelMidDownloadSaysNothing();
    void progressNeedsAKnownTotal();

private:
    // Markers live apart from m_temp, so the clearing of launch folders does not touch them.
    QString markerPath(const QString &name) const { return QDir(m_work.path()).filePath(name); }
    // The folders an installer launch made (named after the program, as QTemporaryDir does).
    QStringList leftInTemp() const
    {
        // Gives bare names, not paths; cleanup() joins them to the folder again. Entries without
        // the program's prefix are ignored.
        return QDir(m_temp.path()).entryList({QCoreApplication::applicationName() + QStringLiteral("-*")},
                                             QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    // Publishes an installer with its manifest and the manifest's signature, and "1.3.1" as the
    // version on offer, on server. The detached signature of the installer that releases before
    // manifests carried is there too; it must count for nothing.
    void publishRelease(FtpTestServer &server, const QByteArray &installer,
                        const QString &version = QStringLiteral("1.3.1"));
    // Runs an update dialog to its end and checks that it failed with message and started nothing.
    void expectFailure(const QString &message, const QString &marker);
    // Loads the settings as they stand at the call, so a test that changes the server must call
    // UpdateFixture::configure() before it builds its dialog.
    static UpdateServer serverSettings()
    {
        UpdateServer server;
        QString error;
        UpdateServer::load(&server, &error);
        return server;
    }

    // Makes the manifests and signatures that the tests publish, and holds the quit count they
    // check.
    UpdateFixture m_fixture;
    FtpTestServer m_server;
    // Not emptied between rows, so every row needs a marker name of its own; a marker left by an
    // earlier row would look like a started installer.
    QTemporaryDir m_work;
    QTemporaryDir m_temp;
};

void TestUpdateDownload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_work.isValid() && m_temp.isValid());
    // Every folder a download leaves behind shows up here.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    // Serves the whole run. Tests that need a slow server or a dead address start one of their
    // own.
    QVERIFY(m_server.start());
}

void TestUpdateDownload::init()
{
    QFile::remove(settingsFilePath());
    QVERIFY(m_fixture.prepare());
    UpdateFixture::configure(m_server.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));
    // Failures expect 0 and successful installs 1, so the count has to begin at zero for every
    // data row.
    m_fixture.quitCount = 0;
}

void TestUpdateDownload::cleanup()
{
    UpdateFixture::release();
    // A row that started its installer may leave a launch folder, which would make the next row's
    // check for an empty list fail.
    for (const QString &entry : leftInTemp())
        QDir(QDir(m_temp.path()).filePath(entry)).removeRecursively();
}

// Writes all five files again, which also restores what an earlier row removed or replaced on the
// shared server. The version argument goes only into the manifest, while the announced version
// stays 1.3.1; the OlderRelease row lives on that gap. A failed check returns from this helper
// only: the caller carries on, with the failure recorded.
void TestUpdateDownload::publishRelease(FtpTestServer &server, const QByteArray &installer, const QString &version)
{
    QVERIFY(server.put(QStringLiteral("updateHalvexAudit"), "1.3.1\n"));
    QVERIFY(server.put(kInstallerName, installer));
    const UpdateFixture::Release release = m_fixture.release(installer, version);
    QVERIFY(!release.manifest.isEmpty());
    // The ShortSignature row cuts the signature to 63 bytes, which is one byte short only as long
    // as a full one has 64.
    QCOMPARE(release.signature.size(), 64);
    QVERIFY(server.put(kManifestName, release.manifest));
    QVERIFY(server.put(kManifestSignatureName, release.signature));
    QVERIFY(server.put(kInstallerSignatureName, m_fixture.installerSignature(installer)));
}

void TestUpdateDownload::expectFailure(const QString &message, const QString &marker)
{
    QWidget opener;
    // Must exist before exec(), since the failure box comes up while the dialog is running.
    MessageBoxRecorder recorder;
    UpdateDialog dialog(&opener, serverSettings());
    // Ends a dialog that hangs. The result -1 is neither Accepted (1) nor Rejected (0), so a
    // timeout fails the check below and does not pass for a refusal. With the dialog as context,
    // the timer is dropped if the dialog goes first.
    QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
    const int result = dialog.exec();

    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.at(0).title, kTitle);
    QCOMPARE(recorder.boxes.at(0).text, message);
    QCOMPARE(recorder.boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(m_fixture.quitCount, 0);
    // Nothing was left to run, under any name.
    QCOMPARE(leftInTemp(), QStringList());
    // Nothing signals that a script did not start, so one started by mistake gets a moment to
    // write its marker before its absence is checked.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker));
}

void TestUpdateDownload::formCarriesItsTexts()
{
    QTcpServer silent; // answers nothing, so the dialog stays as built
    // Without a port argument listen() takes a free one, so serverPort() can be read only after
    // it.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    UpdateFixture::configure(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QString(), QString());
    UpdateDialog dialog(nullptr, serverSettings());
    QCOMPARE(dialog.size(), QSize(400, 120));
    QCOMPARE(dialog.windowTitle(), kTitle);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelDownload"))->text(),
             QStringLiteral("Downloading update..."));
    auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->value(), 0);
    // The alignment holds vertical flags as well; the mask leaves just the horizontal part to
    // compare.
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
    QTest::newRow("no manifest") << Published::NoManifest << kUnableToInstall;
    // Only the installer itself or the server counts as a failed download. A missing manifest or
    // signature is also a file not found, yet it is reported as a failed install, because the
    // release cannot be verified.
    QTest::newRow("no installer") << Published::NoInstaller << kUnableToDownload;
    QTest::newRow("server down") << Published::ServerDown << kUnableToDownload;
}

void TestUpdateDownload::startsOnlyWhatTheMakerSigned()
{
    QFETCH(Published, published);
    QFETCH(QString, message);
    // The row's name becomes the file name, with dashes for spaces: "tampered installer" gives
    // "tampered-installer".
    const QString marker = markerPath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    const QByteArray installer = MarkerInstaller::script(marker);
    publishRelease(m_server, installer);
    // Declared ahead of the switch, because a jump to a later case may not skip its
    // initialization.
    FtpTestServer stopped;
    switch (published) {
    case Published::Signature:
        break;
    case Published::TamperedInstaller:
        // The result is still a runnable script, so it would write its marker if it were started;
        // only its size and hash differ from the manifest.
        QVERIFY(m_server.put(kInstallerName, installer + "echo planted\n"));
        break;
    case Published::SignatureOfAnotherFile:
        // A genuine signature by the same maker, but over the manifest of other contents. Manifest
        // and installer stay as published.
        QVERIFY(m_server.put(kManifestSignatureName,
                             m_fixture.release("#!/bin/sh\necho an older release\n").signature));
        break;
    case Published::NoSignature:
        m_server.remove(kManifestSignatureName);
        break;
    case Published::ShortSignature:
        QVERIFY(m_server.put(kManifestSignatureName, m_fixture.release(installer).signature.left(63)));
        break;
    case Published::OtherMakersSignature: {
        QByteArray otherPublic;
        QByteArray otherSecret;
        QVERIFY(InstallerSignature::generateKeyPair(&otherPublic, &otherSecret));
        // The manifest is the right one and the signature is well formed; only the key is not the
        // maker's.
        QVERIFY(m_server.put(kManifestSignatureName,
                             InstallerSignature::sign(m_fixture.release(installer).manifest, otherSecret)));
        break;
    }
    case Published::NoManifest:
        m_server.remove(kManifestName);
        break;
    case Published::NothingRunnable:
        // Published anew, so manifest and signatures match these bytes and verification has no
        // reason to refuse them. What fails is the start.
        publishRelease(m_server, QByteArray("\x7f\x01 not a program at all\n"));
        break;
    case Published::NoInstaller:
        m_server.remove(kInstallerName);
        break;
    case Published::ServerDown:
        // Started and stopped at once to get an address where nothing answers any more.
        QVERIFY(stopped.start());
        stopped.stop();
        UpdateFixture::configure(stopped.host(), QLatin1String(FtpTestServer::kUser),
                                 QLatin1String(FtpTestServer::kPassword));
        break;
    }

    if (!message.isEmpty()) {
        expectFailure(message, marker);
        return;
    }
    QWidget opener;
    MessageBoxRecorder recorder;
    UpdateDialog dialog(&opener, serverSettings());
    QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(recorder.boxes.size(), 0);
    // Accepted tells that the installer was started, not that it has finished, so its marker has
    // to be waited for.
    const QStringList lines = MarkerInstaller::waitForMarker(marker);
    // One line each from echo, the two stat calls and pwd; fewer would mean that one of these
    // commands failed.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(QFileInfo(lines.at(0)).fileName(), kInstallerName);
    QCOMPARE(m_fixture.quitCount, 1);
}

void TestUpdateDownload::startsNothingTheManifestDoesNotCover_data()
{
    QTest::addColumn<Substitute>("substitute");
    QTest::newRow("older signed release announced as newer") << Substitute::OlderRelease;
    QTest::newRow("this very version announced as newer") << Substitute::SameVersion;
    QTest::newRow("manifest of another file") << Substitute::ManifestOfAnotherFile;
    QTest::newRow("installer of the manifest's size, another hash") << Substitute::HashMismatch;
    QTest::newRow("download beyond the manifest's size") << Substitute::LongerDownload;
    QTest::newRow("manifest beyond any manifest's size") << Substitute::HugeManifest;
}

// The server (or anyone on the plain FTP path) holds only what the maker once published, and
// rearranges it: every such release ends in "Unable to install update" with nothing started.
void TestUpdateDownload::startsNothingTheManifestDoesNotCover()
{
    QFETCH(Substitute, substitute);
    const QString marker = markerPath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    const QByteArray installer = MarkerInstaller::script(marker);
    // A transfer beyond the manifest's size runs slowly, so that only an abort ends it in time.
    FtpTestServer server;
    // Read as bytes per second, this lets the 16 MiB of padding below take about 64 s, well past
    // the 30 s guard in expectFailure().
    QVERIFY(server.start(substitute == Substitute::LongerDownload ? 256 * 1024 : 0));
    UpdateFixture::configure(server.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));
    switch (substitute) {
    case Substitute::OlderRelease:
        // Everything is properly signed, and the server announces 1.3.1, but the manifest says
        // 1.3.0, which is below the running 1.3.0.1. Only the version in the manifest can give
        // this away.
        publishRelease(server, installer, QStringLiteral("1.3.0"));
        break;
    case Substitute::SameVersion:
        // Equal is not enough: the manifest's version has to be strictly newer than the running
        // one.
        publishRelease(server, installer, QStringLiteral("1.3.0.1"));
        break;
    case Substitute::ManifestOfAnotherFile: {
        publishRelease(server, installer);
        // Made from the same bytes and the same version and signed by the same maker, so the file
        // name is the one thing that does not fit.
        const UpdateFixture::Release other =
            m_fixture.release(installer, QStringLiteral("1.3.1"), QStringLiteral("QuorvaneHalvexAuditTools.run"));
        QVERIFY(server.put(kManifestName, other.manifest));
        QVERIFY(server.put(kManifestSignatureName, other.signature));
        break;
    }
    case Substitute::HashMismatch: {
        QByteArray swapped = installer;
        // Both options have the same length, so the size in the manifest still fits and only the
        // hash can tell the files apart. The check below guards that premise should the script
        // change.
        swapped.replace("stat -c", "stat -L");
        QCOMPARE(swapped.size(), installer.size());
        publishRelease(server, installer);
        QVERIFY(server.put(kInstallerName, swapped));
        // The swapped file gets a valid detached signature of its own, which must not make up for
        // the mismatch with the manifest.
        QVERIFY(server.put(kInstallerSignatureName, m_fixture.installerSignature(swapped)));
        break;
    }
    case Substitute::LongerDownload: {
        publishRelease(server, installer);
        // Begins with the very bytes the manifest describes and goes on with a shell comment, so a
        // check of the beginning alone would not notice.
        const QByteArray longer = installer + "#" + QByteArray(16 * 1024 * 1024, 'x') + "\n";
        QVERIFY(server.put(kInstallerName, longer));
        QVERIFY(server.put(kInstallerSignatureName, m_fixture.installerSignature(longer)));
        break;
    }
    case Substitute::HugeManifest:
        publishRelease(server, installer);
        QVERIFY(server.put(kManifestName, QByteArray(1024 * 1024, '#')));
        break;
    }
    expectFailure(kUnableToInstall, marker);
}

void TestUpdateDownload::unsavedAuditIsAskedAboutBeforeTheInstallerStarts_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("chooseAFile"); // for Save: a file, or the file dialog cancelled
    QTest::addColumn<bool>("installed");
    // Where no file is chosen, the column also states that no saved file may exist afterwards.
    QTest::newRow("Cancel") << Answer::Cancel << false << false;
    QTest::newRow("Save, file dialog cancelled") << Answer::Save << false << false;
    QTest::newRow("Save") << Answer::Save << true << true;
    QTest::newRow("Discard") << Answer::Discard << false << true;
}

// A verified installer asks about an unsaved audit first. Cancel, or a save that did not happen,
// starts nothing and keeps the application; otherwise the installer starts, the window closes
// without asking again, and only then does the application quit.
void TestUpdateDownload::unsavedAuditIsAskedAboutBeforeTheInstallerStarts()
{
    QFETCH(Answer, answer);
    QFETCH(bool, chooseAFile);
    QFETCH(bool, installed);
    const QString marker = markerPath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(','));
    publishRelease(m_server, MarkerInstaller::script(marker));
    const QString savedAs = markerPath(QStringLiteral("kept.aud"));
    // The "Save" row leaves this file in m_work; without the removal the "Discard" row after it
    // would find it and seem to have saved.
    QFile::remove(savedAs);
    QStringList questions;
    // Stands in for the question: it notes the text and returns the row's answer, so no box waits
    // for a click.
    UnsavedAuditQuestion::setSink([&questions, answer](QWidget *, const QString &text) {
        questions << text;
        return answer;
    });
    AuditFileDialog::setChooser([&](QWidget *, AuditFileDialog::Purpose) { return chooseAFile ? savedAs : QString(); });

    MessageBoxRecorder recorder;
    // Says Yes to the update question, which sets the download going without any click.
    recorder.answerYes = true;
    MainWindow window;
    // Marks the audit as unsaved, which is what brings up the question.
    window.setWindowModified(true);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(questions.size(), 1, 30000);
    // The dialog has to be gone before the outcome is judged. The pause after it gives a second
    // question or a late start time to show itself.
    QTRY_VERIFY(window.findChildren<UpdateDialog *>().isEmpty());
    QTest::qWait(200);
    // Both hooks capture locals of this test and would otherwise stay installed, so they must not
    // outlive it.
    UnsavedAuditQuestion::setSink({});
    AuditFileDialog::setChooser({});

    // Exactly one entry: the window that closes after Save or Discard must not ask a second time.
    QCOMPARE(questions, QStringList{QStringLiteral("The audit has not been saved. Save it now?")});
    QCOMPARE(recorder.boxes.size(), 1); // the update question, no failure
    QCOMPARE(QFile::exists(savedAs), chooseAFile);
    if (installed) {
        QCOMPARE(MarkerInstaller::waitForMarker(marker).size(), 4);
        QVERIFY(!window.isVisible());
        QCOMPARE(m_fixture.quitCount, 1);
    } else {
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(leftInTemp(), QStringList());
        QVERIFY(window.isVisible());
        QVERIFY(window.isWindowModified());
        QCOMPARE(m_fixture.quitCount, 0);
    }
}

void TestUpdateDownload::yesAtStartUpDownloadsVerifiesStartsAndQuits()
{
    // Slow enough that the bar moves in steps on the way.
    FtpTestServer slow;
    QVERIFY(slow.start(128 * 1024));
    const QString marker = markerPath(QStringLiteral("installed-at-start-up"));
    // The script ends with a line break, so the padding forms a comment line of its own and the
    // script still runs. Read as bytes per second, the rate above stretches the 700 KiB over about
    // 5.5 s.
    publishRelease(slow, MarkerInstaller::script(marker) + "#" + QByteArray(700 * 1024, 'x') + "\n");
    UpdateFixture::configure(slow.host(), QLatin1String(FtpTestServer::kUser),
                             QLatin1String(FtpTestServer::kPassword));

    QVector<int> progress;
    ModalDriver driver;
    // Registered before the window is built, because the update dialog is opened from the window's
    // own start-up check.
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
    // Quitting is the last step, so once it is counted the download, the verification and the
    // start are all behind.
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture.quitCount, 1, 30000);

    QVERIFY(driver.allMet());
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Question);
    QCOMPARE(MarkerInstaller::waitForMarker(marker).size(), 4);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
    // A bar that jumped from 0 to 100 would pass the other checks; at least one value in between
    // is required.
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
    // The click only sends the check off. The question and then the failure box arrive while this
    // wait runs the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.boxes.size(), 2, 30000);

    QCOMPARE(recorder.boxes.at(0).icon, QMessageBox::Question);
    QCOMPARE(recorder.boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes.at(1).text, kUnableToInstall);
    // The failure box may be recorded before the dialog is deleted, so this is waited for as well.
    QTRY_VERIFY(about.findChildren<UpdateDialog *>().isEmpty());
    QCOMPARE(m_fixture.quitCount, 0);
    QVERIFY(window.isVisible() && about.isVisible());
    // The button must be usable, so that the user can try again.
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

    // Stays at -1 if the callback never runs, which the range check below would then report.
    int progressWhenStopped = -1;
    ModalDriver driver;
    driver.expect<UpdateDialog>(
        [how, &progressWhenStopped](UpdateDialog *dialog) {
            // Read before the dialog is ended, to prove afterwards that the transfer was under way
            // and not complete.
            progressWhenStopped = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
            if (how == 0)
                dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
            else if (how == 1)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        },
        [](UpdateDialog *dialog) {
            // The condition for the callback above: it holds back until the bar has moved, so that
            // the stop falls into the transfer and not before it.
            return dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value() > 0;
        });
    QWidget opener;
    MessageBoxRecorder recorder;
    UpdateDialog dialog(&opener, serverSettings());
    QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
    // All three ways out must give the same result; the guard's -1 would fail here.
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

    // 3 of 10 bytes make 30 percent.
    dialog.getDownloadData(3, 10);
    QCOMPARE(bar->value(), 30);
    // A total of 0 or -1 gives no percentage to compute, so the bar keeps its 30 and does not fall
    // back or divide by zero.
    dialog.getDownloadData(7, 0);
    QCOMPARE(bar->value(), 30);
    dialog.getDownloadData(7, -1);
    QCOMPARE(bar->value(), 30);
    // Large transfers stay exact: the product is taken in 64 bits.
    dialog.getDownloadData(Q_INT64_C(3000000000), Q_INT64_C(4000000000));
    // 3000000000 * 100 is 300000000000, far beyond 32 bits; divided by 4000000000 it gives 75.
    QCOMPARE(bar->value(), 75);
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the
// generated moc code has to be included after it.
QTEST_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
