/*
 * Turns an event list into the counts, time range and chart figures of one summary. A first pass
 * files event indices by kind and, for events with a time, widens the range and counts days and
 * weekday hours; a second pass counts bolt openings per user through openingUser. The gathered
 * maps are then flattened into vectors.
 */
#include "audit/auditsummary.h"

#include "audit/eventtexts.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace audit {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kDynamicUserBlock = 256;
constexpr int kDynamicCodeBits = 32;

} // namespace

int openingUser(const AuditEvent &event)
{
    if (!isBoltOpening(event.code))
        return -1;
    // The remainder of the code carries the high part of the user number and the value the low
    // part: remainder 2 with value 5 gives 2 * 256 + 5 = 517 above the base. This comes before the
    // test for nobody values, so those stay valid low parts here.
    if (event.code >= kDynamicOpenFirstCode)
        return kDynamicUserNumberBase + (event.code % kDynamicCodeBits) * kDynamicUserBlock + event.value;
    for (int none : kNoUserValues) {
        if (event.value == none)
            return -1;
    }
    return event.value;
}

AuditSummary summarizeEvents(const AuditEventList &events)
{
    AuditSummary summary;
    summary.eventCount = events.size();
    std::map<qint64, int> perDay;
    QHash<int, int> perUser;

    for (int index = 0; index < events.size(); ++index) {
        const AuditEvent &event = events.at(index);
        for (EventKind kind : kEventKinds) {
            if (isOfKind(kind, event.code))
                summary.kindEvents[std::size_t(kind)].append(index);
        }
        // Events without a time are already filed by kind and still count per user below, but must
        // not drag the range to day 0.
        if (event.time == 0)
            continue;
        if (!summary.hasTimes) {
            summary.hasTimes = true;
            summary.firstTime = summary.lastTime = event.time;
        } else {
            summary.firstTime = std::min(summary.firstTime, event.time);
            summary.lastTime = std::max(summary.lastTime, event.time);
        }
        const ClockReading reading = clockReading(event.time);
        ++perDay[reading.day];
        if (isOfKind(EventKind::Openings, event.code))
            ++summary.openingsByWeekdayHour[std::size_t(reading.weekday)]
                                           [std::size_t(reading.secondOfDay / kSecondsPerHour)];
    }

    for (const AuditEvent &event : events) {
        const int user = openingUser(event);
        if (user >= 0)
            ++perUser[user];
    }

    if (summary.hasTimes) {
        // Whole days are subtracted, not seconds: 23:59 on day 10 to 00:01 on day 11 gives 2.
        summary.spanDays = int(clockReading(summary.lastTime).day - clockReading(summary.firstTime).day) + 1;
    }
    summary.eventsPerDay.reserve(int(perDay.size()));
    for (const auto &day : perDay)
        summary.eventsPerDay.append({day.first, day.second});
    for (auto user = perUser.cbegin(); user != perUser.cend(); ++user)
        summary.openingsPerUser.append({user.key(), user.value()});
    // QHash has no fixed order; breaking ties by user makes the result repeatable.
    std::sort(summary.openingsPerUser.begin(), summary.openingsPerUser.end(),
              [](const UserOpenings &a, const UserOpenings &b) {
                  return a.count != b.count ? a.count > b.count : a.user < b.user;
              });
    return summary;
}

} // namespace audit
