/*
 * Writes a key image on the worker thread and leaves the outcome in the channel for the dialog.
 */
#include "writedallasworker.h"

WriteDallasWorker::WriteDallasWorker(const DeviceLink &link, const audit::DallasKeyImage &image,
                                     WorkerChannelPtr<DallasKeyWriteResult> channel)
    : DeviceWorker(link, channel)
    , m_image(image)
    , m_channel(std::move(channel))
{
}

// A write stopped part way hands over how far it came, too.
bool WriteDallasWorker::runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                                     LinkTrace *trace)
{
    DallasKeyWrite write(&link, m_image, stop, &report);
    write.setTrace(trace);
    // Stored before success is judged: the dialog needs the page count of a failed write as well.
    m_channel->result = write.run();
    return m_channel->result.done();
}
