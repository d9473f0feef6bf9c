/*
 * Runs one DallasKeyRead for the requested number of pages and hands its image to the channel.
 */
#include "readdallasworker.h"

ReadDallasWorker::ReadDallasWorker(const DeviceLink &link, int pageCount,
                                   WorkerChannelPtr<DallasKeyReadResult> channel)
    : DeviceWorker(link, channel)
    , m_pageCount(pageCount)
    , m_channel(std::move(channel))
{
}

bool ReadDallasWorker::runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                                    LinkTrace *trace)
{
    DallasKeyRead read(&link, stop, &report, m_pageCount);
    read.setTrace(trace);
    DallasKeyReadResult result = read.run();
    // Returning here leaves the channel's result untouched, and doWork() then records the
    // operation as not done.
    if (!result.done())
        return false;
    m_channel->result = std::move(result);
    return true;
}
