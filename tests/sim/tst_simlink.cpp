// The simulator through the project's own link layer: every command against the device it is
// meant for, over the in-process bridge, the drop-in library and a pseudo-terminal.

#include "link/linkexchange.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"
#include "link/serialportprovider.h"
#include "link/siusbxplibrary.h"
#include "link/usbbridge.h"
#include "sim/ptyinterface.h"
#include "sim/ptyserialports.h"
#include "sim/simbuilder.h"
#include "sim/simsecuritycodes.h"
#include "sim/simulatedbridge.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace SimProtocol;

namespace {
// Runs the link layer's own commands against simulated devices and compares the results with the
// state of those devices. init installs a SimulatedBridge as the global USB bridge and enumerates
// it, so m_links holds one link whose far side is m_installation, with a keypad and a lock on its
// bus. Most tests open that link at a speed, wake the bus, issue commands and read the answers
// from the shared buffer m_reply. Two tests replace the way in: one loads the bridge as a library,
// the other goes through a pseudo-terminal.
constexpr int kReplySize = 256;

WrapKey wrapKeyOf(const QByteArray &bytes)
{
    // Copies exactly 4 bytes, so the caller must pass at least that many.
    WrapKey key{};
    std::copy_n(bytes.constData(), 4, key.begin());
    return key;
}

QByteArray bytes(const quint8 *reply, int length)
{
    // A failed command returns a negative length, and QByteArray would take a negative size as a
    // request to search for a terminating zero. Clamping it gives an empty array instead.
    return QByteArray(reinterpret_cast<const char *>(reply), qMax(0, length));
}

}

class TestSimLink : public QObject
{
    Q_OBJECT

private:
    SimSecrets m_secrets;
    std::shared_ptr<SimInstallation> m_installation;
    std::unique_ptr<SimulatedBridge> m_bridge;
    // enumerateInterfaces fills this list anew, so references from link() must not be kept across
    // a call to it.
    DeviceLinkList m_links;
    SimKeypad *m_keypad = nullptr;
    SimLock *m_lock = nullptr;
    // Each command writes its reply here over the last one. Whatever is needed later, such as a
    // wrap key, must be copied out before the next command.
    quint8 m_reply[kReplySize];

    DeviceLink &link() { return m_links.front(); }

    // Also used to change speed in the middle of a test; the bus is woken again each time.
    void openBus(LinkSpeed speed = LinkSpeed::Bus9600)
    {
        QVERIFY(openLink(link(), speed));
        sendWakeUp(link());
    }

    // Reads the trail with one pair of commands until the device says it has no more, or a
    // next-event request is not answered (the command sends it once).
    QByteArray download(quint8 address, int (*first)(DeviceLink &, quint8 *, int, quint8, quint8, int),
                        int (*next)(DeviceLink &, quint8 *, int, quint8, quint8), int max)
    {
        QByteArray events;
        // The first-event request may be sent up to 8 times, as repeating it merely starts the
        // read over. Repeating a next-event request could skip an event whose reply was lost.
        int length = first(link(), m_reply, kReplySize, address, kFamilyOstrel, 8);
        // Byte 1 is the status and the record follows it. max bounds the loop in case the device
        // never reports the end of its trail.
        while (length > 0 && m_reply[1] != StatusNoData && events.size() < 8 * max) {
            events.append(bytes(m_reply + 2, 8));
            length = next(link(), m_reply, kReplySize, address, kFamilyOstrel);
        }
        return events;
    }

private slots:
    void init()
    {
        m_installation = std::make_shared<SimInstallation>();
        SimTiming timing;
        timing.timeScale = 0.02;
        timing.latencyMs = 10;
        m_installation->setTiming(timing);
        m_installation->interfaceBox().accessCode = m_secrets.accessCode;
        SimKeypadSetup keypad;
        keypad.events = 20;
        m_keypad = &addKeypad(*m_installation, keypad, m_secrets);
        SimLockSetup lock;
        lock.events = 30;
        m_lock = &addLock(*m_installation, lock);
        m_bridge = std::make_unique<SimulatedBridge>();
        m_bridge->addInterface(m_installation);
        // The setting is global and has to be in place before enumerateInterfaces looks for
        // devices.
        setUsbBridge(m_bridge.get());
        // With no serial ports on offer, the simulated box is the one interface that can be found.
        setSerialPortProvider(nullptr);
        enumerateInterfaces(m_links);
        QCOMPARE(int(m_links.size()), 1);
    }

