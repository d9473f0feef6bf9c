#include "installerlaunch.h"

#include "installermanifest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace InstallerLaunch {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

bool writeInstaller(const QString &path, const QByteArray &installer)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.setPermissions(kOwnerOnly) && file.write(installer) == installer.size() && file.flush();
}

} // namespace

Result verifyAndStart(const QByteArray &installer, const InstallerManifest &manifest,
                      const QVersionNumber &ownVersion, const QString &fileName)
{
    if (!manifest.offers(fileName, ownVersion) || !manifest.matches(installer))
        return Result::NotVerified;
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return Result::NotWritten;

    QTemporaryDir folder;
    // The folder is made owner-only already; say so rather than rely on it.
    if (!folder.isValid() || !QFile::setPermissions(folder.path(), kOwnerOnly))
        return Result::NotWritten;
    const QString path = QDir(folder.path()).filePath(fileName);
    if (!writeInstaller(path, installer))
        return Result::NotWritten;
    if (!QProcess::startDetached(path, {}, folder.path()))
        return Result::NotStarted;
    // The installer may still read its own file (a self-extracting script does), so it stays.
    folder.setAutoRemove(false);
    return Result::Started;
}

} // namespace InstallerLaunch
