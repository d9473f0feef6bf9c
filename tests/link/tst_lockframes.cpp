/*
 * Checks the functions that build request frames, byte for byte, against expected frames kept in
 * one table. Each row pairs a callable that fills a buffer with the frame it must produce, and the
 * same rows drive a second test that varies the capacity. Two further tests compare one request
 * under two family codes and push data lengths across the 255-byte limit. Interface frames open
 * with their length, bus frames with an address and then the length; that length counts the CRC
 * too.
 */
#include "link/crc8.h"
#include "link/lockbus.h"
#include "link/lockframes.h"

#include <QtTest>

#include <functional>

namespace {
using Builder = std::function<int(quint8 *buffer, int capacity)>;

// The values run on from one array to the next, so two fields that changed places show up in a
// frame: in the wrapFrame row the access code is 01 to 04, the key 05 to 08, then the count 07 and
// the data 10 to 70.
const AccessCode kAccess{0x01, 0x02, 0x03, 0x04};
const WrapKey kWrapKey{0x05, 0x06, 0x07, 0x08};
const IdentificationCode kIdentification{0x31, 0x32, 0x33};
const quint8 kSevenBytes[] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70};
const quint8 kKeyPage[32] = {0xAA, 0xBB};

// Builds into a zeroed buffer and cuts it to the length reported, so a refused frame comes back
// empty. The buffer stays at kMaximumFrameLength whatever the capacity, so a larger capacity would
// let a builder write past its end.
QByteArray run(const Builder &build, int capacity = kMaximumFrameLength)
{
    QByteArray buffer(kMaximumFrameLength, '\0');
    const int length = build(reinterpret_cast<quint8 *>(buffer.data()), capacity);
    return buffer.left(length);
}

// The frame body followed by its CRC-8 from seed.
QByteArray withCrc(const QByteArray &body, quint8 seed)
{
    // computeCrc8 takes the first and the last index, both included, hence size - 1.
    const auto *bytes = reinterpret_cast<const quint8 *>(body.constData());
    return body + char(computeCrc8(bytes, 0, body.size() - 1, seed));
}

// One request. The size of expected doubles as the exact capacity the builder needs, which the
// buffer test relies on, so expected must hold the CRC as well.
struct Row
{
    const char *name;
    Builder build;
    QByteArray expected;
};

