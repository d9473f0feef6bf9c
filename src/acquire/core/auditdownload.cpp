/*
 * Downloads the audit trail of a keypad or lock over a device link into an AuditDownloadResult.
 * run works in a fixed order: stamp the time, make contact, read the identification area, read
 * lock information unless the target is the keypad, then read the events. Contact settles three
 * things that later steps depend on: the family code, the link speed and whether memory is read
 * securely. deviceInfo is filled piece by piece at fixed offsets, deviceAudit record by record. A
 * step that returns false ends the run.
 */
#include "auditdownload.h"

#include "operationreport.h"
#include "operationrun.h"
#include "securitycodeformat.h"
#include "trailreader.h"

#include "audit/auditdocument.h"
#include "link/devicelink.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace {

// Both tables are indexed by family number, so their entries must stay in the same order.
constexpr int kMaximumEvents[] = {15000, 12000, 8500, 8500};
constexpr quint8 kFamilyCodes[] = {FamilyOstrel, FamilyPavora, FamilyKelvra, FamilyKelvraTwoUser};
constexpr quint8 kOstrelCode = FamilyOstrel;
// An Ostrel installation whose keypad does not take its own code may be a Kelvra one.
constexpr quint8 kOstrelFallbackCode = FamilyKelvra;

constexpr LinkSpeed kAuditContactSpeeds[] = {LinkSpeed::Bus9600, LinkSpeed::Bus2400};

constexpr int kIdentifyRetries = 8;
constexpr int kBlockRetries = 2;

// Progress reports beyond the events themselves.
constexpr int kExtraProgressSteps = 5;

constexpr int kDateBytes = 6;
constexpr int kIdentificationOffset = 6;
constexpr int kLockInfoOffset = 38;
constexpr int kLockInfoReplyStart = 8;

constexpr int kAuditReplyCapacity = 512;

static_assert(kEventRecordLength == AuditDownload::kEventRecordSize, "one event reply holds one record");

using KeypadReply::kFirmwareMajorByte;
using KeypadReply::kLastWrappedMajor;
using KeypadReply::kPlainDataStart;
using KeypadReply::kSecureDataStart;
using KeypadReply::kSecureReadEcho;
using KeypadReply::kWrapKeyEcho;
using KeypadReply::kWrapKeyStart;
// The shortest unwrap reply whose clear bytes reach the end of the identification area.
constexpr int kShortestSecureReply = kSecureDataStart + AuditDownload::kIdentificationAreaSize;
constexpr int kShortestPlainReply = kPlainDataStart + AuditDownload::kIdentificationAreaSize;

const char kAuditDownloading[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "Downloading audit...");
const char kAuditUnableToOpen[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "Unable to open USB interface");
const char kAuditNoAnswerKeypad[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "No answer from keypad");
const char kAuditNoAnswerLock[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "No answer from lock");
const char kAuditCodesNotSet[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "Interface codes are not set");
const char kAuditDone[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "Done");
const char kFindingPosition[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "Checking the events read so far: %1 of %2");

// An incremental read goes on for the earlier records it must meet behind the new ones.
static_assert((kMaximumEvents[0] + EarlierAudit::kAnchorRecords) * AuditDownload::kEventRecordSize
                  <= AuditDocument::kDeviceAuditSize,
              "the largest audit fits the document's buffer");

bool validFamily(int family)
{
    return family >= AuditDownload::Ostrel && family <= AuditDownload::KelvraTwoUser;
}

} // namespace

AuditDownloadResult::AuditDownloadResult()
    : deviceAudit(AuditDocument::kDeviceAuditSize, 0)
    , deviceInfo(AuditDocument::kDeviceInfoSize, 0)
{
}

void AuditDownloadResult::copyInto(AuditDocument &document) const
{
    // Copies into place without resizing, so the document's buffers must already be at least as
    // large as the result's.
    std::copy(deviceAudit.begin(), deviceAudit.end(), document.deviceAudit.begin());
    std::copy(deviceInfo.begin(), deviceInfo.end(), document.deviceInfo.begin());
}

