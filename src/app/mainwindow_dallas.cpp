#include "mainwindow.h"

#include "acquire/readdallasdialog.h"
#include "acquire/writedallasdialog.h"
#include "audit/dallasaudit.h"
#include "audit/dallasimage.h"

#include <QMessageBox>

audit::DallasAuditStatus MainWindow::decodeDallasAudit()
{
    const audit::DallasAuditResult result = audit::decodeDallasAudit(auditDocument);
    for (int block = 0; block < result.crcErrorBlocks.size(); ++block)
        QMessageBox::critical(this, appTitle, tr(audit::kDallasCrcErrorText));

    switch (result.status) {
    case audit::DallasAuditStatus::DataError:
        clearAudit();
        QMessageBox::critical(this, appTitle, tr(audit::kDallasDataErrorText));
        break;
    case audit::DallasAuditStatus::Empty:
        QMessageBox::information(this, appTitle, tr(audit::kDallasEmptyText));
        break;
    case audit::DallasAuditStatus::Decoded:
        if (result.infoDecoded)
            fillInfoPage();
        break;
    }
    return result.status;
}

void MainWindow::on_toolButton_2_clicked()
{
    if (!checkInterface() || !confirmDiscardUnsaved())
        return;
    const DeviceLink *link = selectedInterface();
    if (!link)
        return;
    bool success = false;
    ReadDallasDialog dialog(this, *link, audit::kDallasPageCount, &success, linkTraceFile());
    prepareDialog(&dialog);
    // The audit shown goes only once the whole key has been read.
    if (dialog.exec() != QDialog::Accepted || !success)
        return;

    std::unique_ptr<AuditDocument> fresh = freshDocument();
    fresh->fromDevice = false;
    fresh->dallasImage = dialog.result().image;
    replaceAudit(std::move(*fresh));
    const audit::DallasAuditStatus status = decodeDallasAudit();
    mergeEvents();
    refineEvents();
    fillEventTable();
    // A key that held no audit leaves nothing that a save would keep.
    setWindowModified(status == audit::DallasAuditStatus::Decoded);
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
    if (!checkInterface())
        return;
    // No is the default: the whole key is overwritten.
    if (QMessageBox::question(this, appTitle,
                              tr("Warning: this operation will delete all data in Dallas key. Do you want to proceed?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const DeviceLink *link = selectedInterface();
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
    if (advance != audit::kDallasRecordMalformed)
        fillInfoPage();
    return advance;
}
