/*
 * Builds three charts from an audit summary, a heat map of openings, a line of events per day and
 * bars of openings per user, and paints a chart into an image. Each builder starts from newChart,
 * finds the largest count and fits its colour levels or its value axis to it. Series and axes are
 * both added to the chart before they are attached to each other. A builder returns a chart
 * without a parent, so the caller owns it until renderedChart or another owner takes it.
 */
#include "summarycharts.h"

#include "audit/summarytexts.h"
#include "audit/timelocktables.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace SummaryCharts {

namespace {

constexpr int kHours = audit::kHoursPerDay;
constexpr int kHourTicks = 7; // 0, 4, 8 ... 24
// A band of cells leaves this much of its row free above and below, so the rows stand apart.
constexpr qreal kRowGap = 0.06;
// Days are placed at noon, so that no time zone moves a point to another date on the axis.
constexpr qint64 kNoonMs = 12 * 3600 * 1000;
constexpr qint64 kMsPerDay = 24 * 3600 * 1000;
// Points are drawn as dots only while a line chart has few of them.
constexpr int kMostPointsDrawn = 60;

const QColor kHeatColors[] = {QColor(0xc6, 0xdb, 0xef), QColor(0x6b, 0xae, 0xd6), QColor(0x21, 0x71, 0xb5),
                              QColor(0x08, 0x30, 0x6b)};
// heatColor indexes the array by level - 1, so there must be exactly one colour per level,
// lightest first.
static_assert(sizeof(kHeatColors) / sizeof(kHeatColors[0]) == kHeatLevels);

// The context must match the one in the callers' QT_TRANSLATE_NOOP marks, or the lookup falls back
// to the untranslated text.
QString translatedChartText(const char *text)
{
    return QCoreApplication::translate("SummaryPage", text);
}

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(title);
    // Only the heat map shows its legend again, once it has levels to name.
    chart->legend()->setVisible(false);
    return chart;
}

// The weekday names, Monday first, translated as the time-lock tables show them.
QString weekdayName(int mondayFirst)
{
    // Monday, 0 here, becomes entry 1 of the name table, and Sunday, 6, wraps round to entry 0.
    const int sundayFirst = (mondayFirst + 1) % audit::kDaysPerWeek;
    return QCoreApplication::translate("MainWindow", audit::kDayNames[sundayFirst]);
}

qint64 msOfDay(qint64 day)
{
    // In UTC each day is kMsPerDay long, with no daylight-saving shift, so the days are evenly
    // spaced on the axis.
    return QDateTime(audit::clockDate(day), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + kNoonMs;
}

} // namespace

// Splits 1 to maximum into at most kHeatLevels ranges without gaps or overlaps; a count of 0
// belongs to none. Each upper end is the level's share of the maximum, rounded up: a maximum of 10
// gives 1 to 3, 4 to 5, 6 to 8 and 9 to 10.
QVector<HeatLevel> heatLevels(int maximum)
{
    QVector<HeatLevel> levels;
    if (maximum <= 0)
        return levels;
    int from = 1;
    for (int level = 1; level <= kHeatLevels && from <= maximum; ++level) {
        // The product is taken in 64 bits so that a large maximum cannot overflow. A range may not
        // end before it starts: with a maximum of 2 the second share rounds to 1, so the range
        // becomes 2 to 2 and only two levels result.
        const int to = std::max(from, int((qint64(maximum) * level + kHeatLevels - 1) / kHeatLevels));
        levels.append({from, std::min(to, maximum)});
        from = levels.last().to + 1;
    }
    return levels;
}

// Levels count from 1. The result is 0 for a count outside the ranges, such as an hour without
// openings.
int heatLevelOf(const QVector<HeatLevel> &levels, int count)
{
    for (int level = 0; level < levels.size(); ++level) {
        if (count >= levels.at(level).from && count <= levels.at(level).to)
            return level + 1;
    }
    return 0;
}

QColor heatColor(int level)
{
    return level >= 1 && level <= kHeatLevels ? kHeatColors[level - 1] : QColor(Qt::white);
}

QString heatMapTitle()
{
    return translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Openings by weekday and hour"));
}

QString eventsPerDayTitle()
{
    return translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Events per day"));
}

QString openingsPerUserTitle()
{
    return translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Openings per user"));
}

