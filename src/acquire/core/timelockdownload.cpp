#include "timelockdownload.h"

#include "operationreport.h"
#include "operationrun.h"
#include "securitycodeformat.h"

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"


#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr LinkSpeed kTimeLockContactSpeeds[] = {LinkSpeed::Bus2400, LinkSpeed::Bus9600};
// The contact progress: attempt n shows 100 * n / kContactProgressDivisor.
constexpr int kContactProgressDivisor = 69;

constexpr int kTimeLockReadRetries = 2;
// endKeypadRead is sealed with this seed, whatever the keypad's family.
constexpr quint8 kEndReadCrcSeed = 0x01;

constexpr int kTimeLockReplyCapacity = 512;

constexpr quint8 kIdentifyEcho = 0xA4;
constexpr int kFirmwareMinorByte = 7;
using KeypadReply::kEchoByte;
using KeypadReply::kFirmwareMajorByte;
using KeypadReply::kLastWrappedMajor;
using KeypadReply::kPlainDataStart;
using KeypadReply::kSecureDataStart;
using KeypadReply::kSecureReadEcho;
using KeypadReply::kWrapKeyEcho;
using KeypadReply::kWrapKeyStart;
// Minor versions where the wrapped layouts change.
constexpr int kLastShortDstMinor = 12;          // Pavora, Kelvra: only 100 DST bytes up to here
constexpr int kLastShortDstMinorOstrel = 18;    // Ostrel: only 100 DST bytes up to here
constexpr int kLastFirstLayoutMinor = 18;       // Pavora, Kelvra: pooled periods from 19
constexpr int kLastFirstLayoutMinorOstrel = 28; // Ostrel: pooled periods from 29

// Progress steps: a run that reads the weekly time locks has many pieces, one that reads only
// the daylight-saving table a few.
constexpr int kManyReadsDivisor = 24;
constexpr int kFewReadsDivisor = 7;

// Areas of the wrapped reads (single bytes) and the pieces each is read in.
struct Piece
{
    quint8 offset;
    quint8 count;
};
constexpr quint8 kAreaTimeLock1 = 1;
constexpr quint8 kAreaTimeLock2 = 2;
constexpr quint8 kAreaTimeLock3 = 3;
constexpr quint8 kAreaClosing = 4;
constexpr quint8 kAreaOpening = 5;
constexpr quint8 kAreaDst = 6;
constexpr quint8 kAreaPooledClosing = 10;
constexpr quint8 kAreaPooledOpening = 11;
constexpr Piece kTimeLockPieces[] = {{0, 60}, {60, 52}};
constexpr Piece kTimeLock3Pieces[] = {{0, 50}, {50, 50}, {100, 12}};
constexpr Piece kPeriodPieces[] = {{0, 50}, {50, 50}, {100, 50}, {150, 50}, {200, 40}};
constexpr Piece kDstPieces[] = {{0, 50}, {50, 50}, {100, 55}};
constexpr int kShortDstLength = 100;

// Areas of the plain reads (16 bits): the three weekly time locks back to back, the period
// records, and the daylight-saving table followed by two bytes of its own.
constexpr quint16 kPlainTimeLocksArea = 0x100;
constexpr int kPlainTimeLocksSize = 3 * AuditDocument::kTimeLockSize;
constexpr quint8 kPlainTimeLocksPiece = 56;
constexpr quint16 kPlainPeriodsArea = 0x110;
constexpr int kPlainPeriodsSize = 1080;
constexpr quint8 kPlainPeriodsPiece = 54;
constexpr quint16 kPlainDstArea = 0x130;
constexpr int kPlainDstSize = 157;
constexpr quint8 kPlainDstPiece = 50;

const char kTimeLockWorkerContext[] = "DownloadTlWorker";
const char kTimeLockDownloading[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "Downloading time lock...");
const char kTimeLockUnableToOpen[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "Unable to open USB interface");
const char kTimeLockNoAnswerKeypad[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "No answer from keypad");
const char kCommunicationError[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "Communication error");
const char kTimeLockCodesNotSet[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "Interface codes are not set");
const char kTimeLockDone[] = QT_TRANSLATE_NOOP("DownloadTlWorker", "Done");

