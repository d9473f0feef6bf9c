// Faults and timing of the simulated line, seen from a host speaking raw frames.

#include "sim/simbuilder.h"
#include "sim/simtesthost.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace SimProtocol;

// Puts faults and delays into a simulated installation and checks, byte by byte, what a host sees
// on the line and where the lock is left. Before each test, init builds an installation with one
// lock holding ten events and puts a host on its bus; the test then adds a SimFault or sets the
// timing and sends requests. firstEvent starts the event read over and nextEvent moves it on, so
// the record that comes back after a fault tells whether the lock advanced. The key tests and some
// others reopen the same host towards the interface box instead.
class TestSimFaults : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<SimInstallation> m_installation;
    std::unique_ptr<RawRig> m_rig;
    // Refers to the lock inside m_installation. init replaces both together, so the pointer must
    // not be kept from one test to the next.
    SimLock *m_lock = nullptr;

    // The request names no event: the lock keeps the position itself. That is why a lost reply
    // costs the host an event while a lost request does not.
    QByteArray nextEvent() { return m_rig->host.exchange(busFrame(1, QByteArray::fromHex("7e"), kFamilyOstrel), 100); }
    QByteArray firstEvent() { return m_rig->host.exchange(busFrame(1, QByteArray::fromHex("6e000000"), kFamilyOstrel), 100); }
    // Records lie end to end, 8 bytes each, so record(2) is bytes 16 to 23. In an event reply the
    // record follows two leading bytes, hence the mid(2, 8) throughout the tests.
    QByteArray record(int i) const { return m_lock->events().records().mid(8 * i, 8); }

