#pragma once

// The installer of the update tests: a shell script that, when it runs, writes into a marker file
// the path it was started from, the rights of that file and of its folder, and its working folder.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace MarkerInstaller {

inline QByteArray script(const QString &markerPath)
{
    const QByteArray marker = markerPath.toLocal8Bit();
    // Written aside and moved, so the test never reads half a marker.
    return "#!/bin/sh\n"
           "{ echo \"$0\"; stat -c %a \"$0\"; stat -c %a \"$(dirname \"$0\")\"; pwd; } > '"
        + marker + ".part' && mv '" + marker + ".part' '" + marker + "'\n";
}

// The marker's lines once it appears (within timeoutMs), or nothing.
inline QStringList waitForMarker(const QString &markerPath, int timeoutMs = 10000)
{
    for (int waited = 0; !QFile::exists(markerPath) && waited < timeoutMs; waited += 20)
        QTest::qWait(20);
    QFile file(markerPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace MarkerInstaller
