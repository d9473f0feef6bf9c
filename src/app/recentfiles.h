#pragma once

#include <QString>
#include <QStringList>

// What the window remembers of the files a technician works with, in Settings.ini: the audits
// last opened or saved, and the folder each kind of file was last opened from or written to.
namespace RecentFiles {

constexpr int kAuditLimit = 8;

enum class Kind { Audit, Excel, Pdf };

// `path` at the front of `list`, once, and no more than kAuditLimit entries.
QStringList withAdded(const QStringList &list, const QString &path);

// The recent audits, newest first. Files that no longer exist are dropped from the list, and
// from the settings file too.
QStringList audits();
void addAudit(const QString &path);
void removeAudit(const QString &path);

// The folder a file of this kind was last opened from or written to; the user's documents
// folder (or home) when none is known or it has gone.
QString lastFolder(Kind kind);
void rememberFolder(Kind kind, const QString &filePath);

} // namespace RecentFiles
