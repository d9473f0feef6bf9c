#pragma once

#include "workercontrol.h"

#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasimage.h"
#include "link/devicelink.h"

#include <QObject>

// Writes an image onto the Dallas key in the interface's reader on the worker thread and reports
// through its signals. It owns its copy of the image; the pages written reach the dialog through
// the channel.
class WriteDallasWorker : public QObject
{
    Q_OBJECT

public:
    WriteDallasWorker(const DeviceLink &link, const audit::DallasKeyImage &image,
                      WorkerChannelPtr<DallasKeyWriteResult> channel);

    // Records the frames of the run into this file (linktrace.h); none when empty.
    void setTraceFile(const QString &fileName) { m_traceFile = fileName; }

signals:
    void updateProgress(int);
    void setProgress(bool);
    void finished();
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

public slots:
    void doWork();
    void stopWork();

private:
    DeviceLink m_link;
    audit::DallasKeyImage m_image;
    QString m_traceFile;
    WorkerChannelPtr<DallasKeyWriteResult> m_channel;
};
