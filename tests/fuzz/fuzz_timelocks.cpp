// The time-lock decoders: the three weekly time locks, the closing and opening periods in both
// layouts and the daylight-saving table, on any bytes. Input: one byte of display options, then
// the blocks in the order an audit file stores them.

#include "fuzzbytes.h"
#include "fuzzdocument.h"
#include "fuzzoptions.h"
#include "fuzzrequire.h"

#include "audit/auditdocument.h"
#include "audit/timelocktables.h"

#include <array>

namespace {

constexpr int kMostWeeklyRows = audit::kDaysPerWeek * audit::kPeriodsPerDay;

// Every field of the display patterns has a fixed width (the year has four digits from 2000 on,
// the AM/PM marker two letters), so a shown value is as long as its pattern, or empty.
bool fitsPattern(const QString &text, const QString &pattern)
{
    return text.isEmpty() || text.size() == pattern.size();
}

// A period reads with the year, or without it for the dates that repeat every year.
bool isPeriodText(const QString &text, const audit::DisplayOptions &options)
{
    return fitsPattern(text, audit::dateTimePattern(options))
           || fitsPattern(text, audit::dateTimeWithoutYearPattern(options));
}

bool periodRowsFit(const QVector<audit::DatePeriodRow> &rows, const audit::DisplayOptions &options)
{
    for (const audit::DatePeriodRow &row : rows) {
        if (!isPeriodText(row.start, options) || !isPeriodText(row.end, options))
            return false;
    }
    return true;
}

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
    const std::array<audit::WeeklyTimeLock, 3> weeklyBefore{document.timeLock1, document.timeLock2, document.timeLock3};
    const std::array<audit::PeriodBlock, 2> periodsBefore{document.closingPeriods, document.openingPeriods};
    const audit::DstBlock dstBefore = document.dstTable;

    const QString timeOfDay = audit::timeOfDayPattern(options);
    for (const audit::WeeklyTimeLock *block : {&document.timeLock1, &document.timeLock2, &document.timeLock3}) {
        const QVector<audit::WeeklyPeriodRow> rows = audit::decodeWeeklyTimeLock(*block, options);
        FUZZ_REQUIRE(rows.size() <= kMostWeeklyRows);
        for (const audit::WeeklyPeriodRow &row : rows) {
            FUZZ_REQUIRE(row.day >= 0 && row.day < audit::kDaysPerWeek);
            FUZZ_REQUIRE(fitsPattern(row.opening, timeOfDay) && fitsPattern(row.closing, timeOfDay));
        }
    }
    for (const audit::PeriodBlock *block : {&document.closingPeriods, &document.openingPeriods}) {
        const QVector<audit::DatePeriodRow> rows = audit::decodePeriods(*block, options);
        FUZZ_REQUIRE(rows.size() <= audit::kPeriodRecords);
        FUZZ_REQUIRE(periodRowsFit(rows, options));
    }
    const audit::PeriodTables pooled =
        audit::decodePeriodsSecondLayout(document.closingPeriods, document.openingPeriods, options);
    FUZZ_REQUIRE(pooled.closing.size() + pooled.opening.size() <= 2 * audit::kPeriodRecords);
    FUZZ_REQUIRE(periodRowsFit(pooled.closing, options) && periodRowsFit(pooled.opening, options));
    const QVector<audit::DatePeriodRow> dst = audit::decodeDstTable(document.dstTable, options);
    FUZZ_REQUIRE(dst.size() <= audit::kDstRecords);
    const QString dateOnly = audit::dateOnlyPattern(options);
    for (const audit::DatePeriodRow &row : dst)
        FUZZ_REQUIRE(fitsPattern(row.start, dateOnly) && fitsPattern(row.end, dateOnly));

    // The decoders only read their blocks.
    FUZZ_REQUIRE(document.timeLock1 == weeklyBefore[0] && document.timeLock2 == weeklyBefore[1]
                 && document.timeLock3 == weeklyBefore[2]);
    FUZZ_REQUIRE(document.closingPeriods == periodsBefore[0] && document.openingPeriods == periodsBefore[1]);
    FUZZ_REQUIRE(document.dstTable == dstBefore);
    return 0;
}
