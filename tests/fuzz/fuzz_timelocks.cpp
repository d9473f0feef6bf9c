// The time-lock decoders: the three weekly time locks, the closing and opening periods in both
// layouts and the daylight-saving table, on any bytes. Input: one byte of display options, then
// the blocks in the order an audit file stores them.

#include "fuzzbytes.h"
#include "fuzzdocument.h"
#include "fuzzoptions.h"
#include "fuzzrequire.h"

#include "audit/auditdocument.h"
#include "audit/timelocktables.h"

namespace {

constexpr int kMostWeeklyRows = audit::kDaysPerWeek * audit::kPeriodsPerDay;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBytes input(data, size);
    const audit::DisplayOptions options = fuzzDisplayOptions(input.byte());
    AuditDocument &document = freshDocument();
    input.fill(document.timeLock1);
    input.fill(document.timeLock2);
    input.fill(document.timeLock3);
    input.fill(document.closingPeriods);
    input.fill(document.openingPeriods);
    input.fill(document.dstTable);

    for (const audit::WeeklyTimeLock *block : {&document.timeLock1, &document.timeLock2, &document.timeLock3}) {
        const QVector<audit::WeeklyPeriodRow> rows = audit::decodeWeeklyTimeLock(*block, options);
        FUZZ_REQUIRE(rows.size() <= kMostWeeklyRows);
        for (const audit::WeeklyPeriodRow &row : rows)
            FUZZ_REQUIRE(row.day >= 0 && row.day < audit::kDaysPerWeek);
    }
    FUZZ_REQUIRE(audit::decodePeriods(document.closingPeriods, options).size() <= audit::kPeriodRecords);
    FUZZ_REQUIRE(audit::decodePeriods(document.openingPeriods, options).size() <= audit::kPeriodRecords);
    const audit::PeriodTables pooled =
        audit::decodePeriodsSecondLayout(document.closingPeriods, document.openingPeriods, options);
    FUZZ_REQUIRE(pooled.closing.size() + pooled.opening.size() <= 2 * audit::kPeriodRecords);
    FUZZ_REQUIRE(audit::decodeDstTable(document.dstTable, options).size() <= audit::kDstRecords);
    return 0;
}