static_assert(kPlainTimeLocksSize % kPlainTimeLocksPiece == 0, "whole pieces");
static_assert(kPlainPeriodsSize % kPlainPeriodsPiece == 0, "whole pieces");
static_assert(kPlainDstSize > AuditDocument::kDstTableSize, "the table and its two bytes");

} // namespace

TimeLockDownload::Plan TimeLockDownload::planFor(quint8 familyCode, int firmwareMajor, int firmwareMinor)
{
    Plan plan;
    if (firmwareMajor > kLastWrappedMajor) {
        plan.plainReads = true;
        // A plain read of the two-user keypad brings its daylight-saving table only.
        plan.timeLocks = familyCode != FamilyKelvraTwoUser;
        plan.dstLength = AuditDocument::kDstTableSize;
        // The bar counts in 24ths only for Ostrel and Pavora keypads; a Kelvra keypad's plain reads
        // count in sevenths like its daylight-saving table alone.
        const bool manySteps = familyCode == FamilyOstrel || familyCode == FamilyPavora;
        plan.progressDivisor = manySteps ? kManyReadsDivisor : kFewReadsDivisor;
        return plan;
    }

    // Only Ostrel and Pavora keypads keep time locks and periods; Kelvra keypads share the
    // Pavora version rules for their daylight-saving table.
    const bool ostrel = familyCode == FamilyOstrel;
    plan.timeLocks = ostrel || familyCode == FamilyPavora;
    plan.periods = plan.timeLocks;
    const int lastShortDst = ostrel ? kLastShortDstMinorOstrel : kLastShortDstMinor;
    const int lastFirstLayout = ostrel ? kLastFirstLayoutMinorOstrel : kLastFirstLayoutMinor;
    plan.dstLength = firmwareMinor <= lastShortDst ? kShortDstLength : AuditDocument::kDstTableSize;
    plan.timeLockFormat = firmwareMinor <= lastFirstLayout ? 0 : 1;
    if (plan.periods) {
        plan.closingArea = plan.timeLockFormat == 0 ? kAreaClosing : kAreaPooledClosing;
        plan.openingArea = plan.timeLockFormat == 0 ? kAreaOpening : kAreaPooledOpening;
    }
    plan.progressDivisor = plan.timeLocks ? kManyReadsDivisor : kFewReadsDivisor;
    return plan;
}

TimeLockDownload::TimeLockDownload(DeviceLink *link, const SecurityCodes *codes, const std::atomic<bool> *stop,
                                   OperationReport *report)
    : m_run(kTimeLockWorkerContext, link, stop, report)
{
    if (codes)
        m_codes = *codes;
}

TimeLockDownload::~TimeLockDownload()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    std::fill(m_wrapKey.begin(), m_wrapKey.end(), 0);
}

TimeLockDownload::Result TimeLockDownload::run()
{
    m_result = Result();
    m_progressStep = 0;
    const OperationRun::Scope runScope(m_run, QStringLiteral("time-lock download"));
    const bool read = contact() && readPlanned();
    m_result.replyCrcs = m_run.link().replyCrcs;
    if (!read)
        return m_result;
    closeLink(m_run.link());
    m_result.done = true;
    m_run.report().errorInformation(m_run.text(kTimeLockDone));
    return m_result;
}

bool TimeLockDownload::readPlanned()
{
    m_plan = planFor(m_result.familyCode, m_result.firmwareMajor, m_result.firmwareMinor);
    m_result.configuration.timeLockFormat = m_plan.timeLockFormat;
    return m_plan.plainReads ? readPlain() : readWrapped();
}

