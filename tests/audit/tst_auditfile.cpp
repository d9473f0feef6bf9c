/*
 * Checks how audit files are written and read back: the layout byte by byte, the older layouts,
 * the label, and what happens with damaged, cut or unreadable input. Most tests fill a document
 * from a fixed seed, write it, change or cut the bytes, and read them into a second document. Two
 * rules run through them: the digest covers the main block alone, and a read that fails leaves an
 * empty document. The last tests do the same with files on disk, including paths that are not
 * regular files.
 */
#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Offsets of the device kind with an empty label.
constexpr int kSourceOffset = 3;
// A type byte, a reserved byte, the label length and the source byte come first, so the audit
// starts at 4. A label moves this and the later offsets by two bytes per character.
constexpr int kAuditOffset = 4;
// 4 + 130000 = 130004.
constexpr int kTimeLock1Offset = kAuditOffset + AuditDocument::kDeviceAuditSize;
// Three time locks (336), two period tables (480) and the daylight saving table (155) take 971
// bytes, so this is 130975.
constexpr int kInfoOffset = kTimeLock1Offset + 3 * 112 + 2 * 240 + 155;
// 131231. The 16 digest bytes follow this one byte, which gives the 131248 bytes of a file with an
// empty label.
constexpr int kFormatOffset = kInfoOffset + 256;

// Draws one number per byte from the shared generator, so the order in which blocks are filled
// decides their content.
template <std::size_t N>
void fillRandom(std::array<quint8, N> &block, QRandomGenerator &random)
{
    for (auto &byte : block)
        byte = quint8(random.bounded(256));
}

// The same seed gives the same document on each run, so a failure can be repeated. The user
// status, the event lists and usersLog keep their initial values.
std::unique_ptr<AuditDocument> randomDocument(bool fromDevice, quint32 seed)
{
    auto document = std::make_unique<AuditDocument>();
    QRandomGenerator random(seed);
    document->fromDevice = fromDevice;
    fillRandom(document->dallasImage, random);
    fillRandom(document->deviceAudit, random);
    fillRandom(document->timeLock1, random);
    fillRandom(document->timeLock2, random);
    fillRandom(document->timeLock3, random);
    fillRandom(document->closingPeriods, random);
    fillRandom(document->openingPeriods, random);
    fillRandom(document->dstTable, random);
    fillRandom(document->deviceInfo, random);
    // Differs from the initial 0, so a round trip that lost the format would be noticed.
    document->timeLockFormat = 1;
    return document;
}

// Every raw block that a file carries, in one array, to compare documents at once.
QByteArray rawBlocks(const AuditDocument &d)
{
    QByteArray out;
    auto add = [&out](const auto &block) { out.append(reinterpret_cast<const char *>(block.data()), int(block.size())); };
    add(d.dallasImage);
    add(d.deviceAudit);
    add(d.timeLock1);
    add(d.timeLock2);
    add(d.timeLock3);
    add(d.closingPeriods);
    add(d.openingPeriods);
    add(d.dstTable);
    add(d.deviceInfo);
    add(d.userStatus);
    // Has to stay the last byte: isEmptyState() chops it off before comparing.
    out.append(char(d.timeLockFormat));
    return out;
}

// Compares with a fresh document instead of with zeros, because the time locks and the user status
// are not zero when empty. The fresh bytes are built once, on the first call. The fromDevice flag
// is not looked at.
bool isEmptyState(const AuditDocument &document)
{
    static const QByteArray empty = [] {
        auto fresh = std::make_unique<AuditDocument>();
        return rawBlocks(*fresh).chopped(1); // without timeLockFormat, which clearing keeps
    }();
    return rawBlocks(document).chopped(1) == empty && document.events.isEmpty()
            && document.lockEvents.isEmpty() && document.keypadEvents.isEmpty();
}

QByteArray md5(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// A device-kind file of an older layout, built byte by byte.
QByteArray olderDeviceFile(quint8 type, int auditSize, quint8 source, const QByteArray &audit, char tableByte)
{
    // The format byte is missing here, so the digest follows the 256 info bytes directly and the
    // file is one byte shorter than a current one with the same audit size.
    QByteArray file;
    file.append(char(type)).append(char(0)).append(char(0));
    file.append(char(source));
    file.append(audit.left(auditSize));
    file.append(QByteArray(3 * 112 + 2 * 240 + 155, tableByte));
    file.append(QByteArray(256, 'i'));
    file.append(md5(audit.left(auditSize)));
    return file;
}

} // namespace

