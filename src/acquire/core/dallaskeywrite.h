#pragma once

#include "dallaskeysession.h"

#include "audit/dallasimage.h"

#include <atomic>

struct DeviceLink;
class OperationReport;

struct DallasKeyWriteResult
{
    DallasKeyOutcome outcome = DallasKeyOutcome::Failed;
    int pagesWritten = 0; // from page 0 on; a key stopped part way keeps these

    bool done() const { return outcome == DallasKeyOutcome::Done; }
};

// Writes an image onto the Dallas key in the interface's reader: waits for a key of the audit
// family, then writes the image's pages in ascending order, so the header goes first. Each page
// counts as written only when the reader confirms it. No widgets: the GUI worker and the
// command-line tool both drive it.
class DallasKeyWrite
{
public:
    // The image is copied: the operation owns what it writes. stop is read between steps; report
    // receives every message.
    DallasKeyWrite(DeviceLink *link, const audit::DallasKeyImage &image, const std::atomic<bool> *stop,
                   OperationReport *report);

    // See DallasKeySession::setWaitLimit.
    void setWaitLimit(int milliseconds) { m_session.setWaitLimit(milliseconds); }
    // See DallasKeySession::setTrace.
    void setTrace(LinkTrace *trace) { m_session.setTrace(trace); }

    DallasKeyWriteResult run();

private:
    DallasKeySession m_session;
    audit::DallasKeyImage m_image;
};
