/*
 * Runs complete audit downloads against simulated devices and compares the document, the report
 * and the log of bus frames with what those devices hold. Nearly all tests take the same path: add
 * devices to a SimulatedSite, add the faults, plug the site in, call download with a Run, then
 * check. Faults are placed by the number of the exchange with their target, so a change in the
 * order or number of commands the download sends moves the point where they strike. The site is
 * local to each test that uses one, and its destructor withdraws the bridge and the ports again.
 */
#include "auditdownloadrun.h"
#include "simulatedsite.h"

#include "acquire/core/auditdownload.h"
#include "audit/auditdocument.h"
#include "link/deviceaccess.h"
#include "link/fakeserialports.h"
#include "link/refuseddevice.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

// Test data columns keep their values in a QVariant, which needs the enum to be a known metatype.
Q_DECLARE_METATYPE(SimTransport)

namespace {

// The keypad's target number in downloads, faults and frame counts; the locks here have small
// addresses such as 1 or 3.
constexpr quint8 kKeypad = 0x7E;

// Declares the column only; the calling data function adds the rows.
void addTransports()
{
    QTest::addColumn<SimTransport>("transport");
}

} // namespace

class TestAuditDownload : public QObject
{
    Q_OBJECT

private slots:
    void effectiveCount_data();
    void effectiveCount();
    void downloadsWhatTheDeviceHolds_data();
    void downloadsWhatTheDeviceHolds();
    void identificationReadFollowsFirmware_data();
    void identificationReadFollowsFirmware();
    void answersOnlyAt2400_data();
    void answersOnlyAt2400();
    void ostrelKeypadAnsweringOnlyKelvraCode();
    void lockWithoutEventsInAnySet();
    void countOneSendsNoNextRequest();
    void keypadCountIsCappedAt250();
    void countZeroReadsToTheEndMarker();
    void cancelDuringEvents();
    void failures_data();
    void failures();
    void refusedPortNamesTheDeviceAndTheRemedy();
    void wrapKeyFailureIsSkipped();
    void badEventRepliesAreRetried_data();
    void badEventRepliesAreRetried();
    void shortSecureReplyIsNoAnswer();
    void refusedPlainReadLeavesTheAreaZero();
    void cancelEndsAnUnansweredCommand();
    void missingCodesStopASecureRead_data();
    void missingCodesStopASecureRead();
    void missingCodesDoNotMatterForAPlainRead();
    void downloadTimeIsTheComputerClock();
};

// The family column is an index, not the code used on the bus. Zero, a negative count and one
// above the ceiling all give the ceiling of the family: -3 for family 0 gives 15000, and 8501 for
// family 3 gives 8500. For the keypad the ceiling is 250 in the three families tried.
void TestAuditDownload::effectiveCount_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::newRow("ostrel lock all") << 0 << 1 << 0 << 15000;
    QTest::newRow("pavora lock all") << 1 << 2 << 0 << 12000;
    QTest::newRow("kelvra lock all") << 2 << 1 << 0 << 8500;
    QTest::newRow("kelvra 2 lock too many") << 3 << 1 << 8501 << 8500;
    QTest::newRow("ostrel lock negative") << 0 << 5 << -3 << 15000;
    QTest::newRow("ostrel lock some") << 0 << 1 << 1234 << 1234;
    QTest::newRow("keypad all") << 1 << int(kKeypad) << 0 << 250;
    QTest::newRow("keypad 300") << 0 << int(kKeypad) << 300 << 250;
    QTest::newRow("keypad 250") << 2 << int(kKeypad) << 250 << 250;
    QTest::newRow("keypad 1") << 0 << int(kKeypad) << 1 << 1;
}

void TestAuditDownload::effectiveCount()
{
    QFETCH(int, family);
    QFETCH(int, target);
    QFETCH(int, requested);
    QFETCH(int, expected);
    QCOMPARE(AuditDownload::effectiveEventCount(family, quint8(target), requested), expected);
}

