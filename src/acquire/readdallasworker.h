#pragma once

#include "deviceworker.h"

#include "acquire/core/dallaskeyread.h"

// Reads the Dallas key in the interface's reader on the worker thread and reports through its
// signals. The image reaches the dialog through the channel, and only when the read is done.
class ReadDallasWorker : public DeviceWorker
{
    Q_OBJECT

public:
    ReadDallasWorker(const DeviceLink &link, int pageCount, WorkerChannelPtr<DallasKeyReadResult> channel);

signals:
    // done: the image is complete. The read reports its outcome only in this form.
    void ErrorInformation(QString message, bool done);

private:
    bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                      LinkTrace *trace) override;
    // The read's one information is its "Done": the image is complete.
    void reportInformation(const QString &message) override { emit ErrorInformation(message, true); }

    int m_pageCount;
    WorkerChannelPtr<DallasKeyReadResult> m_channel;
};
