/*
 * Checks the path of device audit bytes from 8-byte records to table rows, one step at a time and
 * then as a whole. Decoding turns records into events up to an end record or the end of the
 * buffer, merging weaves the keypad events into the lock events, and refining resolves entries
 * with value 93 from their neighbours. Merge and refinement are tested with hand-written lists and
 * also against simple reference versions on random input. Event lists run from newest to oldest,
 * and time 0 means that an event has no usable date.
 */
#include "audit/auditdocument.h"
#include "audit/deviceevents.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using namespace audit;

// Lets QVariant hold the list, which addColumn and QFETCH need for the merge and refine tables.
Q_DECLARE_METATYPE(AuditEventList)

namespace {

constexpr int kRecordSize = 8;

QByteArray records(std::initializer_list<QByteArray> list)
{
    QByteArray bytes;
    for (const QByteArray &record : list)
        bytes += record;
    return bytes;
}

// Passes the exact byte count, so a test can end the input anywhere, even within a record. The
// overload that takes a document works on its whole audit buffer instead.
AuditEventList decode(const QByteArray &bytes, quint8 source = 1)
{
    return decodeDeviceEvents(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size(),
                              source);
}

AuditEvent ev(qint64 time, int code, int value, quint8 source = 1)
{
    AuditEvent e;
    e.time = time;
    e.code = code;
    e.value = value;
    e.source = source;
    return e;
}

// Writes a list as text, for example "50/1/0/1 40/2/0/126" for a lock and a keypad event, so that
// a failed comparison shows both lists. The text member is left out: refineEvents fills it with
// row numbers, which the reference version does not do.
QString describe(const AuditEventList &events)
{
    QStringList parts;
    for (const AuditEvent &e : events)
        parts << QStringLiteral("%1/%2/%3/%4").arg(e.time).arg(e.code).arg(e.value).arg(e.source);
    return parts.join(QLatin1Char(' '));
}

// The merge written the plain way: the lock events first, then each keypad event inserted into
// that list before the first older timed entry at or after a cursor. Slow, but obviously right.
AuditEventList mergeByInsertion(const AuditEventList &lockEvents, const AuditEventList &keypadEvents)
{
    AuditEventList events = lockEvents;
    int cursor = 0;
    for (const AuditEvent &keypadEvent : keypadEvents) {
        // A keypad event without time cannot be placed by comparison, so it goes straight behind
        // the previous keypad event, or to the very front if it is the first.
        if (keypadEvent.time == 0) {
            events.insert(cursor++, keypadEvent);
            continue;
        }
        int i = cursor;
        // Stops only at a timed entry that is strictly older. Entries of the same time are passed,
        // which puts the keypad event after them, and so are entries without time. If nothing is
        // older, i reaches the end and the event is appended.
        while (i < events.size() && !(events[i].time != 0 && events[i].time < keypadEvent.time))
            ++i;
        events.insert(i, keypadEvent);
        // Moving the cursor behind the inserted event keeps the keypad events in their own order,
        // even if a later one has a newer time.
        cursor = i + 1;
    }
    return events;
}

// The range holds 32 codes starting at a multiple of 32, so code % 32 gives 0 to 31, the upper
// part of the dynamic user number.
bool isDynamicOpen(int code)
{
    return code >= 96 && code <= 127;
}

// The refinement written the plain way: one list rewritten and shortened in place.
void refineInPlace(AuditEventList &events)
{
    // The size is read again in each round because entries may be removed on the way.
    for (int i = 0; i < events.size(); ++i) {
        AuditEvent &entry = events[i];
        // The marker must have an entry behind it even when its number would come from the one in
        // front, so a marker at the end of the list keeps 93.
        if (entry.value == 93 && i + 1 < events.size()) {
            const AuditEvent *carrier = nullptr;
            // The following entry is asked first. The preceding one counts only if the following
            // one is no carrier, and it has already been through this loop, so its value may be a
            // rewritten one.
            if (isDynamicOpen(events[i + 1].code))
                carrier = &events[i + 1];
            else if (i > 0 && isDynamicOpen(events[i - 1].code))
                carrier = &events[i - 1];
            // For a carrier with code 100 and value 5 this gives 4 * 256 + 5 + 10000 = 11029. The
            // 10000 lifts the result above one-byte values, so 93 cannot come out of it.
            if (carrier)
                entry.value = (carrier->code % 32) * 256 + carrier->value + 10000;
        }
        // The value is tested again because it may just have been replaced: only a marker that
        // found no carrier swallows the entry behind it. After the removal, the entry that moves
        // up is looked at in the next round.
        if (entry.value == 93 && entry.code == 17 && i + 1 < events.size()
            && events[i + 1].code == 2 && events[i + 1].value == 0)
            events.removeAt(i + 1);
    }
}

} // namespace

