#pragma once

#include "link/devicelink.h"

#include <QString>

#include <atomic>

class LinkTrace;
class OperationReport;

// What every device operation does alike around the steps that are its own: the link, the stop
// flag and the report it was given, its texts translated in the context of the worker that shows
// them, the bus woken and the link opened at a speed, and a failure that closes the link and is
// reported unless Cancel caused it.
class OperationRun
{
public:
    // context: the translation context of the operation's texts. stop is read between steps;
    // report receives every message.
    OperationRun(const char *context, DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report);

    // Records every frame of the run in trace (which must outlive the run); null records none.
    void setTrace(LinkTrace *trace) { m_trace = trace; }

    // One run of the operation, while the object lives: the link checks the stop flag between its
    // attempts and writes the trace, which starts with heading.
    class Scope
    {
    public:
        Scope(const OperationRun &run, const QString &heading);

    private:
        LinkRunScope m_linkRun;
    };

    DeviceLink &link() const { return *m_link; }
    OperationReport &report() const { return *m_report; }
    const std::atomic<bool> *stopFlag() const { return m_stop; }

    QString text(const char *message) const;
    static QString text(const char *context, const char *message);

    bool stopSet() const { return m_stop->load(); }
    // True, with the link closed, once the stop flag is set.
    bool stopRequested() const;

    // Opens the link at speed; false, with unableToOpen and the hint on the missing access
    // reported, when it cannot be opened.
    bool open(LinkSpeed speed, const char *unableToOpen) const;
    // Sends the wake-up byte and gives a bus that was asleep the time to come up; a bus awake
    // already loses nothing.
    void wakeBus() const;

    // Closes the link and reports message. A command cut short by Cancel fails like a silent
    // device: the run then ends without a message, and false is returned.
    bool fail(const char *message) const;
    bool fail(const QString &message) const;

private:
    const char *m_context;
    DeviceLink *m_link;
    const std::atomic<bool> *m_stop;
    OperationReport *m_report;
    LinkTrace *m_trace = nullptr;
};
