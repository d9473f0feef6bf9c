/*
 * Runs a fixed set of checks over a list of audit events and collects what they find. The list
 * comes newest first, so the rules that depend on what was recorded before (a clock set back, a
 * removed user) walk it backwards and reverse their findings at the end, while the rules about
 * single events walk it forwards. Findings point to events by index and so hold only for the list
 * they were made from. findFlags strings the rules together, and flaggedEvents turns the findings
 * of one rule back into event indices.
 */
#include "audit/summaryrules.h"

#include "audit/clockreading.h"
#include "audit/eventkinds.h"
#include "audit/timelockschedule.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace audit {

namespace {

constexpr int kSilentAlarmCode = 12;
constexpr int kEmergencyOpenCode = 22;
constexpr int kWrongTryCode = 245;
constexpr int kTimePenaltyCode = 246;
// This code and the next both end a removal in findRemovedUserOpenings: later openings by the slot
// are no longer flagged.
constexpr int kUserEnabledCode = 16;
constexpr int kUserInstalledCode = 17;
// User slots that can be installed, disabled and deleted: Master, Manager 01, users 02..90.
constexpr int kLastUserSlot = 90;
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kSaturday = 5; // weekdays from Monday = 0
constexpr int kSunday = 6;

// Makes one finding for each matching event, in list order. The time is not looked at, so events
// without one are found too.
QVector<Finding> eventsOfKind(const AuditEventList &events, FlagRule rule,
                              const std::function<bool(int)> &codeMatches)
{
    QVector<Finding> findings;
    for (int index = 0; index < events.size(); ++index) {
        if (codeMatches(events.at(index).code))
            findings.append({rule, {index}, 0, 0});
    }
    return findings;
}

bool isOpening(int code)
{
    return isOfKind(EventKind::Openings, code);
}

} // namespace

// Compares whole minutes, with the start inside the night and the end outside: for 20:00-06:00,
// 05:59:59 is minute 359 and still night, 06:00:00 is minute 360 and is not.
bool NightHours::contains(int secondOfDay) const
{
    const int minute = secondOfDay / 60;
    if (startMinute == endMinute)
        return false;
    if (startMinute < endMinute)
        return startMinute <= minute && minute < endMinute;
    // The night crosses midnight, so a minute after the start or before the end is enough: with
    // 1200 to 360, both 1380 (23:00) and 120 (02:00) are inside.
    return minute >= startMinute || minute < endMinute;
}

// Writes to `hours` only after every check has passed, so a refused text leaves the caller's old
// night as it was. Hours may have one digit, minutes need two.
bool NightHours::fromText(const QString &text, NightHours *hours)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2}):(\\d{2})-(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const int startHour = match.captured(1).toInt();
    const int startMinute = match.captured(2).toInt();
    const int endHour = match.captured(3).toInt();
    const int endMinute = match.captured(4).toInt();
    // The pattern checks digits only and lets 24:00 or 12:75 through; midnight has to be written
    // 00:00.
    if (startHour > 23 || endHour > 23 || startMinute > 59 || endMinute > 59)
        return false;
    hours->startMinute = startHour * 60 + startMinute;
    hours->endMinute = endHour * 60 + endMinute;
    return true;
}

QString NightHours::text() const
{
    const auto time = [](int minute) {
        return QStringLiteral("%1:%2")
            .arg(minute / 60, 2, 10, QLatin1Char('0'))
            .arg(minute % 60, 2, 10, QLatin1Char('0'));
    };
    // The remainder turns a value of 1440 into 00:00; as 24:00 the text would be refused by
    // fromText.
    return time(startMinute % kMinutesPerDay) + QLatin1Char('-') + time(endMinute % kMinutesPerDay);
}

QVector<Finding> findSilentAlarms(const AuditEventList &events)
{
    return eventsOfKind(events, FlagRule::SilentAlarm, [](int code) { return code == kSilentAlarmCode; });
}

QVector<Finding> findEmergencyOpens(const AuditEventList &events)
{
    return eventsOfKind(events, FlagRule::EmergencyOpen, [](int code) { return code == kEmergencyOpenCode; });
}

