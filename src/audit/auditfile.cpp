#include "audit/auditfile.h"

#include "audit/auditdocument.h"
#include "audit/regularfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace AuditFile {
namespace {

constexpr quint8 kReservedByte = 0;
constexpr int kMaxLabelBytes = 127; // the largest length a signed length byte can give
constexpr quint8 kSecondPeriodsLayout = 1;

constexpr char kBomFirstLittleEndian = char(0xFF);
constexpr char kBomSecondLittleEndian = char(0xFE);
constexpr ushort kByteOrderMark = 0xFEFF;
constexpr ushort kSwappedByteOrderMark = 0xFFFE;

// The reader takes a label whose first two bytes look like a byte-order mark for one. A label
// that starts with such a character is written with a little-endian mark in front, which the
// reader drops, so that it reads back as it was.
bool needsByteOrderMark(const QString &label)
{
    return !label.isEmpty()
           && (label.at(0).unicode() == kByteOrderMark || label.at(0).unicode() == kSwappedByteOrderMark);
}

// Hands out the bytes of the file in order. Asking for more than is left gives what is left:
// nothing is ever read past the end of what came from disk.
class ByteCursor
{
public:
    explicit ByteCursor(const QByteArray &bytes) : m_bytes(bytes) {}

    QByteArray take(int count)
    {
        const int available = std::max(0, std::min(count, m_bytes.size() - m_position));
        const QByteArray part = m_bytes.mid(m_position, available);
        m_position += available;
        return part;
    }

private:
    const QByteArray &m_bytes;
    int m_position = 0;
};

template <std::size_t N>
void appendBlock(QByteArray &out, const std::array<quint8, N> &block)
{
    out.append(reinterpret_cast<const char *>(block.data()), int(N));
}

// Copies a block as the file supplied it; positions the file did not supply become 0.
template <std::size_t N>
void copyBlock(std::array<quint8, N> &target, const QByteArray &source)
{
    target.fill(0);
    std::copy_n(reinterpret_cast<const quint8 *>(source.constData()),
                std::min<std::size_t>(N, std::size_t(source.size())), target.begin());
}

QByteArray md5(const char *data, int size)
{
    return QCryptographicHash::hash(QByteArray::fromRawData(data, size), QCryptographicHash::Md5);
}

// Both digests compared position by position; a stored position that the file did not supply
// counts as 0.
bool digestMatches(const QByteArray &stored, const QByteArray &computed)
{
    for (int i = 0; i < kDigestSize; ++i) {
        const char storedByte = i < stored.size() ? stored.at(i) : char(0);
        if (storedByte != computed.at(i))
            return false;
    }
    return true;
}

QByteArray labelBytes(const QString &label)
{
    QByteArray bytes;
    bytes.reserve(label.size() * 2 + 2);
    if (needsByteOrderMark(label))
        bytes.append(kBomFirstLittleEndian).append(kBomSecondLittleEndian);
    for (const QChar unit : label) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

// UTF-16, little-endian unless the text starts with a byte-order mark. An odd last byte is no
// code unit and is dropped.
QString labelText(const QByteArray &bytes)
{
    bool littleEndian = true;
    int start = 0;
    if (bytes.size() >= 2) {
        if (bytes.at(0) == kBomFirstLittleEndian && bytes.at(1) == kBomSecondLittleEndian) {
            start = 2;
        } else if (bytes.at(0) == kBomSecondLittleEndian && bytes.at(1) == kBomFirstLittleEndian) {
            littleEndian = false;
            start = 2;
        }
    }
    QString text;
    for (int i = start; i + 1 < bytes.size(); i += 2) {
        const quint8 first = quint8(bytes.at(i));
        const quint8 second = quint8(bytes.at(i + 1));
        text.append(littleEndian ? QChar(ushort(first | second << 8)) : QChar(ushort(first << 8 | second)));
    }
    return text;
}

int auditBlockSize(quint8 type)
{
    return type == kTypeDeviceShortAudit ? kShortAuditSize : AuditDocument::kDeviceAuditSize;
}

bool hasFormatByte(quint8 type)
{
    return qint8(type) > qint8(kTypeDeviceNoFormatByte);
}

} // namespace

QString notValidMessage()
{
    return QCoreApplication::translate("MainWindow", "File not valid");
}

int maxMeaningfulSize()
{
    const int device = kSourceSize + AuditDocument::kDeviceAuditSize + kDeviceTablesSize + kFormatByteSize;
    return kHeaderSize + kMaxLabelBytes + std::max(device, AuditDocument::kDallasImageSize) + kDigestSize;
}

quint8 sourceForTable(int rowCount, const QString &firstRowDevice, const QString &keypadText)
{
    if (rowCount <= 0)
        return kSourceNone;
    return firstRowDevice == keypadText ? kSourceKeypad : kSourceLock;
}

QString storableLabel(const QString &label)
{
    const int maximum = needsByteOrderMark(label) ? kMaxLabelUnits - 1 : kMaxLabelUnits;
    if (label.size() <= maximum)
        return label;
    int length = maximum;
    if (label.at(length - 1).isHighSurrogate())
        --length;
    return label.left(length);
}

QByteArray write(const AuditDocument &document, const QString &label, quint8 source)
{
    const QByteArray labelData = labelBytes(storableLabel(label));
    QByteArray out;
    out.reserve(kDeviceFileSize + labelData.size());
    out.append(char(document.fromDevice ? kTypeDevice : kTypeDallas));
    out.append(char(kReservedByte));
    out.append(char(labelData.size()));
    out.append(labelData);
    if (document.fromDevice) {
        out.append(char(source));
        appendBlock(out, document.deviceAudit);
        appendBlock(out, document.timeLock1);
        appendBlock(out, document.timeLock2);
        appendBlock(out, document.timeLock3);
        appendBlock(out, document.closingPeriods);
        appendBlock(out, document.openingPeriods);
        appendBlock(out, document.dstTable);
        appendBlock(out, document.deviceInfo);
        out.append(char(document.timeLockFormat));
        out.append(md5(reinterpret_cast<const char *>(document.deviceAudit.data()),
                       int(document.deviceAudit.size())));
    } else {
        appendBlock(out, document.dallasImage);
        out.append(md5(reinterpret_cast<const char *>(document.dallasImage.data()),
                       int(document.dallasImage.size())));
    }
    return out;
}

ReadResult read(const QByteArray &bytes, AuditDocument &document)
{
    ReadResult result;
    document.clear();
    ByteCursor cursor(bytes);

    const QByteArray head = cursor.take(2);
    if (head.isEmpty())
        return result;
    result.typeRead = true;
    result.type = quint8(head.at(0));
    document.fromDevice = result.type != kTypeDallas;

    const QByteArray length = cursor.take(1);
    // A negative length cannot come from a label that was written; the rest of such a file would
    // be read from the wrong place.
    if (length.isEmpty() || qint8(length.at(0)) < 0)
        return result;
    const QByteArray label = cursor.take(qint8(length.at(0)));

    if (result.isDallas()) {
        const QByteArray image = cursor.take(AuditDocument::kDallasImageSize);
        const QByteArray stored = cursor.take(kDigestSize);
        if (!digestMatches(stored, md5(image.constData(), image.size())))
            return result;
        copyBlock(document.dallasImage, image);
    } else {
        const QByteArray source = cursor.take(kSourceSize);
        const QByteArray audit = cursor.take(auditBlockSize(result.type));
        const QByteArray timeLock1 = cursor.take(AuditDocument::kTimeLockSize);
        const QByteArray timeLock2 = cursor.take(AuditDocument::kTimeLockSize);
        const QByteArray timeLock3 = cursor.take(AuditDocument::kTimeLockSize);
        const QByteArray closing = cursor.take(AuditDocument::kPeriodsSize);
        const QByteArray opening = cursor.take(AuditDocument::kPeriodsSize);
        const QByteArray dst = cursor.take(AuditDocument::kDstTableSize);
        const QByteArray info = cursor.take(AuditDocument::kDeviceInfoSize);
        const QByteArray format = hasFormatByte(result.type) ? cursor.take(kFormatByteSize) : QByteArray();
        const QByteArray stored = cursor.take(kDigestSize);
        if (!digestMatches(stored, md5(audit.constData(), audit.size())))
            return result;

        result.sourceRead = !source.isEmpty();
        result.source = result.sourceRead ? quint8(source.at(0)) : 0;
        result.formatByteRead = !format.isEmpty();
        copyBlock(document.deviceAudit, audit);
        copyBlock(document.timeLock1, timeLock1);
        copyBlock(document.timeLock2, timeLock2);
        copyBlock(document.timeLock3, timeLock3);
        copyBlock(document.closingPeriods, closing);
        copyBlock(document.openingPeriods, opening);
        copyBlock(document.dstTable, dst);
        copyBlock(document.deviceInfo, info);
        // Only 1 selects the second layout of the periods; keeping any other byte as 0 lets a
        // later refresh pick the same layout as the open did.
        document.timeLockFormat = result.formatByteRead && quint8(format.at(0)) == kSecondPeriodsLayout
                ? kSecondPeriodsLayout : 0;
    }
    result.label = labelText(label);
    result.valid = true;
    return result;
}

ReadResult readFile(const QString &fileName, AuditDocument &document)
{
    QFile file;
    const RegularFile::Refusal refusal = RegularFile::openForReading(file, fileName, {});
    if (refusal != RegularFile::Refusal::None) {
        document.clear();
        ReadResult result;
        result.notRegularFile = refusal == RegularFile::Refusal::NotRegular;
        return result;
    }
    return read(file.read(maxMeaningfulSize()), document);
}

bool writeFile(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}

} // namespace AuditFile
