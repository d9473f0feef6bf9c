#include "appcore/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr char kCompanyFolder[] = "Quorvane";
constexpr char kProductFolder[] = "HalvexAudit";
constexpr char kFileName[] = "Settings.ini";

// The folder that holds the application's own data folder, with a trailing separator. No
// organisation or application name is set, so the data location ends with the executable's name.
QString dataParentFolder()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString applicationName = QCoreApplication::applicationName();
    if (!applicationName.isEmpty() && location.endsWith(applicationName))
        location.chop(applicationName.length());
    if (!location.endsWith(QLatin1Char('/')))
        location += QLatin1Char('/');
    return location;
}

} // namespace

QString settingsFilePath()
{
    return dataParentFolder() + QLatin1String(kCompanyFolder) + QLatin1Char('/')
        + QLatin1String(kProductFolder) + QLatin1Char('/') + QLatin1String(kFileName);
}

QString settingsFilePathForWriting()
{
    const QString parent = dataParentFolder();
    // On a fresh account the data folder itself may not exist yet.
    QDir().mkpath(parent);
    QDir folder(parent);
    if (!folder.exists(QLatin1String(kCompanyFolder)))
        folder.mkdir(QLatin1String(kCompanyFolder));
    if (folder.cd(QLatin1String(kCompanyFolder)) && !folder.exists(QLatin1String(kProductFolder)))
        folder.mkdir(QLatin1String(kProductFolder));
    return settingsFilePath();
}

audit::DisplayOptions storedDisplayOptions()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return audit::DisplayOptions::fromSettings(settings);
}

audit::NightHours storedNightHours()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    audit::NightHours night;
    if (!audit::NightHours::fromText(settings.value(SettingsKey::NightHours).toString(), &night))
        night = audit::NightHours();
    return night;
}