// Independent round trips and damage tests; the reader is given bytes directly except in the last
// three tests, which go through the file system.
class TestAuditFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyLabelSizes();
    void deviceRoundTrip();
    void dallasRoundTrip();
    void emptyDeviceStateRoundTrip();
    void sourceForTable_data();
    void sourceForTable();
    void changedBytes_data();
    void changedBytes();
    void olderLayouts_data();
    void olderLayouts();
    void formatByteSelectsLayoutOnlyWhenOne_data();
    void formatByteSelectsLayoutOnlyWhenOne();
    void signedSourceForInfo();
    void truncatedDallasFileAtEveryByte();
    void truncatedDeviceFileAtBoundaries();
    void missingDigestPositionsCountAsZero();
    void trailingBytesIgnored();
    void labelLength_data();
    void labelLength();
    void longLabelIsCut();
    void labelWithByteOrderMark();
    void labelStartingLikeAByteOrderMarkReadsBack_data();
    void labelStartingLikeAByteOrderMarkReadsBack();
    void failedReadLeavesEmptyDocumentAndKind_data();
    void failedReadLeavesEmptyDocumentAndKind();
    void randomInputNeverHalfFills();
    void fileOnDisk();
    void writeFailureSaysWhy();
    void onlyRegularFilesAreOpened();
};

void TestAuditFile::emptyLabelSizes()
{
    AuditDocument document;
    document.fromDevice = false;
    // 3 header bytes, 8192 image bytes and 16 digest bytes; this kind has neither a source nor a
    // format byte.
    QCOMPARE(AuditFile::write(document, QString(), 0).size(), 8211);
    document.fromDevice = true;
    QCOMPARE(AuditFile::write(document, QString(), 0).size(), 131248);
    // Labels are stored as UTF-16, two bytes per character, so "abc" adds 6.
    QCOMPARE(AuditFile::write(document, QStringLiteral("abc"), 0).size(), 131248 + 6);
}

void TestAuditFile::deviceRoundTrip()
{
    const auto saved = randomDocument(true, 11);
    const QString label = QStringLiteral("Download time and date: 21/03/2015 14.05.09");
    const QByteArray file = AuditFile::write(*saved, label, AuditFile::kSourceKeypad);
    QCOMPARE(quint8(file.at(0)), AuditFile::kTypeDevice);
    QCOMPARE(file.at(1), char(0));
    // The length byte counts bytes, not characters: 43 characters give 86.
    QCOMPARE(int(file.at(2)), label.size() * 2);
    // The low byte comes first, so the text is little-endian.
    QCOMPARE(file.mid(3, 2), QByteArray("D\0", 2));

    auto opened = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QVERIFY(result.valid);
    QCOMPARE(result.label, label);
    QVERIFY(result.sourceRead);
    QCOMPARE(result.source, AuditFile::kSourceKeypad);
    QVERIFY(result.formatByteRead);
    QVERIFY(opened->fromDevice);
    QCOMPARE(opened->timeLockFormat, quint8(1));
    QVERIFY(opened->deviceAudit == saved->deviceAudit);
    QVERIFY(opened->timeLock1 == saved->timeLock1);
    QVERIFY(opened->timeLock2 == saved->timeLock2);
    QVERIFY(opened->timeLock3 == saved->timeLock3);
    QVERIFY(opened->closingPeriods == saved->closingPeriods);
    QVERIFY(opened->openingPeriods == saved->openingPeriods);
    QVERIFY(opened->dstTable == saved->dstTable);
    QVERIFY(opened->deviceInfo == saved->deviceInfo);
    // A device file does not carry the key image.
    QVERIFY(std::all_of(opened->dallasImage.begin(), opened->dallasImage.end(), [](quint8 b) { return b == 0; }));
}

