#pragma once

// Makes a small translation catalogue for a test with Qt's lrelease: the given source texts of
// the context "MainWindow" (or of the contexts named) and their translations.

#include <QFile>
#include <QLibraryInfo>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QVector>

namespace TestCatalogue {

inline QString lrelease()
{
    const QString path = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    return QFile::exists(path) ? path : QString();
}

using Messages = QVector<QPair<QString, QString>>;

// Writes `qmPath` (and its .ts source beside it) with the messages of each context; false when
// lrelease is missing or failed.
inline bool makeWithContexts(const QString &qmPath, const QString &language,
                             const QVector<QPair<QString, Messages>> &contexts)
{
    if (lrelease().isEmpty())
        return false;
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"%1\">\n")
                     .arg(language);
    for (const auto &context : contexts) {
        ts += QStringLiteral("<context><name>%1</name>\n").arg(context.first);
        for (const auto &message : context.second) {
            ts += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                      .arg(message.first.toHtmlEscaped(), message.second.toHtmlEscaped());
        }
        ts += QStringLiteral("</context>\n");
    }
    ts += QStringLiteral("</TS>\n");
    const QString tsPath = qmPath.left(qmPath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ts");
    QFile file(tsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ts.toUtf8()) < 0)
        return false;
    file.close();
    QProcess release;
    release.start(lrelease(), {tsPath, QStringLiteral("-qm"), qmPath});
    return release.waitForFinished(60000) && release.exitStatus() == QProcess::NormalExit && release.exitCode() == 0;
}

// The same with messages of the context "MainWindow" only.
inline bool make(const QString &qmPath, const QString &language, const Messages &messages)
{
    return makeWithContexts(qmPath, language, {{QStringLiteral("MainWindow"), messages}});
}

} // namespace TestCatalogue
