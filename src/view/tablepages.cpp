#include "tablepages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Each cell of the sample row holds two lines, so that the pitch of a cell's lines can be read.
const QString kSampleCell = QStringLiteral("<td>0<br>0</td>");

// The font's plain advance and the layout's design-metrics width of a text differ by far less
// than this share of a column; a text that much narrower than its column is one line for sure.
constexpr qreal kSureFit = 0.95;

QTextTable *firstTable(QTextDocument *document)
{
    for (QTextFrame *frame : document->rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

QTextBlock cellBlock(QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).firstCursorPosition().block();
}

} // namespace

void prepareDocumentForPages(QTextDocument *document, QPaintDevice *device, const QSizeF &pageSize)
{
    document->setUseDesignMetrics(true);
    document->documentLayout()->setPaintDevice(device);
    document->setPageSize(pageSize);
    QTextFrameFormat rootFormat = document->rootFrame()->frameFormat();
    rootFormat.setMargin(0);
    document->rootFrame()->setFrameFormat(rootFormat);
}

TablePages::TablePages(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize)
    : m_table(table), m_device(device), m_pageSize(pageSize), m_probe(std::make_unique<QTextDocument>())
{
    QString sampleRow = QStringLiteral("<tr>");
    for (int column = 0; column < table.columnCount; ++column)
        sampleRow += kSampleCell;
    sampleRow += QStringLiteral("</tr>");
    // Read first: reading rich text resets the root frame's margin.
    m_probe->setHtml(table.tableTag + table.titleRow + sampleRow + QStringLiteral("</table>"));
    prepareDocumentForPages(m_probe.get(), device, pageSize);

    m_valid = readGeometry();
    if (m_valid)
        cutIntoPages();
}

TablePages::~TablePages() = default;

bool TablePages::readGeometry()
{
    QTextTable *table = firstTable(m_probe.get());
    if (!table || table->rows() != 2 || table->columns() != m_table.columnCount || m_table.columnCount < 1)
        return false;
    QAbstractTextDocumentLayout *layout = m_probe->documentLayout();

    qreal titleTop = m_pageSize.height();
    for (int column = 0; column < m_table.columnCount; ++column) {
        const QRectF title = layout->blockBoundingRect(cellBlock(table, 0, column));
        titleTop = std::min(titleTop, title.top());
        m_titleBottom = std::max(m_titleBottom, title.bottom());
    }

    const QTextBlock first = cellBlock(table, 1, 0);
    const QTextLayout *sample = first.layout();
    if (sample->lineCount() != 2)
        return false;
    const QRectF sampleRect = layout->blockBoundingRect(first);
    m_linePitch = sample->lineAt(1).y() - sample->lineAt(0).y();
    m_lastLine = sampleRect.height() - m_linePitch;
    m_option = sample->textOption();
    m_firstRowTop = sampleRect.top();
    m_rowSpacing = m_firstRowTop - m_titleBottom;
    m_pageInset = titleTop;

    for (int column = 0; column < m_table.columnCount; ++column) {
        const QTextBlock block = cellBlock(table, 1, column);
        const QTextLayout *cell = block.layout();
        Column geometry;
        geometry.x = layout->blockBoundingRect(block).left() + cell->lineAt(0).x();
        geometry.width = cell->lineAt(0).width();
        geometry.font = block.begin().fragment().charFormat().font().resolve(m_probe->defaultFont());
        geometry.surelyOneLine = geometry.width * kSureFit;
        m_columns.append(geometry);
    }
    return m_linePitch > 0 && m_lastLine > 0;
}

QString TablePages::cellText(int row, int column) const
{
    // Rich text folds runs of white space into one blank, and so does the painted cell.
    return m_table.cell(row, column).simplified();
}

void TablePages::layOut(QTextLayout &layout, int column) const
{
    layout.setTextOption(m_option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (int index = 0;; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_columns.at(column).width);
        line.setPosition(QPointF(0, index * m_linePitch));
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
    const Column &geometry = m_columns.at(column);
    int count = 1;
    if (QFontMetricsF(geometry.font, m_device).horizontalAdvance(text) >= geometry.surelyOneLine) {
        QTextLayout layout(text, geometry.font, m_device);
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

    const qreal bottom = m_pageSize.height() - m_pageInset;
    int page = 1;
    qreal y = m_firstRowTop;
    bool pageEmpty = false;
    m_firstSegmentOfPage = {0};
    auto newPage = [&] {
        ++page;
        y = m_pageInset;
        pageEmpty = true;
        m_firstSegmentOfPage.append(m_segments.size());
    };

    for (int row = 0; row < rows; ++row) {
        int lines = 1;
        for (int column = 0; column < columns; ++column)
            lines = std::max(lines, lineCount(row, column));
        const qreal height = (lines - 1) * m_linePitch + m_lastLine;
        m_firstSegmentOfRow.append(m_segments.size());

        const bool fitsOnAPage = m_pageInset + height <= bottom;
        if (y + height > bottom && !pageEmpty && (fitsOnAPage || y + m_lastLine > bottom))
            newPage();
        if (y + height <= bottom || lines == 1) {
            m_segments.append({row, page, y, 0, lines});
        } else {
            // Taller than a page: it begins where it is and each page takes the lines that fit.
            int firstLine = 0;
            while (firstLine < lines) {
                int count = 1;
                while (firstLine + count < lines && y + count * m_linePitch + m_lastLine <= bottom)
                    ++count;
                m_segments.append({row, page, y, firstLine, count});
                firstLine += count;
                if (firstLine < lines)
                    newPage();
            }
        }
        y = m_segments.last().y + (m_segments.last().lineCount - 1) * m_linePitch + m_lastLine + m_rowSpacing;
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
    if (!m_valid || row < 0 || row >= m_firstSegmentOfRow.size())
        return {0, 0};
    const Segment &segment = m_segments.at(m_firstSegmentOfRow.at(row));
    return {segment.page, segment.y};
}

void TablePages::paintPage(QPainter *painter, int page) const
{
    if (page < 1 || page > m_pageCount)
        return;
    if (page == 1) {
        // The title row is painted by the document that holds it, as the whole table would be.
        const qreal titleClip = m_valid ? m_titleBottom + m_rowSpacing / 2 : m_pageSize.height();
        m_probe->drawContents(painter, QRectF(0, 0, m_pageSize.width(), titleClip));
    }
    if (!m_valid)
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
            layout = std::make_shared<QTextLayout>(text, m_columns.at(column).font, m_device);
            layOut(*layout, column);
            if (m_keepLayouts.at(column))
                m_layoutCache[column].insert(text, layout);
        }
        const QPointF origin(m_columns.at(column).x, segment.y - segment.firstLine * m_linePitch);
        const int end = std::min(layout->lineCount(), segment.firstLine + segment.lineCount);
        for (int line = segment.firstLine; line < end; ++line)
            layout->lineAt(line).draw(painter, origin);
    }
}
