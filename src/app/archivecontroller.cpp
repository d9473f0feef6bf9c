/*
 * Connects the archive page and the main window to the archive, which is reached through one
 * background task. Each request becomes a step: a job that the task runs on the opened archive,
 * and a done() that stepFinished() calls afterwards to show the outcome and return the status
 * text. Steps wait in a queue and run one at a time, and a done() may queue further steps. The
 * controller also remembers where the shown audit came from, which decides whether it can be added
 * to the archive.
 */
#include "archivecontroller.h"

#include "archivesettings.h"
#include "archivesettingsdialog.h"
#include "mainwindow.h"
#include "appcore/settingsfile.h"
#include "ui_archivepage.h"
#include "ui_mainwindow.h"

#include "acquire/core/secretstore.h"
#include "acquire/operationmessages.h"
#include "archive/archive.h"
#include "audit/auditfile.h"
#include "view/archivepage.h"

#include <QHash>
#include <QInputDialog>

namespace {

// One function for the whole program, returned by reference so that setSiteQuestion() can replace
// it. While it is empty, askSite() shows its own input dialog.
ArchiveController::SiteQuestion &siteQuestion()
{
    static ArchiveController::SiteQuestion question;
    return question;
}

std::optional<QString> askSite(QWidget *parent, const QString &device, const QString &current)
{
    if (siteQuestion())
        return siteQuestion()(parent, device, current);
    bool ok = false;
    const QString site = QInputDialog::getText(
        parent, QStringLiteral("Quorvane Halvex Audit"),
        ArchiveController::tr("Site of %1 (where it is installed, for example the bank and its address):").arg(device),
        QLineEdit::Normal, current, &ok);
    // Cancel gives no value, while Ok on a blank field gives an empty text. Callers depend on the
    // difference: without a value they drop the whole action, and an empty text is passed on as
    // the site.
    if (!ok)
        return std::nullopt;
    return site.trimmed();
}

} // namespace

ArchiveController::ArchiveController(MainWindow &window, ArchivePage *page) : m_window(window), m_page(page)
{
    connect(&m_task, &ArchiveTask::progress, m_page, &ArchivePage::showProgress);
    connect(&m_task, &ArchiveTask::finished, this, &ArchiveController::stepFinished);
    connect(m_page, &ArchivePage::refreshRequested, this, &ArchiveController::refresh);
    connect(m_page, &ArchivePage::deviceChosen, this, &ArchiveController::showAudits);
    connect(m_page, &ArchivePage::siteRequested, this, &ArchiveController::editSite);
    connect(m_page, &ArchivePage::openRequested, this, &ArchiveController::openAudit);
    connect(m_page, &ArchivePage::searchRequested, this, &ArchiveController::search);
    connect(m_page, &ArchivePage::addRequested, this, &ArchiveController::addShownAudit);
    connect(m_page, &ArchivePage::cancelRequested, this, &ArchiveController::cancel);
    connect(m_page, &ArchivePage::databaseRequested, this, &ArchiveController::chooseDatabase);
    connect(m_page, &ArchivePage::autoAddChanged, this, [](bool on) { ArchiveSettings::storeAutoAdd(on); });
    connect(m_page, &ArchivePage::languageChanged, this, &ArchiveController::retranslate);
    // The page is filled when it is first looked at, not at every start of the program.
    connect(window.ui->tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        // The page is compared by widget, so the check does not depend on its position among the
        // tabs. refresh() sets m_pageFilled as soon as it queues the reading, so coming back to
        // the tab does not read again.
        if (m_window.ui->tabWidget->widget(index) == m_page && !m_pageFilled)
            refresh();
    });
    m_page->setDisplayOptions(storedDisplayOptions());
    m_page->showLocation(ArchiveSettings::location().address());
    m_page->setAutoAdd(ArchiveSettings::autoAdd());
}

ArchiveController::~ArchiveController()
{
    // The waiting steps go first, then the running job is cancelled and waited for, so that no job
    // is still at work while the members are destroyed.
    m_steps.clear();
    m_task.cancel();
    m_task.wait();
}

void ArchiveController::setSiteQuestion(SiteQuestion question)
{
    siteQuestion() = std::move(question);
}

