/*
 * Checks that a document starts out empty, that clearing brings it back to that state, and that
 * its blocks have the expected sizes. One helper describes the empty state and serves both the
 * fresh and the cleared document, so the two are held to the same rule. What clearing keeps is
 * left out of the helper and checked by the tests themselves.
 */
#include "audit/auditdocument.h"

#include <QtTest>

#include <algorithm>
#include <memory>

class TestAuditDocument : public QObject
{
    Q_OBJECT

private:
    template <std::size_t N>
    static bool all(const std::array<quint8, N> &bytes, quint8 value)
    {
        return std::all_of(bytes.begin(), bytes.end(), [value](quint8 b) { return b == value; });
    }

    // Leaves out usersLog, fromDevice and timeLockFormat, since clear() keeps them. A failed check
    // returns from this helper alone, not from the test that called it.
    static void checkEmpty(const AuditDocument &doc)
    {
        QVERIFY(all(doc.dallasImage, 0));
        QVERIFY(all(doc.closingPeriods, 0));
        QVERIFY(all(doc.openingPeriods, 0));
        QVERIFY(all(doc.dstTable, 0));
        QVERIFY(all(doc.deviceAudit, 0));
        QVERIFY(all(doc.deviceInfo, 0));
        QVERIFY(all(doc.timeLock1, 0xFF));
        QVERIFY(all(doc.timeLock2, 0xFF));
        QVERIFY(all(doc.timeLock3, 0xFF));
        QVERIFY(doc.events.isEmpty() && doc.lockEvents.isEmpty() && doc.keypadEvents.isEmpty());
        QVERIFY(doc.keypadName.isEmpty() && doc.lockSerial.isEmpty() && doc.openWindow.isEmpty());
        QVERIFY(doc.downloadTime.isNull());
        // An empty status has both bits of its two-bit field set and the rest of the byte zero:
        // position 5 has offset 2, so its byte is 3 << 2 = 0x0C.
        for (int position = 0; position < AuditDocument::kUserCount; ++position)
            QCOMPARE(int(doc.userStatus[position]), 3 << AuditDocument::userStatusBitOffset(position));
    }

private slots:
    void sizesAreTheFormatSizes()
    {
        // The blocks lie inside the object and come to about 140,000 bytes, so it is put on the
        // heap rather than the stack.
        auto owned = std::make_unique<AuditDocument>();
        const AuditDocument &doc = *owned;
        QCOMPARE(int(doc.dallasImage.size()), 8192);
        QCOMPARE(int(doc.userStatus.size()), 91);
        QCOMPARE(int(doc.timeLock1.size()), 112);
        QCOMPARE(int(doc.closingPeriods.size()), 240);
        QCOMPARE(int(doc.dstTable.size()), 155);
        QCOMPARE(int(doc.deviceAudit.size()), 130000);
        QCOMPARE(int(doc.deviceInfo.size()), 256);
        QCOMPARE(int(doc.usersLog.size()), 1024);
    }

    void userStatusOffsets_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("offset");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("87") << 87 << 6;
        // Offsets go up by two bits within a group of four: 87 % 4 = 3 gives 6. Position 88 would
        // start again at 0 by that pattern, yet it stays at 6, as do 89 and 90.
        QTest::newRow("88") << 88 << 6;
        QTest::newRow("89") << 89 << 6;
        QTest::newRow("90") << 90 << 6;
    }

    void userStatusOffsets()
    {
        QFETCH(int, position);
        QFETCH(int, offset);
        QCOMPARE(AuditDocument::userStatusBitOffset(position), offset);
    }

    void startsEmpty()
    {
        auto doc = std::make_unique<AuditDocument>();
        checkEmpty(*doc);
        QVERIFY(all(doc->usersLog, 0));
        QCOMPARE(doc->fromDevice, false);
        QCOMPARE(int(doc->timeLockFormat), 0);
        QCOMPARE(int(doc->userStatus[5]), 0x0C);
        QCOMPARE(int(doc->userStatus[89]), 0xC0);
    }

    void clearKeepsFlagsAndUsersLog()
    {
        auto doc = std::make_unique<AuditDocument>();
        // Each value differs from the empty state, so a block that clear() skipped would show.
        doc->deviceAudit[100] = 7;
        doc->timeLock2[3] = 1;
        doc->dallasImage[0] = 9;
        doc->userStatus[0] = 0;
        doc->events.append(AuditEvent{5, 1, 2, 1, "1"});
        doc->lockEvents.append(AuditEvent{});
        doc->lockName = "L";
        doc->downloadTime = QDateTime::currentDateTime();
        doc->usersLog[10] = 0x42;
        doc->fromDevice = true;
        doc->timeLockFormat = 1;

        doc->clear();

        checkEmpty(*doc);
        QCOMPARE(int(doc->usersLog[10]), 0x42);
        QCOMPARE(doc->fromDevice, true);
        QCOMPARE(int(doc->timeLockFormat), 1);
    }
};

QTEST_GUILESS_MAIN(TestAuditDocument)
#include "tst_auditdocument.moc"
