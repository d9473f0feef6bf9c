/*
 * Checks that ClockPattern writes clock readings exactly as the locale formatting does, and that
 * the results are right in themselves. The first test compares it with formatDateTime over many
 * patterns and edge readings. That alone would miss an error common to both, so the second test
 * compares a few readings with fixed strings.
 */
#include "audit/clockpattern.h"
#include "audit/clockreading.h"
#include "audit/displayformat.h"

#include <QtTest>

using namespace audit;

namespace {

qint64 secondsAt(int year, int month, int day, int hour, int minute, int second)
{
    // The readings are written by hand below, so an impossible date is a mistake in the test and
    // aborts the run instead of yielding a number.
    qint64 seconds = 0;
    if (!deviceClockSeconds(year, month, day, hour, minute, second, &seconds))
        qFatal("not a date");
    return seconds;
}

// The text the locale itself writes for a reading.
QString localeText(qint64 seconds, const QString &pattern)
{
    return formatDateTime(deviceClockDateTime(seconds), pattern);
}

// Readings where a written field could go wrong: every hour of a day (midnight and noon in the
// 12-hour clock), the last second of a day, month and year ends, a leap day, the first second
// the clock can count, readings before 2000 and readings whose year has five digits or none.
QVector<qint64> testReadings()
{
    // Reading 0 is absent here; it means "no time", and texts() expects an empty string for it.
    QVector<qint64> readings;
    // Minutes and seconds vary with the hour so that swapped fields show up: hour 23 gives
    // 23:46:36.
    for (int hour = 0; hour < 24; ++hour)
        readings << secondsAt(2024, 2, 29, hour, hour * 2 % 60, 59 - hour);
    // Counting from 2000, the reading in 2136 is 4294967295, the largest unsigned 32-bit value.
    // The one after the end of 9999 needs a fifth year digit, and the halved limits lie far
    // outside ordinary dates.
    readings << 1 << secondsAt(2000, 1, 1, 23, 59, 59) << secondsAt(2015, 3, 21, 14, 5, 9)
             << secondsAt(2019, 12, 31, 23, 59, 59) << secondsAt(2020, 1, 1, 0, 0, 0)
             << secondsAt(2021, 9, 30, 12, 0, 0) << secondsAt(2099, 12, 31, 11, 59, 59)
             << secondsAt(2136, 2, 7, 6, 28, 15) << -1 << -86400 << secondsAt(1999, 7, 4, 8, 9, 10)
             << secondsAt(9999, 12, 31, 23, 59, 59) << secondsAt(9999, 12, 31, 23, 59, 59) + 1
             << std::numeric_limits<qint64>::max() / 2 << std::numeric_limits<qint64>::min() / 2
             << secondsAt(1, 1, 1, 0, 0, 0) << secondsAt(1, 1, 1, 0, 0, 0) - 1;
    return readings;
}

} // namespace

class TestClockPattern : public QObject
{
    Q_OBJECT

private slots:
    // Two date formats, two hour formats and four patterns make sixteen rows. The setting numbers
    // in the row name keep rows apart when two settings yield the same pattern.
    void writesWhatTheLocaleWrites_data()
    {
        QTest::addColumn<QString>("pattern");
        for (int dateFormat : {0, 1}) {
            for (int hourFormat : {0, 1}) {
                const DisplayOptions options{dateFormat, hourFormat};
                for (const QString &pattern : {dateTimePattern(options), dateTimeWithoutYearPattern(options),
                                               timeOfDayPattern(options), dateOnlyPattern(options)})
                    QTest::newRow(qPrintable(QStringLiteral("%1/%2 %3").arg(dateFormat).arg(hourFormat).arg(pattern)))
                        << pattern;
            }
        }
        // Patterns with fields not written digit by digit are left to the locale.
        QTest::newRow("short fields") << "d/M/yy h:m:s";
        QTest::newRow("lower-case marker") << "hh.mm ap";
        QTest::newRow("names and quoted text") << "dddd d MMMM yyyy 'at' HH:mm";
        QTest::newRow("milliseconds") << "HH.mm.ss.zzz";
        // In Qt patterns hh means the 12-hour clock only when an AM/PM marker is present; without
        // one it runs from 00 to 23.
        QTest::newRow("hh without marker") << "dd/MM/yyyy hh.mm.ss";
        QTest::newRow("no fields") << "--";
        QTest::newRow("empty") << "";
    }

    void writesWhatTheLocaleWrites()
    {
        QFETCH(QString, pattern);
        // One object writes all the readings in turn, so a text must not depend on the reading
        // before it.
        const ClockPattern clock(pattern);
        for (qint64 seconds : testReadings())
            QCOMPARE(clock.text(seconds), localeText(seconds, pattern));
    }

    // Date format 0 puts the day first and 1 the month; hour format 0 is the 24-hour clock and 1
    // the 12-hour clock. There hours 0 and 12 are both written as 12, and 23:05:09 becomes
    // 11.05.09 PM.
    void texts_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");

        const qint64 noonOfLeapDay = secondsAt(2024, 2, 29, 12, 0, 0);
        const qint64 midnight = secondsAt(2024, 3, 1, 0, 0, 7);
        QTest::newRow("24-hour") << 0 << 0 << noonOfLeapDay << "29/02/2024 12.00.00";
        QTest::newRow("noon is PM") << 0 << 1 << noonOfLeapDay << "29/02/2024 12.00.00 PM";
        QTest::newRow("midnight is 12 AM") << 1 << 1 << midnight << "03/01/2024 12.00.07 AM";
        QTest::newRow("evening") << 1 << 1 << secondsAt(2015, 3, 21, 23, 5, 9) << "03/21/2015 11.05.09 PM";
        QTest::newRow("month first, 24-hour") << 1 << 0 << midnight << "03/01/2024 00.00.07";
        // The cast is needed because the type streamed into a row must match its column, and a
        // plain 0 is an int.
        QTest::newRow("no time") << 0 << 1 << qint64(0) << "";
    }

    void texts()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFETCH(qint64, seconds);
        const ClockPattern clock(dateTimePattern(DisplayOptions{dateFormat, hourFormat}));
        QTEST(clock.text(seconds), "text");
    }
};

QTEST_GUILESS_MAIN(TestClockPattern)
#include "tst_clockpattern.moc"
