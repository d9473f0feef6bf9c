/*
 * Defines the --night option and reads its value into night hours, falling back to the defaults
 * when it is absent.
 */
#include "nightoption.h"

#include "clicommand.h"

#include <QCommandLineParser>

const QCommandLineOption &nightOption()
{
    // Built on the first call, so static initialisers elsewhere can use it in any order.
    static const QCommandLineOption option(QStringLiteral("night"), QString(), QStringLiteral("HH:MM-HH:MM"));
    return option;
}

bool nightHoursOption(CliContext &context, audit::NightHours *night)
{
    *night = audit::NightHours();
    if (!context.parser || !context.parser->isSet(nightOption()))
        return true;
    if (audit::NightHours::fromText(context.parser->value(nightOption()), night))
        return true;
    usageError(context.err, QStringLiteral("--night needs two times of the day, e.g. 20:00-06:00"));
    return false;
}
