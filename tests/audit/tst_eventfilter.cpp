/*
 * Checks how event rows are reduced to the choices of a filter: a date text is cut to its day, and
 * days, users and events are then collected without repeats.
 */
#include "audit/eventfilter.h"

#include <QtTest>

using namespace audit;

class TestEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void day_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("day");
        QTest::newRow("date and time") << "21/03/2015 14.05.09" << "21/03/2015";
        QTest::newRow("12-hour") << "03/21/2015 02.05.09 PM" << "03/21/2015";
        QTest::newRow("leading blanks") << "  21/03/2015  14.05.09" << "21/03/2015";
        QTest::newRow("no time") << "21/03/2015" << "21/03/2015";
        QTest::newRow("empty cell") << "" << "";
        // A cell holding only blanks has no day to cut out and comes back unchanged, not trimmed.
        QTest::newRow("blanks only") << "   " << "   ";
    }

    void day()
    {
        QFETCH(QString, date);
        QTEST(filterDay(date), "day");
    }

    void listsAreDistinctInFirstAppearanceOrder()
    {
        const QVector<EventRowTexts> rows = {
            {"1", "Lock 1", "14/03/2020 10.00.00", "User 03", "Bolt open (5)"},
            {"2", "Lock 1", "12/03/2020 09.00.00", "Master", "Valid code (2)"},
            {"3", "Lock 1", "14/03/2020 08.00.00", "user 03", "Bolt open (5)"},
            {"4", "Lock 1", "", "User 03", "Valid code (2)"},
            {"5", "Lock 1", "12/03/2020 07.00.00", "", "Bolt closed (249)"},
        };
        const EventFilterTexts lists = eventFilterTexts(rows);
        // The list is not sorted: 14/03 stays ahead of 12/03 because its row comes first, and the
        // empty date keeps an entry of its own.
        QCOMPARE(lists.days, (QStringList{"14/03/2020", "12/03/2020", ""}));
        // Matching is case-sensitive, so User 03 and user 03 stay apart.
        QCOMPARE(lists.users, (QStringList{"User 03", "Master", "user 03", ""}));
        QCOMPARE(lists.events,
                 (QStringList{"Bolt open (5)", "Valid code (2)", "Bolt closed (249)"}));
    }
};

QTEST_GUILESS_MAIN(TestEventFilter)
#include "tst_eventfilter.moc"
