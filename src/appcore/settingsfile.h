#pragma once

#include "audit/displayformat.h"
#include "audit/summaryrules.h"

#include <QString>

// The one settings file of the application, "Quorvane/HalvexAudit/Settings.ini" beside the
// application's own data folder, and the keys kept in it (all at the top level).
namespace SettingsKey {
constexpr char MainWindowGeometry[] = "mainWindowGeometry";
constexpr char MainWindowState[] = "mainWindowState";
constexpr char Language[] = "Language";
constexpr char DateFormat[] = "DateFormat";
constexpr char HourFormat[] = "HourFormat";
// The night of the summary's night-and-weekend flag, "HH:mm-HH:mm".
constexpr char NightHours[] = "NightHours";
// The update server, set in the "Update server" dialog; its password is kept in the credential
// store, never here.
constexpr char UpdateHost[] = "UpdateHost";
constexpr char UpdateUser[] = "UpdateUser";
// The audit archive (archivesettings.h): its database address (never with a password, which is
// kept in the credential store), how a server is reached, whether every audit that arrives is
// added, and the technician's name the audits are archived under.
constexpr char ArchiveDatabase[] = "ArchiveDatabase";
constexpr char ArchiveTlsMode[] = "ArchiveTlsMode";
constexpr char ArchiveAutoAdd[] = "ArchiveAutoAdd";
constexpr char ArchiveTechnician[] = "ArchiveTechnician";
// The audits last opened or saved, newest first (a list of paths).
constexpr char RecentAudits[] = "RecentAudits";
// The folder each kind of file was last opened from or written to.
constexpr char AuditFolder[] = "AuditFolder";
constexpr char ExcelFolder[] = "ExcelFolder";
constexpr char PdfFolder[] = "PdfFolder";
// The link trace, set in the settings dialog: whether the device operations record their frames
// (off by default) and the file they append them to.
constexpr char LinkTrace[] = "LinkTrace";
constexpr char LinkTraceFile[] = "LinkTraceFile";
// How the device operations end each reply: "frame" (the default) or "silence", the older rule
// kept to rule the frame end out when a field problem is looked into. Not in the settings dialog.
constexpr char ReplyEnd[] = "ReplyEnd";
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

// The night hours stored in Settings.ini ("NightHours"), or the default night (20:00-06:00) when
// the key is missing or unreadable. Read afresh at every call.
audit::NightHours storedNightHours();