void TestAuditDownload::downloadsWhatTheDeviceHolds_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("target");
    const struct { const char *name; int family; quint8 code; } families[] = {
        {"ostrel", 0, 0x15}, {"pavora", 1, 0xE1}, {"kelvra", 2, 0x6D}, {"kelvra2", 3, 0xF5}};
    // Two transports, four families and two targets give sixteen rows.
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        for (const auto &family : families) {
            QTest::addRow("%s %s keypad", transportName(transport), family.name) << transport << family.family
                                                                                 << int(kKeypad);
            QTest::addRow("%s %s lock", transportName(transport), family.name) << transport << family.family << 1;
        }
    }
}

// The count requested is 0, so everything the target holds has to arrive. Keypad and lock are both
// present in every row, because the keypad's identification is read even when the audit comes from
// the lock.
void TestAuditDownload::downloadsWhatTheDeviceHolds()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, family);
    QFETCH(int, target);
    const quint8 code = AuditDownload::familyCodeOf(family);
    SimulatedSite site(transport);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = code;
    keypadSetup.events = 12;
    keypadSetup.seed = 3;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    // An Ostrel lock target is read plainly, so the keypad must take plain reads.
    keypad.setPlainReadSupported(true);
    SimLockSetup lockSetup;
    lockSetup.family = code;
    // Not the keypad's 12, so an audit taken from the wrong device already fails on the count.
    lockSetup.events = 17;
    lockSetup.identity.serial = QStringLiteral("KV0012345");
    SimLock &lock = site.addLock(lockSetup);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, quint8(target), 0, family, &codes);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList{"Done"});
    QCOMPARE(run.familyCode, code);

    // The cast brings both arms to the common base, which a keypad and a lock reference would not
    // find by themselves.
    const SimBusDevice &device = target == kKeypad ? static_cast<SimBusDevice &>(keypad) : lock;
    QCOMPARE(run.eventsRead, device.events().count());
    QCOMPARE(auditBytes(run, run.eventsRead), device.events().records());
    // Nothing past the last event.
    QCOMPARE(auditBytes(run, run.eventsRead + 1).right(8), QByteArray(8, '\0'));
    // The keypad's identification area, whichever device was the target.
    QCOMPARE(infoBytes(run, 6, 32), keypad.identificationText());
    if (target == kKeypad) {
        // A keypad run has no lock block to store: the 218 bytes from 38 up to 255 stay zero.
        QCOMPARE(infoBytes(run, 38, 218), QByteArray(218, '\0'));
    } else {
        QCOMPARE(infoBytes(run, 38, 9), lockSetup.identity.serial.toLatin1());
        // The lock block is stored from 38 on, while kStatusAt counts from a point 8 bytes
        // earlier, hence the subtraction.
        QCOMPARE(infoBytes(run, 38 + SimLock::kStatusAt - 8, SimLock::kUserSlots),
                 lock.identity().statusCharacters);
    }
    // The bar ends at 100 * (events + k) / (count + 5); it never goes backwards.
    QVERIFY(std::is_sorted(run.report.progress.begin(), run.report.progress.end()));
    QVERIFY(run.report.texts.contains("Downloading audit..."));
}

// In these rows the plain read needs family 0 and, besides, either a keypad of major 3 or a lock
// as the target. The other families use the secure read even at major 3.
void TestAuditDownload::identificationReadFollowsFirmware_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("secure");
    QTest::newRow("ostrel keypad major 2") << 0 << 2 << int(kKeypad) << true;
    QTest::newRow("ostrel keypad major 1") << 0 << 1 << int(kKeypad) << true;
    QTest::newRow("ostrel keypad major 3") << 0 << 3 << int(kKeypad) << false;
    QTest::newRow("ostrel lock, keypad major 2") << 0 << 2 << 1 << false;
    QTest::newRow("pavora keypad major 3") << 1 << 3 << int(kKeypad) << true;
    QTest::newRow("kelvra keypad major 3") << 2 << 3 << int(kKeypad) << true;
    QTest::newRow("kelvra lock major 3") << 2 << 3 << 1 << true;
}

