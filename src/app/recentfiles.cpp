/*
 * Keeps a short list of audit paths and one folder for each file kind in the settings file. The
 * functions open the settings anew at each call and hold no list of their own between calls.
 * addAudit and removeAudit make a path absolute first, so that one file given by different
 * relative paths is one entry; withAdded compares the text as it stands.
 */
#include "recentfiles.h"

#include "appcore/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace RecentFiles {
namespace {

QStringList storedAudits()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(QLatin1String(SettingsKey::RecentAudits)).toStringList();
}

void storeAudits(const QStringList &list)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(QLatin1String(SettingsKey::RecentAudits), list);
}

const char *folderKey(Kind kind)
{
    switch (kind) {
    case Kind::Excel:
        return SettingsKey::ExcelFolder;
    case Kind::Pdf:
        return SettingsKey::PdfFolder;
    case Kind::Audit:
        break;
    }
    return SettingsKey::AuditFolder;
}

} // namespace

QStringList withAdded(const QStringList &list, const QString &path)
{
    QStringList result{path};
    for (const QString &entry : list) {
        if (result.size() == kAuditLimit)
            break;
        if (entry != path)
            result << entry;
    }
    return result;
}

QStringList audits()
{
    const QStringList stored = storedAudits();
    QStringList present;
    for (const QString &path : stored) {
        if (QFileInfo(path).isFile() && present.size() < kAuditLimit)
            present << path;
    }
    // Written back only when an entry was dropped, so that merely reading an unchanged list leaves
    // the settings file alone.
    if (present != stored)
        storeAudits(present);
    return present;
}

void addAudit(const QString &path)
{
    storeAudits(withAdded(storedAudits(), QFileInfo(path).absoluteFilePath()));
}

void removeAudit(const QString &path)
{
    QStringList list = storedAudits();
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        storeAudits(list);
}

QString lastFolder(Kind kind)
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString folder = settings.value(QLatin1String(folderKey(kind))).toString();
    // The folder may have been deleted or its drive removed since it was stored.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolder(Kind kind, const QString &filePath)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    // Only the folder is kept: "/a/b/c.pdf" is stored as "/a/b".
    settings.setValue(QLatin1String(folderKey(kind)), QFileInfo(filePath).absolutePath());
}

} // namespace RecentFiles
