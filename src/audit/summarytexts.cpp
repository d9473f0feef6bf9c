/*
 * Turns findings and summary figures into the texts a reader sees, along with fixed rule keys for
 * programs. One table holds the key and the untranslated name of each rule; names are translated
 * when they are asked for, so they follow the current language. SummaryTexts::finding takes
 * number, date and user from the first event of a finding and leaves the wording to details, which
 * reads `reason` and `otherTime` according to the rule. Both need the same event list that the
 * finding was made from.
 */
#include "audit/summarytexts.h"

#include "audit/summaryrules.h"
#include "audit/timelockschedule.h"

#include <QCoreApplication>

namespace audit {

namespace {

// EventTexts::user takes an event code along with the value; openingUser has only a user number
// and passes this code with it.
constexpr int kBoltOpenCode = 5;

// `key` goes out unchanged; `name` is the source text that translatedSummaryText looks up.
struct RuleNames
{
    FlagRule rule;
    const char *key;
    const char *name;
};

// The macro only marks a name for the translation tools and leaves it untranslated, since this
// table is set up once and outlasts a change of language. A new FlagRule needs a row here, or
// namesOf gives it the names of the first row.
const RuleNames kRuleNames[] = {
    {FlagRule::SilentAlarm, "silent-alarm", QT_TRANSLATE_NOOP("SummaryPage", "Silent alarm")},
    {FlagRule::EmergencyOpen, "emergency-open", QT_TRANSLATE_NOOP("SummaryPage", "Emergency open")},
    {FlagRule::WrongTries, "wrong-tries",
     QT_TRANSLATE_NOOP("SummaryPage", "Three or more wrong tries within 10 minutes")},
    {FlagRule::TimePenalty, "time-penalty", QT_TRANSLATE_NOOP("SummaryPage", "Time penalty")},
    {FlagRule::OffHoursOpening, "night-weekend-opening",
     QT_TRANSLATE_NOOP("SummaryPage", "Opening at night or at the weekend")},
    {FlagRule::TimeLockOpening, "time-lock-opening",
     QT_TRANSLATE_NOOP("SummaryPage", "Opening while the time lock kept the safe shut")},
    {FlagRule::ClockSetBack, "clock-set-back", QT_TRANSLATE_NOOP("SummaryPage", "Clock set back")},
    {FlagRule::ClockChanged, "clock-changed", QT_TRANSLATE_NOOP("SummaryPage", "Clock changed")},
    {FlagRule::PowerAndRestart, "power-restart", QT_TRANSLATE_NOOP("SummaryPage", "Power loss or restart")},
    {FlagRule::RemovedUserOpening, "removed-user-opening",
     QT_TRANSLATE_NOOP("SummaryPage", "Opening by a disabled or deleted user")},
};

const RuleNames &namesOf(FlagRule rule)
{
    for (const RuleNames &names : kRuleNames) {
        if (names.rule == rule)
            return names;
    }
    return kRuleNames[0];
}

// The context must be the one the texts were marked with, or the lookup finds nothing and returns
// the source text. The translation tools cannot see literals through this helper, so callers wrap
// theirs in QT_TRANSLATE_NOOP.
QString translatedSummaryText(const char *text)
{
    return QCoreApplication::translate("SummaryPage", text);
}

} // namespace

QString flagRuleKey(FlagRule rule)
{
    return QLatin1String(namesOf(rule).key);
}

QString flagRuleName(FlagRule rule)
{
    return translatedSummaryText(namesOf(rule).name);
}

// The pattern is worked out once here, so other display options need a new object.
SummaryTexts::SummaryTexts(const DisplayOptions &options) : m_pattern(dateTimePattern(options)) {}

QString SummaryTexts::dateTime(qint64 secondsFrom2000) const
{
    return eventDateText(secondsFrom2000, m_pattern);
}

FindingTexts SummaryTexts::finding(const Finding &finding, const AuditEventList &events) const
{
    FindingTexts texts;
    // A finding without events gives four empty texts. The test has to come before first(), here
    // and in details, which relies on it.
    if (finding.events.isEmpty())
        return texts;
    const int index = finding.events.first();
    const AuditEvent &event = events.at(index);
    // Numbers shown count from 1, indices from 0: the newest event, index 0, is number 1.
    texts.number = QString::number(index + 1);
    texts.date = dateTime(event.time);
    texts.user = m_events.user(event.code, event.value);
    texts.details = details(finding, events);
    return texts;
}

// Needs a finding with at least one event. Rules with a wording of their own return from the
// switch; the others fall out of it and get the plain text of their event.
QString SummaryTexts::details(const Finding &finding, const AuditEventList &events) const
{
    const AuditEvent &event = events.at(finding.events.first());
    switch (finding.rule) {
    case FlagRule::WrongTries:
        // The count fills %1 and the date %2. The line already shows the date of the first try, so
        // the two dates together span the burst.
        return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "%1 wrong tries, the last at %2"))
            .arg(finding.events.size())
            .arg(dateTime(finding.otherTime));
    case FlagRule::OffHoursOpening:
        // The combination is 1 | 2 = 3 and equals neither single reason. The rule never reports a
        // reason of 0, so after two tests only the weekend is left.
        if (finding.reason == (AtNight | AtTheWeekend))
            return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened at night, at the weekend"));
        if (finding.reason == AtNight)
            return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened at night"));
        return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened at the weekend"));
    case FlagRule::TimeLockOpening:
        // Tested like the off-hours reasons: both, then the closing period alone, and what is left
        // is the weekly hours.
        if (finding.reason == (TimeLockSchedule::OutsideWeeklyHours | TimeLockSchedule::InsideClosingPeriod))
            return translatedSummaryText(QT_TRANSLATE_NOOP(
                "SummaryPage", "Opened inside a closing period, outside the weekly time-lock hours"));
        if (finding.reason == TimeLockSchedule::InsideClosingPeriod)
            return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened inside a closing period"));
        return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened outside the weekly time-lock hours"));
    case FlagRule::ClockSetBack:
        return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Recorded after an event of %1"))
            .arg(dateTime(finding.otherTime));
    case FlagRule::RemovedUserOpening:
        // The reason is the code of the removing event, either kUserDeletedCode or
        // kUserDisabledCode, and otherTime is the time of that event.
        if (finding.reason == kUserDeletedCode)
            return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened after being deleted on %1"))
                .arg(dateTime(finding.otherTime));
        return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "Opened after being disabled on %1"))
            .arg(dateTime(finding.otherTime));
    // Listed by name instead of a default, so that a compiler which warns about unhandled
    // enumerators points here when a rule is added.
    case FlagRule::SilentAlarm:
    case FlagRule::EmergencyOpen:
    case FlagRule::TimePenalty:
    case FlagRule::ClockChanged:
    case FlagRule::PowerAndRestart:
        break;
    }
    return m_events.event(event.code, event.value);
}

QString SummaryTexts::openingUser(int user) const
{
    return m_events.user(kBoltOpenCode, user);
}

QString SummaryTexts::firstEvent(const AuditSummary &summary) const
{
    // Without times firstTime means nothing and must not be shown as a date.
    return summary.hasTimes ? dateTime(summary.firstTime) : QString();
}

QString SummaryTexts::lastEvent(const AuditSummary &summary) const
{
    return summary.hasTimes ? dateTime(summary.lastTime) : QString();
}

QString SummaryTexts::noTimeLockCheck()
{
    return translatedSummaryText(QT_TRANSLATE_NOOP(
        "SummaryPage", "The audit holds no time-lock configuration: openings were not checked against time locks."));
}

QString SummaryTexts::noFlags()
{
    return translatedSummaryText(QT_TRANSLATE_NOOP("SummaryPage", "No event was flagged."));
}

} // namespace audit