void TestAuditDownload::identificationReadFollowsFirmware()
{
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(int, target);
    QFETCH(bool, secure);
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = AuditDownload::familyCodeOf(family);
    keypadSetup.major = major;
    keypadSetup.events = 3;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    // Set in all rows, so that a secure read is the download's own choice and not forced by a
    // keypad that refuses plain reads.
    keypad.setPlainReadSupported(true);
    SimLockSetup lockSetup;
    lockSetup.family = keypadSetup.family;
    lockSetup.events = 3;
    site.addLock(lockSetup);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, quint8(target), 0, family, &codes);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.secure, secure);
    // The two ways exclude each other: a plain read is one 0xBC frame to the keypad, a secure one
    // is 0xA2 and 0xB4 to the keypad plus 0x03 to the box. Counting all four shows that neither
    // way was tried before the other and that nothing was repeated.
    QCOMPARE(site.framesTo(kKeypad, 0xBC), secure ? 0 : 1);
    QCOMPARE(site.framesTo(kKeypad, 0xA2), secure ? 1 : 0);
    QCOMPARE(site.framesTo(kKeypad, 0xB4), secure ? 1 : 0);
    QCOMPARE(site.interfaceFrames(0x03), secure ? 1 : 0);
    QCOMPARE(infoBytes(run, 6, 32), keypad.identificationText());
}

void TestAuditDownload::answersOnlyAt2400_data()
{
    addTransports();
    QTest::newRow("usb") << SimTransport::UsbBridge;
    QTest::newRow("serial") << SimTransport::Serial;
}

void TestAuditDownload::answersOnlyAt2400()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0xE1;
    keypadSetup.events = 4;
    // The keypad knows no other speed, so the run has to arrive at 2400 baud by itself. Family
    // 0xE1 brings in the secure read, whose wrapped part leaves that speed for a while.
    keypadSetup.speeds = {2400};
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, kKeypad, 0, AuditDownload::Pavora, &codes);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.speed, LinkSpeed::Bus2400);
    QCOMPARE(auditBytes(run, 4), keypad.events().records());
    QCOMPARE(infoBytes(run, 6, 32), keypad.identificationText());
    // After the wrapped read the link is back at 2400 baud for the events.
    const auto log = site.installation().frameLog();
    int eventFrames = 0;
    for (const SimFrameRecord &record : log) {
        // The command is the third byte of a bus frame, so shorter frames are passed over. 0x2D
        // asks for the first event and 0x8D for the next one.
        if (record.target == kKeypad && record.frame.size() > 2
            && (quint8(record.frame.at(2)) == 0x2D || quint8(record.frame.at(2)) == 0x8D)) {
            QCOMPARE(record.baud, 2400u);
            ++eventFrames;
        }
    }
    // Four events take five frames: 0x2D brings the first, three 0x8D bring the others, and a
    // fourth 0x8D meets the end marker.
    QCOMPARE(eventFrames, 5);
}

// The download is asked for family Ostrel, but the keypad accepts only frames made with 0x6D. The
// run has to change over during identification and keep the new code for all later commands.
void TestAuditDownload::ostrelKeypadAnsweringOnlyKelvraCode()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0x6D;
    keypadSetup.major = 3;
    keypadSetup.events = 5;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    keypad.setPlainReadSupported(true);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, kKeypad, 0, AuditDownload::Ostrel, &codes);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    // The run reports the code the keypad answered to, not the one of the family requested.
    QCOMPARE(run.familyCode, quint8(0x6D));
    QCOMPARE(auditBytes(run, 5), keypad.events().records());
    // Every frame the keypad answered was sealed with the Kelvra code: nothing was refused for its
    // CRC after the first identification.
    const auto log = site.installation().frameLog();
    int badCrc = 0;
    for (const SimFrameRecord &record : log)
        badCrc += record.outcome == SimFrameOutcome::BadCrc ? 1 : 0;
    // The eight refusals are the identification attempts made with the first code; a ninth would
    // mean that a later command still used it.
    QCOMPARE(badCrc, 8);
}

