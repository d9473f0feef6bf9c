/*
 * Builds the bytes of one fixed time-lock configuration and stores them in a simulated keypad.
 * Small encoders turn times and dates into weekly blocks, period records and the daylight-saving
 * table; fillTimeLockAreas calls them, pads where needed and hands the blocks to setArea. The
 * weekly locks and the daylight-saving table are encoded once and reused for the plain areas,
 * while periods are encoded separately for each layout, so a changed period has to be edited in
 * each list that holds it.
 */
#include "sim/simtimelocks.h"

#include "sim/simkeypad.h"

#include <QDate>

namespace {
constexpr int kWeeklySize = 112;
constexpr int kDayBlockSize = 16;
constexpr int kPeriodSize = 4;
constexpr char kEmptyPeriod = char(0xFF);
constexpr int kPeriodRecords = 30;
constexpr int kPeriodRecordSize = 8;
constexpr int kPeriodBlockSize = kPeriodRecords * kPeriodRecordSize;
constexpr quint8 kOpeningFlag = 0x80;
constexpr int kDstRecords = 31;
constexpr int kDstRecordSize = 5;
constexpr int kDstSize = kDstRecords * kDstRecordSize;
constexpr int kPlainPeriodRecordSize = 18;
constexpr int kPlainPeriodsSize = 2 * kPeriodRecords * kPlainPeriodRecordSize;
constexpr int kPlainDstSize = 157;
constexpr quint8 kPlainClosingKind = 0x01;
constexpr quint8 kPlainOpeningKind = 0x02;

enum Area : quint16 {
    AreaTimeLock1 = 1,
    AreaTimeLock2 = 2,
    AreaTimeLock3 = 3,
    AreaClosing = 4,
    AreaOpening = 5,
    AreaDst = 6,
    AreaPooledClosing = 10,
    AreaPooledOpening = 11,
    AreaPlainTimeLocks = 0x100,
    AreaPlainPeriods = 0x110,
    AreaPlainDst = 0x130,
};

enum Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct Period
{
    int day;
    int slot;
    int openHour, openMinute, closeHour, closeMinute;
};

// Seven days of 16 bytes, each with four slots of 4 bytes, minutes before hours. Monday's slot 1
// from 14:00 to 18:00 starts at 1 * 16 + 1 * 4 = 20 and is stored as 0, 14, 0, 18. Slots without a
// period keep 0xFF in all four bytes.
QByteArray weekly(const QVector<Period> &periods)
{
    QByteArray block(kWeeklySize, kEmptyPeriod);
    for (const Period &p : periods) {
        const int at = p.day * kDayBlockSize + p.slot * kPeriodSize;
        block[at] = char(p.openMinute);
        block[at + 1] = char(p.openHour);
        block[at + 2] = char(p.closeMinute);
        block[at + 3] = char(p.closeHour);
    }
    return block;
}

// One period record; the year offset is split into two 4-bit digits beside the months.
QByteArray periodRecord(const QDateTime &start, const QDateTime &end, quint8 dayFlag)
{
    // Only the start's year is stored, so both dates must lie in the same year. For 2025 the
    // offset 25 splits into 1 and 9: with December in both dates, r[1] becomes 0x1C and r[5]
    // becomes 0x9C.
    const int offset = start.date().year() - 2000;
    QByteArray r(kPeriodRecordSize, '\0');
    // A day needs five bits at most, so the flag in bit 7 cannot disturb it.
    r[0] = char(start.date().day() | dayFlag);
    r[1] = char(((offset / 16) << 4) | start.date().month());
    r[2] = char(start.time().minute());
    r[3] = char(start.time().hour());
    r[4] = char(end.date().day());
    r[5] = char(((offset % 16) << 4) | end.date().month());
    r[6] = char(end.time().minute());
    r[7] = char(end.time().hour());
    return r;
}

// A period record as firmware 3 keeps it in area 0x110: 18 bytes with the kind, both dates
// in full and reserved bytes; a layout of its own that the host does not decode.
QByteArray plainPeriodRecord(const QDateTime &start, const QDateTime &end, quint8 kind)
{
    QByteArray r(kPlainPeriodRecordSize, '\0');
    r[0] = char(kind);
    int at = 1;
    // The kind and two six-byte moments fill bytes 0 to 12; the last five stay zero.
    for (const QDateTime &moment : {start, end}) {
        r[at++] = char(moment.date().year() - 2000);
        r[at++] = char(moment.date().month());
        r[at++] = char(moment.date().day());
        r[at++] = char(moment.time().hour());
        r[at++] = char(moment.time().minute());
        r[at++] = char(moment.time().second());
    }
    return r;
}

QDateTime at(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

QDate lastSunday(int year, int month)
{
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the remainder is the number of days
    // since Sunday, 0 on a Sunday itself. 31 March 2025 is a Monday, which steps back one day to
    // the 30th.
    return d.addDays(-(d.dayOfWeek() % 7));
}

QByteArray dstTable(int firstYear)
{
    QByteArray table(kDstSize, '\0');
    for (int i = 0; i < kDstRecords; ++i) {
        const QDate start = lastSunday(firstYear + i, 3);
        const QDate end = lastSunday(firstYear + i, 10);
        const int at = i * kDstRecordSize;
        table[at] = char(start.day());
        table[at + 1] = char(start.month());
        table[at + 2] = char(end.day());
        table[at + 3] = char(end.month());
        table[at + 4] = char(firstYear + i - 2000);
    }
    return table;
}

QByteArray padded(QByteArray bytes, int size)
{
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}
}

void fillTimeLockAreas(SimKeypad &keypad, int firstDstYear)
{
    QVector<Period> office;
    for (int day = Monday; day <= Friday; ++day) {
        office.append({day, 0, 8, 0, 12, 30});
        office.append({day, 1, 14, 0, 18, 0});
    }
    office.append({Saturday, 0, 9, 0, 12, 0});
    const QByteArray lock1 = weekly(office);
    const QByteArray lock2 = weekly({{Wednesday, 0, 6, 30, 7, 15}});
    // Sunday is day 0 and slot 3 is its last, so this period sits in bytes 12 to 15 with the three
    // slots before it empty.
    const QByteArray lock3 = weekly({{Sunday, 3, 10, 0, 11, 45}});

    const int year = firstDstYear;
    const QByteArray closing = periodRecord(at(year, 12, 24, 18), at(year, 12, 27, 7), 0)
        + periodRecord(at(year, 8, 10, 20), at(year, 8, 18, 6, 30), 0);
    const QByteArray opening = periodRecord(at(year, 4, 25, 8), at(year, 4, 25, 12), 0);
    // In the pooled layout both kinds share one block, and kOpeningFlag in the day byte marks the
    // second record as an opening.
    const QByteArray pooled = periodRecord(at(year, 12, 24, 18), at(year, 12, 27, 7), 0)
        + periodRecord(at(year, 4, 25, 8), at(year, 4, 25, 12), kOpeningFlag);
    const QByteArray dst = dstTable(firstDstYear);

    keypad.setArea(AreaTimeLock1, lock1);
    keypad.setArea(AreaTimeLock2, lock2);
    keypad.setArea(AreaTimeLock3, lock3);
    keypad.setArea(AreaClosing, padded(closing, kPeriodBlockSize));
    keypad.setArea(AreaOpening, padded(opening, kPeriodBlockSize));
    keypad.setArea(AreaPooledClosing, padded(pooled, kPeriodBlockSize));
    keypad.setArea(AreaPooledOpening, QByteArray(kPeriodBlockSize, '\0'));
    keypad.setArea(AreaDst, dst);
    // 336 bytes, the locks in order with no gap, so lock 2 starts at 112 and lock 3 at 224.
    keypad.setArea(AreaPlainTimeLocks, lock1 + lock2 + lock3);
    const QByteArray plainPeriods = plainPeriodRecord(at(year, 12, 24, 18), at(year, 12, 27, 7), kPlainClosingKind)
        + plainPeriodRecord(at(year, 8, 10, 20), at(year, 8, 18, 6, 30), kPlainClosingKind)
        + plainPeriodRecord(at(year, 4, 25, 8), at(year, 4, 25, 12), kPlainOpeningKind);
    keypad.setArea(AreaPlainPeriods, padded(plainPeriods, kPlainPeriodsSize));
    keypad.setArea(AreaPlainDst, padded(dst, kPlainDstSize));
}
