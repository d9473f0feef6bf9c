/*
 * Checks how the users' log, a block of 8-byte entries, becomes rows with a user, who installed
 * that user, and a date. The user's name follows from the entry's position, the installer from its
 * first two bytes and the date from the other six. Rows have a fixed order that differs from the
 * order in the block, so a test must work out the row of an entry before looking at it. An entry
 * left at zero still takes up its row.
 */
#include "audit/userslog.h"

#include <QtTest>

using namespace audit;

namespace {

// Entry n starts at byte 8 * n. Fewer than 8 bytes leave the rest of the entry as it was, which is
// zero after emptyLog().
void putEntry(UsersLog &log, int index, const QByteArray &bytes)
{
    std::copy(bytes.begin(), bytes.end(), log.begin() + 8 * index);
}

UsersLog emptyLog()
{
    UsersLog log;
    log.fill(0);
    return log;
}

} // namespace

class TestUsersLog : public QObject
{
    Q_OBJECT

private slots:
    void rowsInTheirOrder()
    {
        UsersLog log = emptyLog();
        // Each shown entry names itself by its installer code, so the row order shows which
        // entry each row was taken from.
        putEntry(log, 0, QByteArray::fromHex("0100"));
        // Rows 0 to 3 come from entries 0, 97, 1 and 96, and rows 4 to 92 from entries 2 to 90,
        // which makes 4 + 89 = 93 rows.
        putEntry(log, 97, QByteArray::fromHex("0161"));
        putEntry(log, 1, QByteArray::fromHex("0101"));
        putEntry(log, 96, QByteArray::fromHex("0160"));
        for (int entry = 2; entry <= 90; ++entry)
            putEntry(log, entry, QByteArray(1, 0x01) + QByteArray(1, char(entry)));
        // Entries that are read but never shown.
        for (int entry : {91, 95, 98, 103})
            putEntry(log, entry, QByteArray::fromHex("015e"));

        const QVector<UsersLogRow> rows = usersLogRows(log, DisplayOptions());
        QCOMPARE(rows.size(), 93);
        const QStringList roles{"Master", "Master 2", "Manager", "Manager 2"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(rows[row].user, roles[row]);
            QCOMPARE(rows[row].installedBy, roles[row]);
        }
        // Installer codes name users up to 81 only.
        for (int row = 4; row < 93; ++row) {
            // Row 4 is entry 2 and row 92 is entry 90. Entries 82 to 90 have a user name of their
            // own, but their numbers name nobody as installer codes.
            const int entry = row - 2;
            const QString user = QStringLiteral("User %1").arg(entry, 2, 10, QChar('0'));
            QCOMPARE(rows[row].user, user);
            QCOMPARE(rows[row].installedBy, entry <= 81 ? user : QString());
        }
        QCOMPARE(rows[4].user, QStringLiteral("User 02"));
        QCOMPARE(rows[92].user, QStringLiteral("User 90"));
        // Code 0x5E was put only into entries without a row, so its text would show that one of
        // them got in.
        for (const UsersLogRow &row : rows)
            QVERIFY(row.installedBy != "Central administrator");
    }

    void installedBy_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("text");
        // Byte 0 is the status and byte 1 the installer code. Status 0x80 or 0x12 settles the text
        // without the code; with status 0x01 the same code 05 would read User 05.
        QTest::newRow("no log") << QByteArray::fromHex("8005") << "No log";
        QTest::newRow("the setup") << QByteArray::fromHex("1205") << "Ostrel Setup";
        QTest::newRow("master") << QByteArray::fromHex("0100") << "Master";
        QTest::newRow("manager") << QByteArray::fromHex("0101") << "Manager";
        QTest::newRow("first user") << QByteArray::fromHex("0102") << "User 02";
        QTest::newRow("user 07") << QByteArray::fromHex("0107") << "User 07";
        // 0x51 is 81, the last code that names a user; 0x52 already gives an empty text.
        QTest::newRow("last user") << QByteArray::fromHex("0151") << "User 81";
        QTest::newRow("after the users") << QByteArray::fromHex("0152") << "";
        QTest::newRow("0x55") << QByteArray::fromHex("0155") << "";
        QTest::newRow("central administrator") << QByteArray::fromHex("015e") << "Central administrator";
        QTest::newRow("administrator") << QByteArray::fromHex("015f") << "Administrator";
        QTest::newRow("manager 2") << QByteArray::fromHex("0160") << "Manager 2";
        QTest::newRow("master 2") << QByteArray::fromHex("0161") << "Master 2";
        QTest::newRow("after master 2") << QByteArray::fromHex("0162") << "";
        QTest::newRow("any other status is a logged installation") << QByteArray::fromHex("ff5f") << "Administrator";
    }

    void installedBy()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, text);
        UsersLog log = emptyLog();
        putEntry(log, 5, entry);
        // Entry 5 is row 7: the four special rows come first, then entries 2, 3 and 4.
        QCOMPARE(usersLogRows(log, DisplayOptions())[7].installedBy, text);
        QCOMPARE(usersLogRows(log, DisplayOptions())[7].user, QStringLiteral("User 05"));
    }

    void date_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QString>("text");
        // After the two installer bytes come day, month, years after 2000, hour, minute and
        // second: 0F 03 15 0E 05 09 is 15/03/2021 14.05.09.
        const QByteArray march = QByteArray::fromHex("01070f03150e0509");
        QTest::newRow("day first, 24 hours") << march << 0 << 0 << "15/03/2021 14.05.09";
        QTest::newRow("day first, 12 hours") << march << 0 << 1 << "15/03/2021 02.05.09 PM";
        QTest::newRow("month first, 24 hours") << march << 1 << 0 << "03/15/2021 14.05.09";
        QTest::newRow("month first, 12 hours") << march << 1 << 1 << "03/15/2021 02.05.09 PM";
        // The formats count as a pair, so date format 2 also turns hour format 0 into 12 hours.
        QTest::newRow("other formats") << march << 2 << 0 << "03/15/2021 02.05.09 PM";
        QTest::newRow("no day, no date") << QByteArray::fromHex("010700031500") << 0 << 0 << "";
        QTest::newRow("no such date") << QByteArray::fromHex("01071f02150e0509") << 0 << 0 << "";
        // 0x18 is hour 24. One part out of range empties the whole text, the good date included.
        QTest::newRow("no such hour") << QByteArray::fromHex("01070f0315180509") << 0 << 0 << "";
        // The lock's own clock is shown as it reads, also at a time a change of summer time skips.
        QTest::newRow("summer time gap") << QByteArray::fromHex("01071c0315021e00") << 0 << 0 << "28/03/2021 02.30.00";
        QTest::newRow("year 2255") << QByteArray::fromHex("01070101ff000000") << 0 << 0 << "01/01/2255 00.00.00";
    }

    void date()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFETCH(QString, text);
        UsersLog log = emptyLog();
        putEntry(log, 0, entry);
        DisplayOptions options;
        options.dateFormat = dateFormat;
        options.hourFormat = hourFormat;
        QCOMPARE(usersLogRows(log, options)[0].date, text);
    }

    void emptyEntryHasNoDate()
    {
        UsersLog log = emptyLog();
        putEntry(log, 0, QByteArray::fromHex("8000000000000000"));
        const UsersLogRow row = usersLogRows(log, DisplayOptions())[0];
        QCOMPARE(row.user, QStringLiteral("Master"));
        QCOMPARE(row.installedBy, QStringLiteral("No log"));
        QCOMPARE(row.date, QString());
    }
};

QTEST_GUILESS_MAIN(TestUsersLog)
#include "tst_userslog.moc"
