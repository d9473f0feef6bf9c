/*
 * Checks the decoder that turns a stored link trace into lines a person can read. Each data row
 * hands a short trace to readLinkTrace and compares the lines that come back, with the padding
 * taken out; a last test looks at that padding alone. The decoder carries state from line to line:
 * the speed of the last open decides whether a frame is read as the bus's or the interface's, and
 * a reply is described with the help of the request before it. Rows that depend on either
 * therefore bring those earlier lines along.
 */
#include "link/linktracereader.h"

#include <QtTest>

namespace {

// The decoded lines with their runs of blanks made single, so that a case reads as one line.
QStringList decoded(const QString &trace)
{
    // Simplifying also trims the ends and shrinks the two blanks before a verdict, so the rows
    // below say nothing about alignment; descriptionsStartTheBytesInOneColumn calls readLinkTrace
    // itself for that reason.
    QStringList lines = readLinkTrace(trace.toUtf8());
    for (QString &line : lines)
        line = line.simplified();
    return lines;
}

} // namespace

// What a person reads from a trace: every line as the trace file holds it, and what it becomes.
// The frames are small, written by hand with their CRCs.
class TestLinkTraceReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with linesAreDecoded by the _data suffix and runs the test once per
    // row, so the two names must change together.
    void linesAreDecoded_data();
    void linesAreDecoded();
    void descriptionsStartTheBytesInOneColumn();
};

