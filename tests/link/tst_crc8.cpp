/*
 * Pins computeCrc8 to fixed results, one table row per input and start value, with the empty range
 * checked separately.
 */
#include "link/crc8.h"

#include <QtTest>

class TestCrc8 : public QObject
{
    Q_OBJECT

private slots:
    void vectors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("init");
        QTest::addColumn<int>("crc");
        QTest::newRow("check value") << QByteArray("123456789") << 0x00 << 0xA1;
        QTest::newRow("version query") << QByteArray::fromHex("0308") << 0x15 << 0x84;
        QTest::newRow("key query") << QByteArray::fromHex("0306") << 0x15 << 0x9B;
    }

    void vectors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, init);
        QFETCH(int, crc);
        const auto *data = reinterpret_cast<const quint8 *>(bytes.constData());
        // The last index is inclusive: the two bytes 03 08 go in as 0 to 1.
        QCOMPARE(int(computeCrc8(data, 0, bytes.size() - 1, quint8(init))), crc);
    }

    void emptyRangeGivesInit()
    {
        const quint8 byte = 0x55;
        // First index 1 lies past last index 0, so the start value must come back unchanged.
        QCOMPARE(int(computeCrc8(&byte, 1, 0, 0x6D)), 0x6D);
    }
};

QTEST_GUILESS_MAIN(TestCrc8)
#include "tst_crc8.moc"