    void cleanup()
    {
        // A test that ends with the device unplugged leaves the list empty, and link() needs at
        // least one entry.
        if (!m_links.empty())
            closeLink(link());
        m_links.clear();
        // The global pointer is cleared before m_bridge is destroyed, so that it does not point to
        // a bridge that is gone.
        setUsbBridge(nullptr);
        setSerialPortProvider(nullptr);
        m_bridge.reset();
    }

    void enumerationListsTheBoxWithItsVersion()
    {
        // Major times 100 plus minor: 1.5 gives 105.
        QCOMPARE(link().version, 105);
        QCOMPARE(link().name, QStringLiteral("Halvex USB Interface"));
        QCOMPARE(linkItemText(link()), QStringLiteral("Halvex USB Interface - v1.5"));
        // Enumerating opens the box to ask its version and must have closed it again.
        QCOMPARE(m_bridge->openHandles(), 0);
    }

    void keyReadAndWriteOfAllPages()
    {
        m_installation->insertKey(blankAuditKey(0x01, 2, 3));
        QVERIFY(openLink(link(), LinkSpeed::Interface19200));
        QCOMPARE(queryKey(link(), m_reply, kReplySize, 1), 11);
        QCOMPARE(int(m_reply[2]), int(kDallasKeyFamily));

        const SimDallasKey audit = auditKey(0x01, 2, 200, 20, 3);
        // A copy of the key as inserted. It receives the same pages as the real one, so the final
        // comparison also finds writes that landed elsewhere.
        SimDallasKey expected = *m_installation->key();
        // The header pages, a page inside the trail and the last page.
        for (int page : {0, 1, 2, 3, 77, 255}) {
            // The address travels as two bytes: page 77 starts at 2464, which is 0x09A0, so 0x09
            // and 0xA0 are sent.
            const int address = page * 32;
            const int written = writeKeyBlock(link(), m_reply, kReplySize, quint8(address >> 8), quint8(address),
                                              reinterpret_cast<const quint8 *>(audit.memory.constData()) + address, 32, 2);
            QCOMPARE(written, 3);
            expected.memory.replace(address, 32, audit.memory.mid(address, 32));
        }
        QCOMPARE(m_installation->key()->memory, expected.memory);
        QByteArray read;
        // 256 pages of 32 bytes are the whole 8192-byte memory, read back through the link and not
        // just looked up in the simulator.
        for (int page = 0; page < 256; ++page) {
            const int address = page * 32;
            QCOMPARE(readKeyBlock(link(), m_reply, kReplySize, quint8(address >> 8), quint8(address), 2), 35);
            read.append(bytes(m_reply + 2, 32));
        }
        QCOMPARE(read, expected.memory);
    }

    void identifyAtBothSpeedsAndOnlyWithTheFamily()
    {
        for (LinkSpeed speed : {LinkSpeed::Bus9600, LinkSpeed::Bus2400}) {
            openBus(speed);
            QCOMPARE(identifyDevice(link(), m_reply, kReplySize, KEYPAD_ADDRESS, FamilyOstrel, 8), 9);
            QCOMPARE(int(m_reply[6]), 2);
            QCOMPARE(int(m_reply[7]), 20);
        }
        // Taken right before the call, so that the slice of the log below holds nothing but its
        // attempts.
        const int before = m_installation->frameLog().size();
        QVERIFY(identifyDevice(link(), m_reply, kReplySize, KEYPAD_ADDRESS, FamilyPavora, 8) < 1);
        // Eight attempts, each met by silence.
        const QVector<SimFrameRecord> log = m_installation->frameLog().mid(before);
        QCOMPARE(log.size(), 8);
        // The family goes into the CRC of a bus frame, so a device of another family sees a bad
        // CRC and stays silent.
        for (const SimFrameRecord &record : log)
            QCOMPARE(record.outcome, SimFrameOutcome::BadCrc);
    }

