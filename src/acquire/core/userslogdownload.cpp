/*
 * Downloads the users log of one lock into a Result. run() finds the speed the lock answers at,
 * reads the information block for the kind of user in each slot, then asks for the entries one by
 * one. The order matters: the kinds kept in m_kinds decide what readEntry() records for a slot
 * without data. A failed step ends the run, as does a stop request seen between steps, and done is
 * set only after the last entry.
 */
#include "userslogdownload.h"

#include "operationreport.h"
#include "operationrun.h"

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"


#include <cstring>

namespace {

// The users log is an Ostrel feature: every frame carries the Ostrel code.
constexpr quint8 kFamilyCode = FamilyOstrel;
constexpr int kPingRetries = 1;
constexpr int kUsersLogReadRetries = 2;
constexpr int kUsersLogReplyCapacity = 512;

// The information block carries one status character per user slot from this reply byte on.
constexpr int kStatusCharactersStart = 55;
// With 104 slots this is 55 + 104 = 159 bytes, the last character being reply byte 158.
constexpr int kInfoReplyMinimum = kStatusCharactersStart + audit::kUsersLogEntries;

constexpr int kStatusByte = BusReplyStatus::kByte;
// The same reply byte holds the year in a good entry, so it means an error code only once the
// status byte says Error.
constexpr int kErrorCodeByte = 2;
// An entry's data: year - 2000, month, day, hour, minute, second, status, installer.
constexpr int kEntryDataStart = 2;
constexpr int kEntryDataSize = 8;
enum EntryData { DataYear, DataMonth, DataDay, DataHour, DataMinute, DataSecond, DataStatus, DataInstaller };

// The bar goes from 2 % to 100 % over the 104 entries.
constexpr int kProgressOffset = 200;

// The context is repeated as a literal in each QT_TRANSLATE_NOOP because the translation tools
// read the source text; it has to stay equal to this string for the lookup to find the messages.
const char kUsersLogWorkerContext[] = "UsersLogWorker";
const char kUsersLogUnableToOpen[] = QT_TRANSLATE_NOOP("UsersLogWorker", "Unable to open USB interface");
const char kUsersLogNoAnswerLock[] = QT_TRANSLATE_NOOP("UsersLogWorker", "No answer from lock");
const char kNotCompatible[] = QT_TRANSLATE_NOOP("UsersLogWorker", "Lock's firmware not compatible with this function");

} // namespace

// Characters outside the listed ones give 0. The result is used through installedBySetup() when a
// slot has no log entry.
int UsersLogDownload::userKind(char statusCharacter)
{
    switch (statusCharacter) {
    case 'C': case 'D': case 'E': case 'F':
        return 1;
    case '5': case '7':
        return 2;
    case '4': case '6':
        return 3;
    default:
        return 0;
    }
}

UsersLogDownload::UsersLogDownload(DeviceLink *link, quint8 lockNumber, const std::atomic<bool> *stop,
                                   OperationReport *report)
    : m_run(kUsersLogWorkerContext, link, stop, report)
    , m_lock(lockNumber)
{
}

UsersLogDownload::Result UsersLogDownload::run()
{
    // Starts from a fresh Result, so nothing of an earlier run shows in fields this one does not
    // reach.
    m_result = Result();
    const OperationRun::Scope runScope(m_run, QStringLiteral("users log, lock %1").arg(m_lock));
    if (!contact() || !readUserKinds())
        return m_result;
    m_run.report().setProgress(true);
    m_run.report().updateProgress(0);
    if (m_run.stopRequested())
        return m_result;
    for (int index = 0; index < audit::kUsersLogEntries; ++index) {
        if (!readEntry(index))
            return m_result;
        m_run.report().setProgress(true);
        // Integer division: index 0 gives 200 / 104 = 1 and index 103 gives 10500 / 104 = 100.
        m_run.report().updateProgress((kProgressOffset + 100 * index) / audit::kUsersLogEntries);
        if (m_run.stopRequested())
            return m_result;
    }
    // Copied only on success; a result that is not done keeps the default value.
    m_result.replyCrcs = m_run.link().replyCrcs;
    m_result.done = true;
    closeLink(m_run.link());
    return m_result;
}

