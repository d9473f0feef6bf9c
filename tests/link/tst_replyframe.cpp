/*
 * Checks how received bytes are judged as a reply: whole, short, long, damaged or from somebody
 * else. A ReplyShape describes the expected reply, the table feeds variations of two good frames
 * to judgeFrame, and one further test checks the index given to each peer. Bus replies are
 * recognised by their address and status bytes, interface replies by the length they open with.
 */
#include "link/crc8.h"
#include "link/lockbus.h"
#include "link/replyframe.h"

#include <QtTest>

namespace {

// Appends the CRC over all of bytes; the last index passed to computeCrc8 is included.
QByteArray sealed(const QByteArray &bytes, quint8 seed)
{
    return bytes + char(computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, bytes.size() - 1, seed));
}

// An event reply from lock 2, whose first byte is 0x82, the address with the top bit set. The
// minimum of 10 leaves out the CRC, so 11 bytes are needed when one is expected.
ReplyShape eventShape()
{
    ReplyShape shape;
    shape.address = 2;
    shape.crcSeed = FamilyOstrel;
    shape.minimumLength = 10;
    shape.noDataReply = true;
    return shape;
}

// A key page from the interface: length, command and 32 data bytes make the minimum of 34, and the
// CRC brings the length byte to 0x23, or 35.
ReplyShape keyPageShape()
{
    ReplyShape shape;
    shape.peer = ReplyShape::Peer::Interface;
    shape.crcSeed = 0x15;
    shape.minimumLength = 34;
    return shape;
}

} // namespace

// Both types travel through data columns, which needs these declarations in the global namespace
// ahead of the test class.
Q_DECLARE_METATYPE(FrameVerdict)
Q_DECLARE_METATYPE(ReplyShape)

