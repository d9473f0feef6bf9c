#pragma once

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>

#include <memory>

class QPaintDevice;
class QSizeF;
class QTextDocument;

// A header or footer text of one render, laid out once for all its pages: only the page number
// and the page count change from page to page, and they are put in place of their tokens in the
// laid-out document rather than parsed anew with the whole text on every page.
class PageText
{
public:
    // `html` with "&date;" already replaced; "&page;" and "&total;" are replaced by forPage.
    PageText(const QString &html, QPaintDevice *device, const QSizeF &pageSize);
    ~PageText();

    // The text of page `page` of `pageCount`, laid out.
    QTextDocument *forPage(int page, int pageCount);

    bool madeFor(const QString &html, const QPaintDevice *device, const QSizeF &pageSize) const;

    static const QString pageToken;
    static const QString totalToken;

    // The text with the page number and count in place of their tokens.
    static QString withPageNumbers(QString html, int page, int pageCount);

private:
    void makeDocument(const QString &html);

    QString m_html;
    QPaintDevice *m_device;
    qreal m_width;
    qreal m_height;
    std::unique_ptr<QTextDocument> m_document;
    // Each token of the laid-out text, selected, with whether it is a page number or the count.
    struct Token
    {
        QTextCursor cursor;
        QTextCharFormat format;
        bool isPage;
    };
    QVector<Token> m_tokens;
    bool m_editable = false;
};