QVector<Finding> findTimePenalties(const AuditEventList &events)
{
    return eventsOfKind(events, FlagRule::TimePenalty, [](int code) { return code == kTimePenaltyCode; });
}

QVector<Finding> findClockChanges(const AuditEventList &events)
{
    return eventsOfKind(events, FlagRule::ClockChanged,
                        [](int code) { return isOfKind(EventKind::ClockChanges, code); });
}

QVector<Finding> findPowerAndRestarts(const AuditEventList &events)
{
    return eventsOfKind(events, FlagRule::PowerAndRestart,
                        [](int code) { return isOfKind(EventKind::PowerAndRestarts, code); });
}

// Slides a window over the timed tries and joins windows that share a try. Tries at 0, 300, 600,
// 900 and 1200 seconds fill the windows 0-600, 300-900 and 600-1200, which overlap and so make one
// finding of five tries, although it spans twenty minutes.
QVector<Finding> findWrongTries(const AuditEventList &events)
{
    // The tries in the order of their times; a try without a time cannot be placed in a window.
    QVector<int> tries;
    for (int index = 0; index < events.size(); ++index) {
        if (events.at(index).code == kWrongTryCode && events.at(index).time != 0)
            tries.append(index);
    }
    // The window below only moves forward, which needs rising times; the recorded order does not
    // give them once the clock has been set back. Tries of the same time keep their list order.
    std::stable_sort(tries.begin(), tries.end(),
                     [&](int a, int b) { return events.at(a).time < events.at(b).time; });

    QVector<Finding> findings;
    // These are positions in `tries`, not in `events`; -1 means that no burst is open.
    int burstFirst = -1; // the first and last try of the burst being gathered
    int burstLast = -1;
    const auto closeBurst = [&] {
        if (burstFirst < 0)
            return;
        // The tries go in by rising time, so the first index belongs to the earliest try and
        // otherTime to the latest.
        Finding finding{FlagRule::WrongTries, {}, 0, events.at(tries.at(burstLast)).time};
        for (int k = burstFirst; k <= burstLast; ++k)
            finding.events.append(tries.at(k));
        findings.append(finding);
        burstFirst = burstLast = -1;
    };
    int windowFirst = 0;
    for (int last = 0; last < tries.size(); ++last) {
        const qint64 lastTime = events.at(tries.at(last)).time;
        // Tries exactly 600 seconds apart still share a window. The loop stops at `last` at the
        // latest, where the difference is 0.
        while (lastTime - events.at(tries.at(windowFirst)).time > kWrongTryWindowSeconds)
            ++windowFirst;
        if (last - windowFirst + 1 < kWrongTryBurst)
            continue;
        // A window that shares no try with the open burst starts a new one. With tries at 0, 100,
        // 200, 5000, 5100 and 5200 seconds, the sixth finds windowFirst 3 beyond burstLast 2, and
        // two findings result.
        if (burstFirst >= 0 && windowFirst > burstLast)
            closeBurst();
        // An open burst keeps its first try while the window moves on; only its end grows.
        if (burstFirst < 0)
            burstFirst = windowFirst;
        burstLast = last;
    }
    // No later window comes to close the last burst, so it is closed here.
    closeBurst();
    // Newest first, as the other rules list theirs; each finding is dated by its first try.
    std::reverse(findings.begin(), findings.end());
    return findings;
}

// Both reasons can hold at once: with the default night, Saturday 23:00 gives 1 | 2 = 3, Friday
// 23:00 only AtNight. Openings without a time are passed over, as neither can be judged.
QVector<Finding> findOffHoursOpenings(const AuditEventList &events, const NightHours &night)
{
    QVector<Finding> findings;
    for (int index = 0; index < events.size(); ++index) {
        const AuditEvent &event = events.at(index);
        if (!isOpening(event.code) || event.time == 0)
            continue;
        const ClockReading reading = clockReading(event.time);
        int reason = 0;
        if (night.contains(reading.secondOfDay))
            reason |= AtNight;
        if (reading.weekday == kSaturday || reading.weekday == kSunday)
            reason |= AtTheWeekend;
        if (reason != 0)
            findings.append({FlagRule::OffHoursOpening, {index}, reason, 0});
    }
    return findings;
}

