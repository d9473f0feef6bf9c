// Searching the archive: each criterion, and several at once, find exactly the events the audits
// showed that match, newest first.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"
#include "audit/eventtexts.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using namespace ArchiveTesting;

namespace {

// An event as the search returns it, with what the criteria look at.
struct Expected
{
    ArchivedEvent event;
    // Kept beside the event because the ArchivedEvent built in fill() carries no user number, yet
    // the user cases need one to judge by.
    int userNumber;
    // Empty for the keypad, which is archived without a site.
    QString site;
};

// The values are indexes into Archived::deviceIds, so their order must match the order of the
// sources in fill().
enum Device { LockRoma, LockMilano, Keypad };

// What fill() put into the archive, kept in memory so that the expected result of a search can be
// worked out without asking the database.
struct Archived
{
    QVector<qint64> deviceIds; // by Device
    QVector<Expected> events;  // every shown event of every audit
};

// Uses UTC so that the bounds do not shift with the time zone of the computer. Without a time it
// gives the first second of the day.
qint64 secondsOf(const QDate &date, const QTime &time = QTime(0, 0))
{
    return secondsSince2000(QDateTime(date, time, Qt::UTC));
}

// Two locks at two sites and a keypad without a site; each with one audit.
Archived fill(Archive &archive)
{
    Archived archived;
    struct Source
    {
        QByteArray file;
        std::optional<QString> site;
    };
    // The order follows Device. The site names and the serial number ending in 4102 are what the
    // text cases search for, so changing them changes what those cases find.
    const Source sources[] = {
        {ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(300, 21)), QStringLiteral("Banca Roma")},
        {ArchiveAudits::lockFile("OS0004102", ArchiveAudits::trail(300, 22)), QStringLiteral("Posta Milano")},
        {ArchiveAudits::keypadFile("OSTREL v2.20MAIN 15/03/25", ArchiveAudits::trail(100, 23, SimEventSource::Keypad)),
         std::nullopt},
    };
    for (const Source &source : sources) {
        ArchiveAddDetails details;
        details.site = source.site;
        const ArchiveAddResult result = archive.add(source.file, details);
        // The archive hands out the ids, so they are only known now. Appending in source order
        // makes deviceIds[LockMilano] the id of the second lock.
        archived.deviceIds.append(result.deviceId);
        // The expected events come from decoding the same file directly, not from a query, so a
        // fault in the search cannot hide itself.
        for (const TrailPart &part : decodeAuditForArchive(source.file).parts) {
            for (const TrailEvent &event : part.events) {
                // The search returns only shown events; counting the others would make the
                // expected number too high.
                if (event.shown)
                    archived.events.append({{result.deviceId, event.time, event.code, event.value, event.source},
                                            event.userNumber, source.site.value_or(QString())});
            }
        }
    }
    return archived;
}

bool sameEvent(const ArchivedEvent &a, const ArchivedEvent &b)
{
    return a.deviceId == b.deviceId && a.time == b.time && a.code == b.code && a.value == b.value
           && a.source == b.source;
}

// Names an event in a failure message as device/time/code/value. The source is left out, although
// sameEvent() compares it too.
QString describe(const ArchivedEvent &event)
{
    return QStringLiteral("%1/%2/%3/%4").arg(event.deviceId).arg(event.time).arg(event.code).arg(event.value);
}

using Criteria = std::function<void(ArchiveSearch &, const Archived &)>;
using Predicate = std::function<bool(const Expected &, const Archived &)>;

} // namespace

// QTest can only carry these function types as columns once they are declared as metatypes, and
// that has to happen at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Criteria)
Q_DECLARE_METATYPE(Predicate)

class TestArchiveSearch : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatMatches_data();
    void findsWhatMatches();
    void limitKeepsTheNewest_data();
    void limitKeepsTheNewest();

private:
    TestArchives m_archives;
};

