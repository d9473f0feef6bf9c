#pragma once

#include "audit/auditdocument.h"
#include "audit/displayformat.h"

#include <QString>
#include <QVector>

#include <array>

// Decoders of the time-lock configuration: the three weekly time locks, the closing and opening
// periods (in either layout) and the daylight-saving-time table. Each turns a document block and
// the display options into rows of texts; a value whose bytes do not form a valid date or time
// becomes an empty text. The blocks are never changed.

namespace audit {

constexpr int kDaysPerWeek = 7;

// The layout of the blocks: a weekly time lock holds kPeriodsPerDay periods of kWeeklyPeriodSize
// bytes for each day; the closing and opening blocks hold records of kPeriodRecordSize bytes, the
// daylight-saving table records of kDstRecordSize bytes.
constexpr int kPeriodsPerDay = 4;
constexpr int kWeeklyPeriodSize = 4;
constexpr int kPeriodRecordSize = 8;
constexpr int kDstRecordSize = 5;

// Untranslated day names, Sunday first, as the weekly blocks store the days; the window shows
// them translated in the context "MainWindow".
extern const char *const kDayNames[kDaysPerWeek];

struct WeeklyPeriodRow
{
    int day = 0; // 0 = Sunday ... 6 = Saturday
    QString opening;
    QString closing;
};

struct DatePeriodRow
{
    QString start;
    QString end;
};

struct PeriodTables
{
    QVector<DatePeriodRow> closing;
    QVector<DatePeriodRow> opening;
};

using WeeklyTimeLock = std::array<quint8, AuditDocument::kTimeLockSize>;
using PeriodBlock = std::array<quint8, AuditDocument::kPeriodsSize>;
using DstBlock = std::array<quint8, AuditDocument::kDstTableSize>;

static_assert(AuditDocument::kTimeLockSize == kDaysPerWeek * kPeriodsPerDay * kWeeklyPeriodSize);
static_assert(AuditDocument::kPeriodsSize % kPeriodRecordSize == 0);
static_assert(AuditDocument::kDstTableSize % kDstRecordSize == 0);
constexpr int kPeriodRecords = AuditDocument::kPeriodsSize / kPeriodRecordSize;
constexpr int kDstRecords = AuditDocument::kDstTableSize / kDstRecordSize;

// Every non-empty period of the week, Sunday's first and each day's in slot order.
QVector<WeeklyPeriodRow> decodeWeeklyTimeLock(const WeeklyTimeLock &block,
                                              const DisplayOptions &options);

// The first layout: one block holds periods of one kind only.
QVector<DatePeriodRow> decodePeriods(const PeriodBlock &block, const DisplayOptions &options);

// The second layout: both blocks form one pool, and each record carries its own kind.
PeriodTables decodePeriodsSecondLayout(const PeriodBlock &closingBlock,
                                       const PeriodBlock &openingBlock,
                                       const DisplayOptions &options);

QVector<DatePeriodRow> decodeDstTable(const DstBlock &block, const DisplayOptions &options);

} // namespace audit