// An empty lock is a success with zero events, not a failure.
void TestAuditDownload::lockWithoutEventsInAnySet()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLockSetup lockSetup;
    lockSetup.address = 3;
    lockSetup.events = 0;
    site.addLock(lockSetup);
    QVERIFY(site.plugIn());

    Run run;
    download(run, 3, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.report.information, QStringList{"Done"});
    QCOMPARE(run.eventsRead, 0);
    // An empty answer to one first-event command does not settle the matter: 0x6E, 0x6D and 0x2D
    // are each tried once before the lock counts as empty. With no first event there is nothing to
    // continue from, so no next request follows.
    QCOMPARE(site.framesTo(3, 0x6E), 1);
    QCOMPARE(site.framesTo(3, 0x6D), 1);
    QCOMPARE(site.framesTo(3, 0x2D), 1);
    QCOMPARE(site.framesTo(3, 0x8D), 0);
    QCOMPARE(auditBytes(run, 1), QByteArray(8, '\0'));
}

void TestAuditDownload::countOneSendsNoNextRequest()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(30);
    QVERIFY(site.plugIn());

    Run run;
    download(run, 1, 1, AuditDownload::Ostrel, nullptr);
    QVERIFY(run.done);
    QCOMPARE(run.eventsRead, 1);
    QCOMPARE(auditBytes(run, 2), lock.events().records().left(8) + QByteArray(8, '\0'));
    // The next-event commands of all three sets are added up, so the check holds whichever set the
    // lock confirmed.
    QCOMPARE(site.framesTo(1, 0x7E) + site.framesTo(1, 0x7D) + site.framesTo(1, 0x8D), 0);
    // Progress: identification, memory block, lock information, first event, then one more report.
    QCOMPARE(run.report.progress.last(), 100 * 5 / (1 + 5));
}

// The keypad holds 260 events and 300 are requested. Both exceed the ceiling, so only the cap can
// explain a result of 250.
void TestAuditDownload::keypadCountIsCappedAt250()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypad &keypad = site.addPlainKeypad(260);
    QVERIFY(site.plugIn());

    Run run;
    download(run, kKeypad, 300, AuditDownload::Ostrel, nullptr);
    QVERIFY(run.done);
    QCOMPARE(run.eventsRead, 250);
    QCOMPARE(auditBytes(run, 250), keypad.events().records().left(250 * 8));
    // The first event comes from 0x2D, which leaves 249 next requests. The cap ends the run, so
    // there is no further request to find the end marker.
    QCOMPARE(site.framesTo(kKeypad, 0x8D), 249);
    // A keypad run has no lock information step, so 3 is added to the events where a lock run adds
    // 4; 25300 / 255 gives 99.
    QCOMPARE(run.report.progress.last(), 100 * 253 / 255);
}

void TestAuditDownload::countZeroReadsToTheEndMarker()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLockSetup lockSetup;
    lockSetup.events = 300;
    // Without the 6E/7E pair the lock stays silent on the first command tried, and the run has to
    // move on to 6D/7D. The third pair would work too and must stay unused.
    lockSetup.eventSets = {SimEventSet::Set6D7D, SimEventSet::Set2D8D};
    SimLock &lock = site.addLock(lockSetup);
    QVERIFY(site.plugIn());

    Run run;
    download(run, 1, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(run.done);
    QCOMPARE(run.eventsRead, 300);
    QCOMPARE(auditBytes(run, 300), lock.events().records());
    // The set the lock confirmed is kept to the end.
    QCOMPARE(site.framesTo(1, 0x7D), 300);
    QCOMPARE(site.framesTo(1, 0x8D) + site.framesTo(1, 0x7E), 0);
}

