/*
 * Reads the --wait option and words the endings of an unfinished Dallas key operation.
 */
#include "dallaskeycommand.h"
#include "clicommand.h"
#include "devicecommand.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace DallasKeyCommand {

QCommandLineOption waitOption()
{
    return QCommandLineOption(QLatin1String(kWaitOption), QString(), QStringLiteral("SECONDS"));
}

bool waitLimit(const QCommandLineParser &options, int *milliseconds, QTextStream &err)
{
    *milliseconds = -1;
    if (!options.isSet(QLatin1String(kWaitOption)))
        return true;
    bool ok = false;
    const int seconds = options.value(QLatin1String(kWaitOption)).toInt(&ok);
    // Zero is accepted and gives 0 milliseconds, distinct from the -1 that means no limit. The
    // upper bound keeps the multiplication within int: 86400 seconds are 86400000 milliseconds.
    if (!ok || seconds < 0 || seconds > kMaximumWaitSeconds) {
        usageError(err, QStringLiteral("--wait needs a number of seconds from 0 to %1").arg(kMaximumWaitSeconds));
        return false;
    }
    *milliseconds = seconds * 1000;
    return true;
}

void reportUnfinished(DallasKeyOutcome outcome, DeviceCommand::TerminalReport &report)
{
    // Outcomes other than these two print nothing here.
    if (outcome == DallasKeyOutcome::Cancelled)
        report.printLine(QStringLiteral("Cancelled"));
    else if (outcome == DallasKeyOutcome::NoKey)
        report.printLine(QStringLiteral("Gave up waiting for a Dallas key"));
}

} // namespace DallasKeyCommand
