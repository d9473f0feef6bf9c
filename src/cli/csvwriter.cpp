/*
 * Encodes rows as CSV and writes them to a stream held by reference, which must outlive the
 * writer. writeRow passes each cell through field before joining, so separators inside a cell are
 * not mistaken for column breaks.
 */
#include "csvwriter.h"

#include "terminaltext.h"

#include <QTextStream>

QString CsvWriter::field(const QString &raw)
{
    // Control characters go first, so no line break is left that would need quoting.
    const QString text = printableText(raw);
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void CsvWriter::writeRow(const QStringList &fields)
{
    QStringList encoded;
    encoded.reserve(fields.size());
    for (const QString &text : fields)
        encoded.append(field(text));
    m_out << encoded.join(QLatin1Char(',')) << "\r\n";
}