void TestAuditDownload::cancelDuringEvents()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    site.addLockWithEvents(100);
    QVERIFY(site.plugIn());

    std::atomic<bool> stop{false};
    Run run;
    // Cancel while the tenth event is being read: the run stops at the next check. The reports
    // before the events: the start of contact, identification, memory block, lock information and
    // first event.
    run.report.onProgress = [&](int reports) {
        if (reports == 5 + 10)
            stop = true;
    };
    download(run, 1, 0, AuditDownload::Ostrel, nullptr, &stop);
    QVERIFY(!run.done);
    // A cancelled run is neither a failure nor a success: no error is shown, and no "Done" either.
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(run.eventsRead, 10);
    // The first of the ten events came from 0x6E, so nine next requests were sent; a tenth would
    // mean that the flag was seen too late.
    QCOMPARE(site.framesTo(1, 0x7E), 9);
}

// The setup text is read by failures(). In "plain; drop keypad 3 x8" the prefix selects firmware 3
// and so the plain read, and the rest loses the answers to eight exchanges with the keypad,
// starting at the third.
void TestAuditDownload::failures_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        QTest::addRow("%s unplugged before open", name) << transport << int(kKeypad) << "unplug"
                                                        << "Unable to open USB interface";
        QTest::addRow("%s no keypad", name) << transport << int(kKeypad) << "no keypad" << "No answer from keypad";
    }
    const SimTransport usb = SimTransport::UsbBridge;
    // The expected text follows the step that failed, not the target: a lock that never answers
    // identification gives the keypad's message, and a keypad whose first event is lost gives the
    // lock's.
    QTest::newRow("no lock") << usb << 2 << "no lock" << "No answer from keypad";
    QTest::newRow("wrap refused") << usb << int(kKeypad) << "wrong access code" << "No answer from keypad";
    // The second exchange with the lock is its information block, which gets two attempts, so two
    // lost answers end the run.
    QTest::newRow("lock information lost") << usb << 1 << "drop lock 2 x2" << "No answer from lock";
    QTest::newRow("keypad first event lost") << usb << int(kKeypad) << "plain; drop keypad 3 x8"
                                             << "No answer from lock";
    // A next event whose answers are all lost: the request goes once, and the device does not
    // answer the start of a read either (eight attempts) to find the read position again.
    QTest::newRow("keypad next event lost") << usb << int(kKeypad) << "plain; drop keypad 6 x500"
                                            << "No answer from keypad";
    QTest::newRow("lock next event lost") << usb << 1 << "plain; drop lock 5 x500" << "No answer from lock";
    // Error replies and replies too short for an event are no events, to the last attempt.
    QTest::newRow("keypad first event refused") << usb << int(kKeypad) << "plain; error keypad 3 x8"
                                                << "No answer from lock";
    QTest::newRow("keypad next event refused") << usb << int(kKeypad) << "plain; error keypad 6 x500"
                                               << "No answer from keypad";
    QTest::newRow("keypad next event cut short") << usb << int(kKeypad) << "plain; truncate keypad 6 x500"
                                                 << "No answer from keypad";
    QTest::newRow("lock next event refused") << usb << 1 << "plain; error lock 5 x500" << "No answer from lock";
}

