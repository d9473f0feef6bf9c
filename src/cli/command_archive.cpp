/*
 * Dispatches the archive command to its subcommands. A static table gives each subcommand its
 * argument limits, the options it accepts and the function that does the work. runArchive finds
 * the row by name, refuses options and argument counts that do not fit it, and only then calls the
 * function, whose exit status it returns unchanged. A new subcommand needs a row here, and also
 * its name in the message for a missing subcommand and in the help text.
 */
#include "archivecommand.h"
#include "clicommand.h"

#include <QCommandLineParser>

namespace {

// One row of the dispatch table. The limits count what follows the subcommand's name, so "history
// SERIAL" counts as one argument.
struct Subcommand
{
    const char *name;
    int minimum; // positional arguments after the subcommand's name
    int maximum; // -1: any number
    // Long names accepted in addition to kShared; an empty list means the shared options only.
    QStringList options;
    int (*run)(const QStringList &arguments, CliContext &context);
};

// These pass the option check for every subcommand, so the rows below do not repeat them.
const QString kShared[] = {ArchiveCommand::kDatabase, ArchiveCommand::kTls};

const Subcommand kSubcommands[] = {
    {"add", 1, -1, {ArchiveCommand::kSite, ArchiveCommand::kTechnician}, ArchiveCommand::add},
    {"devices", 0, 0, {}, ArchiveCommand::devices},
    {"audits", 1, 1, {}, ArchiveCommand::audits},
    {"search", 0, 0,
     {ArchiveCommand::kSerial, ArchiveCommand::kSite, ArchiveCommand::kFrom, ArchiveCommand::kTo, ArchiveCommand::kUser,
      ArchiveCommand::kEvent, ArchiveCommand::kText},
     ArchiveCommand::search},
    {"history", 1, 1, {}, ArchiveCommand::history},
    {"export", 2, 2, {}, ArchiveCommand::exportAudit},
    {"verify", 0, 0, {}, ArchiveCommand::verify},
};

// The command registers with kAnyArgumentCount because the right count depends on the subcommand,
// so the count is checked here.
int runArchive(const QStringList &arguments, CliContext &context)
{
    if (arguments.isEmpty())
        return usageError(context.err, QStringLiteral("archive needs a subcommand: add, devices, audits, search, "
                                                      "history, export or verify"));
    const QString name = arguments.first();
    const QStringList rest = arguments.mid(1);
    for (const Subcommand &subcommand : kSubcommands) {
        if (name != QLatin1String(subcommand.name))
            continue;
        // The parser accepts the options of all subcommands together, so a misplaced one has to be
        // caught here. For "archive devices --site X", site is neither shared nor in the empty
        // list of devices, and the command is refused; "archive devices --tls require" passes.
        for (const QCommandLineOption &option : ArchiveCommand::options()) {
            const QString optionName = option.names().first();
            // Options are compared by their first name, so that name must equal the constant used
            // in the table.
            const bool shared = std::find(std::begin(kShared), std::end(kShared), optionName) != std::end(kShared);
            if (context.parser->isSet(option) && !shared && !subcommand.options.contains(optionName))
                return usageError(context.err, QStringLiteral("archive %1 does not take --%2").arg(name, optionName));
        }
        // A negative maximum switches off the upper test: add takes 20 files, while verify with
        // one argument fails on 1 > 0 and export with one fails on 1 < 2.
        if (rest.size() < subcommand.minimum || (subcommand.maximum >= 0 && rest.size() > subcommand.maximum))
            return usageError(context.err, QStringLiteral("wrong number of arguments for archive %1").arg(name));
        return subcommand.run(rest, context);
    }
    return usageError(context.err, QStringLiteral("unknown archive subcommand \"%1\"").arg(name));
}

// Constructing this object is what enters the command in the registry; nothing else refers to it.
const CliCommandRegistration archiveRegistration({
        QStringLiteral("archive"), QStringLiteral("SUBCOMMAND [ARGUMENTS]"), kAnyArgumentCount,
        QStringLiteral(
                "the audit archive, on a SQLite file (the default:\n"
                "~/.local/share/Quorvane/HalvexAudit/archive.sqlite) or a PostgreSQL server:\n"
                "  add FILE.aud... [--site LABEL] [--technician NAME]\n"
                "      stores the audits (each one once), File,Audit,Device,Events,New events,Result\n"
                "      rows; --site labels a device that has no site yet\n"
                "  devices      the archived devices, one row each\n"
                "  audits SERIAL  the audits of a device, newest archived first\n"
                "  search [--serial S] [--site T] [--from DATE] [--to DATE] [--user N]...\n"
                "         [--event CODE]... [--text TEXT]\n"
                "      the events that match, newest first, as the events command writes them;\n"
                "      DATE is yyyy-MM-dd (a whole day) or yyyy-MM-ddTHH:mm:ss of the device's clock;\n"
                "      N is a user number (0 the Master, 1 the Manager) or dN for dynamic user N;\n"
                "      --user and --event may be repeated or hold a comma-separated list\n"
                "  history SERIAL  every event the device's audits brought, once, newest first\n"
                "  export AUDIT-ID OUT.aud  the audit's file, exactly as it was added\n"
                "  verify       recomputes the chain of hashes and names the first broken link\n"
                "--database sqlite:PATH or postgresql://USER@HOST[:PORT]/DB chooses the archive;\n"
                "--tls disable|require|verify-ca|verify-full how a server is reached (default\n"
                "verify-full). A server's password comes from the credential store (set in the\n"
                "window), else from PGPASSWORD or ~/.pgpass"),
        runArchive, ArchiveCommand::options()});

} // namespace