bool TimeLockDownload::contact()
{
    quint8 reply[kTimeLockReplyCapacity];
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LinkSpeed speed = kTimeLockContactSpeeds[attempt];
        if (!m_run.open(speed, kTimeLockUnableToOpen))
            return false;
        m_run.report().setProgress(false);
        m_run.report().updateProgress(100 * (attempt + 1) / kContactProgressDivisor);
        m_run.report().setText(m_run.text(kTimeLockDownloading), false);
        if (m_run.stopRequested())
            return false;
        m_run.wakeBus();
        std::memset(reply, 0, sizeof reply);
        int length = 0;
        const quint8 code = identifyWithCodes(m_run.link(), reply, sizeof reply, KEYPAD_ADDRESS, kContactCodes,
                                              int(std::size(kContactCodes)), &length);
        if (code != 0) {
            m_result.familyCode = code;
            m_result.speed = speed;
            return identify(reply, length);
        }
        closeLink(m_run.link());
        if (m_run.stopSet())
            return false;
    }
    m_run.report().errorCritical(m_run.text(kTimeLockNoAnswerKeypad));
    return false;
}

// The keypad answered; anything but its identification (an unsupported-command reply, a reply
// too short to carry the version) ends the download.
bool TimeLockDownload::identify(const quint8 *reply, int length)
{
    if (length <= kFirmwareMinorByte || reply[kEchoByte] != kIdentifyEcho) {
        m_run.fail(kCommunicationError);
        return false;
    }
    m_result.firmwareMajor = reply[kFirmwareMajorByte];
    m_result.firmwareMinor = reply[kFirmwareMinorByte];
    return true;
}

bool TimeLockDownload::progressStep()
{
    ++m_progressStep;
    m_run.report().setProgress(true);
    m_run.report().updateProgress(std::min(100, 100 * m_progressStep / m_plan.progressDivisor));
    m_run.report().setText(m_run.text(kTimeLockDownloading), false);
    return !m_run.stopRequested();
}

bool TimeLockDownload::readWrapped()
{
    if (!m_codes) {
        if (m_missingCodesMessage.isEmpty())
            m_run.fail(kTimeLockCodesNotSet);
        else
            m_run.fail(m_missingCodesMessage);
        return false;
    }
    if (!readWrapKeyOfKeypad())
        return false;
    audit::TimeLockConfiguration &configuration = m_result.configuration;
    if (m_plan.timeLocks) {
        for (const Piece &piece : kTimeLockPieces) {
            if (!readWrappedPiece(kAreaTimeLock1, piece.offset, piece.count, configuration.timeLock1.data()))
                return false;
        }
        for (const Piece &piece : kTimeLockPieces) {
            if (!readWrappedPiece(kAreaTimeLock2, piece.offset, piece.count, configuration.timeLock2.data()))
                return false;
        }
        for (const Piece &piece : kTimeLock3Pieces) {
            if (!readWrappedPiece(kAreaTimeLock3, piece.offset, piece.count, configuration.timeLock3.data()))
                return false;
        }
    }
    if (m_plan.periods) {
        for (const Piece &piece : kPeriodPieces) {
            if (!readWrappedPiece(m_plan.closingArea, piece.offset, piece.count, configuration.closingPeriods.data()))
                return false;
        }
        for (const Piece &piece : kPeriodPieces) {
            if (!readWrappedPiece(m_plan.openingArea, piece.offset, piece.count, configuration.openingPeriods.data()))
                return false;
        }
    }
    for (const Piece &piece : kDstPieces) {
        if (piece.offset >= m_plan.dstLength)
            break;
        if (!readWrappedPiece(kAreaDst, piece.offset, piece.count, configuration.dstTable.data()))
            return false;
    }
    quint8 reply[kTimeLockReplyCapacity] = {};
    endKeypadRead(m_run.link(), reply, sizeof reply, kEndReadCrcSeed, kTimeLockReadRetries);
    return true;
}