void TestAuditDownload::failures()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, target);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    SimulatedSite site(transport);
    SimKeypadSetup keypadSetup;
    // The firmware decides which exchanges precede the events. With major 3 the keypad sees
    // identification, memory block and first event as numbers 1 to 3, which the fault numbers of
    // the plain rows rely on.
    keypadSetup.major = setup.startsWith("plain") ? 3 : 2;
    keypadSetup.events = 20;
    if (setup != "no keypad")
        site.addKeypad(keypadSetup).setPlainReadSupported(true);
    if (setup != "no lock") {
        SimLockSetup lockSetup;
        lockSetup.events = 20;
        site.addLock(lockSetup);
    }
    // Only the box is changed. site.codes() still hands out the code it had before, so the two no
    // longer match.
    if (setup == "wrong access code")
        site.installation().interfaceBox().accessCode = QByteArray::fromHex("00000000");
    const QRegularExpression drop(QStringLiteral("(drop|error|truncate) (keypad|lock) (\\d+) x(\\d+)"));
    const QRegularExpressionMatch match = drop.match(setup);
    // Setups that describe no fault, such as "unplug" or "no lock", do not match and leave the
    // site without one.
    if (match.hasMatch()) {
        SimFault fault;
        fault.kind = match.captured(1) == "drop"    ? SimFault::DropReply
                     : match.captured(1) == "error" ? SimFault::ErrorReply
                                                    : SimFault::TruncateReply;
        fault.byteIndex = 9; // a truncated event reply lacks its last data byte
        fault.target = match.captured(2) == "keypad" ? kKeypad : 1;
        fault.nth = match.captured(3).toInt();
        fault.count = match.captured(4).toInt();
        site.installation().addFault(fault);
    }
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    // This function gets the download before it starts. The box is therefore known when it is
    // unplugged, and it is opening it that fails.
    download(run, quint8(target), 0, AuditDownload::Ostrel, &codes, nullptr, [&](AuditDownload &) {
        if (setup == "unplug")
            site.unplug();
    });
    QVERIFY(!run.done);
    // Comparing the whole list also shows that a failure is reported once and not again by an
    // outer step.
    QCOMPARE(run.report.critical, QStringList{message});
    QCOMPARE(run.report.information, QStringList());
}

// The box is found on a serial port this user may not open: the failure says which device and
// what to do, on the line after the usual message.
void TestAuditDownload::refusedPortNamesTheDeviceAndTheRemedy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RefusedDevice device(dir.filePath(QStringLiteral("dev")), QStringLiteral("ttyUSB0"));
    QVERIFY(device.isValid());
    FakeSerialPorts ports;
    ports.entries = {{device.path(), true, kInterfaceProductId}};
    // A bridge with no devices, so that the search goes on to the serial ports.
    SimulatedBridge noBridgeDevices;
    setUsbBridge(&noBridgeDevices);
    SerialPortsInUse inUse(&ports);

    // Access is refused within this block only, so it is restored before the results are checked.
    Run run;
    {
        RefusedAccess refused(device);
        QVERIFY(refused.isActive());
        download(run, 1, 0, AuditDownload::Ostrel, nullptr);
    }
    // No SimulatedSite does this here. It comes before the checks on the run because a failed one
    // returns at once and would leave the pointer to a local object behind.
    setUsbBridge(nullptr);
    QVERIFY(!run.done);
    QCOMPARE(run.report.critical,
             QStringList{QStringLiteral("Unable to open USB interface\n") + DeviceAccess::hint(device.path())});
}

// Losing the wrap key costs only the identification area; the run goes on to the events and
// succeeds. This differs from a wrap refused by the box, which ends the run in failures().
void TestAuditDownload::wrapKeyFailureIsSkipped()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.major = 2;
    keypadSetup.events = 6;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    SimFault fault;
    fault.kind = SimFault::DropReply;
    fault.target = kKeypad;
    fault.nth = 2; // the two wrap key requests after the identification
    fault.count = 2;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, kKeypad, 0, AuditDownload::Ostrel, &codes);
    QVERIFY(run.done);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(infoBytes(run, 6, 32), QByteArray(32, '\0'));
    // Without the keypad's key there is nothing to wrap, so the box is not asked.
    QCOMPARE(site.interfaceFrames(0x03), 0);
    QCOMPARE(auditBytes(run, 6), keypad.events().records());
}

// nth counts exchanges with the target. For the keypad 3 is the first event and 5 the second next
// event; for the lock 3 is the 0x6E request and 6 the third next event.
void TestAuditDownload::badEventRepliesAreRetried_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("byteIndex");
    // Keypad exchanges: identification, memory block, first event, then the next events. Lock
    // exchanges: identification, information block, the 6E first event, then 7E next events.
    QTest::newRow("keypad first event cut short") << int(kKeypad) << int(SimFault::TruncateReply) << 3 << 6;
    QTest::newRow("keypad first event refused") << int(kKeypad) << int(SimFault::ErrorReply) << 3 << 0;
    QTest::newRow("keypad next event refused") << int(kKeypad) << int(SimFault::ErrorReply) << 5 << 0;
    QTest::newRow("lock next event refused") << 1 << int(SimFault::ErrorReply) << 6 << 0;
    QTest::newRow("lock 6E confirmation cut short") << 1 << int(SimFault::TruncateReply) << 3 << 7;
}

