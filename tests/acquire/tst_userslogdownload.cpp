/*
 * Reads the users log of a simulated lock through UsersLogDownload, without any window, and checks
 * the raw bytes, the speed used, the progress and the messages. download() finds the simulated
 * interface, calls run() directly and leaves result and report in a Run. addLockWithLog() sets up
 * slots whose encoding the tests know byte by byte, and the simulator's frame log tells how many
 * exchanges were aimed at the lock. The tests then vary the transport, the speeds, a fault or a
 * stop.
 */
#include "operationfixture.h"
#include "simulatedsite.h"

#include "acquire/core/userslogdownload.h"
#include "sim/simprotocol.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(SimTransport)

namespace {

constexpr quint8 kLock = 3;

struct Run
{
    UsersLogDownload::Result result;
    RecordingReport report;
};

// Fills run instead of returning it: QCOMPARE and QVERIFY leave with a bare return, so the
// function has to be void. After a failed check here the caller still goes on, with run.result as
// it then stands.
void download(Run &run, quint8 lock, std::atomic<bool> *stop = nullptr, const std::function<void()> &beforeRun = {})
{
    DeviceLinkList links;
    enumerateSimulatedInterfaces(links);
    QCOMPARE(int(links.size()), 1);
    std::atomic<bool> noStop{false};
    UsersLogDownload download(&links.front(), lock, stop ? stop : &noStop, &run.report);
    // The links are already listed at this point, so unplugging here makes the opening fail and
    // not the search.
    if (beforeRun)
        beforeRun();
    run.result = download.run();
    // Checked after success, failure and cancel alike: the operation must give the interface back.
    QVERIFY(linkClosed(links.front()));
}

// Entries are 8 bytes long, so entry 5 starts at byte 40.
QByteArray entry(const Run &run, int index)
{
    return QByteArray(reinterpret_cast<const char *>(run.result.usersLog.data()) + 8 * index, 8);
}

// date holds six bytes in the lock's order: year - 2000, month, day, hour, minute, second.
SimUserLogEntry logged(const QByteArray &date, quint8 installer, quint8 status = 0x01)
{
    SimUserLogEntry e;
    e.logged = true;
    e.date = date;
    e.status = status;
    e.installer = installer;
    return e;
}

// Lock 3 with a generated users log and a few slots set as the tests need them.
SimLock &addLockWithLog(SimulatedSite &site, const QVector<quint32> &speeds = {2400, 9600})
{
    SimLockSetup setup;
    setup.address = kLock;
    setup.events = 0;
    setup.speeds = speeds;
    SimLock &lock = site.addLock(setup);
    // Both are references into the simulated lock, so the changes below are what it will answer
    // with.
    QVector<SimUserLogEntry> &log = lock.usersLog();
    QByteArray &status = lock.identity().statusCharacters;
    log[0] = SimUserLogEntry();
    status[0] = '0';
    log[5] = logged(QByteArray::fromHex("15030f0e0509"), 0x07);
    log[6] = logged(QByteArray::fromHex("19060c110000"), 0x5E);
    // A status other than the default 0x01 shows that the byte comes through unchanged.
    log[7] = logged(QByteArray::fromHex("19060c110001"), 0x55, 0x33);
    // Four empty slots that differ only in their status character: 5, 4 and 7 must give 0x12, C
    // must give 0x80.
    for (int slot : {8, 9, 10, 11})
        log[slot] = SimUserLogEntry();
    status[8] = '5';
    status[9] = '4';
    status[10] = 'C';
    status[11] = '7';
    log[97] = logged(QByteArray::fromHex("18010100000a"), 0x61);
    return lock;
}

} // namespace

class TestUsersLogDownload : public QObject
{
    Q_OBJECT

private slots:
    void userKinds_data();
    void userKinds();
    void readsEveryEntry_data();
    void readsEveryEntry();
    void lockOnlyAt2400_data();
    void lockOnlyAt2400();
    void failures_data();
    void failures();
    void cancelDuringEntries();
};

