/*
 * Opens the link trace of a worker run and, when that fails, keeps the reason on the status line.
 */
#include "workertrace.h"

#include <QCoreApplication>

WorkerTrace::WorkerTrace(const QString &fileName, OperationReport &report) : m_report(report)
{
    if (fileName.isEmpty())
        return;
    QString error;
    if (m_trace.open(fileName, &error))
        return;
    m_report.notice = notWrittenText(error);
    // An empty text brings up the notice at once, as the operation may never set a text of its
    // own.
    m_report.setText(QString(), false);
}

QString WorkerTrace::notWrittenText(const QString &reason)
{
    return QCoreApplication::translate("WorkerTrace", "The link trace could not be written: %1").arg(reason);
}

void WorkerTrace::NoticeReport::setText(const QString &message, bool isError)
{
    if (notice.isEmpty())
        m_report.setText(message, isError);
    else
        m_report.setText(message.isEmpty() ? notice : message + QLatin1Char('\n') + notice, isError);
}
