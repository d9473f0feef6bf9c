/*
 * Keeps the archive's choices in the INI settings file: where it is, its TLS mode, whether audits
 * are added on arrival and the technician's name. Each function opens its own QSettings object, so
 * nothing is cached here and a read picks up what an earlier store wrote. A default location or a
 * blank name is stored by removing its key, and the matching read then works the default out
 * afresh.
 */
#include "archivesettings.h"

#include "appcore/settingsfile.h"

#include "archive/archive.h"

#include <QSettings>

namespace ArchiveSettings {

ArchiveLocation location()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString address = settings.value(SettingsKey::ArchiveDatabase).toString();
    QString error;
    // An address edited into the file by hand that names no archive counts as none.
    const std::optional<ArchiveLocation> stored = address.isEmpty() ? std::nullopt : ArchiveLocation::parse(address, &error);
    ArchiveLocation chosen = stored.value_or(ArchiveLocation::defaultLocation());
    // The mode has its own key and is applied to the default location too. A missing or unknown
    // name ends as kDefaultTlsMode.
    chosen.tlsMode = ArchiveLocation::tlsModeFromName(settings.value(SettingsKey::ArchiveTlsMode).toString())
                         .value_or(ArchiveLocation::kDefaultTlsMode);
    return chosen;
}

void storeLocation(const ArchiveLocation &location)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    // The default file is stored as no key at all, so location() asks defaultLocation() each time
    // instead of reading back a fixed path. Only the path decides this; the TLS mode is stored
    // either way.
    if (location.kind == ArchiveLocation::Kind::Sqlite
        && location.path == ArchiveLocation::defaultLocation().path)
        settings.remove(SettingsKey::ArchiveDatabase);
    else
        settings.setValue(SettingsKey::ArchiveDatabase, location.address());
    settings.setValue(SettingsKey::ArchiveTlsMode, ArchiveLocation::tlsModeName(location.tlsMode));
    settings.sync();
}

bool autoAdd()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(SettingsKey::ArchiveAutoAdd, false).toBool();
}

void storeAutoAdd(bool on)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(SettingsKey::ArchiveAutoAdd, on);
    settings.sync();
}

QString technician()
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    const QString name = settings.value(SettingsKey::ArchiveTechnician).toString().trimmed();
    return name.isEmpty() ? Archive::accountName() : name;
}

void storeTechnician(const QString &name)
{
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    if (name.trimmed().isEmpty())
        settings.remove(SettingsKey::ArchiveTechnician);
    else
        settings.setValue(SettingsKey::ArchiveTechnician, name.trimmed());
    settings.sync();
}

} // namespace ArchiveSettings