    void lockAtOneSpeedIsSilentAtTheOther()
    {
        m_lock->setSpeeds({9600});
        openBus(LinkSpeed::Bus2400);
        // Below 1 covers both a zero and a negative result.
        QVERIFY(pingLock(link(), m_reply, kReplySize, 1, FamilyOstrel, 1) < 1);
        openBus(LinkSpeed::Bus9600);
        QVERIFY(pingLock(link(), m_reply, kReplySize, 1, FamilyOstrel, 1) > 0);
    }

    void plainAndSecureReadsGiveTheSameText()
    {
        openBus();
        // At first the keypad does not support plain reads. The second condition is looked at only
        // if a reply came, as the buffer might otherwise hold older bytes.
        QVERIFY(readMemory(link(), m_reply, kReplySize, 0xF0, 0, 32, FamilyOstrel, 2) < 1 || m_reply[2] != 0xBC);

        QVERIFY(readWrapKey(link(), m_reply, kReplySize, FamilyOstrel, 2) > 0);
        QCOMPARE(int(m_reply[2]), int(BusReadWrapKey));
        const WrapKey key = wrapKeyOf(bytes(m_reply + 3, 4));
        const int m = secureReadMemory(link(), m_reply, kReplySize, simSecurityCodes(m_secrets), key, 0xF0, 0, 32,
                                       FamilyOstrel, LinkSpeed::Bus9600, 2);
        // Three leading bytes, four more of which the last three are the code checked below, then
        // the 32 bytes of text. The text therefore starts at byte 7.
        QCOMPARE(m, 32 + 4 + 3);
        QCOMPARE(int(m_reply[2]), int(BusSecureReadMemory));
        QCOMPARE(bytes(m_reply + 4, 3), m_secrets.ostrelCode);
        QCOMPARE(bytes(m_reply + 7, 32), m_keypad->identificationText());
        // The link is back at the bus speed and the bus still awake.
        QVERIFY(pingLock(link(), m_reply, kReplySize, 1, FamilyOstrel, 1) > 0);

        m_keypad->setPlainReadSupported(true);
        // The plain reply has no such four bytes: 3 leading bytes, 32 of text and the CRC make 36,
        // and the text starts at byte 3.
        QCOMPARE(readMemory(link(), m_reply, kReplySize, 0xF0, 0, 32, FamilyOstrel, 2), 36);
        QCOMPARE(bytes(m_reply + 3, 32), m_keypad->identificationText());
    }

    void secureReadOfEveryTimeLockPiece()
    {
        openBus(LinkSpeed::Bus2400);
        QVERIFY(readWrapKey(link(), m_reply, kReplySize, FamilyOstrel, 2) > 0);
        const WrapKey key = wrapKeyOf(bytes(m_reply + 3, 4));
        struct Piece
        {
            quint8 area, offset, count;
        };
        // Area 1 is read in two adjoining pieces, bytes 0 to 59 and 60 to 111. One wrap key,
        // fetched once above, serves all the pieces.
        for (const Piece &p : {Piece{1, 0, 60}, Piece{1, 60, 52}, Piece{3, 100, 12}, Piece{4, 200, 40},
                               Piece{6, 100, 55}, Piece{11, 150, 50}}) {
            QVERIFY(secureReadMemory(link(), m_reply, kReplySize, simSecurityCodes(m_secrets), key, p.area, p.offset, p.count,
                                     FamilyOstrel, LinkSpeed::Bus2400, 2) > 0);
            QCOMPARE(bytes(m_reply + 7, p.count), m_keypad->area(p.area).mid(p.offset, p.count));
        }
        QVERIFY(endKeypadRead(link(), m_reply, kReplySize, 0x01, 2) > 0);
        QCOMPARE(m_keypad->endReadCount(), 1);
    }

    void refusedWrapSendsNothingOnTheBus()
    {
        m_installation->interfaceBox().refuseWrap = true;
        openBus();
        // Taken after openBus so that the wake-up does not count among the frames checked below.
        const int before = m_installation->frameLog().size();
        // The wrap key comes straight from the simulated keypad, because asking for it over the
        // link would itself put a frame on the bus.
        QCOMPARE(secureReadMemory(link(), m_reply, kReplySize, simSecurityCodes(m_secrets), wrapKeyOf(m_keypad->wrapKey()), 0xF0,
                                  0, 32, FamilyOstrel, LinkSpeed::Bus9600, 2),
                 0);
        for (const SimFrameRecord &record : m_installation->frameLog().mid(before))
            QCOMPARE(record.target, SimFault::kInterfaceTarget);
        QVERIFY(pingLock(link(), m_reply, kReplySize, 1, FamilyOstrel, 1) > 0);
    }

