#pragma once

#include "audit/auditevent.h"
#include "audit/clockreading.h"
#include "audit/eventkinds.h"

#include <QVector>

#include <array>

namespace audit {

constexpr int kWeekdays = 7;

// How many events a trail recorded on one day.
struct DayCount
{
    qint64 day = 0; // days from 2000-01-01
    int count = 0;
};

// How often one user opened the bolt. The user is the value a bolt opening of code 5 would carry
// for them, so the event texts name them: 0 Master, 1 Manager 01, 2..90 a user slot, 93 a dynamic
// user whose number the trail does not tell, 10000 + n dynamic user n.
struct UserOpenings
{
    int user = 0;
    int count = 0;
};

// What a trail holds at a glance: the events of each kind, when it begins and ends, and the
// figures of the three charts. Event numbers are indices into the event list (newest first), so
// event i is row i + 1 of the event table.
struct AuditSummary
{
    int eventCount = 0;
    std::array<QVector<int>, kEventKindCount> kindEvents;

    // The earliest and latest event time; events without a time do not count.
    bool hasTimes = false;
    qint64 firstTime = 0;
    qint64 lastTime = 0;
    // Calendar days from the first event's day to the last event's, both included.
    int spanDays = 0;

    // Openings (bolt and door) by weekday (Monday first) and hour of the day.
    std::array<std::array<int, kHoursPerDay>, kWeekdays> openingsByWeekdayHour{};
    // Days that recorded events, earliest first.
    QVector<DayCount> eventsPerDay;
    // Bolt openings per user, the most first (ties by user). Door openings name no user.
    QVector<UserOpenings> openingsPerUser;

    int count(EventKind kind) const { return kindEvents[std::size_t(kind)].size(); }
    const QVector<int> &events(EventKind kind) const { return kindEvents[std::size_t(kind)]; }
};

// The user a bolt opening names (see UserOpenings), or -1 for any other event and for an opening
// whose value names nobody.
int openingUser(const AuditEvent &event);

AuditSummary summarizeEvents(const AuditEventList &events);

} // namespace audit
