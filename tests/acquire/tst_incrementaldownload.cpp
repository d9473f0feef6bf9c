/*
 * Downloads a simulated device's audit twice, with events recorded in between, and checks that the
 * second run fetches little more than the new events and joins them to the first run's audit. The
 * first Run holds the document that earlierOf turns into an EarlierAudit; downloadSince hands this
 * to the second download, whose stored bytes are then compared with the trail the simulator keeps.
 * The next-event frames in the site's log show where the reading stopped, so the log has to be
 * cleared between the two runs wherever they are counted. A join needs the three newest earlier
 * records in a row, or the end of the trail when the earlier audit has fewer.
 */
#include "auditdownloadrun.h"
#include "simulatedsite.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/earlieraudit.h"
#include "audit/auditdocument.h"

#include <QtTest>

#include <algorithm>

// Lets a SimTransport travel in a QVariant, which a typed test data column requires. The macro has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SimTransport)

namespace {

// A target address. The next constant has the same value but is a command byte, so the two must
// not be merged or swapped in calls such as framesTo(target, command).
constexpr quint8 kKeypad = 0x7E;
constexpr quint8 kNextEvent7E = 0x7E;
constexpr quint8 kNextEvent8D = 0x8D;
// Bytes in one event record; trail sizes and offsets below are multiples of it, so 40 events make
// 320 bytes.
constexpr int kRecord = 8;
// Both texts are compared word for word with the information messages of a run, so a change of
// wording in the download has to be repeated here.
const QString kOtherDevice = QStringLiteral("The earlier audit is not of this device: the whole audit is downloaded.");
const QString kNotFound = QStringLiteral(
    "The newest events of the earlier audit are no longer in the device: the whole audit was downloaded.");

QByteArray wholeAudit(const Run &run)
{
    // The length is passed as a number of records, not bytes, and covers the whole store. The
    // zeros behind the last event are therefore compared as well, and a leftover of older data
    // there fails the test.
    return auditBytes(run, AuditDocument::kDeviceAuditSize / kRecord);
}

// The device's trail as a whole download stores it: its records, zeros after.
QByteArray storedTrail(const QByteArray &records)
{
    // The records must not be longer than the store. A keypad's 250 events, for example, take 2000
    // bytes and the rest is filled up.
    return records + QByteArray(AuditDocument::kDeviceAuditSize - records.size(), '\0');
}

// The audit a first download took, to be extended by the next one.
EarlierAudit earlierOf(const Run &run, quint8 device)
{
    // Dereferences the document, so the run must have finished: the tests check first.done before
    // they come here, and a failed QVERIFY leaves the test function.
    return EarlierAudit(*run.document, device);
}

// Runs a download that is told of the earlier audit before it starts. The lambda holds only a
// reference, which is enough even for a temporary passed by the caller, because the download has
// ended when this function returns. A count of 0 asks for all events.
void downloadSince(Run &run, quint8 target, int count, const EarlierAudit &earlier, const SecurityCodes *codes = nullptr)
{
    download(run, target, count, AuditDownload::Ostrel, codes, nullptr,
             [&earlier](AuditDownload &download) { download.setEarlierAudit(earlier); });
}

// Requests for the events after the first one that reached the device.
int nextEventRequests(const SimulatedSite &site, quint8 target)
{
    // A keypad is asked for its next event with 0x8D, a lock with 0x7E. The request for the first
    // event is a different one and is not in this number.
    return site.framesTo(target, target == kKeypad ? kNextEvent8D : kNextEvent7E);
}

} // namespace

class TestIncrementalDownload : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then the other
    // runs once for each row.
    void readsOnlyTheNewEvents_data();
    void readsOnlyTheNewEvents();
    void anotherLockGetsAWholeDownload();
    void earlierEventsGoneGiveAWholeDownload();
    void joinedAuditKeepsTheFamilyMaximum();
    void repeatedRecordsDoNotEndTheRead_data();
    void repeatedRecordsDoNotEndTheRead();
    void countLimitsTheNewEvents_data();
    void countLimitsTheNewEvents();
    void earlierAuditOfFewEvents_data();
    void earlierAuditOfFewEvents();
    void cancelDuringTheNewEvents();
};

void TestIncrementalDownload::readsOnlyTheNewEvents_data()
{
    // Three lock rows and one keypad row per transport, and one more keypad row without new
    // events. The 300 new events far outnumber the 40 earlier ones, while 0 makes the join start
    // at the very first record.
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("newEvents");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        for (int newEvents : {0, 1, 300})
            QTest::addRow("%s lock, %d new", transportName(transport), newEvents) << transport << 1 << newEvents;
        // The cast matters: a value must have exactly the type of its column, and the column is
        // int, not quint8.
        QTest::addRow("%s keypad, 30 new", transportName(transport)) << transport << int(kKeypad) << 30;
    }
    QTest::newRow("usb keypad, 0 new") << SimTransport::UsbBridge << int(kKeypad) << 0;
}

