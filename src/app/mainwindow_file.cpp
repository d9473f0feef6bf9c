#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/auditfile.h"
#include "audit/eventtexts.h"
#include "view/auditfiledialog.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {
constexpr int kDeviceColumn = 1;
}

void MainWindow::on_buttonSave_clicked()
{
    const QString fileName = AuditFileDialog::saveFileName(this);
    if (fileName.isEmpty())
        return;

    const QTableWidgetItem *firstDevice = ui->tableWidget->item(0, kDeviceColumn);
    const quint8 source = AuditFile::sourceForTable(ui->tableWidget->rowCount(),
                                                    firstDevice ? firstDevice->text() : QString(),
                                                    audit::deviceText(KEYPAD_ADDRESS));
    const QByteArray bytes = AuditFile::write(auditDocument, ui->labelDlDate->text(), source);
    if (!AuditFile::writeFile(fileName, bytes)) {
        QMessageBox::critical(this, appTitle, tr("Unable to save file"));
        return;
    }
    setWindowTitle(baseTitle() + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
}

void MainWindow::on_buttonOpen_clicked()
{
    const QString fileName = AuditFileDialog::openFileName(this);
    if (fileName.isEmpty())
        return;

    on_buttonNew_clicked();
    const AuditFile::ReadResult file = AuditFile::readFile(fileName, auditDocument);
    if (!file.valid) {
        QMessageBox::critical(this, appTitle, AuditFile::notValidMessage());
        return;
    }

    // The decoders may replace the stored label with the download time they decode.
    ui->labelDlDate->setText(file.label);
    if (file.isDallas()) {
        decodeDallasAudit();
    } else {
        if (file.hasEventSource())
            decodeDeviceEvents(file.source);
        showTimeLocks();
        decodeDeviceInfo(file.infoSource());
    }
    mergeEvents();
    refineEvents();
    fillEventTable();
    setWindowTitle(baseTitle() + QStringLiteral(" - ") + QFileInfo(fileName).fileName());
}
