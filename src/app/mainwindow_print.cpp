/*
 * Adds the export and print entries to the export menu and prints the event table, directly or
 * through a preview. Both print paths set up a TextPrinter with the audit file and the download
 * line, then lay out all rows, hidden ones included, as a table made by EventReport. The
 * difference is when the pages are made: once after the print dialog is accepted, or at every
 * repaint of the preview.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "view/eventreport.h"
#include "view/textprinter.h"

#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

void MainWindow::addExportEntries()
{
    // The entries go into exportMenu, which must exist by now. The actions are kept in members so
    // that other methods can reach them.
    exportShownXlsxAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_excel_272703.png")),
                                                  tr("Export shown rows to Excel"));
    connect(exportShownXlsxAction, &QAction::triggered, this, &MainWindow::onExportShownXlsx);
    exportShownPdfAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/if_pdf_272705.png")),
                                                 tr("Export shown rows to PDF"));
    connect(exportShownPdfAction, &QAction::triggered, this, &MainWindow::onExportShownPdf);
    exportMenu->addSeparator();
    printAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/Print.png")), tr("Print..."));
    connect(printAction, &QAction::triggered, this, &MainWindow::onPrint);
    printPreviewAction = exportMenu->addAction(QIcon(QStringLiteral(":/Resources/PrintPreview.png")),
                                               tr("Print preview..."));
    connect(printPreviewAction, &QAction::triggered, this, &MainWindow::onPrintPreview);
}

void MainWindow::onPrint()
{
    TextPrinter printer(this);
    EventReport::setUpPrinter(printer, shownAuditFile(), ui->labelDlDate->text());
    QPrinter *device = printer.printer();
    // Native format with an empty output file name sends the pages to the printer instead of into
    // a file.
    device->setOutputFormat(QPrinter::NativeFormat);
    device->setOutputFileName(QString());
    // windowTitle returns Qt's "[*]" mark for unsaved changes as it stands, so it is cut out of
    // the name shown in the print queue.
    device->setDocName(windowTitle().remove(QStringLiteral("[*]")));
    QPrintDialog dialog(device, this);
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The same pages as the PDF export: the columns are fitted to the printer chosen.
    printer.print(EventReport::bodyTable(reportRows(false), printer), device);
}

void MainWindow::onPrintPreview()
{
    TextPrinter printer(this);
    EventReport::setUpPrinter(printer, shownAuditFile(), ui->labelDlDate->text());
    QPrinter *device = printer.printer();
    device->setDocName(windowTitle().remove(QStringLiteral("[*]")));
    // Read once, as the events stay the same while the preview is open; only the layout is
    // repeated. The lambda below holds references to printer and rows, which is sound because exec
    // returns before either goes out of scope.
    const QVector<audit::EventRowTexts> rows = reportRows(false);
    QPrintPreviewDialog preview(device, this);
    prepareDialog(&preview);
    // The preview may change the paper or the orientation: the pages are made anew each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&printer, &rows](QPrinter *target) {
        printer.print(EventReport::bodyTable(rows, printer), target);
    });
    preview.exec();
}
