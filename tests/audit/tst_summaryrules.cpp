/*
 * Checks the rules that pick suspicious events out of an audit trail, and the night hours setting
 * that one of them uses. Most cases sit in one table: a small trail is written as text, parsed by
 * the fixture, passed to the finder for the rule, and the flagged event indexes are compared with
 * a list. Separate tests look at what a finding carries, at how night hours are parsed, and at the
 * combined search with and without a time-lock configuration. Index 0 is the first line of a
 * trail, normally the newest event.
 */
#include "audit/summaryrules.h"
#include "audit/timelockschedule.h"

#include "audit/trailfixture.h"

#include <QtTest>

using namespace audit;
using TrailFixture::indexList;
using TrailFixture::trail;

// Lets FlagRule travel through a QTest data column and QFETCH. The macro has to stand at global
// scope, which is why the type name is fully qualified.
Q_DECLARE_METATYPE(audit::FlagRule)

namespace {

QVector<Finding> findingsOf(FlagRule rule, const AuditEventList &events)
{
    // The time-lock rule needs a schedule as well as events, so it yields no findings here and has
    // its own test program. Without a default label, compilers that check enum switches can point
    // out a rule that was added but not handled.
    switch (rule) {
    case FlagRule::SilentAlarm: return findSilentAlarms(events);
    case FlagRule::EmergencyOpen: return findEmergencyOpens(events);
    case FlagRule::WrongTries: return findWrongTries(events);
    case FlagRule::TimePenalty: return findTimePenalties(events);
    case FlagRule::OffHoursOpening: return findOffHoursOpenings(events, NightHours());
    case FlagRule::TimeLockOpening: break;
    case FlagRule::ClockSetBack: return findClockSetBack(events);
    case FlagRule::ClockChanged: return findClockChanges(events);
    case FlagRule::PowerAndRestart: return findPowerAndRestarts(events);
    case FlagRule::RemovedUserOpening: return findRemovedUserOpenings(events);
    }
    return {};
}

} // namespace