bool ArchiveController::isWorking() const
{
    // While a done() runs, its own step is no longer counted, because stepFinished() has already
    // taken it out of m_current.
    return m_current.has_value() || !m_steps.empty();
}

void ArchiveController::enqueue(Step step)
{
    // A newer step replaces the waiting ones of the same kind and goes to the end: with "devices"
    // and "audits" waiting, another "devices" leaves "audits", "devices". The running step is not
    // touched. Steps without a kind, such as additions and site changes, are never replaced, since
    // each one carries work of its own.
    if (!step.kind.isEmpty()) {
        m_steps.erase(std::remove_if(m_steps.begin(), m_steps.end(),
                                     [&](const Step &waiting) { return waiting.kind == step.kind; }),
                      m_steps.end());
    }
    m_steps.push_back(std::move(step));
    if (!m_current)
        startNext();
}

void ArchiveController::startNext()
{
    // Both enqueue() and stepFinished() come here, so the call must do nothing while a step runs
    // or when none waits.
    if (m_current || m_steps.empty())
        return;
    m_current = std::move(m_steps.front());
    m_steps.pop_front();
    m_page->setBusy(m_current->busyText);
    // The location is read anew for each step, so steps that were waiting when another database
    // was chosen run against the new one.
    const ArchiveLocation location = ArchiveSettings::location();
    QString secret = password(location);
    m_task.start(location, secret, m_current->job);
    secret.fill(QLatin1Char('\0'));
}

void ArchiveController::stepFinished()
{
    if (!m_current)
        return;
    // The step is taken out of m_current before its done() runs. A step that done() queues can
    // then start at once; with m_current still set, enqueue() would only let it wait.
    const Step step = std::move(*m_current);
    m_current.reset();
    // The job has to be over before its results are read and before the task is started again.
    m_task.wait();
    QString status;
    // When the archive did not open, done() is not called, as its results were never filled. The
    // steps still waiting are tried all the same.
    if (!m_task.openError().isEmpty()) {
        status = tr("The archive could not be opened.");
        OperationMessages::critical(&m_window, m_task.openError());
    } else {
        // Each step says what became of it: an import that was done before Cancel came is done.
        status = step.done();
    }
    // A step that only refreshes a list leaves the last result on show.
    if (!status.isEmpty())
        m_status = status;
    // What done() asked for may be running already.
    if (m_current)
        return;
    m_page->setIdle(m_status);
    startNext();
}

QString ArchiveController::password(const ArchiveLocation &location) const
{
    // Only a Postgres location has a password; the other kinds get an empty one.
    if (location.kind != ArchiveLocation::Kind::Postgres)
        return QString();
    QByteArray secret;
    QString error;
    // A store that cannot be reached leaves the password to libpq (PGPASSWORD, ~/.pgpass); the
    // server then says what it misses.
    secretStore()->read(location.credentialName(), &secret, &error);
    const QString text = QString::fromUtf8(secret);
    secret.fill('\0');
    return text;
}

void ArchiveController::refresh()
{
    m_pageFilled = true;
    m_page->setDisplayOptions(storedDisplayOptions());
    // The job and done() both run after this function has returned, so they share the results
    // through shared pointers. The job fills them, and done() reads them only once stepFinished()
    // has waited for the task. The other requests below work the same way.
    auto devices = std::make_shared<QVector<ArchivedDevice>>();
    auto status = std::make_shared<ArchiveStatus>();
    enqueue({QStringLiteral("devices"), tr("Reading the archive..."),
             [devices, status](Archive &archive, ArchiveProgress &) { *status = archive.devices(devices.get()); },
             [this, devices, status] {
                 if (!status->done()) {
                     OperationMessages::critical(&m_window, status->error);
                     return status->error;
                 }
                 m_page->showDevices(*devices);
                 return QString();
             }});
}

