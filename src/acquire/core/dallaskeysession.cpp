#include "dallaskeysession.h"

#include "operationreport.h"

#include "link/deviceaccess.h"
#include "link/devicelink.h"
#include "link/linktrace.h"
#include "link/linktransport.h"
#include "link/lockcommands.h"
#include "link/lockframes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
constexpr int kQueryRetries = 1;
constexpr int kReplyCapacity = 64;
}

DallasKeySession::DallasKeySession(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report,
                                   const DallasKeyTexts &texts)
    : m_link(link)
    , m_stop(stop)
    , m_report(report)
    , m_texts(texts)
{
}

QString DallasKeySession::text(const char *message) const
{
    return QCoreApplication::translate(m_texts.context, message);
}

// A command cut short by Cancel fails like a silent box; the run then ends without a message.
DallasKeyOutcome DallasKeySession::fail(const char *message)
{
    return fail(text(message));
}

DallasKeyOutcome DallasKeySession::fail(const QString &message)
{
    closeLink(*m_link);
    if (stopRequested())
        return DallasKeyOutcome::Cancelled;
    m_report->errorCritical(message);
    return DallasKeyOutcome::Failed;
}

DallasKeyOutcome DallasKeySession::openAndWaitForKey()
{
    if (!openLink(*m_link, LinkSpeed::Interface19200))
        return fail(DeviceAccess::withHint(text(m_texts.unableToOpen), *m_link));
    QElapsedTimer waited;
    waited.start();
    // The pace of the loop is that of the query's exchange; the reader needs no pause of its own.
    for (;;) {
        if (stopRequested()) {
            closeLink(*m_link);
            return DallasKeyOutcome::Cancelled;
        }
        quint8 reply[kReplyCapacity] = {};
        const int length = queryKey(*m_link, reply, kReplyCapacity, kQueryRetries);
        if (length == kKeyQueryKeyLength && reply[kKeyFamilyByte] == kAuditKeyFamily)
            return DallasKeyOutcome::Done;
        if (length == kKeyQueryKeyLength) {
            m_report->setText(text(m_texts.notValid), true);
        } else if (length == kKeyQueryEmptyLength) {
            m_report->setText(text(m_texts.waiting), false);
        } else {
            return fail(m_texts.communicationError);
        }
        if (m_waitLimitMs >= 0 && waited.elapsed() >= m_waitLimitMs) {
            closeLink(*m_link);
            return DallasKeyOutcome::NoKey;
        }
    }
}

void DallasKeySession::reportTransferring()
{
    m_report->setText(text(m_texts.transferring), false);
}

void DallasKeySession::reportPage(int page, int pageCount)
{
    m_report->setProgress(true);
    // A single page is all of the way at once (and must not divide by zero).
    m_report->updateProgress(pageCount > 1 ? page * 100 / (pageCount - 1) : 100);
    reportTransferring();
}

DallasKeyOutcome DallasKeySession::movePages(int pageCount,
                                             const std::function<bool(DeviceLink &link, int page)> &movePage)
{
    if (pageCount < 1)
        return DallasKeyOutcome::Done;
    if (stopRequested())
        return DallasKeyOutcome::Cancelled;
    for (int page = 0;; ++page) {
        reportPage(page, pageCount);
        if (!movePage(*m_link, page))
            return stopRequested() ? DallasKeyOutcome::Cancelled : DallasKeyOutcome::Failed;
        if (page == pageCount - 1)
            return DallasKeyOutcome::Done;
        if (stopRequested())
            return DallasKeyOutcome::Cancelled;
    }
}

DallasKeyOutcome DallasKeySession::run(int pageCount,
                                       const std::function<bool(DeviceLink &link, int page)> &movePage)
{
    const LinkRunScope linkRun(m_link, m_stop, m_trace);
    if (m_trace)
        m_trace->begin(QString::fromLatin1(m_texts.transferring), *m_link);
    const DallasKeyOutcome waited = openAndWaitForKey();
    if (waited != DallasKeyOutcome::Done)
        return waited;
    reportTransferring();
    const DallasKeyOutcome outcome = movePages(pageCount, movePage);
    closeLink(*m_link);
    if (outcome == DallasKeyOutcome::Done)
        m_report->errorInformation(text(m_texts.done));
    else if (outcome == DallasKeyOutcome::Failed)
        m_report->errorCritical(text(m_texts.communicationError));
    return outcome;
}
