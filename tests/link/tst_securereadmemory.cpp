/*
 * Runs secureReadMemory against a simulated interface box and keypad that share one USB bridge. A
 * read goes to the box at 19200 baud to wrap the request, to the keypad at 2400 baud, and back to
 * the box to unwrap the reply. The simulation tells the two apart by baud rate alone, and its
 * switches make either side refuse, stay silent or answer wrongly. The tests check the result, the
 * frames sent at each speed and that the link ends up back at the bus speed.
 */
#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linkexchange.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QtTest>

#include <memory>
#include <set>

namespace {
// Every part has its own values, so a code used in the wrong place cannot match by accident.
const SecurityCodes kCodes{{0xA1, 0xA2, 0xA3, 0xA4}, {0x0B, 0x0C, 0x0D}, {0x1B, 0x1C, 0x1D}};
const WrapKey kWrapKey{0x11, 0x22, 0x33, 0x44};
constexpr quint32 kInterfaceBaud = 19200;
// Must agree with the LinkSpeed::Bus2400 the fixture opens and reads with, as frames are sorted by
// this rate.
constexpr quint32 kBusBaud = 2400;

// Index last is included: in an 11-byte request the CRC sits at index 10 and covers 0 to 9.
quint8 crcOf(const QByteArray &bytes, int last, quint8 seed)
{
    return computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, last, seed);
}

QByteArray withCrc(QByteArray body, quint8 seed)
{
    return body + char(crcOf(body, body.size() - 1, seed));
}

// The interface's transformation, as far as this test needs one: the same on both ways.
QByteArray scramble(const QByteArray &bytes, const WrapKey &key)
{
    QByteArray out = bytes;
    // XOR with a key byte and a position byte undoes itself when applied twice. With kWrapKey the
    // first mask is 0x11 ^ 0x5A = 0x4B, so 0x01 becomes 0x4A and then 0x01 again. The position
    // part keeps equal bytes from repeating every four.
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(quint8(out[i]) ^ key[size_t(i % 4)] ^ quint8(0x5A + i));
    return out;
}

// An interface box with a keypad behind it. The box wraps and unwraps for callers that give its
// access code; the keypad answers a wrapped read of its memory with the bytes it holds, wrapped
// again, provided the request carries the identification code of the family and the family's CRC.
struct SecureBus
{
    // Used both as the keypad's CRC seed and to choose its identification code. Fixture::read
    // passes the same value on, so setting it before a read changes both sides together.
    quint8 familyCode = FamilyKelvra;
    QByteArray memory = QByteArray::fromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    bool refuseWrap = false;
    bool refuseUnwrap = false;
    bool silentInterface = false;
    // Clear bytes the interface adds after the data it unwraps.
    int extraClearBytes = 0;
    // The keypad echoes a random byte other than the one it was sent.
    bool wrongEcho = false;
    // Sent in place of the keypad's answer once a request has passed the frame checks; empty means
    // no override.
    QByteArray lockReplyOverride;
    // Replaces the answer to an unwrap whose access code was accepted; wraps are still answered
    // normally.
    QByteArray unwrapReplyOverride;
    QVector<QByteArray> clearRequests; // the keypad's view of every request it accepted

    // Anything not sent at the interface's rate reaches the keypad, so a request sent before the
    // speed change would be read by the wrong device.
    QVector<FakePiece> respond(const FakeFrame &frame)
    {
        const QByteArray &f = frame.bytes;
        if (frame.baud == kInterfaceBaud)
            return interfaceAnswer(f);
        return keypadAnswer(f);
    }

    // Reads a request laid out as length, command, access code at 2 to 5, key at 6 to 9, count at
    // 10 and payload from 11. Command 0x03 wraps, and everything else is treated as an unwrap.
    QVector<FakePiece> interfaceAnswer(const QByteArray &f)
    {
        if (silentInterface)
            return {};
        const QByteArray access(reinterpret_cast<const char *>(kCodes.interfaceAccess.data()), 4);
        const bool wrap = f.at(1) == 0x03;
        // A wrong access code and a switched-on refusal give the same 04 45 06 reply, so a test
        // that meets a refusal it did not ask for should look at the code sent.
        if (f.mid(2, 4) != access || (wrap && refuseWrap) || (!wrap && refuseUnwrap))
            return {{0, withCrc(QByteArray::fromHex("044506"), 0x15)}};
        if (!wrap && !unwrapReplyOverride.isEmpty())
            return {{0, unwrapReplyOverride}};
        WrapKey key;
        std::copy(f.begin() + 6, f.begin() + 10, key.begin());
        // The cast matters because char may be signed, and a count above 127 would turn negative.
        const int n = quint8(f.at(10));
        QByteArray payload = scramble(f.mid(11, n), key);
        if (!wrap)
            payload += QByteArray(extraClearBytes, char(0x77));
        // Length, command and CRC add 3 to the payload: a wrapped request of 7 bytes gives 10, an
        // unwrapped whole block of 4 + 32 gives 39.
        return {{0, withCrc(QByteArray(1, char(payload.size() + 3)) + f.at(1) + payload, 0x15)}};
    }

