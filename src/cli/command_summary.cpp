/*
 * Summarises an audit as CSV rows or as one JSON object. runSummary reads the night hours, opens
 * the audit and computes a single overview, which it hands to writeCsv or writeJson together with
 * the text formatter. Both writers walk the same lists of event kinds and flag rules and share the
 * helpers that number events and tell whether a rule was checked, so the two formats agree on
 * these.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "nightoption.h"
#include "openedaudit.h"

#include "audit/auditoverview.h"
#include "audit/summarytexts.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const QCommandLineOption kJsonOption(QStringLiteral("json"));

// Event numbers as the event table shows them in its "#" column.
QVector<int> eventNumbers(const QVector<int> &indices)
{
    // Events are held by zero-based index, while the table counts from 1: indices 0, 3 and 7
    // become 1, 4 and 8. Both output formats take their numbers from here, which keeps them in
    // step with each other.
    QVector<int> numbers;
    numbers.reserve(indices.size());
    for (int index : indices)
        numbers.append(index + 1);
    return numbers;
}

// The numbers are separated by spaces because a comma would force the CSV cell into quotes.
// Indices 0 and 3 give "1 4"; an empty list gives an empty cell.
QString numberList(const QVector<int> &indices)
{
    QStringList texts;
    for (int number : eventNumbers(indices))
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

QJsonArray numberArray(const QVector<int> &indices)
{
    QJsonArray array;
    for (int number : eventNumbers(indices))
        array.append(number);
    return array;
}

// Counts findings, not events. A finding carries its own list of events, so this number can differ
// from how many event numbers are listed beside it.
int findingCount(const QVector<audit::Finding> &findings, audit::FlagRule rule)
{
    return int(std::count_if(findings.cbegin(), findings.cend(),
                             [rule](const audit::Finding &finding) { return finding.rule == rule; }));
}

// Only the time-lock rule depends on the audit's content: it counts as checked when
// timeLocksChecked is set. Every other rule gives true through the first half of the condition.
bool ruleChecked(const audit::AuditOverview &overview, audit::FlagRule rule)
{
    return rule != audit::FlagRule::TimeLockOpening || overview.timeLocksChecked;
}

void writeCsv(QTextStream &out, const audit::AuditOverview &overview, const audit::SummaryTexts &texts)
{
    const audit::AuditSummary &summary = overview.summary;
    CsvWriter csv(out);
    // The five columns serve three kinds of row, told apart by Section: trail, count and flag.
    // Each row must fill all five cells, which is why the trail rows end with an empty Events
    // cell.
    csv.writeRow({QStringLiteral("Section"), QStringLiteral("Key"), QStringLiteral("Name"),
                  QStringLiteral("Value"), QStringLiteral("Events")});
    const QString trail = QStringLiteral("trail");
    // In the trail rows the Key is a fixed word and the Name is translated, so a script should
    // match on the Key.
    csv.writeRow({trail, QStringLiteral("events"), QCoreApplication::translate("SummaryPage", "Events"),
                  QString::number(summary.eventCount), QString()});
    csv.writeRow({trail, QStringLiteral("first"), QCoreApplication::translate("SummaryPage", "First event"),
                  texts.firstEvent(summary), QString()});
    csv.writeRow({trail, QStringLiteral("last"), QCoreApplication::translate("SummaryPage", "Last event"),
                  texts.lastEvent(summary), QString()});
    // Without event times the cell stays empty, because a 0 would read as a real span of zero
    // days.
    csv.writeRow({trail, QStringLiteral("span-days"), QCoreApplication::translate("SummaryPage", "Span in days"),
                  summary.hasTimes ? QString::number(summary.spanDays) : QString(), QString()});
    for (audit::EventKind kind : audit::kEventKinds) {
        csv.writeRow({QStringLiteral("count"), audit::eventKindKey(kind), audit::eventKindName(kind),
                      QString::number(summary.count(kind)), numberList(summary.events(kind))});
    }
    // A rule that was not checked has no value: an empty one is not a "none found".
    for (audit::FlagRule rule : audit::kFlagRules) {
        const bool checked = ruleChecked(overview, rule);
        csv.writeRow({QStringLiteral("flag"), audit::flagRuleKey(rule), audit::flagRuleName(rule),
                      checked ? QString::number(findingCount(overview.findings, rule)) : QString(),
                      numberList(audit::flaggedEvents(overview.findings, rule))});
    }
}

// Takes the event list as well, which writeCsv does not need, because each finding is written out
// with the date, user and details of its event.
void writeJson(QTextStream &out, const audit::AuditOverview &overview, const audit::SummaryTexts &texts,
               const AuditEventList &events)
{
    const audit::AuditSummary &summary = overview.summary;
    // QJsonObject keeps its keys sorted, so the order of the insert calls does not show in the
    // output. The arrays do keep their order, which makes counts follow kEventKinds and flags
    // follow kFlagRules.
    QJsonObject root;
    root.insert(QStringLiteral("events"), summary.eventCount);
    root.insert(QStringLiteral("first"), texts.firstEvent(summary));
    root.insert(QStringLiteral("last"), texts.lastEvent(summary));
    root.insert(QStringLiteral("spanDays"), summary.spanDays);
    root.insert(QStringLiteral("nightHours"), overview.night.text());
    root.insert(QStringLiteral("timeLocksChecked"), overview.timeLocksChecked);

    QJsonArray counts;
    for (audit::EventKind kind : audit::kEventKinds) {
        counts.append(QJsonObject{{QStringLiteral("key"), audit::eventKindKey(kind)},
                                  {QStringLiteral("name"), audit::eventKindName(kind)},
                                  {QStringLiteral("count"), summary.count(kind)},
                                  {QStringLiteral("events"), numberArray(summary.events(kind))}});
    }
    root.insert(QStringLiteral("counts"), counts);

    QJsonArray flags;
    for (audit::FlagRule rule : audit::kFlagRules) {
        QJsonArray findings;
        // The findings are scanned once per rule to group them under it. Within a group they keep
        // the order they have in the overview, and a rule without findings still gets an entry
        // with an empty array.
        for (const audit::Finding &finding : overview.findings) {
            if (finding.rule != rule)
                continue;
            const audit::FindingTexts line = texts.finding(finding, events);
            // The number arrives as text and is turned back into an integer, so that "event" has
            // the same JSON type as the entries of "events".
            findings.append(QJsonObject{{QStringLiteral("event"), line.number.toInt()},
                                        {QStringLiteral("date"), line.date},
                                        {QStringLiteral("user"), line.user},
                                        {QStringLiteral("details"), line.details},
                                        {QStringLiteral("events"), numberArray(finding.events)}});
        }
        // Readers must look at "checked" before taking an empty "findings" array as nothing found;
        // it plays the part of the empty Value cell in the CSV.
        flags.append(QJsonObject{{QStringLiteral("key"), audit::flagRuleKey(rule)},
                                 {QStringLiteral("name"), audit::flagRuleName(rule)},
                                 {QStringLiteral("checked"), ruleChecked(overview, rule)},
                                 {QStringLiteral("events"), numberArray(audit::flaggedEvents(overview.findings, rule))},
                                 {QStringLiteral("findings"), findings}});
    }
    root.insert(QStringLiteral("flags"), flags);
    out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

int runSummary(const QStringList &arguments, CliContext &context)
{
    // The night hours are parsed before the audit is opened, so a bad --night ends as a usage
    // error without the file being read.
    audit::NightHours night;
    if (!nightHoursOption(context, &night))
        return kExitUsage;
    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;
    // From here on the document is used without a null check; this relies on the return above for
    // a status other than kExitRead.
    const audit::AuditOverview overview = audit::overviewOf(*opened.document, night);
    const audit::SummaryTexts texts(opened.display);
    if (context.parser && context.parser->isSet(kJsonOption))
        writeJson(context.out, overview, texts, opened.document->events);
    else
        writeCsv(context.out, overview, texts);
    return kExitRead;
}

// kJsonOption must be defined above this object, which copies it during static initialisation.
const CliCommandRegistration summaryRegistration({
        QStringLiteral("summary"), QStringLiteral("FILE [--json] [--night HH:MM-HH:MM]"), 1,
        QStringLiteral("what happened at the safe: the trail's first and last event and span,\n"
                       "the events of each kind and the flagged events, as\n"
                       "Section,Key,Name,Value,Events rows (Events: the event numbers of\n"
                       "the events table; a flag's Value: how often it was raised, empty when\n"
                       "the audit could not be checked for it) or, with --json, as one JSON\n"
                       "object with each flag's findings. --night sets the night hours of the\n"
                       "night-and-weekend flag (default 20:00-06:00)"),
        runSummary, {kJsonOption, nightOption()}});

} // namespace
