/*
 * Checks how the information page turns an audit document into text: user rows decoded from status
 * bytes, the download line, and fields passed on unchanged. The tests build a fresh document, set
 * what they need and compare user rows in a flattened form. A test with a data function runs once
 * per row of its table. The tests share no state, so they can run in any order.
 */
#include "audit/auditdocument.h"
#include "audit/infopage.h"

#include <QtTest>

#include <memory>

using namespace audit;

namespace {

// Joining both fields, as in "User 05/Disabled", lets one string list comparison check the number
// of rows, their order, the names and the statuses.
QStringList shown(const QVector<UserStatusRow> &rows)
{
    QStringList lines;
    for (const UserStatusRow &row : rows)
        lines << row.user + QLatin1Char('/') + row.status;
    return lines;
}

} // namespace

class TestInfoPage : public QObject
{
    Q_OBJECT

private slots:
    void statusOfOnePosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QStringList>("rows");

        // Position 5 keeps its two-bit code at offset 2 (5 % 4 = 1, times 2). So 4 is 1 << 2,
        // Disabled, and 8 is 2 << 2, Deleted. Code 0 means Installed, and code 3, here 3 << 2 =
        // 12, gives no row.
        QTest::newRow("5 disabled") << 5 << 4 << QStringList{"User 05/Disabled"};
        QTest::newRow("5 with code 1 at offset 0: no row") << 5 << 1 << QStringList{};
        QTest::newRow("5 deleted") << 5 << 8 << QStringList{"User 05/Deleted"};
        QTest::newRow("5 installed") << 5 << 0 << QStringList{"User 05/Installed"};
        QTest::newRow("5 none") << 5 << 12 << QStringList{};
        // 0x44 holds code 1 at offset 2 and again at offset 6. A row needs the other six bits
        // clear, so this byte lists nobody.
        QTest::newRow("5 two codes in one byte") << 5 << 0x44 << QStringList{};
        // Positions 88 to 90 leave the modulo pattern: all three expect their code at offset 6.
        // The pattern would give 88 offset 0, yet 64, which is 1 << 6, reads as Disabled, and byte
        // 1 gives no row.
        QTest::newRow("88 disabled") << 88 << 64 << QStringList{"User 88/Disabled"};
        QTest::newRow("88 with byte 1: no row") << 88 << 1 << QStringList{};
        QTest::newRow("89 deleted") << 89 << 128 << QStringList{"User 89/Deleted"};
        QTest::newRow("90 none") << 90 << 192 << QStringList{};
        QTest::newRow("0 Master") << 0 << 2 << QStringList{"Master/Deleted"};
        QTest::newRow("1 Manager") << 1 << 4 << QStringList{"Manager 01/Disabled"};
        QTest::newRow("2 first user") << 2 << 0 << QStringList{"User 02/Installed"};
        QTest::newRow("3 offset 6") << 3 << 64 << QStringList{"User 03/Disabled"};
        QTest::newRow("87 offset 6") << 87 << 128 << QStringList{"User 87/Deleted"};
    }

    void statusOfOnePosition()
    {
        QFETCH(int, position);
        QFETCH(int, byte);
        QFETCH(QStringList, rows);
        auto doc = std::make_unique<AuditDocument>();
        doc->userStatus[position] = quint8(byte);
        QCOMPARE(shown(userStatusRows(*doc)), rows);
    }

    void emptyDocumentHasNoUsers()
    {
        // Code 0 reads as Installed, so a new document must not start with zero status bytes. The
        // single-position test relies on this too, since the 90 bytes it leaves alone must add no
        // rows.
        auto doc = std::make_unique<AuditDocument>();
        QVERIFY(userStatusRows(*doc).isEmpty());
    }

    void allZeroStatesListEveryPositionOnce()
    {
        auto doc = std::make_unique<AuditDocument>();
        doc->userStatus.fill(0);
        const QStringList first = shown(userStatusRows(*doc));
        QCOMPARE(first.size(), 91);
        QCOMPARE(first.first(), QStringLiteral("Master/Installed"));
        QCOMPARE(first.at(1), QStringLiteral("Manager 01/Installed"));
        QCOMPARE(first.at(9), QStringLiteral("User 09/Installed"));
        QCOMPARE(first.last(), QStringLiteral("User 90/Installed"));
        // Building the page again gives the same rows, not more.
        QCOMPARE(shown(infoPageTexts(*doc, {}).users), first);
    }

    void rowsKeepPositionOrder()
    {
        auto doc = std::make_unique<AuditDocument>();
        // The bytes are set in the order 60, 7, 59, but rows must follow the position. Both 7 and
        // 59 leave remainder 3 when divided by 4, hence the shift by 6.
        doc->userStatus[60] = 0;
        doc->userStatus[7] = 2 << 6;
        doc->userStatus[59] = 1 << 6;
        QCOMPARE(shown(userStatusRows(*doc)),
                 (QStringList{"User 07/Deleted", "User 59/Disabled", "User 60/Installed"}));
    }

    void downloadLine_data()
    {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<int>("hourFormat");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("line");

        const QDateTime taken(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::UTC);
        QTest::newRow("1/1") << 1 << 1 << taken << "Download time and date: 03/14/2021 02.05.09 PM";
        QTest::newRow("0/0") << 0 << 0 << taken << "Download time and date: 14/03/2021 14.05.09";
        // Hour format 2 expects the month first and a 12-hour clock although the date format is 0,
        // giving the same line as 1/1.
        QTest::newRow("0/2") << 0 << 2 << taken << "Download time and date: 03/14/2021 02.05.09 PM";
        QTest::newRow("invalid shows caption only") << 0 << 0 << QDateTime()
                                                    << "Download time and date: ";
    }

    void downloadLine()
    {
        QFETCH(int, dateFormat);
        QFETCH(int, hourFormat);
        QFETCH(QDateTime, time);
        QFETCH(QString, line);
        QCOMPARE(downloadTimeLine(time, DisplayOptions{dateFormat, hourFormat}), line);
    }

    void pageTextsAreTheDocumentTexts()
    {
        auto doc = std::make_unique<AuditDocument>();
        doc->keypadName = "KP 500";
        doc->keypadVersion = "1.23";
        doc->keypadDate = "12/03/15";
        doc->keypadDescription = "STANDARD";
        doc->lockName = "OST50";
        doc->lockVersion = "2.07";
        doc->lockSerial = "SN1234567";
        doc->timeDelay = "15";
        doc->openWindow = "03";
        doc->downloadTime = QDateTime(QDate(2021, 3, 14), QTime(14, 5, 9), Qt::UTC);
        doc->userStatus[2] = 2 << 4;

        const InfoPageTexts page = infoPageTexts(*doc, {});

        QCOMPARE(page.downloadLine, QStringLiteral("Download time and date: 14/03/2021 14.05.09"));
        QCOMPARE(page.keypadName, doc->keypadName);
        QCOMPARE(page.keypadVersion, doc->keypadVersion);
        QCOMPARE(page.keypadDate, doc->keypadDate);
        QCOMPARE(page.keypadDescription, doc->keypadDescription);
        QCOMPARE(page.lockName, doc->lockName);
        QCOMPARE(page.lockVersion, doc->lockVersion);
        QCOMPARE(page.lockSerial, doc->lockSerial);
        QCOMPARE(page.timeDelay, doc->timeDelay);
        QCOMPARE(page.openWindow, doc->openWindow);
        QCOMPARE(shown(page.users), QStringList{"User 02/Deleted"});
    }

    void positionNamesAndStatusTexts()
    {
        QCOMPARE(userPositionName(0), QStringLiteral("Master"));
        QCOMPARE(userPositionName(1), QStringLiteral("Manager 01"));
        QCOMPARE(userPositionName(2), QStringLiteral("User 02"));
        QCOMPARE(userPositionName(90), QStringLiteral("User 90"));
        QCOMPARE(userStatusText(0), QStringLiteral("Installed"));
        QCOMPARE(userStatusText(1), QStringLiteral("Disabled"));
        QCOMPARE(userStatusText(2), QStringLiteral("Deleted"));
        QCOMPARE(userStatusText(3), QString());
    }
};

// Runs without a GUI. The moc include that follows is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInfoPage)
#include "tst_infopage.moc"
