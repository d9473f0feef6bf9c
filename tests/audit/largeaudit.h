#pragma once

// The device audits the benchmarks time and the tests of large audits use: up to the largest
// audit a lock keeps (16,250 events), spread over 5,000 days with 300 users and 60 event texts.

#include "audit/auditdocument.h"
#include "audit/deviceevents.h"
#include "audit/eventtexts.h"

#include <QDate>
#include <QVector>

#include <memory>

namespace LargeAudit {

constexpr int kRecordSize = 8;
constexpr int kDaysAtFullSize = 5000;
constexpr int kFullSize = 16250;

// Event codes with 60 distinct texts and ordinary user columns; the last, a dynamic user's
// opening, carries the dynamic users.
constexpr int kEventCodes[] = {
    1,   2,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
    18,  19,  21,  22,  25,  26,  30,  40,  41,  49,  50,  51,  53,  56,  58,
    59,  72,  74,  160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 224, 225,
    240, 241, 242, 244, 245, 246, 247, 248, 249, 250, 254, 255, 20,  23,  96,
};
constexpr int kEventCodeCount = sizeof(kEventCodes) / sizeof(kEventCodes[0]);
static_assert(kEventCodeCount == 60, "60 event texts");
constexpr int kDynamicOpenCode = 96;

// 300 users: Master, Manager 01 and 250 user slots (values with a meaning of their own left
// out), then 48 dynamic users, who appear with the dynamic opening code.
constexpr int kUserCount = 300;
inline QVector<int> slotValues()
{
    QVector<int> values;
    for (int value = 0; value <= 254; ++value) {
        if (value != 85 && value != 93 && value != 100)
            values << value;
    }
    return values;
}

// A device audit of `records` records, newest first, about 3.25 events a day, so the full-size
// audit spans 5,000 days.
inline void writeAudit(AuditDocument &document, int records)
{
    static const QVector<int> slotUsers = slotValues();
    const QDate newest(2020, 12, 31);
    document.deviceAudit.fill(0);
    for (int i = 0; i < records; ++i) {
        const int dayIndex = int(qint64(i) * kDaysAtFullSize / kFullSize);
        const QDate day = newest.addDays(-dayIndex);
        quint8 *record = document.deviceAudit.data() + kRecordSize * i;
        record[0] = quint8(day.year() - 2000);
        record[1] = quint8(day.month());
        record[2] = quint8(day.day());
        record[3] = quint8(23 - i % 24);
        record[4] = quint8(59 - (i * 7) % 60);
        record[5] = quint8(59 - (i * 13) % 60);
        const int user = (i * 17) % kUserCount;
        if (user < slotUsers.size()) {
            int code = kEventCodes[(i * 11) % kEventCodeCount];
            if (code == kDynamicOpenCode)
                code = kEventCodes[0];
            record[6] = quint8(code);
            record[7] = quint8(slotUsers[user]);
        } else {
            record[6] = quint8(kDynamicOpenCode);
            // Values 0 and 1 would read as Master and Manager 01.
            record[7] = quint8(user - slotUsers.size() + 2);
        }
    }
    if (records * kRecordSize < AuditDocument::kDeviceAuditSize)
        document.deviceAudit[records * kRecordSize + 6] = 0x26;
}

// The rows of the event table of such an audit from lock 1, in the given clock (0: 24 hours,
// 1: 12 hours), day first.
inline QVector<audit::EventRowTexts> eventRows(int records, int hourFormat = 0)
{
    auto document = std::make_unique<AuditDocument>();
    writeAudit(*document, records);
    audit::decodeDeviceEvents(*document, 1);
    audit::mergeEvents(*document);
    audit::refineEvents(*document);
    audit::DisplayOptions options;
    options.hourFormat = hourFormat;
    return audit::eventTableRows(document->events, options);
}

} // namespace LargeAudit
