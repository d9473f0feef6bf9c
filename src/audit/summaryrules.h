#pragma once

#include "audit/auditevent.h"

#include <QString>
#include <QVector>

#include <array>

namespace audit {

struct TimeLockConfiguration;
class TimeLockSchedule;

// The rules that flag events a security officer should look at. Each rule is a plain function
// from the events (newest first, as the event table lists them) to its findings.
enum class FlagRule {
    SilentAlarm,
    EmergencyOpen,
    WrongTries,
    TimePenalty,
    OffHoursOpening,
    TimeLockOpening,
    ClockSetBack,
    ClockChanged,
    PowerAndRestart,
    RemovedUserOpening,
};
constexpr int kFlagRuleCount = 10;
constexpr std::array<FlagRule, kFlagRuleCount> kFlagRules = {
    FlagRule::SilentAlarm,     FlagRule::EmergencyOpen,  FlagRule::WrongTries,
    FlagRule::TimePenalty,     FlagRule::OffHoursOpening, FlagRule::TimeLockOpening,
    FlagRule::ClockSetBack,    FlagRule::ClockChanged,   FlagRule::PowerAndRestart,
    FlagRule::RemovedUserOpening,
};

// The codes that remove a user slot, which a RemovedUserOpening finding gives as its reason.
constexpr int kUserDisabledCode = 18;
constexpr int kUserDeletedCode = 19;

// One occasion a rule fired on. `events` are indices into the event list, newest first; the
// first of them dates the finding and names its user.
struct Finding
{
    FlagRule rule = FlagRule::SilentAlarm;
    QVector<int> events;
    // Rule by rule: OffHoursOpening a combination of OffHours, TimeLockOpening of
    // TimeLockSchedule::Reason, RemovedUserOpening the code that removed the user; 0 otherwise.
    int reason = 0;
    // ClockSetBack: the time of the event recorded before. WrongTries: the time of the last try.
    // RemovedUserOpening: the time the user was removed.
    qint64 otherTime = 0;
};

enum OffHours { AtNight = 1, AtTheWeekend = 2 };

// The hours of the night, from `startMinute` to `endMinute` (minutes of the day), across midnight
// when the end comes first. The same start and end make no night.
struct NightHours
{
    int startMinute = 20 * 60;
    int endMinute = 6 * 60;

    bool contains(int secondOfDay) const;

    // "20:00-06:00"; a text of another shape, or times outside the day, are refused.
    static bool fromText(const QString &text, NightHours *hours);
    QString text() const;
    bool operator==(const NightHours &other) const
    {
        return startMinute == other.startMinute && endMinute == other.endMinute;
    }
};

// Wrong tries count as an attack when this many fall within kWrongTryWindowSeconds.
constexpr int kWrongTryBurst = 3;
constexpr int kWrongTryWindowSeconds = 10 * 60;

QVector<Finding> findSilentAlarms(const AuditEventList &events);
QVector<Finding> findEmergencyOpens(const AuditEventList &events);
// Three or more wrong tries within ten minutes; tries whose windows overlap make one finding.
QVector<Finding> findWrongTries(const AuditEventList &events);
QVector<Finding> findTimePenalties(const AuditEventList &events);
// Openings (bolt or door) at night or on a Saturday or Sunday.
QVector<Finding> findOffHoursOpenings(const AuditEventList &events, const NightHours &night);
// Openings at a moment the time-lock configuration kept the safe shut.
QVector<Finding> findTimeLockOpenings(const AuditEventList &events, const TimeLockSchedule &schedule);
// An event recorded after another with a later time: the clock was set back in between.
QVector<Finding> findClockSetBack(const AuditEventList &events);
QVector<Finding> findClockChanges(const AuditEventList &events);
QVector<Finding> findPowerAndRestarts(const AuditEventList &events);
// A bolt opened by a user slot that the trail shows disabled or deleted before, and not enabled
// or installed again in between. The finding holds the opening and the removal.
QVector<Finding> findRemovedUserOpenings(const AuditEventList &events);

// Every rule in the order of kFlagRules. The time-lock rule runs only with a configuration that
// sets hours or closing periods; `configuration` may be null.
QVector<Finding> findFlags(const AuditEventList &events, const TimeLockConfiguration *configuration,
                           const NightHours &night);

// True when the configuration gives the time-lock rule anything to check.
bool hasTimeLockRules(const TimeLockConfiguration &configuration);

// The events of the findings of one rule, each once, newest first.
QVector<int> flaggedEvents(const QVector<Finding> &findings, FlagRule rule);

} // namespace audit