QVector<Finding> findTimeLockOpenings(const AuditEventList &events, const TimeLockSchedule &schedule)
{
    QVector<Finding> findings;
    // A schedule that shuts no moment cannot give a reason, so the walk is spared.
    if (schedule.checksNothing())
        return findings;
    for (int index = 0; index < events.size(); ++index) {
        const AuditEvent &event = events.at(index);
        if (!isOpening(event.code) || event.time == 0)
            continue;
        const int reasons = schedule.shutReasons(event.time);
        if (reasons != 0)
            findings.append({FlagRule::TimeLockOpening, {index}, reasons, 0});
    }
    return findings;
}

// Compares each timed event with the timed one recorded just before it, not with the latest time
// seen. Recorded times 100, 200, 150, 180 give one finding, for 150 with otherTime 200; 180 is
// then measured against 150.
QVector<Finding> findClockSetBack(const AuditEventList &events)
{
    QVector<Finding> findings;
    // Walk the trail in the order it was recorded, oldest first.
    qint64 previousTime = 0;
    for (int index = events.size() - 1; index >= 0; --index) {
        const qint64 time = events.at(index).time;
        // An event without a time must not become previousTime, or the comparison across it would
        // be lost.
        if (time == 0)
            continue;
        if (previousTime != 0 && time < previousTime)
            findings.append({FlagRule::ClockSetBack, {index}, 0, previousTime});
        previousTime = time;
    }
    std::reverse(findings.begin(), findings.end());
    return findings;
}

QVector<Finding> findRemovedUserOpenings(const AuditEventList &events)
{
    // The event that removed each user slot, while it stays removed.
    QVector<int> removedBy(kLastUserSlot + 1, -1);
    QVector<Finding> findings;
    for (int index = events.size() - 1; index >= 0; --index) {
        const AuditEvent &event = events.at(index);
        // The value serves as an index into removedBy below, so anything outside 0 to 90 has to go
        // first.
        if (event.value < 0 || event.value > kLastUserSlot)
            continue;
        switch (event.code) {
        case kUserDisabledCode:
        case kUserDeletedCode:
            removedBy[event.value] = index;
            break;
        case kUserEnabledCode:
        case kUserInstalledCode:
            removedBy[event.value] = -1;
            break;
        default:
            // The removal stays noted after a finding, so each further opening by the slot is
            // flagged as well, until the slot is enabled or installed again.
            if (isBoltOpening(event.code) && removedBy[event.value] >= 0) {
                const AuditEvent &removal = events.at(removedBy[event.value]);
                // The opening has to come first, because the first event dates the finding and
                // names its user.
                findings.append({FlagRule::RemovedUserOpening, {index, removedBy[event.value]},
                                 removal.code, removal.time});
            }
            break;
        }
    }
    std::reverse(findings.begin(), findings.end());
    return findings;
}

bool hasTimeLockRules(const TimeLockConfiguration &configuration)
{
    return !TimeLockSchedule(configuration).checksNothing();
}

QVector<Finding> findFlags(const AuditEventList &events, const TimeLockConfiguration *configuration,
                           const NightHours &night)
{
    QVector<Finding> findings;
    findings += findSilentAlarms(events);
    findings += findEmergencyOpens(events);
    findings += findWrongTries(events);
    findings += findTimePenalties(events);
    findings += findOffHoursOpenings(events, night);
    // Without a configuration the rule is left out altogether. With one, the schedule is decoded
    // once for the whole list.
    if (configuration)
        findings += findTimeLockOpenings(events, TimeLockSchedule(*configuration));
    findings += findClockSetBack(events);
    findings += findClockChanges(events);
    findings += findPowerAndRestarts(events);
    findings += findRemovedUserOpenings(events);
    return findings;
}

QVector<int> flaggedEvents(const QVector<Finding> &findings, FlagRule rule)
{
    QVector<int> indices;
    for (const Finding &finding : findings) {
        if (finding.rule == rule)
            indices += finding.events;
    }
    // Findings can share an event, as two openings after the same removal do, and std::unique
    // drops only neighbours, hence the sort. Rising indices are also the newest-first order of the
    // event list.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

} // namespace audit