void ArchiveController::showAudits(qint64 deviceId)
{
    // An id of 0 means that no device is chosen: the list is emptied without asking the archive.
    if (deviceId == 0) {
        m_page->showAudits({});
        return;
    }
    auto audits = std::make_shared<QVector<ArchivedAudit>>();
    auto status = std::make_shared<ArchiveStatus>();
    enqueue({QStringLiteral("audits"), tr("Reading the archive..."),
             [deviceId, audits, status](Archive &archive, ArchiveProgress &) {
                 *status = archive.audits(deviceId, audits.get());
             },
             [this, deviceId, audits, status] {
                 // A failure here goes only to the status line, without a message box, unlike one
                 // in refresh().
                 if (!status->done())
                     return status->error;
                 // Another device may have been chosen while the archive was read; the audits of
                 // the earlier one are then dropped.
                 if (m_page->selectedDevice() == deviceId)
                     m_page->showAudits(*audits);
                 return QString();
             }});
}

void ArchiveController::editSite(qint64 deviceId)
{
    const ArchivedDevice *device = m_page->selectedDeviceRecord();
    // The label and the present site come from the selected record, so the request counts only
    // while that record is the device it names.
    if (!device || device->id != deviceId)
        return;
    const std::optional<QString> site = askSite(&m_window, device->device.label(), device->site.value_or(QString()));
    if (!site)
        return;
    auto status = std::make_shared<ArchiveStatus>();
    const QString chosen = *site;
    enqueue({QString(), tr("Saving the site..."),
             [deviceId, chosen, status](Archive &archive, ArchiveProgress &) { *status = archive.setSite(deviceId, chosen); },
             [this, status] {
                 if (!status->done())
                     OperationMessages::critical(&m_window, status->error);
                 // Read again after a failure too, so that the page shows what the archive really
                 // holds.
                 refresh();
                 return status->error;
             }});
}

void ArchiveController::chooseDatabase()
{
    ArchiveSettingsDialog dialog(&m_window, secretStore());
    m_window.prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_page->showLocation(ArchiveSettings::location().address());
    // The listed devices carry the ids of the previous database. They are removed before the
    // reading starts, because the new database may fail to open and the old list would stay on
    // show.
    m_page->showDevices({});
    refresh();
}

void ArchiveController::auditArrived(ArchiveSource source, const QString &family, int address)
{
    // The origin is set first, because addShownAudit() refuses to work without one.
    m_origin = Origin{source, family, address};
    if (ArchiveSettings::autoAdd())
        addShownAudit();
}

void ArchiveController::auditCleared()
{
    m_origin.reset();
    m_showsSearch = false;
}

void ArchiveController::addShownAudit()
{
    // An origin exists only while an audit is on show that can be added. Without one,
    // m_showsSearch picks the explanation: search results fill the same table but are no audit.
    if (!m_origin) {
        OperationMessages::information(&m_window, m_showsSearch
                                                      ? tr("The event table shows a search of the archive, not an audit.")
                                                      : tr("There is no audit to add: download, read or open one first."));
        return;
    }
    PendingAdd pending;
    // The bytes are taken now, so what is added stays the audit shown at this moment, even if
    // another one replaces it while the step waits.
    pending.bytes = m_window.shownAuditFileBytes();
    pending.details.source = m_origin->source;
    pending.details.family = m_origin->family;
    pending.details.address = m_origin->address;
    pending.details.technician = ArchiveSettings::technician();
    // Decoded here as well, to know the device before the archive is asked about it.
    const AuditForArchive decoded = decodeAuditForArchive(pending.bytes);
    if (decoded.problem != AuditForArchive::Problem::None) {
        OperationMessages::critical(&m_window, auditProblemText(decoded.problem));
        return;
    }
    pending.device = decoded.device;
    add(std::move(pending), false);
}

