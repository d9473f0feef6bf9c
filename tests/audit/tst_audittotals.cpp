/*
 * Checks two texts built from an audit document: the suggested file name and the line of totals.
 * Each data row supplies the device fields and dates, the slot fills a fresh document with them,
 * and the whole text is compared, so wording, order and separators are all fixed here. Both texts
 * identify the device by the lock serial first and fall back to the keypad name.
 */
#include "audit/auditdocument.h"
#include "audit/audittotals.h"

#include <QtTest>

#include <memory>

using namespace audit;

namespace {

// Seconds from 2000 of a day at noon.
qint64 noonOf(const QDate &day)
{
    // Both ends are in UTC, so daylight saving cannot shift the result. For 1 January 2000 it is
    // 43200.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).secsTo(QDateTime(day, QTime(12, 0), Qt::UTC));
}

// An invalid date produces time 0, which stands for an event without a time. Noon of a real day
// can never give 0, so the two cases stay apart. The code is arbitrary, as the expected lines do
// not depend on it.
AuditEvent eventOn(const QDate &day)
{
    AuditEvent event;
    event.time = day.isValid() ? noonOf(day) : 0;
    event.code = 1;
    return event;
}

} // namespace

class TestAuditTotals : public QObject
{
    Q_OBJECT

private slots:
    // The name is the trimmed serial, else the keypad name, else "audit", followed by an
    // underscore and the date when there is a download time. Blanks inside a name stay.
    void suggestedNames_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("keypad");
        QTest::addColumn<QDate>("downloaded");
        QTest::addColumn<QString>("name");

