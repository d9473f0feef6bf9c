#include "tablepages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The font's plain advance and the layout's design-metrics width of a text differ by far less
// than this share of a column; a text that much narrower than its column is one line for sure.
constexpr qreal kSureFit = 0.95;

} // namespace

TablePages::TablePages(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize)
    : m_table(table), m_device(device), m_pageSize(pageSize), m_probe(table, device, pageSize)
{
    if (!m_probe.isValid())
        return;
    for (const TableProbe::Column &column : m_probe.columns())
        m_surelyOneLine.append(column.width * kSureFit);
    cutIntoPages();
}

TablePages::~TablePages() = default;

QString TablePages::cellText(int row, int column) const
{
    // Rich text folds runs of white space into one blank, and so does the painted cell.
    return m_table.cell(row, column).simplified();
}

void TablePages::layOut(QTextLayout &layout, int column) const
{
    layout.setTextOption(m_probe.textOption());
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (int index = 0;; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_probe.columns().at(column).width);
        line.setPosition(QPointF(0, index * m_probe.linePitch()));
    }
    layout.endLayout();
}

int TablePages::lineCount(int row, int column)
{
    const QString text = cellText(row, column);
    QHash<QString, int> &known = m_lineCounts[column];
    const auto found = known.constFind(text);
    if (found != known.constEnd())
        return found.value();
    const QFont &font = m_probe.columns().at(column).font;
    int count = 1;
    if (QFontMetricsF(font, m_device).horizontalAdvance(text) >= m_surelyOneLine.at(column)) {
        QTextLayout layout(text, font, m_device);
        layOut(layout, column);
        // An empty cell still holds one (empty) line.
        count = std::max(1, layout.lineCount());
    }
    known.insert(text, count);
    return count;
}

void TablePages::cutIntoPages()
{
    const int rows = m_table.rowCount();
    const int columns = m_table.columnCount;
    m_lineCounts.resize(columns);
    m_layoutCache.resize(columns);
    m_keepLayouts.fill(false, columns);
    m_segments.reserve(rows);
    m_firstSegmentOfRow.reserve(rows);

    const qreal pitch = m_probe.linePitch();
    const qreal lastLine = m_probe.lastLine();
    const qreal bottom = m_pageSize.height() - m_probe.pageInset();
    // Under the repeated title row, every page begins where the first one does.
    const qreal pageTop = m_probe.repeatsTitle() ? m_probe.firstRowTop() : m_probe.pageInset();
    int page = 1;
    qreal y = m_probe.firstRowTop();
    bool pageEmpty = false;
    m_firstSegmentOfPage = {0};
    auto newPage = [&] {
        ++page;
        y = pageTop;
        pageEmpty = true;
        m_firstSegmentOfPage.append(m_segments.size());
    };

    for (int row = 0; row < rows; ++row) {
        int lines = 1;
        for (int column = 0; column < columns; ++column)
            lines = std::max(lines, lineCount(row, column));
        const qreal height = (lines - 1) * pitch + lastLine;
        m_firstSegmentOfRow.append(m_segments.size());

        const bool fitsOnAPage = pageTop + height <= bottom;
        if (y + height > bottom && !pageEmpty && (fitsOnAPage || y + lastLine > bottom))
            newPage();
        if (y + height <= bottom || lines == 1) {
            m_segments.append({row, page, y, 0, lines});
        } else {
            // Taller than a page: it begins where it is and each page takes the lines that fit.
            int firstLine = 0;
            while (firstLine < lines) {
                int count = 1;
                while (firstLine + count < lines && y + count * pitch + lastLine <= bottom)
                    ++count;
                m_segments.append({row, page, y, firstLine, count});
                firstLine += count;
                if (firstLine < lines)
                    newPage();
            }
        }
        y = m_segments.last().y + (m_segments.last().lineCount - 1) * pitch + lastLine + m_probe.rowSpacing();
        pageEmpty = false;
    }
    m_pageCount = page;
    m_firstSegmentOfPage.append(m_segments.size());

    // Columns that repeat a few texts (devices, users, events) keep their laid-out cells while
    // the pages are painted; columns of distinct texts (numbers, dates) lay each cell out anew.
    for (int column = 0; column < columns; ++column)
        m_keepLayouts[column] = m_lineCounts.at(column).size() * 4 <= rows;
}

TablePages::Place TablePages::placeOf(int row) const
{
    if (!isValid() || row < 0 || row >= m_firstSegmentOfRow.size())
        return {0, 0};
    const Segment &segment = m_segments.at(m_firstSegmentOfRow.at(row));
    return {segment.page, segment.y};
}

void TablePages::paintPage(QPainter *painter, int page) const
{
    if (page < 1 || page > m_pageCount)
        return;
    if (page == 1 || (isValid() && m_probe.repeatsTitle())) {
        // The title row is painted by the document that holds it, as the whole table would be.
        const qreal titleClip = isValid() ? m_probe.titleBottom() + m_probe.rowSpacing() / 2 : m_pageSize.height();
        m_probe.document()->drawContents(painter, QRectF(0, 0, m_pageSize.width(), titleClip));
    }
    if (!isValid())
        return;
    painter->save();
    painter->setPen(QPalette().color(QPalette::Text));
    for (int index = m_firstSegmentOfPage.at(page - 1); index < m_firstSegmentOfPage.at(page); ++index)
        paintSegment(painter, m_segments.at(index));
    painter->restore();
}

void TablePages::paintSegment(QPainter *painter, const Segment &segment) const
{
    for (int column = 0; column < m_table.columnCount; ++column) {
        const QString text = cellText(segment.row, column);
        std::shared_ptr<QTextLayout> layout;
        if (m_keepLayouts.at(column))
            layout = m_layoutCache[column].value(text);
        if (!layout) {
            layout = std::make_shared<QTextLayout>(text, m_probe.columns().at(column).font, m_device);
            layOut(*layout, column);
            if (m_keepLayouts.at(column))
                m_layoutCache[column].insert(text, layout);
        }
        const QPointF origin(m_probe.columns().at(column).x, segment.y - segment.firstLine * m_probe.linePitch());
        const int end = std::min(layout->lineCount(), segment.firstLine + segment.lineCount);
        for (int line = segment.firstLine; line < end; ++line)
            layout->lineAt(line).draw(painter, origin);
    }
}
