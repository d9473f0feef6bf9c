// Dallas images come from a key or a file and can hold anything. These tests feed the decoder
// many thousands of random and damaged images from a fixed seed; run under AddressSanitizer
// (build/sanitize) they prove that no image makes it read or write outside its buffers, and here
// they check that it always ends with a consistent result.
#include "audit/dallasaudit.h"
#include "audit/dallastestimage.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace audit;

namespace {

// The seed is fixed so that a round number printed on failure leads back to the same image. Each
// test adds its own offset to get a separate sequence.
constexpr quint32 kSeed = 0x5EED2026;

// A chain of random records and the events it must decode to.
struct GeneratedChain
{
    DallasTestImage writer;
    AuditEventList keypadEvents;
    AuditEventList lockEvents;
};

// Covers the full byte range, zeros included, so the result can contain anything a record body
// might.
QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(rng.bounded(256));
    return bytes;
}

GeneratedChain generateChain(QRandomGenerator &rng)
{
    GeneratedChain chain;
    chain.writer = DallasTestImage(rng.bounded(2) ? 0x01 : 0x21);
    // At most 11 records, the longest having 59 entries: 4 + 1 + 354 = 359 bytes. With header and
    // end that is 32 + 3949 + 2 = 3983, within the capacity of 8064. Larger bounds here need this
    // sum done again.
    const int records = rng.bounded(12);
    for (int r = 0; r < records; ++r) {
        const int kind = rng.bounded(3);
        if (kind == 0) {
            // Days stop at 28, so the date exists in every month.
            chain.writer.date(rng.bounded(256), rng.bounded(1, 13), rng.bounded(1, 29),
                              rng.bounded(24), rng.bounded(60), rng.bounded(60));
        } else if (kind == 1) {
            // One events record in three comes from the keypad, the others from sources 1 to 5, so
            // both lists get filled.
            const quint8 source = rng.bounded(3) == 0 ? KEYPAD_ADDRESS : quint8(rng.bounded(1, 6));
            const int count = rng.bounded(60);
            QByteArray body;
            for (int i = 0; i < count; ++i) {
                AuditEvent event;
                event.time = qint32(rng.generate());
                // The code starts at 1 because the time and value may both be 0. An entry of six
                // zero bytes would end the run, and the events after it would be expected but
                // never decoded.
                event.code = rng.bounded(1, 256);
                event.value = rng.bounded(256);
                event.source = source;
                body += DallasTestImage::entry(qint32(event.time), quint8(event.code),
                                               quint8(event.value));
                (source == KEYPAD_ADDRESS ? chain.keypadEvents : chain.lockEvents).append(event);
            }
            chain.writer.record(0x41, source, body);
        } else if (rng.bounded(2)) {
            // The keypad text is fixed because random bytes would often lack the blank or the v it
            // needs and make the chain malformed. The lock text has no such condition, so any 58
            // bytes will do.
            chain.writer.record(0x42, KEYPAD_ADDRESS, DallasTestImage::keypadText());
        } else {
            chain.writer.record(0x42, quint8(rng.bounded(1, 6)), randomBytes(rng, 58));
        }
    }
    chain.writer.end();
    return chain;
}

// Gives every written block a valid check word again, so that damage reaches the chain decoder.
void reseal(DallasImage &image)
{
    // Stops at the first fill block, as the extraction does; sealing that block would turn it into
    // data and lengthen the area.
    for (int block = 0; block < kDallasBlockCount; ++block) {
        quint8 *bytes = image.data() + block * kDallasBlockSize;
        if (isDallasFillBlock(bytes))
            return;
        quint32 sum = 0;
        for (int i = 0; i < kDallasBlockDataSize; i += 2)
            sum += quint32(bytes[i]) << 8 | bytes[i + 1];
        // The complement of the sum brings the block total to 0xFFFF. For data adding up to 0x1234
        // the check word is 0xEDCB; bits above the sixteenth drop out in the casts.
        bytes[kDallasBlockDataSize] = quint8(~sum >> 8);
        bytes[kDallasBlockDataSize + 1] = quint8(~sum);
    }
}

