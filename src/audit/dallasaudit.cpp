/*
 * Reads the chain of records in a Dallas key image into an audit document. decodeDallasAudit
 * extracts the data area, checks the family and walks on from the end of the header, reading date
 * records itself and handing the others to decodeDallasEvents and decodeDallasInfo. Those two
 * return the distance to the next record, so the walk depends on their result. A malformed record
 * leads to rejected(), which clears the document, while failed block checks are just reported.
 */
#include "audit/dallasaudit.h"

#include "audit/clockreading.h"

#include <QDateTime>
#include <QtGlobal>

namespace audit {

// Not an outcome of dallasStatusText: failed blocks are listed in crcErrorBlocks and leave the
// status alone.
const char kDallasCrcErrorText[] = QT_TRANSLATE_NOOP("MainWindow", "CRC error");
const char kDallasDataErrorText[] = QT_TRANSLATE_NOOP("MainWindow", "Dallas key data error");
const char kDallasEmptyText[] = QT_TRANSLATE_NOOP("MainWindow", "The Dallas audit key is empty");

namespace {

constexpr int kChainStart = kDallasHeaderSize;
constexpr quint8 kRecordLead = 0x00;
constexpr quint8 kDateRecord = 0x40;
constexpr quint8 kEventsRecord = 0x41;
constexpr quint8 kInfoRecord = 0x42;
constexpr quint8 kChainEnd = 0x00;

// Positions inside a record, counted from its 0x00 lead byte.
constexpr int kRecordHeaderSize = 4; // lead, type, L (2 bytes)
// A date record has no L field, so its size is fixed and it is checked apart from recordFits.
constexpr int kDateRecordSize = 10;
constexpr int kDateYear = 4;
constexpr int kDateMonth = 5;
constexpr int kDateDay = 6;
constexpr int kDateHour = 7;
constexpr int kDateMinute = 8;
constexpr int kDateSecond = 9;

// Positions counted from the type byte of an events or information record.
constexpr int kSourceOffset = 3;
constexpr int kBodyOffset = 4;

constexpr int kEventEntrySize = 6;
constexpr int kEntryCode = 4;
constexpr int kEntryValue = 5;

constexpr int kKeypadTextSize = 32;
constexpr int kKeypadVersionSize = 4;
constexpr int kKeypadDescriptionSize = 8;
constexpr int kKeypadDateSize = 8;

constexpr int kLockTextSize = 58;
constexpr int kLockSerialStart = 3;
constexpr int kLockSerialSize = 9;
constexpr int kLockNameStart = 13;
constexpr int kLockNameSize = 5;
constexpr int kLockVersionStart = 21;
constexpr int kLockVersionSize = 4;

// The lock writes these values at fixed places of block 0, wherever its information record lies.
constexpr int kTimeDelayPosition = 109;
constexpr int kOpenWindowPosition = 110;
constexpr int kUserStatesPosition = 116;
constexpr int kUserStatesOnKey = 60;
constexpr int kUserStatesPerByte = 4;

quint16 readBigEndianWord(const DallasDataArea &area, int position)
{
    return quint16(area.at(position) << 8 | area.at(position + 1));
}

// Shifts unsigned values, because a high byte could reach the sign bit of an int; a set top bit
// makes the result negative.
qint32 readBigEndianInt32(const DallasDataArea &area, int position)
{
    const quint32 word = quint32(area.at(position)) << 24 | quint32(area.at(position + 1)) << 16
                         | quint32(area.at(position + 2)) << 8 | quint32(area.at(position + 3));
    return qint32(word);
}

// Whether the record of L bytes after its header, whose type byte is at typePosition, carries a
// source byte and lies inside the data area.
bool recordFits(const DallasDataArea &area, int typePosition, int length)
{
    // L counts the source byte but not the type byte and L itself, which take kSourceOffset = 3
    // bytes. With the type byte at 33 and L = 7, the record ends just before 43. The sum is made
    // in 64 bits so that large arguments cannot overflow it.
    return typePosition >= 1 && length >= 1
           && qint64(typePosition) + length + kSourceOffset <= area.length;
}

QDateTime dateRecordTime(const DallasDataArea &area, int position)
{
    const QDate date(kDeviceBaseYear + area.at(position + kDateYear), area.at(position + kDateMonth),
                     area.at(position + kDateDay));
    const QTime time(area.at(position + kDateHour), area.at(position + kDateMinute),
                     area.at(position + kDateSecond));
    // An impossible date or time gives a null QDateTime and does not reject the chain.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // UTC keeps the clock digits as read; local time could have gaps where the clocks change.
    return QDateTime(date, time, Qt::UTC);
}

QString textAt(const DallasDataArea &area, int position, int size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(area.bytes.data() + position), size);
}

bool decodeKeypadText(const QString &text, AuditDocument &doc)
{
    const int nameEnd = text.indexOf(QLatin1Char(' '));
    const int versionMark = text.indexOf(QLatin1Char('v'));
    if (nameEnd < 0 || versionMark < 0)
        return false;
    const int descriptionStart = text.indexOf(QLatin1Char(' '), versionMark + 1);
    if (descriptionStart < 0)
        return false;
    doc.keypadName = text.left(nameEnd);
    doc.keypadVersion = text.mid(versionMark + 1, kKeypadVersionSize);
    doc.keypadDescription = text.mid(descriptionStart, kKeypadDescriptionSize);
    doc.keypadDate = text.mid(descriptionStart + kKeypadDescriptionSize, kKeypadDateSize);
    return true;
}

void decodeLockText(const DallasDataArea &area, const QString &text, AuditDocument &doc)
{
    doc.lockSerial = text.mid(kLockSerialStart, kLockSerialSize);
    doc.lockName = text.mid(kLockNameStart, kLockNameSize);
    doc.lockVersion = text.mid(kLockVersionStart, kLockVersionSize);
    doc.timeDelay = QString::number(area.at(kTimeDelayPosition));
    doc.openWindow = QString::number(area.at(kOpenWindowPosition));
    // Each state keeps its bit position inside the byte; the users table reads it that way.
    for (int position = 0; position < kUserStatesOnKey; ++position) {
        // Four states share a byte: position 5 is in byte 116 + 5 / 4 = 117.
        const quint8 byte = area.at(kUserStatesPosition + position / kUserStatesPerByte);
        const int offset = AuditDocument::userStatusBitOffset(position);
        doc.userStatus[position] = quint8(byte & (0x03 << offset));
    }
}

// Leaves crcErrorBlocks in the result, so the caller still learns which blocks failed.
DallasAuditResult rejected(DallasAuditResult result, AuditDocument &doc)
{
    doc.clear();
    result.status = DallasAuditStatus::DataError;
    result.infoDecoded = false;
    return result;
}

} // namespace

