/*
 * Runs a table of Qt test rows that pairs each listed exchange with each listed fault. For one
 * row, Site sets up an installation with the devices the exchange needs, runOperation performs a
 * download and flattens its result into bytes, and the test compares these with a clean run's. The
 * clean run comes first and is kept for the exchange's other rows, since one fault is built from a
 * status byte in its frame log. targetOf and nthOf must match the order in which the downloads
 * send their requests.
 */
#pragma once

// Every device operation under every kind of bus fault, on one transport: the result is exactly
// that of a run without the fault, ending "Done", or the operation's failure message. Never
// "Done" with anything else. tst_busfaultsusb and tst_busfaultsserial run the table on the USB
// bridge and on the serial path.

#include "operationfixture.h"
#include "simulatedsite.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "audit/auditdocument.h"
#include "link/lockbus.h"

#include <QtTest>

#include <functional>

namespace busfaults {

// The exchange a fault strikes.
enum class Exchange {
    FirstEvent,    // the lock's first-event request (pair 6E/7E)
    NextEvent6E,   // a next-event request of each pair
    NextEvent6D,
    NextEvent2D,
    UsersLogEntry,
    TimeLockIdentification,
    SecureRead,    // the keypad's part of a secure time-lock read
};

constexpr quint8 kLock = 1;
// Must be enough for an event download to reach the seventh exchange, which nthOf picks for the
// next-event cases.
constexpr int kEvents = 30;

// What an operation brought home: its bytes when it ended "Done".
struct Outcome
{
    bool done = false;
    QByteArray bytes;
    QStringList critical;
    QStringList information;
};

// Both the clean and the faulty run build their installation through this constructor, so they
// start from the same setup and differ only in the fault added later.
struct Site
{
    explicit Site(SimTransport transport, Exchange exchange) : site(transport)
    {
        switch (exchange) {
        case Exchange::UsersLogEntry:
            site.addLockWithEvents(kEvents, kLock);
            break;
        case Exchange::TimeLockIdentification:
        case Exchange::SecureRead:
            site.addKeypad(SimKeypadSetup());
            break;
        default: {
            site.addPlainKeypad();
            SimLockSetup setup;
            setup.address = kLock;
            setup.events = kEvents;
            // The event set decides which request pair the lock's events are read with, and so
            // which exchange is struck. FirstEvent shares the 6E/7E set with NextEvent6E.
            setup.eventSets = exchange == Exchange::NextEvent6D   ? QVector<SimEventSet>{SimEventSet::Set6D7D}
                              : exchange == Exchange::NextEvent2D ? QVector<SimEventSet>{SimEventSet::Set2D8D}
                                                                  : QVector<SimEventSet>{SimEventSet::Set6E7E};
            site.addLock(setup);
            break;
        }
        }
    }
    SimulatedSite site;
};

// The target whose exchanges a fault counts, and which of them it strikes (from 1).
inline int targetOf(Exchange exchange)
{
    // The count runs over one target only, so exchanges with another device do not shift the
    // number from nthOf.
    return exchange == Exchange::TimeLockIdentification || exchange == Exchange::SecureRead ? int(KEYPAD_ADDRESS)
                                                                                             : int(kLock);
}

inline int nthOf(Exchange exchange)
{
    switch (exchange) {
    case Exchange::FirstEvent:
        return 3;   // identification, information block, first event
    case Exchange::TimeLockIdentification:
        return 1;
    case Exchange::SecureRead:
        return 3;   // identification, wrap key, first secure read
    default:
        return 7;   // a next-event request, or a users-log entry
    }
}

// Runs the download to its end on the calling thread. The bytes are filled in after a failure too,
// but they mean something only when done is set.
inline Outcome runOperation(SimulatedSite &site, Exchange exchange)
{
    DeviceLinkList links;
    enumerateSimulatedInterfaces(links);
    Outcome outcome;
    // The empty outcome fails the test in either run: it is not done, and it carries no critical
    // message.
    if (links.size() != 1)
        return outcome;
    RecordingReport report;
    std::atomic<bool> stop{false};
    const SecurityCodes codes = site.codes();
    switch (exchange) {
    case Exchange::UsersLogEntry: {
        UsersLogDownload download(&links.front(), kLock, &stop, &report);
        const UsersLogDownload::Result result = download.run();
        outcome.done = result.done;
        outcome.bytes = QByteArray(reinterpret_cast<const char *>(result.usersLog.data()), int(result.usersLog.size()));
        break;
    }
    // Both cases run the same download; only nthOf tells them apart, by striking its first or its
    // third exchange with the keypad.
    case Exchange::TimeLockIdentification:
    case Exchange::SecureRead: {
        TimeLockDownload download(&links.front(), &codes, &stop, &report);
        const TimeLockDownload::Result result = download.run();
        outcome.done = result.done;
        AuditDocument document;
        result.configuration.storeIn(document);
        // The family code and the format lead the bytes, so a run that took the keypad for another
        // kind differs even if its blocks are equal.
        outcome.bytes = QByteArray(1, char(result.familyCode)) + char(result.configuration.timeLockFormat);
        for (const auto *block : {&document.timeLock1, &document.timeLock2, &document.timeLock3})
            outcome.bytes += QByteArray(reinterpret_cast<const char *>(block->data()), int(block->size()));
        for (const auto *block : {&document.closingPeriods, &document.openingPeriods})
            outcome.bytes += QByteArray(reinterpret_cast<const char *>(block->data()), int(block->size()));
        outcome.bytes += QByteArray(reinterpret_cast<const char *>(document.dstTable.data()),
                                    int(document.dstTable.size()));
        break;
    }
    default: {
        AuditDownload download(&links.front(), kLock, 0, AuditDownload::Ostrel, &codes, &stop, &report);
        outcome.done = download.run();
        // The colon ends the decimal count, so that 3 followed by a data byte '0' cannot pass for
        // 30. The time at the start of deviceInfo is left out because it could differ between two
        // runs that read the same events.
        const AuditDownloadResult &result = download.result();
        // The first six bytes are the moment of the download.
        outcome.bytes = QByteArray::number(result.eventsRead) + ':'
                        + QByteArray(reinterpret_cast<const char *>(result.deviceAudit.data()), int(result.deviceAudit.size()))
                        + QByteArray(reinterpret_cast<const char *>(result.deviceInfo.data()) + 6,
                                     int(result.deviceInfo.size()) - 6);
        break;
    }
    }
    outcome.critical = report.critical;
    outcome.information = report.information;
    return outcome;
}

// Reply byte 1 of the exchange the fault strikes, as a run without faults gets it.
inline quint8 statusOfStruckReply(SimulatedSite &site, Exchange exchange)
{
    int seen = 0;
    for (const SimFrameRecord &record : site.installation().frameLog()) {
        if (record.target != targetOf(exchange) || record.outcome != SimFrameOutcome::Answered)
            continue;
        // A reply shorter than two bytes gives 0, as does a log with too few answered exchanges.
        if (++seen == nthOf(exchange))
            return record.reply.size() > 1 ? quint8(record.reply.at(1)) : 0;
    }
    return 0;
}

// The fault is made by a function because the status byte is known only after the clean run. Only
// the status fault uses it; the others ignore the argument.
struct Fault
{
    const char *name;
    std::function<SimFault(quint8 status)> make;
};

// Sets the kind alone: the entries of faults() add what they need, and the test fills in target
// and nth.
inline SimFault fault(SimFault::Kind kind)
{
    SimFault f;
    f.kind = kind;
    return f;
}

// The test rows hold an index into this list, which is built anew on each call, so its order must
// not depend on anything that changes between calls.
inline QVector<Fault> faults()
{
    return {
        {"reply dropped", [](quint8) { return fault(SimFault::DropReply); }},
        {"reply dropped three times", [](quint8) { SimFault f = fault(SimFault::DropReply); f.count = 3; return f; }},
        {"request lost", [](quint8) { return fault(SimFault::LoseRequest); }},
        {"reply 700 ms late", [](quint8) { SimFault f = fault(SimFault::DelayReply); f.pauseMs = 700; return f; }},
        {"pause of 700 ms after byte 0", [](quint8) {
             SimFault f = fault(SimFault::PauseInReply);
             f.byteIndex = 0;
             f.pauseMs = 700;
             return f;
         }},
        {"pause of 300 ms after byte 5", [](quint8) {
             SimFault f = fault(SimFault::PauseInReply);
             f.byteIndex = 5;
             f.pauseMs = 300;
             return f;
         }},
        {"reply cut after 6 bytes", [](quint8) { SimFault f = fault(SimFault::TruncateReply); f.byteIndex = 6; return f; }},
        {"status byte damaged to 0x80", [](quint8 status) {
             SimFault f = fault(SimFault::CorruptByte);
             f.byteIndex = 1;
             // XOR with status ^ 0x80 turns the status into 0x80: 0x06 gives the mask 0x86, and
             // 0x06 ^ 0x86 is 0x80. A status of 0x80 would give the mask 0 and leave the reply
             // undamaged, so 0x86 is used there and makes it 0x06.
             f.xorMask = status == 0x80 ? 0x86 : quint8(status ^ 0x80);
             return f;
         }},
        {"a data byte damaged", [](quint8) {
             SimFault f = fault(SimFault::CorruptByte);
             f.byteIndex = 4;
             // Flips a single bit, which changes the byte whatever its value.
             f.xorMask = 0x40;
             return f;
         }},
    };
}

// The row names carry the second number of a request pair where the enumerators carry the first:
// NextEvent6D is "next event 7D".
inline QVector<QPair<const char *, Exchange>> exchanges()
{
    return {
        {"first event", Exchange::FirstEvent},
        {"next event 7E", Exchange::NextEvent6E},
        {"next event 7D", Exchange::NextEvent6D},
        {"next event 8D", Exchange::NextEvent2D},
        {"users-log entry", Exchange::UsersLogEntry},
        {"time-lock identification", Exchange::TimeLockIdentification},
        {"secure read", Exchange::SecureRead},
    };
}

// The messages an operation may end with when a fault defeats it.
inline bool isFailureMessage(const QString &message)
{
    // The texts are matched whole, so rewording a message in an operation makes its failing rows
    // fail here until this list follows.
    return message == QLatin1String("No answer from lock") || message == QLatin1String("No answer from keypad")
        || message == QLatin1String("Communication error");
}

// There is no default constructor: whoever creates the test object must choose the transport.
class TestBusFaults : public QObject
{
    Q_OBJECT

public:
    explicit TestBusFaults(SimTransport transport) : m_transport(transport) {}

private slots:
    void resultIsExactOrAFailure_data()
    {
        // Both columns are plain integers, an enum value and an index, since a column's type must
        // be known to Qt's meta-type system and Fault is not registered. Seven exchanges and nine
        // faults give 63 rows.
        QTest::addColumn<int>("exchange");
        QTest::addColumn<int>("fault");
        const QVector<Fault> all = faults();
        for (const auto &exchange : exchanges()) {
            for (int f = 0; f < all.size(); ++f)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(exchange.first, all.at(f).name)))
                    << int(exchange.second) << f;
        }
    }

    void resultIsExactOrAFailure()
    {
        QFETCH(int, exchange);
        QFETCH(int, fault);
        const auto kind = Exchange(exchange);

        // The run without faults, once for each exchange.
        if (!m_clean.contains(exchange)) {
            // Done on demand, so a single row can also be run alone. A QVERIFY that fails returns
            // before the insert, and the exchange's next row tries the clean run again.
            Site clean(m_transport, kind);
            QVERIFY(clean.site.plugIn());
            const Outcome outcome = runOperation(clean.site, kind);
            QVERIFY2(outcome.done, qPrintable(outcome.critical.join(QLatin1Char(';'))));
            m_clean.insert(exchange, {outcome, statusOfStruckReply(clean.site, kind)});
        }
        const Outcome expected = m_clean.value(exchange).first;
        const quint8 status = m_clean.value(exchange).second;

        // A new installation for each row keeps frame logs and faults of earlier runs out of the
        // count.
        Site faulty(m_transport, kind);
        QVERIFY(faulty.site.plugIn());
        SimFault simFault = faults().at(fault).make(status);
        simFault.target = targetOf(kind);
        simFault.nth = nthOf(kind);
        // The fault has to be in place before the operation starts, as its count begins with the
        // first exchange.
        faulty.site.installation().addFault(simFault);
        const Outcome actual = runOperation(faulty.site, kind);

        if (actual.done) {
            QVERIFY(actual.critical.isEmpty());
            QVERIFY(actual.bytes == expected.bytes);
        } else {
            // A failed run must report exactly once: neither end silently nor pile up messages.
            QCOMPARE(actual.critical.size(), 1);
            QVERIFY2(isFailureMessage(actual.critical.first()), qPrintable(actual.critical.first()));
        }
        // The run reached the exchange the fault was meant for.
        int exchanges = 0;
        // Counts more than the Answered records statusOfStruckReply goes by, leaving out just
        // these three outcomes.
        for (const SimFrameRecord &record : faulty.site.installation().frameLog()) {
            if (record.target == simFault.target && record.outcome != SimFrameOutcome::BadCrc
                && record.outcome != SimFrameOutcome::Silent && record.outcome != SimFrameOutcome::WakeUp)
                ++exchanges;
        }
        // Without this check, a run that never got as far as the struck exchange would pass as
        // exact. More exchanges than nth are normal, since the operation may go on after the
        // fault.
        QVERIFY(exchanges >= simFault.nth);
    }

private:
    SimTransport m_transport;
    // By exchange: the outcome without faults, and reply byte 1 of the exchange struck.
    QHash<int, QPair<Outcome, quint8>> m_clean;
};

} // namespace busfaults
