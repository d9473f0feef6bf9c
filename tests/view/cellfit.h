#pragma once

// Whether a table cell shows its whole text, worked out the way the toolkit paints an item: the
// column's width less the grid line and the style's text margin on either side.

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

namespace CellFit {

inline int textRoom(const QTableWidget *table, int column)
{
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int gridLine = table->showGrid() ? 1 : 0;
    return table->horizontalHeader()->sectionSize(column) - gridLine - 2 * margin;
}

inline bool showsWhole(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    if (!item)
        return true;
    const QFontMetrics metrics(table->font());
    return metrics.elidedText(item->text(), Qt::ElideRight, textRoom(table, column)) == item->text();
}

// The first row of the column whose text is cut, or -1.
inline int firstCutRow(const QTableWidget *table, int column)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!showsWhole(table, row, column))
            return row;
    }
    return -1;
}

// What is cut in the column, for a test's message: empty when every text shows whole.
inline QString cutText(const QTableWidget *table, int column)
{
    const int row = firstCutRow(table, column);
    if (row < 0)
        return QString();
    return QStringLiteral("column %1: \"%2\" is cut at %3 pixels")
        .arg(column)
        .arg(table->item(row, column)->text())
        .arg(table->horizontalHeader()->sectionSize(column));
}

} // namespace CellFit
