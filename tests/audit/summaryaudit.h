#pragma once

// A lock's device audit made to raise every flag of the summary but the emergency open and the
// clock set back, with a lock identification and, when asked for, a weekly time lock open on
// Mondays from 08.00 to 12.30. Thirteen events; event numbers (newest first) in the comments.

#include "audit/auditdocument.h"
#include "audit/deviceauditbytes.h"

#include <QByteArray>

namespace SummaryAudit {

constexpr int kEventCount = 13;

inline void put(AuditDocument &document, bool withTimeLock)
{
    document.fromDevice = true;
    const char *const records[] = {
        "1803090B050005" "03", // 1  Sat 09/03/2024 11.05.00 bolt open, User 03: weekend, time lock
        "1803090B001EF0" "00", // 2  Sat 11.00.30 power re-enabled
        "1803090B000033" "00", // 3  Sat 11.00.00 time and date changed
        "180304171E0005" "06", // 4  Mon 04/03/2024 23.30.00 bolt open, User 06: night, time lock,
                               //    disabled user
        "18030412000012" "06", // 5  Mon 18.00.00 User 06 disabled
        "1803040E000A05" "03", // 6  Mon 14.00.10 bolt open, User 03: time lock
        "1803040E00000C" "03", // 7  Mon 14.00.00 silent alarm
        "1803040A0700F6" "00", // 8  Mon 10.07.00 time penalty
        "1803040A0600F5" "04", // 9  Mon 10.06.00 wrong try
        "1803040A0300F5" "04", // 10 Mon 10.03.00 wrong try
        "1803040A0000F5" "04", // 11 Mon 10.00.00 wrong try
        "18030409000505" "03", // 12 Mon 09.00.05 bolt open, User 03
        "18030409000002" "03", // 13 Mon 09.00.00 valid code, User 03
        "0000000000002600",    // end
    };
    int index = 0;
    for (const char *record : records)
        DeviceAuditBytes::putRecord(document, index++, QByteArray::fromHex(record));

    QByteArray identification(250, ' ');
    identification.replace(32, 9, "123456789");
    identification.replace(43, 5, "OSTRL");
    identification.replace(51, 4, "1.20");
    identification.replace(57, 2, "10");
    identification.replace(60, 2, "05");
    identification.replace(79, 7, "5555555"); // the users' status characters start at offset 85
    DeviceAuditBytes::putInfo(document, QByteArray::fromHex("18030A100000"), identification);

    if (withTimeLock) {
        const QByteArray monday = QByteArray::fromHex("00081E0C");
        std::copy(monday.begin(), monday.end(), document.timeLock1.begin() + 16);
    }
}

} // namespace SummaryAudit
