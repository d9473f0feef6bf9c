/*
 * Turns the raw blocks of a Dallas key into one continuous data area and builds the image of a
 * freshly prepared key. Reading drops the check words, notes blocks whose total is wrong and stops
 * at the first fill block. Building uses the same word sum for its check words, so the block it
 * writes passes the check made on reading.
 */
#include "audit/dallasimage.h"

#include <algorithm>

namespace audit {

namespace {

constexpr int kDallasCheckWordPosition = kDallasBlockDataSize;
// Masked out on comparison, so family codes that differ in this bit alone are treated alike.
constexpr quint8 kFamilyVariantBit = 0x20;
constexpr char kHeaderMagic[] = "AUDT";
// Header bytes 5-7, 10 and 12 as a preparing writer stores them; only byte 4 is read back.
constexpr int kHeaderVersionPosition = 5;
constexpr quint8 kHeaderVersion[] = {0x01, 0x00, 0x20};
constexpr int kHeaderRecordKindPosition = 10;
constexpr quint8 kHeaderRecordKind = 0x01;
constexpr int kHeaderTrailerPosition = 12;
constexpr quint8 kHeaderTrailer = 0x03;

// Sum of the big-endian words of bytes [0, size) into a 32-bit accumulator.
quint32 sumBigEndianWords(const quint8 *bytes, int size)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < size; i += 2)
        sum += quint32(bytes[i]) << 8 | bytes[i + 1];
    return sum;
}

void putBigEndianWord(quint8 *bytes, quint16 word)
{
    bytes[0] = quint8(word >> 8);
    bytes[1] = quint8(word);
}

} // namespace

quint16 dallasBlockTotal(const quint8 *block)
{
    return quint16(sumBigEndianWords(block, kDallasBlockSize));
}

// The check word is the complement of the data sum: a sum of 0x1234 is stored as 0xEDCB and the
// total is 0xFFFF. A total of zero passes too, as for a block of zeros.
bool dallasBlockTotalAccepted(quint16 total)
{
    return total == 0xFFFF || total == 0x0000;
}

bool isDallasFillBlock(const quint8 *block)
{
    return std::all_of(block, block + kDallasBlockSize,
                       [](quint8 byte) { return byte == kDallasFillByte; });
}

DallasDataArea extractDallasDataArea(const DallasImage &image)
{
    DallasDataArea area;
    for (int block = 0; block < kDallasBlockCount; ++block) {
        const quint8 *bytes = image.data() + block * kDallasBlockSize;
        if (isDallasFillBlock(bytes))
            break;
        if (!dallasBlockTotalAccepted(dallasBlockTotal(bytes)))
            area.failedBlocks.append(block);
        // Failed blocks are copied as well; leaving one out would shift the records behind it.
        std::copy(bytes, bytes + kDallasBlockDataSize, area.bytes.begin() + area.length);
        area.length += kDallasBlockDataSize;
    }
    return area;
}

bool dallasFamilyAccepted(const DallasDataArea &area)
{
    return (area.at(kDallasFamilyPosition) & ~kFamilyVariantBit) == kDallasPavoraFamily;
}

DallasKeyImage buildDallasKeyImage(quint8 familyCode, quint8 lockNumber)
{
    std::array<quint8, kDallasBlockSize> block{};
    std::copy(kHeaderMagic, kHeaderMagic + 4, block.begin());
    block[kDallasFamilyPosition] = familyCode;
    std::copy(std::begin(kHeaderVersion), std::end(kHeaderVersion),
              block.begin() + kHeaderVersionPosition);
    block[kHeaderRecordKindPosition] = kHeaderRecordKind;
    block[kDallasLockNumberPosition] = lockNumber;
    block[kHeaderTrailerPosition] = kHeaderTrailer;

    // The header's check word goes in before the data sum is taken, because that sum covers it.
    const quint32 headerSum = sumBigEndianWords(block.data(), kDallasHeaderSize);
    putBigEndianWord(block.data() + kDallasHeaderCheckPosition, quint16(~headerSum));
    const quint32 dataSum = sumBigEndianWords(block.data(), kDallasBlockDataSize);
    putBigEndianWord(block.data() + kDallasCheckWordPosition, quint16(~dataSum));

    DallasKeyImage image;
    // Fill bytes after block 0 make reading stop there, and the zeros after the header read back
    // as an empty chain.
    image.bytes.fill(kDallasFillByte);
    std::copy(block.begin(), block.end(), image.bytes.begin());
    return image;
}

} // namespace audit
