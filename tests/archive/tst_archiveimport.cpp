// Adding audits: one history per device, each event once; the same audit stored once; what is
// refused; an import stopped half way leaves nothing.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"
#include "audit/eventtexts.h"

#include <QtTest>

using namespace ArchiveTesting;

namespace {

using Slice = QPair<int, int>; // first index into the trail (0 the newest), count
using Slices = QVector<Slice>;

// The slices below must stay within this length, as mid() cuts short without a word.
constexpr int kTrailLength = 100;

// The part of an event on which the archive and the window must agree; QCOMPARE needs the operator
// to compare whole lists.
struct Shown
{
    qint64 time;
    int code;
    int value;
    bool operator==(const Shown &other) const
    {
        return time == other.time && code == other.code && value == other.value;
    }
};

// Keeps the order of the events, so comparing two such lists also checks their order.
QVector<Shown> shownEvents(const QVector<ArchivedEvent> &events)
{
    QVector<Shown> shown;
    for (const ArchivedEvent &event : events)
        shown.append({event.time, event.code, event.value});
    return shown;
}

// What the window shows for an audit holding these events of a lock.
QVector<Shown> windowEvents(const QVector<SimEvent> &events)
{
    // The expected list comes from the decoder itself, not from the raw records, because some
    // records are not shown as events of their own. The serial number does not matter, since only
    // time, code and value are kept.
    QVector<Shown> shown;
    for (const TrailPart &part : decodeAuditForArchive(ArchiveAudits::lockFile("OS0004101", events)).parts) {
        for (const TrailEvent &event : part.events) {
            if (event.shown)
                shown.append({event.time, event.code, event.value});
        }
    }
    return shown;
}

// Cancels as soon as the first batch of events is stored.
class CancelAfterFirstBatch : public ArchiveProgress
{
public:
    // The call with done at 0 must be let through: stopping there would cancel before anything was
    // stored, and there would be nothing to undo.
    bool proceed(qint64 done, qint64) override { return done == 0; }
};

// Gives 0 when the query fails or the archive does not hold exactly one device, so a wrongly split
// history fails the test that asked.
qint64 onlyDevice(Archive &archive)
{
    QVector<ArchivedDevice> devices;
    if (!archive.devices(&devices).done() || devices.size() != 1)
        return 0;
    return devices.first().id;
}

} // namespace

// Lets the test table carry Slices in a QVariant. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Slices)

class TestArchiveImport : public QObject
{
    Q_OBJECT

private slots:
    void historyKeepsSharedEventsOnce_data();
    void historyKeepsSharedEventsOnce();
    void sameAuditTwiceIsStoredOnce_data();
    void sameAuditTwiceIsStoredOnce();
    void devicesAreKeptApart_data();
    void devicesAreKeptApart();
    void keyAuditsShareTheirLockHistory_data();
    void keyAuditsShareTheirLockHistory();
    void refusedAudits_data();
    void refusedAudits();
    void cancelledImportLeavesNothing_data();
    void cancelledImportLeavesNothing();
    void whatTheAuditDoesNotTellComesFromTheDetails_data();
    void whatTheAuditDoesNotTellComesFromTheDetails();
    void eventsAreKeptAsTheWindowShowsThem_data();
    void eventsAreKeptAsTheWindowShowsThem();
    void newerSchemaIsRefused_data();
    void newerSchemaIsRefused();

private:
    // Shared by all the tests; each data row opens a fresh archive, so no row sees the devices or
    // audit numbers of another.
    TestArchives m_archives;
};

