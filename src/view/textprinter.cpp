/*
 * Prints and exports rich text or a TextTable as pages with margins, a header and a footer.
 * Lengths are kept in millimetres, and the rect methods turn them into pixels of the device being
 * painted. Documents go through renderOnce() and render(), tables through TablePages, and both end
 * in paintSheets(), which chooses pages and copies and calls back to paint a sheet. Exports wrap
 * this in exportFile(), which checks a temporary file before it is committed. The settings and the
 * printer are shared by these paths, so they must be set before a job starts.
 */
#include "textprinter.h"

#include "pagetext.h"
#include "replacingfile.h"
#include "tablepages.h"
#include "texttable.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Millimetres to inches as this printer has always converted them (slightly above 1 / 25.4).
constexpr double kInchesPerMillimetre = 0.039370147;
constexpr double kPointsPerInch = 72.0;

const QString kDateToken = QStringLiteral("&date;");
// Stands for the page numbers when the footer's height is measured before the pages are known.
const QString kWidestPageNumber = QStringLiteral("99999");

// A PDF ends with "startxref", the offset of its cross-reference table, and "%%EOF". A write
// that failed on the way (a full disk, a size limit) leaves no such ending, or an offset that
// misses the table, even where the PDF writer did not notice.
bool pdfIsComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 32)
        return false;
    // The ending is looked for in the last 1024 bytes, or in the whole file if it is shorter.
    const qint64 tailSize = std::min<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    // A PDF can hold several of these keywords; the last one counts.
    const int keyword = tail.lastIndexOf("startxref");
    if (keyword < 0)
        return false;
    bool ok = false;
    // 9 and 5 are the lengths of "startxref" and "%%EOF". For a tail of "startxref", newline,
    // "1234", newline, "%%EOF" (20 bytes, keyword at 0), the 6 bytes from position 9 are taken and
    // trimmed to 1234.
    const qint64 offset = tail.mid(keyword + 9, tail.size() - 5 - keyword - 9).trimmed().toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= file.size() || !file.seek(offset))
        return false;
    // The offset must lead to a plain cross-reference table, which begins with this word.
    return file.read(4) == "xref";
}

// The line under the header or over the footer.
void drawRule(QPainter *painter, double left, double right, double y, double width)
{
    painter->save();
    painter->setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QLineF(left, y, right, y));
    painter->restore();
}

} // namespace

TextPrinter::TextPrinter(QObject *parent)
    : QObject(parent), m_parentWidget(qobject_cast<QWidget *>(parent)),
      m_printer(new QPrinter(QPrinter::HighResolution))
{
    // With the full page and no printer margins, the origin is the paper's corner; the margins are
    // added by the rect methods instead.
    m_printer->setFullPage(true);
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setPageSize(QPageSize(paperSizeForCountry(QLocale::system().country())));
}

TextPrinter::~TextPrinter()
{
    delete m_printer;
}

