#pragma once

#include "deviceworker.h"

#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasimage.h"

// Writes an image onto the Dallas key in the interface's reader on the worker thread and reports
// through its signals. It owns its copy of the image; the pages written reach the dialog through
// the channel.
class WriteDallasWorker : public DeviceWorker
{
    Q_OBJECT

public:
    WriteDallasWorker(const DeviceLink &link, const audit::DallasKeyImage &image,
                      WorkerChannelPtr<DallasKeyWriteResult> channel);

private:
    bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                      LinkTrace *trace) override;

    audit::DallasKeyImage m_image;
    WorkerChannelPtr<DallasKeyWriteResult> m_channel;
};