AuditDownload::AuditDownload(DeviceLink *link, quint8 target, int eventCount, int family,
                             const SecurityCodes *codes, const std::atomic<bool> *stop,
                             OperationReport *report)
    : m_run(kTextContext, link, stop, report)
    , m_target(target)
    , m_eventCount(effectiveEventCount(family, target, eventCount))
    , m_maximumEvents(effectiveEventCount(family, target, 0))
    , m_familyCode(familyCodeOf(family))
{
    // The codes are copied, so the caller's need not outlive the constructor; the destructor wipes
    // this copy. With a null pointer m_codes stays empty, and readIdentificationArea fails if it
    // then needs a secure read.
    if (codes)
        m_codes = *codes;
}

AuditDownload::~AuditDownload()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
}

quint8 AuditDownload::familyCodeOf(int family)
{
    return kFamilyCodes[validFamily(family) ? family : Ostrel];
}

// A count below 1 or above the limit means the limit: for an Ostrel lock, 0 and 20000 both give
// 15000, while 500 stays 500. The keypad has one limit whatever the family.
int AuditDownload::effectiveEventCount(int family, quint8 target, int count)
{
    const int maximum = target == KEYPAD_ADDRESS ? kKeypadMaximumEvents
                                                 : kMaximumEvents[validFamily(family) ? family : Ostrel];
    return (count < 1 || count > maximum) ? maximum : count;
}

void AuditDownload::setMissingCodesMessage(const QString &message)
{
    m_missingCodesMessage = message;
}

void AuditDownload::setEarlierAudit(EarlierAudit earlier)
{
    m_earlier = std::move(earlier);
}

bool AuditDownload::run()
{
    m_result = AuditDownloadResult();
    m_progressStep = 0;
    m_incremental = false;
    m_status = m_run.text(kAuditDownloading);
    const OperationRun::Scope runScope(m_run, QStringLiteral("audit download, target 0x%1")
                                                  .arg(m_target, 2, 16, QLatin1Char('0')));
    writeDownloadTime();
    if (!contact())
        return false;
    // Progress steps outside the events are covered by kExtraProgressSteps: these two, one after
    // the wrap key, one before the lock information and one at the start of readEvents, five at
    // most.
    if (!progressStep() || !progressStep())
        return false;
    if (!readIdentificationArea())
        return false;
    if (m_target != KEYPAD_ADDRESS && !readLockInformation())
        return false;
    checkEarlierAudit();
    const bool read = readEvents();
    // Taken over before the check, so a failed read leaves its reply CRCs in the result too.
    m_result.replyCrcs = m_run.link().replyCrcs;
    if (!read)
        return false;
    closeLink(m_run.link());
    m_run.report().errorInformation(m_run.text(kAuditDone));
    return true;
}

void AuditDownload::writeDownloadTime()
{
    // One reading of the clock serves both date and time; two could fall on either side of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    quint8 *info = m_result.deviceInfo.data();
    // (year + 48) mod 256 equals year - 2000 for the years a byte can hold.
    info[0] = quint8((date.year() + 48) % 256);
    info[1] = quint8(date.month());
    info[2] = quint8(date.day());
    info[3] = quint8(time.hour());
    info[4] = quint8(time.minute());
    info[5] = quint8(time.second());
    static_assert(kDateBytes == kIdentificationOffset, "the date precedes the identification area");
}

// Tries 9600 first and then 2400, opening the link anew each time. An open that fails ends the
// search at once, while a device that stays silent moves it on to the next speed.
bool AuditDownload::contact()
{
    const quint8 requestedCode = m_familyCode;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LinkSpeed speed = kAuditContactSpeeds[attempt];
        // identify may have switched to the fallback code, so each attempt starts again from the
        // requested one.
        m_familyCode = requestedCode;
        if (!m_run.open(speed, kAuditUnableToOpen))
            return false;
        m_run.report().setProgress(false);
        m_run.report().updateProgress(0);
        m_run.report().setText(m_run.text(kAuditDownloading), false);
        if (m_run.stopRequested())
            return false;
        m_run.wakeBus();
        if (identify()) {
            m_speed = speed;
            return true;
        }
        closeLink(m_run.link());
        if (m_run.stopSet())
            return false;
    }
    m_run.report().errorCritical(m_run.text(kAuditNoAnswerKeypad));
    return false;
}

