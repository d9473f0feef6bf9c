#pragma once

#include "acquire/core/operationreport.h"
#include "link/linktrace.h"

#include <QString>

// The link trace of one worker run, opened on the worker's thread from the file name its dialog
// handed over (empty: no trace). A trace that cannot be opened does not stop the operation: the
// reason stays on the dialog's status line, below each text of the operation, for the whole run.
// The operation reports through report(), which passes everything on to the worker's own report.
class WorkerTrace
{
public:
    WorkerTrace(const QString &fileName, OperationReport &report);
    WorkerTrace(const WorkerTrace &) = delete;
    WorkerTrace &operator=(const WorkerTrace &) = delete;

    // For the operation's setTrace(): null when no trace is recorded.
    LinkTrace *trace() { return m_trace.isOpen() ? &m_trace : nullptr; }
    OperationReport &report() { return m_report; }

    // "The link trace could not be written: " and the reason.
    static QString notWrittenText(const QString &reason);

private:
    class NoticeReport : public OperationReport
    {
    public:
        explicit NoticeReport(OperationReport &report) : m_report(report) {}

        void setProgress(bool determinate) override { m_report.setProgress(determinate); }
        void updateProgress(int percent) override { m_report.updateProgress(percent); }
        void setText(const QString &message, bool isError) override;
        void errorCritical(const QString &message) override { m_report.errorCritical(message); }
        void errorInformation(const QString &message) override { m_report.errorInformation(message); }

        QString notice;

    private:
        OperationReport &m_report;
    };

    LinkTrace m_trace;
    NoticeReport m_report;
};
