#include "updatedialog.h"
#include "ui_updatedialog.h"

#include "update/core/installerlaunch.h"
#include "update/core/installersignature.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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

void quitApplication()
{
    if (quitOverride()) {
        quitOverride()();
        return;
    }
    // Closing the windows first lets the main window store its geometry as on any other exit.
    QApplication::closeAllWindows();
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

UpdateDialog::UpdateDialog(QWidget *parent, const UpdateServer &server)
    : QDialog(parent)
    , ui(new Ui::UpdateDialog)
    , messageTitle(QStringLiteral("Quorvane Halvex Audit"))
    , opener(parent)
    , server(server)
{
    ui->setupUi(this);
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &UpdateDialog::downloadFinished);
    pendingReply = manager->get(QNetworkRequest(this->server.url(UpdateServer::installerFile())));
    connect(pendingReply, &QNetworkReply::downloadProgress, this, &UpdateDialog::getDownloadData);
    setWindowTitle(messageTitle);
}

UpdateDialog::~UpdateDialog()
{
    // A transfer still running ends here, without reaching the dialog that is going away.
    manager->disconnect(this);
    if (pendingReply)
        pendingReply->disconnect(this);
    delete manager;
    server.forgetPassword();
    delete ui;
}

void UpdateDialog::downloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != pendingReply)
        return;
    pendingReply = nullptr;
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        done(QDialog::Rejected);
        return;
    }
    if (!installerDownloaded)
        installerArrived(reply);
    else
        signatureArrived(reply);
}

void UpdateDialog::installerArrived(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        fail(tr("Unable to download update"));
        return;
    }
    installer = reply->readAll();
    installerDownloaded = true;
    pendingReply = manager->get(QNetworkRequest(server.url(UpdateServer::signatureFile())));
}

void UpdateDialog::signatureArrived(QNetworkReply *reply)
{
    // Without its signature (none published, or none to be had) the installer cannot be trusted.
    const QByteArray signature = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
    const InstallerLaunch::Result result =
        InstallerLaunch::verifyAndStart(installer, signature, signingKey(), UpdateServer::installerName());
    installer.clear();
    if (result != InstallerLaunch::Result::Started) {
        fail(tr("Unable to install update"));
        return;
    }
    done(QDialog::Accepted);
    quitApplication();
}

void UpdateDialog::fail(const QString &message)
{
    QMessageBox::critical(opener, messageTitle, message, QMessageBox::Ok);
    done(QDialog::Rejected);
}

void UpdateDialog::getDownloadData(qint64 read, qint64 total)
{
    if (total > 0)
        ui->progressBar->setValue(int(read * 100 / total));
}

void UpdateDialog::on_pushButtonCancel_clicked()
{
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
