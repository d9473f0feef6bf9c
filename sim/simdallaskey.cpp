/*
 * Builds the bytes of simulated 1-Wire memory keys: the identifier, a prepared but empty image,
 * and the image left by a lock's audit. An audit is first laid out as one continuous data area
 * (header, date record, information records, event records, two closing zeros) and cut into
 * 128-byte blocks with check words only at the end. Positions and free room are therefore counted
 * in data-area bytes, not image bytes. The functions share no state, and each returns a new array.
 */
#include "sim/simdallaskey.h"

#include "link/crc8.h"
#include "sim/simprotocol.h"

namespace {
constexpr int kRomIdSize = 8;
constexpr int kSerialBytes = 6;
constexpr char kFillByte = 0x55;

constexpr int kBlockSize = 128;
constexpr int kBlockData = 126;
constexpr int kBlocks = SimProtocol::kDallasKeySize / kBlockSize;
// Each 128-byte block gives up two bytes to its check word, so the 8,192-byte memory holds 64 *
// 126 = 8,064 bytes of data.
constexpr int kDataAreaSize = kBlocks * kBlockData;

constexpr int kHeaderSize = 32;
constexpr int kHeaderFamily = 4;
constexpr int kHeaderCheck = 8;
constexpr int kHeaderLockNumber = 11;

constexpr char kDateRecord = 0x40;
constexpr char kEventsRecord = 0x41;
constexpr char kInfoRecord = 0x42;
constexpr int kDateRecordSize = 10;
constexpr quint8 kKeypadSource = SimProtocol::kKeypadAddress;
constexpr int kLockTextSize = 58;
constexpr int kKeypadTextSize = 32;
constexpr int kEntrySize = 6;
// The lock keeps these at fixed data-area positions, inside its information record.
constexpr int kTimeDelayPosition = 109;
constexpr int kOpenWindowPosition = 110;
constexpr int kUserStatesPosition = 116;
constexpr int kUserStatesSize = 15;
constexpr int kLockInfoEnd = kUserStatesPosition + kUserStatesSize;
constexpr int kChainEndSize = 2;

quint16 wordAt(const QByteArray &bytes, int position)
{
    return quint16((quint8(bytes.at(position)) << 8) | quint8(bytes.at(position + 1)));
}

void putWord(QByteArray &bytes, int position, quint16 word)
{
    bytes[position] = char(word >> 8);
    bytes[position + 1] = char(word & 0xFF);
}

// Ones' complement of the 16-bit sum of the big-endian words in [first, first + size).
quint16 checkWord(const QByteArray &bytes, int first, int size)
{
    // The size must be even, since the loop reads whole words. The sum cannot overflow 32 bits for
    // the sizes used here, and its upper half is dropped on return.
    quint32 sum = 0;
    for (int i = first; i < first + size; i += 2)
        sum += wordAt(bytes, i);
    return quint16(~sum);
}

QByteArray header(quint8 lockFamily, quint8 lockNumber)
{
    QByteArray h(kHeaderSize, '\0');
    h.replace(0, 4, "AUDT");
    h[kHeaderFamily] = char(lockFamily);
    h[5] = 0x01;
    h[6] = 0x00;
    h[7] = 0x20;
    h[10] = 0x01;
    h[kHeaderLockNumber] = char(lockNumber);
    h[12] = 0x03;
    // The check field is still zero while the sum is taken, so it adds nothing to its own value.
    // For family 1 and lock number 1 the words add up to 0x8ACB, which stores 0x7534.
    putWord(h, kHeaderCheck, checkWord(h, 0, kHeaderSize));
    return h;
}

// Cuts the data area into check-worded blocks; the blocks after the data are unwritten.
QByteArray imageFromDataArea(const QByteArray &data)
{
    QByteArray image(SimProtocol::kDallasKeySize, kFillByte);
    // Rounds up, so 126 bytes take one block and 127 take two. The data must not exceed
    // kDataAreaSize, or the image would grow beyond the key's size.
    const int blocks = (data.size() + kBlockData - 1) / kBlockData;
    for (int b = 0; b < blocks; ++b) {
        QByteArray block = data.mid(b * kBlockData, kBlockData);
        // Zeros fill a short last block before its check word is computed, so the padding is
        // covered by the check as well.
        block.append(QByteArray(kBlockSize - block.size(), '\0'));
        putWord(block, kBlockData, checkWord(block, 0, kBlockData));
        image.replace(b * kBlockSize, kBlockSize, block);
    }
    return image;
}

// The length counts the source byte and everything after it, but not the four bytes before it.
// Callers therefore pass 1 plus the size of their content.
QByteArray recordHead(char type, int length, quint8 source)
{
    QByteArray head;
    head.append('\0').append(type).append(char(length >> 8)).append(char(length & 0xFF)).append(char(source));
    return head;
}

// The result has exactly size bytes, cut on the right or padded with blanks, which keeps whatever
// follows at its fixed position.
QByteArray fitted(const QByteArray &text, int size)
{
    QByteArray out = text.left(size);
    out.append(QByteArray(size - out.size(), ' '));
    return out;
}

QByteArray eventsRecord(quint8 source, const QVector<SimEvent> &events, int room)
{
    // The five bytes of the record head come off the room first: 100 bytes leave 95, enough for 15
    // entries. As the events are newest first, the cut drops the oldest.
    const int fit = qMax(0, (room - 5) / kEntrySize);
    const QByteArray entries = dallasEventEntries(events.mid(0, qMin(fit, events.size())));
    return recordHead(kEventsRecord, 1 + entries.size(), source) + entries;
}
}