private slots:
    void init()
    {
        m_installation = instantInstallation();
        SimLockSetup setup;
        setup.events = 10;
        m_lock = &addLock(*m_installation, setup);
        m_rig = std::make_unique<RawRig>(m_installation);
        // The bus has to be open before the wake-up can go out, and the lock was added earlier so
        // that it is there to hear it.
        QVERIFY(m_rig->host.openBus());
        m_rig->host.wakeUp();
    }

    void cleanup()
    {
        m_rig.reset();
    }

    void droppedReplyLeavesTheDeviceMovedOn()
    {
        SimFault fault;
        fault.kind = SimFault::DropReply;
        // Counted over requests to address 1 from the moment the fault is added: firstEvent is
        // number 1 and the nextEvent after it number 2.
        fault.nth = 2;
        fault.target = 1;
        m_installation->addFault(fault);
        QCOMPARE(firstEvent().mid(2, 8), record(0));
        QVERIFY(nextEvent().isEmpty());
        // The lock sent event 1 into the void; asking again gives event 2.
        QCOMPARE(nextEvent().mid(2, 8), record(2));
        // The wake-up sent by init takes entry 0 and firstEvent entry 1, which makes the dropped
        // reply entry 2.
        QCOMPARE(m_installation->frameLog().at(2).outcome, SimFrameOutcome::ReplyDropped);
    }

    void lostRequestLeavesTheDeviceWhereItWas()
    {
        SimFault fault;
        fault.kind = SimFault::LoseRequest;
        fault.nth = 2;
        // With nth 2 this covers requests 2, 3 and 4. The fifth is heard, and it gives event 1
        // because the lock saw none of the three before it.
        fault.count = 3;
        m_installation->addFault(fault);
        QCOMPARE(firstEvent().mid(2, 8), record(0));
        for (int i = 0; i < 3; ++i)
            QVERIFY(nextEvent().isEmpty());
        QCOMPARE(nextEvent().mid(2, 8), record(1));
    }

    void faultsCountOnlyTheirTarget()
    {
        SimFault fault;
        fault.kind = SimFault::DropReply;
        fault.target = SimFault::kInterfaceTarget;
        m_installation->addFault(fault);
        // A request to the lock neither triggers the fault nor uses it up, so the fault is still
        // waiting when the host turns to the interface box.
        QVERIFY(!firstEvent().isEmpty());
        m_rig->host.openInterface();
        QVERIFY(m_rig->host.exchange(QByteArray::fromHex("030884"), 100).isEmpty());
        // The fault strikes once, so the same query repeated gets its 8 bytes.
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("030884"), 100).size(), 8);
    }

    void corruptedByte()
    {
        SimFault fault;
        fault.kind = SimFault::CorruptByte;
        // Counted from the start of the reply: behind the two leading bytes, byte 4 is byte 2 of
        // the record.
        fault.byteIndex = 4;
        fault.xorMask = 0x0F;
        m_installation->addFault(fault);
        const QByteArray reply = firstEvent();
        // Both sides go through quint8 because a plain char of 0x80 or more may be negative and
        // would then compare unequal as an int.
        QCOMPARE(int(quint8(reply.at(4))), int(quint8(record(0).at(2)) ^ 0x0F));
        // The changed byte sits under a CRC made for the old one, which is how a host can notice
        // the damage.
        QVERIFY(!frameCrcValid(reply, kFamilyOstrel));
    }

    void truncatedReplyLeavesTheDeviceMovedOn()
    {
        SimFault fault;
        fault.kind = SimFault::TruncateReply;
        fault.nth = 2;
        fault.target = 1;
        // For a truncation this is the number of bytes that get through: 81, 06 and the first
        // three of the record. For PauseInReply it is the index of the last byte sent before the
        // pause, so the same number lets one byte more through.
        fault.byteIndex = 5;
        m_installation->addFault(fault);
        QCOMPARE(firstEvent().mid(2, 8), record(0));
        QCOMPARE(nextEvent(), QByteArray::fromHex("8106") + record(1).left(3));
        QCOMPARE(nextEvent().mid(2, 8), record(2));
    }

    // A refusal leaves the device as it was: asked again, it gives the event it was asked for.
    void errorReplyLeavesTheDeviceWhereItWas()
    {
        SimFault fault;
        fault.kind = SimFault::ErrorReply;
        fault.nth = 2;
        fault.count = 2;
        fault.target = 1;
        fault.errorCode = 0x8D;
        m_installation->addFault(fault);
        QCOMPARE(firstEvent().mid(2, 8), record(0));
        // nth 2 and count 2 refuse requests 2 and 3. Each refusal is a whole frame with a valid
        // CRC that carries the error code in byte 2, unlike silence or a damaged reply.
        for (int i = 0; i < 2; ++i) {
            const QByteArray refused = nextEvent();
            QCOMPARE(refused.left(3), QByteArray::fromHex("81168D"));
            QVERIFY(frameCrcValid(refused, kFamilyOstrel));
        }
        QCOMPARE(nextEvent().mid(2, 8), record(1));
    }

    void pauseCutsTheReplyAndTheRestArrivesLater()
    {
        // Far longer than the host's quiet window, so that even a host held up by a busy machine
        // reads before the pause is over.
        constexpr int kPauseMs = 1000;
        SimFault fault;
        fault.kind = SimFault::PauseInReply;
        // Bytes 0 to 3 come before the pause, 4 in all; the other 7 of the 11-byte event reply
        // come after it.
        fault.byteIndex = 3;
        fault.pauseMs = kPauseMs;
        m_installation->addFault(fault);
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        const QByteArray head = firstEvent();
        QCOMPARE(head.size(), 4);
        quint8 rest[64];
        quint32 got = 0;
        // The read must outlast the pause, so it may wait ten times as long. It still returns as
        // soon as the 7 bytes are there, though the buffer would take 64.
        m_rig->bridge.setTimeouts(10 * kPauseMs, 10);
        QCOMPARE(m_rig->bridge.read(m_rig->host.handle(), rest, sizeof rest, &got), int(UsbBridgeApi::kSuccess));
        QCOMPARE(int(got), 7);
        QVERIFY2(sinceRequest.elapsed() >= kPauseMs, qPrintable(QString::number(sinceRequest.elapsed())));
    }

    void unplugInTheMiddle()
    {
        SimFault fault;
        fault.kind = SimFault::Unplug;
        // The first two requests are answered as usual and the third finds the device gone.
        fault.nth = 3;
        m_installation->addFault(fault);
        QVERIFY(!firstEvent().isEmpty());
        QVERIFY(!nextEvent().isEmpty());
        QVERIFY(nextEvent().isEmpty());
        QCOMPARE(m_rig->host.lastStatus, int(SimulatedBridge::kDeviceIoFailed));
        // Starts at a value that cannot be right, so the 0 below must have been written by the
        // call. With nothing plugged in the count still succeeds.
        quint32 count = 9;
        QCOMPARE(m_rig->bridge.getNumDevices(&count), int(UsbBridgeApi::kSuccess));
        QCOMPARE(count, 0u);
        UsbBridgeApi::Handle handle = nullptr;
        QCOMPARE(m_rig->bridge.open(0, &handle), int(SimulatedBridge::kDeviceNotFound));
        // A handle opened before the unplugging reports an I/O failure, whereas opening anew
        // reports that no device is found.
        QCOMPARE(m_rig->bridge.setBaudRate(m_rig->host.handle(), 9600), int(SimulatedBridge::kDeviceIoFailed));
    }

    void unplugWakesAWaitingRead()
    {
        // The read may wait 5 s, well above the 2 s allowed below, so a read that merely ran into
        // its timeout would fail the test.
        m_rig->bridge.setTimeouts(5000, 500);
        QElapsedTimer timer;
        timer.start();
        QTimer::singleShot(50, [this] { m_rig->bridge.unplug(0); });
        quint8 buffer[16];
        quint32 got = 0;
        int status = 0;
        // The read blocks, so it gets its own thread: the timer that pulls the plug fires from
        // this thread's event loop, which qWait keeps running. status and got are the reader's
        // until join returns.
        std::thread reader([&] { status = m_rig->bridge.read(m_rig->host.handle(), buffer, sizeof buffer, &got); });
        while (!m_installation->isUnplugged())
            QTest::qWait(5);
        reader.join();
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(status, int(SimulatedBridge::kReadError));
    }

    void keyRemovedWhileRead()
    {
        m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 5));
        SimFault fault;
        fault.kind = SimFault::RemoveKeyWhileRead;
        // Counts page reads; the key query before them is not one. The pages at 0x0000 and 0x0020
        // arrive whole (2 + 32 + 1 = 35 bytes) and the one at 0x0040 is refused.
        fault.nth = 3;
        m_installation->addFault(fault);
        m_rig->host.openInterface();
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("03069b")).size(), 11);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("04000020"))).size(), 35);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("04002020"))).size(), 35);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("04004020"))).left(2), QByteArray("\x04\x45"));
        // 4 bytes is the answer to a key query with no key in place; with a key it has 11.
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("03069b")).size(), 4);
    }

    void keyRemovedWhileWrite()
    {
        m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 5));
        SimFault fault;
        fault.kind = SimFault::RemoveKeyWhileWrite;
        fault.nth = 2;
        m_installation->addFault(fault);
        m_rig->host.openInterface();
        const QByteArray page(32, 'k');
        // Page reads do not count towards the pull.
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("04000020"))).size(), 35);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("05000020") + page)).size(), 3);
        QCOMPARE(m_rig->host.exchange(interfaceFrame(QByteArray::fromHex("05002020") + page)).left(2),
                 QByteArray("\x04\x45"));
        QCOMPARE(m_rig->host.exchange(QByteArray::fromHex("03069b")).size(), 4);
        // The second write took the key away before its page was stored, so one page counts as
        // written.
        QCOMPARE(m_installation->interfaceBox().keyPagesWritten, 1);
    }

    void truncatedReply()
    {
        m_installation->insertKey(SimDallasKey::make(kDallasKeyFamily, 5));
        SimFault fault;
        fault.kind = SimFault::TruncateReply;
        fault.target = SimFault::kInterfaceTarget;
        fault.nth = 2;
        fault.byteIndex = 20;
        m_installation->addFault(fault);
        m_rig->host.openInterface();
        const QByteArray read = interfaceFrame(QByteArray::fromHex("04000020"));
        const QByteArray whole = m_rig->host.exchange(read);
        QCOMPARE(whole.size(), 35);
        QCOMPARE(m_rig->host.exchange(read), whole.left(20));
        // A page read names its address, so unlike an event request it can be repeated after a cut
        // reply and gives the same bytes.
        QCOMPARE(m_rig->host.exchange(read), whole);
    }

    void oneSpeedOnly()
    {
        m_lock->setSpeeds({2400});
        QVERIFY(firstEvent().isEmpty());
        // The lock did not answer at the speed init had opened; reopening the line at its own
        // speed is enough to reach it.
        m_rig->host.openBus(2400);
        QVERIFY(!firstEvent().isEmpty());
    }

    void replyTakesItsTransferTimeAtTheBaudRate_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("latencyMs");
        QTest::newRow("9600") << 9600 << 20;
        QTest::newRow("2400") << 2400 << 0;
    }

    // At 9600 baud the 164 bytes take 1640 * 1000 / 9600 = 170.8 ms, which with 20 ms latency
    // makes 190.8 ms; at 2400 baud they take 683.3 ms and there is no latency. The timing must be
    // set before the exchange, as init starts from an instant installation.
    void replyTakesItsTransferTimeAtTheBaudRate()
    {
        QFETCH(int, baud);
        QFETCH(int, latencyMs);
        SimTiming timing;
        timing.timeScale = 1.0;
        timing.latencyMs = latencyMs;
        m_installation->setTiming(timing);
        m_rig->host.openBus(quint32(baud));
        // Lock information: a 4-byte request and a 160-byte reply, 10 bits a byte.
        const double expectedMs = latencyMs + (4 + 160) * 10 * 1000.0 / baud;
        QElapsedTimer timer;
        timer.start();
        const QByteArray reply = m_rig->host.exchange(busFrame(1, QByteArray::fromHex("23"), kFamilyOstrel));
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(reply.size(), 160);
        // Never faster than the line; the upper bound leaves room for a busy machine.
        QVERIFY2(elapsed >= expectedMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(elapsed < expectedMs + 25 + 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void timeScaleShortensTheLine()
    {
        SimTiming timing;
        timing.timeScale = 0.01;
        // Unscaled, the latency alone would reach the 1000 ms limit below. At 0.01, latency and
        // transfer together come to about 17 ms, so both must be scaled to pass.
        timing.latencyMs = 1000;
        m_installation->setTiming(timing);
        m_rig->host.openBus(2400);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(m_rig->host.exchange(busFrame(1, QByteArray::fromHex("23"), kFamilyOstrel)).size(), 160);
        QVERIFY(timer.elapsed() < 1000);
    }

    void purgeAfterWriteKeepsTheReplyButDropsStaleBytes()
    {
        constexpr int kPauseMs = 30;
        SimFault fault;
        fault.kind = SimFault::PauseInReply;
        // Bytes 0 and 1 come before the pause, which leaves 9 bytes of the event reply to arrive
        // late.
        fault.byteIndex = 1;
        fault.pauseMs = kPauseMs;
        m_installation->addFault(fault);
        // The host takes the two bytes before the pause and no more, however late it reads.
        m_rig->host.send(busFrame(1, QByteArray::fromHex("6e000000"), kFamilyOstrel));
        quint8 head[2];
        quint32 got = 0;
        m_rig->bridge.setTimeouts(500, 500);
        QCOMPARE(m_rig->bridge.read(m_rig->host.handle(), head, sizeof head, &got), int(UsbBridgeApi::kSuccess));
        QCOMPARE(int(got), 2);
        // The line's clock is the one the pause runs on: after waiting it out, the rest of the cut
        // reply has arrived, whatever the load. The next exchange purges it first.
        QTest::qWait(2 * kPauseMs);
        // Had the 9 late bytes stayed in the receive buffer, they would be taken for the start of
        // this reply and the record would not match.
        QCOMPARE(nextEvent().mid(2, 8), record(1));
    }
};

// Runs the private slots under a QCoreApplication, whose event loop qWait and the single-shot
// timer need. The moc include below belongs to it, because the Q_OBJECT class is defined in a
// .cpp.
QTEST_GUILESS_MAIN(TestSimFaults)
#include "tst_simfaults.moc"