// visits are added in the order given; newEvents and joined hold one entry per visit, and history
// is the slice of the trail that must be stored at the end. The first visit has nothing to join,
// so its entry is false.
void TestArchiveImport::historyKeepsSharedEventsOnce_data()
{
    addBackendColumn();
    QTest::addColumn<Slices>("visits");
    QTest::addColumn<QVector<int>>("newEvents");
    QTest::addColumn<QVector<bool>>("joined");
    QTest::addColumn<Slice>("history");
    struct Scenario
    {
        const char *name;
        Slices visits;
        QVector<int> newEvents;
        QVector<bool> joined;
        Slice history;
    };
    // In "an older audit reaching further back", the first visit stores events 0 to 49 and the
    // second brings 30 to 79. Events 30 to 49 are known already, so 30 are new and the history is
    // {0, 80}. In "three visits", 60 to 99 are stored first, then 30 to 59 and 0 to 29 are added:
    // 40, 30 and 30.
    const Scenario scenarios[] = {
        {"a later visit continues the first", {{40, 60}, {0, 60}}, {60, 40}, {false, true}, {0, 100}},
        {"the same events downloaded again", {{0, 50}, {0, 50}}, {50, 0}, {false, true}, {0, 50}},
        {"an older audit reaching further back", {{0, 50}, {30, 50}}, {50, 30}, {false, true}, {0, 80}},
        {"an older audit inside the history", {{0, 80}, {20, 30}}, {80, 0}, {false, true}, {0, 80}},
        {"an audit reaching out on both sides", {{30, 30}, {0, 100}}, {30, 70}, {false, true}, {0, 100}},
        {"three visits", {{60, 40}, {30, 50}, {0, 40}}, {40, 30, 30}, {false, true, true}, {0, 100}},
        {"an audit of four events", {{0, 4}, {0, 30}}, {4, 26}, {false, true}, {0, 30}},
    };
    // Every scenario runs on both backends, so the seven of them make fourteen rows.
    for (const Scenario &scenario : scenarios) {
        for (const int backend : {Sqlite, Postgres})
            newRow(QLatin1String(scenario.name), backend)
                << scenario.visits << scenario.newEvents << scenario.joined << scenario.history;
    }
}

void TestArchiveImport::historyKeepsSharedEventsOnce()
{
    QFETCH(int, backend);
    QFETCH(Slices, visits);
    QFETCH(QVector<int>, newEvents);
    QFETCH(QVector<bool>, joined);
    QFETCH(Slice, history);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const QVector<SimEvent> trail = ArchiveAudits::trail(kTrailLength);
    for (int visit = 0; visit < visits.size(); ++visit) {
        // The visit number makes the files differ even when their events are the same. Without it,
        // the row "the same events downloaded again" would end as AlreadyArchived and not as Added
        // with 0 new events.
        const QByteArray file =
            ArchiveAudits::lockFile("OS0004101", trail.mid(visits[visit].first, visits[visit].second), visit + 1);
        const ArchiveAddResult result = archive.add(file, ArchiveAddDetails());
        QVERIFY2(result.status == ArchiveAddResult::Status::Added, qPrintable(result.error));
        // eventCount is what the audit itself holds, newEvents only what the history did not have
        // yet; for the visits {40, 60} and {0, 60} the second gives 60 and 40.
        QCOMPARE(result.eventCount, visits[visit].second);
        QCOMPARE(result.newEvents, newEvents[visit]);
        QCOMPARE(result.joined, joined[visit]);
    }
    QVector<ArchivedEvent> events;
    QVERIFY(archive.history(onlyDevice(archive), &events).done());
    // Compares the merged history with what one single audit over the whole slice would show, so a
    // doubled, missing or misplaced event fails here.
    QCOMPARE(shownEvents(events), windowEvents(trail.mid(history.first, history.second)));
    QVERIFY(archive.verify().intact);
}

void TestArchiveImport::sameAuditTwiceIsStoredOnce_data()
{
    addBackendColumn();
    newRow(QStringLiteral("lock audit"), Sqlite);
    newRow(QStringLiteral("lock audit"), Postgres);
}

void TestArchiveImport::sameAuditTwiceIsStoredOnce()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const QByteArray file = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(40));
    const ArchiveAddResult first = archive.add(file, ArchiveAddDetails());
    QCOMPARE(int(first.status), int(ArchiveAddResult::Status::Added));
    // The very same bytes again, unlike a second download of the same events, which counts as an
    // audit of its own.
    const ArchiveAddResult second = archive.add(file, ArchiveAddDetails());
    QCOMPARE(int(second.status), int(ArchiveAddResult::Status::AlreadyArchived));
    // The caller is given the number of the audit stored before, so it can go on with it as after
    // a first import.
    QCOMPARE(second.auditId, first.auditId);
    QVector<ArchivedAudit> audits;
    QVERIFY(archive.audits(onlyDevice(archive), &audits).done());
    QCOMPARE(audits.size(), 1);
    QByteArray stored;
    QVERIFY(archive.auditContent(first.auditId, &stored).done());
    // The file comes back byte for byte, not rebuilt from the stored events.
    QCOMPARE(stored, file);
}

