/*
 * Lays out a miniature of the table, its title row and one sample row, and reads back where the
 * rich-text engine put things. The constructor builds the HTML, prepares the document for the
 * device and then calls readGeometry(), which fills the columns and line metrics or reports that
 * the tags made some other table. The width methods lay out single texts with the fonts and text
 * option found there, so they need a valid probe.
 */
#include "tableprobe.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace {

// Each cell of the sample row holds two lines, so that the pitch of a cell's lines can be read.
const QString kSampleCell = QStringLiteral("<td>0<br>0</td>");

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

// Wider than any page: a text laid out in a line this wide stays on one line.
constexpr qreal kUnboundedLine = 1e6;

QFont blockFont(const QTextBlock &block, const QFont &documentFont)
{
    // Attributes the cell's markup leaves unset are filled in from the document's default font.
    return block.begin().fragment().charFormat().font().resolve(documentFont);
}

} // namespace

void prepareDocumentForPages(QTextDocument *document, QPaintDevice *device, const QSizeF &pageSize)
{
    document->setUseDesignMetrics(true);
    // Text is measured in this device's resolution, so the page size set next must be in the
    // device's pixels.
    document->documentLayout()->setPaintDevice(device);
    document->setPageSize(pageSize);
    QTextFrameFormat rootFormat = document->rootFrame()->frameFormat();
    rootFormat.setMargin(0);
    document->rootFrame()->setFrameFormat(rootFormat);
}

TableProbe::TableProbe(const TextTable &table, QPaintDevice *device, const QSizeF &pageSize)
    : m_device(device), m_pageSize(pageSize), m_document(std::make_unique<QTextDocument>())
{
    QString sampleRow = QStringLiteral("<tr>");
    for (int column = 0; column < table.columnCount; ++column)
        sampleRow += kSampleCell;
    sampleRow += QStringLiteral("</tr>");
    // Read first: reading rich text resets the root frame's margin.
    m_document->setHtml(table.tableTag + table.titleRow + sampleRow + QStringLiteral("</table>"));
    prepareDocumentForPages(m_document.get(), device, pageSize);
    // The column count is tested first because readGeometry() reads cells of column 0.
    m_valid = table.columnCount >= 1 && readGeometry(table.columnCount);
}

TableProbe::~TableProbe() = default;

bool TableProbe::readGeometry(int columnCount)
{
    QTextTable *table = firstTable(m_document.get());
    // Exactly the title row and the sample row are expected; a title that makes two rows gives
    // three and is refused.
    if (!table || table->rows() != 2 || table->columns() != columnCount)
        return false;
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    m_repeatsTitle = table->format().headerRowCount() > 0;

    qreal titleTop = m_pageSize.height();
    for (int column = 0; column < columnCount; ++column) {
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
    // The sample is one pitch plus a last line high: 30 pixels with a pitch of 16 leave 14. A cell
    // of three lines is then 2 * 16 + 14 = 46 pixels high.
    m_lastLine = sampleRect.height() - m_linePitch;
    m_option = sample->textOption();
    m_firstRowTop = sampleRect.top();
    // The gap between title and first row stands for the gap between any two rows.
    m_rowSpacing = m_firstRowTop - m_titleBottom;
    m_pageInset = titleTop;

    for (int column = 0; column < columnCount; ++column) {
        const QTextBlock block = cellBlock(table, 1, column);
        const QTextLayout *cell = block.layout();
        const QTextBlock title = cellBlock(table, 0, column);
        Column geometry;
        // The line's x is relative to its block, so the block's left edge is added to get a
        // position on the page.
        geometry.x = layout->blockBoundingRect(block).left() + cell->lineAt(0).x();
        geometry.width = cell->lineAt(0).width();
        geometry.font = blockFont(block, m_document->defaultFont());
        geometry.title = title.text();
        geometry.titleFont = blockFont(title, m_document->defaultFont());
        m_columns.append(geometry);
    }
    return m_linePitch > 0 && m_lastLine > 0;
}

qreal TableProbe::naturalWidth(const QString &text, const QFont &font) const
{
    QTextLayout layout(text, font, m_device);
    // With the cells' own option and device, the width can be compared directly with
    // Column::width.
    layout.setTextOption(m_option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(kUnboundedLine);
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

qreal TableProbe::oneLineWidth(const QString &text, int column) const
{
    return naturalWidth(text, m_columns.at(column).font);
}

qreal TableProbe::titleWidth(int column) const
{
    return naturalWidth(m_columns.at(column).title, m_columns.at(column).titleFont);
}
