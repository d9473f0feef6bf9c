/*
 * Builds the summary page's widgets once, in the constructor, and afterwards only changes their
 * contents. A new overview goes into m_waiting, and fillWaiting() takes it out again to set the
 * texts, counts, trail, flags and charts in one pass. That pass runs at once on a visible page,
 * otherwise when the page is shown or one of its parts is asked for. Clicks on counts and flags
 * leave as signals that carry an event kind or event indices, so the page itself does not filter
 * or look up events.
 */
#include "summarypage.h"

#include "summarycharts.h"

#include "audit/summarytexts.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace QtCharts;

namespace {

constexpr int kCountRows = 6; // the twelve counts in two columns
constexpr int kChartHeight = 260;
// Both roles are set on the name column of rule items and finding items alike, so onFlagClicked()
// can treat the two levels the same way.
constexpr int kFindingEventsRole = Qt::UserRole;
constexpr int kFindingCaptionRole = Qt::UserRole + 1;

// The order must match the header labels in retranslate(). Details has to stay the last real
// column: it takes the spare width, and the resizing loop in fillFlags() stops before it.
enum FlagColumn { FlagNameColumn, FlagDateColumn, FlagUserColumn, FlagDetailsColumn, FlagColumnCount };

QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The view starts with an empty chart that the first fillCharts() replaces.
QChartView *chartView(QWidget *parent)
{
    auto *view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kChartHeight);
    return view;
}

// Puts a new chart into the view and lets the view's previous chart go.
void replaceChart(QChartView *view, QChart *chart)
{
    // setChart() hands ownership of the old chart back to the caller, so it must be remembered
    // before the call and deleted after it, or each refill would leak a chart.
    QChart *previous = view->chart();
    view->setChart(chart);
    delete previous;
}

} // namespace

SummaryPage::SummaryPage(QWidget *parent) : QWidget(parent)
{
    // Created without a parent because the scroll area takes ownership in setWidget() below.
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);

    auto *top = new QHBoxLayout;
    m_countsBox = new QGroupBox(content);
    auto *counts = new QGridLayout(m_countsBox);
    for (audit::EventKind kind : audit::kEventKinds) {
        // The enum value serves as array index here and in the fill methods, so the values must
        // stay within 0 to kEventKindCount - 1. A kind of value 7 goes to row 7 % 6 = 1 and column
        // 2 * (7 / 6) = 2, its count to column 3.
        const int index = int(kind);
        const int row = index % kCountRows;
        const int column = 2 * (index / kCountRows);
        m_countNames[std::size_t(index)] = new QLabel(m_countsBox);
        QLabel *count = valueLabel(m_countsBox);
        count->setTextFormat(Qt::RichText);
        // Replaces the flags set by valueLabel(): with text selection alone the link could not be
        // clicked.
        count->setTextInteractionFlags(Qt::TextBrowserInteraction);
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setObjectName(QStringLiteral("count-") + audit::eventKindKey(kind));
        // The kind is captured here, so the link's target is not read when it is clicked.
        connect(count, &QLabel::linkActivated, this, [this, kind] { emit kindActivated(kind); });
        m_counts[std::size_t(index)] = count;
        counts->addWidget(m_countNames[std::size_t(index)], row, column);
        counts->addWidget(count, row, column + 1);
    }
    counts->setColumnMinimumWidth(2, 180);
    top->addWidget(m_countsBox, 2);

    m_trailBox = new QGroupBox(content);
    auto *trail = new QGridLayout(m_trailBox);
    // The parameters are references to the member pointers, so the lambda sets the members
    // themselves. Each call appends a row below the last one.
    const auto addTrailRow = [this, trail](QLabel *&name, QLabel *&value) {
        const int row = trail->rowCount();
        name = new QLabel(m_trailBox);
        value = valueLabel(m_trailBox);
        trail->addWidget(name, row, 0);
        trail->addWidget(value, row, 1);
    };
    addTrailRow(m_eventCountName, m_eventCount);
    addTrailRow(m_firstName, m_first);
    addTrailRow(m_lastName, m_last);
    addTrailRow(m_spanName, m_span);
    // An empty stretching row takes the spare height and keeps the rows above it together at the
    // top.
    trail->setRowStretch(trail->rowCount(), 1);
    top->addWidget(m_trailBox, 1);
    layout->addLayout(top);

    m_flagsBox = new QGroupBox(content);
    auto *flags = new QVBoxLayout(m_flagsBox);
    m_flags = new QTreeWidget(m_flagsBox);
    m_flags->setColumnCount(FlagColumnCount);
    m_flags->setRootIsDecorated(true);
    m_flags->setUniformRowHeights(true);
    m_flags->setMinimumHeight(160);
    m_flags->header()->setStretchLastSection(true);
    // The clicked column is dropped, so a click anywhere in a row counts as a click on its flag.
    connect(m_flags, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { onFlagClicked(item); });
    flags->addWidget(m_flags);
    m_flagsNote = new QLabel(m_flagsBox);
    m_flagsNote->setWordWrap(true);
    flags->addWidget(m_flagsNote);
    layout->addWidget(m_flagsBox);

    auto *charts = new QHBoxLayout;
    m_heatMapView = chartView(content);
    m_openingsPerUserView = chartView(content);
    charts->addWidget(m_heatMapView, 3);
    charts->addWidget(m_openingsPerUserView, 2);
    layout->addLayout(charts);
    m_eventsPerDayView = chartView(content);
    layout->addWidget(m_eventsPerDayView);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Leaves an empty overview waiting, so the page has texts and charts to show even before the
    // first audit arrives.
    showOverview(audit::AuditOverview(), {}, audit::DisplayOptions());
}

