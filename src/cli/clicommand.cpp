/*
 * Keeps one process-wide table of commands and builds the usage text from it. Registration objects
 * fill the table as they are constructed; lookup, listing and usage text read that same table.
 */
#include "clicommand.h"

#include <QTextStream>

#include <algorithm>

namespace {
// A function-local static is built on first use, so a registration that runs during static
// initialization finds a constructed vector whichever source file is initialized first.
QVector<CliCommand> &registry()
{
    static QVector<CliCommand> commands;
    return commands;
}
}

CliCommandRegistration::CliCommandRegistration(const CliCommand &command)
{
    registry().append(command);
    // Registration order follows the link order; the help lists commands by name instead.
    std::sort(registry().begin(), registry().end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
}

namespace CliCommands {

const QVector<CliCommand> &all()
{
    return registry();
}

// Exact, case-sensitive match; null when no command has the name. The pointer goes into the
// registry, so a later registration can leave it dangling.
const CliCommand *find(const QString &name)
{
    for (const CliCommand &command : registry()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace CliCommands

QString usageText()
{
    QString text = QStringLiteral("Usage: halvex-audit-cli [options] COMMAND [ARGUMENTS]\n");
    for (const CliCommand &command : CliCommands::all())
        text += QStringLiteral("       halvex-audit-cli [options] %1 %2\n").arg(command.name, command.arguments);
    text += QStringLiteral("Run halvex-audit-cli --help for details.\n");
    return text;
}

int usageError(QTextStream &err, const QString &message)
{
    err << "halvex-audit-cli: " << message << "\n" << usageText();
    err.flush();
    return kExitUsage;
}
