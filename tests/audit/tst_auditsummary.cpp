/*
 * Compares the figures summarizeEvents derives from a trail with values counted by hand. The slots
 * for kinds, time span and charts parse the same seventeen-event text and summarize it afresh, so
 * no state passes between them, but a change to that text shifts the expected indexes and counts
 * in all three. The rest use small inputs of their own: an empty trail, single events for
 * openingUser, bare codes for isOfKind, and a one-event document whose time lock bytes change
 * between calls of overviewOf.
 */
#include "audit/auditdocument.h"
#include "audit/auditoverview.h"
#include "audit/auditsummary.h"
#include "audit/timelockconfiguration.h"

#include "audit/trailfixture.h"

#include <QtTest>

using namespace audit;
using TrailFixture::indexList;
using TrailFixture::secondsOf;

// Lets QVariant hold an EventKind, which addColumn and QFETCH need. The macro has to stand at
// global scope, hence the qualified name.
Q_DECLARE_METATYPE(audit::EventKind)

namespace {

// Seventeen events over four days, newest first; counted by hand in the comments (#k is the k-th
// event recorded, so it sits at index 17 - k).
const char *const kSample =
    "2024-03-04 09:50:00 5 3\n"   // #17 opening by User 03
    "- 10 2\n"                    // #16 time delay, no time
    "2024-03-04 09:41:00 22 0\n"  // #15 emergency open
    "2024-03-04 09:40:00 100 3\n" // #14 opening by dynamic user 1027
    "2024-03-04 09:31:00 39 0\n"  // #13 unknown: no kind
    "2024-03-04 09:30:00 18 5\n"  // #12 user disabled: a configuration change
    "2024-03-04 09:00:10 15 0\n"  // #11 motor timeout: a device fault
    "2024-03-04 09:00:00 240 0\n" // #10 power re-enabled
    "2024-03-02 10:06:00 51 0\n"  // #9 clock change
    "2024-03-02 10:05:00 7 3\n"   // #8 opening on a low battery
    "2024-03-02 10:00:00 12 3\n"  // #7 silent alarm
    "2024-03-01 23:31:00 246 0\n" // #6 time penalty
    "2024-03-01 23:30:00 245 4\n" // #5 wrong try
    "2024-03-01 08:10:30 160 0\n" // #4 door opened
    "2024-03-01 08:10:00 5 3\n"   // #3 opening by User 03
    "2024-03-01 08:00:01 8 3\n"   // #2 time delay
    "2024-03-01 08:00:00 2 3\n";  // #1 valid code

} // namespace

class TestAuditSummary : public QObject
{
    Q_OBJECT

private slots:
    // The expected strings are indexes into the trail, newest first: event #8 is at 17 - 8 = 9. It
    // appears under both openings and low battery, because one event may belong to several kinds.
    // Index 4, the unknown code 39, appears in no row.
    void countsOfTheSample_data()
    {
        QTest::addColumn<EventKind>("kind");
        QTest::addColumn<QString>("events");
        QTest::newRow("openings") << EventKind::Openings << "0 3 9 13 14";
        QTest::newRow("valid codes") << EventKind::ValidCodes << "16";
        QTest::newRow("wrong tries") << EventKind::WrongTries << "12";
        QTest::newRow("time penalties") << EventKind::TimePenalties << "11";
        QTest::newRow("silent alarms") << EventKind::SilentAlarms << "10";
        QTest::newRow("emergency opens") << EventKind::EmergencyOpens << "2";
        QTest::newRow("time delays") << EventKind::TimeDelays << "1 15";
        QTest::newRow("clock changes") << EventKind::ClockChanges << "8";
        QTest::newRow("power and restarts") << EventKind::PowerAndRestarts << "7";
        QTest::newRow("low battery") << EventKind::LowBattery << "9";
        QTest::newRow("configuration changes") << EventKind::ConfigurationChanges << "5";
        QTest::newRow("device faults") << EventKind::DeviceFaults << "6";
    }

    void countsOfTheSample()
    {
        QFETCH(EventKind, kind);
        QFETCH(QString, events);
        const AuditSummary summary = summarizeEvents(TrailFixture::trail(kSample));
        QCOMPARE(indexList(summary.events(kind)), events);
        // The count and the list of a kind must agree, so a reader may use either one.
        QCOMPARE(summary.count(kind), summary.events(kind).size());
    }

    // The event without a time counts among the 17 but must not become firstTime or lastTime.
    void trailOfTheSample()
    {
        const AuditSummary summary = summarizeEvents(TrailFixture::trail(kSample));
        QCOMPARE(summary.eventCount, 17);
        QVERIFY(summary.hasTimes);
        QCOMPARE(summary.firstTime, secondsOf("2024-03-01 08:00:00"));
        QCOMPARE(summary.lastTime, secondsOf("2024-03-04 09:50:00"));
        // Calendar days are counted with both ends included: 1 to 4 March gives 4, although little
        // more than three times 24 hours lies between the first and last event.
        QCOMPARE(summary.spanDays, 4);
    }

