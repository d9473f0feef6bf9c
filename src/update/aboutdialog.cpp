/*
 * Shows the application's version and runs the update check that the user starts by hand. The
 * check button loads the server settings and sends one request; the answer arrives later in
 * downloadFinished, which asks the user and, on a yes, hands over to UpdateDialog. The server is
 * held in a member between those two steps, and its password is dropped once the answer is handled
 * or the dialog is destroyed.
 */
#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "appcore/appversion.h"
#include "updatecheck.h"
#include "updatedialog.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>

AboutDialog::AboutDialog(QWidget *parent, ApplicationExit exit)
    : QDialog(parent)
    , ui(new Ui::AboutDialog)
    , messageTitle(QStringLiteral("Quorvane Halvex Audit"))
    , exit(std::move(exit))
{
    ui->setupUi(this);
    ui->labelVersion->setText(versionText());
}

AboutDialog::~AboutDialog()
{
    // Closing the dialog drops a check still under way.
    if (manager) {
        // Disconnected first, so that a finished signal raised while the manager is deleted cannot
        // reach downloadFinished, which uses ui and may open message boxes.
        manager->disconnect(this);
        delete manager;
    }
    server.forgetPassword();
    delete ui;
}

QString AboutDialog::versionText() const
{
    // The maker's address and links are the same in every language; the words around them are not.
    return QStringLiteral("<h4>%1 %2</h4>").arg(messageTitle, QLatin1String(kAppVersion))
        + QStringLiteral("<p>%1<br>Quorvane S.r.l., Via dei Fabbri 12, 40121 Bologna, Italy<br>"
                         "%2 +39 051 000 0000<br>"
                         "<a href=\"mailto:service@quorvane.example\">service@quorvane.example</a> &middot; "
                         "<a href=\"https://www.quorvane.example\">www.quorvane.example</a></p>")
              .arg(tr("Service tool for Pavora, Kelvra and Ostrel safe locks. All rights reserved."),
                   tr("Phone:"));
}

void AboutDialog::inform(const QString &text)
{
    QMessageBox::information(this, messageTitle, text, QMessageBox::Ok);
}

void AboutDialog::on_pushButtonAbout_clicked()
{
    QMessageBox::aboutQt(this);
}

void AboutDialog::on_pushButtonOk_clicked()
{
    close();
}

void AboutDialog::on_pushButtonCheckUpdates_clicked()
{
    QString error;
    // Only Ready goes on to the request; the other outcomes tell the user why and leave the button
    // enabled for another try.
    switch (UpdateServer::load(&server, &error)) {
    case UpdateServer::Loaded::NotSet:
        inform(tr("The update server is not set"));
        return;
    case UpdateServer::Loaded::PasswordUnreadable:
        inform(tr("The update server's password cannot be read from the credential store: %1").arg(error));
        return;
    case UpdateServer::Loaded::Ready:
        break;
    }
    // Connected only when the manager is made; connecting at each check would run downloadFinished
    // several times for one reply.
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        connect(manager, &QNetworkAccessManager::finished, this, &AboutDialog::downloadFinished);
    }
    // One check at a time: a second answer would ask the same question twice.
    ui->pushButtonCheckUpdates->setEnabled(false);
    UpdateCheck::requestVersion(manager, server);
}

void AboutDialog::downloadFinished(QNetworkReply *reply)
{
    // Comes before every return, so the button works again whatever the answer was.
    ui->pushButtonCheckUpdates->setEnabled(true);
    if (!UpdateCheck::offersUpdate(reply, kAppVersion)) {
        server.forgetPassword();
        inform(tr("No update available"));
        return;
    }
    const auto answer = QMessageBox::question(
        this, messageTitle, tr("An update is available. Do you want to download and install it?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // exec blocks until the update dialog is closed, so the password is forgotten only after
        // the dialog has finished with the server.
        auto *dialog = new UpdateDialog(this, server, exit);
        dialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        dialog->setWindowIcon(windowIcon());
        dialog->exec();
        delete dialog;
    }
    server.forgetPassword();
}