class TestSummaryRules : public QObject
{
    Q_OBJECT

private slots:
    // Each rule fires on exactly its events: the events around them, of neighbouring codes or
    // just outside a boundary, stay unflagged.
    void ruleFlagsExactlyItsEvents_data()
    {
        // Each event line holds a time, or "-" for none, then the event code and the user number.
        // "flagged" lists event indexes counted from the top line, while "findings" counts
        // findings separately, because one finding can cover several events.
        QTest::addColumn<FlagRule>("rule");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("flagged");
        QTest::addColumn<int>("findings");

        // The last event has no time and is still flagged: this rule looks at the code alone,
        // unlike the wrong-try rule further down.
        QTest::newRow("silent alarm") << FlagRule::SilentAlarm
            << "2024-03-04 10:00:00 12 3\n2024-03-04 09:59:00 11 3\n2024-03-04 09:00:00 13 3\n"
               "2024-03-04 08:00:00 12 4\n- 12 5"
            << "0 3 4" << 3;
        QTest::newRow("emergency open") << FlagRule::EmergencyOpen
            << "2024-03-04 10:00:00 21 0\n2024-03-04 09:00:00 22 0\n2024-03-04 08:00:00 23 0"
            << "1" << 1;
        QTest::newRow("time penalty") << FlagRule::TimePenalty
            << "2024-03-04 10:00:00 247 0\n2024-03-04 09:00:00 246 0\n2024-03-04 08:00:00 245 3"
            << "1" << 1;
        QTest::newRow("clock changes") << FlagRule::ClockChanged
            << "2024-03-04 10:00:00 224 0\n2024-03-04 09:00:00 52 0\n2024-03-04 08:00:00 51 0\n"
               "2024-03-04 07:00:00 50 0\n2024-03-04 06:00:00 225 0"
            << "0 2" << 2;
        QTest::newRow("power and restarts") << FlagRule::PowerAndRestart
            << "2024-03-04 10:00:00 240 0\n2024-03-04 09:00:00 241 0\n2024-03-04 08:00:00 242 0\n"
               "2024-03-04 07:00:00 243 0\n2024-03-04 06:00:00 250 0\n2024-03-04 05:00:00 249 0\n"
               "2024-03-04 04:00:00 254 0\n2024-03-04 03:00:00 255 0\n2024-03-04 02:00:00 253 0"
            << "0 1 2 4 6 7" << 6;

        // The limit is inclusive: 10:00:00 to 10:10:00 is 600 seconds and counts, while the 601
        // seconds of the next row do not.
        QTest::newRow("three wrong tries in exactly ten minutes") << FlagRule::WrongTries
            << "2024-03-04 10:10:00 245 3\n2024-03-04 10:05:00 245 3\n2024-03-04 10:00:00 245 3"
            << "0 1 2" << 1;
        QTest::newRow("three wrong tries one second too far apart") << FlagRule::WrongTries
            << "2024-03-04 10:10:01 245 3\n2024-03-04 10:05:00 245 3\n2024-03-04 10:00:00 245 3"
            << "" << 0;
        QTest::newRow("two wrong tries") << FlagRule::WrongTries
            << "2024-03-04 10:01:00 245 3\n2024-03-04 10:00:00 245 3"
            << "" << 0;
        QTest::newRow("a valid code between the tries stays unflagged") << FlagRule::WrongTries
            << "2024-03-04 10:03:00 245 3\n2024-03-04 10:02:00 2 3\n2024-03-04 10:01:00 245 3\n"
               "2024-03-04 10:00:00 245 3"
            << "0 2 3" << 1;
        // The try at 10:20 is 12 minutes after the one at 10:08, so no ten-minute window holds
        // both, and index 0 stays out of the burst.
        QTest::newRow("a late fourth try is not part of the burst") << FlagRule::WrongTries
            << "2024-03-04 10:20:00 245 3\n2024-03-04 10:08:00 245 3\n2024-03-04 10:04:00 245 3\n"
               "2024-03-04 10:00:00 245 3"
            << "1 2 3" << 1;
        // The tries span 16 minutes, more than one window. Each run of three (10:00 to 10:08,
        // 10:04 to 10:12, 10:08 to 10:16) takes 8 minutes and shares tries with the next, so they
        // merge into one finding instead of three.
        QTest::newRow("overlapping windows make one burst") << FlagRule::WrongTries
            << "2024-03-04 10:16:00 245 3\n2024-03-04 10:12:00 245 3\n2024-03-04 10:08:00 245 3\n"
               "2024-03-04 10:04:00 245 3\n2024-03-04 10:00:00 245 3"
            << "0 1 2 3 4" << 1;
        QTest::newRow("two bursts a day apart") << FlagRule::WrongTries
            << "2024-03-05 10:02:00 245 3\n2024-03-05 10:01:00 245 3\n2024-03-05 10:00:00 245 3\n"
               "2024-03-04 10:02:00 245 3\n2024-03-04 10:01:00 245 3\n2024-03-04 10:00:00 245 3"
            << "0 1 2 3 4 5" << 2;
        QTest::newRow("tries without a time are not placed") << FlagRule::WrongTries
            << "- 245 3\n- 245 3\n2024-03-04 10:00:00 245 3"
            << "" << 0;

        // 2024-03-06 is a Wednesday; night is 20:00 to 06:00.
        QTest::newRow("night boundaries") << FlagRule::OffHoursOpening
            << "2024-03-07 06:00:00 5 3\n2024-03-07 05:59:59 5 3\n2024-03-06 20:00:00 5 3\n"
               "2024-03-06 19:59:59 5 3"
            << "1 2" << 2;
        // All eight events fall at 23:00 on a Wednesday, so only the code decides: 160, 100, 7 and
        // 164 count as openings, while 161, 2, 249 and 6 do not.
        QTest::newRow("only openings count at night") << FlagRule::OffHoursOpening
            << "2024-03-06 23:00:00 160 0\n2024-03-06 23:00:00 161 0\n2024-03-06 23:00:00 2 3\n"
               "2024-03-06 23:00:00 100 4\n2024-03-06 23:00:00 249 3\n2024-03-06 23:00:00 7 3\n"
               "2024-03-06 23:00:00 164 0\n2024-03-06 23:00:00 6 3"
            << "0 3 5 6" << 4;
        // 9 and 10 March 2024 are a Saturday and a Sunday. The last event is on Friday and is
        // flagged for its hour, not its day.
        QTest::newRow("weekend") << FlagRule::OffHoursOpening
            << "2024-03-11 12:00:00 5 3\n2024-03-10 12:00:00 5 3\n2024-03-09 12:00:00 5 3\n"
               "2024-03-08 12:00:00 5 3\n2024-03-08 23:59:59 5 3"
            << "1 2 4" << 3;

        // Recorded oldest last: event 1 was recorded after event 2 but carries an earlier time.
        QTest::newRow("clock set back") << FlagRule::ClockSetBack
            << "2024-03-05 10:00:00 2 3\n2024-03-04 09:00:00 51 0\n- 242 0\n2024-03-06 08:00:00 5 3\n"
               "2024-03-06 07:00:00 2 3"
            << "1" << 1;
        // Only a strictly earlier time counts. In the row above, event 1 is measured against event
        // 3, since event 2 has no time. Event 0 is later than event 1 and stays unflagged,
        // although it lies before event 3: the comparison is with the neighbouring timed event,
        // not with the latest time seen so far.
        QTest::newRow("equal times are not set back") << FlagRule::ClockSetBack
            << "2024-03-05 10:00:00 5 3\n2024-03-05 10:00:00 2 3"
            << "" << 0;

        // Oldest last: user 05 disabled, then opens; user 06 deleted and installed again, then
        // opens; user 07 disabled while user 08 opens; user 09 deleted, then opens.
        QTest::newRow("removed users who open") << FlagRule::RemovedUserOpening
            << "2024-03-04 12:00:00 5 9\n2024-03-04 11:00:00 19 9\n"
               "2024-03-04 10:00:00 5 8\n2024-03-04 09:00:00 18 7\n"
               "2024-03-04 08:00:00 7 6\n2024-03-04 07:00:00 17 6\n2024-03-04 06:00:00 19 6\n"
               "2024-03-04 05:00:00 2 5\n2024-03-04 04:00:00 5 5\n2024-03-04 03:00:00 18 5"
            << "0 1 8 9" << 2;
        // Code 16 cancels the earlier disabling by code 18, so the opening that follows is
        // ordinary.
        QTest::newRow("enabled again before opening") << FlagRule::RemovedUserOpening
            << "2024-03-04 05:00:00 5 5\n2024-03-04 04:00:00 16 5\n2024-03-04 03:00:00 18 5"
            << "" << 0;
    }

