#include "mainwindow.h"

#include "audit/dallasaudit.h"

#include <QMessageBox>

void MainWindow::decodeDallasAudit()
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
