/*
 * Feeds small event trails through the audit rules into SummaryPage and reads the figures back
 * from its charts, count labels and flag tree. overviewOf() makes the summary and the findings,
 * and showOverview() takes them with the same event list, because findings refer to events by
 * their place in it. Helpers turn chart points back into dates and short texts that can be
 * compared. The link and click tests emit the child widgets' signals directly and check what the
 * page sends on.
 */
#include "audit/auditoverview.h"
#include "audit/summaryrules.h"
#include "audit/trailfixture.h"
#include "view/summarycharts.h"
#include "view/summarypage.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace QtCharts;
using TrailFixture::trail;

// Lets a QVariant hold the kind, which the signal spy needs to record it and
// value<audit::EventKind>() to take it out again. It has to stand outside any namespace.
Q_DECLARE_METATYPE(audit::EventKind)

namespace {

// Four days, newest first: openings by User 03 (three of them, one at night), a door opening, a
// dynamic user's opening, a silent alarm; nothing on 3 March.
const char *const kTrail =
    "2024-03-04 09:50:00 5 3\n"
    "2024-03-04 09:40:00 100 3\n"
    "2024-03-04 09:30:00 18 5\n"
    "2024-03-02 22:05:00 7 3\n"
    "2024-03-02 10:00:00 12 3\n"
    "2024-03-01 08:10:30 160 0\n"
    "2024-03-01 08:10:00 5 3\n"
    "2024-03-01 08:00:00 2 3\n";

// The findings use the night setting held in the overview, so the flags and the overview shown on
// the page agree on what counts as night.
audit::AuditOverview overviewOf(const AuditEventList &events)
{
    audit::AuditOverview overview;
    overview.summary = audit::summarizeEvents(events);
    overview.findings = audit::findFlags(events, nullptr, overview.night);
    return overview;
}

// The axis holds milliseconds since the epoch. They are read as UTC, because a local time zone
// could move midnight to the day before.
QDate dateOfPoint(const QPointF &point)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(point.x()), Qt::UTC).date();
}

// The cells the heat map raises, as "weekday:hour=level" sorted.
QStringList heatCells(QChart *chart)
{
    QStringList cells;
    for (QAbstractSeries *series : chart->series()) {
        auto *area = qobject_cast<QAreaSeries *>(series);
        if (!area)
            continue;
        const int weekday = area->property("weekday").toInt();
        const int level = area->property("level").toInt();
        const QVector<QPointF> points = area->upperSeries()->pointsVector();
        // Weekday 0 is Monday and has the highest row. With seven weekdays its middle is at 6.5
        // and that of Friday, weekday 4, at 2.5; a point above the middle marks a raised cell.
        const qreal top = audit::kWeekdays - weekday - 0.5;
        // Points come in pairs, and the first of each pair has the hour as its x value.
        for (int k = 0; k + 1 < points.size(); k += 2) {
            if (points.at(k).y() > top)
                cells << QStringLiteral("%1:%2=%3").arg(weekday).arg(int(points.at(k).x())).arg(level);
        }
    }
    // Sorted as text, so the result doesn't depend on the order of the series, though hour 10
    // would come before hour 9.
    cells.sort();
    return cells;
}

} // namespace

