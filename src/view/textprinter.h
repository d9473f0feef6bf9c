#pragma once

#include <QLocale>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;
class PageText;
struct TextTable;

// Prints rich text in pages, each with a header, the body's share and a footer: into a PDF file,
// or on a printer chosen in the print dialog. Lengths are in millimetres, rule widths in points.
// The header and footer texts may hold "&page;", "&total;" and "&date;", replaced on every page by
// the page number, the page count and today's date.
class TextPrinter : public QObject
{
    Q_OBJECT

public:
    explicit TextPrinter(QObject *parent = nullptr);
    ~TextPrinter() override;

    // The paper of a country: Letter in Canada, the United States and its Minor Outlying Islands,
    // and when no country is known; A4 everywhere else.
    static QPageSize::PageSizeId paperSizeForCountry(QLocale::Country country);

    // Each setter stores 0 for a value it does not accept (see the .cpp for the limits).
    double leftMargin() const { return m_leftMargin; }
    void setLeftMargin(double margin);
    double rightMargin() const { return m_rightMargin; }
    void setRightMargin(double margin);
    double topMargin() const { return m_topMargin; }
    void setTopMargin(double margin);
    double bottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(double margin);
    void setMargins(double margin);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    double headerSize() const { return m_headerSize; }
    void setHeaderSize(double size);
    double headerRule() const { return m_headerRule; }
    void setHeaderRule(double points);
    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString &text);

    double footerSize() const { return m_footerSize; }
    void setFooterSize(double size);
    double footerRule() const { return m_footerRule; }
    void setFooterRule(double points);
    QString footerText() const { return m_footerText; }
    void setFooterText(const QString &text);

    QString content() const { return m_content; }
    void setContent(const QString &text);
    QString dateFormat() const { return m_dateFormat; }
    void setDateFormat(const QString &format);

    // The printer's page size, orientation and document name.
    QPageSize pageSize() const;
    void setPageSize(const QPageSize &size);
    QPageLayout::Orientation orientation() const;
    void setOrientation(QPageLayout::Orientation orientation);
    QString docName() const;
    void setDocName(const QString &name);

    // Renders into the PDF file `fileName` without a dialog: a copy of `document`, or the content
    // when there is none. The file takes its place only once complete; false when it could not be
    // written (an earlier file of that name is then left as it was).
    bool exportPdf(const QTextDocument *document, const QString &fileName);

    // The same for a body that is one table (see TablePages): the pages look as if the table were
    // laid out as one document, at a cost that grows linearly with its rows.
    bool exportPdf(const TextTable &body, const QString &fileName);

    // Prints such a table on `printer` (a printer chosen in a print dialog, or the one of a print
    // preview), in the same pages as exportPdf. False when printing failed or was aborted.
    bool print(const TextTable &body, QPrinter *printer);

    // Prints through the print dialog, titled `caption` or "Print Document". False when the
    // dialog was cancelled.
    bool printWithDialog(const QTextDocument *document, const QString &caption = QString());

    // Exports through a save dialog titled `caption` or "Export PDF", unless a file named
    // `fileName` exists, which is then replaced at once. A name without a suffix gets ".pdf".
    // False when the dialog was cancelled or the file could not be written.
    bool exportPdfWithDialog(const QTextDocument *document, const QString &caption = QString(),
                             const QString &fileName = QString());

    // The footer's height, in millimetres, that shows the whole footer text at the footer's width
    // on this printer (page numbers counted as five digits).
    double footerTextHeight() const;

    // The rectangles of a page painted on `device`, in its units.
    QRectF paperRect(const QPaintDevice *device) const;
    QRectF contentRect(const QPaintDevice *device) const;
    QRectF headerRect(const QPaintDevice *device) const;
    QRectF footerRect(const QPaintDevice *device) const;

    // Paints sheet `page` of `pageCount`: the header, the footer and that page of `document`.
    void paintPage(QPainter *painter, QTextDocument *document, int page, int pageCount);

    QPrinter *printer() const { return m_printer; }

public slots:
    // Renders the current document on `printer`; nothing without a printer or a document.
    void print(QPrinter *printer);

private:
    bool render(QPrinter *printer);
    // Renders `document` as the current document, which it is only for this one render.
    bool renderOnce(std::unique_ptr<QTextDocument> document, QPrinter *printer);
    // A copy of `document`, or the content when there is none.
    std::unique_ptr<QTextDocument> copyOrContent(const QTextDocument *document) const;
    // Runs the printer's page range with its copies, collation and page order, painting each
    // sheet with `paint`; false when painting could not start or the printer failed or aborted.
    bool paintSheets(QPrinter *printer, int pageCount, const std::function<void(QPainter *, int)> &paint);
    void paintHeaderAndFooter(QPainter *painter, int page, int pageCount);
    bool exportFile(const QString &fileName, const std::function<bool()> &render);
    QString withDate(QString text) const;
    // The header or footer text of a page, laid out for `device` at `size`; `cache` keeps it
    // for the following pages of the same render.
    QTextDocument *pageText(std::unique_ptr<PageText> &cache, const QString &text, QPaintDevice *device,
                            const QSizeF &size, int page, int pageCount);
    double toDevice(double millimetres, double dpi) const;
    QRect printerPaperRect() const;

    QWidget *m_parentWidget = nullptr;
    QPrinter *m_printer = nullptr;
    QTextDocument *m_document = nullptr;
    double m_leftMargin = 5;
    double m_rightMargin = 5;
    double m_topMargin = 5;
    double m_bottomMargin = 5;
    double m_spacing = 5;
    double m_headerSize = 0;
    double m_headerRule = 0.5;
    QString m_headerText;
    double m_footerSize = 0;
    double m_footerRule = 0.5;
    QString m_footerText;
    QString m_content;
    QString m_dateFormat;
    std::unique_ptr<PageText> m_headerCache;
    std::unique_ptr<PageText> m_footerCache;
};