class TestDeviceEvents : public QObject
{
    Q_OBJECT

private slots:
    // Byte 6 is the code and byte 7 the value. In most rows bytes 0 to 5 are year since 2000,
    // month, day, hour, minute and second, and the time is in seconds since the start of 2000. An
    // impossible date gives time 0 but keeps the event with its code and value.
    void decodesRecord_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");

        QTest::newRow("bolt open 2015-03-21 14:05:09")
            << QByteArray::fromHex("0F03150E05090503")
            << qint64(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                          .secsTo(QDateTime(QDate(2015, 3, 21), QTime(14, 5, 9), Qt::UTC)))
            << 5 << 3;
        // Bytes 0 to 3 are a counter with the highest byte first, here 0x3C = 60. The value joins
        // byte 5 and byte 7: 1 * 256 + 2 = 258.
        QTest::newRow("code 75 counter and two-byte value")
            << QByteArray::fromHex("0000003C00014B02") << qint64(60) << 75 << 258;
        // Byte 4 is 0xFF and must not show up in the result: 2 * 256 + 3 = 515.
        QTest::newRow("code 76 ignores byte 4")
            << QByteArray::fromHex("00000100FF024C03") << qint64(256) << 76 << 515;
        QTest::newRow("code 75 counter is signed")
            << QByteArray::fromHex("FFFFFFFF00004B00") << qint64(-1) << 75 << 0;
        // A valid date, but its distance from the start of 2000 is zero, so it cannot be told from
        // a missing one.
        QTest::newRow("2000-01-01 00:00:00 is time 0")
            << QByteArray::fromHex("0001010000000501") << qint64(0) << 5 << 1;
        QTest::newRow("month 0 is time 0") << QByteArray::fromHex("0F00150E05090503")
                                            << qint64(0) << 5 << 3;
        // fromHex skips the blanks, which here only set the bytes under test apart.
        QTest::newRow("30 February is time 0") << QByteArray::fromHex("1002 1E 0A0000 05 07")
                                               << qint64(0) << 5 << 7;
        QTest::newRow("hour 24 is time 0") << QByteArray::fromHex("0F031518000005 03")
                                           << qint64(0) << 5 << 3;
        QTest::newRow("leap day 2024") << QByteArray::fromHex("1802 1D 000000 10 0C")
                                       << qint64(QDate(2000, 1, 1).daysTo(QDate(2024, 2, 29)))
                                              * 86400
                                       << 16 << 12;
        // 0xF5 and 0xFF have to come out as 245 and 255, unsigned. The time is 5558 days * 86400 +
        // 50709 seconds, the same moment as in the first row.
        QTest::newRow("value byte is plain, not BCD") << QByteArray::fromHex("0F03150E0509 F5 FF")
                                                      << qint64(480261909) << 245 << 255;
    }

    void decodesRecord()
    {
        QFETCH(QByteArray, record);
        QFETCH(qint64, time);
        QFETCH(int, code);
        QFETCH(int, value);
        // Source 3 differs from the helper's default of 1, so the check on the source shows that
        // it is really passed through.
        const AuditEventList events = decode(record, 3);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].time, time);
        QCOMPARE(events[0].code, code);
        QCOMPARE(events[0].value, value);
        QCOMPARE(int(events[0].source), 3);
        QVERIFY(events[0].text.isEmpty());
    }

    // The first two end records carry a valid date and a value of 1, so the code alone must end
    // the audit. The third has no end code and ends it by being zero throughout.
    void stopsAtEndRecord_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("code '!'") << QByteArray::fromHex("0F03150E05092101");
        QTest::newRow("code '&'") << QByteArray::fromHex("0F03150E05092601");
        QTest::newRow("all zero") << QByteArray(kRecordSize, '\0');
    }

    void stopsAtEndRecord()
    {
        QFETCH(QByteArray, end);
        const QByteArray first = QByteArray::fromHex("0F03150E05090503");
        const QByteArray after = QByteArray::fromHex("0F03150E05090201");
        // Two valid records lie behind the end record; a decoder that merely skipped it would
        // return four events.
        const AuditEventList events = decode(records({first, after, end, after, first}));
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[1].code, 2);
    }

    // Old events are put into both lists first, as decoding has to replace the contents of a
    // document and not add to them. The valid record behind the end record must stay unread.
    void endRecordFirstGivesNoEvents()
    {
        auto doc = std::make_unique<AuditDocument>();
        const QByteArray end = QByteArray::fromHex("0F03150E05092600");
        const QByteArray valid = QByteArray::fromHex("0F03150E05090503");
        std::copy(end.begin(), end.end(), doc->deviceAudit.begin());
        std::copy(valid.begin(), valid.end(), doc->deviceAudit.begin() + kRecordSize);
        doc->keypadEvents.append(ev(5, 1, 1));
        doc->lockEvents.append(ev(5, 1, 1));

        decodeDeviceEvents(*doc, 1);

        QVERIFY(doc->lockEvents.isEmpty());
        QVERIFY(doc->keypadEvents.isEmpty());
    }

    void zeroRecordIsEndButZeroFieldsAreNot()
    {
        // Only a record of eight zeros ends the audit; zeros in the date alone do not.
        const AuditEventList events =
            decode(records({QByteArray::fromHex("0000000000000100"),
                            QByteArray::fromHex("0F03150E05090503")}));
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].time, qint64(0));
        QCOMPARE(events[0].code, 1);
    }

    // With no end record in the buffer, its size is the only limit: 16250 records of 8 bytes. The
    // events go to lockEvents even when the source is the keypad address.
    void fullBufferEndsAtItsEnd()
    {
        auto doc = std::make_unique<AuditDocument>();
        const QByteArray record = QByteArray::fromHex("0F03150E05090503");
        for (int offset = 0; offset < AuditDocument::kDeviceAuditSize; offset += kRecordSize)
            std::copy(record.begin(), record.end(), doc->deviceAudit.begin() + offset);

        decodeDeviceEvents(*doc, KEYPAD_ADDRESS);

        QCOMPARE(doc->lockEvents.size(), 16250);
        QCOMPARE(int(doc->lockEvents.last().source), int(KEYPAD_ADDRESS));
        QVERIFY(doc->keypadEvents.isEmpty());
    }

    void partialRecordAtBufferEndIsIgnored()
    {
        // Three bytes of a second record follow the first. Reading them as a record would run past
        // the end of the data.
        const QByteArray bytes = QByteArray::fromHex("0F03150E05090503") + QByteArray("\x0F\x03\x15", 3);
        QCOMPARE(decode(bytes).size(), 1);
    }

    void merges_data()
    {
        QTest::addColumn<AuditEventList>("lock");
        QTest::addColumn<AuditEventList>("keypad");
        QTest::addColumn<AuditEventList>("merged");

        const quint8 k = KEYPAD_ADDRESS;
        QTest::newRow("interleaved by time")
            << AuditEventList{ev(50, 1, 0), ev(30, 1, 0), ev(10, 1, 0)}
            << AuditEventList{ev(40, 2, 0, k), ev(5, 2, 0, k)}
            << AuditEventList{ev(50, 1, 0), ev(40, 2, 0, k), ev(30, 1, 0),
                              ev(10, 1, 0), ev(5, 2, 0, k)};
        QTest::newRow("keypad after lock event of same time")
            << AuditEventList{ev(50, 1, 0), ev(30, 1, 0), ev(10, 1, 0)}
            << AuditEventList{ev(30, 2, 0, k)}
            << AuditEventList{ev(50, 1, 0), ev(30, 1, 0), ev(30, 2, 0, k),
                              ev(10, 1, 0)};
        // The first untimed event goes to index 0. Time 40 then passes 50 and stops before 30, and
        // the last untimed event follows directly behind it.
        QTest::newRow("keypad without time stays at cursor")
            << AuditEventList{ev(50, 1, 0), ev(30, 1, 0)}
            << AuditEventList{ev(0, 2, 0, k), ev(40, 2, 1, k), ev(0, 2, 2, k)}
            << AuditEventList{ev(0, 2, 0, k), ev(50, 1, 0), ev(40, 2, 1, k),
                              ev(0, 2, 2, k), ev(30, 1, 0)};
        QTest::newRow("lock events without time are passed over")
            << AuditEventList{ev(50, 1, 0), ev(0, 1, 1), ev(20, 1, 0)}
            << AuditEventList{ev(30, 2, 0, k)}
            << AuditEventList{ev(50, 1, 0), ev(0, 1, 1), ev(30, 2, 0, k),
                              ev(20, 1, 0)};
        // Time 20 finds nothing older and is appended, which leaves the cursor at the end. Time 30
        // therefore comes after 20 although it is newer.
        QTest::newRow("nothing older: appended, later ones follow")
            << AuditEventList{ev(50, 1, 0)}
            << AuditEventList{ev(20, 2, 0, k), ev(0, 2, 1, k), ev(30, 2, 2, k)}
            << AuditEventList{ev(50, 1, 0), ev(20, 2, 0, k), ev(0, 2, 1, k),
                              ev(30, 2, 2, k)};
        QTest::newRow("no keypad events") << AuditEventList{ev(5, 1, 0)} << AuditEventList{}
                                          << AuditEventList{ev(5, 1, 0)};
        QTest::newRow("no lock events") << AuditEventList{}
                                        << AuditEventList{ev(5, 2, 0, k), ev(0, 2, 1, k)}
                                        << AuditEventList{ev(5, 2, 0, k), ev(0, 2, 1, k)};
    }

    void merges()
    {
        QFETCH(AuditEventList, lock);
        QFETCH(AuditEventList, keypad);
        QFETCH(AuditEventList, merged);
        QCOMPARE(describe(mergeEvents(lock, keypad)), describe(merged));
    }

    void mergeReplacesDocumentEvents()
    {
        auto doc = std::make_unique<AuditDocument>();
        doc->lockEvents = {ev(50, 1, 0), ev(10, 1, 0)};
        doc->keypadEvents = {ev(30, 2, 0, KEYPAD_ADDRESS)};
        mergeEvents(*doc);
        mergeEvents(*doc); // a second run must not add the events again
        QCOMPARE(describe(doc->events),
                 describe({ev(50, 1, 0), ev(30, 2, 0, KEYPAD_ADDRESS), ev(10, 1, 0)}));
    }

    // The rows use falling or equal times only for show: the refinement goes by position, code and
    // value.
    void refines_data()
    {
        QTest::addColumn<AuditEventList>("input");
        QTest::addColumn<AuditEventList>("refined");

        QTest::newRow("marker takes number from following dynamic open")
            << AuditEventList{ev(9, 5, 93), ev(9, 100, 5)}
            << AuditEventList{ev(9, 5, 11029), ev(9, 100, 5)};
        // Code 127 with value 255 gives the highest number from a carrier that was not itself
        // rewritten: 31 * 256 + 255 + 10000 = 18191.
        QTest::newRow("marker takes number from preceding dynamic open")
            << AuditEventList{ev(9, 127, 255), ev(9, 5, 93), ev(8, 1, 3)}
            << AuditEventList{ev(9, 127, 255), ev(9, 5, 18191), ev(8, 1, 3)};
        // Code 96 contributes 0, so the result is 10000 + 2. The preceding carrier would have
        // given 10257.
        QTest::newRow("following carrier wins over preceding one")
            << AuditEventList{ev(9, 97, 1), ev(9, 5, 93), ev(9, 96, 2)}
            << AuditEventList{ev(9, 97, 1), ev(9, 5, 10002), ev(9, 96, 2)};
        QTest::newRow("last entry has no following entry and stays a marker")
            << AuditEventList{ev(9, 100, 5), ev(9, 5, 93)}
            << AuditEventList{ev(9, 100, 5), ev(9, 5, 93)};
        QTest::newRow("codes 95 and 128 carry no number")
            << AuditEventList{ev(9, 95, 1), ev(9, 5, 93), ev(9, 128, 2)}
            << AuditEventList{ev(9, 95, 1), ev(9, 5, 93), ev(9, 128, 2)};
        // Two entries with code 2 and value 0 follow, and just the first is removed; the one with
        // time 8 stays.
        QTest::newRow("dynamic codes enabled swallows Master's valid code")
            << AuditEventList{ev(9, 17, 93), ev(9, 2, 0), ev(8, 2, 0)}
            << AuditEventList{ev(9, 17, 93), ev(8, 2, 0)};
        QTest::newRow("only a Master valid code is swallowed")
            << AuditEventList{ev(9, 17, 93), ev(9, 2, 1), ev(9, 1, 0)}
            << AuditEventList{ev(9, 17, 93), ev(9, 2, 1), ev(9, 1, 0)};
        // The marker becomes 4 * 256 + 1 + 10000 = 11025 and is no longer 93, so the entry with
        // code 2 stays in the list.
        QTest::newRow("paired dynamic codes event swallows nothing")
            << AuditEventList{ev(9, 17, 93), ev(9, 100, 1), ev(9, 2, 0)}
            << AuditEventList{ev(9, 17, 11025), ev(9, 100, 1), ev(9, 2, 0)};
        QTest::newRow("after a removal the next entry is the one behind it")
            << AuditEventList{ev(9, 17, 93), ev(9, 2, 0), ev(9, 5, 93), ev(9, 96, 7)}
            << AuditEventList{ev(9, 17, 93), ev(9, 5, 10007), ev(9, 96, 7)};
        // Entries are rewritten in place, so a marker reads its preceding carrier's new value.
        QTest::newRow("preceding carrier is read as already refined")
            << AuditEventList{ev(9, 100, 93), ev(9, 97, 93), ev(9, 6, 93),
                              ev(9, 1, 1)}
            << AuditEventList{ev(9, 100, 10349), ev(9, 97, 21373), ev(9, 6, 31629),
                              ev(9, 1, 1)};
    }

    void refines()
    {
        QFETCH(AuditEventList, input);
        QFETCH(AuditEventList, refined);
        refineEvents(input);
        QCOMPARE(describe(input), describe(refined));
        // The row numbers start at 1 and have no gaps, so they must be given after entries have
        // been swallowed.
        for (int k = 0; k < input.size(); ++k)
            QCOMPARE(input[k].text, QString::number(k + 1));
    }

    void mergeAgreesWithInsertion()
    {
        // Few distinct times, many ties and events without time: where a one-pass merge goes
        // wrong if it goes wrong at all.
        QRandomGenerator random(4711);
        for (int round = 0; round < 20000; ++round) {
            AuditEventList lock;
            AuditEventList keypad;
            const int lockCount = int(random.bounded(8));
            const int keypadCount = int(random.bounded(8));
            // A third of the events have no time and the rest use 1 to 5 in no order, so the merge
            // must agree even on unsorted lists. The index as value makes swapped events of equal
            // time visible.
            for (int i = 0; i < lockCount; ++i)
                lock.append(ev(random.bounded(3) == 0 ? 0 : random.bounded(1, 6), 1, i));
            for (int i = 0; i < keypadCount; ++i)
                keypad.append(ev(random.bounded(3) == 0 ? 0 : random.bounded(1, 6), 2, i,
                                 KEYPAD_ADDRESS));
            QCOMPARE(describe(mergeEvents(lock, keypad)), describe(mergeByInsertion(lock, keypad)));
        }
    }

    void refineAgreesWithInPlaceRewrite()
    {
        // Markers, carriers, near-carriers and Master valid codes packed densely, so pairs,
        // swallowed entries and chains of markers meet in every order.
        const int codes[] = {17, 2, 5, 95, 96, 100, 127, 128};
        // Listing 93 twice makes one entry in three a marker.
        const int values[] = {93, 93, 0, 1, 7, 255};
        QRandomGenerator random(1215);
        for (int round = 0; round < 20000; ++round) {
            AuditEventList events;
            const int count = int(random.bounded(10));
            // The times fall from count to 1 and are all different, so the comparison shows which
            // entry was removed.
            for (int i = 0; i < count; ++i)
                events.append(ev(count - i, codes[random.bounded(8)], values[random.bounded(6)]));
            AuditEventList expected = events;
            refineInPlace(expected);
            refineEvents(events);
            QCOMPARE(describe(events), describe(expected));
        }
    }

    void rowsOfDecodedAudit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("bolt open by user 3")
            << QByteArray::fromHex("0F03150E05090503")
            << QStringList{"1|Lock 1|21/03/2015 14.05.09|User 03|Bolt open (5)"};
        QTest::newRow("configuration changed at counter 60")
            << QByteArray::fromHex("0000003C00014B02")
            << QStringList{"1|Lock 1|01/01/2000 00.01.00|Option 258|Configuration changed (75)"};
        // Bytes 0B 5D are code 11 with the marker 93, and 64 05 are code 100 with value 5. The
        // marker is refined to 11029 and shown as 1029; the carrier keeps its value 5 and yields
        // 1029 when the row is made.
        QTest::newRow("dynamic user pair")
            << records({QByteArray::fromHex("0F03150E05090B5D"),
                        QByteArray::fromHex("0F03150E05096405")})
            << QStringList{
                   "1|Lock 1|21/03/2015 14.05.09|Dynamic user 1029|Absolute time delay started (11)",
                   "2|Lock 1|21/03/2015 14.05.09|Dynamic user 1029|Bolt open (100)"};
        // Two records give one row: the entry with code 2 and value 0 is swallowed, and the
        // remaining marker is shown as Master.
        QTest::newRow("dynamic codes enabled")
            << records({QByteArray::fromHex("0F03150E0509115D"),
                        QByteArray::fromHex("0F03150E05090200")})
            << QStringList{"1|Lock 1|21/03/2015 14.05.09|Master|Dynamic codes enabled (17)"};
        QTest::newRow("no date") << QByteArray::fromHex("0001010000000101")
                                 << QStringList{"1|Lock 1||Manager 01|Valid code (1)"};
    }

    void rowsOfDecodedAudit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        auto doc = std::make_unique<AuditDocument>();
        // Only the front of the buffer is written. The rows come out right because the zero bytes
        // behind it act as the end record.
        std::copy(bytes.begin(), bytes.end(), doc->deviceAudit.begin());

        // The order matters: merging builds doc->events from the decoded lists, and refining
        // rewrites that merged list, where a marker's neighbours are the final ones.
        decodeDeviceEvents(*doc, 1);
        mergeEvents(*doc);
        refineEvents(*doc);

        QStringList shown;
        for (const EventRowTexts &row : eventTableRows(doc->events, DisplayOptions{}))
            shown << QStringList{row.number, row.device, row.date, row.user, row.event}.join('|');
        QCOMPARE(shown, rows);
    }
};

QTEST_GUILESS_MAIN(TestDeviceEvents)
#include "tst_deviceevents.moc"
