/*
 * Checks the text rules behind the event filter, from the rows' texts to the decision whether a
 * row passes. A date text is reduced to its day, the distinct days, users and events are collected
 * in order of first appearance, and EventRowFilter compares a row with the ticked texts.
 * Everything works on plain strings, so no widget is needed.
 */
#include "view/eventfilter.h"

#include <QtTest>

class TestEventFilter : public QObject
{
    Q_OBJECT

private slots:
    // The day is the first run of non-blank characters; how the date itself is ordered does not
    // matter.
    void dayOfDateText_data()
    {
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("day");
        QTest::newRow("24-hour") << "21/03/2015 14.05.09" << "21/03/2015";
        QTest::newRow("12-hour") << "03/21/2015 02.05.09 PM" << "03/21/2015";
        QTest::newRow("leading and doubled blanks") << "  12/03/2020   02.05.09" << "12/03/2020";
        QTest::newRow("date only") << "12/03/2020" << "12/03/2020";
        QTest::newRow("empty: event without time") << "" << "";
        // Without any such run the text comes back unchanged, which keeps it apart from the empty
        // text of an event without time.
        QTest::newRow("only blanks: whole text") << "   " << "   ";
    }

    void dayOfDateText()
    {
        QFETCH(QString, dateText);
        QFETCH(QString, day);
        // The leading :: is needed: inside the class the plain name means this test slot, not the
        // function under test.
        QCOMPARE(::dayOfDateText(dateText), day);
    }

    // Texts are compared exactly, so "User 03" and "user 03" both stay, and an empty text counts
    // as a text of its own. Seven additions leave four entries.
    void distinctTextsKeepFirstAppearance()
    {
        DistinctTexts users;
        for (const char *text : {"User 03", "Master", "user 03", "User 03", "", "Master", ""})
            users.add(QString::fromLatin1(text));
        QCOMPARE(users.texts(), QStringList({"User 03", "Master", "user 03", ""}));
    }

    void filterListTexts()
    {
        // Rows as the table holds them: a day that comes back after another, events without time
        // between days, a 12-hour date and a cell of blanks only.
        const struct
        {
            const char *date;
            const char *user;
            const char *event;
        } rows[] = {
            {"", "Master", "Lock reset (250)"},
            {"12/03/2020 09.00.00", "User 05", "Bolt open (5)"},
            {"12/03/2020 10.00.00", "User 06", "Bolt open (5)"},
            {"", "User 05", "Bolt closed (249)"},
            {"13/03/2020 10.00.00", "User 05", "Bolt open (5)"},
            {"12/03/2020 11.00.00", "Master", "Bolt open (5)"},
            {"03/14/2020 02.05.09 PM", "", "Bolt closed (249)"},
            {"   ", "user 05", "Bolt open (5)"},
        };
        // Each row feeds all three lists at once, yet each list drops its repeats on its own.
        FilterListTexts texts;
        for (const auto &row : rows)
            texts.addRow(QString::fromLatin1(row.date), QString::fromLatin1(row.user), QString::fromLatin1(row.event));
        // 12/03/2020 comes in three rows, once after 13/03/2020, but keeps its single place. The
        // empty text and the three blanks are two separate days.
        QCOMPARE(texts.days(), QStringList({"", "12/03/2020", "13/03/2020", "03/14/2020", "   "}));
        QCOMPARE(texts.users(), QStringList({"Master", "User 05", "User 06", "", "user 05"}));
        QCOMPARE(texts.events(), QStringList({"Lock reset (250)", "Bolt open (5)", "Bolt closed (249)"}));
    }

    // An empty list lets everything through; a filled one must contain the row's text. The three
    // answers are joined by "and", so one mismatch rejects the row.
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
        const QStringList twoDays{"12/03/2020", "14/03/2020"};
        QTest::newRow("no ticks") << none << none << none << "01/01/2001 00.00.00" << "x" << "y" << true;
        QTest::newRow("ticked day") << twoDays << none << none << "14/03/2020 10.00.00" << "User 05" << "Bolt open (5)" << true;
        QTest::newRow("other day") << twoDays << none << none << "13/03/2020 10.00.00" << "User 05" << "Bolt open (5)" << false;
        QTest::newRow("day and user both match") << twoDays << QStringList{"User 05"} << none << "12/03/2020 09.00.00" << "User 05" << "e" << true;
        QTest::newRow("day matches, user not") << twoDays << QStringList{"User 05"} << none << "12/03/2020 09.00.00" << "User 06" << "e" << false;
        QTest::newRow("user matches, day not") << twoDays << QStringList{"User 05"} << none << "15/03/2020 09.00.00" << "User 05" << "e" << false;
        // The empty date does no harm here, as no day is ticked.
        QTest::newRow("user case differs") << none << QStringList{"User 05"} << none << "" << "user 05" << "e" << false;
        QTest::newRow("event ticked") << none << none << QStringList{"Bolt open (5)"} << "" << "" << "Bolt open (5)" << true;
        QTest::newRow("event not ticked") << none << none << QStringList{"Bolt open (5)"} << "" << "" << "Bolt open (7)" << false;
        // Days must be equal as a whole; a comparison by prefix would wrongly let this row pass.
        QTest::newRow("day text is a prefix only") << QStringList{"12/03/202"} << none << none << "12/03/2020 09.00.00" << "" << "" << false;
        QTest::newRow("day after leading blanks") << twoDays << none << none << "  12/03/2020  09.00.00" << "" << "" << true;
        // A list holding one empty text is not an empty list: it restricts the rows to those
        // without a time.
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
        // Holds only when all three lists are empty, whatever the row looks like.
        QCOMPARE(filter.restrictsNothing(), days.isEmpty() && users.isEmpty() && events.isEmpty());
    }
};

// Creates a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEventFilter)
#include "tst_eventfilter.moc"