void TestArchiveImport::devicesAreKeptApart_data()
{
    addBackendColumn();
    newRow(QStringLiteral("two locks and a keypad"), Sqlite);
    newRow(QStringLiteral("two locks and a keypad"), Postgres);
}

void TestArchiveImport::devicesAreKeptApart()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    // The same records in two locks are two histories; neither is stored only once.
    const QVector<SimEvent> trail = ArchiveAudits::trail(30);
    QCOMPARE(archive.add(ArchiveAudits::lockFile("OS0004101", trail), {}).newEvents, 30);
    QCOMPARE(archive.add(ArchiveAudits::lockFile("OS0004102", trail), {}).newEvents, 30);
    const ArchiveAddResult keypad =
        archive.add(ArchiveAudits::keypadFile("OSTREL v2.20MAIN    15/03/25", ArchiveAudits::trail(20, 3)), {});
    QCOMPARE(int(keypad.status), int(ArchiveAddResult::Status::Added));
    // The run of four spaces in the identification becomes a single one in the label.
    QCOMPARE(keypad.deviceLabel, QStringLiteral("OSTREL v2.20MAIN 15/03/25"));

    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 3);
    // The checks by index rely on the order of the list: the two locks by serial number, then the
    // keypad.
    QCOMPARE(devices[0].device.serial, QStringLiteral("OS0004101"));
    QCOMPARE(devices[0].device.name, QStringLiteral("OSTRL"));
    QCOMPARE(devices[1].device.serial, QStringLiteral("OS0004102"));
    QCOMPARE(int(devices[2].device.kind), int(DeviceKind::Keypad));
    QCOMPARE(devices[2].device.address, int(KEYPAD_ADDRESS));
    for (const ArchivedDevice &device : devices)
        QCOMPARE(device.auditCount, 1);
}

void TestArchiveImport::keyAuditsShareTheirLockHistory_data()
{
    addBackendColumn();
    newRow(QStringLiteral("two key reads"), Sqlite);
    newRow(QStringLiteral("two key reads"), Postgres);
}

void TestArchiveImport::keyAuditsShareTheirLockHistory()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const QVector<SimEvent> lock = ArchiveAudits::trail(60, 13);
    const QVector<SimEvent> keypad = ArchiveAudits::trail(20, 11, SimEventSource::Keypad);
    // The first read lacks the newest 20 of the 60 lock events and the newest 8 of the 20 keypad
    // events, so it holds 40 + 12 = 52.
    const ArchiveAddResult first = archive.add(ArchiveAudits::keyFile("PV0000001", lock.mid(20), keypad.mid(8), 1), {});
    QCOMPARE(int(first.status), int(ArchiveAddResult::Status::Added));
    QCOMPARE(first.deviceLabel, QStringLiteral("PV0000001"));
    const ArchiveAddResult second = archive.add(ArchiveAudits::keyFile("PV0000001", lock, keypad, 2), {});
    QCOMPARE(int(second.status), int(ArchiveAddResult::Status::Added));
    QVERIFY(second.joined);
    // The second read brought the 20 newer lock events and the 8 newer keypad events.
    QCOMPARE(second.newEvents, 28);

    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 1);
    // The details were empty in both calls, yet family and address are filled in.
    QCOMPARE(devices.first().device.family, QLatin1String(ArchiveFamily::Pavora));
    QCOMPARE(devices.first().device.address, 1);
    QVector<ArchivedEvent> events;
    QVERIFY(archive.history(devices.first().id, &events).done());
    // The 60 lock events and the 20 keypad events form one history under the key's device.
    QCOMPARE(events.size(), 80);
    QVERIFY(archive.verify().intact);
}

void TestArchiveImport::refusedAudits_data()
{
    addBackendColumn();
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    // One flipped bit leaves the length and nearly all of the content as they were, so it takes
    // the digest to notice the damage. The file must be longer than 100 bytes for this.
    QByteArray damaged = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(10));
    damaged[100] = char(damaged[100] ^ 0x01);
    struct Refused
    {
        const char *name;
        QByteArray file;
        const char *reason;
    };
    // Two kinds of refusal: a file that cannot be read as an audit, and a valid one that leaves
    // open whose history it belongs to. The reason is only a part of the message, as the test
    // looks for it with contains.
    const Refused refused[] = {
        {"not an audit file", QByteArray("hello, archive"), "File not valid"},
        {"a digest that fails", damaged, "File not valid"},
        {"a lock without serial number", ArchiveAudits::lockFile("", ArchiveAudits::trail(10)), "does not name its device"},
        {"an empty keypad identification", ArchiveAudits::keypadFile("", ArchiveAudits::trail(10)),
         "does not name its device"},
        {"a key with nothing written", ArchiveAudits::keyFile("", {}, {}), "does not name its device"},
    };
    for (const Refused &entry : refused) {
        for (const int backend : {Sqlite, Postgres})
            newRow(QLatin1String(entry.name), backend) << entry.file << QString::fromLatin1(entry.reason);
    }
}

