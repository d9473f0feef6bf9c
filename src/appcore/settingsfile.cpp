/*
 * Locates Settings.ini in the product folder and reads typed values from it. The read functions
 * open the file anew at each call and create no folders; settingsFilePathForWriting makes the
 * missing ones.
 */
#include "appcore/settingsfile.h"

#include "audit/productfolder.h"

#include <QDir>
#include <QSettings>

namespace {

constexpr char kFileName[] = "Settings.ini";

} // namespace

QString settingsFilePath()
{
    return audit::productFolder() + QLatin1Char('/') + QLatin1String(kFileName);
}

QString settingsFilePathForWriting()
{
    using audit::kCompanyFolder;
    using audit::kProductFolder;
    const QString parent = audit::dataParentFolder();
    // On a fresh account the data folder itself may not exist yet.
    QDir().mkpath(parent);
    QDir folder(parent);
    if (!folder.exists(QLatin1String(kCompanyFolder)))
        folder.mkdir(QLatin1String(kCompanyFolder));
    // mkdir creates a single level, so the outer folder must exist and be entered before the inner
    // one is made; if cd fails, nothing more is created.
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
    // A text that cannot be parsed gives the default hours, whatever fromText may have left in
    // night.
    return night;
}
