/*
 * Invents event trails for simulated keypads and locks and converts events to and from the byte
 * layouts of the devices. A private generator plays through random sessions in chronological
 * order; the public functions then trim, reverse and shift the result, so callers receive it
 * newest first. The encoders keep the order they are given and expect UTC times, because date
 * fields are written as they stand and read back as UTC.
 */
#include "sim/simevents.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
// Event codes used by the generator.
constexpr quint8 kValidCode = 2;
constexpr quint8 kBoltOpen = 5;
constexpr quint8 kTimeDelayStarted = 8;
constexpr quint8 kOpenWindowStarted = 9;
constexpr quint8 kUserInstalled = 17;
constexpr quint8 kUserDeleted = 19;
constexpr quint8 kTimeChanged = 51;
constexpr quint8 kWeeklyTimeLockChanged = 52;
constexpr quint8 kMenuAccess = 58;
constexpr quint8 kConfigurationChanged = 75;
constexpr quint8 kDynamicBoltOpenFirst = 96;
constexpr quint8 kPowerReEnabled = 240;
constexpr quint8 kWrongTry = 245;
constexpr quint8 kBoltClosed = 249;
// A value that marks a dynamic user; the user's number travels in a neighbouring 96..127 event.
constexpr quint16 kDynamicUserMarker = 93;
constexpr quint16 kManager = 1;
// An exclusive upper bound: someUser draws from 2 to 19, which leaves number 1 to the manager.
constexpr int kUsers = 20;

// Initialised at program start, so initialisers of globals in other source files must not rely on
// it.
const QDateTime kEpoch2000(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
// How long after the newest event of a trail the events recorded since begin, at least.
constexpr qint64 kGapAfterNewest = 3600;

class Generator
{
public:
    // The seed fixes the whole trail because all draws come from one generator in a fixed order.
    // An added or moved draw changes every event after it for existing seeds.
    Generator(quint32 seed, SimEventSource source) : m_random(seed), m_source(source) {}

    // Chronological, oldest first, at least count events.
    QVector<SimEvent> run(int count, const QDateTime &newest)
    {
        // Sessions are spread back from newest with gaps of a few hours.
        m_time = newest.addSecs(-qint64(count) * 3 * 3600);
        // A session adds one to six events and is never cut short here, so the result can exceed
        // count by up to five.
        while (m_events.size() < count)
            session();
        return m_events;
    }

private:
    void add(quint8 code, quint16 value, int secondsLater)
    {
        // The delay counts from the previous event, and m_time carries on into the next session,
        // so times never run backwards.
        m_time = m_time.addSecs(secondsLater);
        m_events.append({m_time, code, value});
    }

    quint16 someUser() { return quint16(m_random.bounded(2, kUsers)); }

    void session()
    {
        m_time = m_time.addSecs(m_random.bounded(2 * 3600, 10 * 3600));
        // The limits are cumulative percentages: 55 openings, 15 wrong tries, 8 dynamic openings,
        // 7 user changes, 5 and 4 for the two events that depend on the source, and 6
        // configuration changes.
        const int kind = m_random.bounded(100);
        if (kind < 55)
            opening();
        else if (kind < 70)
            add(kWrongTry, someUser(), 5);
        else if (kind < 78)
            dynamicOpening();
        else if (kind < 85)
            add(m_random.bounded(2) ? kUserInstalled : kUserDeleted, someUser(), 30);
        else if (kind < 90)
            add(m_source == SimEventSource::Keypad ? kMenuAccess : kPowerReEnabled, 0, 10);
        else if (kind < 94)
            add(m_source == SimEventSource::Keypad ? kWeeklyTimeLockChanged : kTimeChanged, 0, 20);
        else
            configurationChange();
    }

    void opening()
    {
        const quint16 user = m_random.bounded(4) == 0 ? kManager : someUser();
        add(kValidCode, user, 0);
        add(kTimeDelayStarted, user, 1);
        // The time delay lasts ten minutes, and the code is entered again within the open window.
        // Counted from the first entry, the events fall at 0, 1, 601 and 641 seconds.
        add(kOpenWindowStarted, user, 600);
        add(kValidCode, user, 40);
        // Bolt movements appear in a lock's trail only, so a keypad opening is four events and a
        // lock opening six.
        if (m_source == SimEventSource::Lock) {
            add(kBoltOpen, user, 2);
            add(kBoltClosed, user, m_random.bounded(60, 1800));
        }
    }

    void dynamicOpening()
    {
        const int dynamicUser = m_random.bounded(8192);
        add(kValidCode, kDynamicUserMarker, 0);
        // The number is split over code and value: user 5000 gives code 96 + 19 = 115 and value
        // 136. The bound of 8192 keeps the code at 127 or below.
        add(quint8(kDynamicBoltOpenFirst + dynamicUser / 256), quint16(dynamicUser % 256), 2);
        if (m_source == SimEventSource::Lock)
            add(kBoltClosed, kDynamicUserMarker, m_random.bounded(60, 1800));
    }

    void configurationChange()
    {
        // Values can exceed one byte. The 8-byte record of this code has room for the high byte,
        // while a Dallas entry keeps only the low one: 300 becomes 44 there.
        add(kConfigurationChanged, quint16(m_random.bounded(1, 600)), 15);
    }

    QRandomGenerator m_random;
    SimEventSource m_source;
    QDateTime m_time;
    QVector<SimEvent> m_events;
};
}

