#include "pagetext.h"

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextDocument>

const QString PageText::pageToken = QStringLiteral("&page;");
const QString PageText::totalToken = QStringLiteral("&total;");

PageText::PageText(const QString &html, QPaintDevice *device, const QSizeF &pageSize)
    : m_html(html), m_device(device), m_width(pageSize.width()), m_height(pageSize.height())
{
    const int tokenCount = html.count(pageToken) + html.count(totalToken);
    makeDocument(html);
    if (tokenCount == 0) {
        m_editable = true;
        return;
    }
    // The rich-text reader keeps an unknown entity such as "&page;" as its text, so a token that
    // stands in the text can be found and replaced in the document. One inside a tag or an
    // attribute cannot; then the text is read anew for every page.
    for (const QString &token : {pageToken, totalToken}) {
        QTextCursor found = m_document->find(token);
        while (!found.isNull()) {
            m_tokens.append({found, found.charFormat(), token == pageToken});
            found = m_document->find(token, found);
        }
    }
    m_editable = m_tokens.size() == tokenCount;
}

PageText::~PageText() = default;

QString PageText::withPageNumbers(QString html, int page, int pageCount)
{
    return html.replace(pageToken, QString::number(page)).replace(totalToken, QString::number(pageCount));
}

void PageText::makeDocument(const QString &html)
{
    m_document = std::make_unique<QTextDocument>();
    m_document->setUseDesignMetrics(true);
    m_document->documentLayout()->setPaintDevice(m_device);
    m_document->setHtml(html);
    m_document->setPageSize(QSizeF(m_width, m_height));
}

bool PageText::madeFor(const QString &html, const QPaintDevice *device, const QSizeF &pageSize) const
{
    return html == m_html && device == m_device && pageSize == QSizeF(m_width, m_height);
}

QTextDocument *PageText::forPage(int page, int pageCount)
{
    if (!m_editable) {
        makeDocument(withPageNumbers(m_html, page, pageCount));
        return m_document.get();
    }
    for (Token &token : m_tokens) {
        const QString value = QString::number(token.isPage ? page : pageCount);
        if (token.cursor.selectedText() == value)
            continue;
        token.cursor.insertText(value, token.format);
        const int end = token.cursor.position();
        token.cursor.setPosition(end - value.size());
        token.cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    return m_document.get();
}
