#include "columnfit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

void widenColumnToContents(QTableWidget *table, int column)
{
    QHeaderView *header = table->horizontalHeader();

    // Every cell is measured (a table may hold thousands of rows, of which only some are laid
    // out), and the widest one is then sized by the view's delegate, which adds the cell margins.
    const QFontMetrics metrics(table->font());
    int widestText = -1;
    int widestRow = -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, column);
        if (!item)
            continue;
        const int width = metrics.horizontalAdvance(item->text());
        if (width > widestText) {
            widestText = width;
            widestRow = row;
        }
    }
    if (widestRow < 0)
        return;
    const QModelIndex widest = table->model()->index(widestRow, column);
    const int gridLine = table->showGrid() ? 1 : 0;
    const int needed = table->sizeHintForIndex(widest).width() + gridLine;
    if (needed > header->sectionSize(column))
        header->resizeSection(column, needed);
}

void widenColumnsToContents(QTableWidget *table)
{
    for (int column = 0; column < table->columnCount(); ++column)
        widenColumnToContents(table, column);
}