// A refused request or a reply too short for an event stores nothing: the request is sent again
// and the audit comes out exactly as the device holds it.
void TestAuditDownload::badEventRepliesAreRetried()
{
    QFETCH(int, target);
    QFETCH(int, kind);
    QFETCH(int, nth);
    QFETCH(int, byteIndex);
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypad &keypad = site.addPlainKeypad(12);
    SimLock &lock = site.addLockWithEvents(12);
    SimFault fault;
    // The column is an int, so the fault kind needs no metatype of its own.
    fault.kind = SimFault::Kind(kind);
    fault.target = target;
    fault.nth = nth;
    // Three bad replies in a row stay below the eight whose loss ends the run in failures(), so a
    // later attempt still gets through.
    fault.count = 3;
    fault.byteIndex = byteIndex;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    Run run;
    download(run, quint8(target), 0, AuditDownload::Ostrel, nullptr);
    QVERIFY2(run.done, qPrintable(run.report.critical.join("; ")));
    const SimBusDevice &device = target == kKeypad ? static_cast<SimBusDevice &>(keypad) : lock;
    QCOMPARE(run.eventsRead, 12);
    // Thirteen records are compared for twelve events. A bad reply that was stored, an event
    // skipped or one taken twice would shift the records or fill the last one, which must be zero.
    QCOMPARE(auditBytes(run, 13), device.events().records() + QByteArray(8, '\0'));
}

// The unwrapped reply must reach the end of the 32 bytes; a shorter one is no answer, asked for
// again, and when that is short too the keypad has not answered.
void TestAuditDownload::shortSecureReplyIsNoAnswer()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0xE1;
    keypadSetup.events = 4;
    site.addKeypad(keypadSetup);
    SimFault fault;
    fault.kind = SimFault::TruncateReply;
    fault.target = SimFault::kInterfaceTarget;
    fault.nth = 3; // the version query, the wrap, then the unwrap
    // Both attempts at the unwrap are cut short; after a single short reply the second attempt
    // would still succeed.
    fault.count = 2;
    fault.byteIndex = 38;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, kKeypad, 0, AuditDownload::Pavora, &codes);
    QVERIFY(!run.done);
    QCOMPARE(run.report.critical, QStringList{"No answer from keypad"});
    // The run stops at the identification, before the first event is asked for.
    QCOMPARE(site.framesTo(kKeypad, 0x2D), 0);
}

// readMemory refuses a reply that is not the keypad's echo and hands the last one back as it
// came; those bytes are no identification area.
void TestAuditDownload::refusedPlainReadLeavesTheAreaZero()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypad &keypad = site.addPlainKeypad(3);
    SimFault fault;
    fault.kind = SimFault::CorruptByte;
    fault.target = kKeypad;
    fault.nth = 2; // both attempts of the memory block
    fault.count = 2;
    fault.byteIndex = 2;
    // One flipped bit is enough to make the reply differ from the expected echo.
    fault.xorMask = 0x01;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    Run run;
    download(run, kKeypad, 0, AuditDownload::Ostrel, nullptr);
    // As with a lost wrap key, an unread identification area does not fail the run. The fault
    // covers exchanges 2 and 3, so the first event, now the fourth exchange, arrives intact.
    QVERIFY(run.done);
    QCOMPARE(site.framesTo(kKeypad, 0xBC), 2);
    QCOMPARE(infoBytes(run, 6, 32), QByteArray(32, '\0'));
    QCOMPARE(auditBytes(run, 3), keypad.events().records());
}