class TestSummaryPage : public QObject
{
    Q_OBJECT

private slots:
    // There are at most four levels, and they cover 1 to the maximum without gaps. For ten, the
    // quarters 2.5, 5, 7.5 and 10 rounded up give the upper ends 3, 5, 8 and 10. A maximum of two
    // leaves two levels, and zero leaves none.
    void heatLevels_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("levels");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1-1";
        QTest::newRow("two") << 2 << "1-1 2-2";
        QTest::newRow("four") << 4 << "1-1 2-2 3-3 4-4";
        QTest::newRow("eight") << 8 << "1-2 3-4 5-6 7-8";
        QTest::newRow("ten") << 10 << "1-3 4-5 6-8 9-10";
    }

    void heatLevels()
    {
        QFETCH(int, maximum);
        QFETCH(QString, levels);
        QStringList texts;
        for (const SummaryCharts::HeatLevel &level : SummaryCharts::heatLevels(maximum))
            texts << QStringLiteral("%1-%2").arg(level.from).arg(level.to);
        QCOMPARE(texts.join(QLatin1Char(' ')), levels);
    }

    void chartsHoldTheSummaryFigures()
    {
        const AuditEventList events = trail(kTrail);
        SummaryPage page;
        page.showOverview(overviewOf(events), events, audit::DisplayOptions());

        // Events per day: 1 March 3, 2 March 2, 3 March none, 4 March 3.
        auto *line = qobject_cast<QLineSeries *>(page.eventsPerDay()->series().value(0));
        QVERIFY(line);
        QStringList days;
        // A day without events must still have a point at 0; without it the line would run
        // straight from 2 to 4 March.
        for (const QPointF &point : line->pointsVector())
            days << QStringLiteral("%1=%2").arg(dateOfPoint(point).toString(Qt::ISODate)).arg(point.y());
        QCOMPARE(days.join(QLatin1Char(' ')),
                 QStringLiteral("2024-03-01=3 2024-03-02=2 2024-03-03=0 2024-03-04=3"));

        // Openings per user, the most at the top (the last category): the door names nobody.
        auto *bars = qobject_cast<QHorizontalBarSeries *>(page.openingsPerUser()->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->barSets().size(), 1);
        const QBarSet *set = bars->barSets().first();
        // Two bars for five openings: the door opening counts as an opening but belongs to no
        // user.
        QCOMPARE(set->count(), 2);
        QCOMPARE(set->at(0), 1.0);
        QCOMPARE(set->at(1), 3.0);
        auto *names = qobject_cast<QCategoryAxis *>(page.openingsPerUser()->axes(Qt::Vertical).value(0));
        QVERIFY(names);
        QCOMPARE(names->categoriesLabels(), (QStringList{QStringLiteral("Dynamic user 1027"), QStringLiteral("User 03")}));

        // Heat map, Monday first: Friday 08h twice (levels of a maximum of 2), Saturday 22h,
        // Monday 09h twice.
        QCOMPARE(heatCells(page.heatMap()),
                 (QStringList{QStringLiteral("0:9=2"), QStringLiteral("4:8=2"), QStringLiteral("5:22=1")}));
    }

    void manyUsersAreAddedUpUnderOtherUsers()
    {
        QString lines;
        // User k opens k times, users 02 to 13.
        for (int user = 2; user <= 13; ++user) {
            // k also serves as the minute, so a user's openings differ in time.
            for (int k = 0; k < user; ++k)
                lines += QStringLiteral("2024-03-04 09:%1:00 5 %2\n").arg(k, 2, 10, QLatin1Char('0')).arg(user);
        }
        const AuditEventList events = trail(lines);
        SummaryPage page;
        page.showOverview(overviewOf(events), events, audit::DisplayOptions());
        const QBarSet *set = qobject_cast<QHorizontalBarSeries *>(page.openingsPerUser()->series().value(0))->barSets().first();
        // Twelve users open, but only kUsersShown of them get a bar of their own; the extra bar
        // holds the rest.
        QCOMPARE(set->count(), SummaryCharts::kUsersShown + 1);
        // Users 13 down to 06 are named; 02 to 05 are added up.
        QCOMPARE(set->at(0), 2.0 + 3.0 + 4.0 + 5.0);
        // The last bar is the top one. The added-up bar stays at the bottom although its 14 is
        // more than the 13 here.
        QCOMPARE(set->at(set->count() - 1), 13.0);
    }

    void countsAreLinksToTheirEvents()
    {
        const AuditEventList events = trail(kTrail);
        SummaryPage page;
        page.showOverview(overviewOf(events), events, audit::DisplayOptions());
        QLabel *openings = page.countLabel(audit::EventKind::Openings);
        QVERIFY(openings->text().contains(QLatin1String("href=\"openings\"")));
        // Five is three openings by User 03, one by the dynamic user and the one by the door.
        QVERIFY(openings->text().contains(QLatin1String(">5<")));
        // A count of zero is plain text without a link, as there are no events to show.
        QCOMPARE(page.countLabel(audit::EventKind::EmergencyOpens)->text(), QStringLiteral("0"));

        QSignalSpy activated(&page, &SummaryPage::kindActivated);
        // Stands in for a click on the link, so the page needn't be shown.
        emit openings->linkActivated(QStringLiteral("openings"));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().value<audit::EventKind>(), audit::EventKind::Openings);
    }

    void flagsFilterToTheirEvents()
    {
        const AuditEventList events = trail(kTrail);
        SummaryPage page;
        page.showOverview(overviewOf(events), events, audit::DisplayOptions());
        QTreeWidget *flags = page.flagTree();
        // Silent alarm, then the openings at night or the weekend (the Saturday ones).
        QCOMPARE(flags->topLevelItemCount(), 2);
        QCOMPARE(flags->topLevelItem(0)->text(0), QStringLiteral("Silent alarm (1)"));
        QTreeWidgetItem *offHours = flags->topLevelItem(1);
        // The event at 22:05 on a Saturday meets both conditions but is counted once, with both
        // reasons in its last column.
        QCOMPARE(offHours->text(0), QStringLiteral("Opening at night or at the weekend (1)"));
        QCOMPARE(offHours->childCount(), 1);
        // The tree numbers events from 1, newest first, so "#4" is index 3 in the list.
        QCOMPARE(offHours->child(0)->text(0), QStringLiteral("#4"));
        QCOMPARE(offHours->child(0)->text(1), QStringLiteral("02/03/2024 22.05.00"));
        QCOMPARE(offHours->child(0)->text(2), QStringLiteral("User 03"));
        QCOMPARE(offHours->child(0)->text(3), QStringLiteral("Opened at night, at the weekend"));

        QSignalSpy activated(&page, &SummaryPage::eventsActivated);
        // Clicking a heading, and not one of its children, activates the events of the whole
        // group.
        emit flags->itemClicked(flags->topLevelItem(0), 0);
        QCOMPARE(activated.size(), 1);
        // The signal carries indexes from 0: 4 is the fifth line of the trail, 2 March at 10:00.
        // The title sent with it comes without the count.
        QCOMPARE(activated.first().at(0).value<QVector<int>>(), QVector<int>{4});
        QCOMPARE(activated.first().at(1).toString(), QStringLiteral("Silent alarm"));
    }

    void emptyAuditShowsNothingToLinkTo()
    {
        SummaryPage page;
        page.showOverview(audit::AuditOverview(), {}, audit::DisplayOptions());
        QCOMPARE(page.countLabel(audit::EventKind::Openings)->text(), QStringLiteral("0"));
        QCOMPARE(page.flagTree()->topLevelItemCount(), 0);
        QVERIFY(page.heatMap()->series().isEmpty());
        // The line series is still there but has no points, whereas the heat map has no series at
        // all.
        QCOMPARE(qobject_cast<QLineSeries *>(page.eventsPerDay()->series().value(0))->count(), 0);
    }

    void datesFollowTheDisplayFormats()
    {
        const AuditEventList events = trail(kTrail);
        SummaryPage page;
        audit::DisplayOptions monthFirst;
        // Format 1 puts the month first for dates and uses a 12-hour clock for times, so 22.05 on
        // 2 March becomes "03/02/2024 10.05.00 PM".
        monthFirst.dateFormat = 1;
        monthFirst.hourFormat = 1;
        page.showOverview(overviewOf(events), events, monthFirst);
        QCOMPARE(page.flagTree()->topLevelItem(1)->child(0)->text(1), QStringLiteral("03/02/2024 10.05.00 PM"));
        auto *dates = page.eventsPerDay()->axes(Qt::Horizontal).value(0);
        // axes() returns the base axis type, so the date format is read by property name.
        QCOMPARE(dates->property("format").toString(), QStringLiteral("MM/dd/yyyy"));
    }
};

QTEST_MAIN(TestSummaryPage)
#include "tst_summarypage.moc"