QLabel *SummaryPage::countLabel(audit::EventKind kind)
{
    fillWaiting();
    return m_counts[std::size_t(kind)];
}

QTreeWidget *SummaryPage::flagTree()
{
    fillWaiting();
    return m_flags;
}

// The chart belongs to the view and is deleted by the next fill, so callers must not keep the
// pointer across a later showOverview(). The same goes for the other two charts.
QChart *SummaryPage::heatMap()
{
    fillWaiting();
    return m_heatMapView->chart();
}

QChart *SummaryPage::eventsPerDay()
{
    fillWaiting();
    return m_eventsPerDayView->chart();
}

QChart *SummaryPage::openingsPerUser()
{
    fillWaiting();
    return m_openingsPerUserView->chart();
}

void SummaryPage::showOverview(const audit::AuditOverview &overview, const AuditEventList &events,
                               const audit::DisplayOptions &options)
{
    // Overwrites an overview that is still waiting, so several audits given to a hidden page cost
    // one fill, with the last of them.
    m_waiting = Shown{overview, events, options};
    if (isVisible())
        fillWaiting();
}

void SummaryPage::showEvent(QShowEvent *event)
{
    // Fills before the page appears; showing it again without a new overview does nothing here.
    fillWaiting();
    QWidget::showEvent(event);
}

void SummaryPage::fillWaiting()
{
    if (!m_waiting)
        return;
    // Moving the contents out does not empty the optional, hence the reset. It comes before the
    // filling, so a nested call finds nothing waiting and returns.
    const Shown shown = std::move(*m_waiting);
    m_waiting.reset();
    const audit::SummaryTexts texts(shown.options);
    // Goes first because fillFlags() fits the columns to their contents, headers included.
    retranslate();
    fillCounts(shown.overview.summary);
    fillTrail(shown.overview.summary, texts);
    fillFlags(shown.overview, shown.events, texts);
    fillCharts(shown.overview.summary, shown.options);
}

void SummaryPage::retranslate()
{
    m_countsBox->setTitle(tr("Events by kind"));
    m_trailBox->setTitle(tr("Trail"));
    m_flagsBox->setTitle(tr("Flags"));
    for (audit::EventKind kind : audit::kEventKinds)
        m_countNames[std::size_t(kind)]->setText(audit::eventKindName(kind));
    m_eventCountName->setText(tr("Events"));
    m_firstName->setText(tr("First event"));
    m_lastName->setText(tr("Last event"));
    m_spanName->setText(tr("Span in days"));
    m_flags->setHeaderLabels({tr("Flag"), tr("Date"), tr("User"), tr("Details")});
}

