#include "downloadauditworker.h"

#include "workersignalreport.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/securitycodeformat.h"

DownloadAuditWorker::DownloadAuditWorker(DeviceLink *link, quint8 *deviceAudit, quint8 *deviceInfo,
                                         quint8 target, int eventCount, int family,
                                         const std::optional<SecurityCodes> &codes,
                                         WorkerControlPtr control)
    : m_link(link)
    , m_deviceAudit(deviceAudit)
    , m_deviceInfo(deviceInfo)
    , m_target(target)
    , m_eventCount(eventCount)
    , m_family(family)
    , m_codes(codes)
    , m_control(std::move(control))
{
}

DownloadAuditWorker::~DownloadAuditWorker()
{
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
}

void DownloadAuditWorker::doWork()
{
    m_control->done = false;
    WorkerSignalReport<DownloadAuditWorker> report(this);
    AuditDownload download(m_link, m_deviceAudit, m_deviceInfo, m_target, m_eventCount, m_family,
                           m_codes ? &*m_codes : nullptr, &m_control->stop, &report);
    if (m_codes)
        SecurityCodeFormat::wipe(&*m_codes);
    m_control->done = download.run();
    emit finished();
}

void DownloadAuditWorker::stopWork()
{
    m_control->stop = true;
}
