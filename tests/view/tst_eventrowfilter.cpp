/*
 * Checks which rows EventRowFilter lets through for given ticked days, users and events. Each data
 * row builds one filter and asks it about one row, so no state passes between the cases.
 */
#include "view/eventrowfilter.h"

#include <QtTest>

class TestEventRowFilter : public QObject
{
    Q_OBJECT

private slots:
    // Within one list any ticked text may match, but every list that is not empty has to agree.
    // The cases therefore let one list match while another does not.
    void rowFilter_data()
    {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("matches");

        const QStringList none;
        // Two days, so that a match with the second entry is tried as well as one with the first.
        const QStringList twoDays{"12/03/2020", "14/03/2020"};
        QTest::newRow("no ticks") << none << none << none << "01/01/2001 00.00.00" << "x" << "y" << true;
        QTest::newRow("ticked day") << twoDays << none << none << "14/03/2020 10.00.00" << "User 05" << "Bolt open (5)" << true;
        QTest::newRow("other day") << twoDays << none << none << "13/03/2020 10.00.00" << "User 05" << "Bolt open (5)" << false;
        QTest::newRow("day and user both match") << twoDays << QStringList{"User 05"} << none << "12/03/2020 09.00.00" << "User 05" << "e" << true;
        QTest::newRow("day matches, user not") << twoDays << QStringList{"User 05"} << none << "12/03/2020 09.00.00" << "User 06" << "e" << false;
        QTest::newRow("user matches, day not") << twoDays << QStringList{"User 05"} << none << "15/03/2020 09.00.00" << "User 05" << "e" << false;
        // Users are compared with regard to case.
        QTest::newRow("user case differs") << none << QStringList{"User 05"} << none << "" << "user 05" << "e" << false;
        QTest::newRow("event ticked") << none << none << QStringList{"Bolt open (5)"} << "" << "" << "Bolt open (5)" << true;
        QTest::newRow("event not ticked") << none << none << QStringList{"Bolt open (5)"} << "" << "" << "Bolt open (7)" << false;
        // "12/03/202" begins the row's day but is not equal to it, so the row is rejected.
        QTest::newRow("day text is a prefix only") << QStringList{"12/03/202"} << none << none << "12/03/2020 09.00.00" << "" << "" << false;
        // The row's day is cut out of its date text first, so extra blanks around it do not
        // matter.
        QTest::newRow("day after leading blanks") << twoDays << none << none << "  12/03/2020  09.00.00" << "" << "" << true;
        // One empty text is a real tick: it selects events without a date, unlike an empty list,
        // which selects everything.
        QTest::newRow("empty day ticked") << QStringList{""} << none << none << "" << "u" << "e" << true;
    }

    void rowFilter()
    {
        QFETCH(QStringList, days);
        QFETCH(QStringList, users);
        QFETCH(QStringList, events);
        QFETCH(QString, date);
        QFETCH(QString, user);
        QFETCH(QString, event);
        QFETCH(bool, matches);
        const EventRowFilter filter(days, users, events);
        QCOMPARE(filter.matches(date, user, event), matches);
        // Derived from the lists alone, so it must hold for matching and rejected rows alike.
        QCOMPARE(filter.restrictsNothing(), days.isEmpty() && users.isEmpty() && events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEventRowFilter)
#include "tst_eventrowfilter.moc"
