/*
 * Puts the record into its empty state, with each user's "none" status already shifted to that
 * user's own bits.
 */
#include "audit/auditdocument.h"

namespace {
constexpr int kFirstPositionsInShareOfFour = 88; // positions below share bytes four by four
constexpr int kLastPositionsBitOffset = 6;
}

int AuditDocument::userStatusBitOffset(int position)
{
    // Position 5 gives 2 * (5 % 4) = 2 and position 90 gives 6, so clear() stores 3 << 2 = 12 and
    // 3 << 6 = 192.
    return position < kFirstPositionsInShareOfFour ? 2 * (position % 4) : kLastPositionsBitOffset;
}

AuditDocument::AuditDocument()
{
    // clear() skips this buffer, so without this line its bytes would start out indeterminate.
    usersLog.fill(0);
    clear();
}

void AuditDocument::clear()
{
    dallasImage.fill(0);
    keypadEvents.clear();
    lockEvents.clear();
    events.clear();
    keypadName.clear();
    keypadVersion.clear();
    keypadDate.clear();
    keypadDescription.clear();
    lockName.clear();
    lockVersion.clear();
    lockSerial.clear();
    timeDelay.clear();
    openWindow.clear();
    downloadTime = QDateTime();
    for (int position = 0; position < kUserCount; ++position)
        userStatus[position] = quint8(kUserStatusNone << userStatusBitOffset(position));
    timeLock1.fill(kEmptyTimeLockByte);
    timeLock2.fill(kEmptyTimeLockByte);
    timeLock3.fill(kEmptyTimeLockByte);
    closingPeriods.fill(0);
    openingPeriods.fill(0);
    dstTable.fill(0);
    deviceAudit.fill(0);
    deviceInfo.fill(0);
}