void TestArchiveImport::refusedAudits()
{
    QFETCH(int, backend);
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const ArchiveAddResult result = archive.add(file, ArchiveAddDetails());
    QCOMPARE(int(result.status), int(ArchiveAddResult::Status::Rejected));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    // A refusal must come without traces: not even a device without audits may stay behind.
    QVERIFY(devices.isEmpty());
}

void TestArchiveImport::cancelledImportLeavesNothing_data()
{
    addBackendColumn();
    newRow(QStringLiteral("cancelled after a batch"), Sqlite);
    newRow(QStringLiteral("cancelled after a batch"), Postgres);
}

void TestArchiveImport::cancelledImportLeavesNothing()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    // Long enough for more than one batch, so that the cancelling falls between stored events and
    // those still to come.
    const QByteArray file = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(2000));
    CancelAfterFirstBatch cancel;
    const ArchiveAddResult cancelled = archive.add(file, ArchiveAddDetails(), &cancel);
    QCOMPARE(int(cancelled.status), int(ArchiveAddResult::Status::Cancelled));
    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QVERIFY(devices.isEmpty());
    // The list of devices alone would not reveal events left without a device, so the stored
    // events are counted too.
    const ArchiveVerifyResult empty = archive.verify();
    QVERIFY(empty.intact);
    QCOMPARE(empty.events, 0);

    const ArchiveAddResult added = archive.add(file, ArchiveAddDetails());
    QCOMPARE(int(added.status), int(ArchiveAddResult::Status::Added));
    // The cancelled import used up no audit number, and all 2000 events count as new, so nothing
    // of its first batch was still there to be matched.
    QCOMPARE(added.auditId, 1);
    QCOMPARE(added.newEvents, 2000);
}

void TestArchiveImport::whatTheAuditDoesNotTellComesFromTheDetails_data()
{
    addBackendColumn();
    newRow(QStringLiteral("download of lock 3"), Sqlite);
    newRow(QStringLiteral("download of lock 3"), Postgres);
}

void TestArchiveImport::whatTheAuditDoesNotTellComesFromTheDetails()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const QVector<SimEvent> trail = ArchiveAudits::trail(50);
    ArchiveAddDetails details;
    details.source = ArchiveSource::Download;
    details.technician = QStringLiteral("Anna Verdi");
    details.site = QStringLiteral("Banca Roma, Via Po 3");
    details.family = QLatin1String(ArchiveFamily::Ostrel);
    details.address = 3;
    // The first audit holds the 30 older events of the 50, so the second, with the whole trail,
    // adds 20 and joins the same history.
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004101", trail.mid(20), 1), details).status),
             int(ArchiveAddResult::Status::Added));
    // A later audit does not change what is known.
    details.site = QStringLiteral("elsewhere");
    details.address = 4;
    details.source = ArchiveSource::File;
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004101", trail, 2), details).status),
             int(ArchiveAddResult::Status::Added));

    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 1);
    const ArchivedDevice &device = devices.first();
    QCOMPARE(device.device.family, QLatin1String(ArchiveFamily::Ostrel));
    // Address and site stay those given with the first audit, although the second came with 4 and
    // "elsewhere".
    QCOMPARE(device.device.address, 3);
    QCOMPARE(device.site.value_or(QString()), QStringLiteral("Banca Roma, Via Po 3"));
    QCOMPARE(device.auditCount, 2);
    QCOMPARE(device.searchLabel(), QStringLiteral("OS0004101 (Banca Roma, Via Po 3)"));

    QVector<ArchivedAudit> audits;
    QVERIFY(archive.audits(device.id, &audits).done());
    QCOMPARE(audits.size(), 2);
    // The audits are listed with the later one first: index 0 is the second import, from a file,
    // and index 1 the download.
    QCOMPARE(int(audits[0].source), int(ArchiveSource::File));
    QCOMPARE(int(audits[1].source), int(ArchiveSource::Download));
    QCOMPARE(audits[1].technician, QStringLiteral("Anna Verdi"));
    // The later audit, too, shows the site known for the device, not the one given with it.
    QCOMPARE(audits[0].site, QStringLiteral("Banca Roma, Via Po 3"));
    QCOMPARE(audits[0].newEvents, 20);
    // The download moment of the file, as the device's clock counts.
    QCOMPARE(audits[1].downloadTime.value_or(0), secondsSince2000(simNewestEvent().addSecs(60)));
}