// A row may hold several trace lines, and expected lists one entry for every line that comes out.
// Rows are decoded in separate calls, so no speed or request passes from one to the next, and a
// row without an open line is read as bus traffic.
void TestLinkTraceReader::linesAreDecoded_data()
{
    QTest::addColumn<QString>("trace");
    QTest::addColumn<QStringList>("expected");

    // Bus requests: the device from the address, the command, and the family whose seed the CRC
    // was made with.
    QTest::newRow("keypad identify, Pavora")
        << "     101.8 > 7E 04 A4 82" << QStringList{"101.8 > keypad: identify, Pavora 7E 04 A4 82"};
    // Same address and command as the row above; only the CRC differs, 91 instead of 82, and that
    // alone changes the family named.
    QTest::newRow("keypad identify, Ostrel")
        << "     102.0 > 7E 04 A4 91" << QStringList{"102.0 > keypad: identify, Ostrel 7E 04 A4 91"};
    QTest::newRow("lock identify, Kelvra")
        << "       5.0 > 03 04 A4 A4" << QStringList{"5.0 > lock 3: identify, Kelvra 03 04 A4 A4"};
    QTest::newRow("next event, Kelvra two users")
        << "       5.0 > 02 04 7E 2B" << QStringList{"5.0 > lock 2: next event (6E/7E), Kelvra (2 users) 02 04 7E 2B"};
    // This command is sealed with a seed of its own, so the text names the seed where other
    // requests name a family.
    QTest::newRow("end of keypad read")
        << "       5.0 > 7E 04 A3 C6" << QStringList{"5.0 > keypad: end of keypad read, end-of-read seed 7E 04 A3 C6"};
    QTest::newRow("CRC of no family")
        << "       5.0 > 01 04 A4 00" << QStringList{"5.0 > lock 1: identify, CRC of no family 01 04 A4 00"};
    // The entry number is printed in decimal: 0x11 becomes 17.
    QTest::newRow("users-log entry")
        << "       5.0 > 01 05 2C 11 4C" << QStringList{"5.0 > lock 1: users-log entry 17, Ostrel 01 05 2C 11 4C"};
    // The area is shown in hex, offset and count in decimal: the bytes 10 20 before the CRC give
    // offset 16 and count 32.
    QTest::newRow("memory read")
        << "       5.0 > 7E 0A BC 00 01 00 00 10 20 37"
        << QStringList{"5.0 > keypad: memory read area 0x100 offset 16 count 32, Ostrel 7E 0A BC 00 01 00 00 10 20 37"};
    QTest::newRow("wake-up") << "       0.4 > FF" << QStringList{"0.4 > wake-up FF"};

    // Replies, read with the request they answer.
    QTest::newRow("identification")
        << "     102.0 > 7E 04 A4 91\n     127.2 < FE 06 A4 15 4B 01 02 14 8E  taken crc=checked"
        << QStringList{"102.0 > keypad: identify, Ostrel 7E 04 A4 91",
                       "127.2 < keypad: identification, firmware 2.20 taken crc=checked FE 06 A4 15 4B 01 02 14 8E"};
    // A reply carries the device's address with the top bit set: 0x81 is lock 1, 0xFE the keypad
    // at 0x7E. The verdict moves in front of the bytes.
    QTest::newRow("error, command not supported")
        << "      10.0 < 81 16 8A 02  taken crc=checked"
        << QStringList{"10.0 < lock 1: error 0x8A (command not supported) taken crc=checked 81 16 8A 02"};
    QTest::newRow("error, bad argument")
        << "      10.0 < 81 16 8B 5C  late crc=absent"
        << QStringList{"10.0 < lock 1: error 0x8B late crc=absent 81 16 8B 5C"};
    QTest::newRow("no data") << "      10.0 < FE 80 78  taken crc=checked"
                             << QStringList{"10.0 < keypad: no data taken crc=checked FE 80 78"};
    // The second byte tells the replies apart: AD confirms the pair that was asked for, while the
    // 06 of the next row is a plain event record.
    QTest::newRow("first event of a confirmed pair")
        << "       5.0 > 01 06 6E 00 00 3B\n      30.0 < 81 AD 19 06 0C 11 2A 05 08 0D 3C  joined crc=checked"
        << QStringList{"5.0 > lock 1: first event (6E/7E), Ostrel 01 06 6E 00 00 3B",
                       "30.0 < lock 1: first event, pair confirmed joined crc=checked 81 AD 19 06 0C 11 2A 05 08 0D 3C"};
    QTest::newRow("event record")
        << "       5.0 > 01 04 7E 08\n      30.0 < 81 06 19 06 0C 11 2A 05 08 0D 54  taken crc=checked"
        << QStringList{"5.0 > lock 1: next event (6E/7E), Ostrel 01 04 7E 08",
                       "30.0 < lock 1: event record taken crc=checked 81 06 19 06 0C 11 2A 05 08 0D 54"};
    // With no request line before it, the decoder cannot say what is answered and writes a
    // question mark. The sender is still read from 0x82.
    QTest::newRow("rejected reply") << "      30.0 < 82 06 19  rejected foreign crc=unknown"
                                    << QStringList{"30.0 < lock 2: reply to ?, 3 bytes rejected foreign crc=unknown 82 06 19"};
    QTest::newRow("silence") << "     625.0 < -  no reply" << QStringList{"625.0 < no reply"};

    // The interface's own frames, after an open at its speed.
    QTest::newRow("interface version")
        << "       0.1 open 19200\n       0.2 > 03 08 84\n       9.0 < 05 08 01 05 E6  taken crc=checked"
        << QStringList{"0.1 open at 19200 baud (interface)", "0.2 > interface: version query 03 08 84",
                       "9.0 < interface: reply to version query, 5 bytes taken crc=checked 05 08 01 05 E6"};
    // At 19200 baud the first byte is the frame's length and not an address: 04 here, for four
    // bytes in all.
    QTest::newRow("interface refusal")
        << "       0.1 open 19200\n       9.0 < 04 45 01 DB  taken crc=checked"
        << QStringList{"0.1 open at 19200 baud (interface)", "9.0 < interface: refused (0x01) taken crc=checked 04 45 01 DB"};
    QTest::newRow("key query, no key")
        << "       0.1 open 19200\n       0.2 > 03 06 F5\n       9.0 < 04 06 00 4B  taken crc=checked"
        << QStringList{"0.1 open at 19200 baud (interface)", "0.2 > interface: key query 03 06 F5",
                       "9.0 < interface: no key in the reader taken crc=checked 04 06 00 4B"};
    // The byte after the command is reported as the key's family; a four-byte answer with 00
    // there, as in the row above, means no key.
    QTest::newRow("key query, a key")
        << "       0.1 open 19200\n       0.2 > 03 06 F5\n       9.0 < 0B 06 0C 11 22 33 44 55 66 77 CF  taken crc=checked"
        << QStringList{"0.1 open at 19200 baud (interface)", "0.2 > interface: key query 03 06 F5",
                       "9.0 < interface: key of family 0x0C taken crc=checked 0B 06 0C 11 22 33 44 55 66 77 CF"};
    // The page address spans two bytes, high byte first: 01 20 is 0x120, or 288.
    QTest::newRow("key page read")
        << "       0.1 open 19200\n       0.2 > 06 04 01 20 20 75"
        << QStringList{"0.1 open at 19200 baud (interface)", "0.2 > interface: read key page at 288 06 04 01 20 20 75"};
    // The later open switches the reading back: 02 is lock 2 again and not a length.
    QTest::newRow("back on the bus")
        << "       0.1 open 19200\n       0.2 close\n       0.3 open 9600\n       0.4 > 02 04 A4 C5"
        << QStringList{"0.1 open at 19200 baud (interface)", "0.2 close", "0.3 open at 9600 baud (bus)",
                       "0.4 > lock 2: identify, Ostrel 02 04 A4 C5"};
    QTest::newRow("open that failed") << "       0.1 open 2400 failed"
                                      << QStringList{"0.1 open at 2400 baud (bus), failed"};

    // Hidden bytes stay hidden: nothing is made of them, not even a family.
    QTest::newRow("hidden wrap frame")
        << "       0.1 open 19200\n       0.2 > 13 03 ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **"
        << QStringList{"0.1 open at 19200 baud (interface)",
                       "0.2 > interface: wrap 13 03 ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** ** **"};
    // The family comes from the CRC, which is hidden here, so the text says so instead of
    // reporting a CRC of no family.
    QTest::newRow("hidden secure read")
        << "      20.0 > 7E 0B B4 ** ** ** ** ** ** ** **"
        << QStringList{"20.0 > keypad: secure memory read, family hidden 7E 0B B4 ** ** ** ** ** ** ** **"};
    QTest::newRow("hidden wrap key")
        << "       5.0 > 7E 04 A2 4C\n      30.0 < FE 06 A2 ** ** ** ** **  taken crc=checked"
        << QStringList{"5.0 > keypad: wrap key, Ostrel 7E 04 A2 4C",
                       "30.0 < keypad: reply to wrap key, 8 bytes taken crc=checked FE 06 A2 ** ** ** ** **"};
    // With even the first byte hidden there is no sender to name; only the count of markers is
    // left to report.
    QTest::newRow("hidden reply, all of it")
        << "      30.0 < ** ** ** ** **  rejected short crc=checked"
        << QStringList{"30.0 < hidden, 5 bytes rejected short crc=checked ** ** ** ** **"};
    // Discarded bytes are counted but not decoded, although 81 would name a lock if this were a
    // reply.
    QTest::newRow("discarded") << "      40.0 x 81 06" << QStringList{"40.0 x discarded, 2 bytes 81 06"};
    QTest::newRow("discarded hidden") << "      40.0 x ** ** **" << QStringList{"40.0 x discarded, 3 bytes ** ** **"};

    // What is no frame comes through as it is.
    QTest::newRow("heading")
        << "# 2026-12-15T18:13:13: audit download, target 0x7e on \"Halvex USB Interface\" (USB bridge, v1.5)"
        << QStringList{"# 2026-12-15T18:13:13: audit download, target 0x7e on \"Halvex USB Interface\" (USB bridge, v1.5)"};
    QTest::newRow("note") << "    1234.5 # secure read: the clear reply does not echo the request"
                          << QStringList{"1234.5 # secure read: the clear reply does not echo the request"};
    // The empty line after the text yields no entry, so one line is expected and not two.
    QTest::newRow("other text") << "not a trace line\n\n" << QStringList{"not a trace line"};
}

void TestLinkTraceReader::linesAreDecoded()
{
    QFETCH(QString, trace);
    QFETCH(QStringList, expected);
    QCOMPARE(decoded(trace), expected);
}

// The three descriptions differ in length, from a wake-up to a memory read, so their bytes line up
// only if the decoder pads the shorter ones.
void TestLinkTraceReader::descriptionsStartTheBytesInOneColumn()
{
    const QStringList lines = readLinkTrace("       0.4 > FF\n"
                                            "     101.8 > 7E 04 A4 82\n"
                                            "    1005.5 > 7E 0A BC 00 01 00 00 10 20 37\n");
    QCOMPARE(lines.size(), 3);
    const int column = lines.at(0).indexOf(QLatin1String("FF"));
    // indexOf gives -1 for missing text, and without this check three lines lacking their bytes
    // would compare as equal.
    QVERIFY(column > 0);
    QCOMPARE(lines.at(1).indexOf(QLatin1String("7E 04")), column);
    QCOMPARE(lines.at(2).indexOf(QLatin1String("7E 0A")), column);
}

QTEST_GUILESS_MAIN(TestLinkTraceReader)
#include "tst_linktracereader.moc"