    // Stays silent on a wrong size, address, command or CRC, as for a frame not meant for it.
    QVector<FakePiece> keypadAnswer(const QByteArray &f)
    {
        if (f.size() != 11 || quint8(f.at(0)) != KEYPAD_ADDRESS || quint8(f.at(2)) != 0xB4
            || quint8(f.at(10)) != crcOf(f, 9, familyCode))
            return {};
        // The clear request is the random byte, three identification bytes, the block, the offset
        // and the count.
        const QByteArray clear = scramble(f.mid(3, 7), kWrapKey);
        // Recorded before the identification code is checked, so a request that fails that check
        // is counted as well.
        clearRequests.append(clear);
        if (!lockReplyOverride.isEmpty())
            return {{0, lockReplyOverride}};
        const IdentificationCode &id = kCodes.identificationFor(familyCode);
        if (clear.mid(1, 3) != QByteArray(reinterpret_cast<const char *>(id.data()), 3))
            return {};
        const int offset = quint8(clear.at(5));
        const int count = quint8(clear.at(6));
        // The answer repeats the first four clear bytes, random byte and identification code,
        // ahead of the data. Offset 5 and count 7 give the memory bytes 05 to 0B.
        QByteArray data = clear.left(4) + memory.mid(offset, count);
        // Flipping a bit guarantees a mismatch, where a newly drawn byte might happen to be equal.
        if (wrongEcho)
            data[0] = char(quint8(data.at(0)) ^ 0x01);
        return {{0, withCrc(QByteArray::fromHex("FE00B4") + scramble(data, kWrapKey), familyCode)}};
    }
};

// Wires bridge, simulated devices and link together. The device callback captures this, so a
// fixture must stay where it was built. Members are destroyed in reverse order, which lets the
// bridge outlive the object that puts it in use.
struct Fixture
{
    FakeUsbBridge bridge;
    SecureBus bus;
    std::unique_ptr<BridgeInUse> inUse;
    DeviceLink link;

    Fixture()
    {
        bridge.addDevice("Interface", [this](const FakeFrame &frame) { return bus.respond(frame); });
        // Created after the device is registered and before openLink, which needs the bridge in
        // use to find it.
        inUse = std::make_unique<BridgeInUse>(&bridge);
        openLink(link, LinkSpeed::Bus2400);
    }
    // Also runs when a failed QCOMPARE returns early, so one failing test does not leave its link
    // open.
    ~Fixture() { closeLink(link); }

    // The final 2 is the number of attempts, on which the frame counts expected below depend.
    int read(quint8 *reply, int capacity, quint8 offset, quint8 count)
    {
        return secureReadMemory(link, reply, capacity, kCodes, kWrapKey, 0x01, offset, count, bus.familyCode,
                                LinkSpeed::Bus2400, 2);
    }

    // The count of one open handle also catches a speed change that opened a second handle without
    // closing the first.
    bool leftAtBusSpeed() const
    {
        return link.usbHandle && bridge.openHandles() == 1 && bridge.baudOf(link.usbHandle) == kBusBaud
            && bridge.dtrOf(link.usbHandle) == 0;
    }
};
}

class TestSecureReadMemory : public QObject
{
    Q_OBJECT

private slots:
    void readsThroughTheWrapping_data()
    {
        QTest::addColumn<int>("familyCode");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::newRow("Kelvra, whole block") << int(FamilyKelvra) << 0 << 32;
        QTest::newRow("Ostrel, other identification code") << int(FamilyOstrel) << 0 << 32;
        QTest::newRow("Pavora, a piece") << int(FamilyPavora) << 5 << 7;
    }