void TestUsersLogDownload::userKinds_data()
{
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 0") << "012389AB" << 0;
    QTest::newRow("kind 1") << "CDEF" << 1;
    QTest::newRow("kind 2") << "57" << 2;
    QTest::newRow("kind 3") << "46" << 3;
    QTest::newRow("not sent by a lock") << "c ?\x7f" << 0;
}

void TestUsersLogDownload::userKinds()
{
    QFETCH(QString, characters);
    QFETCH(int, kind);
    for (QChar c : characters)
        QCOMPARE(UsersLogDownload::userKind(c.toLatin1()), kind);
}

void TestUsersLogDownload::readsEveryEntry_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::newRow("usb") << SimTransport::UsbBridge;
    QTest::newRow("serial") << SimTransport::Serial;
}

void TestUsersLogDownload::readsEveryEntry()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    SimLock &lock = addLockWithLog(site);
    QVERIFY(site.plugIn());

    Run run;
    download(run, kLock);
    QVERIFY2(run.result.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    // The lock answers at both speeds, and the faster one has to be chosen.
    QCOMPARE(run.result.speed, LinkSpeed::Bus9600);
    // One frame per slot: a repeated or skipped entry would change the count.
    QCOMPARE(site.framesTo(kLock, SimProtocol::BusReadUserLogEntry), 104);

    // Status, installer, day, month, year - 2000, hour, minute, second.
    QCOMPARE(entry(run, 0), QByteArray::fromHex("8000000000000000"));
    // The lock sent 15 03 0f 0e 05 09: year 0x15 = 21, month 3, day 15, 14:05:09. The result puts
    // status 01 and installer 07 in front and turns the date round to day, month, year.
    QCOMPARE(entry(run, 5), QByteArray::fromHex("01070f03150e0509"));
    QCOMPARE(entry(run, 6), QByteArray::fromHex("015e0c0619110000"));
    QCOMPARE(entry(run, 7), QByteArray::fromHex("33550c0619110001"));
    QCOMPARE(entry(run, 8), QByteArray::fromHex("1200000000000000"));
    QCOMPARE(entry(run, 9), QByteArray::fromHex("1200000000000000"));
    QCOMPARE(entry(run, 10), QByteArray::fromHex("8000000000000000"));
    QCOMPARE(entry(run, 11), QByteArray::fromHex("1200000000000000"));
    QCOMPARE(entry(run, 97), QByteArray::fromHex("016101011800000a"));
    // Every other entry follows the lock: a logged one carries its status, an empty one says
    // whether the setup installed the slot.
    for (int i = 0; i < 104; ++i) {
        const SimUserLogEntry &simEntry = lock.usersLog().at(i);
        const char character = lock.identity().statusCharacters.at(i);
        const quint8 expected = simEntry.logged ? simEntry.status
                                : QByteArray("4567").contains(character) ? 0x12 : 0x80;
        QCOMPARE(int(run.result.usersLog[size_t(8 * i)]), int(expected));
    }
    // Nothing past the 104 entries.
    QVERIFY(std::all_of(run.result.usersLog.begin() + 832, run.result.usersLog.end(), [](quint8 b) { return b == 0; }));
    // The bar from 0 to 100 over the entries.
    QCOMPARE(run.report.progress.first(), 0);
    // One report before the entries and one after each of the 104.
    QCOMPARE(run.report.progress.size(), 105);
    // 10500 / 104 is 100 in whole numbers, so the bar ends full without passing 100.
    QCOMPARE(run.report.progress.last(), (200 + 100 * 103) / 104);
    QVERIFY(std::is_sorted(run.report.progress.begin(), run.report.progress.end()));
}

void TestUsersLogDownload::lockOnlyAt2400_data()
{
    readsEveryEntry_data();
}

