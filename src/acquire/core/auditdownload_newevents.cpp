// The part of the audit download that reads only what is newer than an earlier audit.

#include "auditdownload.h"

#include "operationreport.h"

#include <algorithm>

namespace {

constexpr char kNewEventsFound[] = QT_TRANSLATE_NOOP("DownloadAuditWorker", "New events found: %1");
constexpr char kOtherDevice[] = QT_TRANSLATE_NOOP(
    "DownloadAuditWorker", "The earlier audit is not of this device: the whole audit is downloaded.");
constexpr char kEarlierNotFound[] = QT_TRANSLATE_NOOP(
    "DownloadAuditWorker",
    "The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.");
constexpr char kTooManyNew[] = QT_TRANSLATE_NOOP(
    "DownloadAuditWorker", "More than %1 new events: only the newest %1 were downloaded, without the earlier audit.");

} // namespace

QString AuditDownload::newEventsFoundText(int count)
{
    return OperationRun::text(kTextContext, kNewEventsFound).arg(count);
}

void AuditDownload::checkEarlierAudit()
{
    if (!m_earlier)
        return;
    m_incremental = m_earlier->isSameDevice(m_result.deviceInfo.data(), m_target);
    if (m_incremental) {
        m_status = newEventsFoundText(0);
        return;
    }
    m_result.earlierUse = EarlierAuditUse::OtherDevice;
    m_run.report().errorInformation(m_run.text(kOtherDevice));
}

int AuditDownload::eventReadLimit() const
{
    return m_eventCount + (m_incremental ? m_earlier->anchorLength() : 0);
}

bool AuditDownload::metEarlierAudit()
{
    if (!m_incremental)
        return false;
    const int read = m_result.eventsRead;
    const int matched = m_earlier->anchorMatched(m_result.deviceAudit.data(), read);
    // Records that may be the start of the earlier audit are not counted as new yet.
    m_status = newEventsFoundText(read - matched);
    return matched == EarlierAudit::kAnchorRecords;
}

void AuditDownload::finishEvents(bool trailEnded)
{
    if (!m_incremental)
        return;
    const int read = m_result.eventsRead;
    const int anchor = m_earlier->anchorLength();
    // A whole anchor is met wherever it comes; the one or two records of a shorter earlier audit
    // only where the device's trail ends, since they may well repeat among the new events.
    const bool joined = m_earlier->anchorMatched(m_result.deviceAudit.data(), read) == anchor
                        && (anchor == EarlierAudit::kAnchorRecords || trailEnded);
    quint8 *audit = m_result.deviceAudit.data();
    const int capacity = int(m_result.deviceAudit.size());
    if (joined) {
        m_result.earlierUse = EarlierAuditUse::Joined;
        m_result.newEvents = read - anchor;
        m_result.eventsRead = m_earlier->joinBehind(audit, capacity, m_result.newEvents, m_maximumEvents);
        m_run.report().setText(newEventsFoundText(m_result.newEvents), false);
        return;
    }
    // Without the earlier events the audit is what a whole download of the count gives.
    m_result.eventsRead = std::min(read, m_eventCount);
    std::fill(audit + m_result.eventsRead * kEventRecordSize, audit + capacity, quint8(0));
    if (trailEnded) {
        m_result.earlierUse = EarlierAuditUse::NotFound;
        m_run.report().errorInformation(m_run.text(kEarlierNotFound));
    } else {
        m_result.earlierUse = EarlierAuditUse::TooManyNew;
        m_run.report().errorInformation(m_run.text(kTooManyNew).arg(m_eventCount));
    }
}
