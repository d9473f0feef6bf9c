/*
 * Splits the text into rows of fields one character at a time, with a flag for being inside
 * quotes.
 */
#pragma once

// Reads the CSV the command-line tool prints.

#include <QString>
#include <QStringList>
#include <QVector>

// The rows of a command's CSV, under its title line (RFC 4180 quotes included).
inline QVector<QStringList> csvRows(const QString &csv)
{
    QVector<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, so "a""b" reads a"b; a single
            // one closes the quoted part.
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            // A row is complete only at its CR LF outside quotes.
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('\n')) {
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Drops the title line; empty input gives no rows.
    return rows.mid(1);
}
