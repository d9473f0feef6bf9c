#pragma once

// Searches a link trace for a secret in every form a reader could find it in.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Where secret shows in trace: as its bytes, as hexadecimal in either case with or without
// blanks, and as the hexadecimal of one line's bytes read together. Empty: nowhere.
inline QString whereSecretShows(const QByteArray &trace, const QByteArray &secret)
{
    if (trace.contains(secret))
        return QStringLiteral("raw bytes");
    const QString text = QString::fromUtf8(trace).toLower();
    const QString hex = QString::fromLatin1(secret.toHex());
    const QString spaced = QString::fromLatin1(secret.toHex(' '));
    if (text.contains(hex) || text.contains(spaced))
        return QStringLiteral("hexadecimal");
    static const QRegularExpression byteWord(QStringLiteral("^[0-9a-f]{2}$"));
    for (const QString &line : text.split('\n')) {
        QString bytes;
        for (const QString &word : line.split(' ', Qt::SkipEmptyParts)) {
            if (byteWord.match(word).hasMatch())
                bytes += word;
        }
        if (bytes.contains(hex))
            return QStringLiteral("the bytes of the line ") + line;
    }
    return QString();
}

// The number of frame lines of trace going the way direction shows ('>' sent, '<' received).
inline int traceLinesStartingWith(const QByteArray &trace, const QString &direction)
{
    const QRegularExpression shape(QStringLiteral("^\\s*[0-9.]+ %1 ").arg(QRegularExpression::escape(direction)));
    int count = 0;
    for (const QString &line : QString::fromUtf8(trace).split('\n'))
        count += shape.match(line).hasMatch() ? 1 : 0;
    return count;
}