void TestArchiveImport::eventsAreKeptAsTheWindowShowsThem_data()
{
    addBackendColumn();
    newRow(QStringLiteral("dynamic users"), Sqlite);
    newRow(QStringLiteral("dynamic users"), Postgres);
}

void TestArchiveImport::eventsAreKeptAsTheWindowShowsThem()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    const QDateTime t = simNewestEvent();
    // Newest first: a bolt opened by dynamic user 1029 (its marker, then the carrier of its
    // number), user 12's code, and dynamic codes enabled swallowing the Master's valid code.
    const QVector<SimEvent> events = {
        {t, 5, 93}, {t.addSecs(-1), 100, 5}, {t.addSecs(-30), 1, 12}, {t.addSecs(-60), 17, 93}, {t.addSecs(-61), 2, 0},
    };
    const ArchiveAddResult added = archive.add(ArchiveAudits::lockFile("OS0004101", events), {});
    // Counts the records of the file, including the one that the history below does not show: 5
    // here, but 4 there.
    QCOMPARE(added.eventCount, 5);
    QVector<ArchivedEvent> history;
    QVERIFY(archive.history(onlyDevice(archive), &history).done());
    QCOMPARE(history.size(), 4);
    // A dynamic user is stored as the number 1029 raised by a base, which keeps it apart from
    // ordinary users such as the 12 below.
    QCOMPARE(history[0].value, 11029);
    QCOMPARE(history[2].value, 12);
    // The Master's code, the oldest record, is no entry of its own; the event with code 17 takes
    // its place at the end of the list.
    QCOMPARE(history[3].code, 17);

    ArchiveSearch search;
    bool truncated = false;
    QVector<ArchivedEvent> found;
    search.users = {audit::kDynamicUserNumberBase + 1029};
    QVERIFY(archive.search(search, &found, &truncated).done());
    // Both the bolt event and the record carrying the user's number are found, as each of them is
    // stored under the full dynamic number.
    QCOMPARE(found.size(), 2);
    // User 0 is the Master. The raw record with code 17 held 93, so finding it here shows that the
    // swallowed code's user was stored with it.
    search.users = {0};
    QVERIFY(archive.search(search, &found, &truncated).done());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().code, 17);
}

void TestArchiveImport::newerSchemaIsRefused_data()
{
    addBackendColumn();
    newRow(QStringLiteral("schema 99"), Sqlite);
    newRow(QStringLiteral("schema 99"), Postgres);
}

void TestArchiveImport::newerSchemaIsRefused()
{
    QFETCH(int, backend);
    ArchiveLocation location;
    {
        // The block closes the first archive before the same location is opened again.
        Archive archive;
        QVERIFY(m_archives.openFresh(archive, backend, &location));
        QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(5)), {}).status),
                 int(ArchiveAddResult::Status::Added));
    }
    Archive again;
    QString error;
    // Opening works before the version is changed, so the refusal further down can only come from
    // the version.
    QVERIFY2(again.open(location, m_archives.password(backend), &error), qPrintable(error));
    again.close();

    // Sets the version directly in the database, past the archive's own code; the archive is
    // closed at this point.
    QVERIFY(tamper(m_archives, location, QStringLiteral("UPDATE archive_state SET schema_version = 99")));
    QVERIFY(!again.open(location, m_archives.password(backend), &error));
    QVERIFY2(error.contains(QLatin1String("newer version")), qPrintable(error));
    // With the old version back, the archive opens and verifies again, so the refused attempt
    // changed nothing in it.
    QVERIFY(tamper(m_archives, location, QStringLiteral("UPDATE archive_state SET schema_version = 1")));
    QVERIFY2(again.open(location, m_archives.password(backend), &error), qPrintable(error));
    QVERIFY(again.verify().intact);
}

QTEST_GUILESS_MAIN(TestArchiveImport)
#include "tst_archiveimport.moc"
