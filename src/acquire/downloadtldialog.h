#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include "acquire/core/timelockdownload.h"
#include "link/securitycodes.h"

#include <QDialog>

#include <optional>

struct DeviceLink;

// The progress dialog of a time-lock download: fixed size, application-modal; closes itself once
// the download is over, accepted when it is done. The keypad's configuration is read into a
// configuration of its own, handed back by result().
class DownloadTlDialog : public QDialog
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link. missingCodesReason: why no codes were found, said
    // instead of the plain "not set" when a wrapped read needs them. traceFile: the file the worker
    // records the frames into (linktrace.h), none when empty.
    DownloadTlDialog(QWidget *parent, const DeviceLink &link, const std::optional<SecurityCodes> &codes,
                     const QString &missingCodesReason = QString(), const QString &traceFile = QString());

    // What the download read; meaningful once exec() has returned Accepted.
    const TimeLockDownload::Result &result() const { return m_channel->result; }

    // Escape and the title-bar button: the download is stopped and the dialog closes after it.
    void reject() override;

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool set);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

private slots:
    void on_buttonCancel_clicked();

private:
    ProgressPanel m_panel;
    WorkerChannelPtr<TimeLockDownload::Result> m_channel =
        std::make_shared<WorkerChannel<TimeLockDownload::Result>>();
    WorkerHost m_host{m_channel};
};
