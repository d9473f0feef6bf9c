/*
 * Exercises EarlierAudit, which holds the audit of an earlier download so that a new one can stop
 * where the two meet. The helpers build device information blocks and numbered eight-byte records,
 * and documentWith puts them into an AuditDocument from which an EarlierAudit is made. The tests
 * follow the order of use: is it the same device, how many records are stored, does the end of
 * what was just read match the newest stored records, and what does the buffer hold after joining.
 * Records run newest first throughout, so in kEarlier 100 is the newest and 104 the oldest.
 */
#include "acquire/core/earlieraudit.h"
#include "audit/auditdocument.h"
#include "link/lockbus.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int kRecord = 8;
// The identification text follows the six bytes of the download time. The lock positions below
// count from the start of this text, hence their 6 + n.
constexpr int kKeypadAreaAt = 6;
// Lock text positions 32 (serial) and 43 (name) of the identification text, for a plain ASCII text.
constexpr int kLockSerialAt = 6 + 32;
// Eleven bytes separate the two fields: the nine characters of OS0004101 fill 38 to 46, two blanks
// follow, and the name starts at 49.
constexpr int kLockNameAt = 6 + 43;

QByteArray infoBlock(const QByteArray &keypadText, const QByteArray &serial = QByteArray(),
                     const QByteArray &name = QByteArray())
{
    // The block has its full size from the start, and each replace swaps equal lengths, so later
    // offsets stay valid. A keypad text may take at most 32 bytes, from 6 to 37; with lock fields
    // present, the blanks would overwrite anything longer.
    QByteArray block(AuditDocument::kDeviceInfoSize, '\0');
    // The download time differs from one download to the next and plays no part.
    block.replace(0, 6, QByteArray::fromHex("190304050607"));
    block.replace(kKeypadAreaAt, keypadText.size(), keypadText);
    // A keypad block passes neither field and keeps its zeros here. A name alone still brings the
    // blanks, so the "no serial" row gets a serial of blanks, not of zeros.
    if (!serial.isEmpty() || !name.isEmpty()) {
        // The lock information block: blanks between its fields, as a lock sends it.
        block.replace(kLockSerialAt, 60, QByteArray(60, ' '));
        block.replace(kLockSerialAt, serial.size(), serial);
        block.replace(kLockNameAt, name.size(), name);
    }
    return block;
}

QByteArray lockBlock(const QByteArray &serial, const QByteArray &name = "OSTRL",
                     const QByteArray &keypadText = "OSTREL v3.10.004 250612")
{
    return infoBlock(keypadText, serial, name);
}

// Record n: eight bytes that differ from every other n.
QByteArray record(int n)
{
    // The number goes into bytes 2 and 3, high byte first: 300 gives 19 06 01 2c 0a 0b 0c 02. It
    // must lie within 0 to 65535 to stay distinct. The fixed bytes keep a record from ever being
    // all zero, which would end the stored audit.
    return QByteArray::fromHex("1906") + QByteArray(1, char(n / 256)) + QByteArray(1, char(n % 256))
           + QByteArray::fromHex("0a0b0c02");
}

QByteArray records(const QVector<int> &numbers)
{
    QByteArray bytes;
    for (int n : numbers)
        bytes += record(n);
    return bytes;
}

std::unique_ptr<AuditDocument> documentWith(const QByteArray &audit, const QByteArray &info = QByteArray())
{
    auto document = std::make_unique<AuditDocument>();
    // The copies have no bounds check: audit and info must fit the arrays of the document. An
    // empty info copies nothing and leaves deviceInfo as constructed.
    std::copy(audit.begin(), audit.end(), document->deviceAudit.begin());
    std::copy(info.begin(), info.end(), document->deviceInfo.begin());
    return document;
}

// Two more than the three records of the longest anchor, so the join tests can tell the anchor
// from the older records behind it.
const QVector<int> kEarlier = {100, 101, 102, 103, 104};

} // namespace

class TestEarlierAudit : public QObject
{
    Q_OBJECT

private slots:
    void sameDevice_data();
    void sameDevice();
    void storedRecordsEndAtTheFirstZeroRecord();
    void deviceOfFileSource_data();
    void deviceOfFileSource();
    void anchorMatched_data();
    void anchorMatched();
    void joinBehind_data();
    void joinBehind();
};