    void ruleFlagsExactlyItsEvents()
    {
        QFETCH(FlagRule, rule);
        QFETCH(QString, events);
        QFETCH(QString, flagged);
        QFETCH(int, findings);

        const QVector<Finding> found = findingsOf(rule, trail(events));
        // Comparing indexes alone would not show whether events were grouped correctly, so the
        // number of findings is checked as well.
        QCOMPARE(indexList(flaggedEvents(found, rule)), flagged);
        QCOMPARE(found.size(), findings);
        for (const Finding &finding : found)
            QCOMPARE(finding.rule, rule);
    }

    void wrongTryFindingIsDatedByItsFirstTry()
    {
        const AuditEventList events = trail("2024-03-04 10:09:00 245 3\n2024-03-04 10:05:00 245 3\n"
                                            "2024-03-04 10:00:00 245 3");
        const QVector<Finding> found = findWrongTries(events);
        QCOMPARE(found.size(), 1);
        // Trails run newest first, so the oldest try has the highest index, 2. The other time
        // holds the end of the burst, 10:09, taken from index 0.
        QCOMPARE(found.first().events.first(), 2);
        QCOMPARE(found.first().otherTime, events.at(0).time);
    }

    void removedUserFindingHoldsTheOpeningThenTheRemoval()
    {
        const AuditEventList events = trail("2024-03-04 05:00:00 5 5\n2024-03-04 03:00:00 19 5");
        const QVector<Finding> found = findRemovedUserOpenings(events);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().events, (QVector<int>{0, 1}));
        // The reason is the event code of the removal, 19 here, which tells a deleted user from a
        // disabled one (18).
        QCOMPARE(found.first().reason, 19);
        QCOMPARE(found.first().otherTime, events.at(1).time);
    }

    void offHoursReasons()
    {
        // Saturday night, Saturday noon, Wednesday night.
        const QVector<Finding> found = findOffHoursOpenings(
            trail("2024-03-09 23:00:00 5 3\n2024-03-09 12:00:00 5 3\n2024-03-06 22:00:00 5 3"), NightHours());
        QCOMPARE(found.size(), 3);
        // Reasons are bit flags, so one opening can carry both. The plain values below are cast
        // because QCOMPARE wants the same type on both sides.
        QCOMPARE(found.at(0).reason, AtNight | AtTheWeekend);
        QCOMPARE(found.at(1).reason, int(AtTheWeekend));
        QCOMPARE(found.at(2).reason, int(AtNight));
    }

    void nightHours_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("night");
        QTest::newRow("default, evening") << "20:00-06:00" << "21:30:00" << true;
        QTest::newRow("default, midday") << "20:00-06:00" << "12:00:00" << false;
        QTest::newRow("after midnight only, inside") << "00:00-05:00" << "04:59:59" << true;
        QTest::newRow("after midnight only, end") << "00:00-05:00" << "05:00:00" << false;
        QTest::newRow("after midnight only, evening") << "00:00-05:00" << "23:00:00" << false;
        // Equal start and end mean an empty night, not a full day.
        QTest::newRow("no night") << "22:00-22:00" << "22:30:00" << false;
        QTest::newRow("late start, before") << "22:30-07:15" << "22:29:59" << false;
        QTest::newRow("late start, end") << "22:30-07:15" << "07:14:59" << true;
    }

    void nightHours()
    {
        QFETCH(QString, setting);
        QFETCH(QString, time);
        QFETCH(bool, night);
        NightHours hours;
        QVERIFY(NightHours::fromText(setting, &hours));
        QCOMPARE(hours.text(), setting);
        // contains() takes seconds since midnight, hence the division by 1000. For 07:14:59 that
        // is 26099, one below the end at 07:15, which is excluded.
        QCOMPARE(hours.contains(QTime::fromString(time, QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay() / 1000),
                 night);
    }

    void nightHoursRefuseOtherTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one time") << "20:00";
        QTest::newRow("hour 24") << "24:00-06:00";
        QTest::newRow("minute 60") << "20:60-06:00";
        QTest::newRow("words") << "night";
    }

    void nightHoursRefuseOtherTexts()
    {
        QFETCH(QString, text);
        NightHours hours;
        // A marker value: a refused text must leave the caller's hours as they were. "20:00" alone
        // has a readable start, which would show up as 1200 if it were stored before the rest was
        // checked.
        hours.startMinute = 1;
        QVERIFY(!NightHours::fromText(text, &hours));
        QCOMPARE(hours.startMinute, 1);
    }

    void withoutConfigurationNoTimeLockFlag()
    {
        // A Sunday opening at 03:00: it raises the night flag, never the time-lock flag.
        const AuditEventList events = trail("2024-03-10 03:00:00 5 3");
        const QVector<Finding> found = findFlags(events, nullptr, NightHours());
        QVERIFY(flaggedEvents(found, FlagRule::TimeLockOpening).isEmpty());
        QCOMPARE(indexList(flaggedEvents(found, FlagRule::OffHoursOpening)), QStringLiteral("0"));

        // An empty configuration (as after New) sets no hours either.
        const TimeLockConfiguration empty;
        QVERIFY(!hasTimeLockRules(empty));
        QVERIFY(flaggedEvents(findFlags(events, &empty, NightHours()), FlagRule::TimeLockOpening).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSummaryRules)
#include "tst_summaryrules.moc"
