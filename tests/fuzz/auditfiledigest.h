#pragma once

#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QByteArray>
#include <QCryptographicHash>

// The audit file with the digest its layout calls for, computed over its main block as the file
// holds it; a file too short for its layout is first padded with zeros. A file whose header cannot
// be read (shorter than the header, or a negative label length) is returned as it is.
inline QByteArray withMatchingDigest(QByteArray file)
{
    constexpr int kLabelLengthByte = 2;
    using namespace AuditFile;

    if (file.size() < kHeaderSize || qint8(file.at(kLabelLengthByte)) < 0)
        return file;
    const quint8 type = quint8(file.at(0));
    int blockStart = kHeaderSize + file.at(kLabelLengthByte);
    int blockSize = AuditDocument::kDallasImageSize;
    int digestAt = blockStart + blockSize;
    if (type != kTypeDallas) {
        blockStart += kSourceSize;
        blockSize = type == kTypeDeviceShortAudit ? kShortAuditSize : AuditDocument::kDeviceAuditSize;
        const bool formatByte = qint8(type) > qint8(kTypeDeviceNoFormatByte);
        digestAt = blockStart + blockSize + kDeviceTablesSize + (formatByte ? kFormatByteSize : 0);
    }
    if (file.size() < digestAt + kDigestSize)
        file.append(QByteArray(digestAt + kDigestSize - file.size(), '\0'));
    file.replace(digestAt, kDigestSize,
                 QCryptographicHash::hash(file.mid(blockStart, blockSize), QCryptographicHash::Md5));
    return file;
}