// Some rows spell out the CRC as a literal, which keeps them independent of computeCrc8; the
// others append it with withCrc, whose second argument is the seed. Interface requests use 0x15,
// bus requests the seed of their family, and endKeypadRead the byte passed to it.
QVector<Row> everyCommand()
{
    // The size is given explicitly because the page contains zero bytes, at which a plain C string
    // conversion would stop.
    const QByteArray keyPage(reinterpret_cast<const char *>(kKeyPage), sizeof kKeyPage);
    const QByteArray seven(reinterpret_cast<const char *>(kSevenBytes), sizeof kSevenBytes);
    // Multi-byte fields go high byte first. In 7E 0A BC 00 01 30 04 02 36 the address 0x0130 is
    // sent as 01 30, the offset 0x0402 as 04 02 and the count 54 as 36; the length 0A is these
    // nine bytes plus the CRC.
    return {
        {"queryInterfaceVersion", [](quint8 *b, int c) { return buildQueryInterfaceVersion(b, c); },
         QByteArray::fromHex("030884")},
        {"queryKey", [](quint8 *b, int c) { return buildQueryKey(b, c); }, QByteArray::fromHex("03069B")},
        {"readKeyBlock", [](quint8 *b, int c) { return buildReadKeyBlock(b, c, 0x1F, 0xE0); },
         withCrc(QByteArray::fromHex("06041FE020"), 0x15)},
        {"writeKeyBlock",
         [](quint8 *b, int c) { return buildWriteKeyBlock(b, c, 0x01, 0x20, kKeyPage, int(sizeof kKeyPage)); },
         withCrc(QByteArray::fromHex("2605012020") + keyPage, 0x15)},
        {"wrapFrame",
         [](quint8 *b, int c) { return buildWrapFrame(b, c, kAccess, kWrapKey, kSevenBytes, 7); },
         QByteArray::fromHex("13030102030405060708071020304050607053")},
        {"unwrapFrame",
         [](quint8 *b, int c) { return buildUnwrapFrame(b, c, kAccess, kWrapKey, kSevenBytes, 7); },
         withCrc(QByteArray::fromHex("1302010203040506070807") + seven, 0x15)},
        {"sendWakeUp", [](quint8 *b, int c) { return buildWakeUp(b, c); }, QByteArray::fromHex("FF")},
        {"identifyDevice keypad", [](quint8 *b, int c) { return buildIdentifyDevice(b, c, KEYPAD_ADDRESS, FamilyPavora); },
         QByteArray::fromHex("7E04A482")},
        {"identifyDevice lock 3", [](quint8 *b, int c) { return buildIdentifyDevice(b, c, 3, FamilyOstrel); },
         withCrc(QByteArray::fromHex("0304A4"), 0x15)},
        {"readWrapKey", [](quint8 *b, int c) { return buildReadWrapKey(b, c, FamilyKelvra); },
         withCrc(QByteArray::fromHex("7E04A2"), 0x6D)},
        {"endKeypadRead", [](quint8 *b, int c) { return buildEndKeypadRead(b, c, 0x01); },
         withCrc(QByteArray::fromHex("7E04A3"), 0x01)},
        {"readMemory", [](quint8 *b, int c) { return buildReadMemory(b, c, 0x00F0, 0, 32, FamilyOstrel); },
         QByteArray::fromHex("7E0ABC0000F000002067")},
        {"readMemory big-endian fields", [](quint8 *b, int c) { return buildReadMemory(b, c, 0x0130, 0x0402, 54, FamilyKelvraTwoUser); },
         withCrc(QByteArray::fromHex("7E0ABC000130040236"), 0xF5)},
        {"secureReadMemory request",
         [](quint8 *b, int c) { return buildSecureReadRequest(b, c, 0x9C, kIdentification, 0x01, 0x38, 0x38, FamilyKelvra); },
         withCrc(QByteArray::fromHex("7E0BB49C313233013838"), 0x6D)},
        {"readLockInfo", [](quint8 *b, int c) { return buildReadLockInfo(b, c, 2, FamilyOstrel); },
         withCrc(QByteArray::fromHex("020423"), 0x15)},
        {"pingLock", [](quint8 *b, int c) { return buildPingLock(b, c, 5, FamilyOstrel); },
         withCrc(QByteArray::fromHex("050426"), 0x15)},
        {"readUserLogEntry", [](quint8 *b, int c) { return buildReadUserLogEntry(b, c, 1, 103, FamilyOstrel); },
         withCrc(QByteArray::fromHex("01052C67"), 0x15)},
        {"readFirstEvent2D", [](quint8 *b, int c) { return buildReadFirstEvent2D(b, c, KEYPAD_ADDRESS, FamilyPavora); },
         withCrc(QByteArray::fromHex("7E062D0000"), 0xE1)},
        {"readFirstEvent6D", [](quint8 *b, int c) { return buildReadFirstEvent6D(b, c, 4, FamilyKelvra); },
         withCrc(QByteArray::fromHex("04066D0000"), 0x6D)},
        {"readFirstEvent6E", [](quint8 *b, int c) { return buildReadFirstEvent6E(b, c, 4, FamilyKelvra); },
         withCrc(QByteArray::fromHex("04076E000000"), 0x6D)},
        {"readNextEvent8D", [](quint8 *b, int c) { return buildReadNextEvent8D(b, c, KEYPAD_ADDRESS, FamilyPavora); },
         withCrc(QByteArray::fromHex("7E048D"), 0xE1)},
        {"readNextEvent7D", [](quint8 *b, int c) { return buildReadNextEvent7D(b, c, 1, FamilyKelvraTwoUser); },
         withCrc(QByteArray::fromHex("01047D"), 0xF5)},
        {"readNextEvent7E", [](quint8 *b, int c) { return buildReadNextEvent7E(b, c, 1, FamilyKelvraTwoUser); },
         withCrc(QByteArray::fromHex("01047E"), 0xF5)},
    };
}
}

// Lets a std::function travel through a test data column. It has to stand outside the anonymous
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Builder)

