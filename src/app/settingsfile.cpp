/*
 * Builds the path of Settings.ini beside the application's own data folder, and can create the
 * folders leading to it.
 */
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

static QString settingsParentFolder()
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString applicationName = QCoreApplication::applicationName();
    // Cuts the application name off the end but keeps the separator: ".../Data/App" becomes
    // ".../Data/".
    return location.left(location.size() - applicationName.size());
}

QString settingsFilePath()
{
    return settingsParentFolder() + QStringLiteral("Quorvane/HalvexAudit/Settings.ini");
}

QString preparedSettingsFilePath()
{
    QDir parent(settingsParentFolder());
    parent.mkpath(QStringLiteral("Quorvane/HalvexAudit"));
    return settingsFilePath();
}
