#pragma once

#include "progresspanel.h"
#include "workerhost.h"

#include "acquire/core/dallaskeyread.h"

#include <QDialog>

struct DeviceLink;

// The progress dialog of a Dallas key read: waits for a key in the interface's reader, then reads
// it. Closes itself once the read is over, accepted when it is done; the image is handed back by
// result(). The success flag is set by the read's outcome report ("Done"), which the window waits
// for before it goes on.
class ReadDallasDialog : public QDialog
{
    Q_OBJECT

public:
    // The worker runs on a closed copy of link. *success becomes true only when the read ends Done.
    // traceFile: the file the worker records the frames into (linktrace.h), none when empty.
    ReadDallasDialog(QWidget *parent, const DeviceLink &link, int pageCount, bool *success,
                     const QString &traceFile = QString());

    // What the read brought; the whole key once exec() has returned Accepted.
    const DallasKeyReadResult &result() const { return m_channel->result; }

    // Escape and the title-bar button: the read is stopped and the dialog closes after it.
    void reject() override;

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool set);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message, bool done);
    void ErrorInformation(QString message);
    void SetText(QString message, bool isError);

private slots:
    void on_buttonCancel_clicked();

private:
    ProgressPanel m_panel;
    bool *m_success;
    WorkerChannelPtr<DallasKeyReadResult> m_channel = std::make_shared<WorkerChannel<DallasKeyReadResult>>();
    WorkerHost m_host{m_channel};
};
