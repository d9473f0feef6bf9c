/*
 * Shows the archive's devices, its audits and a search form, and turns clicks into signals for
 * others to act on. Data comes in through showDevices() and showAudits(), which keep a copy to
 * fill the tables from; selections go out as record ids, with 0 standing for none. setBusy() and
 * setIdle() bracket a running operation, and updateButtons() derives from m_busy and the selection
 * which actions are enabled. search() collects the form into criteria when asked.
 */
#include "archivepage.h"
#include "ui_archivepage.h"

#include "columnfit.h"
#include "qchecklist.h"

#include "archive/archivecriteria.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"

#include <QDateTime>
#include <QEvent>
#include <QSet>
#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>

namespace {

constexpr int kEventCodes = 256;
// The record id sits under this role in column 0 of both tables, and the selection is read back
// from there.
constexpr int kIdRole = Qt::UserRole;

// The values of the ticked entries of a list, in list order.
template <typename T>
QVector<T> tickedValues(const QCheckList *list)
{
    // T has to match the value the entry was added with: qint64 for the devices, QVariantList for
    // the event kinds.
    QVector<T> values;
    const QStandardItemModel *model = list->standardModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row);
        if (item->checkState() == Qt::Checked)
            values.append(item->data(QCheckList::kValueRole).value<T>());
    }
    return values;
}

QTableWidgetItem *cell(const QString &text, const QVariant &id = QVariant())
{
    auto *item = new QTableWidgetItem(text);
    if (id.isValid())
        item->setData(kIdRole, id);
    return item;
}

} // namespace

ArchivePage::ArchivePage(QWidget *parent) : QWidget(parent), ui(new Ui::ArchivePage)
{
    ui->setupUi(this);
    ui->progressBar->hide();
    ui->buttonCancel->hide();
    // Both dates are only preset; each counts in a search only while its check box is ticked.
    ui->dateEditFrom->setDate(QDate::currentDate().addMonths(-1));
    ui->dateEditTo->setDate(QDate::currentDate());
    setDisplayOptions(m_display);
    fillEventKinds();

    connect(ui->buttonDatabase, &QPushButton::clicked, this, &ArchivePage::databaseRequested);
    connect(ui->checkBoxAutoAdd, &QCheckBox::toggled, this, &ArchivePage::autoAddChanged);
    connect(ui->buttonRefreshDevices, &QPushButton::clicked, this, &ArchivePage::refreshRequested);
    connect(ui->buttonSite, &QPushButton::clicked, this, [this] { emit siteRequested(selectedDevice()); });
    connect(ui->buttonOpenAudit, &QPushButton::clicked, this, [this] { emit openRequested(selectedAudit()); });
    connect(ui->tableAudits, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double click reaches the table even while the button is disabled, so the button's
        // conditions are repeated here.
        if (!m_busy && selectedAudit() != 0)
            emit openRequested(selectedAudit());
    });
    connect(ui->tableDevices, &QTableWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        emit deviceChosen(selectedDevice());
    });
    connect(ui->tableAudits, &QTableWidget::itemSelectionChanged, this, &ArchivePage::updateButtons);
    connect(ui->buttonSearch, &QPushButton::clicked, this, &ArchivePage::searchRequested);
    connect(ui->lineEditText, &QLineEdit::returnPressed, this, &ArchivePage::searchRequested);
    connect(ui->lineEditUsers, &QLineEdit::returnPressed, this, &ArchivePage::searchRequested);
    connect(ui->buttonAdd, &QPushButton::clicked, this, &ArchivePage::addRequested);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &ArchivePage::cancelRequested);
    connect(ui->checkBoxFrom, &QCheckBox::toggled, ui->dateEditFrom, &QWidget::setEnabled);
    connect(ui->checkBoxTo, &QCheckBox::toggled, ui->dateEditTo, &QWidget::setEnabled);
    updateButtons();
}

ArchivePage::~ArchivePage()
{
    delete ui;
}

void ArchivePage::setDisplayOptions(const audit::DisplayOptions &options)
{
    m_display = options;
    for (QDateEdit *edit : {ui->dateEditFrom, ui->dateEditTo})
        edit->setDisplayFormat(audit::dateOnlyPattern(options));
}

void ArchivePage::showLocation(const QString &address)
{
    ui->labelDatabase->setText(address);
}

void ArchivePage::setAutoAdd(bool on)
{
    // Setting the box from outside must not come back as autoAddChanged, as though the user had
    // clicked it.
    const QSignalBlocker blocker(ui->checkBoxAutoAdd);
    ui->checkBoxAutoAdd->setChecked(on);
}

