#pragma once

#include "audit/auditdocument.h"

#include <QByteArray>

// Puts raw bytes into a document where a device audit download leaves them.
namespace DeviceAuditBytes {

constexpr int kRecordSize = 8;
constexpr int kMomentSize = 6;

// The 8-byte event record number `index` (0 for the newest) of deviceAudit.
inline void putRecord(AuditDocument &document, int index, const QByteArray &record)
{
    for (int i = 0; i < kRecordSize; ++i)
        document.deviceAudit[std::size_t(index * kRecordSize + i)] = quint8(record.at(i));
}

// The download moment (6 bytes) and the identification text that follows it in deviceInfo.
inline void putInfo(AuditDocument &document, const QByteArray &moment, const QByteArray &text)
{
    for (int i = 0; i < kMomentSize; ++i)
        document.deviceInfo[std::size_t(i)] = quint8(moment.at(i));
    for (int i = 0; i < text.size(); ++i)
        document.deviceInfo[std::size_t(kMomentSize + i)] = quint8(text.at(i));
}

} // namespace DeviceAuditBytes