    void readsThroughTheWrapping()
    {
        QFETCH(int, familyCode);
        QFETCH(int, offset);
        QFETCH(int, count);
        Fixture fixture;
        fixture.bus.familyCode = quint8(familyCode);

        quint8 reply[128] = {};
        const int result = fixture.read(reply, int(sizeof reply), quint8(offset), quint8(count));
        // The unwrap reply holds length, command, R, the identification code, the data and a CRC.
        QCOMPARE(result, 3 + 4 + count);
        // The first three bytes are the keypad reply's own header; the clear payload follows from
        // index 3, which puts the random byte at 3, the code at 4 and the data at 7.
        QCOMPARE(int(reply[0]), 0xFE);
        QCOMPARE(int(reply[2]), 0xB4);
        const IdentificationCode &id = kCodes.identificationFor(quint8(familyCode));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + 4), 3),
                 QByteArray(reinterpret_cast<const char *>(id.data()), 3));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + 7), count), fixture.bus.memory.mid(offset, count));
        QCOMPARE(fixture.bus.clearRequests.size(), 1);
        QCOMPARE(int(reply[3]), int(quint8(fixture.bus.clearRequests.first().at(0))));
        QVERIFY(fixture.leftAtBusSpeed());
    }

    // The lock reply just fits the caller's buffer; the clear bytes, one fewer than the lock
    // reply minus its header, end inside it.
    void copiesNoFurtherThanTheBuffer()
    {
        Fixture fixture;
        constexpr int kCapacity = 3 + 4 + 32 + 1;
        quint8 reply[kCapacity + 8];
        std::fill(std::begin(reply), std::end(reply), quint8(0xCC));
        QCOMPARE(fixture.read(reply, kCapacity, 0, 32), 39);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + 7), 32), fixture.bus.memory);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + kCapacity), 8), QByteArray(8, char(0xCC)));
    }

    // An interface that hands back more clear bytes than the buffer holds is cut short.
    void longUnwrapReplyIsCutToTheBuffer()
    {
        Fixture fixture;
        constexpr int kCapacity = 3 + 4 + 32 + 1;
        fixture.bus.extraClearBytes = 21;
        // An uncut copy would end at index 60, inside the 72 bytes here, so an overrun would show
        // in the guard.
        quint8 reply[kCapacity + 32];
        std::fill(std::begin(reply), std::end(reply), quint8(0xCC));
        // The result is the full length of the clear reply, 60, though the buffer holds 40, so a
        // caller must not take it as the number of bytes stored.
        QCOMPARE(fixture.read(reply, kCapacity, 0, 32), 3 + 4 + 32 + 21);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + 7), 32), fixture.bus.memory);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply + kCapacity), 32), QByteArray(32, char(0xCC)));
        QVERIFY(fixture.leftAtBusSpeed());
    }

    // The keypad's error reply is its answer: handed back as it came, not taken for silence.
    void keypadErrorReplyIsTheAnswer()
    {
        Fixture fixture;
        const QByteArray refusal = withCrc(QByteArray::fromHex("FE168C"), fixture.bus.familyCode);
        fixture.bus.lockReplyOverride = refusal;
        quint8 reply[128] = {};
        QCOMPARE(fixture.read(reply, int(sizeof reply), 0, 32), refusal.size());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), refusal.size()), refusal);
        // One frame at each rate: the request was wrapped and sent once, and the error reply was
        // neither unwrapped nor asked for again.
        QCOMPARE(fixture.bridge.framesAt(kBusBaud).size(), 1);
        QCOMPARE(fixture.bridge.framesAt(kInterfaceBaud).size(), 1);
        QVERIFY(fixture.leftAtBusSpeed());
    }

    // A clear reply that does not echo the random byte sent answers another request: the read is
    // made again with a new random byte, and fails when no attempt echoes.
    void clearReplyMustEchoTheRequest()
    {
        Fixture fixture;
        fixture.bus.wrongEcho = true;
        quint8 reply[128] = {};
        QCOMPARE(fixture.read(reply, int(sizeof reply), 0, 32), 0);
        QCOMPARE(fixture.bus.clearRequests.size(), 2);
        QCOMPARE(fixture.bridge.framesAt(kBusBaud).size(), 2);
        // Each of the two attempts costs a wrap and an unwrap, because a new random byte needs a
        // new wrapping.
        QCOMPARE(fixture.bridge.framesAt(kInterfaceBaud).size(), 4);
        QVERIFY(fixture.leftAtBusSpeed());
    }

    void refusedWrapSendsNothingOnTheBus()
    {
        Fixture fixture;
        fixture.bus.refuseWrap = true;
        quint8 reply[128] = {};
        QCOMPARE(fixture.read(reply, int(sizeof reply), 0, 32), 0);
        QVERIFY(fixture.bridge.framesAt(kBusBaud).isEmpty());
        // A refusal is a definite answer, so the wrap is not tried a second time.
        QCOMPARE(fixture.bridge.framesAt(kInterfaceBaud).size(), 1);
        QVERIFY(fixture.leftAtBusSpeed());
    }

    // The frame counts show which step is repeated. A silent box gets the wrap twice; a silent or
    // cut-off keypad gets the same wrapped request twice after one wrap; a cut unwrap reply
    // repeats the unwrap alone, giving one wrap and two unwraps. A refused unwrap is not repeated.
    void failuresLeaveTheLinkAtBusSpeed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("busFrames");
        QTest::addColumn<int>("interfaceFrames");
        QTest::newRow("silent interface") << "silent" << int(UsbLinkError::NoReply) << 0 << 2;
        QTest::newRow("unwrap refused") << "refuseUnwrap" << 0 << 1 << 2;
        QTest::newRow("lock reply too short to unwrap") << "shortLock" << int(FrameError::NoWholeFrame) << 2 << 1;
        QTest::newRow("unwrap reply too short") << "shortUnwrap" << int(FrameError::NoWholeFrame) << 1 << 3;
        QTest::newRow("silent keypad") << "silentKeypad" << int(UsbLinkError::NoReply) << 2 << 1;
    }

    void failuresLeaveTheLinkAtBusSpeed()
    {
        QFETCH(QString, fault);
        QFETCH(int, expected);
        QFETCH(int, busFrames);
        QFETCH(int, interfaceFrames);
        Fixture fixture;
        // A fault name without a branch here leaves the simulation healthy, and the read then
        // returns 39 and fails the comparison.
        if (fault == "silent")
            fixture.bus.silentInterface = true;
        else if (fault == "refuseUnwrap")
            fixture.bus.refuseUnwrap = true;
        else if (fault == "shortLock")
            fixture.bus.lockReplyOverride = QByteArray::fromHex("FE00B400");
        else if (fault == "shortUnwrap")
            fixture.bus.unwrapReplyOverride = QByteArray::fromHex("2A02");
        else if (fault == "silentKeypad")
            fixture.bus.familyCode = FamilyPavora; // the request goes out with another CRC seed

        quint8 reply[128];
        std::fill(std::begin(reply), std::end(reply), quint8(0xCC));
        // Here the caller's family must differ from the keypad's, so the value cannot be taken
        // from the bus as in the other rows.
        const quint8 familyCode = fault == "silentKeypad" ? quint8(FamilyKelvra) : fixture.bus.familyCode;
        const int result = secureReadMemory(fixture.link, reply, int(sizeof reply), kCodes, kWrapKey, 0x01, 0, 32,
                                            familyCode, LinkSpeed::Bus2400, 2);
        QCOMPARE(result, expected);
        QCOMPARE(fixture.bridge.framesAt(kBusBaud).size(), busFrames);
        QCOMPARE(fixture.bridge.framesAt(kInterfaceBaud).size(), interfaceFrames);
        QVERIFY(fixture.leftAtBusSpeed());
    }

    void drawsAFreshRandomByteEachCall()
    {
        Fixture fixture;
        std::set<int> randoms;
        quint8 reply[128];
        for (int call = 0; call < 8; ++call)
            QCOMPARE(fixture.read(reply, int(sizeof reply), 0, 4), 11);
        const QVector<QByteArray> wraps = fixture.bridge.framesAt(kInterfaceBaud);
        for (const QByteArray &frame : wraps) {
            // Unwrap requests are skipped because their byte 11 is scrambled; in a wrap request it
            // is the clear random byte.
            if (frame.at(1) == 0x03)
                randoms.insert(quint8(frame.at(11)));
        }
        QCOMPARE(fixture.bus.clearRequests.size(), 8);
        // Two distinct values are enough, since independent draws may repeat. It also ensures the
        // set is not empty before rbegin is read.
        QVERIFY2(randoms.size() > 1, "eight reads sent the same R");
        // The set is ordered, so its last element is the largest; 255 must never be drawn.
        QVERIFY(*randoms.rbegin() <= 254);
    }
};

QTEST_GUILESS_MAIN(TestSecureReadMemory)
#include "tst_securereadmemory.moc"