void ArchivePage::showDevices(const QVector<ArchivedDevice> &devices)
{
    // Read before the refill, which drops the selection. If device 7 was chosen and is still
    // listed, its row is selected again; if it is gone, selectedDevice() gives 0 and
    // deviceChosen(0) is sent below.
    const qint64 chosen = selectedDevice();
    m_devices = devices;
    {
        // Refilling and reselecting would send deviceChosen for states in between; they are held
        // back here, and the comparison further down sends one signal if the device changed.
        const QSignalBlocker blocker(ui->tableDevices);
        fillDevicesTable();
        for (int row = 0; row < ui->tableDevices->rowCount(); ++row) {
            if (ui->tableDevices->item(row, 0)->data(kIdRole).toLongLong() == chosen)
                ui->tableDevices->selectRow(row);
        }
    }

    // The search's lists keep their ticks where the entry is still there.
    const QVector<qint64> tickedDevices = tickedValues<qint64>(ui->comboDevices);
    // Ticks are collected before clear() removes the entries. Sites are matched by text and
    // devices by id, so a renamed device keeps its tick while a renamed site loses it.
    const QStringList tickedSites = ui->comboSites->tickedTexts();
    ui->comboDevices->clear();
    ui->comboSites->clear();
    QStringList sites;
    for (const ArchivedDevice &device : devices) {
        ui->comboDevices->addCheckItem(device.searchLabel(), device.id,
                                       tickedDevices.contains(device.id) ? Qt::Checked : Qt::Unchecked);
        if (device.site && !device.site->isEmpty() && !sites.contains(*device.site))
            sites << *device.site;
    }
    sites.sort(Qt::CaseInsensitive);
    for (const QString &site : qAsConst(sites))
        ui->comboSites->addCheckItem(site, site, tickedSites.contains(site) ? Qt::Checked : Qt::Unchecked);
    if (selectedDevice() != chosen)
        emit deviceChosen(selectedDevice());
    // Needed even when the device is the same, since the blocked signals did not update the
    // buttons.
    updateButtons();
}

void ArchivePage::fillDevicesTable()
{
    QTableWidget *table = ui->tableDevices;
    const QString pattern = audit::dateTimePattern(m_display);
    table->setRowCount(0);
    table->setRowCount(m_devices.size());
    for (int row = 0; row < m_devices.size(); ++row) {
        const ArchivedDevice &device = m_devices.at(row);
        table->setItem(row, 0, cell(device.device.label(), device.id));
        table->setItem(row, 1, cell(device.device.name));
        table->setItem(row, 2, cell(device.site.value_or(QString())));
        table->setItem(row, 3, cell(QString::number(device.auditCount)));
        table->setItem(row, 4, cell(device.lastDownloadTime ? audit::eventDateText(*device.lastDownloadTime, pattern)
                                                            : QString()));
    }
    widenColumnsToContents(table);
}

void ArchivePage::showAudits(const QVector<ArchivedAudit> &audits)
{
    m_audits = audits;
    fillAuditsTable();
    updateButtons();
}

void ArchivePage::fillAuditsTable()
{
    QTableWidget *table = ui->tableAudits;
    const QString pattern = audit::dateTimePattern(m_display);
    table->setRowCount(0);
    table->setRowCount(m_audits.size());
    for (int row = 0; row < m_audits.size(); ++row) {
        const ArchivedAudit &audit = m_audits.at(row);
        QString source;
        switch (audit.source) {
        case ArchiveSource::Download: source = tr("Download"); break;
        case ArchiveSource::Key: source = tr("Dallas key"); break;
        case ArchiveSource::File: source = tr("File"); break;
        }
        const QDateTime archived = QDateTime::fromMSecsSinceEpoch(audit.archivedAt).toLocalTime();
        table->setItem(row, 0, cell(QString::number(audit.id), audit.id));
        table->setItem(row, 1, cell(audit.downloadTime ? audit::eventDateText(*audit.downloadTime, pattern) : QString()));
        table->setItem(row, 2, cell(audit::formatDateTime(archived, pattern)));
        table->setItem(row, 3, cell(source));
        table->setItem(row, 4, cell(audit.technician));
        table->setItem(row, 5, cell(QString::number(audit.eventCount)));
        table->setItem(row, 6, cell(QString::number(audit.newEvents)));
    }
    widenColumnsToContents(table);
}

qint64 ArchivePage::selectedDevice() const
{
    const QList<QTableWidgetItem *> items = ui->tableDevices->selectedItems();
    // The selected item may lie in any column, so the id is fetched from column 0 of its row.
    return items.isEmpty() ? 0 : ui->tableDevices->item(items.first()->row(), 0)->data(kIdRole).toLongLong();
}

const ArchivedDevice *ArchivePage::selectedDeviceRecord() const
{
    // The result points into m_devices, so it must not be kept past the next showDevices(), which
    // replaces the list. It is null when nothing is selected.
    const qint64 id = selectedDevice();
    for (const ArchivedDevice &device : m_devices) {
        if (device.id == id)
            return &device;
    }
    return nullptr;
}

qint64 ArchivePage::selectedAudit() const
{
    const QList<QTableWidgetItem *> items = ui->tableAudits->selectedItems();
    return items.isEmpty() ? 0 : ui->tableAudits->item(items.first()->row(), 0)->data(kIdRole).toLongLong();
}