// Cancel while a command waits in vain for its answer: the run ends after the attempt in progress,
// without trying the rest and without a message.
void TestAuditDownload::cancelEndsAnUnansweredCommand()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    site.addLockWithEvents(20);
    SimFault fault;
    fault.kind = SimFault::DropReply;
    fault.target = 1;
    fault.nth = 5; // the second next event, and every attempt at it
    fault.count = 8;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    std::atomic<bool> stop{false};
    std::atomic<bool> watching{true};
    // The download blocks this thread, so a second one watches the frame log and raises the flag
    // once an answer has been dropped. No progress report could do it, since none comes while a
    // command waits.
    std::thread watcher([&] {
        // watching ends the loop when no answer was ever dropped; without it the join below would
        // never return.
        while (watching && !stop) {
            const auto log = site.installation().frameLog();
            stop = std::any_of(log.begin(), log.end(), [](const SimFrameRecord &record) {
                return record.outcome == SimFrameOutcome::ReplyDropped;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    Run run;
    download(run, 1, 0, AuditDownload::Ostrel, nullptr, &stop);
    watching = false;
    // Joined before the checks: a failed one returns from the test, and destroying a thread that
    // is still joinable terminates the program.
    watcher.join();
    QVERIFY(!run.done);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    // Each attempt waits half a second for its answer; the flag is seen long before the second.
    QCOMPARE(site.framesTo(1, 0x7E), 2);
}

void TestAuditDownload::missingCodesStopASecureRead_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");
    // With an empty reason the test sets no message, so this row expects the download's own
    // default text.
    QTest::newRow("none set") << QString() << "Interface codes are not set";
    // Where the codes are is known but out of reach: that is what the technician is told.
    QTest::newRow("store locked") << "The credential store is locked" << "The credential store is locked";
}

void TestAuditDownload::missingCodesStopASecureRead()
{
    QFETCH(QString, reason);
    QFETCH(QString, message);
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0xE1;
    site.addKeypad(keypadSetup);
    QVERIFY(site.plugIn());

    Run run;
    // Null stands for absent codes. Family Pavora makes the secure read necessary, so their
    // absence has to stop the run.
    download(run, kKeypad, 0, AuditDownload::Pavora, nullptr, nullptr, [&](AuditDownload &download) {
        if (!reason.isEmpty())
            download.setMissingCodesMessage(reason);
    });
    QVERIFY(!run.done);
    QCOMPARE(run.report.critical, QStringList{message});
    // Nothing was sent towards the box's wrapping, and no event was asked for.
    QCOMPARE(site.interfaceFrames(0x03), 0);
    QCOMPARE(site.framesTo(kKeypad, 0x2D), 0);
}

// The counterpart of the test before: the codes are called for only when a secure read is due, so
// a plain one succeeds with a null pointer.
void TestAuditDownload::missingCodesDoNotMatterForAPlainRead()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad(2);
    QVERIFY(site.plugIn());

    Run run;
    download(run, kKeypad, 0, AuditDownload::Ostrel, nullptr);
    QVERIFY(run.done);
}

void TestAuditDownload::downloadTimeIsTheComputerClock()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad(1);
    QVERIFY(site.plugIn());

    const QDateTime before = QDateTime::currentDateTime();
    Run run;
    download(run, kKeypad, 0, AuditDownload::Ostrel, nullptr);
    const QDateTime after = QDateTime::currentDateTime();
    const quint8 *info = run.document->deviceInfo.data();
    // The first six bytes hold year less 2000, month, day, hour, minute and second; the
    // identification area follows at 6.
    const QDateTime stamp(QDate(2000 + info[0], info[1], info[2]), QTime(info[3], info[4], info[5]));
    // The stamp has whole seconds while before carries milliseconds: a run begun at 10:00:05.700
    // may be stamped 10:00:05, hence the second of slack. Cutting off can only make the stamp
    // earlier, so the upper bound needs none.
    QVERIFY(stamp >= before.addSecs(-1) && stamp <= after);
}

// Runs with a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestAuditDownload)
#include "tst_auditdownload.moc"
