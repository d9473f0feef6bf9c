/*
 * Checks the block layer below the record decoder: building a blank key image, the check word
 * rule, and joining the blocks into one data area. An image has 64 blocks of 128 bytes, 126 of
 * data and a two-byte check word. extractDallasDataArea strips the check words, notes blocks that
 * fail but keeps their data, and stops at the first block filled with 0x55. Positions in the area
 * and in the image therefore differ by two bytes per block passed.
 */
#include "audit/dallasimage.h"
#include "audit/dallastestimage.h"

#include <QtTest>

using namespace audit;

namespace {

// Adds big-endian 16-bit words independently of dallasBlockTotal, so the two can be compared. The
// size must be even. The sum is not cut here; callers reduce it to 16 bits.
quint32 wordSum(const quint8 *bytes, int size)
{
    quint32 sum = 0;
    for (int i = 0; i < size; i += 2)
        sum += quint32(bytes[i]) * 256 + bytes[i + 1];
    return sum;
}

} // namespace

class TestDallasImage : public QObject
{
    Q_OBJECT

private slots:
    void blankImage_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("lockNumber");
        QTest::newRow("Pavora lock 3") << 0x01 << 3;
        QTest::newRow("Pavora lock 1") << 0x01 << 1;
        QTest::newRow("Kelvra lock 1") << 0x21 << 1;
    }

    void blankImage()
    {
        QFETCH(int, family);
        QFETCH(int, lockNumber);
        const DallasKeyImage key = buildDallasKeyImage(quint8(family), quint8(lockNumber));
        QCOMPARE(key.pageCount, 256);
        const quint8 *block = key.bytes.data();

        QByteArray expected = QByteArray::fromHex("4155445400010020000001000300");
        expected[4] = char(family);
        expected[11] = char(lockNumber);
        // The header check word is copied from the image itself, so this comparison says nothing
        // about it. The sum over the first 32 bytes below is what proves it.
        expected[8] = char(block[8]);
        expected[9] = char(block[9]);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(block), 14), expected);
        for (int i = 13; i < 126; ++i)
            QCOMPARE(int(block[i]), 0);

        QCOMPARE(quint16(wordSum(block, 32)), quint16(0xFFFF));
        QCOMPARE(quint16(wordSum(block, 128)), quint16(0xFFFF));
        QCOMPARE(dallasBlockTotal(block), quint16(0xFFFF));
        for (int i = 128; i < 8192; ++i)
            QCOMPARE(int(key.bytes[i]), 0x55);
    }

    void knownHeaderCheckWord()
    {
        // The words of 41 55 44 54 01 01 00 20 00 00 01 03 03 00: 0x4155 + 0x4454 + 0x0101 +
        // 0x0020 + 0x0103 + 0x0300 = 0x8ACD, so the header check word is 0x7532.
        const DallasKeyImage key = buildDallasKeyImage(0x01, 3);
        QCOMPARE(int(key.bytes[8]), 0x75);
        QCOMPARE(int(key.bytes[9]), 0x32);
    }

    // The total is the 16-bit sum of all words, check word included. 0x1234 + 0xEDCB = 0xFFFF
    // passes, and 0x1234 + 0xEDCC = 0x10000 wraps to 0x0000 and passes too.
    void checkRule_data()
    {
        QTest::addColumn<int>("checkWord");
        QTest::addColumn<bool>("accepted");
        // Data: one word 0x1234, the rest zero.
        QTest::newRow("total 0xFFFF") << 0xEDCB << true;
        QTest::newRow("total 0x0000") << 0xEDCC << true;
        QTest::newRow("total 0xFFFE") << 0xEDCA << false;
        QTest::newRow("total 0x0001") << 0xEDCD << false;
        QTest::newRow("check word zero") << 0x0000 << false;
    }

    void checkRule()
    {
        QFETCH(int, checkWord);
        QFETCH(bool, accepted);
        std::array<quint8, 128> block{};
        block[40] = 0x12;
        block[41] = 0x34;
        block[126] = quint8(checkWord >> 8);
        block[127] = quint8(checkWord);
        QCOMPARE(dallasBlockTotalAccepted(dallasBlockTotal(block.data())), accepted);
    }

    void totalWrapsAtSixteenBits()
    {
        std::array<quint8, 128> block;
        block.fill(0xFF);
        // 64 words of 0xFFFF sum to 0x3FFFC0: low 16 bits 0xFFC0.
        QCOMPARE(dallasBlockTotal(block.data()), quint16(0xFFC0));
    }

    void failedBlockIsKept()
    {
        DallasTestImage writer;
        // Area position 300 is offset 48 of block 2, since 2 * 126 = 252, and in the image it is
        // 304. Writing there makes the area three blocks long.
        writer.put(300, QByteArray("marker"));
        DallasImage image = writer.image();
        image[128 * 2 + 127] ^= 0x02;
        const DallasDataArea area = extractDallasDataArea(image);
        QCOMPARE(area.failedBlocks, QVector<int>{2});
        QCOMPARE(area.length, 3 * 126);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(area.bytes.data()) + 300, 6),
                 QByteArray("marker"));
    }

    void fillBlockEndsTheDataArea_data()
    {
        QTest::addColumn<int>("fillBlock");
        QTest::newRow("block 0") << 0;
        QTest::newRow("block 1") << 1;
        QTest::newRow("block 7") << 7;
        QTest::newRow("block 63") << 63;
    }

    void fillBlockEndsTheDataArea()
    {
        QFETCH(int, fillBlock);
        DallasTestImage writer;
        // A byte at the very end makes the writer fill all 64 blocks, so the fill block placed
        // below is the sole reason for a shorter area.
        writer.put(kDallasDataAreaCapacity - 1, QByteArray(1, '\x01'));
        // Each block carries its number plus one, so a block that was read never looks like the
        // zeros expected behind the end. Offset 50 keeps clear of the 32-byte header in block 0.
        for (int block = 0; block < 64; ++block)
            writer.put(block * 126 + 50, QByteArray(1, char(block + 1)));
        DallasImage image = writer.image();
        std::fill(image.begin() + fillBlock * 128, image.begin() + (fillBlock + 1) * 128, 0x55);
        // A later block that fails its check is never looked at.
        if (fillBlock + 1 < 64)
            image[(fillBlock + 1) * 128] ^= 0xFF;

        const DallasDataArea area = extractDallasDataArea(image);
        QCOMPARE(area.length, 126 * fillBlock);
        QVERIFY(area.failedBlocks.isEmpty());
        for (int block = 0; block < 64; ++block)
            QCOMPARE(int(area.at(block * 126 + 50)), block < fillBlock ? block + 1 : 0);
        // The buffer stays readable up to the full image size, beyond the capacity of 8064, and
        // must be zero behind the area's length.
        for (int i = area.length; i < 8192; ++i)
            QCOMPARE(int(area.at(i)), 0);
    }

    void fullImageGivesTheWholeCapacity()
    {
        DallasTestImage writer;
        writer.put(kDallasDataAreaCapacity - 1, QByteArray(1, '\x7F'));
        const DallasDataArea area = extractDallasDataArea(writer.image());
        QCOMPARE(area.length, 8064);
        QCOMPARE(int(area.at(8063)), 0x7F);
        QCOMPARE(int(area.at(8064)), 0);
    }
};

QTEST_GUILESS_MAIN(TestDallasImage)
#include "tst_dallasimage.moc"
