/*
 * Filters text character by character, dropping control characters, tabs and line breaks included.
 */
#include "terminaltext.h"

QString printableText(const QString &text)
{
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            printable.append(c);
    }
    return printable;
}
