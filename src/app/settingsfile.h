#pragma once

#include "audit/displayformat.h"

#include <QString>

// The one settings file of the application, "Quorvane/HalvexAudit/Settings.ini" beside the
// application's own data folder, and the keys kept in it (all at the top level).
namespace SettingsKey {
constexpr char MainWindowGeometry[] = "mainWindowGeometry";
constexpr char MainWindowState[] = "mainWindowState";
constexpr char Language[] = "Language";
constexpr char DateFormat[] = "DateFormat";
constexpr char HourFormat[] = "HourFormat";
// The update server, set in the "Update server" dialog; its password is kept in the credential
// store, never here.
constexpr char UpdateHost[] = "UpdateHost";
constexpr char UpdateUser[] = "UpdateUser";
// The link trace, set in the settings dialog: whether the device operations record their frames
// (off by default) and the file they append them to.
constexpr char LinkTrace[] = "LinkTrace";
constexpr char LinkTraceFile[] = "LinkTraceFile";
}

// The path of Settings.ini, for reading: nothing is created.
QString settingsFilePath();

// The path of Settings.ini, for writing: the folders "Quorvane" and then "Quorvane/HalvexAudit"
// are created first when they are missing. A failure is not reported; the write that follows
// simply does not reach the disk and the next start uses the defaults.
QString settingsFilePathForWriting();

// The date and time formats stored in Settings.ini ("DateFormat", "HourFormat"; 0 when missing).
// Read afresh at every call, so a change made in the settings dialog shows at the next fill.
audit::DisplayOptions storedDisplayOptions();
