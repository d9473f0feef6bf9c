/*
 * Turns the decoded audit into what the window shows: the event table, the info page and the
 * filter bar. The decoders change auditDocument first, then mergeEvents and refineEvents run, and
 * fillEventTable builds the rows from the result and passes the same texts on to the column widths
 * and the filter lists. Filtering only hides rows, so after a fill table row k stays event k.
 * refreshTables redoes headers, contents and filter buttons in the current language.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "appcore/settingsfile.h"
#include "archivecontroller.h"
#include "eventtablecolumns.h"

#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"
#include "view/columnalignedlayout.h"
#include "view/columnfit.h"
#include "view/eventfilter.h"
#include "view/qchecklist.h"
#include "view/rowvisibility.h"
#include "view/widesttext.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The header is kept untranslated and only marked for the translation tools; setUpColumns
// translates it at run time, so the tables can follow a change of language.
struct ColumnSetup
{
    const char *header;
    int width;
};

// The order has to agree with NumberColumn to EventTextColumn, the constants through which the
// cells are addressed.
const ColumnSetup kEventColumns[] = {
    //: The row number; kept as "#" in every language.
    {QT_TRANSLATE_NOOP("MainWindow", "#"), 40},
    {QT_TRANSLATE_NOOP("MainWindow", "Device"), 150},
    {QT_TRANSLATE_NOOP("MainWindow", "Date"), 150},
    {QT_TRANSLATE_NOOP("MainWindow", "User"), 150},
    {QT_TRANSLATE_NOOP("MainWindow", "Event"), 545},
};
const ColumnSetup kUserColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "User"), 120},
    {QT_TRANSLATE_NOOP("MainWindow", "Status"), 120},
};
const ColumnSetup kClosingColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Closing time"), 145},
    {QT_TRANSLATE_NOOP("MainWindow", "Opening time"), 145},
};
const ColumnSetup kOpeningColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Opening time"), 145},
    {QT_TRANSLATE_NOOP("MainWindow", "Closing time"), 145},
};
const ColumnSetup kDstColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Start date"), 145},
    {QT_TRANSLATE_NOOP("MainWindow", "End date"), 145},
};
const ColumnSetup kWeeklyColumns[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Day"), 100},
    {QT_TRANSLATE_NOOP("MainWindow", "Opening time"), 95},
    {QT_TRANSLATE_NOOP("MainWindow", "Closing time"), 95},
};

// N comes from the array, so a further entry adds a column without any other count to change.
// Widths go back to the listed values, so a fill that widens columns to their texts has to come
// after this.
template <std::size_t N>
void setUpColumns(QTableWidget *table, const ColumnSetup (&columns)[N], bool stretchLast)
{
    table->setColumnCount(int(N));
    QStringList headers;
    for (const ColumnSetup &column : columns)
        headers << MainWindow::tr(column.header);
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < int(N); ++column)
        table->setColumnWidth(column, columns[column].width);
    // With true the last column takes the width left over, so the 545 of the event column is only
    // a starting value; the other tables pass false and keep their widths.
    table->horizontalHeader()->setStretchLastSection(stretchLast);
}

} // namespace

void MainWindow::decodeDeviceInfo(int lockAddress)
{
    audit::decodeDeviceInfo(auditDocument, lockAddress);
    fillInfoPage();
}

// The address is cut to its low eight bits: 1 stays 1, and 257 would become 1 as well.
void MainWindow::decodeDeviceEvents(int lockAddress)
{
    audit::decodeDeviceEvents(auditDocument, quint8(lockAddress));
}

void MainWindow::mergeEvents()
{
    audit::mergeEvents(auditDocument);
}

// Runs after mergeEvents and before fillEventTable, which shows the events as this step leaves
// them.
void MainWindow::refineEvents()
{
    audit::refineEvents(auditDocument);
}

// Rebuilds the whole table from auditDocument.events in the stored display options. The loop uses
// k for the row and for the event alike, so eventTableRows must not return more rows than there
// are events.
void MainWindow::fillEventTable()
{
    const QVector<audit::EventRowTexts> rows =
        audit::eventTableRows(auditDocument.events, storedDisplayOptions());
    ui->tableWidget->setRowCount(0);
    // All rows are made at once and then filled in display order: the same table as appending
    // them one by one, without growing the table (and its header) once per event.
    ui->tableWidget->setRowCount(rows.size());
    {
        // The rows have just been inserted, and the view lays them out and paints them whole
        // afterwards. A change signal for each new cell (five per event) would only make the view
        // note a cell it is about to paint anyway and the table emit itemChanged, which nothing
        // here listens to; those signals cost a seventh of the fill.
        const QSignalBlocker newRowsOnly(ui->tableWidget->model());
        for (int k = 0; k < rows.size(); ++k) {
            const audit::EventRowTexts &row = rows.at(k);
            // The number shown is written back into the event, so that document and table agree on
            // it.
            auditDocument.events[k].text = row.number;
            setEventRow(k, row.number, row.device, row.date, row.user, row.event);
        }
    }
    // Row numbers grow with the audit, dates follow the display formats and the other texts the
    // language: every column shows its texts whole. The texts are at hand, for the column widths
    // and the filter lists alike; no cell is read back.
    const QFontMetricsF metrics(ui->tableWidget->font());
    // One widest text per column, indexed by the column constants and measured in the table's own
    // font.
    WidestText widest[] = {WidestText(metrics), WidestText(metrics), WidestText(metrics), WidestText(metrics),
                           WidestText(metrics)};
    FilterListTexts filterTexts;
    for (int k = 0; k < rows.size(); ++k) {
        const audit::EventRowTexts &row = rows.at(k);
        widest[NumberColumn].add(row.number, k);
        widest[DeviceColumn].add(row.device, k);
        widest[DateColumn].add(row.date, k);
        widest[UserColumn].add(row.user, k);
        widest[EventTextColumn].add(row.event, k);
        filterTexts.addRow(row.date, row.user, row.event);
    }
    for (int column = NumberColumn; column <= EventTextColumn; ++column)
        widenColumnToWidest(ui->tableWidget, column, widest[column]);
    // The lists start unticked, which matches newly made rows that are all visible. A selection
    // made from the summary ends next, since its indices were chosen for the previous fill.
    showFilterLists(filterTexts);
    endEventSelection();
    fillSummaryPage();
    showEventTotals();
}

// archiveController stays null until setUpArchive has run; up to then the document's own download
// line is shown.
void MainWindow::fillInfoPage()
{
    audit::InfoPageTexts texts = audit::infoPageTexts(auditDocument, storedDisplayOptions());
    // A search's events come from many downloads: the line says what was searched instead.
    if (archiveController && archiveController->showsSearch())
        texts.downloadLine = archiveController->searchLabel();
    ui->labelDlDate->setText(texts.downloadLine);
    ui->labelKeypadDate->setText(texts.keypadDate);
    ui->labelKeypadDescription->setText(texts.keypadDescription);
    ui->labelKeypadName->setText(texts.keypadName);
    ui->labelKeypadVersion->setText(texts.keypadVersion);
    ui->labelLockName->setText(texts.lockName);
    ui->labelLockSN->setText(texts.lockSerial);
    ui->labelLockVersion->setText(texts.lockVersion);
    ui->labelTD->setText(texts.timeDelay);
    ui->labelOW->setText(texts.openWindow);

    QTableWidget *users = ui->tableWidget_2;
    // Going through zero rows removes the former items, so nothing of the previous audit's users
    // remains.
    users->setRowCount(0);
    users->setRowCount(texts.users.size());
    for (int row = 0; row < texts.users.size(); ++row) {
        users->setItem(row, 0, new QTableWidgetItem(texts.users.at(row).user));
        users->setItem(row, 1, new QTableWidgetItem(texts.users.at(row).status));
    }
    widenColumnsToContents(users);
}

// The new row's index is the old row count: with 7 rows, index 7 is filled and the count becomes
// 8. Column widths, filter lists and totals are not updated here; fillEventTable does that for a
// whole audit.
void MainWindow::appendEventRow(const QString &number, const QString &device, const QString &date,
                                const QString &user, const QString &event)
{
    const int row = ui->tableWidget->rowCount();
    ui->tableWidget->setRowCount(row + 1);
    setEventRow(row, number, device, date, user, event);
}

// The row must exist already, because setItem does not grow the table. The table owns the items
// and deletes those they replace, so a row can be filled again.
void MainWindow::setEventRow(int row, const QString &number, const QString &device,
                             const QString &date, const QString &user, const QString &event)
{
    QTableWidget *table = ui->tableWidget;
    table->setItem(row, NumberColumn, new QTableWidgetItem(number));
    table->setItem(row, DeviceColumn, new QTableWidgetItem(device));
    table->setItem(row, DateColumn, new QTableWidgetItem(date));
    table->setItem(row, UserColumn, new QTableWidgetItem(user));
    table->setItem(row, EventTextColumn, new QTableWidgetItem(event));
}

// Gathers the texts from the cells instead of the document, hidden rows included, so an active
// filter does not shorten the lists. Existing ticks are lost.
void MainWindow::fillFilterLists()
{
    const QTableWidget *table = ui->tableWidget;
    FilterListTexts texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.addRow(cellText(table, row, DateColumn), cellText(table, row, UserColumn),
                     cellText(table, row, EventTextColumn));
    showFilterLists(texts);
}

// Clearing first keeps entries from piling up over repeated fills. Which rows are visible is not
// changed here.
void MainWindow::showFilterLists(const FilterListTexts &texts)
{
    dateFilter->clear();
    userFilter->clear();
    eventFilter->clear();
    dateFilter->addCheckItems(texts.days(), false, Qt::Unchecked);
    userFilter->addCheckItems(texts.users(), false, Qt::Unchecked);
    eventFilter->addCheckItems(texts.events(), false, Qt::Unchecked);
}

// The columns come first, because setUpColumns resets the widths that the fills then widen again.
void MainWindow::refreshTables()
{
    setUpColumns(ui->tableWidget, kEventColumns, true);
    setUpColumns(ui->tableWidget_2, kUserColumns, false);
    setUpColumns(ui->tableWidgetCl, kClosingColumns, false);
    setUpColumns(ui->tableWidgetOp, kOpeningColumns, false);
    setUpColumns(ui->tableWidgetDst, kDstColumns, false);
    for (QTableWidget *weekly : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3})
        setUpColumns(weekly, kWeeklyColumns, false);

    // The texts are made anew from the document, not translated in place, so dates and event texts
    // follow the current settings too.
    if (ui->tableWidget->rowCount() > 0) {
        ui->tableWidget->setRowCount(0);
        fillEventTable();
    }
    if (ui->tableWidget->rowCount() > 0) {
        ui->tableWidget_2->setRowCount(0);
        fillInfoPage();
    }

    showTimeLocks();

    rebuildFilterBar();
}

// The three lists and the filler must exist beforehand and are reused; the buttons are made anew,
// which gives them their labels in the current language.
void MainWindow::rebuildFilterBar()
{
    if (filtersBuilt) {
        // The button layout is a child of the aligned layout and goes with it; the lists and the
        // filler are widgets of the container and stay.
        delete alignedLayout;
        // Deleting a layout does not delete the widgets it arranged, so the buttons have to go
        // separately.
        delete resetButton;
        delete setButton;
    }

    setButton = new QPushButton(tr("Set"));
    resetButton = new QPushButton(tr("Reset"));
    connect(setButton, &QPushButton::clicked, this, &MainWindow::onSetFilter);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::onResetFilter);

    filterButtonsLayout = new QHBoxLayout;
    filterButtonsLayout->addWidget(setButton);
    filterButtonsLayout->addWidget(resetButton);

    // The five items follow the order of the event columns: the filler stands for the number, the
    // buttons for Device, and the lists for Date, User and Event.
    alignedLayout = new ColumnAlignedLayout;
    alignedLayout->addWidget(numberColumnFiller);
    alignedLayout->addLayout(filterButtonsLayout);
    alignedLayout->addWidget(dateFilter);
    alignedLayout->addWidget(userFilter);
    alignedLayout->addWidget(eventFilter);
    // A widget accepts no second layout while it still has one, so the old layout must be deleted
    // before this call.
    ui->widget->setLayout(alignedLayout);
    alignedLayout->trackedHeader = ui->tableWidget->horizontalHeader();

    // The header and the scroll bar outlive a rebuild, so plain connections would add one more
    // call each time. The buttons are new on each run and need no such guard.
    connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionResized, this,
            &MainWindow::invalidateAlignedLayout, Qt::UniqueConnection);
    connect(ui->tableWidget->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &MainWindow::invalidateAlignedLayout, Qt::UniqueConnection);

    filtersBuilt = true;
}

void MainWindow::onSetFilter()
{
    endEventSelection();
    const EventRowFilter filter(dateFilter->tickedTexts(), userFilter->tickedTexts(),
                                eventFilter->tickedTexts());
    QTableWidget *table = ui->tableWidget;
    if (filter.restrictsNothing()) {
        applyRowVisibility(table, [](int) { return false; });
        return;
    }
    // The predicate tells whether to hide a row: a match gives false and the row stays visible.
    // The comparison uses the displayed cell texts, the same ones the lists were gathered from.
    applyRowVisibility(table, [&](int row) {
        return !filter.matches(cellText(table, row, DateColumn), cellText(table, row, UserColumn),
                               cellText(table, row, EventTextColumn));
    });
}

// Unticks the entries but keeps them in the lists, then shows the rows directly instead of going
// through onSetFilter.
void MainWindow::onResetFilter()
{
    endEventSelection();
    for (QCheckList *list : {dateFilter, userFilter, eventFilter})
        list->setAllCheckStates(Qt::Unchecked);
    applyRowVisibility(ui->tableWidget, [](int) { return false; });
}

// Runs when a column is resized or the table scrolls sideways; invalidating makes the layout work
// out its geometry again. The pointer is null until rebuildFilterBar has run once.
void MainWindow::invalidateAlignedLayout()
{
    if (alignedLayout)
        alignedLayout->invalidate();
}
