/*
 * Prints the event table of an audit as CSV on standard output. runEvents opens the audit first
 * and passes back a status other than kExitRead unchanged, so the header row appears only for an
 * audit that was read. Row texts come ready-made from eventTableRows and are written in the order
 * it returns them.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "openedaudit.h"

#include "audit/eventtexts.h"

namespace {

int runEvents(const QStringList &arguments, CliContext &context)
{
    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("#"), QStringLiteral("Device"), QStringLiteral("Date"),
                  QStringLiteral("User"), QStringLiteral("Event")});
    for (const audit::EventRowTexts &row : audit::eventTableRows(opened.document->events, opened.display))
        csv.writeRow({row.number, row.device, row.date, row.user, row.event});
    return kExitRead;
}

const CliCommandRegistration eventsRegistration({
        QStringLiteral("events"), QStringLiteral("FILE"), 1,
        QStringLiteral("the event table: one row per event, newest first, under\n"
                       "#,Device,Date,User,Event"),
        runEvents});

} // namespace