qint64 secondsSince2000(const QDateTime &time)
{
    return kEpoch2000.secsTo(time);
}

QVector<SimEvent> generateEvents(int count, const QDateTime &newest, quint32 seed, SimEventSource source)
{
    // Without this, an empty trail would reach the call of first() below.
    if (count <= 0)
        return {};
    QVector<SimEvent> events = Generator(seed, source).run(count, newest.toUTC());
    // Trimming comes before the reversal, so it removes the surplus tail of the last session and
    // the trail ends within a session at most.
    events.resize(count);
    std::reverse(events.begin(), events.end());
    // Shift the whole trail so that the newest event sits exactly at newest.
    const qint64 shift = events.first().time.secsTo(newest.toUTC());
    for (SimEvent &event : events)
        event.time = event.time.addSecs(shift);
    return events;
}

QVector<SimEvent> generateEventsAfter(int count, const QDateTime &after, quint32 seed, SimEventSource source)
{
    QVector<SimEvent> events = generateEvents(count, after, seed, source);
    if (events.isEmpty())
        return events;
    // The trail was made to end at after. Moving it by its own span plus an hour puts its oldest
    // event exactly one hour past after and keeps the gaps between events.
    const qint64 shift = events.last().time.secsTo(after.toUTC()) + kGapAfterNewest;
    for (SimEvent &event : events)
        event.time = event.time.addSecs(shift);
    return events;
}

QDateTime deviceRecordTime(const QByteArray &record)
{
    if (record.size() < 8)
        return QDateTime();
    const auto byte = [&record](int index) { return quint8(record.at(index)); };
    // The code sits at index 6 in both layouts, so it can be read before the layout is known.
    if (byte(6) == kConfigurationChanged || byte(6) == kConfigurationChanged + 1) {
        const quint32 seconds = quint32(byte(0)) << 24 | quint32(byte(1)) << 16 | quint32(byte(2)) << 8 | byte(3);
        return kEpoch2000.addSecs(seconds);
    }
    // Impossible date bytes, such as month 0, give an invalid time just as a short record does.
    return QDateTime(QDate(2000 + byte(0), byte(1), byte(2)), QTime(byte(3), byte(4), byte(5)), Qt::UTC);
}

QByteArray deviceEventRecords(const QVector<SimEvent> &events)
{
    QByteArray records;
    records.reserve(events.size() * 8);
    for (const SimEvent &event : events) {
        if (event.code == kConfigurationChanged || event.code == kConfigurationChanged + 1) {
            // The 32-bit count takes four bytes instead of the six date and time fields. Byte 4 is
            // zero and byte 5 holds the high byte of the value, so code and low byte stay at 6 and
            // 7.
            const quint32 seconds = quint32(secondsSince2000(event.time));
            records.append(char(seconds >> 24)).append(char(seconds >> 16)).append(char(seconds >> 8))
                .append(char(seconds)).append('\0').append(char(event.value >> 8)).append(char(event.code))
                .append(char(event.value & 0xFF));
            continue;
        }
        // This layout stores the year as an offset from 2000 and has no place for the high byte of
        // the value.
        const QDate date = event.time.date();
        const QTime time = event.time.time();
        records.append(char(date.year() - 2000)).append(char(date.month())).append(char(date.day()))
            .append(char(time.hour())).append(char(time.minute())).append(char(time.second()))
            .append(char(event.code)).append(char(event.value & 0xFF));
    }
    return records;
}

QByteArray dallasEventEntries(const QVector<SimEvent> &events)
{
    QByteArray entries;
    entries.reserve(events.size() * 6);
    for (const SimEvent &event : events) {
        // All codes share one layout here, and seconds counted from 2000 fit in 32 bits until
        // 2136.
        const quint32 seconds = quint32(secondsSince2000(event.time));
        entries.append(char(seconds >> 24)).append(char(seconds >> 16)).append(char(seconds >> 8))
            .append(char(seconds)).append(char(event.code)).append(char(event.value & 0xFF));
    }
    return entries;
}
