#pragma once

#include <QString>
#include <QVector>

// A table printed as the body of a document: its opening tag and its title row as rich text, then
// rows of plain-text cells.
struct TextTable
{
    QString tableTag;       // e.g. <table border="0" style="...">
    QString titleRow;       // <tr>...</tr> with the column titles and widths
    int columnCount = 0;
    QVector<QString> cells; // row by row, columnCount texts a row

    int rowCount() const { return columnCount > 0 ? cells.size() / columnCount : 0; }
    const QString &cell(int row, int column) const { return cells.at(row * columnCount + column); }

    // The whole table as one rich text: each row <tr><td>text</td>...</tr>, every text escaped.
    QString html() const;
};
