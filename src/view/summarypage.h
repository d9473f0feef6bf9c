#pragma once

#include "audit/auditoverview.h"
#include "audit/displayformat.h"
#include "audit/summarytexts.h"

#include <QWidget>

#include <array>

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

    // Shows the overview of `events` in the current language and the display formats; every text
    // of the page is set anew, so a language switch needs only this.
    void showOverview(const audit::AuditOverview &overview, const AuditEventList &events,
                      const audit::DisplayOptions &options);

    QLabel *countLabel(audit::EventKind kind) const { return m_counts[std::size_t(kind)]; }
    QTreeWidget *flagTree() const { return m_flags; }
    QtCharts::QChart *heatMap() const;
    QtCharts::QChart *eventsPerDay() const;
    QtCharts::QChart *openingsPerUser() const;

signals:
    // The count of a kind was clicked: the event table should show the events of that kind.
    void kindActivated(audit::EventKind kind);
    // A flag or one of its findings was clicked: the event table should show exactly these events
    // (indices into the event list); `caption` names them.
    void eventsActivated(const QVector<int> &events, const QString &caption);

private:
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
};
