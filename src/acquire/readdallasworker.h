#pragma once

#include "workercontrol.h"

#include "acquire/core/dallaskeyread.h"
#include "link/devicelink.h"

#include <QObject>

// Reads the Dallas key in the interface's reader on the worker thread and reports through its
// signals. The image reaches the dialog through the channel, and only when the read is done.
class ReadDallasWorker : public QObject
{
    Q_OBJECT

public:
    ReadDallasWorker(const DeviceLink &link, int pageCount, WorkerChannelPtr<DallasKeyReadResult> channel);

    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    // done: the image is complete. The read reports its outcome only in this form.
    void ErrorInformation(QString message, bool done);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

private:
    DeviceLink m_link;
    int m_pageCount;
    QString m_traceFile;
    WorkerChannelPtr<DallasKeyReadResult> m_channel;
};