QChart *openingsHeatMap(const audit::AuditSummary &summary)
{
    QChart *chart = newChart(heatMapTitle());
    // The maximum is taken over the whole week, so a colour means the same counts on each weekday.
    int maximum = 0;
    for (const auto &day : summary.openingsByWeekdayHour)
        maximum = std::max(maximum, *std::max_element(day.cbegin(), day.cend()));
    const QVector<HeatLevel> levels = heatLevels(maximum);

    auto *hours = new QValueAxis;
    hours->setRange(0, kHours);
    hours->setTickCount(kHourTicks);
    hours->setLabelFormat(QStringLiteral("%d"));
    hours->setTitleText(translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Hour")));
    auto *weekdays = new QCategoryAxis;
    weekdays->setRange(0, audit::kWeekdays);
    // A category is given by its upper end and starts where the one before it ended, so the names
    // go in from the bottom up: Sunday ends at 1, Monday at 7.
    weekdays->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // Row r (Monday 0) lies from 6 - r to 7 - r, so Monday is at the top.
    for (int row = audit::kWeekdays - 1; row >= 0; --row)
        weekdays->append(weekdayName(row), audit::kWeekdays - row);
    chart->addAxis(hours, Qt::AlignBottom);
    chart->addAxis(weekdays, Qt::AlignLeft);

    // One area per weekday and level: raised to the top of the row over the hours whose count
    // falls in the level, flat at the bottom elsewhere.
    for (int row = 0; row < audit::kWeekdays; ++row) {
        // Monday, row 0, fills 6.06 to 6.94.
        const qreal bottom = audit::kWeekdays - row - 1 + kRowGap;
        const qreal top = audit::kWeekdays - row - kRowGap;
        const auto &counts = summary.openingsByWeekdayHour[std::size_t(row)];
        for (int level = 1; level <= levels.size(); ++level) {
            auto *upper = new QLineSeries;
            bool any = false;
            for (int hour = 0; hour < kHours; ++hour) {
                const bool raised = heatLevelOf(levels, counts[std::size_t(hour)]) == level;
                any = any || raised;
                // Two points per hour make the sides upright: if only hour 8 is raised, the line
                // jumps up at x = 8 and down again at x = 9.
                upper->append(hour, raised ? top : bottom);
                upper->append(hour + 1, raised ? top : bottom);
            }
            // A level that no hour of this weekday reaches gets no area. The line has no parent
            // yet, so it is deleted by hand.
            if (!any) {
                delete upper;
                continue;
            }
            auto *lower = new QLineSeries;
            lower->append(0, bottom);
            lower->append(kHours, bottom);
            auto *area = new QAreaSeries(upper, lower);
            // An area series does not own its boundary lines; as its children they are freed along
            // with it.
            upper->setParent(area);
            lower->setParent(area);
            const HeatLevel &range = levels.at(level - 1);
            area->setName(range.from == range.to ? QString::number(range.from)
                                                  : QStringLiteral("%1\u2013%2").arg(range.from).arg(range.to));
            area->setColor(heatColor(level));
            area->setPen(Qt::NoPen);
            area->setProperty("weekday", row);
            // The legend code below reads this property to tell which series share a level.
            area->setProperty("level", level);
            chart->addSeries(area);
            area->attachAxis(hours);
            area->attachAxis(weekdays);
        }
    }

    // The legend names each level once.
    chart->legend()->setVisible(!levels.isEmpty());
    chart->legend()->setAlignment(Qt::AlignRight);
    // Indexed by level, which starts at 1, hence the extra slot. When several weekdays have an
    // area of the same level, the first series keeps its marker and the later ones are hidden.
    QVector<bool> named(levels.size() + 1, false);
    for (QAbstractSeries *series : chart->series()) {
        const int level = series->property("level").toInt();
        for (QLegendMarker *marker : chart->legend()->markers(series)) {
            marker->setVisible(!named[level]);
        }
        named[level] = true;
    }
    return chart;
}

QChart *eventsPerDay(const audit::AuditSummary &summary, const audit::DisplayOptions &options)
{
    QChart *chart = newChart(eventsPerDayTitle());
    auto *line = new QLineSeries;
    line->setName(eventsPerDayTitle());
    int most = 0;
    qint64 previous = 0;
    bool first = true;
    // The days must come in ascending order, because a gap is found by comparing each day with the
    // one before.
    for (const audit::DayCount &day : summary.eventsPerDay) {
        // Days between two days with events had none: the line goes down to 0 and back up.
        if (!first && day.day - previous > 1) {
            // Zeros are needed only at the ends of a gap: between days 10 and 14 they stand at 11
            // and 13, and the line runs flat across 12. Between days 10 and 12 a single zero at 11
            // is enough.
            line->append(msOfDay(previous + 1), 0);
            if (day.day - 1 > previous + 1)
                line->append(msOfDay(day.day - 1), 0);
        }
        line->append(msOfDay(day.day), day.count);
        most = std::max(most, day.count);
        previous = day.day;
        first = false;
    }
    // The zeros added for gaps count towards this limit too.
    line->setPointsVisible(line->count() <= kMostPointsDrawn);
    chart->addSeries(line);

    auto *dates = new QDateTimeAxis;
    dates->setFormat(audit::dateOnlyPattern(options));
    dates->setTickCount(5);
    // An empty line has no first or last point to read, so the date axis then gets no range.
    if (line->count() > 0) {
        const qint64 firstMs = qint64(line->at(0).x());
        const qint64 lastMs = qint64(line->at(line->count() - 1).x());
        // A single day gets a day on either side, so that its point does not sit on the frame.
        const qint64 pad = firstMs == lastMs ? kMsPerDay : 0;
        dates->setRange(QDateTime::fromMSecsSinceEpoch(firstMs - pad, Qt::UTC),
                        QDateTime::fromMSecsSinceEpoch(lastMs + pad, Qt::UTC));
    }
    auto *counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    // Without any events the upper end is still 1, so the axis never has an empty range. The
    // rounding below works on this range and must follow it.
    counts->setRange(0, std::max(most, 1));
    counts->applyNiceNumbers();
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    line->attachAxis(dates);
    line->attachAxis(counts);
    return chart;
}

QChart *openingsPerUser(const audit::AuditSummary &summary)
{
    QChart *chart = newChart(openingsPerUserTitle());
    const audit::SummaryTexts texts{audit::DisplayOptions()};
    QStringList users;
    QVector<int> counts;
    int others = 0;
    // Users are taken in the summary's order: the first kUsersShown get a bar each, and the counts
    // of the rest are added up.
    for (int k = 0; k < summary.openingsPerUser.size(); ++k) {
        const audit::UserOpenings &user = summary.openingsPerUser.at(k);
        if (k < kUsersShown) {
            users << texts.openingUser(user.user);
            counts << user.count;
        } else {
            others += user.count;
        }
    }
    // This entry comes last and so ends up as the lowest bar, even when its sum is larger than the
    // bars above it.
    if (others > 0) {
        users << translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Other users"));
        counts << others;
    }

    // Bars are laid out from the bottom: the list goes in reversed, so the most is at the top.
    auto *set = new QBarSet(translatedChartText(QT_TRANSLATE_NOOP("SummaryPage", "Openings")));
    QStringList categories;
    for (int k = counts.size() - 1; k >= 0; --k) {
        *set << counts.at(k);
        categories << users.at(k);
    }
    set->setColor(heatColor(3));
    auto *bars = new QHorizontalBarSeries;
    bars->append(set);
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    set->setLabelColor(Qt::black);

    // The names are a category axis over the bars' positions 0, 1, 2 ...: a bar category axis
    // beside horizontal bars cuts every name down to "...".
    auto *names = new QCategoryAxis;
    // Bar k is centred on k and its category runs from k - 0.5 to k + 0.5, so three bars need -0.5
    // to 2.5. With no bars the range is still one category wide.
    names->setRange(-0.5, std::max(0, int(categories.size()) - 1) + 0.5);
    names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // Otherwise the first category would start at 0, and its name would be centred at 0.25 instead
    // of on its bar.
    names->setStartValue(-0.5);
    for (int k = 0; k < categories.size(); ++k)
        names->append(categories.at(k), k + 0.5);
    names->setGridLineVisible(false);
    QFont small = names->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    names->setLabelsFont(small);
    auto *values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%d"));
    // The largest count is searched for, as the sum of the other users may exceed the first bar.
    // An empty list has no largest element to read, hence the test.
    values->setRange(0, std::max(1, counts.isEmpty() ? 1 : *std::max_element(counts.cbegin(), counts.cend())));
    values->applyNiceNumbers();
    chart->addAxis(names, Qt::AlignLeft);
    chart->addAxis(values, Qt::AlignBottom);
    chart->addSeries(bars);
    bars->attachAxis(names);
    bars->attachAxis(values);
    return chart;
}

QImage renderedChart(QChart *chart, const QSize &size, qreal scale)
{
    QGraphicsScene scene;
    // The scene takes over the chart and deletes it when this function returns, so the caller must
    // not use the chart afterwards.
    scene.addItem(chart);
    chart->resize(size);
    // Layout requests normally wait for the event loop, which does not run before the painting
    // below, so the layout is brought up to date here.
    chart->layout()->activate();
    // The size is in chart units and the scale turns it into pixels: 600 by 400 at scale 2 gives
    // an image of 1200 by 800.
    QImage image(size * scale, QImage::Format_RGB32);
    // A new image has undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace SummaryCharts