    void wrongAccessCodeIsRefused()
    {
        openBus();
        SimSecrets wrong = m_secrets;
        // Changes the copy only; the box keeps the code init gave it, so the two are sure to
        // differ.
        wrong.accessCode[3] = char(wrong.accessCode.at(3) ^ 0x40);
        QCOMPARE(secureReadMemory(link(), m_reply, kReplySize, simSecurityCodes(wrong), wrapKeyOf(m_keypad->wrapKey()), 0xF0, 0,
                                  32, FamilyOstrel, LinkSpeed::Bus9600, 2),
                 0);
    }

    void lockInformationAndUsersLog()
    {
        openBus();
        QCOMPARE(readLockInfo(link(), m_reply, kReplySize, 1, FamilyOstrel, 2), 160);
        // The 104 characters fill bytes 55 to 158, and the CRC is byte 159, the last of the 160.
        QCOMPARE(bytes(m_reply + 55, 104), m_lock->identity().statusCharacters);
        for (int i = 0; i < SimLock::kUserSlots; ++i) {
            QCOMPARE(readUserLogEntry(link(), m_reply, kReplySize, 1, quint8(i), FamilyOstrel, 2) > 0, true);
            const SimUserLogEntry &entry = m_lock->usersLog().at(i);
            // An empty slot is still answered, with StatusNoData in place of an entry, so the
            // length alone does not tell whether there is one.
            QCOMPARE(m_reply[1] == StatusNoData, !entry.logged);
            if (entry.logged)
                QCOMPARE(bytes(m_reply + 2, 6), entry.date);
        }
        m_lock->setUsersLogSupported(false);
        // A refusal is a reply too: the length is positive and the error code stands in byte 2.
        QVERIFY(readUserLogEntry(link(), m_reply, kReplySize, 1, 0, FamilyOstrel, 2) > 0);
        QCOMPARE(int(m_reply[2]), int(ErrorUnsupported));
    }

    void eventsUnderEachSet()
    {
        openBus();
        const QByteArray all = m_lock->events().records();
        // Each pair of commands reads the trail from its beginning, so the downloads do not
        // disturb one another. The cap of 100 lies well above the lock's 30 events.
        QCOMPARE(download(1, readFirstEvent6E, readNextEvent7E, 100), all);
        QCOMPARE(download(1, readFirstEvent6D, readNextEvent7D, 100), all);
        QCOMPARE(download(1, readFirstEvent2D, readNextEvent8D, 100), all);
        QCOMPARE(download(KEYPAD_ADDRESS, readFirstEvent2D, readNextEvent8D, 250), m_keypad->events().records());
    }

    // A request that the device may get twice without harm (here the first-event request, which
    // starts the read over) is sent again when it goes unanswered.
    void lostRequestsAreRecoveredByRetries()
    {
        SimFault fault;
        fault.kind = SimFault::LoseRequest;
        fault.target = 1;
        fault.nth = 1;
        // The first three sendings are lost and the fourth is answered, within the 8 that download
        // allows.
        fault.count = 3;
        m_installation->addFault(fault);
        openBus();
        QCOMPARE(download(1, readFirstEvent6E, readNextEvent7E, 100), m_lock->events().records());
    }

    // A reply cut by a pause is joined from its pieces when the rest comes within the bound the
    // link listens for; a longer pause leaves no whole frame.
    void aPauseCutsTheReply_data()
    {
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<bool>("joined");
        QTest::newRow("pause of 120 ms") << 120 << true;
        // Measured from the link's own bound, so the row stays beyond it if the bound changes.
        QTest::newRow("pause beyond the bound") << lateReplyBoundMs(LinkSpeed::Bus9600, 4) + 1000 << false;
    }