void TestAuditFile::dallasRoundTrip()
{
    const auto saved = randomDocument(false, 12);
    const QByteArray file = AuditFile::write(*saved, QStringLiteral("Übergabe €"), AuditFile::kSourceKeypad);
    // The label has 10 characters and takes 20 bytes, the umlaut and the euro sign two each like
    // the others.
    QCOMPARE(file.size(), 8211 + 20);
    QCOMPARE(quint8(file.at(0)), AuditFile::kTypeDallas);
    // The image starts at 3 + 20 = 23, and the digest is taken over its 8192 bytes without header
    // or label.
    QCOMPARE(file.right(16), md5(file.mid(23, 8192)));

    auto opened = std::make_unique<AuditDocument>();
    // Set to the opposite kind, so the read has to change it.
    opened->fromDevice = true;
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QVERIFY(result.valid);
    QVERIFY(result.isDallas());
    QVERIFY(!result.sourceRead);
    QCOMPARE(result.label, QStringLiteral("Übergabe €"));
    QVERIFY(!opened->fromDevice);
    QVERIFY(opened->dallasImage == saved->dallasImage);
    QVERIFY(std::all_of(opened->deviceAudit.begin(), opened->deviceAudit.end(), [](quint8 b) { return b == 0; }));
}

void TestAuditFile::emptyDeviceStateRoundTrip()
{
    AuditDocument document;
    document.fromDevice = true;
    const QByteArray file = AuditFile::write(document, QString(), AuditFile::kSourceNone);
    // An empty time lock is 0xFF in the file too, not zero.
    QCOMPARE(file.mid(kTimeLock1Offset, 3 * 112), QByteArray(3 * 112, char(0xFF)));

    auto opened = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QVERIFY(result.valid);
    QVERIFY(!result.hasEventSource());
    QCOMPARE(result.infoSource(), 0);
    QVERIFY(isEmptyState(*opened));
}

void TestAuditFile::sourceForTable_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("source");
    QTest::newRow("empty table") << 0 << QString() << 0;
    // The keypad is recognised by comparing the first row's device with the translated name passed
    // as third argument; another name gives 1, and an empty table gives 0.
    QTest::newRow("keypad first") << 3 << QStringLiteral("Tastiera") << 0x7E;
    QTest::newRow("lock 2 first") << 3 << QStringLiteral("Lock 2") << 1;
    // The name passed in is "Tastiera", so the English word does not match and counts as a lock.
    QTest::newRow("untranslated keypad") << 1 << QStringLiteral("Keypad") << 1;
}

void TestAuditFile::sourceForTable()
{
    QFETCH(int, rows);
    QFETCH(QString, device);
    QFETCH(int, source);
    QCOMPARE(int(AuditFile::sourceForTable(rows, device, QStringLiteral("Tastiera"))), source);
}

void TestAuditFile::changedBytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<bool>("accepted");
    // Label "ab": everything after the header lies 4 bytes further.
    QTest::newRow("type 4 becomes 3") << 0 << 3 << false;
    // 4 + 4 + 777 = 785. The digest covers this byte, so the file is refused.
    QTest::newRow("audit byte") << 4 + kAuditOffset + 777 << 0x5A << false;
    QTest::newRow("last audit byte") << 4 + kTimeLock1Offset - 1 << 0x01 << false;
    // 4 + 131231 + 1 + 15 = 131251, the last byte of the file.
    QTest::newRow("digest byte") << 4 + kFormatOffset + 1 + 15 << 0x00 << false;
    // From here on the changed bytes lie outside the block the digest covers, so the file is still
    // accepted with the changed value in it.
    QTest::newRow("label byte") << 3 << int('z') << true;
    QTest::newRow("reserved byte") << 1 << 0x33 << true;
    QTest::newRow("time-lock byte") << 4 + kTimeLock1Offset + 5 << 0x12 << true;
    QTest::newRow("info byte") << 4 + kInfoOffset + 40 << int('Q') << true;
    QTest::newRow("source byte") << 4 + kSourceOffset << 0x02 << true;
}

