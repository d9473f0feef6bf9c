#pragma once

#include "archive/archiverecords.h"
#include "audit/displayformat.h"

#include <QWidget>

namespace Ui {
class ArchivePage;
}

// The "Archive" page of the window: the archived devices, the audits of the device chosen, a
// search over everything, "Add to archive" for the audit shown, and the progress and Cancel of
// whatever the archive is doing. It only shows and asks; the window's ArchiveController does the
// work, on a thread of its own, and tells the page what to show.
class ArchivePage : public QWidget
{
    Q_OBJECT

public:
    explicit ArchivePage(QWidget *parent = nullptr);
    ~ArchivePage() override;

    // The date and hour formats of the dates in the tables, from the next fill on.
    void setDisplayOptions(const audit::DisplayOptions &options);
    void showLocation(const QString &address);
    void setAutoAdd(bool on);

    // Fills the devices table and the search's device and site lists; the device chosen before
    // stays chosen when it is still there.
    void showDevices(const QVector<ArchivedDevice> &devices);
    void showAudits(const QVector<ArchivedAudit> &audits);
    // 0 when none is chosen.
    qint64 selectedDevice() const;
    qint64 selectedAudit() const;
    // The device chosen, when there is one.
    const ArchivedDevice *selectedDeviceRecord() const;

    // The search the fields describe; false (search untouched) when the users field does not read.
    bool search(ArchiveSearch *search) const;

    // While the archive works: the text, a bar and Cancel; the buttons that start work disabled.
    void setBusy(const QString &text);
    void showProgress(qint64 done, qint64 total);
    // Work over: the text stays, the bar and Cancel go.
    void setIdle(const QString &text);
    bool isBusy() const { return m_busy; }

    Ui::ArchivePage *ui;

signals:
    void databaseRequested();
    void autoAddChanged(bool on);
    void refreshRequested();
    void deviceChosen(qint64 deviceId);
    void siteRequested(qint64 deviceId);
    void openRequested(qint64 auditId);
    void searchRequested();
    void addRequested();
    void cancelRequested();
    // After the page took the new language; the controller then renews what it wrote.
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillEventKinds();
    void fillDevicesTable();
    void fillAuditsTable();
    void updateButtons();

    audit::DisplayOptions m_display;
    QVector<ArchivedDevice> m_devices;
    QVector<ArchivedAudit> m_audits;
    bool m_busy = false;
};
