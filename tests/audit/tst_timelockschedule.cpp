/*
 * Checks when a time-lock configuration counts as shut and for which reasons. Helpers write weekly
 * hours and dated periods as raw bytes into a configuration, the schedule is built from it, and
 * each case asks about one moment, expecting zero for open or a combination of reason flags.
 * Further tests cover periods that cannot be placed in time and the rule that turns shut moments
 * into findings for openings only.
 */
#include "audit/summaryrules.h"
#include "audit/timelockschedule.h"

#include "audit/trailfixture.h"

#include <QtTest>

using namespace audit;
using TrailFixture::secondsOf;

namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kSaturday = 6;

void putWeekly(WeeklyTimeLock &block, int day, int slot, int openHour, int openMinute, int closeHour,
               int closeMinute)
{
    // A day takes 16 bytes: four slots of four bytes, each with the minute before the hour.
    // Saturday's slot 3 starts at 6 * 16 + 3 * 4 = 108, the last slot of the week. Nothing is
    // range-checked, so day must stay within 0 to 6 and slot within 0 to 3.
    quint8 *period = block.data() + day * 16 + slot * 4;
    period[0] = quint8(openMinute);
    period[1] = quint8(openHour);
    period[2] = quint8(closeMinute);
    period[3] = quint8(closeHour);
}

// A period record; year 2000 stands for every year.
void putPeriod(PeriodBlock &block, int index, quint8 firstByte, int year, int startMonth, int startHour,
               int endDay, int endMonth, int endHour)
{
    // The year offset is split over the high halves of bytes 1 and 5, with the months in the low
    // halves. For 2024 the offset is 24 = 1 * 16 + 8, so a December to December period stores 0x1C
    // and 0x8C. The year 2000 leaves both halves zero. Offsets from 0 to 255 fit.
    const int offset = year - 2000;
    quint8 *record = block.data() + index * 8;
    record[0] = firstByte;
    record[1] = quint8((offset / 16) << 4 | startMonth);
    record[2] = 0;
    record[3] = quint8(startHour);
    record[4] = quint8(endDay);
    record[5] = quint8((offset % 16) << 4 | endMonth);
    record[6] = 0;
    record[7] = quint8(endHour);
}

// Builds the configuration a data row asks for by name. An unknown name returns an untouched
// configuration, which sets no hours; the check in shutReasons() then fails, so a mistyped name
// does not pass unnoticed.
TimeLockConfiguration configuration(const QString &name)
{
    TimeLockConfiguration made;
    if (name == QLatin1String("office")) {
        putWeekly(made.timeLock1, kMonday, 0, 8, 0, 12, 30);
    } else if (name == QLatin1String("across midnight")) {
        putWeekly(made.timeLock1, kMonday, 0, 22, 0, 2, 0);
    } else if (name == QLatin1String("saturday night")) {
        putWeekly(made.timeLock1, kSaturday, 3, 22, 0, 2, 0);
    } else if (name == QLatin1String("second time lock")) {
        putWeekly(made.timeLock1, kMonday, 0, 8, 0, 12, 30);
        putWeekly(made.timeLock2, kSunday, 1, 10, 0, 11, 0);
    } else if (name == QLatin1String("christmas")) {
        putPeriod(made.closingPeriods, 0, 24, 2024, 12, 18, 27, 12, 7);
    } else if (name == QLatin1String("every new year")) {
        putPeriod(made.closingPeriods, 3, 30, 2000, 12, 0, 2, 1, 7);
    } else if (name == QLatin1String("office and a special opening")) {
        putWeekly(made.timeLock1, kMonday, 0, 8, 0, 12, 30);
        putPeriod(made.openingPeriods, 0, 25, 2024, 4, 8, 25, 4, 12);
    } else if (name == QLatin1String("pooled")) {
        // Second layout: a closing period and an opening period inside it, both in the first block.
        made.timeLockFormat = 1;
        putPeriod(made.closingPeriods, 0, 10, 2024, 8, 20, 18, 8, 6);
        // The top bit of the first byte marks this record as an opening period; the rest is the
        // start day, 15. The closing period above has the bit clear.
        putPeriod(made.closingPeriods, 1, 0x80 | 15, 2024, 8, 9, 15, 8, 11);
    } else if (name == QLatin1String("office in a closing period")) {
        putWeekly(made.timeLock1, kMonday, 0, 8, 0, 12, 30);
        putPeriod(made.closingPeriods, 0, 1, 2024, 4, 0, 30, 4, 0);
    } else if (name == QLatin1String("unreadable periods")) {
        putWeekly(made.timeLock1, kMonday, 0, 24, 0, 12, 0);
        putWeekly(made.timeLock1, kMonday, 1, 9, 0, 9, 0);
        putPeriod(made.closingPeriods, 0, 31, 2024, 2, 0, 2, 3, 0);
    }
    return made;
}

} // namespace