void ArchiveController::add(PendingAdd pending, bool asked)
{
    // An addition takes two steps. The first looks up the device and, if need be, asks for its
    // site on the GUI side; then add() is called again with asked set, and the second step writes
    // the audit. asked means that the site is settled, even when no question was needed.
    if (!asked) {
        // The site of a device is asked once: when the archive has none for it.
        auto found = std::make_shared<std::optional<ArchivedDevice>>();
        auto status = std::make_shared<ArchiveStatus>();
        const ArchiveDevice device = pending.device;
        enqueue({QString(), tr("Adding to the archive..."),
                 [device, found, status](Archive &archive, ArchiveProgress &) {
                     *status = archive.findDevice(device, found.get());
                 },
                 [this, pending, found, status]() mutable {
                     // Checked before anything else, so that no site question appears after
                     // Cancel.
                     if (m_task.wasCancelled())
                         return tr("Cancelled.");
                     if (!status->done()) {
                         OperationMessages::critical(&m_window, status->error);
                         return status->error;
                     }
                     // Asked for a device that the archive does not know and for a known one
                     // without a site. A device that has a site keeps pending.details.site as it
                     // was.
                     if (!*found || !(*found)->site) {
                         const std::optional<QString> site = askSite(&m_window, pending.device.label(), QString());
                         if (!site)
                             return tr("The audit was not added to the archive.");
                         pending.details.site = *site;
                     }
                     // Possible only because the lambda is mutable: it changes and moves its own
                     // copy of pending.
                     add(std::move(pending), true);
                     return tr("Adding to the archive...");
                 }});
        return;
    }
    auto result = std::make_shared<ArchiveAddResult>();
    const QByteArray bytes = pending.bytes;
    const ArchiveAddDetails details = pending.details;
    enqueue({QString(), tr("Adding to the archive..."),
             [bytes, details, result](Archive &archive, ArchiveProgress &progress) {
                 *result = archive.add(bytes, details, &progress);
             },
             [this, result] {
                 QString status;
                 // Only Added and AlreadyArchived go on to the refresh below; the other outcomes
                 // return their text at once. Cancelled shows no message box, because the user
                 // asked for it.
                 switch (result->status) {
                 case ArchiveAddResult::Status::Added:
                     status = tr("Added to the archive as audit %1: %2 events, %3 of them new.")
                                  .arg(result->auditId)
                                  .arg(result->eventCount)
                                  .arg(result->newEvents);
                     break;
                 case ArchiveAddResult::Status::AlreadyArchived:
                     status = tr("This audit is already in the archive (audit %1).").arg(result->auditId);
                     break;
                 case ArchiveAddResult::Status::Cancelled:
                     return tr("Cancelled.");
                 case ArchiveAddResult::Status::Rejected:
                 case ArchiveAddResult::Status::Failed:
                     OperationMessages::critical(&m_window, tr("The audit could not be added to the archive: %1")
                                                                .arg(result->error));
                     return tr("The audit was not added to the archive.");
                 }
                 // A page that was never looked at is left alone, as its first showing reads the
                 // archive anyway. The refresh returns an empty status when it succeeds, so the
                 // text returned here stays on show.
                 if (m_pageFilled)
                     refresh();
                 return status;
             }});
}

void ArchiveController::search()
{
    ArchiveSearch criteria;
    // The criteria are read from the page once, here, so later edits do not change a search that
    // is waiting or running.
    if (!m_page->search(&criteria)) {
        OperationMessages::critical(&m_window, tr("Enter the users as numbers separated by commas: 0 the Master, "
                                                  "1 the Manager, dN the dynamic user N."));
        return;
    }
    // Asked now, so that a long search is not thrown away; the audit goes only when it succeeds.
    if (!m_window.confirmDiscardUnsaved())
        return;
    criteria.limit = kMaxShownEvents;
    auto events = std::make_shared<QVector<ArchivedEvent>>();
    auto devices = std::make_shared<QVector<ArchivedDevice>>();
    auto truncated = std::make_shared<bool>(false);
    auto status = std::make_shared<ArchiveStatus>();
    enqueue({QString(), tr("Searching..."),
             [criteria, events, devices, truncated, status](Archive &archive, ArchiveProgress &progress) {
                 *status = archive.search(criteria, events.get(), truncated.get(), &progress);
                 // The devices are needed to label the events. They share the status of the
                 // search, so a failure to read them makes the whole search fail.
                 if (status->done())
                     *status = archive.devices(devices.get());
             },
             [this, events, devices, truncated, status] {
                 // Found or not, a search that was cancelled replaces nothing.
                 if (status->outcome == ArchiveStatus::Outcome::Cancelled || m_task.wasCancelled())
                     return tr("Cancelled.");
                 if (!status->done()) {
                     OperationMessages::critical(&m_window, status->error);
                     return tr("The search failed.");
                 }
                 // Must come before searchLabel(), which uses the count that is stored in there.
                 showSearchEvents(*events, *devices, *truncated);
                 return searchLabel();
             }});
}

