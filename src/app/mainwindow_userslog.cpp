/*
 * Downloads one lock's users log for display and keeps hold of a download that outlives its
 * dialog. onLogDl ends with the log in auditDocument, or with the dialog's channel in
 * usersLogWorker when that channel is not over yet. waitForUsersLogWorker later waits on that
 * channel, and usersLogBusyText words the message for a wait that fails.
 */
#include "mainwindow.h"

#include "appcore/settingsfile.h"

#include "acquire/selectlockdialog2.h"
#include "acquire/userslogdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
// Longer than any command's attempts take to give up after a stop request.
constexpr int kInterfaceWaitMs = 15000;
}

void MainWindow::onLogDl()
{
    const DeviceCommandScope command(this);
    if (!command.started() || !checkInterface())
        return;

    int lockNumber = -1;
    SelectLockDialog2 select(this, &lockNumber);
    prepareDialog(&select);
    if (select.exec() != QDialog::Accepted || lockNumber < 1)
        return;
    const std::optional<DeviceLink> link = selectedInterface();
    if (!link)
        return;

    // The log is shown only, never part of the audit: nothing here asks about or marks the audit.
    auditDocument.usersLog.fill(0);
    UsersLogDialog dialog(this, *link, lockNumber, storedDisplayOptions(), linkTraceFile());
    prepareDialog(&dialog);
    dialog.exec();
    if (dialog.isDone())
        auditDocument.usersLog = dialog.result().usersLog;
    else if (!dialog.channel()->over)
        usersLogWorker = dialog.channel();
}

QString MainWindow::usersLogBusyText() const
{
    return tr("The interface is still busy with the users log; try again");
}

bool MainWindow::waitForUsersLogWorker()
{
    if (!usersLogWorker)
        return true;
    if (!usersLogWorker->over) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QElapsedTimer clock;
        clock.start();
        // Handles events between short sleeps, for at most 15 seconds, so that the window still
        // repaints; user input is held back so that no click starts another command meanwhile.
        while (!usersLogWorker->over && clock.elapsed() < kInterfaceWaitMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
            QThread::msleep(5);
        }
        QApplication::restoreOverrideCursor();
    }
    // After a timeout the channel is kept, so a later call can wait on it again.
    if (!usersLogWorker->over)
        return false;
    usersLogWorker.reset();
    return true;
}