class TestLockFrames : public QObject
{
    Q_OBJECT

private slots:
    void requestBytes_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("expected");
        // The range-based for keeps the returned vector alive for the whole loop, so the row
        // references stay valid.
        for (const Row &row : everyCommand())
            QTest::newRow(row.name) << row.build << row.expected;
    }

    void requestBytes()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(run(build).toHex(' '), expected.toHex(' '));
    }

    // A builder given one byte too little writes nothing at all and reports 0; given exactly
    // enough it builds the whole frame.
    void tooSmallBufferIsLeftUntouched_data() { requestBytes_data(); }

    void tooSmallBufferIsLeftUntouched()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        const int length = expected.size();

        // Eight bytes beyond the frame act as a guard, and the 0xCC fill makes a stray write
        // visible, which zeros might hide.
        QByteArray buffer(length + 8, char(0xCC));
        auto *bytes = reinterpret_cast<quint8 *>(buffer.data());
        // For the one-byte wake-up this is a capacity of 0.
        QCOMPARE(build(bytes, length - 1), 0);
        QCOMPARE(buffer, QByteArray(length + 8, char(0xCC)));

        QCOMPARE(build(bytes, length), length);
        QCOMPARE(buffer.mid(length), QByteArray(8, char(0xCC)));
    }

    // Each pair differs in nothing but the family code, so a difference in the bytes can come from
    // nowhere else.
    void familyCodeChangesOnlyTheCrc_data()
    {
        QTest::addColumn<Builder>("first");
        QTest::addColumn<Builder>("second");
        QTest::newRow("identifyDevice")
            << Builder([](quint8 *b, int c) { return buildIdentifyDevice(b, c, 2, FamilyOstrel); })
            << Builder([](quint8 *b, int c) { return buildIdentifyDevice(b, c, 2, FamilyPavora); });
        QTest::newRow("readFirstEvent6E")
            << Builder([](quint8 *b, int c) { return buildReadFirstEvent6E(b, c, 2, FamilyKelvra); })
            << Builder([](quint8 *b, int c) { return buildReadFirstEvent6E(b, c, 2, FamilyKelvraTwoUser); });
        QTest::newRow("readMemory")
            << Builder([](quint8 *b, int c) { return buildReadMemory(b, c, 0x110, 54, 54, FamilyPavora); })
            << Builder([](quint8 *b, int c) { return buildReadMemory(b, c, 0x110, 54, 54, FamilyKelvra); });
    }

    void familyCodeChangesOnlyTheCrc()
    {
        QFETCH(Builder, first);
        QFETCH(Builder, second);
        const QByteArray a = run(first);
        const QByteArray b = run(second);
        QCOMPARE(a.size(), b.size());
        // Everything before the last byte must match, which proves that the family code is not
        // itself sent in the frame.
        QCOMPARE(a.chopped(1), b.chopped(1));
        // A CRC-8 started from two different seeds over the same bytes ends in two different
        // values, so inequality is certain here, not a matter of luck.
        QVERIFY(a.back() != b.back());
    }

    // The length byte counts the whole frame, so data that would push a frame past 255 bytes is
    // refused even with room to spare in the buffer.
    void framesLongerThanTheirLengthByteAreRefused()
    {
        // Both arrays are larger than any length tried, so neither the capacity nor a read past
        // the data can decide the outcome.
        quint8 data[300] = {};
        quint8 buffer[600];
        // Five header bytes, 249 data bytes and the CRC make 255, the largest value the length
        // byte holds; one more data byte would need 256.
        QCOMPARE(buildWriteKeyBlock(buffer, int(sizeof buffer), 0, 0, data, 249), 255);
        QCOMPARE(buildWriteKeyBlock(buffer, int(sizeof buffer), 0, 0, data, 250), 0);
        // The header is 11 bytes here: length, command, four access bytes, four key bytes and the
        // count. 11 + 243 + 1 is again 255.
        QCOMPARE(buildUnwrapFrame(buffer, int(sizeof buffer), kAccess, kWrapKey, data, 243), 255);
        QCOMPARE(buildUnwrapFrame(buffer, int(sizeof buffer), kAccess, kWrapKey, data, 244), 0);
        // A negative count must be refused too, before it can shrink the computed length.
        QCOMPARE(buildWrapFrame(buffer, int(sizeof buffer), kAccess, kWrapKey, data, -1), 0);
    }
};

QTEST_GUILESS_MAIN(TestLockFrames)
#include "tst_lockframes.moc"
