/*
 * Prints the users table of an audit as User,Status rows in the order userStatusRows gives them.
 * An audit that cannot be opened ends the command with the status of openAudit, before the header
 * is written. If there are no users, the header stands alone.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "openedaudit.h"

#include "audit/infopage.h"

namespace {

int runUsers(const QStringList &arguments, CliContext &context)
{
    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("User"), QStringLiteral("Status")});
    for (const audit::UserStatusRow &row : audit::userStatusRows(*opened.document))
        csv.writeRow({row.user, row.status});
    return kExitRead;
}

const CliCommandRegistration usersRegistration({
        QStringLiteral("users"), QStringLiteral("FILE"), 1,
        QStringLiteral("the users table: one User,Status row per installed, disabled or\n"
                       "deleted user"),
        runUsers});

} // namespace
