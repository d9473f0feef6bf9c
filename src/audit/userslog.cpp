/*
 * Turns the raw users log into the texts of its table. usersLogRows walks the shown entries in
 * table order and rowOf finds each entry's eight bytes, from which installedByText and dateText
 * make the two remaining columns. Nothing is stored between calls, and role names are translated
 * at each call, so the rows follow the language then installed.
 */
#include "audit/userslog.h"

#include <QCoreApplication>

#include <iterator>

namespace audit {

namespace {

// Must equal the context named in the QT_TRANSLATE_NOOP marks below: the macro only marks a text
// for extraction, and the lookup happens later under this name.
const char kUsersLogContext[] = "UsersLogDialog";
const char kMaster[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Master");
const char kMaster2[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Master 2");
const char kManager[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Manager");
const char kManager2[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Manager 2");
const char kUser[] = QT_TRANSLATE_NOOP("UsersLogDialog", "User %1");
const char kCentralAdministrator[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Central administrator");
const char kAdministrator[] = QT_TRANSLATE_NOOP("UsersLogDialog", "Administrator");
const char kNoLog[] = QT_TRANSLATE_NOOP("UsersLogDialog", "No log");
// The name of the lock's own setup; the same in every language.
const char kOstrelSetup[] = "Ostrel Setup";

// Installer codes.
constexpr quint8 kInstallerMaster = 0x00;
constexpr quint8 kInstallerManager = 0x01;
constexpr quint8 kFirstUserInstaller = 0x02;
// 0x51 is 81, so the codes 2 to 81 name users directly by their number.
constexpr quint8 kLastUserInstaller = 0x51;
constexpr quint8 kInstallerCentralAdministrator = 0x5E;
constexpr quint8 kInstallerAdministrator = 0x5F;
constexpr quint8 kInstallerManager2 = 0x60;
constexpr quint8 kInstallerMaster2 = 0x61;

// The entries the table shows, in its order: the first four under their role names, then the
// users under their slot numbers. Entries 91 to 95 and 98 to 103 are not shown.
struct RoleRow
{
    const char *name;
    int entry;
};
constexpr RoleRow kRoleRows[] = {{kMaster, 0}, {kMaster2, 97}, {kManager, 1}, {kManager2, 96}};
constexpr int kFirstUserEntry = 2;
constexpr int kLastUserEntry = 90;
constexpr int kYearBase = 2000;

QString translatedUsersLogText(const char *text)
{
    return QCoreApplication::translate(kUsersLogContext, text);
}

// Pads the number to two digits with zeros: 2 gives "User 02", 81 gives "User 81".
QString userText(int number)
{
    return translatedUsersLogText(kUser).arg(number, 2, 10, QLatin1Char('0'));
}

// The status byte decides first; the installer byte is read only when the status is neither of the
// two special values.
QString installedByText(const quint8 *entry)
{
    switch (entry[UsersLogStatus]) {
    case kUsersLogNoLog:
        return translatedUsersLogText(kNoLog);
    case kUsersLogBySetup:
        return QString::fromLatin1(kOstrelSetup);
    default:
        return installerText(entry[UsersLogInstaller]);
    }
}

// The lock's own clock reading, shown as it is.
QString dateText(const quint8 *entry, const DisplayOptions &options)
{
    if (entry[UsersLogDay] == 0)
        return QString();
    // The year byte counts from 2000, so 24 means 2024. Bytes that form no real date or time, such
    // as month 13 or hour 25, give an empty text.
    const QDate date(kYearBase + entry[UsersLogYear], entry[UsersLogMonth], entry[UsersLogDay]);
    const QTime time(entry[UsersLogHour], entry[UsersLogMinute], entry[UsersLogSecond]);
    if (!date.isValid() || !time.isValid())
        return QString();
    // UTC keeps the reading free of the computer's time zone and of daylight-saving gaps.
    return formatDateTime(QDateTime(date, time, Qt::UTC), dateTimePattern(options));
}

// Entry 97 starts at byte 97 * 8 = 776. The entry must be below kUsersLogEntries, because the
// offset is not checked here.
UsersLogRow rowOf(const QString &user, const UsersLog &log, int entry, const DisplayOptions &options)
{
    const quint8 *bytes = log.data() + entry * kUsersLogEntrySize;
    return {user, installedByText(bytes), dateText(bytes, options)};
}

} // namespace

QString installerText(quint8 code)
{
    switch (code) {
    case kInstallerMaster:
        return translatedUsersLogText(kMaster);
    case kInstallerManager:
        return translatedUsersLogText(kManager);
    case kInstallerCentralAdministrator:
        return translatedUsersLogText(kCentralAdministrator);
    case kInstallerAdministrator:
        return translatedUsersLogText(kAdministrator);
    case kInstallerManager2:
        return translatedUsersLogText(kManager2);
    case kInstallerMaster2:
        return translatedUsersLogText(kMaster2);
    default:
        break;
    }
    if (code >= kFirstUserInstaller && code <= kLastUserInstaller)
        return userText(code);
    return QString();
}

QVector<UsersLogRow> usersLogRows(const UsersLog &log, const DisplayOptions &options)
{
    QVector<UsersLogRow> rows;
    // 4 roles + 90 - 2 + 1 users = 93 rows.
    rows.reserve(int(std::size(kRoleRows)) + kLastUserEntry - kFirstUserEntry + 1);
    for (const RoleRow &role : kRoleRows)
        rows.append(rowOf(translatedUsersLogText(role.name), log, role.entry, options));
    for (int entry = kFirstUserEntry; entry <= kLastUserEntry; ++entry)
        rows.append(rowOf(userText(entry), log, entry, options));
    return rows;
}

} // namespace audit