// The incremental download reads the new events and the three earlier ones that confirm the join,
// and comes out byte for byte as a fresh whole download.
void TestIncrementalDownload::readsOnlyTheNewEvents()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, target);
    QFETCH(int, newEvents);
    constexpr int kEarlierEvents = 40;
    SimulatedSite site(transport);
    // Firmware 2: the keypad's identification comes through the wrapping.
    SimKeypadSetup keypadSetup;
    keypadSetup.events = kEarlierEvents;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    SimLock &lock = site.addLockWithEvents(kEarlierEvents);
    QVERIFY(site.plugIn());
    const SecurityCodes codes = site.codes();
    const quint8 device = quint8(target);

    Run first;
    download(first, device, 0, AuditDownload::Ostrel, &codes);
    QVERIFY(first.done);
    // Recorded only after the first download, so that the earlier audit ends before these events.
    QVERIFY(site.installation().recordEvents(device, newEvents, 21));

    site.installation().clearFrameLog();
    Run incremental;
    downloadSince(incremental, device, 0, earlierOf(first, device), &codes);
    QVERIFY2(incremental.done, qPrintable(incremental.report.critical.join("; ")));
    // The first event comes without a next-event request and three earlier records confirm the
    // join, so newEvents + 3 records cost newEvents + 2 requests: 2 for no new event, 302 for 300.
    QCOMPARE(nextEventRequests(site, device), newEvents + 2);
    QCOMPARE(incremental.earlierUse, EarlierAuditUse::Joined);
    QCOMPARE(incremental.newEvents, newEvents);
    // Counts the events of the joined audit, not those fetched: with 300 new ones it is 340,
    // although only 303 records were transferred.
    QCOMPARE(incremental.eventsRead, kEarlierEvents + newEvents);
    // A successful join adds no message of its own; only the fallbacks to another kind of download
    // put a text in front of "Done".
    QCOMPARE(incremental.report.information, QStringList{"Done"});
    QCOMPARE(incremental.report.texts.last(), QStringLiteral("New events found: %1").arg(newEvents));
    // The progress may stand still but must not step back, also when the read ends early at the
    // join.
    QVERIFY(std::is_sorted(incremental.report.progress.begin(), incremental.report.progress.end()));
    QVERIFY(incremental.report.progress.last() <= 100);
    // The device's whole trail, as the simulator keeps it, newest first.
    const QByteArray trail = target == kKeypad ? keypad.events().records() : lock.events().records();
    // Makes sure the simulator dropped nothing, or the comparison that follows would be made with
    // a shorter trail than intended.
    QCOMPARE(trail.size(), (kEarlierEvents + newEvents) * kRecord);
    QCOMPARE(wholeAudit(incremental), storedTrail(trail));

    Run fresh;
    // Has no earlier audit set, so it reads everything and serves as the reference for the joined
    // result.
    download(fresh, device, 0, AuditDownload::Ostrel, &codes);
    QVERIFY(fresh.done);
    QCOMPARE(wholeAudit(incremental), wholeAudit(fresh));
    // The identification is the one just read, with the time of this download.
    QCOMPARE(infoBytes(incremental, 6, 250), infoBytes(fresh, 6, 250));
}

// The same address and matching old events are not enough for a join. A different serial number
// turns the second run into a whole download, even though the 30 earlier records would be found in
// the trail.
void TestIncrementalDownload::anotherLockGetsAWholeDownload()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(30);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    // Another lock at the same address, with the same events as far as they go.
    lock.identity().serial = QStringLiteral("OS0009999");
    QVERIFY(site.installation().recordEvents(1, 5, 3));
    site.installation().clearFrameLog();
    Run run;
    downloadSince(run, 1, 0, earlierOf(first, 1));
    QVERIFY(run.done);
    QCOMPARE(run.earlierUse, EarlierAuditUse::OtherDevice);
    QCOMPARE(run.report.information, (QStringList{kOtherDevice, "Done"}));
    QCOMPARE(run.eventsRead, 35);
    QCOMPARE(wholeAudit(run), storedTrail(lock.events().records()));
    // A whole download of 35 events makes 35 next-event requests, one more than the 34 events
    // behind the first. A join would have stopped after 5 + 2.
    QCOMPARE(nextEventRequests(site, 1), 35);
}

