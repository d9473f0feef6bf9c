#pragma once

#include "audit/auditevent.h"

#include <QDateTime>
#include <QString>

#include <array>

// The one in-memory record of the audit being looked at: the raw bytes as the device or the key
// delivered them, and what the decoders derived from them. The buffers are fixed-size members so
// that a download writes straight into them and nothing is ever resized.
class AuditDocument
{
public:
    static constexpr int kDallasImageSize = 8192;
    static constexpr int kUserCount = 91;
    static constexpr int kTimeLockSize = 112;
    static constexpr int kPeriodsSize = 240;
    static constexpr int kDstTableSize = 155;
    static constexpr int kDeviceAuditSize = 130000;
    static constexpr int kDeviceInfoSize = 256;
    static constexpr int kUsersLogSize = 1024;
    // A weekly time-lock period whose first byte is this is empty; a cleared block holds only it.
    static constexpr quint8 kEmptyTimeLockByte = 0xFF;

    // User status codes are two bits kept at their own bit offset inside the user's byte.
    static constexpr quint8 kUserStatusNone = 3;
    static int userStatusBitOffset(int position);

    AuditDocument();

    // Back to the empty state; fromDevice, timeLockFormat and usersLog are left as they are.
    void clear();

    std::array<quint8, kDallasImageSize> dallasImage;
    AuditEventList keypadEvents;
    AuditEventList lockEvents;
    AuditEventList events;
    QString keypadName;
    QString keypadVersion;
    QString keypadDate;
    QString keypadDescription;
    QString lockName;
    QString lockVersion;
    QString lockSerial;
    QString timeDelay;
    QString openWindow;
    QDateTime downloadTime;
    std::array<quint8, kUserCount> userStatus;
    std::array<quint8, kTimeLockSize> timeLock1;
    std::array<quint8, kTimeLockSize> timeLock2;
    std::array<quint8, kTimeLockSize> timeLock3;
    std::array<quint8, kPeriodsSize> closingPeriods;
    std::array<quint8, kPeriodsSize> openingPeriods;
    std::array<quint8, kDstTableSize> dstTable;
    std::array<quint8, kDeviceAuditSize> deviceAudit;
    std::array<quint8, kDeviceInfoSize> deviceInfo;
    std::array<quint8, kUsersLogSize> usersLog;
    bool fromDevice = false;
    quint8 timeLockFormat = 0;
};
