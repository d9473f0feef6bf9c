/*
 * Runs one users-log download on the worker thread and hands its rows to the dialog through the
 * shared channel.
 */
#include "userslogworker.h"

UsersLogWorker::UsersLogWorker(const DeviceLink &link, quint8 lockNumber, UsersLogChannelPtr channel)
    : DeviceWorker(link, channel)
    , m_lockNumber(lockNumber)
    , m_channel(std::move(channel))
{
}

bool UsersLogWorker::runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                                  LinkTrace *trace)
{
    UsersLogDownload download(&link, m_lockNumber, stop, &report);
    download.setTrace(trace);
    UsersLogDownload::Result result = download.run();
    if (!result.done)
        return false;
    // Stored only after a complete download, so a stopped one never leaves partial rows in the
    // channel.
    m_channel->result = std::move(result);
    return true;
}
