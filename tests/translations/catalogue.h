#pragma once

// Reads the language catalogues (Qt's .ts files) and holds the rules every translation obeys.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>

namespace Catalogue {

// The five languages besides English, whose catalogues sit in resources/translations.
inline QStringList languages()
{
    return {QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("nl"),
            QStringLiteral("de")};
}

struct Message
{
    QString context;
    QString source;
    QString comment;        // disambiguation, part of the message's identity
    QString type;           // empty when finished; "unfinished", "vanished" or "obsolete"
    QStringList translations; // one text, or one per plural form

    QString key() const { return context + QLatin1Char('\x04') + source + QLatin1Char('\x04') + comment; }
    QString label() const { return QStringLiteral("%1: \"%2\"").arg(context, source); }
    bool translated() const
    {
        return !translations.isEmpty()
               && std::none_of(translations.begin(), translations.end(), [](const QString &t) { return t.isEmpty(); });
    }
};

// The messages of a catalogue, in file order; false with `error` set when it cannot be read.
inline bool read(const QString &path, QVector<Message> &messages, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages << message;
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (xml.attributes().value(QLatin1String("numerus")) != QLatin1String("yes"))
                message.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            message.translations << xml.readElementText();
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Texts that read the same in every language: the row number's title and the product and model
// names that the code shows as they are. Where one of them reaches a catalogue, its translation
// must be the text itself.
inline const QStringList &keptAsTheyAre()
{
    static const QStringList texts = {
        QStringLiteral("#"),           QStringLiteral("Quorvane Halvex Audit"), QStringLiteral("Ostrel Setup"),
        QStringLiteral("Pavora - Lock 1"), QStringLiteral("Pavora - Lock 2"),  QStringLiteral("Kelvra"),
    };
    return texts;
}

inline QStringList arguments(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    return found;
}

inline QString listed(const QStringList &texts)
{
    return texts.isEmpty() ? QStringLiteral("none") : texts.join(QLatin1Char(' '));
}

inline QString leadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(n).isSpace())
        ++n;
    return text.left(n);
}

inline QString trailingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n).isSpace())
        ++n;
    return text.right(n);
}

// What a translation changes that the code or the layout relies on; empty when nothing.
inline QStringList translationProblems(const QString &source, const QString &translation)
{
    QStringList problems;
    if (translation.isEmpty())
        return problems;
    if (keptAsTheyAre().contains(source) && translation != source)
        problems << QStringLiteral("stays \"%1\" in every language").arg(source);
    if (arguments(source) != arguments(translation)) {
        problems << QStringLiteral("arguments %1 instead of %2").arg(listed(arguments(translation)), listed(arguments(source)));
    }
    const QString dots = QStringLiteral("...");
    if (source.endsWith(dots) != translation.endsWith(dots))
        problems << (source.endsWith(dots) ? QStringLiteral("lacks the trailing \"...\"")
                                           : QStringLiteral("ends with \"...\" where the source does not"));
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n'))) {
        problems << QStringLiteral("%1 line break(s) instead of %2")
                        .arg(translation.count(QLatin1Char('\n')))
                        .arg(source.count(QLatin1Char('\n')));
    }
    if (leadingBlanks(source) != leadingBlanks(translation) || trailingBlanks(source) != trailingBlanks(translation))
        problems << QStringLiteral("leading or trailing blanks differ from the source");
    return problems;
}

// How a catalogue differs from the same catalogue brought up to date with the sources.
struct Findings
{
    QStringList missing;    // texts of the code that the catalogue lacks
    QStringList unfinished; // texts it holds without a finished translation
    QStringList obsolete;   // texts it holds that the code no longer has
    bool clean() const { return missing.isEmpty() && unfinished.isEmpty() && obsolete.isEmpty(); }
};

inline Findings compare(const QVector<Message> &committed, const QVector<Message> &updated)
{
    QMap<QString, const Message *> before;
    for (const Message &message : committed)
        before.insert(message.key(), &message);
    QMap<QString, const Message *> after;
    for (const Message &message : updated)
        after.insert(message.key(), &message);

    Findings findings;
    for (const Message &message : updated) {
        const Message *old = before.value(message.key());
        if (!old)
            findings.missing << message.label();
        else if (old->type == QLatin1String("unfinished") || !old->translated())
            findings.unfinished << message.label();
    }
    for (const Message &message : committed) {
        const bool gone = !after.contains(message.key());
        if (gone || message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
            findings.obsolete << message.label();
    }
    return findings;
}

} // namespace Catalogue
