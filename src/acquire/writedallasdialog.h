#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasimage.h"

#include <QDialog>

struct DeviceLink;

// The progress dialog of a Dallas key creation: waits for a key in the interface's reader, then
// writes the image onto it. Closes itself once the write is over, accepted when it is done.
class WriteDallasDialog : public QDialog
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link and a copy of the image (with its page count).
    // traceFile: the file the worker records the frames into (linktrace.h), none when empty.
    WriteDallasDialog(QWidget *parent, const DeviceLink &link, const audit::DallasKeyImage &image,
                      const QString &traceFile = QString());

    // What the write did; pagesWritten tells how far a write that stopped part way came.
    const DallasKeyWriteResult &result() const { return m_channel->result; }

    // Escape and the title-bar button: the write stops after the page in progress and the dialog
    // closes after it.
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
    WorkerChannelPtr<DallasKeyWriteResult> m_channel = std::make_shared<WorkerChannel<DallasKeyWriteResult>>();
    WorkerHost m_host{m_channel};
};