// The lock's memory went round since the earlier audit: none of its events is left to meet.
void TestIncrementalDownload::earlierEventsGoneGiveAWholeDownload()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLockSetup setup;
    setup.events = 60;
    // The memory is full from the start. The 80 events recorded later push out all 60 earlier ones
    // and the oldest 20 of their own, leaving no record in common.
    setup.capacity = 60;
    SimLock &lock = site.addLock(setup);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    QVERIFY(site.installation().recordEvents(1, 80, 5));
    QCOMPARE(lock.events().count(), 60);
    Run run;
    downloadSince(run, 1, 0, earlierOf(first, 1));
    QVERIFY(run.done);
    QCOMPARE(run.earlierUse, EarlierAuditUse::NotFound);
    QCOMPARE(run.report.information, (QStringList{kNotFound, "Done"}));
    // The search for the join has read the trail to its end, and what it read is kept as the whole
    // audit.
    QCOMPARE(run.eventsRead, 60);
    QCOMPARE(wholeAudit(run), storedTrail(lock.events().records()));
}

// A keypad keeps 250 events, as many as a download takes from it: the events that made room for
// the new ones are dropped from the joined audit too.
void TestIncrementalDownload::joinedAuditKeepsTheFamilyMaximum()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypad &keypad = site.addPlainKeypad(250);
    keypad.events().setCapacity(250);
    QVERIFY(site.plugIn());
    Run first;
    download(first, kKeypad, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);
    QCOMPARE(first.eventsRead, 250);

    QVERIFY(site.installation().recordEvents(kKeypad, 40, 8));
    site.installation().clearFrameLog();
    Run run;
    downloadSince(run, kKeypad, 0, earlierOf(first, kKeypad));
    QVERIFY(run.done);
    QCOMPARE(run.earlierUse, EarlierAuditUse::Joined);
    QCOMPARE(run.newEvents, 40);
    // Of the 40 + 250 events only the newest 250 stay: the 40 new ones and 210 earlier ones.
    // Without this cut the result would differ from the keypad's own trail.
    QCOMPARE(run.eventsRead, 250);
    QCOMPARE(nextEventRequests(site, kKeypad), 42);
    QCOMPARE(wholeAudit(run), storedTrail(keypad.events().records()));
}

void TestIncrementalDownload::repeatedRecordsDoNotEndTheRead_data()
{
    // The new records, newest first: "n" a record of its own, "eK" a copy of the earlier audit's
    // record K (e0 its newest).
    QTest::addColumn<QStringList>("newRecords");
    QTest::newRow("newest repeated") << QStringList{"e0"};
    // The trail becomes e0 e1 e0 e1 e2. The run from the first record breaks at the third, which
    // is e0 and not e2, yet that same record begins the true join. A search that skips the
    // breaking record would miss it.
    QTest::newRow("newest two repeated") << QStringList{"e0", "e1"};
    QTest::newRow("among new ones") << QStringList{"n", "e0", "e1", "n"};
    QTest::newRow("twice") << QStringList{"e0", "e1", "n", "e0", "e1"};
    // Reads e1 e2 e0 e1 and then the earlier e0 e1 e2. Neither a run that starts with e1 nor the
    // pair e0 e1 followed by e0 may count, so the join lies at the fifth record.
    QTest::newRow("from the second on") << QStringList{"e1", "e2", "e0", "e1"};
    QTest::newRow("newest at the start and the end") << QStringList{"e0", "n", "n", "e0"};
}

void TestIncrementalDownload::repeatedRecordsDoNotEndTheRead()
{
    QFETCH(QStringList, newRecords);
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(20);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    // Taken before anything is added, because "eK" is an offset into the earlier trail; "e1" gives
    // bytes 8 to 15.
    const QByteArray earlierRecords = lock.events().records();
    QByteArray added;
    for (int i = 0; i < newRecords.size(); ++i) {
        const QString &name = newRecords[i];
        // Five bytes, the index and two more bytes make one record of 8. The index keeps several
        // "n" of one row different from each other.
        if (name == "n")
            added += QByteArray::fromHex("1907010203") + char(i) + QByteArray::fromHex("0203");
        else
            added += earlierRecords.mid(name.midRef(1).toInt() * kRecord, kRecord);
    }
    QVERIFY(site.installation().recordEventRecords(1, added));
    Run run;
    downloadSince(run, 1, 0, earlierOf(first, 1));
    QVERIFY(run.done);
    QCOMPARE(run.earlierUse, EarlierAuditUse::Joined);
    // Repeated records count as new events too: they are later entries that happen to have the
    // same bytes.
    QCOMPARE(run.newEvents, newRecords.size());
    QCOMPARE(wholeAudit(run), storedTrail(lock.events().records()));
}

