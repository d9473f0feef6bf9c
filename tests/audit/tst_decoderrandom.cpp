/*
 * Feeds pseudo-random bytes to the device event and device information decoders and checks rules
 * that must hold whatever comes in. Audit bytes go into an AuditDocument, are decoded into
 * lockEvents, merged and refined into events and turned into table rows, so a step relies on the
 * one before it. The merge also runs on its own with random lists. The generators have fixed
 * seeds, so a failing round comes back on the next run.
 */
#include "audit/auditdocument.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace audit;

// Random device bytes must never crash a decoder or break what the rest of the program relies
// on. Run these under the sanitizer build as well.
class TestDecoderRandom : public QObject
{
    Q_OBJECT

private:
    static constexpr int kRounds = 200;

    // Mostly plausible records, with end records and wild bytes mixed in now and then.
    static void fillAudit(QRandomGenerator &random, AuditDocument &doc)
    {
        for (std::size_t offset = 0; offset + 8 <= doc.deviceAudit.size(); offset += 8) {
            quint8 *record = doc.deviceAudit.data() + offset;
            const quint32 kind = random.bounded(1000);
            for (int i = 0; i < 8; ++i)
                record[i] = quint8(random.bounded(256));
            // About nine in ten records get date and time bytes from ranges that reach just past
            // the valid ones: month 0 to 13, day 0 to 32, hour 0 to 24, minute and second 0 to 60.
            // Valid and impossible dates both turn up, and byte 0, the year, stays any value.
            if (kind < 900) {
                record[1] = quint8(random.bounded(14));
                record[2] = quint8(random.bounded(33));
                record[3] = quint8(random.bounded(25));
                record[4] = quint8(random.bounded(61));
                record[5] = quint8(random.bounded(61));
            }
            // These two codes end the audit. Left in at random, two in 256, they would cut it off
            // after some 128 records on average.
            if (record[6] == 0x21 || record[6] == 0x26)
                record[6] = 0x20;
        }
        // The end lies anywhere from record 0, an empty audit, to one past the last record. In
        // that last case no end record is written and the buffer size has to stop the decoder.
        const int end = int(random.bounded(AuditDocument::kDeviceAuditSize / 8 + 1));
        if (end < AuditDocument::kDeviceAuditSize / 8)
            doc.deviceAudit[std::size_t(end) * 8 + 6] = random.bounded(2) ? 0x21 : 0x26;
    }

private slots:
    void deviceEvents()
    {
        QRandomGenerator random(20261215);
        auto doc = std::make_unique<AuditDocument>();
        const EventTexts texts;
        for (int round = 0; round < kRounds / 10; ++round) {
            fillAudit(random, *doc);
            decodeDeviceEvents(*doc, quint8(random.bounded(256)));
            QVERIFY(doc->lockEvents.size() <= 16250);
            // Up to the end, one record gives one event even if its date is impossible, so event k
            // belongs to the bytes at k * 8.
            for (int k = 0; k < doc->lockEvents.size(); ++k) {
                const AuditEvent &event = doc->lockEvents.at(k);
                const quint8 *record = doc->deviceAudit.data() + k * 8;
                QCOMPARE(event.code, int(record[6]));
                QVERIFY(event.code != 0x21 && event.code != 0x26);
                // Codes 75 and 76 hold a counter in bytes 0 to 3 instead of a date, and time 0
                // stands for an invalid date, so neither can be compared with the record.
                if (event.code != 75 && event.code != 76 && event.time != 0) {
                    const QDateTime reading = deviceClockDateTime(event.time);
                    QCOMPARE(reading.date().year(), 2000 + record[0]);
                    QCOMPARE(reading.date().month(), int(record[1]));
                    QCOMPARE(reading.date().day(), int(record[2]));
                    QCOMPARE(reading.time().second(), int(record[5]));
                }
            }
            mergeEvents(*doc);
            refineEvents(*doc);
            const QVector<EventRowTexts> rows = eventTableRows(doc->events, DisplayOptions{});
            QCOMPARE(rows.size(), doc->events.size());
            for (int k = 0; k < rows.size(); ++k)
                QCOMPARE(rows[k].date.isEmpty(), doc->events[k].time == 0);
        }
    }

    void mergeKeepsEveryEventAndEachListsOrder()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < kRounds; ++round) {
            AuditEventList lock;
            AuditEventList keypad;
            qint64 time = 1000;
            for (int i = int(random.bounded(20)); i > 0; --i) {
                // Steps of 0 to 4 give falling times with many ties. The value i is unique within
                // its list, which lets the order be checked after the merge.
                time -= random.bounded(5);
                lock.append(AuditEvent{random.bounded(4) ? time : 0, 1, i, 1, QString()});
            }
            time = 1000;
            for (int i = int(random.bounded(20)); i > 0; --i) {
                time -= random.bounded(5);
                keypad.append(AuditEvent{random.bounded(4) ? time : 0, 2, i, KEYPAD_ADDRESS,
                                         QString()});
            }
            const AuditEventList merged = mergeEvents(lock, keypad);
            AuditEventList lockPart;
            AuditEventList keypadPart;
            for (const AuditEvent &event : merged)
                (event.source == KEYPAD_ADDRESS ? keypadPart : lockPart).append(event);
            QCOMPARE(lockPart.size(), lock.size());
            QCOMPARE(keypadPart.size(), keypad.size());
            for (int i = 0; i < lock.size(); ++i)
                QCOMPARE(lockPart[i].value, lock[i].value);
            for (int i = 0; i < keypad.size(); ++i)
                QCOMPARE(keypadPart[i].value, keypad[i].value);
        }
    }

    void deviceInfo()
    {
        QRandomGenerator random(99);
        auto doc = std::make_unique<AuditDocument>();
        for (int round = 0; round < kRounds; ++round) {
            for (quint8 &byte : doc->deviceInfo)
                byte = quint8(random.bounded(4) ? random.bounded(0x20, 0x7F) : random.bounded(256));
            // Without a 'v' the keypad parser returns empty fields, so half of the rounds get one
            // for certain within bytes 6 to 45.
            if (random.bounded(2))
                doc->deviceInfo[6 + random.bounded(40)] = 'v';
            decodeDeviceInfo(*doc, random.bounded(2) ? KEYPAD_ADDRESS : 1);
            for (const QString &text : {doc->keypadName, doc->keypadVersion, doc->keypadDate,
                                        doc->keypadDescription, doc->lockSerial, doc->lockName,
                                        doc->lockVersion, doc->timeDelay, doc->openWindow}) {
                for (QChar c : text)
                    QVERIFY(c.unicode() > 0 && c.unicode() <= 0x7F);
            }
            QVERIFY(doc->lockSerial.size() <= 9 && doc->openWindow.size() <= 2);
            QVERIFY(doc->keypadVersion.size() <= 8 && doc->keypadDescription.size() <= 8);
            // A user owns two bits of the status byte; any other bit set would mean a code was
            // written at the wrong offset.
            for (int position = 0; position < AuditDocument::kUserCount; ++position) {
                const int offset = AuditDocument::userStatusBitOffset(position);
                QCOMPARE(doc->userStatus[position] & ~(3 << offset), 0);
            }
            QVERIFY(userStatusRows(*doc).size() <= AuditDocument::kUserCount);
            infoPageTexts(*doc, DisplayOptions{int(random.bounded(3)), int(random.bounded(3))});
        }
    }
};

QTEST_GUILESS_MAIN(TestDecoderRandom)
#include "tst_decoderrandom.moc"
