#include "userslogworker.h"

#include "acquire/core/operationreport.h"

namespace {

// The reports of the users log: this pair has no status line.
class UsersLogReport : public OperationReport
{
public:
    explicit UsersLogReport(UsersLogWorker *worker) : m_worker(worker) {}

    void setProgress(bool determinate) override { emit m_worker->setProgress(determinate); }
    void updateProgress(int percent) override { emit m_worker->updateProgress(percent); }
    void setText(const QString &, bool) override {}
    void errorCritical(const QString &message) override { emit m_worker->ErrorCritical(message); }
    void errorInformation(const QString &message) override { emit m_worker->ErrorInformation(message); }

private:
    UsersLogWorker *m_worker;
};

} // namespace

UsersLogWorker::UsersLogWorker(const DeviceLink &link, quint8 lockNumber, UsersLogChannelPtr channel)
    : m_link(link.closedCopy())
    , m_lockNumber(lockNumber)
    , m_channel(std::move(channel))
{
}

void UsersLogWorker::doWork()
{
    m_channel->done = false;
    UsersLogReport report(this);
    UsersLogDownload download(&m_link, m_lockNumber, &m_channel->stop, &report);
    UsersLogDownload::Result result = download.run();
    const bool done = result.done;
    if (done)
        m_channel->result = std::move(result);
    m_channel->done = done;
    m_channel->over = true;
    emit finished();
}

void UsersLogWorker::stopWork()
{
    m_channel->stop = true;
}