void TestEarlierAudit::sameDevice_data()
{
    QTest::addColumn<int>("earlierDevice");
    QTest::addColumn<QByteArray>("earlierInfo");
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("currentInfo");
    QTest::addColumn<bool>("same");
    const int keypad = KEYPAD_ADDRESS;
    // Stands for a lock whose address is not known. It matches a lock target at any address if
    // serial and name agree, but never the keypad.
    const int anyLock = EarlierAudit::kUnknownLock;
    const QByteArray lock = lockBlock("OS0004101");
    const QByteArray keypadInfo = infoBlock("OSTREL v3.10.004 250612");
    QTest::newRow("same lock at its address") << 1 << lock << 1 << lock << true;
    QTest::newRow("same lock, time delay and users changed")
        << 2 << lock << 2 << QByteArray(lock).replace(6 + 57, 4, "1005").replace(85, 4, "CC45") << true;
    // Offsets 63 and 85 lie in the lock area behind the name, so serial and name stay as they
    // were. The edit works on a copy, because the other rows still need the unchanged lock.
    QTest::newRow("same lock, another keypad in front") << 1 << lock << 1 << lockBlock("OS0004101", "OSTRL", "PAVORA v2.15MAIN 150325") << true;
    QTest::newRow("lock of a file, any address") << anyLock << lock << 4 << lock << true;
    QTest::newRow("another address") << 1 << lock << 2 << lock << false;
    QTest::newRow("another serial") << 1 << lock << 1 << lockBlock("OS0004102") << false;
    QTest::newRow("another name") << 1 << lock << 1 << lockBlock("OS0004101", "PAVRA") << false;
    // Two blocks that are equal byte for byte still do not count as the same device when the
    // identifying text is blank. The last row expects the same of a keypad.
    QTest::newRow("no serial") << 1 << lockBlock("", "OSTRL") << 1 << lockBlock("", "OSTRL") << false;
    QTest::newRow("keypad audit, lock target") << keypad << keypadInfo << 1 << lock << false;
    QTest::newRow("lock audit, keypad target") << 1 << lock << keypad << keypadInfo << false;
    QTest::newRow("lock of a file, keypad target") << anyLock << lock << keypad << keypadInfo << false;
    QTest::newRow("same keypad") << keypad << keypadInfo << keypad << keypadInfo << true;
    QTest::newRow("keypad of another firmware") << keypad << keypadInfo << keypad << infoBlock("OSTREL v3.11.004 250801") << false;
    QTest::newRow("keypad identification unread") << keypad << infoBlock("") << keypad << infoBlock("") << false;
}

void TestEarlierAudit::sameDevice()
{
    QFETCH(int, earlierDevice);
    QFETCH(QByteArray, earlierInfo);
    QFETCH(int, target);
    QFETCH(QByteArray, currentInfo);
    QFETCH(bool, same);
    // The temporary document is gone when this statement ends, so the check below must not depend
    // on it.
    const EarlierAudit earlier(*documentWith(records(kEarlier), earlierInfo), quint8(earlierDevice));
    QCOMPARE(earlier.isSameDevice(reinterpret_cast<const quint8 *>(currentInfo.constData()), quint8(target)), same);
}

// The download writes zeros after the last event; a record a decoder takes as the end of the
// audit ('&' in byte 6) is still one the device sent, and a fresh download would hold it too.
void TestEarlierAudit::storedRecordsEndAtTheFirstZeroRecord()
{
    const QByteArray endLike = QByteArray::fromHex("1906010203042603");
    const QByteArray stored = records({1, 2}) + endLike + record(3);
    // Record 4 stands behind the zero record and must not be counted: 1, 2, endLike and 3 make
    // four. Index 2, counted from zero, is then endLike.
    const EarlierAudit earlier(*documentWith(stored + QByteArray(8, '\0') + record(4)), 1);
    QCOMPARE(earlier.eventCount(), 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(earlier.record(2)), kRecord), endLike);

    auto full = std::make_unique<AuditDocument>();
    // With no zero record anywhere, the count must stop at the end of the array.
    full->deviceAudit.fill(0x11);
    QCOMPARE(EarlierAudit(*full, 1).eventCount(), AuditDocument::kDeviceAuditSize / kRecord);
    QCOMPARE(EarlierAudit(AuditDocument(), 1).eventCount(), 0);
}

void TestEarlierAudit::deviceOfFileSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("device");
    // The source bytes are those a stored audit carries: 0x7E and 0x11 lead to the keypad, 0 and 1
    // to a lock of unknown address. As a signed number 0x90 is -112, so it falls on the lock side.
    QTest::newRow("keypad") << 0x7E << int(KEYPAD_ADDRESS);
    QTest::newRow("a lock") << 1 << int(EarlierAudit::kUnknownLock);
    QTest::newRow("empty table") << 0 << int(EarlierAudit::kUnknownLock);
    // decodeDeviceInfo reads the byte as a signed number: above 0x7F it is a lock.
    QTest::newRow("0x90") << 0x90 << int(EarlierAudit::kUnknownLock);
    QTest::newRow("0x11") << 0x11 << int(KEYPAD_ADDRESS);
}

