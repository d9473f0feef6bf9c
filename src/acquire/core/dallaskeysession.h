#pragma once

#include "operationrun.h"

#include <QString>

#include <atomic>
#include <functional>

struct DeviceLink;
class LinkTrace;
class OperationReport;

// How a read or a write of a Dallas key ended.
enum class DallasKeyOutcome {
    Done,      // every page moved; "Done" was reported
    Failed,    // the failure was reported ("Unable to open USB interface", "Communication error")
    Cancelled, // the stop flag was set; nothing was reported
    NoKey,     // the wait limit passed without a key of the audit family; nothing was reported
};

// The texts of one key operation, and the translation context they belong to.
struct DallasKeyTexts
{
    const char *context;
    const char *unableToOpen;
    const char *communicationError;
    const char *waiting;
    const char *notValid;
    const char *transferring; // "Reading Dallas key..." or "Writing Dallas key..."
    const char *done;
};

// What reading and writing a key share: the link opened for the interface's own commands, the
// wait for a key of the audit family in the reader, the progress of the pages and the report of
// the outcome. The link is closed whenever an operation ends, whatever the outcome.
class DallasKeySession
{
public:
    // stop is read at the top of every waiting pass and after every page, and lent to the link so
    // that a page is not asked for again once it is set.
    DallasKeySession(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report,
                     const DallasKeyTexts &texts);

    // How long to wait for a key before giving up with NoKey; below 0 (the default) the wait lasts
    // until a key comes or the stop flag is set, as in the window. 0 asks the reader once.
    void setWaitLimit(int milliseconds) { m_waitLimitMs = milliseconds; }
    // Records every frame of the run in trace (which must outlive the run).
    void setTrace(LinkTrace *trace) { m_run.setTrace(trace); }

    // The whole operation: opens the link, waits for a key, then moves pages 0 to pageCount - 1
    // in ascending order through movePage, which returns false when the page did not move. The
    // stop flag is tested after each page. The link is closed and the outcome reported at the end.
    DallasKeyOutcome run(int pageCount, const std::function<bool(DeviceLink &link, int page)> &movePage);

private:
    // Done means a key of the audit family is in the reader and the link is open; any other
    // outcome has closed the link and reported what it must.
    DallasKeyOutcome openAndWaitForKey();
    DallasKeyOutcome movePages(int pageCount, const std::function<bool(DeviceLink &link, int page)> &movePage);
    void reportPage(int page, int pageCount);
    void reportTransferring();
    DallasKeyOutcome fail(const QString &message);

    OperationRun m_run;
    DallasKeyTexts m_texts;
    int m_waitLimitMs = -1;
};
