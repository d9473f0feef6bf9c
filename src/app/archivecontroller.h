#pragma once

#include "archive/archivetask.h"
#include "archive/archiverecords.h"

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ArchivePage;
class MainWindow;

// What the window does with the archive: fills the "Archive" page, adds the audit shown (asking for
// the site of a device the archive does not know yet, once), adds every audit that arrives when
// the technician wants that, shows a search's events in the event table and opens an archived
// audit. The archive's work runs on an ArchiveTask, one piece after the other, so that the window
// never waits for the database; the page shows its progress and Cancel stops it.
class ArchiveController : public QObject
{
    Q_OBJECT

public:
    // The most events a search puts into the event table: the newest ones. Far more than one audit
    // holds; the command line has no such limit.
    static constexpr int kMaxShownEvents = 20000;

    ArchiveController(MainWindow &window, ArchivePage *page);
    // Cancels what runs and waits for it.
    ~ArchiveController() override;

    // The audit now shown came from a device, a key or a file (family and address when a download
    // knew them); it is added when every arriving audit is to be.
    void auditArrived(ArchiveSource source, const QString &family = QString(), int address = -1);
    // The window emptied the audit shown.
    void auditCleared();
    // The event table shows a search's events, not an audit.
    bool showsSearch() const { return m_showsSearch; }
    // What the window's download line says while it does.
    QString searchLabel() const;

    // Asks for the site label of a device that has none; none when the technician cancelled. Tests
    // install their own answer.
    using SiteQuestion = std::function<std::optional<QString>(QWidget *parent, const QString &device,
                                                              const QString &current)>;
    static void setSiteQuestion(SiteQuestion question);

    // Whether archive work runs or waits to run.
    bool isWorking() const;

public slots:
    void refresh();
    void addShownAudit();
    void search();
    void openAudit(qint64 auditId);
    void cancel();

private:
    // One piece of work: it runs on the task's thread, then `done` runs here and says what the page
    // shows afterwards.
    struct Step
    {
        QString kind; // a newer step of the same kind replaces one still waiting (list refreshes)
        QString busyText;
        ArchiveTask::Job job;
        std::function<QString()> done;
    };
    void enqueue(Step step);
    void startNext();
    void stepFinished();

    struct PendingAdd
    {
        QByteArray bytes;
        ArchiveAddDetails details;
        ArchiveDevice device;
    };
    void add(PendingAdd pending, bool asked);
    void showAudits(qint64 deviceId);
    void editSite(qint64 deviceId);
    void chooseDatabase();
    void retranslate();
    // The search's events in the event table, in place of the audit shown.
    void showSearchEvents(const QVector<ArchivedEvent> &events, const QVector<ArchivedDevice> &devices,
                          bool truncated);
    QString password(const ArchiveLocation &location) const;

    MainWindow &m_window;
    ArchivePage *m_page;
    ArchiveTask m_task;
    std::deque<Step> m_steps;
    std::optional<Step> m_current;
    QString m_status; // the last result, shown when the page is idle
    bool m_pageFilled = false;

    // How the audit shown arrived; none for an empty window or a search.
    struct Origin
    {
        ArchiveSource source;
        QString family;
        int address;
    };
    std::optional<Origin> m_origin;
    bool m_showsSearch = false;
    int m_searchCount = 0;
};