void TestEarlierAudit::deviceOfFileSource()
{
    QFETCH(int, source);
    QFETCH(int, device);
    QCOMPARE(int(EarlierAudit::deviceOfFileSource(quint8(source))), device);
}

void TestEarlierAudit::anchorMatched_data()
{
    QTest::addColumn<QVector<int>>("earlier");
    QTest::addColumn<QVector<int>>("read");
    // The number of records at the end of the read that equal the start of the earlier audit, at
    // most the anchor length. For 7, 100, 101 it is 2. For 100, 101, 7 it is 0, since the run no
    // longer reaches the end, and for 100, 101, 100 the last record starts a new run of 1.
    QTest::addColumn<int>("matched");
    QTest::newRow("nothing read") << kEarlier << QVector<int>{} << 0;
    QTest::newRow("a new record") << kEarlier << QVector<int>{7} << 0;
    QTest::newRow("the newest") << kEarlier << QVector<int>{7, 100} << 1;
    QTest::newRow("the newest two") << kEarlier << QVector<int>{7, 100, 101} << 2;
    QTest::newRow("met") << kEarlier << QVector<int>{7, 8, 100, 101, 102} << 3;
    QTest::newRow("met at once") << kEarlier << QVector<int>{100, 101, 102} << 3;
    QTest::newRow("broken run") << kEarlier << QVector<int>{100, 101, 7} << 0;
    QTest::newRow("newest repeated") << kEarlier << QVector<int>{100, 100} << 1;
    QTest::newRow("run starts again") << kEarlier << QVector<int>{100, 101, 100} << 1;
    QTest::newRow("not in order") << kEarlier << QVector<int>{101, 102} << 0;
    QTest::newRow("two earlier events") << QVector<int>{100, 101} << QVector<int>{7, 100, 101} << 2;
    QTest::newRow("one earlier event") << QVector<int>{100} << QVector<int>{7, 100} << 1;
    QTest::newRow("no earlier events") << QVector<int>{} << QVector<int>{7, 8} << 0;
}

void TestEarlierAudit::anchorMatched()
{
    QFETCH(QVector<int>, earlier);
    QFETCH(QVector<int>, read);
    QFETCH(int, matched);
    const EarlierAudit audit(*documentWith(records(earlier)), 1);
    // The anchor is three records long, or shorter when fewer are stored; the rows with one and
    // two earlier events reach a full match with 1 and 2.
    QCOMPARE(audit.anchorLength(), std::min(3, earlier.size()));
    const QByteArray bytes = records(read);
    QCOMPARE(audit.anchorMatched(reinterpret_cast<const quint8 *>(bytes.constData()), read.size()), matched);
}

void TestEarlierAudit::joinBehind_data()
{
    QTest::addColumn<int>("newCount");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("all") << 2 << 15000 << QVector<int>{1, 2, 100, 101, 102, 103, 104};
    QTest::newRow("nothing new") << 0 << 15000 << kEarlier;
    // The limit counts new and earlier records together and the new ones come first: with 2 new
    // and a maximum of 4, only 100 and 101 still fit.
    QTest::newRow("oldest dropped") << 2 << 4 << QVector<int>{1, 2, 100, 101};
    QTest::newRow("new only") << 2 << 2 << QVector<int>{1, 2};
}

void TestEarlierAudit::joinBehind()
{
    QFETCH(int, newCount);
    QFETCH(int, maximum);
    QFETCH(QVector<int>, expected);
    const EarlierAudit earlier(*documentWith(records(kEarlier)), 1);
    // What the read left: the new records, then the earlier newest it met, then stale bytes.
    QByteArray buffer(AuditDocument::kDeviceAuditSize, char(0x5A));
    // With newCount 0 the buffer starts directly with 100, the case where nothing happened since
    // the earlier download.
    const QByteArray read = records({1, 2}).left(newCount * kRecord) + records({100, 101, 102});
    buffer.replace(0, read.size(), read);
    // Taken after the replace, which may move the bytes of the buffer and leave an older pointer
    // dangling.
    auto *bytes = reinterpret_cast<quint8 *>(buffer.data());
    QCOMPARE(earlier.joinBehind(bytes, buffer.size(), newCount, maximum), expected.size());
    const QByteArray joined = records(expected);
    QCOMPARE(buffer.left(joined.size()), joined);
    // Everything behind the joined records must be zero, because a zero record marks the end of an
    // audit. In the "new only" row this includes the three anchor records, which would otherwise
    // remain as events beyond the maximum.
    QCOMPARE(buffer.mid(joined.size()), QByteArray(buffer.size() - joined.size(), '\0'));
}

// These tests need no application object or event loop. The include below brings in the
// meta-object code, which a Q_OBJECT class defined in a source file requires.
QTEST_APPLESS_MAIN(TestEarlierAudit)
#include "tst_earlieraudit.moc"
