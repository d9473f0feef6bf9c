/*
 * Saves the shown audit to a file and opens audit files from the dialog or the command line. Both
 * ways of opening first settle what happens to unsaved changes, then meet in openAuditFile, which
 * reads into a fresh document and lets showReadAudit put it in place. The window's modified flag
 * links the two halves: it decides whether the question is asked and whether a save chosen there
 * went through.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "commandlinefile.h"
#include "recentfiles.h"
#include "unsavedauditquestion.h"

#include "archivecontroller.h"

#include "acquire/core/earlieraudit.h"
#include "acquire/operationmessages.h"
#include "archive/archivedaudit.h"
#include "audit/auditfile.h"
#include "audit/eventtexts.h"
#include "view/auditfiledialog.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {
constexpr int kDeviceColumn = 1;
}

QByteArray MainWindow::shownAuditFileBytes() const
{
    // An empty table has no item here, so the pointer may be null; an empty text then stands in
    // for the device.
    const QTableWidgetItem *firstDevice = ui->tableWidget->item(0, kDeviceColumn);
    const quint8 source = AuditFile::sourceForTable(ui->tableWidget->rowCount(),
                                                    firstDevice ? firstDevice->text() : QString(),
                                                    audit::deviceText(KEYPAD_ADDRESS));
    return AuditFile::write(auditDocument, ui->labelDlDate->text(), source);
}

void MainWindow::on_buttonSave_clicked()
{
    // The events of a search come from many audits; only an audit has a file.
    if (archiveController && archiveController->showsSearch()) {
        OperationMessages::critical(this, tr("A search of the archive cannot be saved as an audit file: "
                                             "export it instead."));
        return;
    }
    const QString fileName = AuditFileDialog::saveFileName(this, suggestedPath(QStringLiteral("aud")));
    if (fileName.isEmpty())
        return;

    const QByteArray bytes = shownAuditFileBytes();
    if (!AuditFile::writeFile(fileName, bytes)) {
        QMessageBox::critical(this, appTitle, tr("Unable to save file"));
        return;
    }
    // Title and recent list change only once the bytes are written, so a failed save leaves both
    // naming the earlier file.
    setAuditTitle(QFileInfo(fileName).fileName());
    rememberAuditFile(fileName);
}

void MainWindow::on_buttonOpen_clicked()
{
    // Asked before the file dialog, so that choosing Cancel ends the action without picking a file
    // in vain.
    if (!confirmDiscardUnsaved())
        return;
    const QString fileName = AuditFileDialog::openFileName(this, RecentFiles::lastFolder(RecentFiles::Kind::Audit));
    if (fileName.isEmpty())
        return;
    openAuditFile(fileName);
}

bool MainWindow::openCommandLineFile(const QStringList &arguments)
{
    const QString fileName = commandLineAuditFile(arguments);
    // The name is tested first: without an audit file among the arguments, no question about
    // unsaved changes appears.
    if (fileName.isEmpty() || !confirmDiscardUnsaved())
        return false;
    return openAuditFile(fileName);
}

bool MainWindow::openAuditFile(const QString &fileName)
{
    // Reading goes into a separate document, so a file that proves invalid leaves the shown audit
    // untouched.
    std::unique_ptr<AuditDocument> fresh = freshDocument();
    const AuditFile::ReadResult file = AuditFile::readFile(fileName, *fresh);
    if (!showReadAudit(file, std::move(fresh), QFileInfo(fileName).fileName()))
        return false;
    rememberAuditFile(fileName);
    // Reported here and not in showReadAudit, which shows what was read without knowing where it
    // came from.
    auditArrived(ArchiveSource::File);
    return true;
}

bool MainWindow::showReadAudit(const AuditFile::ReadResult &file, std::unique_ptr<AuditDocument> fresh,
                               const QString &title)
{
    // This check must stay ahead of replaceAudit, which gives up the audit shown so far.
    if (!file.valid) {
        QMessageBox::critical(this, appTitle, AuditFile::notValidMessage());
        return false;
    }
    replaceAudit(std::move(*fresh));
    if (!file.isDallas())
        shownAuditDevice = EarlierAudit::deviceOfFileSource(file.source);

    // The decoders may replace the stored label with the download time they decode.
    ui->labelDlDate->setText(file.label);
    // A Dallas file has a decoder of its own. For other files the device events are decoded only
    // if the file names their source, while time locks and device info are handled in either case.
    if (file.isDallas()) {
        decodeDallasAudit();
    } else {
        if (file.hasEventSource())
            decodeDeviceEvents(file.source);
        showTimeLocks();
        decodeDeviceInfo(file.infoSource());
    }
    // The table is filled last, so that its rows show the merged and refined events.
    mergeEvents();
    refineEvents();
    fillEventTable();
    setAuditTitle(title);
    return true;
}

bool MainWindow::confirmDiscardUnsaved()
{
    if (!isWindowModified())
        return true;
    switch (UnsavedAuditQuestion::ask(this, appTitle, tr("The audit has not been saved. Save it now?"))) {
    case UnsavedAuditQuestion::Answer::Save:
        on_buttonSave_clicked();
        // The save slot returns nothing, and it may have been cancelled, refused for a search or
        // failed in writing. A flag still set means the changes are not on disk, so the caller
        // must not go on.
        return !isWindowModified();
    case UnsavedAuditQuestion::Answer::Discard:
        return true;
    case UnsavedAuditQuestion::Answer::Cancel:
        break;
    }
    return false;
}