    void aPauseCutsTheReply()
    {
        QFETCH(int, pauseMs);
        QFETCH(bool, joined);
        SimFault fault;
        fault.kind = SimFault::PauseInReply;
        fault.target = 1;
        fault.byteIndex = 5;
        fault.pauseMs = pauseMs;
        m_installation->addFault(fault);
        openBus();
        // Allows a single attempt: the fault strikes once, so a second request would get an uncut
        // reply and hide the effect of the long pause.
        const int length = readLockInfo(link(), m_reply, kReplySize, 1, FamilyOstrel, 1);
        // The log holds the reply as the device sent it, so this also shows that no byte was lost
        // or doubled at the cut.
        if (joined)
            QCOMPARE(bytes(m_reply, length), m_installation->frameLog().last().reply);
        else
            QVERIFY(length < 1);
    }

    void unplugEndsTheOperation()
    {
        SimFault fault;
        fault.kind = SimFault::Unplug;
        fault.target = 1;
        // Counts requests to the lock, not the wake-up in openBus. The first-event request and two
        // next-event requests bring 3 events, and the fourth request meets the unplugging.
        fault.nth = 4;
        m_installation->addFault(fault);
        openBus();
        const QByteArray events = download(1, readFirstEvent6E, readNextEvent7E, 100);
        QCOMPARE(events.size(), 3 * 8);
        // With the device gone the result is negative, not the zero of a request that was turned
        // down.
        QVERIFY(transceive(link(), kVersionQueryFrame, 3, m_reply, kReplySize, false) < 0);
        // The link is closed while it is still in the list, which the enumeration below empties.
        closeLink(link());
        enumerateInterfaces(m_links);
        QVERIFY(m_links.empty());
    }

    void dropInFoundByTheLoader()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(QStringLiteral(HALVEX_SIM_DROPIN), folder.filePath(QStringLiteral("libSiUSBXp.so"))));
        // Given without the lib prefix and the .so ending, which finding the file has to supply.
        // It is declared after folder, so it is destroyed before the folder and the file are
        // removed.
        SiUsbXpLibrary library({folder.filePath(QStringLiteral("SiUSBXp"))});
        QVERIFY(library.isLoaded());
        quint32 count = 0;
        QCOMPARE(library.getNumDevices(&count), 0);
        QCOMPARE(count, 1u);
        setUsbBridge(&library);
        DeviceLinkList links;
        enumerateInterfaces(links);
        QCOMPARE(int(links.size()), 1);
        QCOMPARE(links.front().version, 105);
        // library ends with this test, so the global pointer goes back to m_bridge, through which
        // cleanup closes the link.
        setUsbBridge(m_bridge.get());
    }

    void serialPathOverAPseudoTerminal()
    {
        // A second installation, separate from the one behind the USB bridge. Its firmware number
        // and its event count differ, so the two cannot be mistaken for each other.
        auto installation = std::make_shared<SimInstallation>();
        SimTiming timing;
        timing.timeScale = 0;
        installation->setTiming(timing);
        installation->interfaceBox().firmwareMinor = 12;
        SimLockSetup setup;
        setup.events = 5;
        SimLock &lock = addLock(*installation, setup);
        PtyInterface pty(installation);
        QVERIFY(pty.start());
        PtySerialPorts ports;
        // A port with a foreign identifier, which the enumeration must pass over: the list then
        // holds the USB box and the pseudo-terminal, 2 links and not 3.
        ports.addForeign(QStringLiteral("/dev/ttyS-not-ours"), 0x1234);
        ports.add(pty);
        setSerialPortProvider(&ports);
        enumerateInterfaces(m_links);
        QCOMPARE(int(m_links.size()), 2);
        DeviceLink &serial = m_links.back();
        QVERIFY(serial.isSerial());
        QCOMPARE(serial.version, 112);

        QVERIFY(openLink(serial, LinkSpeed::Bus9600));
        sendWakeUp(serial);
        QTest::qWait(100);
        QByteArray events;
        // The read loop is written out here because download works on link(), which is the USB box
        // at the front of the list.
        int length = readFirstEvent2D(serial, m_reply, kReplySize, 1, FamilyOstrel, 8);
        while (length > 0 && m_reply[1] != StatusNoData) {
            events.append(bytes(m_reply + 2, 8));
            length = readNextEvent8D(serial, m_reply, kReplySize, 1, FamilyOstrel);
        }
        QCOMPARE(events, lock.events().records());
        // cleanup closes the front link alone, so this one has to be closed here, while ports and
        // pty still exist.
        QVERIFY(closeLink(serial));
    }
};

// Needs no display: the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSimLink)
#include "tst_simlink.moc"
