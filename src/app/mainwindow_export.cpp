#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/eventtexts.h"
#include "view/auditfiledialog.h"
#include "view/eventreport.h"
#include "view/eventworkbook.h"

#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>

namespace {

enum EventColumn { NumberColumn, DeviceColumn, DateColumn, UserColumn, EventTextColumn };

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The shown texts of every row of the event table, rows hidden by the filters included; the
// table's own row count says how many there are.
QVector<audit::EventRowTexts> shownRows(const QTableWidget *table)
{
    QVector<audit::EventRowTexts> rows;
    rows.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        rows.append({cellText(table, row, NumberColumn), cellText(table, row, DeviceColumn),
                     cellText(table, row, DateColumn), cellText(table, row, UserColumn),
                     cellText(table, row, EventTextColumn)});
    }
    return rows;
}

// The wait cursor for as long as an export runs.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void MainWindow::onExportPdf()
{
    exportEvents(AuditFileDialog::Purpose::ExportPdf, [this](const QString &fileName, const QVector<audit::EventRowTexts> &rows) {
        return EventReport::write(fileName, rows, ui->labelDlDate->text());
    });
}

void MainWindow::onExportXlsx()
{
    exportEvents(AuditFileDialog::Purpose::ExportExcel, &EventWorkbook::write);
}

void MainWindow::exportEvents(AuditFileDialog::Purpose purpose,
                              const std::function<bool(const QString &, const QVector<audit::EventRowTexts> &)> &write)
{
    const QString fileName = AuditFileDialog::exportFileName(this, purpose);
    if (fileName.isEmpty())
        return;
    bool written = false;
    {
        WaitCursor wait;
        written = write(fileName, shownRows(ui->tableWidget));
    }
    if (!written)
        QMessageBox::critical(this, appTitle, tr("Unable to save file"));
}
