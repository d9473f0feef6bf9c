#include "columnfit.h"

#include "widesttext.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>


void widenColumnToContents(QTableWidget *table, int column)
{
    // A table may hold thousands of rows, of which only some are laid out: every text counts, but
    // only one of each form is measured (see WidestText).
    WidestText widest(QFontMetricsF(table->font()));
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = table->item(row, column))
            widest.add(item->text(), row);
    }
    widenColumnToWidest(table, column, widest);
}

void widenColumnToWidest(QTableWidget *table, int column, const WidestText &widest)
{
    // The widest text is sized by the view's delegate, which adds the cell margins.
    if (widest.isEmpty() || widest.width() <= 0)
        return;
    QHeaderView *header = table->horizontalHeader();
    const QModelIndex index = table->model()->index(widest.widestTag(), column);
    const int gridLine = table->showGrid() ? 1 : 0;
    const int needed = table->sizeHintForIndex(index).width() + gridLine;
    if (needed > header->sectionSize(column))
        header->resizeSection(column, needed);
}

void widenColumnsToContents(QTableWidget *table)
{
    for (int column = 0; column < table->columnCount(); ++column)
        widenColumnToContents(table, column);
}

void fitTableToContents(QTableWidget *table)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->ensurePolished();
    const QHeaderView *columns = table->horizontalHeader();
    const QHeaderView *rows = table->verticalHeader();
    const int frame = 2 * table->frameWidth();
    const int width = frame + (rows->isHidden() ? 0 : rows->sizeHint().width()) + columns->length();
    const int height = frame + (columns->isHidden() ? 0 : columns->sizeHint().height()) + rows->length();
    table->setFixedSize(width, height);
    // Shown whole, nothing of it is scrolled away.
    table->horizontalScrollBar()->setValue(0);
    table->verticalScrollBar()->setValue(0);
}