void SummaryPage::fillCounts(const audit::AuditSummary &summary)
{
    for (audit::EventKind kind : audit::kEventKinds) {
        const int count = summary.count(kind);
        // A count with events is a link to them; the key names the kind.
        m_counts[std::size_t(kind)]->setText(
            count > 0 ? QStringLiteral("<a href=\"%1\">%2</a>").arg(audit::eventKindKey(kind)).arg(count)
                      : QString::number(count));
    }
}

void SummaryPage::fillTrail(const audit::AuditSummary &summary, const audit::SummaryTexts &texts)
{
    m_eventCount->setText(QString::number(summary.eventCount));
    m_first->setText(texts.firstEvent(summary));
    m_last->setText(texts.lastEvent(summary));
    // Without times the field stays blank, as a 0 would look like a real span.
    m_span->setText(summary.hasTimes ? QString::number(summary.spanDays) : QString());
}

void SummaryPage::fillFlags(const audit::AuditOverview &overview, const AuditEventList &events,
                            const audit::SummaryTexts &texts)
{
    m_flags->clear();
    for (audit::FlagRule rule : audit::kFlagRules) {
        // The number behind the rule's name counts these events, while the rows below it are one
        // per finding, so the two can differ.
        const QVector<int> flagged = audit::flaggedEvents(overview.findings, rule);
        if (flagged.isEmpty())
            continue;
        const QString name = audit::flagRuleName(rule);
        auto *ruleItem = new QTreeWidgetItem(m_flags);
        ruleItem->setText(FlagNameColumn, QStringLiteral("%1 (%2)").arg(name).arg(flagged.size()));
        ruleItem->setData(FlagNameColumn, kFindingEventsRole, QVariant::fromValue(flagged));
        ruleItem->setData(FlagNameColumn, kFindingCaptionRole, name);
        QFont bold = ruleItem->font(FlagNameColumn);
        bold.setBold(true);
        ruleItem->setFont(FlagNameColumn, bold);
        for (const audit::Finding &finding : overview.findings) {
            if (finding.rule != rule)
                continue;
            const audit::FindingTexts line = texts.finding(finding, events);
            auto *item = new QTreeWidgetItem(ruleItem);
            item->setText(FlagNameColumn, QStringLiteral("#") + line.number);
            item->setText(FlagDateColumn, line.date);
            item->setText(FlagUserColumn, line.user);
            item->setText(FlagDetailsColumn, line.details);
            // Must be stored as QVector<int>, the type onFlagClicked() asks for.
            item->setData(FlagNameColumn, kFindingEventsRole, QVariant::fromValue(finding.events));
            item->setData(FlagNameColumn, kFindingCaptionRole,
                          QStringLiteral("%1: #%2").arg(name, line.number));
        }
    }
    for (int column = 0; column < FlagDetailsColumn; ++column)
        m_flags->resizeColumnToContents(column);

    QStringList notes;
    // Rules without flagged events get no item, so an empty tree means no flags at all. Both notes
    // can apply at once.
    if (m_flags->topLevelItemCount() == 0)
        notes << audit::SummaryTexts::noFlags();
    if (!overview.timeLocksChecked)
        notes << audit::SummaryTexts::noTimeLockCheck();
    m_flagsNote->setText(notes.join(QLatin1Char(' ')));
    m_flagsNote->setVisible(!notes.isEmpty());
}

void SummaryPage::fillCharts(const audit::AuditSummary &summary, const audit::DisplayOptions &options)
{
    replaceChart(m_heatMapView, SummaryCharts::openingsHeatMap(summary));
    replaceChart(m_eventsPerDayView, SummaryCharts::eventsPerDay(summary, options));
    replaceChart(m_openingsPerUserView, SummaryCharts::openingsPerUser(summary));
}

void SummaryPage::onFlagClicked(QTreeWidgetItem *item)
{
    const QVector<int> events = item->data(FlagNameColumn, kFindingEventsRole).value<QVector<int>>();
    // An empty list is not passed on, since it would ask the table to show no events.
    if (!events.isEmpty())
        emit eventsActivated(events, item->data(FlagNameColumn, kFindingCaptionRole).toString());
}
