/*
 * Gives an operation its shared steps: a Scope for the run, opening the link, waking the bus, and
 * ending on a stop or a failure. Both endings close the link, and the stop flag decides whether
 * the user sees a message.
 */
#include "operationrun.h"

#include "operationreport.h"

#include "link/deviceaccess.h"
#include "link/linktrace.h"
#include "link/linktransport.h"
#include "link/lockcommands.h"

#include <QCoreApplication>
#include <QThread>

namespace {
constexpr int kWakeUpPauseMs = 100;
}

// Only the pointers are kept, so context, link, stop and report must outlive this object; link,
// stop and report are dereferenced without a null check.
OperationRun::OperationRun(const char *context, DeviceLink *link, const std::atomic<bool> *stop,
                           OperationReport *report)
    : m_context(context)
    , m_link(link)
    , m_stop(stop)
    , m_report(report)
{
}

// The link receives the stop flag and trace first, through m_linkRun; the heading is then written
// before the operation sends its first frame.
OperationRun::Scope::Scope(const OperationRun &run, const QString &heading)
    : m_linkRun(run.m_link, run.m_stop, run.m_trace)
{
    if (run.m_trace)
        run.m_trace->begin(heading, *run.m_link);
}

QString OperationRun::text(const char *message) const
{
    return text(m_context, message);
}

QString OperationRun::text(const char *context, const char *message)
{
    return QCoreApplication::translate(context, message);
}

bool OperationRun::stopRequested() const
{
    if (!stopSet())
        return false;
    closeLink(*m_link);
    return true;
}

bool OperationRun::open(LinkSpeed speed, const char *unableToOpen) const
{
    if (openLink(*m_link, speed))
        return true;
    m_report->errorCritical(DeviceAccess::withHint(text(unableToOpen), *m_link));
    return false;
}

void OperationRun::wakeBus() const
{
    sendWakeUp(*m_link);
    // Blocks the calling thread, so the next command does not go out before the pause is over.
    QThread::msleep(kWakeUpPauseMs);
}

bool OperationRun::fail(const char *message) const
{
    return fail(text(message));
}

bool OperationRun::fail(const QString &message) const
{
    // The link is closed before the flag is tested, so a cancelled run releases it too. The result
    // tells whether a message was reported, not whether the operation succeeded.
    closeLink(*m_link);
    if (stopSet())
        return false;
    m_report->errorCritical(message);
    return true;
}
