#pragma once

#include <QHeaderView>
#include <QTableWidget>

// Shows or hides the rows so that row r is hidden exactly when hidden(r) holds. Only rows whose
// state changes are touched, and the vertical header does not repaint per row: hiding thousands
// of rows one by one would otherwise recompute every section position each time.
template <typename HiddenWhen>
void applyRowVisibility(QTableWidget *table, HiddenWhen hidden)
{
    QHeaderView *rows = table->verticalHeader();
    const bool updates = rows->updatesEnabled();
    rows->setUpdatesEnabled(false);
    for (int row = 0; row < table->rowCount(); ++row) {
        const bool hide = hidden(row);
        if (table->isRowHidden(row) != hide)
            table->setRowHidden(row, hide);
    }
    rows->setUpdatesEnabled(updates);
    table->viewport()->update();
}