SimDallasKey SimDallasKey::make(quint8 family, quint64 serial)
{
    SimDallasKey key;
    key.romId.append(char(family));
    // The serial number goes in low byte first, and bits above the 48th are ignored: 0x010203
    // becomes 03 02 01 00 00 00.
    for (int i = 0; i < kSerialBytes; ++i)
        key.romId.append(char((serial >> (8 * i)) & 0xFF));
    key.romId.append(char(computeCrc8(reinterpret_cast<const quint8 *>(key.romId.constData()), 0,
                                      kRomIdSize - 2, 0)));
    key.memory = QByteArray(SimProtocol::kDallasKeySize, kFillByte);
    return key;
}

QByteArray blankDallasImage(quint8 lockFamily, quint8 lockNumber)
{
    QByteArray data = header(lockFamily, lockNumber);
    // Fills exactly one block, so only block 0 gets a check word and the rest of the memory stays
    // at the fill byte.
    data.append(QByteArray(kBlockData - kHeaderSize, '\0'));
    return imageFromDataArea(data);
}

QByteArray dallasKeypadText(const QString &name, int major, int minor, const QString &description,
                            const QString &date)
{
    // The minor version has two digits, so 1 and 5 give "v1.05". With a one-digit major version, a
    // name over 10 characters pushes the end of the date out of the 32 bytes.
    const QByteArray text = QStringLiteral("%1 v%2.%3 ").arg(name).arg(major).arg(minor, 2, 10, QChar('0')).toLatin1()
        + fitted(description.toLatin1(), 7) + fitted(date.toLatin1(), 8);
    return fitted(text, kKeypadTextSize);
}

QByteArray dallasLockText(const QString &serial, const QString &name, const QString &version)
{
    // Each part has a fixed width, so a short serial number or name does not move the version away
    // from position 21.
    QByteArray text = fitted("SN:", 3) + fitted(serial.toLatin1(), 9) + ' ' + fitted(name.toLatin1(), 5)
        + fitted(" v", 3) + fitted(version.toLatin1(), 4);
    return fitted(text, kLockTextSize);
}

QByteArray dallasAuditImage(const DallasAuditContent &content)
{
    QByteArray data = header(content.lockFamily, content.lockNumber);

    const QDateTime written = content.written.toUTC();
    QByteArray date(kDateRecordSize, '\0');
    date[1] = kDateRecord;
    date[4] = char(written.date().year() - 2000);
    date[5] = char(written.date().month());
    date[6] = char(written.date().day());
    date[7] = char(written.time().hour());
    date[8] = char(written.time().minute());
    date[9] = char(written.time().second());
    data.append(date);

    // The lock's information record runs up to its fixed fields (time delay, open window, states).
    const int infoStart = data.size();
    // The header and date record take 42 bytes, so the length is 131 - 46 = 85 and the whole
    // record is 89 bytes.
    const int infoLength = kLockInfoEnd - (infoStart + 4);
    QByteArray info = recordHead(kInfoRecord, infoLength, content.lockNumber) + fitted(content.lockText, kLockTextSize);
    info.append(QByteArray(kLockInfoEnd - infoStart - info.size(), '\0'));
    // Subtracting infoStart turns a data-area position into an index in this record: 109 - 42 = 67
    // for the time delay.
    info[kTimeDelayPosition - infoStart] = char(content.timeDelay);
    info[kOpenWindowPosition - infoStart] = char(content.openWindow);
    // Missing states become zeros and surplus ones are cut, so the replacement is always 15 bytes
    // and the record keeps its length.
    info.replace(kUserStatesPosition - infoStart, kUserStatesSize,
                 content.userStates.left(kUserStatesSize).leftJustified(kUserStatesSize, '\0'));
    data.append(info);

    if (!content.keypadText.isEmpty())
        data.append(recordHead(kInfoRecord, 1 + kKeypadTextSize, kKeypadSource)
                    + fitted(content.keypadText, kKeypadTextSize));

    // The keypad trail takes at most a quarter of what is left; the lock's fills the rest.
    const int left = kDataAreaSize - data.size() - kChainEndSize;
    if (!content.keypadEvents.isEmpty())
        data.append(eventsRecord(kKeypadSource, content.keypadEvents, left / 4));
    // The room is measured again after the keypad's record, so whatever the keypad did not use
    // goes to the lock.
    data.append(eventsRecord(content.lockNumber, content.lockEvents, kDataAreaSize - data.size() - kChainEndSize));
    data.append(QByteArray(kChainEndSize, '\0'));
    return imageFromDataArea(data);
}
