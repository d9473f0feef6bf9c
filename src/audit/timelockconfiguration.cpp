/*
 * Copies time-lock settings into and out of an audit document and compares them by value. The
 * constructor, of, storeIn and the comparison each go through the fields by hand, so a field added
 * to the struct has to be added to them as well.
 */
#include "audit/timelockconfiguration.h"

namespace audit {

TimeLockConfiguration::TimeLockConfiguration()
{
    // A std::array member starts with undefined bytes unless it is filled, and comparing or
    // storing a new configuration would read them. timeLockFormat has its initial value in the
    // struct.
    timeLock1.fill(AuditDocument::kEmptyTimeLockByte);
    timeLock2.fill(AuditDocument::kEmptyTimeLockByte);
    timeLock3.fill(AuditDocument::kEmptyTimeLockByte);
    closingPeriods.fill(0);
    openingPeriods.fill(0);
    dstTable.fill(0);
}

TimeLockConfiguration TimeLockConfiguration::of(const AuditDocument &document)
{
    TimeLockConfiguration configuration;
    configuration.timeLock1 = document.timeLock1;
    configuration.timeLock2 = document.timeLock2;
    configuration.timeLock3 = document.timeLock3;
    configuration.closingPeriods = document.closingPeriods;
    configuration.openingPeriods = document.openingPeriods;
    configuration.dstTable = document.dstTable;
    configuration.timeLockFormat = document.timeLockFormat;
    return configuration;
}

void TimeLockConfiguration::storeIn(AuditDocument &document) const
{
    document.timeLock1 = timeLock1;
    document.timeLock2 = timeLock2;
    document.timeLock3 = timeLock3;
    document.closingPeriods = closingPeriods;
    document.openingPeriods = openingPeriods;
    document.dstTable = dstTable;
    document.timeLockFormat = timeLockFormat;
}

bool TimeLockConfiguration::operator==(const TimeLockConfiguration &other) const
{
    return timeLock1 == other.timeLock1 && timeLock2 == other.timeLock2 && timeLock3 == other.timeLock3
        && closingPeriods == other.closingPeriods && openingPeriods == other.openingPeriods
        && dstTable == other.dstTable && timeLockFormat == other.timeLockFormat;
}

} // namespace audit