void TestAuditFile::changedBytes()
{
    QFETCH(int, offset);
    QFETCH(int, newValue);
    QFETCH(bool, accepted);
    const auto saved = randomDocument(true, 21);
    // Two bytes are fixed so that the new values 0x5A and 0x01 are sure to differ from them. The
    // other rows depend on the seed.
    saved->deviceAudit[777] = 0x11;
    saved->deviceAudit.back() = 0x00;
    QByteArray file = AuditFile::write(*saved, QStringLiteral("ab"), AuditFile::kSourceLock);
    // Without a real change the row would prove nothing, so this stops it if the seed or the
    // layout makes both values equal.
    QVERIFY(quint8(file.at(offset)) != quint8(newValue));
    file[offset] = char(newValue);

    auto opened = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QCOMPARE(result.valid, accepted);
    if (accepted)
        QVERIFY(opened->deviceAudit == saved->deviceAudit);
    else
        QVERIFY(isEmptyState(*opened));
}

void TestAuditFile::olderLayouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("auditSize");
    QTest::addColumn<int>("totalSize");
    // 4 + 45000 + 971 + 256 + 16 = 46247.
    QTest::newRow("type 2") << 2 << 45000 << 46247;
    QTest::newRow("type 3") << 3 << 130000 << 131247;
    QTest::newRow("type 0 reads as type 3") << 0 << 130000 << 131247;
    // As a signed byte 0x85 is -123, which is below 4, so the file is read without a format byte.
    QTest::newRow("negative type has no format byte") << 0x85 << 130000 << 131247;
}

void TestAuditFile::olderLayouts()
{
    QFETCH(int, type);
    QFETCH(int, auditSize);
    QFETCH(int, totalSize);
    QRandomGenerator random(31);
    QByteArray audit(130000, 0);
    for (char &byte : audit)
        byte = char(random.bounded(256));
    const QByteArray file = olderDeviceFile(quint8(type), auditSize, 1, audit, char(0x42));
    QCOMPARE(file.size(), totalSize);

    auto opened = std::make_unique<AuditDocument>();
    // Files of these layouts say nothing about the format, so the reader has to put it back to 0
    // instead of keeping what the document held.
    opened->timeLockFormat = 1;
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QVERIFY(result.valid);
    QVERIFY(!result.formatByteRead);
    QVERIFY(opened->fromDevice);
    QCOMPARE(opened->timeLockFormat, quint8(0));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(opened->deviceAudit.data()), auditSize), audit.left(auditSize));
    // A type 2 file fills 45000 of the 130000 bytes; the rest has to be zero. For the other rows
    // this range is empty.
    QVERIFY(std::all_of(opened->deviceAudit.begin() + auditSize, opened->deviceAudit.end(), [](quint8 b) { return b == 0; }));
    QVERIFY(std::all_of(opened->timeLock1.begin(), opened->timeLock1.end(), [](quint8 b) { return b == 0x42; }));
    QVERIFY(std::all_of(opened->dstTable.begin(), opened->dstTable.end(), [](quint8 b) { return b == 0x42; }));
    QVERIFY(std::all_of(opened->deviceInfo.begin(), opened->deviceInfo.end(), [](quint8 b) { return b == 'i'; }));
}

void TestAuditFile::formatByteSelectsLayoutOnlyWhenOne_data()
{
    QTest::addColumn<int>("formatByte");
    QTest::addColumn<int>("timeLockFormat");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    // A value other than 1 is not an error: the file stays valid and gets format 0.
    QTest::newRow("7") << 7 << 0;
}

void TestAuditFile::formatByteSelectsLayoutOnlyWhenOne()
{
    QFETCH(int, formatByte);
    QFETCH(int, timeLockFormat);
    AuditDocument saved;
    saved.fromDevice = true;
    QByteArray file = AuditFile::write(saved, QString(), 0);
    // Can be changed without a new digest, because the digest does not cover it.
    file[kFormatOffset] = char(formatByte);
    auto opened = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::read(file, *opened).valid);
    QCOMPARE(int(opened->timeLockFormat), timeLockFormat);
}

void TestAuditFile::signedSourceForInfo()
{
    AuditDocument saved;
    saved.fromDevice = true;
    QByteArray file = AuditFile::write(saved, QString(), 0x90);
    auto opened = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QVERIFY(result.valid);
    QCOMPARE(result.source, quint8(0x90));
    // The same byte is read in two ways: source keeps 0x90 = 144, while infoSource() takes it as
    // signed, 144 - 256 = -112.
    QCOMPARE(result.infoSource(), -112);
    QVERIFY(result.hasEventSource());
}

