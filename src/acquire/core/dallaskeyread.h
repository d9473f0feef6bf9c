#pragma once

#include "dallaskeysession.h"

#include "audit/dallasimage.h"

#include <atomic>

struct DeviceLink;
class OperationReport;

// What a key read hands back: the image in a buffer of its own, whole only when the read is done.
struct DallasKeyReadResult
{
    DallasKeyOutcome outcome = DallasKeyOutcome::Failed;
    audit::DallasImage image{};

    bool done() const { return outcome == DallasKeyOutcome::Done; }
};

// Reads the whole Dallas audit key in the interface's reader: waits for a key of the audit family,
// then reads its pages in ascending order. No widgets: the GUI worker and the command-line tool
// both drive it.
class DallasKeyRead
{
public:
    // pageCount: pages of 32 bytes to read, at most as many as the image holds. stop is read
    // between steps; report receives every message.
    DallasKeyRead(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report,
                  int pageCount = audit::kDallasPageCount);

    // See DallasKeySession::setWaitLimit.
    void setWaitLimit(int milliseconds) { m_session.setWaitLimit(milliseconds); }
    // See DallasKeySession::setTrace.
    void setTrace(LinkTrace *trace) { m_session.setTrace(trace); }

    DallasKeyReadResult run();

private:
    DallasKeySession m_session;
    int m_pageCount;
};