// Every wrapped row reads the key first, the Kelvra rows included: a wrapped read needs the key
// the keypad hands out, and these keypads hand it out like the others.
bool TimeLockDownload::readWrapKeyOfKeypad()
{
    quint8 reply[kTimeLockReplyCapacity] = {};
    const int length = readWrapKey(m_run.link(), reply, sizeof reply, m_result.familyCode, kTimeLockReadRetries);
    if (length < 1) {
        m_run.fail(kTimeLockNoAnswerKeypad);
        return false;
    }
    if (length < kWrapKeyStart + int(m_wrapKey.size()) || reply[kEchoByte] != kWrapKeyEcho) {
        m_run.fail(kCommunicationError);
        return false;
    }
    std::copy_n(reply + kWrapKeyStart, m_wrapKey.size(), m_wrapKey.begin());
    return true;
}

bool TimeLockDownload::readWrappedPiece(quint8 area, quint8 offset, quint8 count, quint8 *destination)
{
    if (!progressStep())
        return false;
    quint8 reply[kTimeLockReplyCapacity] = {};
    const int length = secureReadMemory(m_run.link(), reply, sizeof reply, *m_codes, m_wrapKey, area, offset, count,
                                        m_result.familyCode, m_result.speed, kTimeLockReadRetries);
    if (length < 1) {
        m_run.fail(kTimeLockNoAnswerKeypad);
        return false;
    }
    // The unwrapped reply carries the interface's two header bytes and its CRC around the echoed
    // random byte, the identification code and the data; a shorter one lacks some of the data.
    if (reply[kEchoByte] != kSecureReadEcho || length < kSecureDataStart + count) {
        m_run.fail(kCommunicationError);
        return false;
    }
    std::memcpy(destination + offset, reply + kSecureDataStart, count);
    return true;
}

bool TimeLockDownload::readPlain()
{
    audit::TimeLockConfiguration &configuration = m_result.configuration;
    if (m_plan.timeLocks) {
        quint8 timeLocks[kPlainTimeLocksSize];
        for (int offset = 0; offset < kPlainTimeLocksSize; offset += kPlainTimeLocksPiece) {
            if (!readPlainPiece(kPlainTimeLocksArea, quint16(offset), kPlainTimeLocksPiece, timeLocks))
                return false;
        }
        // The period records of this firmware have a layout of their own that the document cannot
        // hold: they are read, as the keypad expects, and left out.
        quint8 periods[kPlainPeriodsSize];
        for (int offset = 0; offset < kPlainPeriodsSize; offset += kPlainPeriodsPiece) {
            if (!readPlainPiece(kPlainPeriodsArea, quint16(offset), kPlainPeriodsPiece, periods))
                return false;
        }
        const quint8 *week = timeLocks;
        for (auto *block : {&configuration.timeLock1, &configuration.timeLock2, &configuration.timeLock3}) {
            std::copy_n(week, block->size(), block->begin());
            week += block->size();
        }
    }
    quint8 dst[kPlainDstSize];
    for (int offset = 0; offset < kPlainDstSize; offset += kPlainDstPiece) {
        const quint8 count = quint8(std::min<int>(kPlainDstPiece, kPlainDstSize - offset));
        if (!readPlainPiece(kPlainDstArea, quint16(offset), count, dst))
            return false;
    }
    std::copy_n(dst, configuration.dstTable.size(), configuration.dstTable.begin());
    return true;
}

bool TimeLockDownload::readPlainPiece(quint16 area, quint16 offset, quint8 count, quint8 *destination)
{
    if (!progressStep())
        return false;
    quint8 reply[kTimeLockReplyCapacity] = {};
    const int length = readMemory(m_run.link(), reply, sizeof reply, area, offset, count, m_result.familyCode,
                                  kTimeLockReadRetries);
    if (length < 1) {
        m_run.fail(kTimeLockNoAnswerKeypad);
        return false;
    }
    // readMemory hands back its last reply even when it refused it.
    if (!isKeypadMemoryReply(reply, length) || length < kPlainDataStart + count) {
        m_run.fail(kCommunicationError);
        return false;
    }
    std::memcpy(destination + offset, reply + kPlainDataStart, count);
    return true;
}
