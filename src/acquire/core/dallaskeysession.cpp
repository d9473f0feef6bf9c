/*
 * Runs one operation on a Dallas key: the link is opened, the reader is asked again and again
 * until a key of the audit family answers, and the pages then go one by one through a callback
 * that does the actual transfer. The callback only says whether its page moved; stopping, progress
 * and the final message are handled here. Each phase hands back a DallasKeyOutcome, and the pages
 * are reached only when the wait ended with Done.
 */
#include "dallaskeysession.h"

#include "operationreport.h"
#include "operationrun.h"

#include "link/deviceaccess.h"
#include "link/devicelink.h"
#include "link/linktransport.h"
#include "link/lockcommands.h"
#include "link/lockframes.h"

#include <QElapsedTimer>

namespace {
constexpr int kQueryRetries = 1;
constexpr int kKeySessionReplyCapacity = 64;
}

DallasKeySession::DallasKeySession(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report,
                                   const DallasKeyTexts &texts)
    : m_run(texts.context, link, stop, report)
    , m_texts(texts)
{
}

// A command cut short by Cancel fails like a silent box; the run then ends without a message.
DallasKeyOutcome DallasKeySession::fail(const QString &message)
{
    return m_run.fail(message) ? DallasKeyOutcome::Failed : DallasKeyOutcome::Cancelled;
}

DallasKeyOutcome DallasKeySession::openAndWaitForKey()
{
    if (!openLink(m_run.link(), LinkSpeed::Interface19200))
        return fail(DeviceAccess::withHint(m_run.text(m_texts.unableToOpen), m_run.link()));
    QElapsedTimer waited;
    waited.start();
    // The pace of the loop is that of the query's exchange; the reader needs no pause of its own.
    for (;;) {
        if (m_run.stopRequested())
            return DallasKeyOutcome::Cancelled;
        quint8 reply[kKeySessionReplyCapacity] = {};
        const int length = queryKey(m_run.link(), reply, kKeySessionReplyCapacity, kQueryRetries);
        // The reply's length tells the cases apart: a key is present, the reader is empty, or the
        // exchange failed. The family byte is looked at only in a reply of the full length.
        if (length == kKeyQueryKeyLength && reply[kKeyFamilyByte] == kAuditKeyFamily)
            return DallasKeyOutcome::Done;
        // A key of another family does not end the wait, so it can be exchanged for the right one.
        if (length == kKeyQueryKeyLength) {
            m_run.report().setText(m_run.text(m_texts.notValid), true);
        } else if (length == kKeyQueryEmptyLength) {
            m_run.report().setText(m_run.text(m_texts.waiting), false);
        } else {
            return fail(m_run.text(m_texts.communicationError));
        }
        // Tested after the answer, so the reader is asked at least once and a query under way is
        // not cut short by the limit.
        if (m_waitLimitMs >= 0 && waited.elapsed() >= m_waitLimitMs) {
            closeLink(m_run.link());
            return DallasKeyOutcome::NoKey;
        }
    }
}

void DallasKeySession::reportTransferring()
{
    m_run.report().setText(m_run.text(m_texts.transferring), false);
}

void DallasKeySession::reportPage(int page, int pageCount)
{
    // Reported before the page moves: with 5 pages the bar shows 0, 25, 50, 75 and 100, reaching
    // 100 as the last page starts.
    m_run.report().setProgress(true);
    // A single page is all of the way at once (and must not divide by zero).
    m_run.report().updateProgress(pageCount > 1 ? page * 100 / (pageCount - 1) : 100);
    reportTransferring();
}

DallasKeyOutcome DallasKeySession::movePages(int pageCount,
                                             const std::function<bool(DeviceLink &link, int page)> &movePage)
{
    if (pageCount < 1)
        return DallasKeyOutcome::Done;
    if (m_run.stopSet())
        return DallasKeyOutcome::Cancelled;
    for (int page = 0;; ++page) {
        reportPage(page, pageCount);
        // A stop can itself make the page fail, so the flag decides whether this counts as a
        // cancel or a failure.
        if (!movePage(m_run.link(), page))
            return m_run.stopSet() ? DallasKeyOutcome::Cancelled : DallasKeyOutcome::Failed;
        // Checked ahead of the stop flag: a stop that comes once the last page has moved still
        // gives Done.
        if (page == pageCount - 1)
            return DallasKeyOutcome::Done;
        if (m_run.stopSet())
            return DallasKeyOutcome::Cancelled;
    }
}

DallasKeyOutcome DallasKeySession::run(int pageCount,
                                       const std::function<bool(DeviceLink &link, int page)> &movePage)
{
    const OperationRun::Scope runScope(m_run, QString::fromLatin1(m_texts.transferring));
    const DallasKeyOutcome waited = openAndWaitForKey();
    if (waited != DallasKeyOutcome::Done)
        return waited;
    reportTransferring();
    const DallasKeyOutcome outcome = movePages(pageCount, movePage);
    // Closed before the outcome is reported, and for a cancelled run too, which gets no message.
    closeLink(m_run.link());
    if (outcome == DallasKeyOutcome::Done)
        m_run.report().errorInformation(m_run.text(m_texts.done));
    else if (outcome == DallasKeyOutcome::Failed)
        m_run.report().errorCritical(m_run.text(m_texts.communicationError));
    return outcome;
}
