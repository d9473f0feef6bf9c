#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appcore/settingsfile.h"

#include "acquire/downloadtldialog.h"
#include "audit/timelocktables.h"
#include "view/columnfit.h"

#include <QStringList>

namespace {

// The page scrolls as a whole: each table shows all its rows and columns, without scroll bars.
void showWhole(QTableWidget *table)
{
    widenColumnsToContents(table);
    fitTableToContents(table);
}

void appendRow(QTableWidget *table, const QStringList &texts)
{
    if (table->columnCount() < texts.size())
        table->setColumnCount(texts.size());
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(texts[column]));
}

// The start lies in the first column: "Closing time" of the closing table, "Opening time" of the
// opening table.
void fillPeriodTable(QTableWidget *table, const QVector<audit::DatePeriodRow> &rows)
{
    table->setRowCount(0);
    for (const audit::DatePeriodRow &row : rows)
        appendRow(table, {row.start, row.end});
    showWhole(table);
}

} // namespace

void MainWindow::setUpTimeLockPage()
{
    // Each caption stays on its table, and the tables of a row line up at the top however many
    // rows each has.
    const std::pair<QBoxLayout *, QLayout *> columns[] = {
        {ui->horizontalLayout_12, ui->verticalLayout_7},  {ui->horizontalLayout_12, ui->verticalLayout_8},
        {ui->horizontalLayout_12, ui->verticalLayout_9},  {ui->horizontalLayout_13, ui->verticalLayout_10},
        {ui->horizontalLayout_13, ui->verticalLayout_11}, {ui->horizontalLayout_13, ui->verticalLayout_12}};
    for (const auto &column : columns)
        column.first->setAlignment(column.second, Qt::AlignTop);
}

void MainWindow::fillWeeklyTable(int timeLock)
{
    const audit::WeeklyTimeLock *block = nullptr;
    QTableWidget *table = nullptr;
    QLabel *caption = nullptr; // time lock 1 is always shown, so it has none to hide
    switch (timeLock) {
    case 1:
        block = &auditDocument.timeLock1;
        table = ui->tableWidgetT1;
        break;
    case 2:
        block = &auditDocument.timeLock2;
        table = ui->tableWidgetT2;
        caption = ui->label_13;
        break;
    case 3:
        block = &auditDocument.timeLock3;
        table = ui->tableWidgetT3;
        caption = ui->label_15;
        break;
    default:
        return;
    }

    table->setRowCount(0);
    for (const audit::WeeklyPeriodRow &row :
         audit::decodeWeeklyTimeLock(*block, storedDisplayOptions()))
        appendRow(table, {tr(audit::kDayNames[row.day]), row.opening, row.closing});
    showWhole(table);

    if (caption) {
        const bool used = table->rowCount() > 0;
        table->setVisible(used);
        caption->setVisible(used);
    }
}

void MainWindow::fillClosingPeriods()
{
    fillPeriodTable(ui->tableWidgetCl,
                    audit::decodePeriods(auditDocument.closingPeriods, storedDisplayOptions()));
}

void MainWindow::fillOpeningPeriods()
{
    fillPeriodTable(ui->tableWidgetOp,
                    audit::decodePeriods(auditDocument.openingPeriods, storedDisplayOptions()));
}

void MainWindow::fillPeriodsSecondLayout()
{
    const audit::PeriodTables tables = audit::decodePeriodsSecondLayout(
        auditDocument.closingPeriods, auditDocument.openingPeriods, storedDisplayOptions());
    fillPeriodTable(ui->tableWidgetCl, tables.closing);
    fillPeriodTable(ui->tableWidgetOp, tables.opening);
}

void MainWindow::fillDstTable()
{
    fillPeriodTable(ui->tableWidgetDst,
                    audit::decodeDstTable(auditDocument.dstTable, storedDisplayOptions()));
}

void MainWindow::showTimeLocks()
{
    fillWeeklyTable(1);
    fillWeeklyTable(2);
    fillWeeklyTable(3);
    if (auditDocument.timeLockFormat == 1) {
        fillPeriodsSecondLayout();
    } else {
        fillClosingPeriods();
        fillOpeningPeriods();
    }
    fillDstTable();
    // The summary checks openings against the configuration shown.
    fillSummaryPage();
}

void MainWindow::onTimeLock()
{
    const DeviceCommandScope command(this);
    if (!command.started() || !checkInterface())
        return;
    // A key audit shown gives way to the keypad's configuration: ask before it may be dropped.
    const bool keyAuditShown = !auditDocument.fromDevice;
    if (keyAuditShown && !confirmDiscardUnsaved())
        return;
    const std::optional<DeviceLink> link = selectedInterface();
    if (!link)
        return;

    SecurityCodeLookup codes = lookUpDeviceCodes();
    DownloadTlDialog dialog(this, *link, codes.codes, codes.problem, linkTraceFile());
    codes.wipe();
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Only a finished download changes anything: the whole configuration of this keypad, with
    // empty parts where it keeps none, replaces the one shown.
    const audit::TimeLockConfiguration &configuration = dialog.result().configuration;
    if (keyAuditShown) {
        std::unique_ptr<AuditDocument> fresh = freshDocument();
        fresh->fromDevice = true;
        configuration.storeIn(*fresh);
        replaceAudit(std::move(*fresh));
        fillEventTable();
    } else {
        configuration.storeIn(auditDocument);
    }
    showTimeLocks();
    ui->tabWidget->setCurrentWidget(ui->tab_3);
    // Save writes the configuration with the audit, so it is a change to keep or to be asked about.
    setWindowModified(true);
}