    void chartFiguresOfTheSample()
    {
        const AuditSummary summary = summarizeEvents(TrailFixture::trail(kSample));

        // Monday first: Friday 08h twice (bolt and door), Saturday 10h, Monday 09h twice.
        int total = 0;
        for (const auto &day : summary.openingsByWeekdayHour) {
            for (int count : day)
                total += count;
        }
        // The sum over the whole grid proves that no opening landed in a cell other than the three
        // checked below.
        QCOMPARE(total, 5);
        QCOMPARE(summary.openingsByWeekdayHour[4][8], 2);
        QCOMPARE(summary.openingsByWeekdayHour[5][10], 1);
        QCOMPARE(summary.openingsByWeekdayHour[0][9], 2);

        // The event without a time belongs to no day; 3 March recorded nothing.
        QCOMPARE(summary.eventsPerDay.size(), 3);
        // Days are compared as numbers from clockDay, so first + 1 is 2 March and first + 3 is 4
        // March. A day without events gets no entry, which means a position in the list is not a
        // day offset.
        const qint64 first = clockDay(QDate(2024, 3, 1));
        QCOMPARE(summary.eventsPerDay.at(0).day, first);
        QCOMPARE(summary.eventsPerDay.at(0).count, 6);
        QCOMPARE(summary.eventsPerDay.at(1).day, first + 1);
        QCOMPARE(summary.eventsPerDay.at(1).count, 3);
        QCOMPARE(summary.eventsPerDay.at(2).day, first + 3);
        // Eight events follow 2 March in the sample, and one of them has no time, which leaves 7.
        // The three days add up to 16 of the 17 events.
        QCOMPARE(summary.eventsPerDay.at(2).count, 7);

        // The door opening names nobody.
        QCOMPARE(summary.openingsPerUser.size(), 2);
        QCOMPARE(summary.openingsPerUser.at(0).user, 3);
        QCOMPARE(summary.openingsPerUser.at(0).count, 3);
        QCOMPARE(summary.openingsPerUser.at(1).user, 11027);
        QCOMPARE(summary.openingsPerUser.at(1).count, 1);
    }

    // Without events the result must be zeros and empty lists, with hasTimes false to tell that
    // firstTime and lastTime mean nothing.
    void emptyTrail()
    {
        const AuditSummary summary = summarizeEvents({});
        QCOMPARE(summary.eventCount, 0);
        QVERIFY(!summary.hasTimes);
        QCOMPARE(summary.spanDays, 0);
        QVERIFY(summary.eventsPerDay.isEmpty());
        QVERIFY(summary.openingsPerUser.isEmpty());
    }

    // User 0 is a real result, the master, so "nobody" has to be -1 and callers cannot test for
    // zero. For the dynamic openings the code carries the high part of the number: code 100 with
    // value 3 gives 10000 + (100 - 96) * 256 + 3 = 11027, and code 127 with value 255 gives 10000
    // + 31 * 256 + 255 = 18191. A valid code is not an opening, so it yields -1 even though its
    // value names a user.
    void openingUser_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("user");
        QTest::newRow("user slot") << 5 << 3 << 3;
        QTest::newRow("master, low battery") << 7 << 0 << 0;
        QTest::newRow("no user 85") << 5 << 85 << -1;
        QTest::newRow("no user 255") << 5 << 255 << -1;
        QTest::newRow("unresolved dynamic user") << 5 << 93 << 93;
        QTest::newRow("resolved dynamic user") << 5 << 10005 << 10005;
        QTest::newRow("dynamic opening") << 100 << 3 << 11027;
        QTest::newRow("last dynamic user") << 127 << 255 << 18191;
        QTest::newRow("door") << 160 << 0 << -1;
        QTest::newRow("valid code") << 2 << 3 << -1;
    }

    void openingUser()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(int, user);
        AuditEvent event;
        event.code = code;
        event.value = value;
        // The qualification is needed: inside the class the plain name finds this slot, which
        // hides the function under test.
        QCOMPARE(audit::openingUser(event), user);
    }

    void unknownCodesBelongToNoKind()
    {
        // A code listed here must be refused by each kind in kEventKinds; the message names the
        // code, since the loop has no data rows to identify a failure.
        for (int code : {0, 20, 39, 66, 67, 69, 70, 77, 128, 170, 243, 251}) {
            for (EventKind kind : kEventKinds)
                QVERIFY2(!isOfKind(kind, code), qPrintable(QString::number(code)));
        }
    }

    // Time locks are checked only when both conditions hold: the audit comes from a device and
    // hours are set. The three calls take these in turn, first without hours, then with both, then
    // with hours but no device.
    void overviewChecksTimeLocksOnlyOfADeviceAuditWithHours()
    {
        auto document = std::make_unique<AuditDocument>();
        document->events = TrailFixture::trail("2024-03-04 07:00:00 5 3"); // Monday 07:00
        document->fromDevice = true;
        const NightHours night;
        AuditOverview overview = overviewOf(*document, night);
        QVERIFY(!overview.timeLocksChecked);
        QVERIFY(flaggedEvents(overview.findings, FlagRule::TimeLockOpening).isEmpty());

        // Monday 08:00 to 12:30.
        document->timeLock1[16] = 0;
        document->timeLock1[17] = 8;
        document->timeLock1[18] = 30;
        document->timeLock1[19] = 12;
        overview = overviewOf(*document, night);
        QVERIFY(overview.timeLocksChecked);
        QCOMPARE(indexList(flaggedEvents(overview.findings, FlagRule::TimeLockOpening)), QStringLiteral("0"));

        // A key audit has no configuration of its own.
        document->fromDevice = false;
        QVERIFY(!overviewOf(*document, night).timeLocksChecked);
    }
};

// No window system is needed, so the test runs with a core application only. The moc include below
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAuditSummary)
#include "tst_auditsummary.moc"
