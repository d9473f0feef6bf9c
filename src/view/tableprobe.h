#pragma once

#include "texttable.h"

#include <QFont>
#include <QSizeF>
#include <QTextOption>
#include <QVector>

#include <memory>

class QPaintDevice;
class QTextDocument;

// Sets a document up to be cut into pages of `pageSize` on `device`: design metrics, the device as
// its layout's paint device, that page size and no margin around the root frame.
void prepareDocumentForPages(QTextDocument *document, QPaintDevice *device, const QSizeF &pageSize);

// The geometry of a TextTable as the whole table would be laid out, read from a small document
// that holds the table's opening tag, its title row and one sample row, prepared for pages of
// `pageSize` on `device`: where the columns lie, the fonts of the titles and the cells, the pitch
// of the lines and rows, and the table's inset from the top and bottom of a page.
class TableProbe
{
public:
    TableProbe(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize);
    ~TableProbe();

    // False when the table's tags do not make a table of its column count.
    bool isValid() const { return m_valid; }

    struct Column
    {
        qreal x = 0;
        qreal width = 0; // the width of a line of text in the column's cells
        QFont font;
        QString title;   // the title's plain text
        QFont titleFont;
    };
    const QVector<Column> &columns() const { return m_columns; }
    const QTextOption &textOption() const { return m_option; }

    qreal linePitch() const { return m_linePitch; }     // from the top of one line of a cell to the next
    qreal lastLine() const { return m_lastLine; }       // height of a cell's last line
    qreal rowSpacing() const { return m_rowSpacing; }   // from the bottom of a row to the next row
    qreal pageInset() const { return m_pageInset; }     // the table's distance from a page's top and bottom
    qreal firstRowTop() const { return m_firstRowTop; } // top of the first row, under the title row
    qreal titleBottom() const { return m_titleBottom; }
    // Whether the title row is a header row, repeated at the top of every page.
    bool repeatsTitle() const { return m_repeatsTitle; }

    // How wide `text` is on one line in the cells of `column`, laid out as they lay it out.
    qreal oneLineWidth(const QString &text, int column) const;
    // The same for the column's title.
    qreal titleWidth(int column) const;

    // The document of the probe: the title row is painted from it.
    QTextDocument *document() const { return m_document.get(); }

private:
    bool readGeometry(int columnCount);
    qreal naturalWidth(const QString &text, const QFont &font) const;

    QPaintDevice *m_device;
    QSizeF m_pageSize;
    std::unique_ptr<QTextDocument> m_document;
    bool m_valid = false;
    QVector<Column> m_columns;
    QTextOption m_option;
    qreal m_linePitch = 0;
    qreal m_lastLine = 0;
    qreal m_rowSpacing = 0;
    qreal m_pageInset = 0;
    qreal m_firstRowTop = 0;
    qreal m_titleBottom = 0;
    bool m_repeatsTitle = false;
};