bool ArchivePage::search(ArchiveSearch *search) const
{
    // A user list that cannot be read gives false and leaves the caller's search untouched; the
    // criteria are built in a local and copied over only at the end.
    const std::optional<QVector<int>> users = ArchiveCriteria::userNumbers(ui->lineEditUsers->text());
    if (!users)
        return false;
    ArchiveSearch criteria;
    if (ui->checkBoxFrom->isChecked())
        criteria.from = ArchiveCriteria::dayStart(ui->dateEditFrom->date());
    if (ui->checkBoxTo->isChecked())
        criteria.to = ArchiveCriteria::dayEnd(ui->dateEditTo->date());
    criteria.devices = tickedValues<qint64>(ui->comboDevices);
    criteria.sites = ui->comboSites->tickedTexts();
    criteria.users = *users;
    // Each ticked entry stands for a list of codes, flattened here: entries holding 3, 9 and 12
    // alone give 3, 9, 12.
    for (const QVariantList &codes : tickedValues<QVariantList>(ui->comboEvents)) {
        for (const QVariant &code : codes)
            criteria.codes.append(code.toInt());
    }
    criteria.text = ui->lineEditText->text().trimmed();
    *search = criteria;
    return true;
}

void ArchivePage::fillEventKinds()
{
    // One entry per text of the event column, with every code that shows it; unknown codes are
    // left out.
    const QSet<int> ticked = [this] {
        // Ticks are remembered as codes, because the texts change with the language, and have to
        // be read before the list is cleared.
        QSet<int> codes;
        for (const QVariantList &list : tickedValues<QVariantList>(ui->comboEvents)) {
            for (const QVariant &code : list)
                codes.insert(code.toInt());
        }
        return codes;
    }();
    const audit::EventTexts texts;
    // The text of code 0 serves as the sample for an unknown code; each code that shows the same
    // text is skipped, code 0 included.
    const QString unknown = texts.event(0, 0);
    QStringList order;
    QHash<QString, QVariantList> codesOf;
    for (int code = 0; code < kEventCodes; ++code) {
        const QString text = texts.event(code, 0);
        if (text == unknown)
            continue;
        // order keeps the sequence in which texts first appear, which the hash does not. If codes
        // 5 and 8 share a text, it gets one entry at the place of 5, holding both codes.
        if (!codesOf.contains(text))
            order << text;
        codesOf[text].append(code);
    }
    ui->comboEvents->clear();
    for (const QString &text : qAsConst(order)) {
        const QVariantList codes = codesOf.value(text);
        // An entry is ticked again when its lowest code was ticked before. Codes were appended in
        // ascending order and no entry is without one, so first() is valid.
        ui->comboEvents->addCheckItem(text, codes, ticked.contains(codes.first().toInt()) ? Qt::Checked : Qt::Unchecked);
    }
}

void ArchivePage::setBusy(const QString &text)
{
    m_busy = true;
    ui->labelStatus->setText(text);
    // A range of 0 to 0 makes Qt show a moving bar, until showProgress() gets a known total.
    ui->progressBar->setRange(0, 0);
    ui->progressBar->show();
    ui->buttonCancel->show();
    updateButtons();
}

void ArchivePage::showProgress(qint64 done, qint64 total)
{
    if (total > 0) {
        ui->progressBar->setRange(0, 100);
        // 150 of 200 gives 75; a count beyond the total, such as 250 of 200, would give 125 and is
        // held at 100.
        ui->progressBar->setValue(int(qBound<qint64>(0, done * 100 / total, 100)));
    } else {
        ui->progressBar->setRange(0, 0);
    }
}

void ArchivePage::setIdle(const QString &text)
{
    m_busy = false;
    ui->labelStatus->setText(text);
    ui->progressBar->hide();
    ui->buttonCancel->hide();
    updateButtons();
}

void ArchivePage::updateButtons()
{
    for (QWidget *button : {static_cast<QWidget *>(ui->buttonDatabase), static_cast<QWidget *>(ui->buttonRefreshDevices),
                            static_cast<QWidget *>(ui->buttonSearch), static_cast<QWidget *>(ui->buttonAdd)})
        button->setEnabled(!m_busy);
    ui->buttonSite->setEnabled(!m_busy && selectedDevice() != 0);
    ui->buttonOpenAudit->setEnabled(!m_busy && selectedAudit() != 0);
}

void ArchivePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() can put the form's own texts back into these labels, so what was set at
        // run time is saved and restored around it.
        const QString status = ui->labelStatus->text();
        const QString address = ui->labelDatabase->text();
        ui->retranslateUi(this);
        ui->labelStatus->setText(status);
        ui->labelDatabase->setText(address);
        // The event kinds and the source column hold translated text set from code, which
        // retranslateUi() does not reach.
        fillEventKinds();
        fillAuditsTable();
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