        const QDate june(2025, 6, 2);
        QTest::newRow("lock audit") << "OS0004101" << "KPD-7" << june << "OS0004101_2025-06-02";
        QTest::newRow("keypad audit") << "" << "KPD-7 v1.42" << june << "KPD-7 v1.42_2025-06-02";
        QTest::newRow("blanks around the serial") << "  OS0004101 " << "" << june << "OS0004101_2025-06-02";
        QTest::newRow("no device") << "" << "" << june << "audit_2025-06-02";
        QTest::newRow("no download time") << "OS0004101" << "" << QDate() << "OS0004101";
        QTest::newRow("nothing at all") << "" << "" << QDate() << "audit";
        // Texts from a device may hold what a file name cannot.
        QTest::newRow("separators") << "" << "A/B\\C:D" << june << "A_B_C_D_2025-06-02";
        // Six refused characters become six underscores, and the one before the date makes seven.
        QTest::newRow("refused characters") << "*?\"<>|" << "" << june << "_______2025-06-02";
        // The literal is split because a hex escape takes in every hex digit that follows; joined,
        // "\x01" and "1" would be read as one escape.
        QTest::newRow("control character") << QString::fromLatin1("OS\x01" "1") << "" << june << "OS_1_2025-06-02";
        QTest::newRow("hidden file") << "..OS1" << "" << june << "OS1_2025-06-02";
        // Leading dots are dropped rather than replaced. Here nothing remains, so the fallback
        // name must be chosen after the cleaning, not before it.
        QTest::newRow("only dots") << "..." << "" << june << "audit_2025-06-02";
    }

    void suggestedNames()
    {
        QFETCH(QString, serial);
        QFETCH(QString, keypad);
        QFETCH(QDate, downloaded);
        QFETCH(QString, name);
        auto document = std::make_unique<AuditDocument>();
        document->lockSerial = serial;
        document->keypadName = keypad;
        // One second before midnight UTC, the date would move to the next day if it were converted
        // to a time zone east of UTC. Without a valid date downloadTime keeps its default, which
        // must leave the date out of the name.
        if (downloaded.isValid())
            document->downloadTime = QDateTime(downloaded, QTime(23, 59, 59), Qt::UTC);
        QCOMPARE(suggestedFileBaseName(*document), name);
    }

    // The line is made of parts joined by the dot, and a part with nothing to say is left out
    // together with its separator. A lock with a name shows name and serial, one without shows the
    // serial alone, and the keypad counts only when there is no serial.
    void totalsLine_data()
    {
        QTest::addColumn<QVector<QDate>>("days");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("lockName");
        QTest::addColumn<QString>("keypad");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("newEvents"); // -1: not a download of only the new events
        QTest::addColumn<QString>("line");

        const QString dot = QStringLiteral("   \u00b7   ");
        // The dates are deliberately out of order, with the earliest in the middle: the span must
        // come from the smallest and largest time, not from the first and last event.
        const QVector<QDate> days{QDate(2025, 6, 2), QDate(2024, 12, 31), QDate(2025, 1, 15)};
        QTest::newRow("lock") << days << "OS0004101" << "Ostrel" << "KPD-7" << 0 << -1
                              << "Events: 3" + dot + "From 31/12/2024 to 02/06/2025" + dot
                                     + "Device: Ostrel, serial number OS0004101";
        QTest::newRow("month first") << days << "OS0004101" << "Ostrel" << "" << 1 << -1
                                     << "Events: 3" + dot + "From 12/31/2024 to 06/02/2025" + dot
                                            + "Device: Ostrel, serial number OS0004101";
        QTest::newRow("lock without a name") << days << "OS0004101" << "" << "" << 0 << -1
                                             << "Events: 3" + dot + "From 31/12/2024 to 02/06/2025" + dot
                                                    + "Device: OS0004101";
        QTest::newRow("keypad") << days << "" << "" << "KPD-7" << 0 << -1
                                << "Events: 3" + dot + "From 31/12/2024 to 02/06/2025" + dot + "Device: KPD-7";
        QTest::newRow("only new events") << days << "" << "" << "KPD-7" << 0 << 2
                                         << "Events: 3" + dot + "From 31/12/2024 to 02/06/2025" + dot
                                                + "Device: KPD-7" + dot + "New events: 2";
        // Zero new events is still reported, unlike an absent number, which drops the part.
        QTest::newRow("none of them new") << days << "" << "" << "KPD-7" << 0 << 0
                                          << "Events: 3" + dot + "From 31/12/2024 to 02/06/2025" + dot
                                                 + "Device: KPD-7" + dot + "New events: 0";
        // Events without a time (a configuration change) neither start nor end the span.
        QTest::newRow("events without time") << QVector<QDate>{QDate(), QDate(2025, 6, 2), QDate()} << "" << ""
                                             << "" << 0 << -1
                                             << "Events: 3" + dot + "From 02/06/2025 to 02/06/2025";
        QTest::newRow("no time at all") << QVector<QDate>{QDate()} << "" << "" << "KPD-7" << 0 << -1
                                        << "Events: 1" + dot + "Device: KPD-7";
        // Without events the whole line is empty, even though a device and a number of new events
        // are given.
        QTest::newRow("no events") << QVector<QDate>{} << "OS0004101" << "Ostrel" << "" << 0 << 4 << "";
    }

    void totalsLine()
    {
        QFETCH(QVector<QDate>, days);
        QFETCH(QString, serial);
        QFETCH(QString, lockName);
        QFETCH(QString, keypad);
        QFETCH(int, dateFormat);
        QFETCH(int, newEvents);
        QFETCH(QString, line);

        auto document = std::make_unique<AuditDocument>();
        for (const QDate &day : days)
            document->events.append(eventOn(day));
        document->lockSerial = serial;
        document->lockName = lockName;
        document->keypadName = keypad;
        DisplayOptions options;
        options.dateFormat = dateFormat;
        // The line shows dates only, so the 12-hour setting must leave no trace in it.
        options.hourFormat = 1;
        // The data column cannot hold "absent" as a plain int, so -1 is turned into nullopt here,
        // while 0 passes through as a real number.
        QCOMPARE(eventTotalsLine(*document, options, newEvents < 0 ? std::nullopt : std::optional<int>(newEvents)), line);
    }
};

QTEST_MAIN(TestAuditTotals)
#include "tst_audittotals.moc"