void ArchiveController::showSearchEvents(const QVector<ArchivedEvent> &events, const QVector<ArchivedDevice> &devices,
                                         bool truncated)
{
    // Labels are looked up by device id; an event whose device is not in the list gets an empty
    // label.
    QHash<qint64, QString> labels;
    for (const ArchivedDevice &device : devices)
        labels.insert(device.id, device.searchLabel());
    // The events are gathered in a new document that replaces the shown one in a single step, so
    // the table never works on a half-filled one.
    std::unique_ptr<AuditDocument> fresh = m_window.freshDocument();
    fresh->events.reserve(events.size());
    for (const ArchivedEvent &found : events) {
        AuditEvent event;
        event.time = found.time;
        event.code = found.code;
        event.value = found.value;
        event.source = quint8(found.source);
        event.deviceLabel = labels.value(found.deviceId);
        fresh->events.append(event);
    }
    m_window.replaceAudit(std::move(*fresh));
    // Set after the replacement, since auditCleared() resets this flag.
    m_showsSearch = true;
    m_searchCount = events.size();
    m_window.fillEventTable();
    m_window.ui->labelDlDate->setText(searchLabel());
    m_window.setAuditTitle(tr("Archive search"));
    m_window.ui->tabWidget->setCurrentIndex(0);
    if (truncated) {
        // The text names %1 twice, and one arg() call fills both places.
        OperationMessages::information(&m_window, tr("The search found more than %1 events; the newest %1 are "
                                                     "shown. Narrow the search to see the others.")
                                                      .arg(kMaxShownEvents));
    }
}

QString ArchiveController::searchLabel() const
{
    // Built from the stored count, so that retranslate() can make the label again in another
    // language without repeating the search.
    return tr("Archive search: %1 events").arg(m_searchCount);
}

void ArchiveController::openAudit(qint64 auditId)
{
    // The id is tested first, so that no question about unsaved data appears when no audit is
    // chosen.
    if (auditId == 0 || !m_window.confirmDiscardUnsaved())
        return;
    auto content = std::make_shared<QByteArray>();
    auto status = std::make_shared<ArchiveStatus>();
    enqueue({QString(), tr("Reading the archive..."),
             [auditId, content, status](Archive &archive, ArchiveProgress &) {
                 *status = archive.auditContent(auditId, content.get());
             },
             [this, auditId, content, status] {
                 // Reading may have finished just before Cancel came; the shown audit is kept in
                 // that case too.
                 if (m_task.wasCancelled())
                     return tr("Cancelled.");
                 if (!status->done()) {
                     OperationMessages::critical(&m_window, status->error);
                     return status->error;
                 }
                 // Read into a document of its own, so that a file that cannot be decoded does not
                 // spoil the one on show.
                 std::unique_ptr<AuditDocument> fresh = m_window.freshDocument();
                 const AuditFile::ReadResult file = AuditFile::read(*content, *fresh);
                 if (!m_window.showReadAudit(file, std::move(fresh), tr("archived audit %1").arg(auditId)))
                     return tr("The archived audit could not be read.");
                 m_window.ui->tabWidget->setCurrentIndex(0);
                 // The audit now counts as opened from a file, with no family and with -1 for the
                 // address, so it can be added by hand. auditArrived() is not called, so automatic
                 // adding does not send it straight back to the archive.
                 m_origin = Origin{ArchiveSource::File, QString(), -1};
                 return tr("Archived audit %1 opened.").arg(auditId);
             }});
}

void ArchiveController::cancel()
{
    // Emptied before the running job is cancelled, so that stepFinished() finds nothing more to
    // start. The running step stays current until the task reports its end, and its done() then
    // tells what became of it.
    m_steps.clear();
    m_task.cancel();
}

void ArchiveController::retranslate()
{
    m_window.ui->tabWidget->setTabText(m_window.ui->tabWidget->indexOf(m_page), tr("Archive"));
    // The label and the title belong to the search only while its results are on show; for an
    // audit they are left alone.
    if (m_showsSearch) {
        m_window.ui->labelDlDate->setText(searchLabel());
        m_window.setAuditTitle(tr("Archive search"));
    }
}