void TestAuditFile::truncatedDallasFileAtEveryByte()
{
    const auto saved = randomDocument(false, 41);
    const QByteArray file = AuditFile::write(*saved, QStringLiteral("x"), 0);
    // One document serves all the sizes, so anything left over from an earlier read would show up
    // in the next one.
    auto opened = std::make_unique<AuditDocument>();
    // The file has 3 + 2 + 8192 + 16 = 8213 bytes, so the lengths 0 to 8212 are tried.
    for (int size = 0; size < file.size(); ++size) {
        const AuditFile::ReadResult result = AuditFile::read(file.left(size), *opened);
        if (result.valid) {
            // Only possible when the missing digest positions are zero.
            QVERIFY2(file.mid(size).count(char(0)) == file.size() - size, qPrintable(QString::number(size)));
            QVERIFY(opened->dallasImage == saved->dallasImage);
        } else {
            QVERIFY2(isEmptyState(*opened), qPrintable(QString::number(size)));
        }
    }
}

void TestAuditFile::truncatedDeviceFileAtBoundaries()
{
    const auto saved = randomDocument(true, 42);
    const QByteArray file = AuditFile::write(*saved, QStringLiteral("xy"), AuditFile::kSourceLock);
    // Around the header and the label: the label takes bytes 3 to 6, the source is byte 7 and the
    // audit starts at 8.
    QVector<int> sizes = {0, 1, 2, 3, 4, 6, 7, 8};
    // Label "xy": the fields lie 4 bytes further than with an empty label.
    for (int boundary : {kAuditOffset, kTimeLock1Offset, kInfoOffset, kFormatOffset, kFormatOffset + 1})
        sizes << boundary + 3 << boundary + 4 << boundary + 5;
    // Steps of 4999 give 27 more lengths, spread over the whole file; trying each of its 131252
    // lengths would cost far more time.
    for (int size = 9; size < file.size(); size += 4999)
        sizes << size;
    // No exception is made here for a digest that ends in zero, unlike in the Dallas test, so this
    // length depends on the fixed seed.
    sizes << file.size() - 1;
    auto opened = std::make_unique<AuditDocument>();
    for (int size : sizes) {
        const AuditFile::ReadResult result = AuditFile::read(file.left(size), *opened);
        QVERIFY2(!result.valid, qPrintable(QString::number(size)));
        QVERIFY2(isEmptyState(*opened), qPrintable(QString::number(size)));
    }
}

void TestAuditFile::missingDigestPositionsCountAsZero()
{
    // Look for an image whose digest ends in a zero byte: the file without its last byte is
    // then still complete in every position that matters.
    auto saved = std::make_unique<AuditDocument>();
    saved->fromDevice = false;
    QByteArray file;
    // About one digest in 256 ends in zero, so 10000 attempts are ample. The counter goes into two
    // bytes, low byte first, which makes each image different.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        saved->dallasImage[0] = quint8(attempt);
        saved->dallasImage[1] = quint8(attempt >> 8);
        file = AuditFile::write(*saved, QString(), 0);
        if (file.endsWith(char(0)))
            break;
    }
    // Stops the test if the search found nothing, since the checks below would then mean something
    // else.
    QVERIFY(file.endsWith(char(0)));
    auto opened = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::read(file.chopped(1), *opened).valid);
    QVERIFY(opened->dallasImage == saved->dallasImage);
    // The counterpart: a last byte that is there and wrong is refused, so it is the zero that made
    // the shorter file valid.
    file[file.size() - 1] = 1;
    QVERIFY(!AuditFile::read(file, *opened).valid);
}

void TestAuditFile::trailingBytesIgnored()
{
    const auto saved = randomDocument(true, 51);
    // The reader takes its lengths from the layout and not from the end of the file, so the 5000
    // extra bytes do not shift the digest.
    const QByteArray file = AuditFile::write(*saved, QStringLiteral("l"), 1) + QByteArray(5000, char(0x77));
    auto opened = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::read(file, *opened).valid);
    QVERIFY(opened->deviceInfo == saved->deviceInfo);
}

