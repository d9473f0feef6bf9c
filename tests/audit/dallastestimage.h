#pragma once

#include "audit/dallasimage.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

// Builds Dallas key images the way a lock writes them: a header and a chain of records in the
// data area, cut into 126-byte blocks that each get their check word, then fill blocks.
class DallasTestImage
{
public:
    explicit DallasTestImage(quint8 family = 0x01)
    {
        area = QByteArray("AUDT", 4);
        area.append(char(family));
        area.append(QByteArray(27, '\0'));
    }

    DallasTestImage &date(int yearOffset, int month, int day, int hour, int minute, int second)
    {
        area.append(QByteArray::fromHex("00400000"));
        for (int value : {yearOffset, month, day, hour, minute, second})
            area.append(char(value));
        return *this;
    }

    // An events or information record whose L covers the source byte and the body.
    DallasTestImage &record(quint8 type, quint8 source, const QByteArray &body)
    {
        return rawRecord(type, body.size() + 1, QByteArray(1, char(source)) + body);
    }

    DallasTestImage &rawRecord(quint8 type, int length, const QByteArray &rest)
    {
        area.append('\0');
        area.append(char(type));
        area.append(char(length >> 8));
        area.append(char(length));
        area.append(rest);
        return *this;
    }

    static QByteArray entry(qint32 time, quint8 code, quint8 value)
    {
        QByteArray bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char(quint32(time) >> shift));
        bytes.append(char(code));
        bytes.append(char(value));
        return bytes;
    }

    // 32 bytes: name, blank, "v", version, description (from the next blank), date.
    static QByteArray keypadText() { return QByteArray("KP-100 v2.05 Premium15/03/24    "); }

    // 58 bytes: serial at 3-11, name at 13-17, version at 21-24.
    static QByteArray lockText()
    {
        const QByteArray text("SN:123456789 PAV10 v 1.07");
        return text + QByteArray(58 - text.size(), ' ');
    }

    DallasTestImage &end()
    {
        area.append(QByteArray(2, '\0'));
        return *this;
    }

    // The data area from `position` on, as the lock writes the fixed values of block 0.
    DallasTestImage &put(int position, const QByteArray &bytes)
    {
        if (area.size() < position + bytes.size())
            area.append(QByteArray(position + bytes.size() - area.size(), '\0'));
        area.replace(position, bytes.size(), bytes);
        return *this;
    }

    // The image: as many written blocks as the data area needs (at least `minimumBlocks`), the
    // rest fill blocks.
    audit::DallasImage image(int minimumBlocks = 1) const
    {
        const int needed =
            (area.size() + audit::kDallasBlockDataSize - 1) / audit::kDallasBlockDataSize;
        const int blocks = qMin(qMax(needed, minimumBlocks), audit::kDallasBlockCount);
        audit::DallasImage bytes;
        bytes.fill(audit::kDallasFillByte);
        for (int block = 0; block < blocks; ++block) {
            quint8 *out = bytes.data() + block * audit::kDallasBlockSize;
            quint32 sum = 0;
            for (int i = 0; i < audit::kDallasBlockDataSize; ++i) {
                const int position = block * audit::kDallasBlockDataSize + i;
                out[i] = position < area.size() ? quint8(area[position]) : 0;
                sum += i % 2 == 0 ? quint32(out[i]) << 8 : out[i];
            }
            out[audit::kDallasBlockDataSize] = quint8(~sum >> 8);
            out[audit::kDallasBlockDataSize + 1] = quint8(~sum);
        }
        return bytes;
    }

    // Makes block `first` and every block after it a fill block, ending the data area there.
    static void fillFrom(audit::DallasImage &image, int first)
    {
        std::fill(image.begin() + first * audit::kDallasBlockSize, image.end(), audit::kDallasFillByte);
    }

    QByteArray area;
};
