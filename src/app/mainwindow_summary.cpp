/*
 * Runs the summary page and the links from it to the event table. fillSummaryPage computes an
 * overview of the audit, shows it and keeps it in shownOverview, which the kind filter and the PDF
 * export use later. A click on the page narrows the table in one of two ways: by ticking texts in
 * the event filter, or by hiding rows directly with a notice that says so. Both treat event
 * indexes as table rows, so the table must keep the order of the events.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "eventtablecolumns.h"

#include "appcore/settingsfile.h"

#include "audit/auditoverview.h"
#include "view/auditfiledialog.h"
#include "view/qchecklist.h"
#include "view/rowvisibility.h"
#include "view/summarypage.h"
#include "view/summaryreport.h"

#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QStandardItemModel>
#include <QVBoxLayout>

void MainWindow::setUpSummaryPage()
{
    summaryPage = new SummaryPage;
    summaryPage->setObjectName(QStringLiteral("summaryPage"));
    // The tab starts without a title; fillSummaryPage sets it, so each refill takes the language
    // then in use.
    ui->tabWidget->addTab(summaryPage, QString());
    connect(summaryPage, &SummaryPage::kindActivated, this, &MainWindow::showEventsOfKind);
    connect(summaryPage, &SummaryPage::eventsActivated, this, &MainWindow::showOnlyEvents);

    eventSelectionNotice = new QLabel(ui->groupBox_3);
    eventSelectionNotice->setObjectName(QStringLiteral("eventSelectionNotice"));
    eventSelectionNotice->setWordWrap(true);
    eventSelectionNotice->hide();
    ui->verticalLayout_13->addWidget(eventSelectionNotice);
}

void MainWindow::fillSummaryPage()
{
    if (!summaryPage)
        return;
    ui->tabWidget->setTabText(ui->tabWidget->indexOf(summaryPage), tr("Summary"));
    auto overview = std::make_shared<audit::AuditOverview>(audit::overviewOf(auditDocument, storedNightHours()));
    summaryPage->showOverview(*overview, auditDocument.events, storedDisplayOptions());
    // Kept only after the page has been given the new overview, so the earlier one lives until
    // then.
    shownOverview = std::move(overview);
}

void MainWindow::showEventsOfKind(audit::EventKind kind)
{
    if (!shownOverview)
        return;
    // The texts of a kind's codes are texts of no other code, so ticking them shows exactly the
    // kind's events.
    QSet<QString> texts;
    for (int row : shownOverview->summary.events(kind))
        texts.insert(cellText(ui->tableWidget, row, EventTextColumn));
    // Ticks left from an earlier filter are cleared in all three lists, or they would mix with
    // those set for this kind.
    for (QCheckList *list : {dateFilter, userFilter, eventFilter})
        list->setAllCheckStates(Qt::Unchecked);
    QStandardItemModel *entries = eventFilter->standardModel();
    for (int row = 0; row < entries->rowCount(); ++row) {
        QStandardItem *entry = entries->item(row);
        if (texts.contains(entry->text()))
            entry->setCheckState(Qt::Checked);
    }
    // Applied once, after all ticks are set.
    onSetFilter();
    ui->tabWidget->setCurrentIndex(0);
}

void MainWindow::showOnlyEvents(const QVector<int> &events, const QString &caption)
{
    // The filters are reset first, so that the rows hidden next depend on the given events alone.
    onResetFilter();
    const QSet<int> shown(events.cbegin(), events.cend());
    // The test names the rows to hide. With events 7, 2 and 4 in a table of eight rows, it holds
    // for 0, 1, 3, 5 and 6.
    applyRowVisibility(ui->tableWidget, [&shown](int row) { return !shown.contains(row); });
    eventSelectionNotice->setText(tr("Shown: %1. Reset shows every event.").arg(caption));
    eventSelectionNotice->show();
    ui->tabWidget->setCurrentIndex(0);
    if (!events.isEmpty()) {
        // The events need not be sorted, so the smallest index is looked up: for 7, 2 and 4 the
        // table scrolls to row 2.
        if (const QTableWidgetItem *first = ui->tableWidget->item(*std::min_element(events.cbegin(), events.cend()), 0))
            ui->tableWidget->scrollToItem(first);
    }
}

void MainWindow::endEventSelection()
{
    // The label is made in setUpSummaryPage, so a call before that does nothing.
    if (eventSelectionNotice)
        eventSelectionNotice->hide();
}

void MainWindow::onExportSummaryPdf()
{
    const QString fileName = AuditFileDialog::exportFileName(this, AuditFileDialog::Purpose::ExportPdf);
    if (fileName.isEmpty())
        return;
    // An export may come before the page was filled; the overview is then made here, which needs
    // setUpSummaryPage to have run.
    if (!shownOverview)
        fillSummaryPage();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = SummaryReport::write(fileName, auditDocument, *shownOverview, storedDisplayOptions(),
                                              ui->labelDlDate->text());
    QApplication::restoreOverrideCursor();
    if (!written)
        QMessageBox::critical(this, appTitle, tr("Unable to save file"));
}
