#pragma once

#include "audit/auditoverview.h"
#include "audit/displayformat.h"
#include "audit/eventtexts.h"

#include <QString>

namespace audit {

// The rule's name in files meant for programs ("silent-alarm" ...); never translated.
QString flagRuleKey(FlagRule rule);
// The rule's name as the summary shows it, in the current language.
QString flagRuleName(FlagRule rule);

// One finding as a line of the summary: the number and date of the event that dates it, its
// user and what the rule found.
struct FindingTexts
{
    QString number;
    QString date;
    QString user;
    QString details;
};

// The texts of the summary in the current language and the given display formats (context
// "SummaryPage"). Build a new one after the language changes.
class SummaryTexts
{
public:
    explicit SummaryTexts(const DisplayOptions &options);

    QString dateTime(qint64 secondsFrom2000) const;
    FindingTexts finding(const Finding &finding, const AuditEventList &events) const;
    // The name of a user of UserOpenings.
    QString openingUser(int user) const;
    // The dates of the first and the last event; empty texts for a trail without times.
    QString firstEvent(const AuditSummary &summary) const;
    QString lastEvent(const AuditSummary &summary) const;
    // Said when the openings were not checked against time locks.
    static QString noTimeLockCheck();
    static QString noFlags();

    const EventTexts &eventTexts() const { return m_events; }

private:
    QString details(const Finding &finding, const AuditEventList &events) const;

    EventTexts m_events;
    QString m_pattern;
};

} // namespace audit