void TestIncrementalDownload::countLimitsTheNewEvents_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<int>("nextRequests");
    // 30 new events in front of the 20 of the earlier audit.
    QTest::newRow("all") << 0 << 50 << true << 32;
    QTest::newRow("as many as new") << 30 << 50 << true << 32;
    // The read goes to count + 3 records, here 32: 30 new ones, then e0 and e1. The third
    // confirming record is not reached, so there is no join and only the newest 29 are stored.
    QTest::newRow("one fewer") << 29 << 29 << false << 31;
    QTest::newRow("ten") << 10 << 10 << false << 12;
}

void TestIncrementalDownload::countLimitsTheNewEvents()
{
    QFETCH(int, count);
    QFETCH(int, events);
    QFETCH(bool, joined);
    QFETCH(int, nextRequests);
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(20);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    QVERIFY(site.installation().recordEvents(1, 30, 6));
    site.installation().clearFrameLog();
    Run run;
    downloadSince(run, 1, count, earlierOf(first, 1));
    QVERIFY(run.done);
    QCOMPARE(run.eventsRead, events);
    QCOMPARE(nextEventRequests(site, 1), nextRequests);
    QCOMPARE(wholeAudit(run), storedTrail(lock.events().records().left(events * kRecord)));
    if (joined) {
        QCOMPARE(run.earlierUse, EarlierAuditUse::Joined);
        QCOMPARE(run.report.information, QStringList{"Done"});
    } else {
        QCOMPARE(run.earlierUse, EarlierAuditUse::TooManyNew);
        QCOMPARE(run.report.information,
                 (QStringList{QStringLiteral("More than %1 new events: only the newest %1 were downloaded, "
                                             "without the earlier audit.").arg(count),
                              "Done"}));
    }
}

void TestIncrementalDownload::earlierAuditOfFewEvents_data()
{
    QTest::addColumn<int>("earlierEvents");
    QTest::addColumn<bool>("repeatEarlier");
    // With no earlier record there is nothing to confirm, and the run still has to report a join,
    // with all 5 events as new.
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << false;
    QTest::newRow("one, repeated among the new") << 1 << true;
    QTest::newRow("two, repeated among the new") << 2 << true;
}

// One or two earlier records may well repeat among the new ones; they are taken as the earlier
// audit only where the device's trail ends.
void TestIncrementalDownload::earlierAuditOfFewEvents()
{
    QFETCH(int, earlierEvents);
    QFETCH(bool, repeatEarlier);
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(earlierEvents);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    QVERIFY(site.installation().recordEvents(1, 5, 9));
    if (repeatEarlier)
        QVERIFY(site.installation().recordEventRecords(1, lock.events().records().right(earlierEvents * kRecord)));
    const int newEvents = 5 + (repeatEarlier ? earlierEvents : 0);
    Run run;
    downloadSince(run, 1, 0, earlierOf(first, 1));
    QVERIFY(run.done);
    QCOMPARE(run.earlierUse, EarlierAuditUse::Joined);
    QCOMPARE(run.newEvents, newEvents);
    QCOMPARE(run.eventsRead, newEvents + earlierEvents);
    QCOMPARE(wholeAudit(run), storedTrail(lock.events().records()));
}

void TestIncrementalDownload::cancelDuringTheNewEvents()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    site.addLockWithEvents(20);
    QVERIFY(site.plugIn());
    Run first;
    download(first, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(first.done);

    QVERIFY(site.installation().recordEvents(1, 50, 4));
    site.installation().clearFrameLog();
    std::atomic<bool> stop{false};
    Run run;
    // The reports before the events: contact, identification, memory block, lock information,
    // first event; then one per event.
    run.report.onProgress = [&](int reports) {
        // The tenth report about an event. The first event needed no next-event request, so 9
        // requests are out by then, and the count at the end shows that none followed the stop.
        if (reports == 5 + 10)
            stop = true;
    };
    // Kept in a variable because the lambda refers to it while the download runs.
    const EarlierAudit earlier = earlierOf(first, 1);
    download(run, 1, 0, AuditDownload::Ostrel, nullptr, &stop,
             [&earlier](AuditDownload &download) { download.setEarlierAudit(earlier); });
    QVERIFY(!run.done);
    // A cancelled run stays silent: neither an error nor "Done" is reported.
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(nextEventRequests(site, 1), 9);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestIncrementalDownload)
#include "tst_incrementaldownload.moc"