void TestAuditFile::labelLength_data()
{
    QTest::addColumn<int>("lengthByte");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("as written") << 4 << true;
    // The length is a signed byte: 0xFC is -4 and 0x80 is -128.
    QTest::newRow("negative") << 0xFC << false;
    QTest::newRow("-128") << 0x80 << false;
    // The image would have to start at 3 + 100 and end with its digest at 8311, but the file has
    // 8215 bytes.
    QTest::newRow("too long") << 100 << false;
    // The image would start two bytes early, inside the label, so the digest no longer matches.
    QTest::newRow("too short") << 2 << false;
}

void TestAuditFile::labelLength()
{
    QFETCH(int, lengthByte);
    QFETCH(bool, accepted);
    const auto saved = randomDocument(false, 61);
    QByteArray file = AuditFile::write(*saved, QStringLiteral("ab"), 0);
    file[2] = char(lengthByte);
    auto opened = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult result = AuditFile::read(file, *opened);
    QCOMPARE(result.valid, accepted);
    QCOMPARE(isEmptyState(*opened), !accepted);
}

void TestAuditFile::longLabelIsCut()
{
    AuditDocument saved;
    const QString longLabel = QString(80, QChar('d'));
    QByteArray file = AuditFile::write(saved, longLabel, 0);
    // 80 characters would need 160 bytes. The signed length byte holds at most 127, and whole
    // characters of two bytes leave 126, which is 63 characters.
    QCOMPARE(int(file.at(2)), 126);
    AuditDocument opened;
    AuditFile::ReadResult result = AuditFile::read(file, opened);
    QVERIFY(result.valid);
    QCOMPARE(result.label, QString(63, QChar('d')));

    // A character outside the basic plane is not split in two.
    const QString surrogates = QString(62, QChar('e')) + QString::fromUcs4(U"\U0001F512") + QStringLiteral("f");
    file = AuditFile::write(saved, surrogates, 0);
    // The padlock takes two UTF-16 units, the 63rd and the 64th. Since the second no longer fits,
    // both are dropped and 62 units remain, 124 bytes.
    QCOMPARE(int(file.at(2)), 124);
    result = AuditFile::read(file, opened);
    QVERIFY(result.valid);
    QCOMPARE(result.label, QString(62, QChar('e')));
}

void TestAuditFile::labelWithByteOrderMark()
{
    AuditDocument saved;
    QByteArray file = AuditFile::write(saved, QStringLiteral("xyz"), 0);
    // Rewrite the label as big-endian with a byte-order mark.
    const QByteArray bigEndian("\xFE\xFF\0x\0y", 6);
    // The replacement is as long as the old label, 6 bytes, so the length byte and the place of
    // the image stay right.
    file.replace(3, 6, bigEndian);
    AuditDocument opened;
    const AuditFile::ReadResult result = AuditFile::read(file, opened);
    QVERIFY(result.valid);
    QCOMPARE(result.label, QStringLiteral("xy"));
    // The little-endian mark is dropped from the label as well, leaving two characters.
    file.replace(3, 6, QByteArray("\xFF\xFEq\0r\0", 6));
    QCOMPARE(AuditFile::read(file, opened).label, QStringLiteral("qr"));
}

// What is saved reads back the same, also when its first character is one the reader could
// take for a byte-order mark.
void TestAuditFile::labelStartingLikeAByteOrderMarkReadsBack_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    const QChar mark(0xFEFF);
    const QChar swapped(0xFFFE);
    // Stored low byte first, U+FEFF becomes FF FE and U+FFFE becomes FE FF, the two byte-order
    // marks, so without protection the reader would drop the character or swap the bytes.
    QTest::newRow("U+FEFF first") << QString(mark) + "abc" << QString(mark) + "abc";
    QTest::newRow("U+FFFE first") << QString(swapped) + "abc" << QString(swapped) + "abc";
    QTest::newRow("U+FEFF alone") << QString(mark) << QString(mark);
    QTest::newRow("U+FEFF twice") << QString(2, mark) + "x" << QString(2, mark) + "x";
    // A mark after the first character has no special meaning and needs no extra room.
    QTest::newRow("U+FEFF later") << "a" + QString(mark) << "a" + QString(mark);
    // The mark takes the room of one character.
    QTest::newRow("U+FEFF first, too long") << QString(mark) + QString(70, 'd') << QString(mark) + QString(61, 'd');
}

