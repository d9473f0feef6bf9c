/*
 * Assembles a table's rich text in one pass over its cells.
 */
#include "texttable.h"

QString TextTable::html() const
{
    QString text = tableTag + titleRow;
    text.reserve(text.size() + cells.size() * 24);
    // An incomplete last row is dropped: 7 cells in 3 columns give 2 rows.
    for (int row = 0; row < rowCount(); ++row) {
        text += QLatin1String("<tr>");
        for (int column = 0; column < columnCount; ++column)
            text += QLatin1String("<td>") + cell(row, column).toHtmlEscaped() + QLatin1String("</td>");
        text += QLatin1String("</tr>");
    }
    return text + QLatin1String("</table>");
}