// Families other than Ostrel are read securely without further checks. For Ostrel its own code is
// tried first and then the Kelvra one, and the code that got an answer stays in m_familyCode for
// the commands that follow. The reply then decides how memory is read.
bool AuditDownload::identify()
{
    quint8 reply[kAuditReplyCapacity] = {};
    if (m_familyCode != kOstrelCode) {
        m_secureRead = true;
        return identifyDevice(m_run.link(), reply, sizeof reply, m_target, m_familyCode, kIdentifyRetries) > 0;
    }
    int length = identifyDevice(m_run.link(), reply, sizeof reply, m_target, m_familyCode, kIdentifyRetries);
    if (length < 1) {
        m_familyCode = kOstrelFallbackCode;
        length = identifyDevice(m_run.link(), reply, sizeof reply, m_target, m_familyCode, kIdentifyRetries);
        if (length < 1)
            return false;
    }
    // An error reply is still an answer: a device that does not support the command has been
    // reached, and is read securely. The length is checked first, so that bytes the reply did not
    // fill are not taken for data.
    const bool unsupported = length >= 3 && reply[0] == quint8(m_target + kReplyAddressFlag)
                             && reply[1] == BusReplyStatus::Error && reply[2] == kUnsupportedCommandError;
    const bool oldKeypad = m_target == KEYPAD_ADDRESS && length > kFirmwareMajorByte
                           && reply[kFirmwareMajorByte] <= kLastWrappedMajor;
    m_secureRead = unsupported || oldKeypad;
    return true;
}

// Counts one step and shows it as a share of m_eventCount + kExtraProgressSteps: with 95 events
// the whole is 100 steps, so step 40 shows 40 percent. False means that a stop was requested, and
// callers return at once.
bool AuditDownload::progressStep()
{
    ++m_progressStep;
    m_run.report().setProgress(true);
    // An incremental read may go a few records past the count to meet the earlier audit.
    m_run.report().updateProgress(std::min(100, 100 * m_progressStep / (m_eventCount + kExtraProgressSteps)));
    m_run.report().setText(m_status, false);
    return !m_run.stopRequested();
}

bool AuditDownload::readIdentificationArea()
{
    quint8 reply[kAuditReplyCapacity] = {};
    if (!m_secureRead) {
        // A failed plain read does not end the run: the identification bytes stay zero and the
        // download goes on.
        const int length = readMemory(m_run.link(), reply, sizeof reply, kIdentificationArea, 0,
                                      kIdentificationAreaSize, m_familyCode, kBlockRetries);
        // readMemory hands back its last reply even when it refused it; that one is no data.
        if (length >= kShortestPlainReply && isKeypadMemoryReply(reply, length))
            std::memcpy(m_result.deviceInfo.data() + kIdentificationOffset, reply + kPlainDataStart,
                        kIdentificationAreaSize);
        return true;
    }
    if (!m_codes) {
        m_run.fail(m_missingCodesMessage.isEmpty() ? m_run.text(kAuditCodesNotSet) : m_missingCodesMessage);
        return false;
    }
    const int keyLength = readWrapKey(m_run.link(), reply, sizeof reply, m_familyCode, kBlockRetries);
    // Without a usable wrap key the area likewise stays zero and the run goes on; once there is a
    // key, a failed secure read ends it.
    if (keyLength < kWrapKeyStart + int(sizeof(WrapKey)) || reply[2] != kWrapKeyEcho)
        return true;
    WrapKey wrapKey;
    std::copy_n(reply + kWrapKeyStart, wrapKey.size(), wrapKey.begin());
    if (!progressStep())
        return false;
    // The buffer still holds the wrap-key reply, which must not pass for secure data.
    std::memset(reply, 0, sizeof reply);
    const int length = secureReadMemory(m_run.link(), reply, sizeof reply, *m_codes, wrapKey,
                                        quint8(kIdentificationArea), 0, kIdentificationAreaSize,
                                        m_familyCode, m_speed, kBlockRetries);
    if (length < kShortestSecureReply || reply[2] != kSecureReadEcho) {
        m_run.fail(kAuditNoAnswerKeypad);
        return false;
    }
    std::memcpy(m_result.deviceInfo.data() + kIdentificationOffset, reply + kSecureDataStart, kIdentificationAreaSize);
    return true;
}

