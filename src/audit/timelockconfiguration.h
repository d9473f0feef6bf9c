#pragma once

#include "audit/auditdocument.h"

#include <array>

namespace audit {

// The seven document fields of one keypad's time-lock configuration, held apart from the
// document so that a download can fill them and hand them over whole once it has succeeded.
// A new configuration is empty: no weekly period (0xFF), no closing or opening period and no
// daylight-saving record (0), first layout.
struct TimeLockConfiguration
{
    std::array<quint8, AuditDocument::kTimeLockSize> timeLock1;
    std::array<quint8, AuditDocument::kTimeLockSize> timeLock2;
    std::array<quint8, AuditDocument::kTimeLockSize> timeLock3;
    std::array<quint8, AuditDocument::kPeriodsSize> closingPeriods;
    std::array<quint8, AuditDocument::kPeriodsSize> openingPeriods;
    std::array<quint8, AuditDocument::kDstTableSize> dstTable;
    quint8 timeLockFormat = 0;

    TimeLockConfiguration();

    // The configuration a document holds.
    static TimeLockConfiguration of(const AuditDocument &document);
    // Replaces all seven fields of the document; nothing else of it changes.
    void storeIn(AuditDocument &document) const;

    bool operator==(const TimeLockConfiguration &other) const;
    bool operator!=(const TimeLockConfiguration &other) const { return !(*this == other); }
};

} // namespace audit
