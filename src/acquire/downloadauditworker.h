#pragma once

#include "workercontrol.h"

#include "link/securitycodes.h"

#include <QObject>

#include <optional>

struct DeviceLink;

// Runs the audit download on the worker thread and reports through its signals.
class DownloadAuditWorker : public QObject
{
    Q_OBJECT

public:
    DownloadAuditWorker(DeviceLink *link, quint8 *deviceAudit, quint8 *deviceInfo, quint8 target,
                        int eventCount, int family, const std::optional<SecurityCodes> &codes,
                        WorkerControlPtr control);
    ~DownloadAuditWorker() override;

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
    DeviceLink *m_link;
    quint8 *m_deviceAudit;
    quint8 *m_deviceInfo;
    quint8 m_target;
    int m_eventCount;
    int m_family;
    std::optional<SecurityCodes> m_codes;
    WorkerControlPtr m_control;
};
