#pragma once

#include <QStringList>

class QTextStream;

// Writes rows as CSV (RFC 4180): fields separated by commas, lines ended by CRLF, a field quoted
// when it holds a comma or a quote, quotes inside it doubled. Fields are printed without their
// control characters (printableText), line breaks included.
class CsvWriter
{
public:
    explicit CsvWriter(QTextStream &out) : m_out(out) {}

    void writeRow(const QStringList &fields);

    static QString field(const QString &text);

private:
    QTextStream &m_out;
};
