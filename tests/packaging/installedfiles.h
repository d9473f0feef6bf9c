#pragma once

// What an installation holds, and helpers to look at it from the outside.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStringList>

namespace Installed {

// The files of an installation, relative to its prefix, the catalogues aside.
inline QStringList fixedFiles()
{
    return {
        QStringLiteral("bin/halvex-audit"),
        QStringLiteral("bin/halvex-audit-cli"),
        QStringLiteral("lib/udev/rules.d/70-quorvane-halvex-audit.rules"),
        QStringLiteral("share/applications/com.quorvane.HalvexAudit.desktop"),
        QStringLiteral("share/icons/hicolor/scalable/apps/com.quorvane.HalvexAudit.svg"),
        QStringLiteral("share/man/man1/halvex-audit-cli.1"),
        QStringLiteral("share/man/man1/halvex-audit.1"),
        QStringLiteral("share/metainfo/com.quorvane.HalvexAudit.metainfo.xml"),
        QStringLiteral("share/mime/packages/com.quorvane.HalvexAudit.xml"),
    };
}

// The catalogues the build made next to the programs.
inline QStringList builtCatalogues()
{
    return QDir(QStringLiteral(HALVEX_BUILD_DIR)).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}

// Every file an installation of this build must hold, and nothing else, sorted.
inline QStringList expectedFiles()
{
    QStringList files = fixedFiles();
    for (const QString &catalogue : builtCatalogues())
        files << QStringLiteral(HALVEX_CATALOGUE_INSTALL_DIR "/") + catalogue;
    files.sort();
    return files;
}

// Every file (and symbolic link) below root, relative to it, sorted.
inline QStringList filesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    return files;
}

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

inline Result run(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                  int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Result result;
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished)
        process.kill();
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The value of key in the [Desktop Entry] group of a desktop file's text.
inline QString desktopValue(const QString &text, const QString &key)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QString();
}

} // namespace Installed
