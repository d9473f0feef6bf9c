/*
 * Checks how a date option and an hour option become pattern strings, and how those patterns turn
 * calendar values and device clock counts into text. The first tests pin the strings, and later
 * ones feed the produced patterns to the formatters. The clock tests cover both directions between
 * calendar fields and seconds counted from 1 January 2000. The last test reads the options from a
 * settings file it writes itself. No test keeps state in the class, but one changes the default
 * locale of the process and must put it back.
 */
#include "audit/displayformat.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace audit;

class TestDisplayFormat : public QObject
{
    Q_OBJECT

private slots:
    void patterns_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("withoutYear");
        QTest::addColumn<QString>("timeOfDay");
        QTest::addColumn<QString>("dateOnly");

        QTest::newRow("0/0") << 0 << 0 << "dd/MM/yyyy HH.mm.ss" << "dd/MM HH.mm.ss" << "HH.mm"
                             << "dd/MM/yyyy";
        QTest::newRow("0/1") << 0 << 1 << "dd/MM/yyyy hh.mm.ss AP" << "dd/MM hh.mm.ss AP"
                             << "hh.mm AP" << "dd/MM/yyyy";
        QTest::newRow("1/0") << 1 << 0 << "MM/dd/yyyy HH.mm.ss" << "MM/dd HH.mm.ss" << "HH.mm"
                             << "MM/dd/yyyy";
        QTest::newRow("1/1") << 1 << 1 << "MM/dd/yyyy hh.mm.ss AP" << "MM/dd hh.mm.ss AP"
                             << "hh.mm AP" << "MM/dd/yyyy";
        // Hour option 2 moves the combined patterns to the 1/1 form, month first, although the
        // date option is 0. The date-only pattern looks at the date option alone and stays
        // dd/MM/yyyy.
        QTest::newRow("0/2 takes the last column") << 0 << 2 << "MM/dd/yyyy hh.mm.ss AP"
                                                   << "MM/dd hh.mm.ss AP" << "hh.mm AP"
                                                   << "dd/MM/yyyy";
        // Date option 2 likewise brings 12-hour text into the combined patterns, while the
        // time-only pattern follows the hour option and stays HH.mm.
        QTest::newRow("2/0 takes the last column") << 2 << 0 << "MM/dd/yyyy hh.mm.ss AP"
                                                   << "MM/dd hh.mm.ss AP" << "HH.mm"
                                                   << "MM/dd/yyyy";
        QTest::newRow("2/2") << 2 << 2 << "MM/dd/yyyy hh.mm.ss AP" << "MM/dd hh.mm.ss AP"
                             << "hh.mm AP" << "MM/dd/yyyy";
        QTest::newRow("-1/0") << -1 << 0 << "MM/dd/yyyy hh.mm.ss AP" << "MM/dd hh.mm.ss AP"
                              << "HH.mm" << "MM/dd/yyyy";
    }

    void patterns()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        const DisplayOptions options{dateFormat, hourFormat};
        // QTEST compares with the named column of the current row, so the expected strings need no
        // QFETCH.
        QTEST(dateTimePattern(options), "dateTime");
        QTEST(dateTimeWithoutYearPattern(options), "withoutYear");
        QTEST(timeOfDayPattern(options), "timeOfDay");
        QTEST(dateOnlyPattern(options), "dateOnly");
    }

    void formatsDateTime_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("text");

        const QDateTime afternoon(QDate(2015, 3, 21), QTime(14, 5, 9), Qt::UTC);
        QTest::newRow("0/0") << 0 << 0 << afternoon << "21/03/2015 14.05.09";
        QTest::newRow("0/1") << 0 << 1 << afternoon << "21/03/2015 02.05.09 PM";
        QTest::newRow("1/0") << 1 << 0 << afternoon << "03/21/2015 14.05.09";
        QTest::newRow("1/1") << 1 << 1 << afternoon << "03/21/2015 02.05.09 PM";
        QTest::newRow("2/2") << 2 << 2 << afternoon << "03/21/2015 02.05.09 PM";
        QTest::newRow("0/2") << 0 << 2 << afternoon << "03/21/2015 02.05.09 PM";
        QTest::newRow("1/1 download time") << 1 << 1
                                           << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)
                                           << "03/05/2024 02.07.09 PM";
        // Hour 0 reads 12 AM and hour 12 reads 12 PM; a plain remainder by 12 would print 00 for
        // both.
        QTest::newRow("midnight 12-hour") << 0 << 1
                                          << QDateTime(QDate(2020, 1, 2), QTime(0, 0, 1), Qt::UTC)
                                          << "02/01/2020 12.00.01 AM";
        QTest::newRow("noon 12-hour") << 0 << 1
                                      << QDateTime(QDate(2020, 1, 2), QTime(12, 30, 0), Qt::UTC)
                                      << "02/01/2020 12.30.00 PM";
        QTest::newRow("invalid is empty") << 0 << 0 << QDateTime() << "";
    }

    void formatsDateTime()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFETCH(QDateTime, value);
        QFETCH(QString, text);
        QCOMPARE(formatDateTime(value, dateTimePattern(DisplayOptions{dateFormat, hourFormat})),
                 text);
    }

    void localClockReadingIsShownAsItReads()
    {
        // A reading kept as local time is shown with its own fields, not converted.
        const QDateTime local(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::LocalTime);
        // 7200 seconds is an offset of +02:00, so a conversion to UTC would print 12.05.09 instead
        // of 14.05.09.
        const QDateTime offset(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::OffsetFromUTC, 7200);
        QCOMPARE(formatDateTime(local, dateTimePattern({})), QStringLiteral("14/03/2021 14.05.09"));
        QCOMPARE(formatDateTime(offset, dateTimePattern({})), QStringLiteral("14/03/2021 14.05.09"));
    }

    void staysAsciiAndEnglishUnderAnyDefaultLocale_data()
    {
        QTest::addColumn<QString>("localeName");
        QTest::newRow("Arabic (Egypt)") << "ar_EG";
        QTest::newRow("Persian") << "fa_IR";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Hindi (Devanagari digits)") << "hi_IN";
        QTest::newRow("Bengali") << "bn_BD";
        QTest::newRow("Chinese") << "zh_CN";
        QTest::newRow("Spanish") << "es_ES";
    }

    void staysAsciiAndEnglishUnderAnyDefaultLocale()
    {
        QFETCH(QString, localeName);
        // Holds the default in force now, for the restore below.
        const QLocale previous;
        QLocale::setDefault(QLocale(localeName));
        const QDateTime morning(QDate(2019, 11, 4), QTime(9, 8, 7), Qt::UTC);
        const QDateTime evening(QDate(2019, 11, 4), QTime(21, 8, 7), Qt::UTC);
        const DisplayOptions twelveHour{0, 1};
        const QString morningText = formatDateTime(morning, dateTimePattern(twelveHour));
        const QString eveningText = formatDateTime(evening, dateTimePattern(twelveHour));
        const QString timeText = formatTime(evening.time(), timeOfDayPattern(twelveHour));
        const QString dateText = formatDate(evening.date(), dateOnlyPattern({1, 0}));
        const QString eventText = eventDateText(1, dateTimePattern({}));
        // Restored before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the foreign locale set for the tests that follow.
        QLocale::setDefault(previous);

        QCOMPARE(morningText, QStringLiteral("04/11/2019 09.08.07 AM"));
        QCOMPARE(eveningText, QStringLiteral("04/11/2019 09.08.07 PM"));
        QCOMPARE(timeText, QStringLiteral("09.08 PM"));
        QCOMPARE(dateText, QStringLiteral("11/04/2019"));
        QCOMPARE(eventText, QStringLiteral("01/01/2000 00.00.01"));
    }

    void withoutYearAndPartsFormat()
    {
        const QDateTime value(QDate(2000, 12, 25), QTime(7, 30, 0), Qt::UTC);
        QCOMPARE(formatDateTime(value, dateTimeWithoutYearPattern({1, 1})),
                 QStringLiteral("12/25 07.30.00 AM"));
        QCOMPARE(formatTime(QTime(7, 30), timeOfDayPattern({})), QStringLiteral("07.30"));
        QCOMPARE(formatDate(QDate(2000, 12, 25), dateOnlyPattern({})), QStringLiteral("25/12/2000"));
        QCOMPARE(formatTime(QTime(), timeOfDayPattern({})), QString());
        QCOMPARE(formatDate(QDate(), dateOnlyPattern({})), QString());
    }

    void deviceClock_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // A count of 0 stands for no recorded time and gives no text, so the first second of 2000
        // cannot be shown this way. The casts keep the streamed type equal to the qint64 column,
        // which Qt Test checks at run time.
        QTest::newRow("no time") << qint64(0) << "";
        QTest::newRow("one minute") << qint64(60) << "01/01/2000 00.01.00";
        QTest::newRow("one second before 2000") << qint64(-1) << "31/12/1999 23.59.59";
        // The count is one day of 86400 seconds and one second short of 2000. Splitting it into
        // days and seconds must round down, since truncation gives day -1 with -1 seconds left
        // over.
        QTest::newRow("one day and a second before 2000") << qint64(-86401) << "30/12/1999 23.59.59";
        QTest::newRow("largest counter") << qint64(2147483647) << "19/01/2068 03.14.07";
        // Written as a subtraction because 2147483648 does not fit a 32-bit int.
        QTest::newRow("smallest counter") << qint64(-2147483647 - 1) << "13/12/1931 20.45.52";
    }

    void deviceClock()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(eventDateText(seconds, dateTimePattern({})), text);
    }

    void deviceClockSecondsRoundTrip_data()
    {
        QTest::addColumn<QDateTime>("reading");
        QTest::newRow("epoch") << QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC);
        // Clocks in much of Europe skip 02:30 on this date, so a detour through local time could
        // shift the reading.
        QTest::newRow("spring-forward hour") << QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::UTC);
        // About 8.08 billion seconds after 2000, well past 32 bits, so the count must stay 64-bit
        // all the way.
        QTest::newRow("2255") << QDateTime(QDate(2255, 12, 31), QTime(23, 59, 59), Qt::UTC);
    }

    void deviceClockSecondsRoundTrip()
    {
        QFETCH(QDateTime, reading);
        // Not the right answer for a row here, so a call that returns true without writing is
        // caught, even for the epoch row that expects 0.
        qint64 seconds = -1;
        QVERIFY(deviceClockSeconds(reading.date().year(), reading.date().month(),
                                   reading.date().day(), reading.time().hour(),
                                   reading.time().minute(), reading.time().second(), &seconds));
        QCOMPARE(seconds, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).secsTo(reading));
        // The epoch row turns 0 back into a valid date, so the rule that 0 means no time belongs
        // to eventDateText and not to this conversion.
        QCOMPARE(deviceClockDateTime(seconds), reading);
    }

    void deviceClockSecondsRejectsInvalid_data()
    {
        QTest::addColumn<QVector<int>>("fields");
        QTest::newRow("month 0") << QVector<int>{2015, 0, 21, 14, 5, 9};
        QTest::newRow("month 13") << QVector<int>{2015, 13, 21, 14, 5, 9};
        QTest::newRow("day 0") << QVector<int>{2015, 3, 0, 14, 5, 9};
        // Each field is within its own range, but the day does not exist in a common year.
        QTest::newRow("29 February 2023") << QVector<int>{2023, 2, 29, 0, 0, 0};
        QTest::newRow("hour 24") << QVector<int>{2015, 3, 21, 24, 0, 0};
        QTest::newRow("minute 60") << QVector<int>{2015, 3, 21, 1, 60, 0};
        QTest::newRow("second 60") << QVector<int>{2015, 3, 21, 1, 0, 60};
    }

    void deviceClockSecondsRejectsInvalid()
    {
        QFETCH(QVector<int>, fields);
        qint64 seconds = 12345;
        QVERIFY(!deviceClockSeconds(fields[0], fields[1], fields[2], fields[3], fields[4],
                                    fields[5], &seconds));
        // A rejected reading must leave the caller's variable as it was.
        QCOMPARE(seconds, qint64(12345));
    }

    void optionsFromSettings_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::newRow("no keys") << "" << 0 << 0;
        QTest::newRow("both 1") << "DateFormat=1\nHourFormat=1\n" << 1 << 1;
        QTest::newRow("hour 2 kept") << "DateFormat=0\nHourFormat=2\n" << 0 << 2;
        QTest::newRow("only date") << "DateFormat=1\n" << 1 << 0;
        // A value that is not a number reads as 0 and does not affect the other key.
        QTest::newRow("not a number") << "DateFormat=abc\nHourFormat=1\n" << 0 << 1;
        // QSettings names this key View/DateFormat, so a lookup of plain DateFormat misses it and
        // falls back to 0.
        QTest::newRow("in a group is not the key") << "[View]\nDateFormat=1\n" << 0 << 0;
    }

    void optionsFromSettings()
    {
        QFETCH(QString, contents);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Settings.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents.toUtf8());
        // Closing flushes the buffered text to disk before QSettings opens the same path.
        file.close();
        const QSettings settings(path, QSettings::IniFormat);
        const DisplayOptions options = DisplayOptions::fromSettings(settings);
        QTEST(options.dateFormat, "dateFormat");
        QTEST(options.hourFormat, "hourFormat");
    }
};

// Supplies a main with a QCoreApplication and no GUI, and runs the slots. The moc include has to
// come after the class, because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