void TestAuditFile::labelStartingLikeAByteOrderMarkReadsBack()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    for (const bool fromDevice : {true, false}) {
        const auto saved = randomDocument(fromDevice, 7);
        const QByteArray file = AuditFile::write(*saved, label, 1);
        // The room taken by a protecting mark counts towards the limit: the mark, U+FEFF and 61
        // letters make 63 units, 126 bytes.
        QVERIFY(int(file.at(2)) <= 126);
        auto opened = std::make_unique<AuditDocument>();
        const AuditFile::ReadResult result = AuditFile::read(file, *opened);
        QVERIFY(result.valid);
        QCOMPARE(result.label, expected);
        // storableLabel() has to foretell exactly what a round trip gives back, cutting included.
        QCOMPARE(AuditFile::storableLabel(label), expected);
    }
}

void TestAuditFile::failedReadLeavesEmptyDocumentAndKind_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fromDeviceBefore");
    QTest::addColumn<bool>("fromDeviceAfter");
    // Without a type byte there is nothing to take the kind from, so the old one stays. In the
    // other rows the first byte alone decides it, and the kind before is the opposite one, so the
    // change can be seen.
    QTest::newRow("empty file keeps the kind") << QByteArray() << true << true;
    QTest::newRow("dallas header only") << QByteArray("\x01\x00\x00", 3) << true << false;
    QTest::newRow("device header only") << QByteArray("\x04\x00\x00", 3) << false << true;
    QTest::newRow("unknown type is a device kind") << QByteArray("\x09", 1) << false << true;
}

void TestAuditFile::failedReadLeavesEmptyDocumentAndKind()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fromDeviceBefore);
    QFETCH(bool, fromDeviceAfter);
    const auto document = randomDocument(fromDeviceBefore, 71);
    // Together with the random blocks this makes sure that the failed read has something to clear.
    document->events.append(AuditEvent());
    QVERIFY(!AuditFile::read(bytes, *document).valid);
    QVERIFY(isEmptyState(*document));
    QCOMPARE(document->fromDevice, fromDeviceAfter);
}

void TestAuditFile::randomInputNeverHalfFills()
{
    // A fixed seed makes the 400 rounds the same on each run, so the round number in a failure
    // message is enough to find the input again.
    QRandomGenerator random(20260101);
    const auto device = randomDocument(true, 81);
    const auto dallas = randomDocument(false, 82);
    const QByteArray deviceFile = AuditFile::write(*device, QStringLiteral("device"), 1);
    const QByteArray dallasFile = AuditFile::write(*dallas, QStringLiteral("dallas"), 0);
    auto opened = std::make_unique<AuditDocument>();

    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        // 0 gives random bytes, 1 and 3 a good file with some bytes replaced, 2 the same and then
        // cut short.
        const int shape = random.bounded(4);
        if (shape == 0) {
            bytes.resize(random.bounded(AuditFile::maxMeaningfulSize() + 50));
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            // Half of the random inputs get a first byte from 0 to 5, so that more of them get
            // past the type byte into the known layouts.
            if (!bytes.isEmpty() && random.bounded(2))
                bytes[0] = char(random.bounded(6));
        } else {
            bytes = random.bounded(2) ? deviceFile : dallasFile;
            const int flips = 1 + random.bounded(4);
            for (int i = 0; i < flips; ++i)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
            if (shape == 2)
                bytes.truncate(random.bounded(bytes.size()));
        }
        // The document is used again from round to round, so a refused input after an accepted one
        // also has to wipe what was read before.
        const AuditFile::ReadResult result = AuditFile::read(bytes, *opened);
        if (!result.valid) {
            QVERIFY2(isEmptyState(*opened), qPrintable(QString::number(round)));
            continue;
        }
        // An accepted file supplied its whole main block, and it is the one the digest covers.
        const QByteArray block = opened->fromDevice
                ? QByteArray(reinterpret_cast<const char *>(opened->deviceAudit.data()), 130000)
                : QByteArray(reinterpret_cast<const char *>(opened->dallasImage.data()), 8192);
        // An accepted input has to hold the original main block: damage there would break the
        // digest, so changes can have hit only the parts around it. Other device types are left
        // out of this comparison.
        if (opened->fromDevice && result.type == AuditFile::kTypeDevice)
            QCOMPARE(block, QByteArray(reinterpret_cast<const char *>(device->deviceAudit.data()), 130000));
        if (!opened->fromDevice)
            QCOMPARE(block, QByteArray(reinterpret_cast<const char *>(dallas->dallasImage.data()), 8192));
    }
}

