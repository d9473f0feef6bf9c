#pragma once

#include "audit/auditoverview.h"
#include "audit/displayformat.h"
#include "audit/summarytexts.h"

#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace QtCharts {
class QChart;
class QChartView;
}

// The "Summary" page: what happened at the safe, at a glance. The events of each kind are counted
// (each count a link to those events), the trail's first and last event and span are given, the
// flagged events are listed by rule, and three charts show when the safe was opened, how busy
// each day was and who opened it. It shows what it is given and keeps no audit of its own.
class SummaryPage : public QWidget
{
    Q_OBJECT

public:
    explicit SummaryPage(QWidget *parent = nullptr);

    // Shows the overview of `events` in the display formats; every text of the page is set anew
    // in the current language, so a language switch needs only this. While the page is hidden
    // its widgets wait until it is shown: the event table is filled with every audit, the charts
    // only when someone looks at them.
    void showOverview(const audit::AuditOverview &overview, const AuditEventList &events,
                      const audit::DisplayOptions &options);

    // The parts of the page, filled with the last overview given.
    QLabel *countLabel(audit::EventKind kind);
    QTreeWidget *flagTree();
    QtCharts::QChart *heatMap();
    QtCharts::QChart *eventsPerDay();
    QtCharts::QChart *openingsPerUser();

signals:
    // The count of a kind was clicked: the event table should show the events of that kind.
    void kindActivated(audit::EventKind kind);
    // A flag or one of its findings was clicked: the event table should show exactly these events
    // (indices into the event list); `caption` names them.
    void eventsActivated(const QVector<int> &events, const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Shown
    {
        audit::AuditOverview overview;
        AuditEventList events;
        audit::DisplayOptions options;
    };

    // Fills the widgets with the overview waiting for them, if there is one.
    void fillWaiting();
    void retranslate();
    void fillCounts(const audit::AuditSummary &summary);
    void fillTrail(const audit::AuditSummary &summary, const audit::SummaryTexts &texts);
    void fillFlags(const audit::AuditOverview &overview, const AuditEventList &events,
                   const audit::SummaryTexts &texts);
    void fillCharts(const audit::AuditSummary &summary, const audit::DisplayOptions &options);
    void onFlagClicked(QTreeWidgetItem *item);

    QGroupBox *m_countsBox = nullptr;
    std::array<QLabel *, audit::kEventKindCount> m_countNames{};
    std::array<QLabel *, audit::kEventKindCount> m_counts{};
    QGroupBox *m_trailBox = nullptr;
    QLabel *m_eventCountName = nullptr;
    QLabel *m_eventCount = nullptr;
    QLabel *m_firstName = nullptr;
    QLabel *m_first = nullptr;
    QLabel *m_lastName = nullptr;
    QLabel *m_last = nullptr;
    QLabel *m_spanName = nullptr;
    QLabel *m_span = nullptr;
    QGroupBox *m_flagsBox = nullptr;
    QTreeWidget *m_flags = nullptr;
    QLabel *m_flagsNote = nullptr;
    QtCharts::QChartView *m_heatMapView = nullptr;
    QtCharts::QChartView *m_eventsPerDayView = nullptr;
    QtCharts::QChartView *m_openingsPerUserView = nullptr;
    std::optional<Shown> m_waiting;
};
