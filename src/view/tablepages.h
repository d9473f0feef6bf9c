#pragma once

#include "texttable.h"

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QTextOption>
#include <QVector>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextDocument;
class QTextLayout;

// Sets a document up to be cut into pages of `pageSize` on `device`: design metrics, the device as
// its layout's paint device, that page size and no margin around the root frame.
void prepareDocumentForPages(QTextDocument *document, QPaintDevice *device, const QSizeF &pageSize);

// A TextTable cut into pages, painted one page at a time.
//
// Laying a table of thousands of rows out as one rich-text document takes seconds. Here the
// geometry is read once from a small document that holds the table's opening tag, its title row
// and one sample row, prepared exactly as the whole table would be: the column positions and
// widths, the cell font, the line pitch, the space between rows and the table's inset from the
// top and bottom of a page. Every other row then costs one text layout per cell, with the same
// font, width and wrapping as in the document, so the time grows linearly with the rows and the
// page looks as the whole document would. Rows go to the next page whole; only a row taller than
// a page is continued line by line.
class TablePages
{
public:
    TablePages(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize);
    ~TablePages();

    // False when the table's tags do not make a table of its column count; nothing but the
    // title row is painted then.
    bool isValid() const { return m_valid; }

    int pageCount() const { return m_pageCount; }

    // Paints page `page` (from 1) with the painter's origin at the page's top-left corner.
    void paintPage(QPainter *painter, int page) const;

    // Where the first line of `row` is painted: its page (from 1) and its top.
    struct Place
    {
        int page;
        qreal y;
    };
    Place placeOf(int row) const;

private:
    struct Column
    {
        qreal x = 0;
        qreal width = 0;
        QFont font;
        qreal surelyOneLine = 0; // a text narrower than this needs no layout to count its lines
    };

    // A row, or the part of a row that is painted on one page: lines firstLine to
    // firstLine + lineCount - 1 of each of its cells.
    struct Segment
    {
        int row;
        int page;
        qreal y;
        int firstLine;
        int lineCount;
    };

    bool readGeometry();
    void cutIntoPages();
    int lineCount(int row, int column);
    void layOut(QTextLayout &layout, int column) const;
    void paintSegment(QPainter *painter, const Segment &segment) const;
    QString cellText(int row, int column) const;

    const TextTable &m_table;
    QPaintDevice *m_device;
    QSizeF m_pageSize;
    std::unique_ptr<QTextDocument> m_probe;

    bool m_valid = false;
    QVector<Column> m_columns;
    QTextOption m_option;
    qreal m_linePitch = 0;   // from the top of one line of a cell to the top of the next
    qreal m_lastLine = 0;    // height of a cell's last line
    qreal m_rowSpacing = 0;  // from the bottom of a row's tallest cell to the next row
    qreal m_pageInset = 0;   // the table's distance from the top and bottom of each page
    qreal m_firstRowTop = 0; // top of the first row on page 1, under the title row
    qreal m_titleBottom = 0;

    int m_pageCount = 1;
    QVector<Segment> m_segments;
    QVector<int> m_firstSegmentOfPage; // index into m_segments, one per page, plus the end
    QVector<int> m_firstSegmentOfRow;

    // Line counts per distinct text of each column; columns that repeat a few texts keep their
    // laid-out cells while pages are painted.
    QVector<QHash<QString, int>> m_lineCounts;
    mutable QVector<QHash<QString, std::shared_ptr<QTextLayout>>> m_layoutCache;
    QVector<bool> m_keepLayouts;
};