// Each case states one condition twice: as criteria for the archive and as a plain predicate over
// the events in memory. Both must mean the same, or the test fails although the search is right.
// The functions take the Archived because device ids do not exist until fill() has run.
void TestArchiveSearch::findsWhatMatches_data()
{
    addBackendColumn();
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<Predicate>("matches");
    const qint64 from = secondsOf(QDate(2025, 3, 1));
    // Both bounds are inclusive, as the predicates' >= and <= show, so the range ends at the last
    // second of 30 April and not at midnight of 1 May.
    const qint64 to = secondsOf(QDate(2025, 4, 30), QTime(23, 59, 59));
    const audit::EventTexts texts;
    struct Case
    {
        const char *name;
        Criteria criteria;
        Predicate matches;
    };
    const Case cases[] = {
        {"everything", [](ArchiveSearch &, const Archived &) {}, [](const Expected &, const Archived &) { return true; }},
        {"one device and a date range",
         [=](ArchiveSearch &s, const Archived &a) {
             s.devices = {a.deviceIds[LockRoma]};
             s.from = from;
             s.to = to;
         },
         [=](const Expected &e, const Archived &a) {
             return e.event.deviceId == a.deviceIds[LockRoma] && e.event.time >= from && e.event.time <= to;
         }},
        {"from a date on", [=](ArchiveSearch &s, const Archived &) { s.from = from; },
         [=](const Expected &e, const Archived &) { return e.event.time >= from; }},
        {"two devices",
         [](ArchiveSearch &s, const Archived &a) { s.devices = {a.deviceIds[LockMilano], a.deviceIds[Keypad]}; },
         [](const Expected &e, const Archived &a) { return e.event.deviceId != a.deviceIds[LockRoma]; }},
        {"a site", [](ArchiveSearch &s, const Archived &) { s.sites = QStringList{QStringLiteral("Posta Milano")}; },
         [](const Expected &e, const Archived &) { return e.site == QLatin1String("Posta Milano"); }},
        {"a user across all devices", [](ArchiveSearch &s, const Archived &) { s.users = {3}; },
         [](const Expected &e, const Archived &) { return e.userNumber == 3; }},
        {"the Master or user 5", [](ArchiveSearch &s, const Archived &) { s.users = {0, 5}; },
         [](const Expected &e, const Archived &) { return e.userNumber == 0 || e.userNumber == 5; }},
        {"event kinds at one site",
         [](ArchiveSearch &s, const Archived &) {
             // Values within one criterion are alternatives, while different criteria must all
             // hold: code 5 or 249, and the site Banca Roma.
             s.codes = {5, 249};
             s.sites = QStringList{QStringLiteral("Banca Roma")};
         },
         [](const Expected &e, const Archived &) {
             return (e.event.code == 5 || e.event.code == 249) && e.site == QLatin1String("Banca Roma");
         }},
        {"text of the event", [](ArchiveSearch &s, const Archived &) { s.text = QStringLiteral("time delay"); },
         [texts](const Expected &e, const Archived &) {
             return texts.event(e.event.code, e.event.value).contains(QLatin1String("time delay"), Qt::CaseInsensitive);
         }},
        {"text of a site", [](ArchiveSearch &s, const Archived &) { s.text = QStringLiteral("roma"); },
         [](const Expected &e, const Archived &) { return e.site == QLatin1String("Banca Roma"); }},
        {"text of a serial number and a user",
         [](ArchiveSearch &s, const Archived &) {
             // Only OS0004102 contains 4102, so the text picks the Milano lock and the user
             // criterion then narrows its events.
             s.text = QStringLiteral("4102");
             s.users = {2};
         },
         [](const Expected &e, const Archived &a) {
             return e.event.deviceId == a.deviceIds[LockMilano] && e.userNumber == 2;
         }},
        {"nothing matches", [](ArchiveSearch &s, const Archived &) { s.users = {77}; },
         [](const Expected &, const Archived &) { return false; }},
    };
    // Each case runs on both databases, so the 12 cases make 24 rows.
    for (const Case &entry : cases) {
        for (const int backend : {Sqlite, Postgres})
            newRow(QLatin1String(entry.name), backend) << entry.criteria << entry.matches;
    }
}

void TestArchiveSearch::findsWhatMatches()
{
    QFETCH(int, backend);
    QFETCH(Criteria, criteria);
    QFETCH(Predicate, matches);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const Archived archived = fill(archive);

    ArchiveSearch search;
    // Has to follow fill(), because some criteria read the device ids it recorded.
    criteria(search, archived);
    QVector<ArchivedEvent> found;
    // Starts as true so that the check below also proves that the search wrote the value.
    bool truncated = true;
    const ArchiveStatus status = archive.search(search, &found, &truncated);
    QVERIFY2(status.done(), qPrintable(status.error));
    QVERIFY(!truncated);

    QVector<ArchivedEvent> expected;
    for (const Expected &event : archived.events) {
        if (matches(event, archived))
            expected.append(event.event);
    }
    // Equal sizes, together with the matching below, make this an exact comparison: nothing
    // missing and nothing extra.
    QCOMPARE(found.size(), expected.size());
    // Newest first; each expected event found once.
    for (int i = 1; i < found.size(); ++i)
        QVERIFY(found[i - 1].time >= found[i].time);
    for (const ArchivedEvent &event : qAsConst(found)) {
        // Looked up rather than compared by position, since events with the same time may come in
        // either order.
        const auto at = std::find_if(expected.begin(), expected.end(),
                                     [&](const ArchivedEvent &other) { return sameEvent(event, other); });
        QVERIFY2(at != expected.end(), qPrintable(describe(event)));
        // Each match is used up. If two identical events are expected, two must be found, and an
        // event returned once too often finds no partner.
        expected.erase(at);
    }
}

void TestArchiveSearch::limitKeepsTheNewest_data()
{
    addBackendColumn();
    QTest::addColumn<QString>("text");
    for (const int backend : {Sqlite, Postgres}) {
        newRow(QStringLiteral("without text"), backend) << QString();
        // A text contained in the description of every archived event, so this row goes through
        // the text search and still expects the full number of hits.
        newRow(QStringLiteral("with text"), backend) << QStringLiteral("(");
    }
}

void TestArchiveSearch::limitKeepsTheNewest()
{
    QFETCH(int, backend);
    QFETCH(QString, text);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const Archived archived = fill(archive);
    ArchiveSearch search;
    search.text = text;
    QVector<ArchivedEvent> all;
    bool truncated = false;
    QVERIFY(archive.search(search, &all, &truncated).done());
    QCOMPARE(all.size(), archived.events.size());
    search.limit = 25;
    QVector<ArchivedEvent> newest;
    QVERIFY(archive.search(search, &newest, &truncated).done());
    QVERIFY(truncated);
    QCOMPARE(newest.size(), 25);
    // Compared by position, so events with equal times must also come in the same order with and
    // without a limit.
    for (int i = 0; i < newest.size(); ++i)
        QVERIFY(sameEvent(newest[i], all[i]));
    // The boundary case: a limit equal to the number of hits cuts nothing off. The flag is still
    // true from the search before, so this search has to reset it.
    search.limit = all.size();
    QVERIFY(archive.search(search, &newest, &truncated).done());
    QVERIFY(!truncated);
}

QTEST_GUILESS_MAIN(TestArchiveSearch)
#include "tst_archivesearch.moc"
