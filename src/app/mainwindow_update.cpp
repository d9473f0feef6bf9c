#include "mainwindow.h"

#include "acquire/operationmessages.h"
#include "update/aboutdialog.h"
#include "update/updatecheck.h"
#include "update/updatedialog.h"

#include <QMessageBox>
#include <QNetworkReply>

void MainWindow::on_buttonAbout_clicked()
{
    auto *dialog = new AboutDialog(this, exitForInstaller());
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
}

void MainWindow::checkForUpdates()
{
    // At start-up nothing is said: without a server, or without its password, no check is made.
    QString error;
    if (UpdateServer::load(&updateServer, &error) != UpdateServer::Loaded::Ready)
        return;
    UpdateCheck::requestVersion(networkManager, updateServer);
}

void MainWindow::downloadFinished(QNetworkReply *reply)
{
    if (!UpdateCheck::offersUpdate(reply, appVersion)) {
        updateServer.forgetPassword();
        return;
    }
    updateOfferWaiting = true;
    offerUpdate();
}

void MainWindow::offerUpdate()
{
    // Not inside a device operation's dialog: the command's end asks again.
    if (!updateOfferWaiting || deviceCommandRunning)
        return;
    updateOfferWaiting = false;
    if (QMessageBox::question(this, appTitle, tr("An update is available. Do you want to download and install it?"),
                              QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        startUpdate();
    updateServer.forgetPassword();
}

void MainWindow::startUpdate()
{
    auto *dialog = new UpdateDialog(this, updateServer, exitForInstaller());
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
}

ApplicationExit MainWindow::exitForInstaller()
{
    ApplicationExit exit;
    // What closing the window would ask, asked before the installer starts.
    exit.mayEnd = [this] {
        if (!waitForUsersLogWorker()) {
            OperationMessages::critical(this, usersLogBusyText());
            return false;
        }
        return confirmDiscardUnsaved();
    };
    exit.close = [this] {
        closeAlreadyConfirmed = true;
        const bool closed = close();
        closeAlreadyConfirmed = false;
        return closed;
    };
    return exit;
}
