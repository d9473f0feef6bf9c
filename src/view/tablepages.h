#pragma once

#include "tableprobe.h"
#include "texttable.h"

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QVector>

#include <memory>

class QPaintDevice;
class QPainter;
class QTextLayout;

// A TextTable cut into pages, painted one page at a time.
//
// Laying a table of thousands of rows out as one rich-text document takes seconds. Here the
// geometry is read once from a TableProbe, prepared exactly as the whole table would be. Every
// other row then costs one text layout per cell, with the same font, width and wrapping as in
// the document, so the time grows linearly with the rows and the page looks as the whole
// document would. Rows go to the next page whole; only a row taller than a page is continued line
// by line. A title row that is a header row (<thead>) stands at the top of every page, as the
// document repeats it.
class TablePages
{
public:
    TablePages(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize);
    ~TablePages();

    // False when the table's tags do not make a table of its column count; nothing but the
    // title row is painted then.
    bool isValid() const { return m_probe.isValid(); }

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

    void cutIntoPages();
    int lineCount(int row, int column);
    void layOut(QTextLayout &layout, int column) const;
    void paintSegment(QPainter *painter, const Segment &segment) const;
    QString cellText(int row, int column) const;

    const TextTable &m_table;
    QPaintDevice *m_device;
    QSizeF m_pageSize;
    TableProbe m_probe;
    // A text narrower than this share of its column needs no layout to count its lines.
    QVector<qreal> m_surelyOneLine;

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
