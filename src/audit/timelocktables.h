#pragma once

#include "audit/auditdocument.h"
#include "audit/clockreading.h"
#include "audit/displayformat.h"

#include <QString>
#include <QVector>

#include <array>

// Decoders of the time-lock configuration: the three weekly time locks, the closing and opening
// periods (in either layout) and the daylight-saving-time table. Each turns a document block and
// the display options into rows of texts; a value whose bytes do not form a valid date or time
// becomes an empty text. The blocks are never changed.

namespace audit {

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

// One weekly period as stored; the hours and minutes may not form a valid time.
struct WeeklyPeriod
{
    int day = 0; // 0 = Sunday ... 6 = Saturday
    int openingHour = 0;
    int openingMinute = 0;
    int closingHour = 0;
    int closingMinute = 0;
};

// One closing or opening period as stored: both ends lie in the record's year, and a record of
// the year 2000 stands for every year. The fields may not form a valid date or time.
struct DatePeriod
{
    bool opening = false; // an opening period; otherwise a closing period
    int year = 2000;
    int startMonth = 0;
    int startDay = 0;
    int startHour = 0;
    int startMinute = 0;
    int endMonth = 0;
    int endDay = 0;
    int endHour = 0;
    int endMinute = 0;
};

// Every non-empty period of the week, Sunday's first and each day's in slot order.
QVector<WeeklyPeriod> weeklyPeriods(const WeeklyTimeLock &block);

// Every non-empty closing and opening period of a configuration in the layout `timeLockFormat`
// names (0 the first, 1 the second), in the order of the records, the closing block first.
QVector<DatePeriod> datePeriods(const PeriodBlock &closingBlock, const PeriodBlock &openingBlock,
                                int timeLockFormat);

// The rows of the weekly table, in the order of weeklyPeriods.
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
