#pragma once

#include "audit/auditdocument.h"

#include <QVector>

#include <array>

namespace audit {

// The block structure of a Dallas audit key image: 64 blocks of 126 data bytes and a big-endian
// check word, the unwritten (fill) blocks that end it, and the blank image that prepares a key.

constexpr int kDallasBlockSize = 128;
constexpr int kDallasBlockDataSize = 126;
constexpr int kDallasBlockCount = AuditDocument::kDallasImageSize / kDallasBlockSize;
constexpr int kDallasDataAreaCapacity = kDallasBlockCount * kDallasBlockDataSize;
constexpr quint8 kDallasFillByte = 0x55;
constexpr int kDallasPageSize = 32;
constexpr int kDallasPageCount = AuditDocument::kDallasImageSize / kDallasPageSize;

// Header of the data area.
constexpr int kDallasHeaderSize = 32;
constexpr int kDallasFamilyPosition = 4;
constexpr int kDallasHeaderCheckPosition = 8;
constexpr int kDallasLockNumberPosition = 11;
constexpr quint8 kDallasPavoraFamily = 0x01;
constexpr quint8 kDallasKelvraFamily = 0x21;

using DallasImage = std::array<quint8, AuditDocument::kDallasImageSize>;

// The low 16 bits of the sum of a block's 64 big-endian words, its check word included.
quint16 dallasBlockTotal(const quint8 *block);

// A writer makes the total 0xFFFF; a total of 0x0000 is accepted as well.
bool dallasBlockTotalAccepted(quint16 total);

bool isDallasFillBlock(const quint8 *block);

// The data bytes of the blocks before the first fill block, in a zero-filled buffer as large as
// the image, so that any position past `length` reads as 0x00.
struct DallasDataArea
{
    DallasImage bytes{};
    int length = 0;
    QVector<int> failedBlocks; // blocks whose total the check rule rejects, in order

    quint8 at(int position) const { return bytes[std::size_t(position)]; }
};

DallasDataArea extractDallasDataArea(const DallasImage &image);

// Whether header byte 4 names a known lock family (bit 0x20 tells the Kelvra from the Pavora).
bool dallasFamilyAccepted(const DallasDataArea &area);

struct DallasKeyImage
{
    DallasImage bytes{};
    int pageCount = kDallasPageCount;
};

// The image that prepares a key for one lock: the header and check words in block 0, fill blocks
// after it.
DallasKeyImage buildDallasKeyImage(quint8 familyCode, quint8 lockNumber);

} // namespace audit