class TestTimeLockSchedule : public QObject
{
    Q_OBJECT

private slots:
    void shutReasons_data()
    {
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("reasons");
        const int outside = TimeLockSchedule::OutsideWeeklyHours;
        const int closing = TimeLockSchedule::InsideClosingPeriod;

        // 2024-03-04 is a Monday.
        QTest::newRow("office, opening time") << "office" << "2024-03-04 08:00:00" << 0;
        QTest::newRow("office, a second before") << "office" << "2024-03-04 07:59:59" << outside;
        QTest::newRow("office, last second") << "office" << "2024-03-04 12:29:59" << 0;
        QTest::newRow("office, closing time") << "office" << "2024-03-04 12:30:00" << outside;
        QTest::newRow("office, next day") << "office" << "2024-03-05 10:00:00" << outside;

        QTest::newRow("across midnight, evening") << "across midnight" << "2024-03-04 23:00:00" << 0;
        QTest::newRow("across midnight, next morning") << "across midnight" << "2024-03-05 01:59:59" << 0;
        QTest::newRow("across midnight, closed") << "across midnight" << "2024-03-05 02:00:00" << outside;
        QTest::newRow("across midnight, before") << "across midnight" << "2024-03-04 21:59:59" << outside;
        // Monday's slot runs from 22:00 into Tuesday. Early Monday would belong to a Sunday slot,
        // and there is none, so it is shut.
        QTest::newRow("across midnight, the morning before") << "across midnight" << "2024-03-04 01:00:00" << outside;
        // Saturday is the last day of the block and Sunday the first, so these hours must wrap
        // round the end of the week.
        QTest::newRow("saturday night into sunday") << "saturday night" << "2024-03-10 01:00:00" << 0;
        QTest::newRow("saturday night, sunday late") << "saturday night" << "2024-03-10 02:00:00" << outside;

        // The two weekly blocks add up: a moment is open if either covers it, and this Sunday slot
        // exists in the second block alone.
        QTest::newRow("second time lock adds hours") << "second time lock" << "2024-03-10 10:30:00" << 0;
        QTest::newRow("second time lock, outside both") << "second time lock" << "2024-03-10 11:00:00" << outside;

        QTest::newRow("christmas, inside") << "christmas" << "2024-12-25 10:00:00" << closing;
        QTest::newRow("christmas, start") << "christmas" << "2024-12-24 18:00:00" << closing;
        QTest::newRow("christmas, before") << "christmas" << "2024-12-24 17:59:59" << 0;
        QTest::newRow("christmas, end") << "christmas" << "2024-12-27 07:00:00" << 0;
        // This record names 2024, so it does not repeat. With no weekly hours set, moments outside
        // the period are open.
        QTest::newRow("christmas, a year later") << "christmas" << "2025-12-25 10:00:00" << 0;

        // The period starts on 30 December and ends on 2 January at 07:00, in the following year.
        // As it repeats yearly, 1 January 2025 belongs to the period begun in December 2024.
        QTest::newRow("every new year, before midnight") << "every new year" << "2031-12-31 10:00:00" << closing;
        QTest::newRow("every new year, after midnight") << "every new year" << "2025-01-01 10:00:00" << closing;
        QTest::newRow("every new year, over") << "every new year" << "2025-01-02 07:00:00" << 0;
        QTest::newRow("every new year, summer") << "every new year" << "2025-07-01 10:00:00" << 0;

        // 2024-04-25 is a Thursday: outside the weekly hours, but inside the opening period.
        QTest::newRow("opening period opens") << "office and a special opening" << "2024-04-25 09:00:00" << 0;
        QTest::newRow("after the opening period") << "office and a special opening" << "2024-04-25 12:00:00"
                                                  << outside;

        QTest::newRow("pooled closing") << "pooled" << "2024-08-14 10:00:00" << closing;
        // An opening period wins over a closing period that surrounds it.
        QTest::newRow("pooled opening inside closing") << "pooled" << "2024-08-15 10:00:00" << 0;

        // 2 April 2024 is a Tuesday, outside the Monday hours and inside the April closing period,
        // so both flags are set. On Monday 1 April at 09:00 just the closing period remains.
        QTest::newRow("both reasons") << "office in a closing period" << "2024-04-02 07:00:00" << (outside | closing);
        QTest::newRow("closing period on office hours") << "office in a closing period" << "2024-04-01 09:00:00"
                                                        << closing;
    }

    void shutReasons()
    {
        QFETCH(QString, configuration);
        QFETCH(QString, moment);
        QFETCH(int, reasons);
        // QFETCH declares a local string named configuration, which hides the function, so the
        // call needs the leading "::".
        const TimeLockSchedule schedule(::configuration(configuration));
        QVERIFY(!schedule.checksNothing());
        QCOMPARE(schedule.shutReasons(secondsOf(moment)), reasons);
    }

    void unreadablePeriodsSetNothing()
    {
        // An opening hour of 24, a period that closes when it opens, and a closing period from
        // 31 February: none of them can be placed in time.
        QVERIFY(TimeLockSchedule(configuration(QStringLiteral("unreadable periods"))).checksNothing());
        QVERIFY(TimeLockSchedule(TimeLockConfiguration()).checksNothing());
    }

    void ruleFlagsOpeningsOnly()
    {
        // Monday 07:00 (shut): the bolt opening and the door opening are flagged, the valid code
        // and the bolt closing are not; Monday 09:00 (open) raises nothing.
        const AuditEventList events = TrailFixture::trail(
            "2024-03-04 09:00:00 5 3\n2024-03-04 07:02:00 249 3\n2024-03-04 07:01:00 160 0\n"
            "2024-03-04 07:00:30 5 3\n2024-03-04 07:00:00 2 3");
        const QVector<Finding> found =
            findTimeLockOpenings(events, TimeLockSchedule(configuration(QStringLiteral("office"))));
        // Indexes count from the newest line: 2 is the event with code 160 and 3 the one with code
        // 5, both shortly after 07:00.
        QCOMPARE(TrailFixture::indexList(flaggedEvents(found, FlagRule::TimeLockOpening)), QStringLiteral("2 3"));
        QCOMPARE(found.first().reason, int(TimeLockSchedule::OutsideWeeklyHours));
    }
};

QTEST_GUILESS_MAIN(TestTimeLockSchedule)
#include "tst_timelockschedule.moc"
