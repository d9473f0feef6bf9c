#pragma once

#include <QString>
#include <QTableWidget>

// Columns of the window's event table, in this order; the filter bar places one control over
// each, and the exports and the summary read the rows back by them.
enum EventColumn { NumberColumn, DeviceColumn, DateColumn, UserColumn, EventTextColumn };

// The text of a cell of the event table; empty for a cell without an item.
inline QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}