// Tries 9600 baud first and falls back to 2400 only when the lock stays silent. A stop request
// ends the search without the no-answer message.
bool UsersLogDownload::contact()
{
    for (LinkSpeed speed : {LinkSpeed::Bus9600, LinkSpeed::Bus2400}) {
        switch (ping(speed)) {
        case Ping::Answered:
            m_result.speed = speed;
            return true;
        case Ping::NotOpened:
            // The failed opening has been reported already, so no second message is added.
            return false;
        case Ping::Silent:
            if (m_run.stopRequested())
                return false;
            break;
        }
    }
    m_run.fail(kUsersLogNoAnswerLock);
    return false;
}

// Opens the link at speed (closing it first) and asks whether the lock is there. A link that
// cannot be opened has been reported.
UsersLogDownload::Ping UsersLogDownload::ping(LinkSpeed speed)
{
    if (!m_run.open(speed, kUsersLogUnableToOpen))
        return Ping::NotOpened;
    m_run.wakeBus();
    quint8 reply[kUsersLogReplyCapacity] = {};
    return pingLock(m_run.link(), reply, sizeof reply, m_lock, kFamilyCode, kPingRetries) > 0 ? Ping::Answered
                                                                                            : Ping::Silent;
}

bool UsersLogDownload::readUserKinds()
{
    quint8 reply[kUsersLogReplyCapacity] = {};
    const int length = readLockInfo(m_run.link(), reply, sizeof reply, m_lock, kFamilyCode, kUsersLogReadRetries);
    // A block too short to hold every slot's character is no answer either.
    if (length < kInfoReplyMinimum) {
        m_run.fail(kUsersLogNoAnswerLock);
        return false;
    }
    // Slot 0 is read from reply byte 55 and slot 103 from byte 158, which the length check above
    // guarantees were received.
    for (int slot = 0; slot < audit::kUsersLogEntries; ++slot)
        m_kinds[slot] = userKind(char(reply[kStatusCharactersStart + slot]));
    return true;
}

// Fills one slot of the log and returns false only after reporting a failure. The replies are
// sorted from the most specific to the most general: unsupported command, no data, other error,
// entry.
bool UsersLogDownload::readEntry(int index)
{
    quint8 reply[kUsersLogReplyCapacity] = {};
    const int length = readUserLogEntry(m_run.link(), reply, sizeof reply, m_lock, quint8(index), kFamilyCode,
                                        kUsersLogReadRetries);
    if (length < 1) {
        m_run.fail(kUsersLogNoAnswerLock);
        return false;
    }
    // Has to come before the general error check below, which would report the same reply as no
    // answer from the lock.
    if (length > kErrorCodeByte && reply[kStatusByte] == BusReplyStatus::Error
        && reply[kErrorCodeByte] == kUnsupportedCommandError) {
        m_run.fail(kNotCompatible);
        return false;
    }
    quint8 *entry = m_result.usersLog.data() + index * audit::kUsersLogEntrySize;
    if (length > kStatusByte && reply[kStatusByte] == BusReplyStatus::NoData) {
        // Only the status is written; the other fields keep the values of the fresh Result.
        entry[audit::UsersLogStatus] = installedBySetup(m_kinds[index]) ? audit::kUsersLogBySetup
                                                                        : audit::kUsersLogNoLog;
        return true;
    }
    // Any other error, or a reply too short for the eight data bytes, is not an entry.
    if (reply[kStatusByte] == BusReplyStatus::Error || length < kEntryDataStart + kEntryDataSize) {
        m_run.fail(kUsersLogNoAnswerLock);
        return false;
    }
    const quint8 *data = reply + kEntryDataStart;
    // The stored order differs from the order in the reply, so the bytes are moved one by one
    // through both sets of indexes. Values are kept as received, the year still counted from 2000.
    entry[audit::UsersLogStatus] = data[DataStatus];
    entry[audit::UsersLogInstaller] = data[DataInstaller];
    entry[audit::UsersLogDay] = data[DataDay];
    entry[audit::UsersLogMonth] = data[DataMonth];
    entry[audit::UsersLogYear] = data[DataYear];
    entry[audit::UsersLogHour] = data[DataHour];
    entry[audit::UsersLogMinute] = data[DataMinute];
    entry[audit::UsersLogSecond] = data[DataSecond];
    return true;
}
