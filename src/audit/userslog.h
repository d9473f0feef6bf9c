#pragma once

#include "audit/auditdocument.h"
#include "audit/displayformat.h"

#include <QString>
#include <QVector>

#include <array>

// The users log of an Ostrel lock as the download stores it: one 8-byte entry per user slot,
// entry i at offset 8 * i, and the rows the users-log table shows of it.
namespace audit {

using UsersLog = std::array<quint8, AuditDocument::kUsersLogSize>;

constexpr int kUsersLogEntries = 104;
constexpr int kUsersLogEntrySize = 8;

// Bytes of an entry.
enum UsersLogEntryByte {
    UsersLogStatus = 0,    // kUsersLogNoLog, kUsersLogBySetup, or a logged installation
    UsersLogInstaller = 1, // who installed the user (installerText)
    UsersLogDay = 2,       // 0: no date
    UsersLogMonth = 3,
    UsersLogYear = 4,      // year - 2000
    UsersLogHour = 5,
    UsersLogMinute = 6,
    UsersLogSecond = 7,
};

constexpr quint8 kUsersLogNoLog = 0x80;
constexpr quint8 kUsersLogBySetup = 0x12;

static_assert(kUsersLogEntries * kUsersLogEntrySize <= AuditDocument::kUsersLogSize, "the entries fit");

struct UsersLogRow
{
    QString user;        // "Master", "Master 2", "Manager", "Manager 2", "User 02" ... "User 90"
    QString installedBy; // "No log", "Ostrel Setup" or the installer's text
    QString date;        // empty when the entry has no date
};

// The text of an installer code: the master, the managers, a user, the administrators; empty for
// any other code. Translated in the context of the users-log dialog.
QString installerText(quint8 code);

// The 93 rows of the table: Master, Master 2, Manager, Manager 2, then User 02 to User 90, each
// from its own entry.
QVector<UsersLogRow> usersLogRows(const UsersLog &log, const DisplayOptions &options);

} // namespace audit