// Positions in the image of the L field of every events and information record of a chain.
QVector<int> lengthFieldsInImage(const QByteArray &area)
{
    // Walks the chain as it was written, before any damage, so the L values it steps by can be
    // relied on.
    QVector<int> fields;
    int position = kDallasHeaderSize;
    // Ends at type 0, the end record, or when fewer than four bytes are left for a record header.
    while (position + 4 <= area.size() && area[position + 1] != 0) {
        const int type = quint8(area[position + 1]);
        // A date record has no L field; its size is fixed at ten bytes.
        if (type == 0x40) {
            position += 10;
            continue;
        }
        const int dataPosition = position + 2;
        // Turns an area position into an image position by adding the two check bytes of every
        // block passed: 130 is offset 4 of block 1 and becomes 132.
        fields.append(dataPosition / kDallasBlockDataSize * kDallasBlockSize
                      + dataPosition % kDallasBlockDataSize);
        position += 4 + (quint8(area[position + 2]) << 8 | quint8(area[position + 3]));
    }
    return fields;
}

// Harms the image in one of six ways, from single bits to whole tails. The area is the undamaged
// chain and serves to aim at L fields and record bytes instead of at unused space.
void damage(QRandomGenerator &rng, DallasImage &image, const QByteArray &area)
{
    const int kind = rng.bounded(6);
    if (kind == 0) {
        for (int flips = rng.bounded(1, 8); flips > 0; --flips)
            image[rng.bounded(int(image.size()))] ^= quint8(1 << rng.bounded(8));
    } else if (kind == 1) {
        const QVector<int> fields = lengthFieldsInImage(area);
        if (!fields.isEmpty()) {
            const int field = fields[rng.bounded(fields.size())];
            // One time in four L is below 8, near the limits for an empty or tiny record.
            // Otherwise it is any 16-bit number, which mostly points past the area.
            const quint16 length = rng.bounded(4) == 0 ? quint16(rng.bounded(8))
                                                       : quint16(rng.generate());
            // An L field may straddle two blocks; its second byte then opens the next block.
            image[field] = quint8(length >> 8);
            // At offset 125 of a block the next two bytes are the check word, so the second half
            // of L is three bytes on: 125 is followed by 128.
            const int second = field % kDallasBlockSize == kDallasBlockDataSize - 1
                                   ? field + 3
                                   : field + 1;
            image[second] = quint8(length);
        }
    } else if (kind == 2) {
        // Block 0 may be chosen too, which leaves no data at all.
        DallasTestImage::fillFrom(image, rng.bounded(kDallasBlockCount));
    } else if (kind == 3) {
        const int from = rng.bounded(kDallasHeaderSize, qMax(kDallasHeaderSize + 1, area.size()));
        const int blockOffset = from / kDallasBlockDataSize * kDallasBlockSize
                                + from % kDallasBlockDataSize;
        const QByteArray noise = randomBytes(rng, rng.bounded(1, 40));
        // The noise is written straight through the image, so it can run over a check word into
        // the next block. The size test stops it at the end of the image.
        for (int i = 0; i < noise.size() && blockOffset + i < int(image.size()); ++i)
            image[blockOffset + i] = quint8(noise[i]);
    } else if (kind == 4) {
        // Everything after a random point becomes zero: records lose their tails.
        const int from = rng.bounded(kDallasHeaderSize, int(image.size()));
        // A block that is zero throughout has total 0x0000 and passes its check even without
        // resealing.
        std::fill(image.begin() + from, image.end(), 0);
    } else {
        const int from = rng.bounded(kDallasHeaderSize, int(image.size()));
        std::fill(image.begin() + from, image.end(), quint8(rng.bounded(256)));
    }
    // One image in four keeps its broken check words, so that failed blocks are reported as well.
    // The others are sealed again.
    if (rng.bounded(4) != 0)
        reseal(image);
}

} // namespace