QPageSize::PageSizeId TextPrinter::paperSizeForCountry(QLocale::Country country)
{
    // The C locale has no country and reports AnyCountry, so it gets Letter too.
    switch (country) {
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
    case QLocale::AnyCountry:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

// The limits compare millimetres with the paper's size in printer pixels, both ends counted, in
// integer halves, quarters and eighths: so they only keep out zero, negative and absurd values.
QRect TextPrinter::printerPaperRect() const
{
    return m_printer->pageLayout().fullRectPixels(m_printer->resolution());
}

void TextPrinter::setLeftMargin(double margin)
{
    // A value out of range becomes 0 and is not clamped to the limit. On paper 9921 pixels wide
    // the limit is 4960, so 20 is kept and -5 gives 0. The paper set at this moment counts; a
    // later change of size does not test the margin again.
    m_leftMargin = margin > 0 && margin < printerPaperRect().width() / 2 ? margin : 0;
}

void TextPrinter::setRightMargin(double margin)
{
    m_rightMargin = margin > 0 && margin < printerPaperRect().width() / 2 ? margin : 0;
}

void TextPrinter::setTopMargin(double margin)
{
    m_topMargin = margin > 0 && margin < printerPaperRect().height() / 4 ? margin : 0;
}

void TextPrinter::setBottomMargin(double margin)
{
    m_bottomMargin = margin > 0 && margin < printerPaperRect().height() / 4 ? margin : 0;
}

void TextPrinter::setMargins(double margin)
{
    const QRect paper = printerPaperRect();
    // One value serves all four sides, so it must pass both the height and the width limit, or all
    // four margins become 0.
    const double value = margin > 0 && margin < paper.height() / 2 && margin < paper.width() / 2 ? margin : 0;
    m_leftMargin = m_rightMargin = m_topMargin = m_bottomMargin = value;
}

void TextPrinter::setSpacing(double spacing)
{
    m_spacing = spacing > 0 && spacing <= printerPaperRect().height() / 8 ? spacing : 0;
}

void TextPrinter::setHeaderSize(double size)
{
    // Size 0 switches the header off: it is not painted, and contentRect() reserves neither its
    // height nor the spacing.
    m_headerSize = size > 0 && size <= printerPaperRect().height() / 8 ? size : 0;
}

void TextPrinter::setHeaderRule(double points)
{
    m_headerRule = std::max(0.0, points);
}

void TextPrinter::setHeaderText(const QString &text)
{
    m_headerText = text;
}

void TextPrinter::setFooterSize(double size)
{
    m_footerSize = size > 0 && size <= printerPaperRect().height() / 8 ? size : 0;
}

void TextPrinter::setFooterRule(double points)
{
    m_footerRule = std::max(0.0, points);
}

void TextPrinter::setFooterText(const QString &text)
{
    m_footerText = text;
}

void TextPrinter::setContent(const QString &text)
{
    // Rich text, used by copyOrContent() when the caller passes no document.
    m_content = text;
}

void TextPrinter::setDateFormat(const QString &format)
{
    m_dateFormat = format;
}

QPageSize TextPrinter::pageSize() const
{
    return m_printer->pageLayout().pageSize();
}

void TextPrinter::setPageSize(const QPageSize &size)
{
    m_printer->setPageSize(size);
}

QPageLayout::Orientation TextPrinter::orientation() const
{
    return m_printer->pageLayout().orientation();
}

void TextPrinter::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
}

QString TextPrinter::docName() const
{
    return m_printer->docName();
}

void TextPrinter::setDocName(const QString &name)
{
    m_printer->setDocName(name);
}

double TextPrinter::toDevice(double millimetres, double dpi) const
{
    // For example, 10 mm at 1200 dots per inch are about 472.4 pixels.
    return millimetres * kInchesPerMillimetre * dpi;
}

QRectF TextPrinter::paperRect(const QPaintDevice *device) const
{
    const QRect paper = printerPaperRect();
    // The paper is known in printer pixels and is scaled by the ratio of the resolutions: 9921
    // pixels at 1200 dots per inch become 793.68 on a device with 96.
    return QRectF(paper.x(), paper.y(), paper.width() * device->logicalDpiX() / double(m_printer->logicalDpiX()),
                  paper.height() * device->logicalDpiY() / double(m_printer->logicalDpiY()));
}

QRectF TextPrinter::contentRect(const QPaintDevice *device) const
{
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    QRectF rect = paperRect(device).adjusted(toDevice(m_leftMargin, dpiX), toDevice(m_topMargin, dpiY),
                                             -toDevice(m_rightMargin, dpiX), -toDevice(m_bottomMargin, dpiY));
    // The spacing counts only together with a header or footer. A top margin of 10 mm, a header of
    // 15 and a spacing of 5 let the content begin 30 mm below the paper's edge.
    if (m_headerSize > 0)
        rect.setTop(rect.top() + toDevice(m_headerSize + m_spacing, dpiY));
    if (m_footerSize > 0)
        rect.setBottom(rect.bottom() - toDevice(m_footerSize + m_spacing, dpiY));
    return rect;
}

QRectF TextPrinter::headerRect(const QPaintDevice *device) const
{
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    const QRectF paper = paperRect(device);
    return QRectF(paper.x() + toDevice(m_leftMargin, dpiX), paper.y() + toDevice(m_topMargin, dpiY),
                  paper.width() - toDevice(m_leftMargin + m_rightMargin, dpiX), toDevice(m_headerSize, dpiY));
}

QRectF TextPrinter::footerRect(const QPaintDevice *device) const
{
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    const QRectF paper = paperRect(device);
    // Measured up from the paper's lower edge: on paper 297 mm high, a bottom margin of 10 and a
    // footer of 12 put its top at 275 mm.
    return QRectF(paper.x() + toDevice(m_leftMargin, dpiX),
                  paper.y() + paper.height() - toDevice(m_bottomMargin + m_footerSize, dpiY),
                  paper.width() - toDevice(m_leftMargin + m_rightMargin, dpiX), toDevice(m_footerSize, dpiY));
}

QString TextPrinter::withDate(QString text) const
{
    const QDate today = QDate::currentDate();
    // The text is a copy, so the stored header or footer keeps its token and gets the current date
    // at each use. An empty format means Qt's own text form.
    return text.replace(kDateToken, m_dateFormat.isEmpty() ? today.toString(Qt::TextDate) : today.toString(m_dateFormat));
}

QTextDocument *TextPrinter::pageText(std::unique_ptr<PageText> &cache, const QString &text, QPaintDevice *device,
                                     const QSizeF &size, int page, int pageCount)
{
    const QString html = withDate(text);
    // The date is already in the text compared here, while page numbers are left to forPage(), so
    // one cached PageText can serve a whole job. Use the returned document before the cache is
    // rebuilt or reset.
    if (!cache || !cache->madeFor(html, device, size))
        cache = std::make_unique<PageText>(html, device, size);
    return cache->forPage(page, pageCount);
}

double TextPrinter::footerTextHeight() const
{
    QString text = withDate(m_footerText);
    // Five digits for both numbers keep the measured text from being narrower than the real one,
    // which could wrap into fewer lines.
    text.replace(PageText::pageToken, kWidestPageNumber).replace(PageText::totalToken, kWidestPageNumber);
    QTextDocument document;
    document.setUseDesignMetrics(true);
    document.documentLayout()->setPaintDevice(m_printer);
    document.setHtml(text);
    document.setTextWidth(footerRect(m_printer).width());
    // The inverse of toDevice(), so the result is in millimetres like the footer size.
    return document.size().height() / (kInchesPerMillimetre * m_printer->logicalDpiY());
}

void TextPrinter::paintHeaderAndFooter(QPainter *painter, int page, int pageCount)
{
    QPaintDevice *device = painter->device();
    const double point = device->logicalDpiY() / kPointsPerInch;

    if (m_headerSize > 0) {
        const QRectF rect = headerRect(device);
        if (m_headerRule > 0) {
            const double width = m_headerRule * point;
            // The rule's centre lies half its width plus one point below the header, so its upper
            // edge keeps one point of distance. A rule of 2 points covers points 1 to 3.
            drawRule(painter, rect.left(), rect.right(), rect.bottom() + width / 2 + point, width);
        }
        QTextDocument *text = pageText(m_headerCache, m_headerText, device, rect.size(), page, pageCount);
        // Bottom-aligned: a text taller than the header grows upwards and is not cut.
        const double height = text->size().height();
        painter->save();
        painter->translate(rect.left(), rect.bottom() - height);
        text->drawContents(painter, QRectF(0, 0, rect.width(), height));
        painter->restore();
    }

    if (m_footerSize > 0) {
        const QRectF rect = footerRect(device);
        if (m_footerRule > 0) {
            const double width = m_footerRule * point;
            drawRule(painter, rect.left(), rect.right(), rect.top() - width / 2 - point, width);
        }
        QTextDocument *text = pageText(m_footerCache, m_footerText, device, rect.size(), page, pageCount);
        painter->save();
        painter->translate(rect.topLeft());
        // The footer's text starts at the top of its area, and what reaches below that area is
        // clipped, unlike in the header.
        text->drawContents(painter, QRectF(0, 0, rect.width(), rect.height()));
        painter->restore();
    }
}

void TextPrinter::paintPage(QPainter *painter, QTextDocument *document, int page, int pageCount)
{
    paintHeaderAndFooter(painter, page, pageCount);
    const QRectF content = contentRect(painter->device());
    // The document is one tall strip of pages. With a content height of 1000, page 3 starts at
    // 2000, and the translation moves that point to the top of the content area. This holds only
    // if the document's page size equals the content size, as render() sets it.
    const double top = (page - 1) * content.height();
    painter->save();
    painter->translate(content.left(), content.top() - top);
    document->drawContents(painter, QRectF(0, top, content.width(), content.height()));
    painter->restore();
}

bool TextPrinter::paintSheets(QPrinter *printer, int pageCount,
                              const std::function<void(QPainter *, int)> &paint)
{
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    int from = printer->fromPage();
    int to = printer->toPage();
    // Both ends are 0 when no range was chosen, which means all pages.
    if (from == 0 && to == 0) {
        from = 1;
        to = pageCount;
    }
    from = std::max(from, 1);
    to = std::min(to, pageCount);

    // A printer that makes the copies itself gets each sheet once.
    const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
    const bool collate = printer->collateCopies();
    const int runs = collate ? 1 : copies;
    const int copiesOfPage = collate ? copies : 1;
    const bool lastFirst = printer->pageOrder() == QPrinter::LastPageFirst;

    bool firstSheet = true;
    bool stopped = false;
    for (int run = 0; run < runs && !stopped; ++run) {
        for (int step = 0; step <= to - from && !stopped; ++step) {
            // For pages 2 to 4 the order is 4, 3, 2 with the last page first, otherwise 2, 3, 4.
            const int page = lastFirst ? to - step : from + step;
            for (int copy = 0; copy < copiesOfPage && !stopped; ++copy) {
                // Tested before every sheet, so a cancelled or failed job stops without painting
                // the rest.
                stopped = printer->printerState() == QPrinter::Aborted || printer->printerState() == QPrinter::Error;
                if (stopped)
                    break;
                // begin() has already opened the first page. A new one is started only between
                // sheets, so no blank sheet comes first or last.
                if (!firstSheet)
                    printer->newPage();
                firstSheet = false;
                paint(&painter, page);
            }
        }
    }
    // The laid-out header and footer belong to this render's device.
    m_headerCache.reset();
    m_footerCache.reset();
    // end() stands first so that it runs even after a stop. It finishes the output, and errors
    // that show up then are seen by the state test behind it.
    return painter.end() && !stopped && printer->printerState() != QPrinter::Error;
}

bool TextPrinter::render(QPrinter *printer)
{
    if (!printer || !m_document)
        return false;
    // This must come before pageCount(), which depends on the page size and the device's metrics.
    prepareDocumentForPages(m_document, printer, contentRect(printer).size());
    const int pageCount = m_document->pageCount();
    return paintSheets(printer, pageCount, [this, pageCount](QPainter *painter, int page) {
        paintPage(painter, m_document, page, pageCount);
    });
}

void TextPrinter::print(QPrinter *printer)
{
    render(printer);
}

bool TextPrinter::exportFile(const QString &fileName, const std::function<bool()> &renderBody)
{
    ReplacingFile file(fileName);
    if (!file.open())
        return false;
    // Set explicitly, so that the format does not depend on the suffix of the temporary name.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(file.temporaryPath());
    const bool rendered = renderBody();
    // Cleared whether or not the rendering worked, so that a later job is not sent to the
    // temporary path.
    m_printer->setOutputFileName(QString());
    // The order matters: the file is checked after the painter has ended, and commit() is reached
    // only by a complete PDF.
    return rendered && pdfIsComplete(file.temporaryPath()) && file.commit();
}

bool TextPrinter::renderOnce(std::unique_ptr<QTextDocument> document, QPrinter *printer)
{
    // The member only borrows the document for this one render; it is cleared before the document
    // is destroyed on return.
    m_document = document.get();
    const bool rendered = render(printer);
    m_document = nullptr;
    return rendered;
}

std::unique_ptr<QTextDocument> TextPrinter::copyOrContent(const QTextDocument *document) const
{
    // Rendering changes the page size, root margin and paint device, so it works on a clone and
    // the caller's document stays as it was.
    if (document)
        return std::unique_ptr<QTextDocument>(document->clone());
    auto content = std::make_unique<QTextDocument>();
    content->setHtml(m_content);
    return content;
}

bool TextPrinter::exportPdf(const QTextDocument *document, const QString &fileName)
{
    return exportFile(fileName, [this, document] { return renderOnce(copyOrContent(document), m_printer); });
}

bool TextPrinter::exportPdf(const TextTable &body, const QString &fileName)
{
    return exportFile(fileName, [this, &body] { return print(body, m_printer); });
}

bool TextPrinter::print(const TextTable &body, QPrinter *printer)
{
    if (!printer)
        return false;
    const QRectF content = contentRect(printer);
    // TablePages keeps a reference to the table and the device pointer, so both must live until
    // the last page is painted.
    const TablePages pages(body, printer, content.size());
    if (!pages.isValid()) {
        // A table whose tags the row painter cannot read is printed as one document.
        auto whole = std::make_unique<QTextDocument>();
        whole->setHtml(body.html());
        return renderOnce(std::move(whole), printer);
    }
    const int pageCount = pages.pageCount();
    return paintSheets(printer, pageCount, [&](QPainter *painter, int page) {
        paintHeaderAndFooter(painter, page, pageCount);
        painter->save();
        painter->translate(content.topLeft());
        // Keeps rows out of the margins, header and footer. The restore below lifts the clip
        // before the next page's header is painted.
        painter->setClipRect(QRectF(QPointF(0, 0), content.size()), Qt::IntersectClip);
        pages.paintPage(painter, page);
        painter->restore();
    });
}

bool TextPrinter::printWithDialog(const QTextDocument *document, const QString &caption)
{
    // An export leaves the printer set up for PDF, so the native format is chosen again before the
    // dialog opens.
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName(QString());
    QPrintDialog dialog(m_printer, m_parentWidget);
    dialog.setWindowTitle(caption.isEmpty() ? tr("Print Document") : caption);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The dialog has stored its choices in the printer, and the page range and copies are read
    // from there. The return value tells that the user accepted, not how the render ended.
    renderOnce(copyOrContent(document), m_printer);
    return true;
}

bool TextPrinter::exportPdfWithDialog(const QTextDocument *document, const QString &caption, const QString &fileName)
{
    QString name = fileName;
    // The user is asked unless the name belongs to an existing file, which is then replaced
    // without a question. A name not yet in use becomes the dialog's suggestion.
    if (name.isEmpty() || !QFileInfo::exists(name)) {
        name = QFileDialog::getSaveFileName(m_parentWidget, caption.isEmpty() ? tr("Export PDF") : caption,
                                            fileName, QStringLiteral("*.pdf"));
        if (name.isEmpty())
            return false;
        // "report" becomes "report.pdf", while "report.txt" is kept as typed.
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".pdf");
    }
    return exportPdf(document, name);
}