void TestAuditFile::fileOnDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("audit.aud"));
    const auto saved = randomDocument(true, 91);
    QVERIFY(AuditFile::writeFile(name, AuditFile::write(*saved, QStringLiteral("disk"), 1)));
    auto opened = std::make_unique<AuditDocument>();
    QVERIFY(AuditFile::readFile(name, *opened).valid);
    QVERIFY(opened->deviceAudit == saved->deviceAudit);

    // A target that cannot be written leaves what is there untouched.
    QVERIFY(!AuditFile::writeFile(dir.filePath(QStringLiteral("missing/folder/audit.aud")), QByteArray("x")));
    QVERIFY(!AuditFile::readFile(dir.filePath(QStringLiteral("nothing.aud")), *opened).valid);
    // The document was filled by the successful read above, so this shows that a file that cannot
    // be opened clears it too.
    QVERIFY(isEmptyState(*opened));
}

void TestAuditFile::writeFailureSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString error;
    // The error text is an optional third argument; fileOnDisk() makes the same kind of call
    // without it.
    QVERIFY(!AuditFile::writeFile(dir.filePath(QStringLiteral("missing/audit.aud")), QByteArray("x"), &error));
    QVERIFY(!error.isEmpty());
}

// A FIFO without a writer, a device or a folder is refused before a byte is read; a FIFO must not
// block the caller. Should the open block after all, a writer is attached after a while so that
// the test fails instead of hanging.
void TestAuditFile::onlyRegularFilesAreOpened()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device files are POSIX notions");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("audit.aud"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    auto opened = std::make_unique<AuditDocument>();
    // Runs on a second thread so that this one can watch the time. That thread writes to the
    // opened document, so it may not be looked at here until the future is ready.
    auto reading = std::async(std::launch::async, [&] { return AuditFile::readFile(fifo, *opened); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Opening the writing end lets a blocked open of the reading end go on. This has to come
        // before the test returns, because the future of std::async waits for its thread when
        // destroyed.
        const int unblock = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        reading.wait();
        ::close(unblock);
        QFAIL("opening a FIFO blocked");
    }
    const AuditFile::ReadResult result = reading.get();
    QVERIFY(!result.valid);
    QVERIFY(result.notRegularFile);
    QVERIFY(isEmptyState(*opened));

    // The same document is passed again; the device and the folder both exist, so the refusal
    // comes from what they are.
    for (const QString &other : {QStringLiteral("/dev/null"), dir.path()}) {
        const AuditFile::ReadResult refused = AuditFile::readFile(other, *opened);
        QVERIFY(!refused.valid);
        QVERIFY(refused.notRegularFile);
    }

    // A symbolic link to a regular file is an ordinary way to name it.
    const QString real = dir.filePath(QStringLiteral("real.aud"));
    const QString link = dir.filePath(QStringLiteral("link.aud"));
    QVERIFY(AuditFile::writeFile(real, AuditFile::write(*randomDocument(true, 3), QString(), 1)));
    QVERIFY(QFile::link(real, link));
    // The check looks at what the link points to, not at the link itself.
    QVERIFY(AuditFile::readFile(link, *opened).valid);
    const AuditFile::ReadResult missing = AuditFile::readFile(dir.filePath(QStringLiteral("none.aud")), *opened);
    // A path with nothing there fails without the notRegularFile flag, so a caller can tell the
    // two cases apart.
    QVERIFY(!missing.valid && !missing.notRegularFile);
#endif
}

QTEST_GUILESS_MAIN(TestAuditFile)
#include "tst_auditfile.moc"
