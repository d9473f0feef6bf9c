/*
 * Runs an update as a chain of three downloads on one network manager: request() starts a step,
 * downloadFinished() receives its end, and the handler of that step either requests the next one
 * or stops in fail(). pendingReply is set while a transfer is awaited, and cancelling, closing and
 * late answers are all decided by it. The manifest has to be accepted before the installer step,
 * because that step takes its size limit from it. After the last check handOver() starts the
 * installer and ends the application.
 */
#include "updatedialog.h"
#include "ui_updatedialog.h"

#include "appcore/appversion.h"
#include "downloadlimit.h"
#include "update/core/installerlaunch.h"
#include "update/core/installersignature.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVersionNumber>

#include <algorithm>

namespace {

QByteArray &signingKeyOverride()
{
    static QByteArray key;
    return key;
}

std::function<void()> &quitOverride()
{
    static std::function<void()> quit;
    return quit;
}

QByteArray signingKey()
{
    return signingKeyOverride().isEmpty() ? InstallerSignature::makerPublicKey() : signingKeyOverride();
}

QVersionNumber ownVersion()
{
    return QVersionNumber::fromString(QLatin1String(kAppVersion));
}

// Without an exit of its own the application ends by closing every window; it has ended when none
// stayed open.
bool closeAllWindows()
{
    // A window can refuse to close, so the result is read from what is still visible afterwards;
    // hidden windows do not count.
    QApplication::closeAllWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [](const QWidget *window) { return window->isVisible(); });
}

void quitApplication()
{
    if (quitOverride()) {
        quitOverride()();
        return;
    }
    QCoreApplication::quit();
}

} // namespace

void UpdateDialog::setSigningKey(const QByteArray &publicKey)
{
    signingKeyOverride() = publicKey;
}

void UpdateDialog::setQuitAction(std::function<void()> quit)
{
    quitOverride() = std::move(quit);
}

UpdateDialog::UpdateDialog(QWidget *parent, const UpdateServer &server, ApplicationExit exit)
    : QDialog(parent)
    , ui(new Ui::UpdateDialog)
    , messageTitle(QStringLiteral("Quorvane Halvex Audit"))
    , opener(parent)
    , server(server)
    , exit(std::move(exit))
{
    ui->setupUi(this);
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &UpdateDialog::downloadFinished);
    request(Step::Manifest);
    setWindowTitle(messageTitle);
}

UpdateDialog::~UpdateDialog()
{
    // A transfer still running ends here, without reaching the dialog that is going away.
    manager->disconnect(this);
    if (pendingReply)
        pendingReply->disconnect(this);
    // Deleted here and not left to the base class, so that a running transfer is gone before the
    // password is overwritten and ui is freed.
    delete manager;
    server.forgetPassword();
    delete ui;
}

void UpdateDialog::request(Step next)
{
    step = next;
    QString file;
    qint64 limit = 0;
    switch (next) {
    case Step::Manifest:
        file = UpdateServer::manifestFile();
        limit = InstallerManifest::kMaxManifestSize;
        break;
    case Step::Signature:
        file = UpdateServer::manifestSignatureFile();
        limit = InstallerSignature::kSignatureSize;
        break;
    case Step::Installer:
        file = UpdateServer::installerFile();
        // Set by signatureArrived(), which requests this step only with a manifest that passed its
        // checks.
        limit = manifest->size();
        break;
    }
    pendingReply = manager->get(QNetworkRequest(server.url(file)));
    limitDownload(pendingReply, limit);
    // The bar follows the installer, the one download that takes a while.
    if (next == Step::Installer)
        connect(pendingReply, &QNetworkReply::downloadProgress, this, &UpdateDialog::getDownloadData);
}

void UpdateDialog::downloadFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the step handlers below can still read the reply.
    reply->deleteLater();
    if (reply != pendingReply)
        return;
    // Cleared before any handler runs: fail() opens a message box with its own event loop, and
    // reject() must not find a finished reply to abort there.
    pendingReply = nullptr;
    // More than the file can hold: whatever the server sends is not this release.
    if (exceededLimit(reply)) {
        fail(tr("Unable to install update"));
        return;
    }
    // An abort by the size limit carries this same error, so it has to be ruled out first; a
    // cancel by the user closes the dialog without a message.
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        done(QDialog::Rejected);
        return;
    }
    switch (step) {
    case Step::Manifest:
        manifestArrived(reply);
        break;
    case Step::Signature:
        signatureArrived(reply);
        break;
    case Step::Installer:
        installerArrived(reply);
        break;
    }
}

QString UpdateDialog::missingFileMessage(const QNetworkReply *reply)
{
    // A release without its manifest or signature cannot be trusted; a server that cannot be
    // reached at all is a failed download.
    return reply->error() == QNetworkReply::ContentNotFoundError ? tr("Unable to install update")
                                                                 : tr("Unable to download update");
}

void UpdateDialog::manifestArrived(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        fail(missingFileMessage(reply));
        return;
    }
    manifestText = reply->readAll();
    request(Step::Signature);
}

void UpdateDialog::signatureArrived(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        fail(missingFileMessage(reply));
        return;
    }
    manifest = InstallerManifest::fromSigned(manifestText, reply->readAll(), signingKey());
    manifestText.clear();
    if (!manifest || !manifest->offers(UpdateServer::installerName(), ownVersion())) {
        fail(tr("Unable to install update"));
        return;
    }
    request(Step::Installer);
}

void UpdateDialog::installerArrived(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        fail(tr("Unable to download update"));
        return;
    }
    installer = reply->readAll();
    if (!manifest->matches(installer)) {
        installer.clear();
        fail(tr("Unable to install update"));
        return;
    }
    handOver();
}

void UpdateDialog::handOver()
{
    // Asked only once the installer is known to be the right one: a download that fails never
    // costs the technician a question.
    if (exit.mayEnd && !exit.mayEnd()) {
        installer.clear();
        done(QDialog::Rejected);
        return;
    }
    const InstallerLaunch::Result result =
        InstallerLaunch::verifyAndStart(installer, *manifest, ownVersion(), UpdateServer::installerName());
    installer.clear();
    // Only Started counts as success; every other result leaves the application running.
    if (result != InstallerLaunch::Result::Started) {
        fail(tr("Unable to install update"));
        return;
    }
    done(QDialog::Accepted);
    if (exit.close ? exit.close() : closeAllWindows())
        quitApplication();
}

void UpdateDialog::fail(const QString &message)
{
    // The box belongs to the opener and blocks until it is answered; only then does the dialog
    // close.
    QMessageBox::critical(opener, messageTitle, message, QMessageBox::Ok);
    done(QDialog::Rejected);
}

void UpdateDialog::getDownloadData(qint64 read, qint64 total)
{
    // Qt reports -1 for an unknown size, and zero could not be divided by. With 30 of 120 bytes
    // read the bar shows 30 * 100 / 120 = 25.
    if (total > 0)
        ui->progressBar->setValue(int(read * 100 / total));
}

void UpdateDialog::on_pushButtonCancel_clicked()
{
    // Nothing is closed here: abort() makes the reply finish, and downloadFinished() then closes
    // the dialog.
    if (pendingReply)
        pendingReply->abort();
}

void UpdateDialog::reject()
{
    // The transfer ends first; its end closes the dialog.
    if (pendingReply)
        pendingReply->abort();
    else
        QDialog::reject();
}