// The lock has no 9600, so the operation must try it, fall back to 2400 and still read the log.
void TestUsersLogDownload::lockOnlyAt2400()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    addLockWithLog(site, {2400});
    QVERIFY(site.plugIn());

    Run run;
    download(run, kLock);
    QVERIFY2(run.result.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.result.speed, LinkSpeed::Bus2400);
    QCOMPARE(entry(run, 5), QByteArray::fromHex("01070f03150e0509"));
    int pingsAt9600 = 0;
    for (const SimFrameRecord &record : site.installation().frameLog()) {
        if (record.target != kLock)
            continue;
        if (record.baud == 9600) {
            // At 9600 only the ping is allowed: byte 2 of the frame is the command.
            QCOMPARE(quint8(record.frame.at(2)), quint8(SimProtocol::BusPingLock));
            ++pingsAt9600;
        } else {
            QCOMPARE(record.outcome, SimFrameOutcome::Answered);
        }
    }
    // A single unanswered ping decides for the lower speed; a second try would make this 2.
    QCOMPARE(pingsAt9600, 1);
}

// The setup text is taken apart in failures(): either a fixed phrase, or "drop N xM" for M lost
// replies from exchange N on.
void TestUsersLogDownload::failures_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        QTest::addRow("%s unplugged before open", name) << transport << "unplug" << "Unable to open USB interface";
        QTest::addRow("%s no lock", name) << transport << "no lock" << "No answer from lock";
        QTest::addRow("%s entry command unsupported", name)
            << transport << "no users log" << "Lock's firmware not compatible with this function";
    }
    const SimTransport usb = SimTransport::UsbBridge;
    QTest::newRow("information block lost") << usb << "drop 2 x2" << "No answer from lock";
    QTest::newRow("information block too short") << usb << "short information" << "No answer from lock";
    // Entries start at exchange 3, so exchange 40 is entry 37: the failure comes in the middle of
    // the log.
    QTest::newRow("entry lost") << usb << "drop 40 x2" << "No answer from lock";
}

void TestUsersLogDownload::failures()
{
    QFETCH(SimTransport, transport);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    SimulatedSite site(transport);
    // For "no lock" the site gets no lock at all, so the ping stays unanswered.
    if (setup != "no lock") {
        SimLock &lock = addLockWithLog(site);
        lock.setUsersLogSupported(setup != "no users log");
        // The block ends inside the status characters: with its CRC it is 156 bytes long.
        if (setup == "short information")
            lock.setInfoReplyLength(SimLock::kStatusAt + 100);
    }
    // Exchanges of the lock: 1 the ping, 2 the information block, 3 on the entries.
    const QRegularExpressionMatch match = QRegularExpression("drop (\\d+) x(\\d+)").match(setup);
    if (match.hasMatch()) {
        SimFault fault;
        fault.kind = SimFault::DropReply;
        fault.target = kLock;
        fault.nth = match.captured(1).toInt();
        fault.count = match.captured(2).toInt();
        site.installation().addFault(fault);
    }
    QVERIFY(site.plugIn());

    Run run;
    download(run, kLock, nullptr, [&] {
        if (setup == "unplug")
            site.unplug();
    });
    QVERIFY(!run.result.done);
    QCOMPARE(run.report.critical, QStringList{message});
    QCOMPARE(run.report.information, QStringList());
}

// Stops from inside the progress callback. Report 11 comes after entry 9, so entries 0 to 9 have
// been asked for, which gives the 10 frames below.
void TestUsersLogDownload::cancelDuringEntries()
{
    SimulatedSite site(SimTransport::UsbBridge);
    addLockWithLog(site);
    QVERIFY(site.plugIn());

    std::atomic<bool> stop{false};
    Run run;
    // Report 1 comes before the entries, report n + 1 after entry n - 1.
    run.report.onProgress = [&](int reports) {
        if (reports == 11)
            stop = true;
    };
    download(run, kLock, &stop);
    QVERIFY(!run.result.done);
    // A cancel is not a failure, so it leaves no message.
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(site.framesTo(kLock, SimProtocol::BusReadUserLogEntry), 10);
}

QTEST_GUILESS_MAIN(TestUsersLogDownload)
#include "tst_userslogdownload.moc"
