// archive search [criteria], archive history SERIAL: events of the archive as the events command
// writes those of one file.

#include "archivecommand.h"
#include "clicommand.h"

#include "archive/archivecriteria.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace ArchiveCommand {

namespace {

// Repeated options and comma-separated lists alike.
QStringList listValues(const QCommandLineParser &options, const QString &name)
{
    // "--user 3,4 --user d5" gives 3, 4 and d5. Empty parts are dropped, so "3,,4" gives just two
    // values.
    QStringList values;
    for (const QString &value : options.values(name))
        values << value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return values;
}

// The search the options describe; false after a usage error.
bool searchOf(const QCommandLineParser &options, ArchiveSearch *search, QString *error)
{
    // Both bounds share one check; each tuple holds the option, the field to fill and whether a
    // date without a time means the end of that day, which holds for --to only. A bound whose
    // option is absent stays unset.
    for (const auto &[name, bound, endOfDay] :
         {std::make_tuple(kFrom, &search->from, false), std::make_tuple(kTo, &search->to, true)}) {
        if (!options.isSet(name))
            continue;
        *bound = ArchiveCriteria::deviceMoment(options.value(name), endOfDay);
        if (!*bound) {
            *error = QStringLiteral("--%1 needs a date yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss").arg(name);
            return false;
        }
    }
    // The first bad value ends the parsing. What was read before it stays in the search, so the
    // caller must drop the search on false.
    for (const QString &value : listValues(options, kUser)) {
        const std::optional<int> user = ArchiveCriteria::userNumber(value);
        if (!user) {
            *error = QStringLiteral("--user needs a user number, or dN for dynamic user N");
            return false;
        }
        search->users.append(*user);
    }
    for (const QString &value : listValues(options, kEvent)) {
        bool ok = false;
        const int code = value.toInt(&ok);
        // The conversion alone would let 256 or -1 through, hence the range check.
        if (!ok || code < 0 || code > 255) {
            *error = QStringLiteral("--event needs an event code from 0 to 255");
            return false;
        }
        search->codes.append(code);
    }
    // Sites are not split at commas, unlike users and events, so a label may contain one.
    search->sites = options.values(kSite);
    search->text = options.value(kText);
    return true;
}

} // namespace

// The criteria are parsed before the archive is opened, so a usage error is reported without
// touching the database.
int search(const QStringList &, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    ArchiveSearch search;
    QString error;
    if (!searchOf(options, &search, &error))
        return usageError(context.err, error);
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    // Every --serial must match at least one device; an unknown one ends the command instead of
    // silently narrowing the search to the others. A serial that matches several devices adds them
    // all.
    for (const QString &serial : options.values(kSerial)) {
        QVector<ArchivedDevice> devices;
        if (!devicesOf(archive, serial, context, &devices))
            return kExitRejected;
        for (const ArchivedDevice &device : qAsConst(devices))
            search.devices.append(device.id);
    }
    QVector<ArchivedEvent> events;
    bool truncated = false;
    InterruptProgress interrupt;
    const ArchiveStatus status = archive.search(search, &events, &truncated, &interrupt);
    if (!status.done())
        return reportStatus(status, context);
    return writeEvents(archive, events, context);
}

// Needs one argument, the device's label, and writes the events of exactly one device.
int history(const QStringList &arguments, CliContext &context)
{
    Archive archive;
    const int opened = open(archive, context);
    if (opened != kExitRead)
        return opened;
    QVector<ArchivedDevice> devices;
    if (!devicesOf(archive, arguments.first(), context, &devices))
        return kExitRejected;
    // devicesOf returned true, so the list holds at least one device; two or more are refused
    // because the label does not say whose history is meant.
    if (devices.size() > 1) {
        context.err << QStringLiteral("\"%1\" names %2 devices; history needs one\n").arg(arguments.first()).arg(devices.size());
        return kExitRejected;
    }
    QVector<ArchivedEvent> events;
    InterruptProgress interrupt;
    const ArchiveStatus status = archive.history(devices.first().id, &events, &interrupt);
    if (!status.done())
        return reportStatus(status, context);
    return writeEvents(archive, events, context);
}

} // namespace ArchiveCommand
