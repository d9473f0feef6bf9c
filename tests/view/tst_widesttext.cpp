/*
 * Checks that WidestText finds the widest of many texts in a given font while measuring only a few
 * of them. Texts go in through add(), optionally with a tag, and the finder then gives the widest
 * text, its width and its tag. The results are compared with plain QFontMetricsF measurements in
 * the application font, and a counting callback shows how many measurements were spent.
 */
#include "view/widesttext.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

namespace {

// The row numbers, dates and users of a large audit in the 12-hour clock.
QStringList auditTexts(int rows)
{
    // Each row steps back 1 hour, 5 minutes and 17 seconds, so both halves of the day occur. Row 1
    // gives "2", "31/12/2020 10.54.42 PM" and "User 01".
    QStringList texts;
    const QDateTime start(QDate(2020, 12, 31), QTime(23, 59, 59), Qt::UTC);
    for (int row = 0; row < rows; ++row) {
        texts << QString::number(row + 1)
              << start.addSecs(-3917LL * row).toString(QStringLiteral("dd/MM/yyyy hh.mm.ss AP"))
              << QStringLiteral("User %1").arg(row % 91, 2, 10, QLatin1Char('0'));
    }
    return texts;
}

qreal widestMeasuredOneByOne(const QFontMetricsF &metrics, const QStringList &texts)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

} // namespace

class TestWidestText : public QObject
{
    Q_OBJECT

private slots:
    void findsTheWidest_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("widest");

        QTest::newRow("one") << QStringList{"Lock 1"} << "Lock 1";
        QTest::newRow("longer number") << QStringList{"9999", "10000", "8"} << "10000";
        QTest::newRow("fewer but wider letters") << QStringList{"iiiiiiii", "WWWW"} << "WWWW";
        QTest::newRow("afternoon") << QStringList{"01/06/2025 05.49.33 AM", "01/06/2025 05.49.33 PM"}
                                   << "01/06/2025 05.49.33 AM";
        // Equally wide texts: the first seen counts.
        QTest::newRow("tie") << QStringList{"User 03", "User 47"} << "User 03";
        // An empty text that was added still counts as an entry and keeps its tag 0, unlike the -1
        // of a finder that was given nothing.
        QTest::newRow("empty text") << QStringList{""} << "";
    }

    void findsTheWidest()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, widest);
        const QFontMetricsF metrics(QGuiApplication::font());
        WidestText finder(metrics);
        for (int i = 0; i < texts.size(); ++i)
            finder.add(texts.at(i), i);
        // "AM" or "PM", whichever this font draws wider.
        if (widest.endsWith(QLatin1String(" AM"))
            && metrics.horizontalAdvance(QStringLiteral("PM")) > metrics.horizontalAdvance(QStringLiteral("AM")))
            widest.replace(QLatin1String(" AM"), QLatin1String(" PM"));
        QCOMPARE(finder.text(), widest);
        QCOMPARE(finder.width(), metrics.horizontalAdvance(widest));
        // The tags were the list indexes, so the widest text must bring back the index where it
        // first occurs.
        QCOMPARE(finder.widestTag(), texts.indexOf(widest));
    }

    void nothingAdded()
    {
        WidestText finder{QFontMetricsF(QGuiApplication::font())};
        QVERIFY(finder.isEmpty());
        QCOMPARE(finder.text(), QString());
        QCOMPARE(finder.width(), 0.0);
        QCOMPARE(finder.widestTag(), -1);
    }

    // The point of it: thousands of numbers and dates cost a handful of measurements, and the
    // result is what measuring every text would give.
    void measuresOneTextOfEachForm_data()
    {
        QTest::addColumn<int>("rows");
        // The row counts lie on both sides of the step from four to five digits: 9,999 rows never
        // reach a fifth digit, 10,000 reach it in the last row.
        QTest::newRow("9,999") << 9999;
        QTest::newRow("10,000") << 10000;
        QTest::newRow("16,250") << 16250;
    }

    void measuresOneTextOfEachForm()
    {
        QFETCH(int, rows);
        const QFontMetricsF metrics(QGuiApplication::font());
        // Measuring one text for all of the same form only works if all digits are equally wide,
        // so the count below means nothing in other fonts.
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (metrics.horizontalAdvance(QLatin1Char(digit)) != metrics.horizontalAdvance(QLatin1Char('0')))
                QSKIP("the font's digits differ in width");
        }
        const QStringList texts = auditTexts(rows);
        int measured = 0;
        // Stands in for the finder's own measuring with the same result, so only the number of
        // calls is added.
        WidestText finder(metrics, [&](const QString &text) {
            ++measured;
            return metrics.horizontalAdvance(text);
        });
        for (const QString &text : texts)
            finder.add(text);
        // Asks for the width before the count is checked, so that measurements put off until then
        // are counted too. The limit of 8 is made up of five number lengths, two halves of the day
        // and one form of user.
        QCOMPARE(finder.width(), widestMeasuredOneByOne(metrics, texts));
        // Numbers of 1 to 5 digits, dates before and after noon, users with two digits.
        QVERIFY2(measured <= 8, qPrintable(QString::number(measured)));
        // Asked again, nothing is measured anew.
        finder.text();
        QVERIFY(measured <= 8);
    }
};

QTEST_MAIN(TestWidestText)
#include "tst_widesttext.moc"
