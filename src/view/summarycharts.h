#pragma once

#include "audit/auditsummary.h"
#include "audit/displayformat.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QVector>

class QImage;

namespace QtCharts {
class QChart;
}

// The three charts of the summary, made with Qt Charts for the summary page and its report alike.
// Texts are in the current language (context "SummaryPage"), dates in the display formats. Each
// function returns a new chart that the caller owns; nothing is animated.
namespace SummaryCharts {

// The heat map shows a count by the level it falls in: level 0 is no opening, levels 1 to
// kHeatLevels split 1..maximum into ranges as even as whole numbers allow.
constexpr int kHeatLevels = 4;
struct HeatLevel
{
    int from = 0;
    int to = 0;
};
QVector<HeatLevel> heatLevels(int maximum);
int heatLevelOf(const QVector<HeatLevel> &levels, int count); // 0 for a count of 0
QColor heatColor(int level);

// The most users the openings chart names; the others are added up under "Other users". A
// category axis hides a name that does not fit the height of its bar, so the chart keeps to a
// few bars of a small font.
constexpr int kUsersShown = 8;

// Openings by weekday (Monday at the top) and hour, one band of cells per weekday and level.
QtCharts::QChart *openingsHeatMap(const audit::AuditSummary &summary);
// Events per day from the first day to the last, days without events at 0.
QtCharts::QChart *eventsPerDay(const audit::AuditSummary &summary, const audit::DisplayOptions &options);
// Bolt openings per user, the most at the top.
QtCharts::QChart *openingsPerUser(const audit::AuditSummary &summary);

QString heatMapTitle();
QString eventsPerDayTitle();
QString openingsPerUserTitle();

// The chart drawn into an image of `size` pixels times `scale`, on white. Takes the chart.
QImage renderedChart(QtCharts::QChart *chart, const QSize &size, qreal scale);

} // namespace SummaryCharts