bool AuditDownload::readLockInformation()
{
    if (!progressStep())
        return false;
    quint8 reply[kAuditReplyCapacity] = {};
    const int length = readLockInfo(m_run.link(), reply, sizeof reply, m_target, m_familyCode, kBlockRetries);
    if (length < 1) {
        m_run.fail(kAuditNoAnswerLock);
        return false;
    }
    // The copy is limited twice, by what the reply holds and by the room behind offset 38. A
    // 20-byte reply offers 20 - 8 = 12 bytes; one of 1 to 8 bytes offers none and still counts as
    // success.
    const int available = std::max(0, length - kLockInfoReplyStart);
    const int count = std::min(available, AuditDocument::kDeviceInfoSize - kLockInfoOffset);
    std::memcpy(m_result.deviceInfo.data() + kLockInfoOffset, reply + kLockInfoReplyStart, size_t(count));
    return true;
}

// Records have to be stored in index order, since eventsRead is simply taken from the last index.
void AuditDownload::storeEvent(int index, const quint8 *record)
{
    std::memcpy(m_result.deviceAudit.data() + index * kEventRecordSize, record, kEventRecordSize);
    m_result.eventsRead = index + 1;
}

void AuditDownload::restartEvents(const quint8 *firstRecord)
{
    // The new pass may be shorter than the old one, whose records would otherwise stay behind its
    // end.
    std::fill(m_result.deviceAudit.begin(), m_result.deviceAudit.end(), quint8(0));
    storeEvent(0, firstRecord);
}

bool AuditDownload::readEvents()
{
    if (!progressStep())
        return false;
    // Remembered so that a restarted trail sets the progress back to where the events began.
    const int stepsBeforeEvents = m_progressStep;
    TrailReader trail(&m_run.link(), m_target, m_familyCode);
    trail.setResyncReport([this](int reread, int of) {
        m_run.report().setText(m_run.text(kFindingPosition).arg(reread).arg(of), false);
    });
    quint8 record[kEventRecordSize] = {};
    TrailReader::Step step = trail.first(record);
    if (step == TrailReader::Step::Failed) {
        m_run.fail(kAuditNoAnswerLock);
        return false;
    }
    if (step == TrailReader::Step::End) {
        finishEvents(true);
        return true;
    }
    storeEvent(0, record);

    const int limit = eventReadLimit();
    // At the top of each round i is the number of records stored and the index of the next one.
    // The earlier audit is looked for before the limit is tested, so the record just stored is
    // checked even when it is the last one allowed.
    for (int i = 1;; ++i) {
        if (metEarlierAudit()) {
            finishEvents(false);
            return true;
        }
        if (!progressStep())
            return false;
        // With a limit of 1 the loop stops here before asking for a second record. finishEvents
        // gets false here and true where the trail reported its end.
        if (i >= limit) {
            finishEvents(false);
            return true;
        }
        step = trail.next(m_result.deviceAudit.data(), i, record);
        // Copied before the switch, so the counts reach the result even if this step failed.
        m_result.resyncs = trail.resyncs();
        m_result.restarts = trail.restarts();
        switch (step) {
        case TrailReader::Step::Failed:
            m_run.fail(m_target == KEYPAD_ADDRESS ? kAuditNoAnswerKeypad : kAuditNoAnswerLock);
            return false;
        case TrailReader::Step::End:
            finishEvents(true);
            return true;
        case TrailReader::Step::Restarted:
            restartEvents(record);
            m_progressStep = stepsBeforeEvents;
            // The loop's increment makes this 1, as restartEvents has already stored record 0.
            i = 0;
            break;
        case TrailReader::Step::Record:
            storeEvent(i, record);
            break;
        }
    }
}
