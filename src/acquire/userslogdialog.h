#pragma once

#include "userslogworker.h"
#include "workerhost.h"

#include "audit/displayformat.h"

#include <QDialog>

#include <memory>

struct DeviceLink;
namespace Ui {
class UsersLogDialog;
}

// Reads the users log of one Ostrel lock and shows it as a table of 93 rows once the whole log
// was read. Unlike the progress dialogs it stays open when the worker ends, and Exit (Escape and
// the title-bar button too) closes it at once: the worker is asked to stop and runs on without
// anything of the dialog, on its own link record and the shared channel.
class UsersLogDialog : public QDialog
{
    Q_OBJECT

public:
    // lockNumber: 1 to 5. display: the date and hour formats of the date column. traceFile: the
    // file the worker records the frames into (linktrace.h), none when empty.
    UsersLogDialog(QWidget *parent, const DeviceLink &link, int lockNumber,
                   const audit::DisplayOptions &display, const QString &traceFile = QString());
    ~UsersLogDialog() override;

    // The block the worker holds; over tells when it has let go of the interface.
    UsersLogChannelPtr channel() const { return m_channel; }
    bool isDone() const { return m_host.isDone(); }
    // What the download read; meaningful once isDone().
    const UsersLogDownload::Result &result() const { return m_channel->result; }

    void reject() override;

public slots:
    void workerFinished();
    void updateProgress(int progress);
    void setProgress(bool set);
    void ErrorCritical(QString message);
    void ErrorInformation(QString message);
    // Shown below the table; the users log itself sets no text, only a word about the trace.
    void SetText(QString message, bool isError);

private slots:
    void on_btnExit_clicked();

private:
    void fillTable();

    std::unique_ptr<Ui::UsersLogDialog> ui;
    QWidget *m_messageParent;
    audit::DisplayOptions m_display;
    UsersLogChannelPtr m_channel = std::make_shared<UsersLogChannel>();
    WorkerHost m_host{m_channel};
};
