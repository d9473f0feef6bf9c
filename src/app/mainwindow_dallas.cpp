/*
 * Reads a Dallas key into the window and overwrites a key with a newly built image. Reading
 * decodes into a fresh document, which replaces the one shown only if that decode succeeds;
 * merging, refining and the table fill then work on the new document. Both commands hold a
 * DeviceCommandScope until they return, so no second device command starts while their dialogs are
 * open. The other decoders here work directly on the audit shown.
 */
#include "mainwindow.h"

#include "acquire/readdallasdialog.h"
#include "acquire/writedallasdialog.h"
#include "archive/archivedaudit.h"
#include "audit/dallasaudit.h"
#include "audit/dallasimage.h"

#include <QMessageBox>

audit::DallasAuditStatus MainWindow::decodeDallasAudit()
{
    const audit::DallasAuditResult result = audit::decodeDallasAudit(auditDocument);
    // A data error empties the audit, while an Empty result leaves the document in place. Clearing
    // comes before the messages, so the window is already empty while they are open.
    if (result.status == audit::DallasAuditStatus::DataError)
        clearAudit();
    reportDallasAudit(result);
    if (result.status == audit::DallasAuditStatus::Decoded && result.infoDecoded)
        fillInfoPage();
    return result.status;
}

void MainWindow::reportDallasAudit(const audit::DallasAuditResult &result)
{
    // The text names no block, so two failed blocks give the same box twice, ahead of the box for
    // the status.
    for (int block = 0; block < result.crcErrorBlocks.size(); ++block)
        QMessageBox::critical(this, appTitle, tr(audit::kDallasCrcErrorText));
    switch (result.status) {
    case audit::DallasAuditStatus::DataError:
        QMessageBox::critical(this, appTitle, tr(audit::kDallasDataErrorText));
        break;
    case audit::DallasAuditStatus::Empty:
        QMessageBox::information(this, appTitle, tr(audit::kDallasEmptyText));
        break;
    case audit::DallasAuditStatus::Decoded:
        break;
    }
}

void MainWindow::on_toolButton_2_clicked()
{
    const DeviceCommandScope command(this);
    // The order matters: when another command is running, the short circuit keeps checkInterface
    // from refreshing the interface list under it.
    if (!command.started() || !checkInterface() || !confirmDiscardUnsaved())
        return;
    const std::optional<DeviceLink> link = selectedInterface();
    if (!link)
        return;
    bool success = false;
    ReadDallasDialog dialog(this, *link, audit::kDallasPageCount, &success, linkTraceFile());
    prepareDialog(&dialog);
    // The audit shown goes only once the whole key has been read.
    if (dialog.exec() != QDialog::Accepted || !success)
        return;

    std::unique_ptr<AuditDocument> fresh = freshDocument();
    // freshDocument carries fromDevice over from the audit shown, so a key read after a device
    // download has to reset it.
    fresh->fromDevice = false;
    fresh->dallasImage = dialog.result().image;
    const audit::DallasAuditResult decoded = audit::decodeDallasAudit(*fresh);
    if (decoded.status != audit::DallasAuditStatus::Decoded) {
        // An empty or unreadable key replaces nothing: the message says why, the audit shown stays.
        reportDallasAudit(decoded);
        return;
    }
    replaceAudit(std::move(*fresh));
    reportDallasAudit(decoded);
    if (decoded.infoDecoded)
        fillInfoPage();
    mergeEvents();
    refineEvents();
    fillEventTable();
    // Marked once the views are filled, so that confirmDiscardUnsaved asks before this audit is
    // replaced.
    setWindowModified(true);
    auditArrived(ArchiveSource::Key);
}

void MainWindow::onPavoAudit(int lockId)
{
    createDallasKey(audit::kDallasPavoraFamily, quint8(lockId));
}

void MainWindow::onKelvAudit()
{
    createDallasKey(audit::kDallasKelvraFamily, 1);
}

void MainWindow::createDallasKey(quint8 familyCode, quint8 lockNumber)
{
    const DeviceCommandScope command(this);
    if (!command.started() || !checkInterface())
        return;
    // No is the default: the whole key is overwritten.
    if (QMessageBox::question(this, appTitle,
                              tr("Warning: this operation will delete all data in Dallas key. Do you want to proceed?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const std::optional<DeviceLink> link = selectedInterface();
    if (!link)
        return;
    // The image belongs to this creation; the audit shown is not touched.
    WriteDallasDialog dialog(this, *link, audit::buildDallasKeyImage(familyCode, lockNumber), linkTraceFile());
    prepareDialog(&dialog);
    dialog.exec();
}

int MainWindow::decodeDallasEvents(const audit::DallasDataArea &area, int typePosition,
                                   int length)
{
    return audit::decodeDallasEvents(area, typePosition, length, auditDocument);
}

int MainWindow::decodeDallasInfo(const audit::DallasDataArea &area, int typePosition, int length)
{
    const int advance = audit::decodeDallasInfo(area, typePosition, length, auditDocument);
    // A malformed record leaves the info page as it was; the caller gets the marker back
    // unchanged.
    if (advance != audit::kDallasRecordMalformed)
        fillInfoPage();
    return advance;
}
