/*
 * Exports the event table to a PDF or an Excel file. Each slot picks a purpose, a writer and
 * whether hidden rows are left out, and hands them to exportEvents. That asks for a file name,
 * collects the cell texts through reportRows and calls the writer, so both formats share one path
 * for cancelling, failure and the remembered folder. The texts come from the table widget and not
 * from the audit document, so an export holds what the cells say.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "eventtablecolumns.h"
#include "recentfiles.h"

#include "audit/eventtexts.h"
#include "view/auditfiledialog.h"
#include "view/eventreport.h"
#include "view/eventworkbook.h"

#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>

namespace {

// The texts of the rows of the event table, all of them or only those the filters show.
QVector<audit::EventRowTexts> tableRows(const QTableWidget *table, bool onlyShownRows)
{
    QVector<audit::EventRowTexts> rows;
    rows.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        // With rows 0 to 4 and rows 1 and 3 hidden, a shown-only export takes 0, 2 and 4 in table
        // order; a full export ignores the hidden state.
        if (onlyShownRows && table->isRowHidden(row))
            continue;
        rows.append({cellText(table, row, NumberColumn), cellText(table, row, DeviceColumn),
                     cellText(table, row, DateColumn), cellText(table, row, UserColumn),
                     cellText(table, row, EventTextColumn)});
    }
    return rows;
}

// Writes the report of the rows given, with the download line of the window.
std::function<bool(const QString &, const QVector<audit::EventRowTexts> &)> reportWriter(const QString &downloadLine)
{
    // The lambda keeps its own copy of the line, because the returned writer is called after the
    // argument, a temporary in the slots, may be gone.
    return [downloadLine](const QString &fileName, const QVector<audit::EventRowTexts> &rows) {
        return EventReport::write(fileName, rows, downloadLine);
    };
}

// The wait cursor for as long as an export runs.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor twice for one override, so copying is ruled out.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void MainWindow::onExportPdf()
{
    exportEvents(AuditFileDialog::Purpose::ExportPdf, reportWriter(ui->labelDlDate->text()));
}

void MainWindow::onExportXlsx()
{
    exportEvents(AuditFileDialog::Purpose::ExportExcel, &EventWorkbook::write);
}

void MainWindow::onExportShownPdf()
{
    exportEvents(AuditFileDialog::Purpose::ExportPdf, reportWriter(ui->labelDlDate->text()), true);
}

void MainWindow::onExportShownXlsx()
{
    exportEvents(AuditFileDialog::Purpose::ExportExcel, &EventWorkbook::write, true);
}

QVector<audit::EventRowTexts> MainWindow::reportRows(bool onlyShownRows) const
{
    return tableRows(ui->tableWidget, onlyShownRows);
}

void MainWindow::exportEvents(AuditFileDialog::Purpose purpose,
                              const std::function<bool(const QString &, const QVector<audit::EventRowTexts> &)> &write,
                              bool onlyShownRows)
{
    // Any purpose but ExportExcel counts as PDF, both for the suffix here and for the folder
    // remembered at the end.
    const bool excel = purpose == AuditFileDialog::Purpose::ExportExcel;
    const QString fileName = AuditFileDialog::exportFileName(
        this, purpose, suggestedPath(excel ? QStringLiteral("xlsx") : QStringLiteral("pdf")));
    if (fileName.isEmpty())
        return;
    bool written = false;
    {
        // The block ends before the result is checked, so the normal cursor is back when the
        // message box opens.
        WaitCursor wait;
        written = write(fileName, reportRows(onlyShownRows));
    }
    if (!written) {
        QMessageBox::critical(this, appTitle, tr("Unable to save file"));
        return;
    }
    // Reached only after a successful write; a cancelled or failed export leaves the remembered
    // folder as it was.
    RecentFiles::rememberFolder(excel ? RecentFiles::Kind::Excel : RecentFiles::Kind::Pdf, fileName);
}