class TestDallasRandomImages : public QObject
{
    Q_OBJECT

    std::unique_ptr<AuditDocument> doc = std::make_unique<AuditDocument>();

    // Decodes the image and checks what must hold whatever it contains.
    DallasAuditResult decodeAndCheck(const DallasImage &image)
    {
        // The decoder works on this copy and may zero it. The parameter stays unchanged and is
        // needed again for the extraction below.
        doc->dallasImage = image;
        const DallasAuditResult result = decodeDallasAudit(*doc);
        const DallasDataArea area = extractDallasDataArea(image);
        // QCOMPARE and QVERIFY leave the enclosing function with a plain return, which a function
        // with a result does not allow, so they sit in a lambda. A failure ends just the lambda,
        // and callers must ask currentTestFailed afterwards.
        [&] {
            QCOMPARE(result.crcErrorBlocks, area.failedBlocks);
            const int events = doc->keypadEvents.size() + doc->lockEvents.size();
            if (result.status == DallasAuditStatus::DataError) {
                QCOMPARE(events, 0);
                QVERIFY(!result.infoDecoded);
                QVERIFY(doc->downloadTime.isNull());
            } else {
                // An entry takes six bytes, so the area cannot yield more events than a sixth of
                // its length. A higher count would mean bytes were read twice or from outside.
                QVERIFY(events <= area.length / 6);
                if (result.status == DallasAuditStatus::Empty)
                    QCOMPARE(events, 0);
            }
            for (const AuditEvent &event : doc->keypadEvents)
                QCOMPARE(int(event.source), int(KEYPAD_ADDRESS));
            for (const AuditEvent &event : doc->lockEvents)
                QVERIFY(event.source != KEYPAD_ADDRESS);
        }();
        return result;
    }

private slots:
    void generatedChainsDecodeToTheirEvents()
    {
        QRandomGenerator rng(kSeed);
        for (int round = 0; round < 1000; ++round) {
            const GeneratedChain chain = generateChain(rng);
            if (chain.writer.area.size() > kDallasDataAreaCapacity)
                continue;
            const DallasAuditResult result = decodeAndCheck(chain.writer.image());
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("round %1").arg(round)));
            // Header plus end record, 34 bytes, means that no record was generated. A chain with
            // an events record of no entries is longer and counts as Decoded, not Empty.
            const bool empty = chain.writer.area.size() == kDallasHeaderSize + 2;
            QCOMPARE(result.status,
                     empty ? DallasAuditStatus::Empty : DallasAuditStatus::Decoded);
            QCOMPARE(doc->keypadEvents.size(), chain.keypadEvents.size());
            QCOMPARE(doc->lockEvents.size(), chain.lockEvents.size());
            for (int i = 0; i < chain.lockEvents.size(); ++i) {
                QCOMPARE(doc->lockEvents[i].time, chain.lockEvents[i].time);
                QCOMPARE(doc->lockEvents[i].code, chain.lockEvents[i].code);
                QCOMPARE(doc->lockEvents[i].value, chain.lockEvents[i].value);
                QCOMPARE(doc->lockEvents[i].source, chain.lockEvents[i].source);
            }
            for (int i = 0; i < chain.keypadEvents.size(); ++i)
                QCOMPARE(doc->keypadEvents[i].time, chain.keypadEvents[i].time);
        }
    }

    void damagedChainsAreHandled()
    {
        QRandomGenerator rng(kSeed + 1);
        // Indexed by the numeric value of the status, so the message below depends on the order
        // decoded, empty, rejected.
        int outcomes[3] = {0, 0, 0};
        for (int round = 0; round < 10000; ++round) {
            const GeneratedChain chain = generateChain(rng);
            if (chain.writer.area.size() > kDallasDataAreaCapacity)
                continue;
            DallasImage image = chain.writer.image(rng.bounded(1, 4));
            damage(rng, image, chain.writer.area);
            const DallasAuditResult first = decodeAndCheck(image);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("round %1").arg(round)));
            ++outcomes[int(first.status)];
        }
        qInfo("decoded %d, empty %d, rejected %d", outcomes[0], outcomes[1], outcomes[2]);
        // The damage must reach every outcome, or the test proves less than it claims.
        QVERIFY(outcomes[0] > 500 && outcomes[1] > 10 && outcomes[2] > 500);
    }

    void randomImagesAreHandled()
    {
        QRandomGenerator rng(kSeed + 2);
        int rejected = 0;
        for (int round = 0; round < 4000; ++round) {
            DallasImage image;
            for (quint8 &byte : image)
                byte = quint8(rng.bounded(256));
            // Most rounds get a family the decoder accepts and chain-like bytes, so that they
            // reach the record walk instead of stopping at the header.
            if (rng.bounded(4) != 0) {
                // Without one of the two accepted family bytes the image is rejected at the
                // header, whatever follows.
                image[kDallasFamilyPosition] = rng.bounded(2) ? 0x01 : 0x21;
                // About a third of the bytes after the header are replaced, by 0x00 or by one of
                // the types 0x40 to 0x42, so that a lead byte followed by a known type turns up
                // often enough.
                for (int i = kDallasHeaderSize; i < kDallasBlockSize; ++i)
                    if (rng.bounded(3) == 0)
                        image[i] = quint8(rng.bounded(3) == 0 ? 0x00 : 0x40 + rng.bounded(3));
                // Starts at block 1 at the earliest, so the block with the header and the prepared
                // bytes is kept.
                if (rng.bounded(2))
                    DallasTestImage::fillFrom(image, rng.bounded(1, kDallasBlockCount + 1));
                if (rng.bounded(2))
                    reseal(image);
            }
            const DallasAuditResult result = decodeAndCheck(image);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("round %1").arg(round)));
            rejected += result.status == DallasAuditStatus::DataError;
        }
        QVERIFY(rejected > 0);
    }

    // Calls the record decoders without the chain walk in front of them, so positions and lengths
    // reach them that the walk would not pass on.
    void recordDecodersCheckTheirOwnBounds()
    {
        QRandomGenerator rng(kSeed + 3);
        DallasImage image;
        for (quint8 &byte : image)
            byte = quint8(rng.bounded(256));
        image[kDallasFamilyPosition] = 0x01;
        reseal(image);
        const DallasDataArea area = extractDallasDataArea(image);
        for (int round = 0; round < 20000; ++round) {
            // Covers negative positions, the whole area and positions behind the 8192-byte image.
            const int typePosition = rng.bounded(-20, 8300);
            const int length = rng.bounded(4) == 0 ? rng.bounded(-5, 70)
                                                   : int(rng.bounded(0x10000));
            // The rule both decoders must apply: a lead byte before the type, at least the source
            // byte in the record, and its last byte, at typePosition + length + 2, still inside
            // the area.
            const bool fits = typePosition >= 1 && length >= 1
                              && typePosition + length + 3 <= area.length;
            // Cleared in every round, so the count below covers this call alone.
            doc->keypadEvents.clear();
            doc->lockEvents.clear();
            const int events = decodeDallasEvents(area, typePosition, length, *doc);
            QCOMPARE(events, fits ? length + 3 : kDallasRecordMalformed);
            // The source byte is not part of an entry, so length - 1 bytes are left for entries;
            // qMax covers lengths of zero and below.
            QVERIFY(6 * (doc->keypadEvents.size() + doc->lockEvents.size()) <= qMax(0, length - 1));
            const int info = decodeDallasInfo(area, typePosition, length, *doc);
            // Here a record that fits may still be refused, for a text that is too short or lacks
            // a needed character. If it is accepted, it must fit and return the same step as an
            // events record.
            QVERIFY(info == kDallasRecordMalformed || (fits && info == length + 3));
        }
    }
};

QTEST_GUILESS_MAIN(TestDallasRandomImages)
#include "tst_dallasrandomimages.moc"