const char *dallasStatusText(DallasAuditStatus status)
{
    switch (status) {
    case DallasAuditStatus::Empty:
        return kDallasEmptyText;
    case DallasAuditStatus::DataError:
        return kDallasDataErrorText;
    case DallasAuditStatus::Decoded:
        break;
    }
    return nullptr;
}

// Appends to the list the source byte selects, so several events records add up; decodeDallasAudit
// empties the lists beforehand. A source other than the keypad's counts as the lock.
int decodeDallasEvents(const DallasDataArea &area, int typePosition, int length,
                       AuditDocument &doc)
{
    if (!recordFits(area, typePosition, length))
        return kDallasRecordMalformed;
    const quint8 source = area.at(typePosition + kSourceOffset);
    AuditEventList &target = source == KEYPAD_ADDRESS ? doc.keypadEvents : doc.lockEvents;
    const int end = typePosition + length + kSourceOffset;
    // A trailing piece shorter than an entry belongs to no event and is left unread.
    for (int cursor = typePosition + kBodyOffset; cursor + kEventEntrySize <= end;
         cursor += kEventEntrySize) {
        // All six bytes must be zero to end the list: an event without a time but with a code is
        // kept.
        bool allZero = true;
        for (int i = 0; i < kEventEntrySize; ++i)
            allZero = allZero && area.at(cursor + i) == 0;
        if (allZero)
            break;
        AuditEvent event;
        event.time = readBigEndianInt32(area, cursor);
        event.code = area.at(cursor + kEntryCode);
        event.value = area.at(cursor + kEntryValue);
        event.source = source;
        target.append(event);
    }
    // Covers the whole record even when a zero entry stopped the reading early. With L = 7 this is
    // 10.
    return length + kSourceOffset;
}

int decodeDallasInfo(const DallasDataArea &area, int typePosition, int length, AuditDocument &doc)
{
    if (!recordFits(area, typePosition, length))
        return kDallasRecordMalformed;
    // L includes the source byte, so a keypad record needs an L of at least 33 and a lock record
    // at least 59. Longer bodies pass, and the rest is skipped.
    const int bodySize = length - 1;
    const int textPosition = typePosition + kBodyOffset;
    if (area.at(typePosition + kSourceOffset) == KEYPAD_ADDRESS) {
        if (bodySize < kKeypadTextSize)
            return kDallasRecordMalformed;
        if (!decodeKeypadText(textAt(area, textPosition, kKeypadTextSize), doc))
            return kDallasRecordMalformed;
    } else {
        if (bodySize < kLockTextSize)
            return kDallasRecordMalformed;
        decodeLockText(area, textAt(area, textPosition, kLockTextSize), doc);
    }
    return length + kSourceOffset;
}

DallasAuditResult decodeDallasAudit(AuditDocument &doc)
{
    DallasAuditResult result;
    doc.keypadEvents.clear();
    doc.lockEvents.clear();
    const DallasDataArea area = extractDallasDataArea(doc.dallasImage);
    result.crcErrorBlocks = area.failedBlocks;
    if (!dallasFamilyAccepted(area))
        return rejected(result, doc);

    // Every record moves the position forward by at least five bytes and must end inside the
    // data area, so the walk ends; a chain that reaches the end of the data area exactly reads
    // the zero padding there as its end record.
    int position = kChainStart;
    for (;;) {
        if (area.at(position) != kRecordLead)
            return rejected(result, doc);
        const quint8 type = area.at(position + 1);
        if (type == kChainEnd) {
            // An end mark straight after the header means no records; a lone date record already
            // counts as Decoded.
            result.status = position == kChainStart ? DallasAuditStatus::Empty
                                                    : DallasAuditStatus::Decoded;
            return result;
        }
        if (type == kDateRecord) {
            if (position + kDateRecordSize > area.length)
                return rejected(result, doc);
            doc.downloadTime = dateRecordTime(area, position);
            position += kDateRecordSize;
            continue;
        }
        if (type != kEventsRecord && type != kInfoRecord)
            return rejected(result, doc);
        // L must lie inside the data area before it is read; the decoders check the rest.
        if (position + kRecordHeaderSize > area.length)
            return rejected(result, doc);
        const int length = readBigEndianWord(area, position + 2);
        const int advance = type == kEventsRecord
                                ? decodeDallasEvents(area, position + 1, length, doc)
                                : decodeDallasInfo(area, position + 1, length, doc);
        if (advance == kDallasRecordMalformed)
            return rejected(result, doc);
        result.infoDecoded = result.infoDecoded || type == kInfoRecord;
        // The 1 is the lead byte, which the returned distance leaves out: from 32, a record with L
        // = 7 leads to 32 + 1 + 10 = 43.
        position += 1 + advance;
    }
}

} // namespace audit
