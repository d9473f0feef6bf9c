#pragma once

// Makes a small translation catalogue for a test with Qt's lrelease: the given source texts of
// the context "MainWindow" and their translations.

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

// Writes `qmPath` (and its .ts source beside it); false when lrelease is missing or failed.
inline bool make(const QString &qmPath, const QString &language, const QVector<QPair<QString, QString>> &messages)
{
    if (lrelease().isEmpty())
        return false;
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"%1\">\n<context><name>MainWindow</name>\n")
                     .arg(language);
    for (const auto &message : messages) {
        ts += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>\n")
                  .arg(message.first.toHtmlEscaped(), message.second.toHtmlEscaped());
    }
    ts += QStringLiteral("</context></TS>\n");
    const QString tsPath = qmPath.left(qmPath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ts");
    QFile file(tsPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ts.toUtf8()) < 0)
        return false;
    file.close();
    QProcess release;
    release.start(lrelease(), {tsPath, QStringLiteral("-qm"), qmPath});
    return release.waitForFinished(60000) && release.exitStatus() == QProcess::NormalExit && release.exitCode() == 0;
}

} // namespace TestCatalogue