class TestReplyFrame : public QObject
{
    Q_OBJECT

private slots:
    // Which bytes make one whole reply of the device addressed, with and without a CRC at the end.
    void judgesReplies_data()
    {
        QTest::addColumn<ReplyShape>("shape");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("withCrc");
        QTest::addColumn<FrameVerdict>("verdict");

        const ReplyShape event = eventShape();
        const QByteArray record = QByteArray::fromHex("8206150C1B0E05090503");
        const QByteArray event11 = sealed(record, FamilyOstrel);
        QByteArray damaged = event11;
        // Flips one bit in a data byte, 0x0E to 0x4E, and leaves address, status and length alone,
        // so the CRC alone can reveal it.
        damaged[5] = char(damaged.at(5) ^ 0x40);
        QByteArray statusToNoData = event11;
        // 0x80 in the second byte marks a reply without data. The frame still has 11 bytes, so it
        // must not pass for a short no-data reply followed by leftovers.
        statusToNoData[1] = char(0x80);

        QTest::newRow("event with its CRC") << event << event11 << true << FrameVerdict::Whole;
        QTest::newRow("event without a CRC, none expected") << event << record << false << FrameVerdict::Whole;
        QTest::newRow("event missing its CRC") << event << record << true << FrameVerdict::Short;
        QTest::newRow("event cut after six bytes") << event << event11.left(6) << true << FrameVerdict::Short;
        QTest::newRow("event cut, no CRC expected") << event << record.left(9) << false << FrameVerdict::Short;
        QTest::newRow("a data byte damaged") << event << damaged << true << FrameVerdict::BadCrc;
        QTest::newRow("status damaged to no data") << event << statusToNoData << true << FrameVerdict::BadCrc;
        // The CRC is valid for the seed, so the address alone makes this frame foreign.
        QTest::newRow("from another lock") << event << sealed(QByteArray::fromHex("8306150C1B0E05090503"), 0x15)
                                           << true << FrameVerdict::Foreign;
        // A no-data reply is complete at three bytes, far below the minimum of 10, because the
        // shape allows it.
        QTest::newRow("end of the trail") << event << sealed(QByteArray::fromHex("8280"), 0x15) << true
                                          << FrameVerdict::Whole;
        QTest::newRow("error reply") << event << sealed(QByteArray::fromHex("82168D"), 0x15) << true
                                     << FrameVerdict::Whole;
        // An error reply carries a code after the 0x16, so two bytes are not enough even when no
        // CRC is expected.
        QTest::newRow("error reply cut") << event << QByteArray::fromHex("8216") << false << FrameVerdict::Short;
        QTest::newRow("only the address") << event << QByteArray::fromHex("82") << true << FrameVerdict::Short;
        QTest::newRow("nothing") << event << QByteArray() << true << FrameVerdict::Short;
        QTest::newRow("CRC of another family") << event << sealed(record, FamilyPavora) << true
                                               << FrameVerdict::BadCrc;
        // With the flag off the same three bytes are measured against the ordinary minimum and
        // come out short.
        ReplyShape noNoData = event;
        noNoData.noDataReply = false;
        QTest::newRow("no data where a reply must carry data")
            << noNoData << sealed(QByteArray::fromHex("8280"), 0x15) << true << FrameVerdict::Short;

        const ReplyShape page = keyPageShape();
        const QByteArray pageFrame = sealed(QByteArray::fromHex("2304") + QByteArray(32, '\x5A'), 0x15);
        QTest::newRow("key page") << page << pageFrame << true << FrameVerdict::Whole;
        QTest::newRow("key page cut") << page << pageFrame.left(20) << true << FrameVerdict::Short;
        QTest::newRow("key page and more") << page << pageFrame + QByteArray::fromHex("0304") << true
                                           << FrameVerdict::Long;
        // A refusal opens with its own length 4 and is whole at that size, although the shape asks
        // for 34 bytes.
        QTest::newRow("refusal instead of a page") << page << sealed(QByteArray::fromHex("044502"), 0x15) << true
                                                   << FrameVerdict::Whole;
        // The length byte matches the eight bytes received; the minimum of the shape is what
        // fails.
        QTest::newRow("a page frame too short for a page")
            << page << sealed(QByteArray::fromHex("0804") + QByteArray(5, '\x5A'), 0x15) << true << FrameVerdict::Short;
        // A length of 2 cannot hold length, command and CRC, so it is no frame start and the
        // verdict is Foreign instead of Long.
        QTest::newRow("length byte below any frame") << page << QByteArray::fromHex("0204AA") << true
                                                     << FrameVerdict::Foreign;
        QByteArray pageDamaged = pageFrame;
        pageDamaged[10] = 0;
        QTest::newRow("key page damaged") << page << pageDamaged << true << FrameVerdict::BadCrc;
        // Without a CRC to check, the same damage goes unnoticed: length and shape are all that is
        // judged.
        QTest::newRow("key page damaged, no CRC expected") << page << pageDamaged << false << FrameVerdict::Whole;
    }

    void judgesReplies()
    {
        QFETCH(ReplyShape, shape);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, withCrc);
        QFETCH(FrameVerdict, verdict);
        QCOMPARE(judgeFrame(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size(), shape, withCrc),
                 verdict);
    }

    // A lock's index is its own address, the interface takes 0 and the keypad, whose address lies
    // outside the lock range, is mapped to the last index.
    void peersAreTheBoxTheLocksAndTheKeypad()
    {
        ReplyShape shape;
        shape.peer = ReplyShape::Peer::Interface;
        QCOMPARE(peerIndex(shape), 0);
        shape.peer = ReplyShape::Peer::Bus;
        for (quint8 lock = kFirstLockAddress; lock <= kLastLockAddress; ++lock) {
            shape.address = lock;
            QCOMPARE(peerIndex(shape), int(lock));
        }
        shape.address = KEYPAD_ADDRESS;
        QCOMPARE(peerIndex(shape), kLinkPeers - 1);
    }
};

QTEST_GUILESS_MAIN(TestReplyFrame)
#include "tst_replyframe.moc"
