#pragma once

#include "deviceworker.h"

#include "acquire/core/userslogdownload.h"

#include <atomic>

// What a users-log dialog and its worker share. The dialog may close while the worker runs on, so
// the window keeps the block to learn when the worker has let go of the interface.
struct UsersLogChannel : WorkerChannel<UsersLogDownload::Result>
{
    // Set by the worker as the very last thing it does: the link is closed by then.
    std::atomic<bool> over{false};
};

using UsersLogChannelPtr = std::shared_ptr<UsersLogChannel>;

// Runs the users-log download on the worker thread and reports through its signals. It touches
// nothing but its own values and the channel, so it may outlive its dialog. The users log sets no
// status text of its own: only a word about the trace comes through SetText.
class UsersLogWorker : public DeviceWorker
{
    Q_OBJECT

public:
    UsersLogWorker(const DeviceLink &link, quint8 lockNumber, UsersLogChannelPtr channel);

private:
    bool runOperation(DeviceLink &link, const std::atomic<bool> *stop, OperationReport &report,
                      LinkTrace *trace) override;
    void runOver() override { m_channel->over = true; }

    quint8 m_lockNumber;
    UsersLogChannelPtr m_channel;
};
