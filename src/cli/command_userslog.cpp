/*
 * Downloads the users log of one lock and prints it as CSV. runUsersLog validates the lock number
 * before it chooses a link, runs the download so that it can be interrupted, and formats the rows
 * only once the download is done. Progress goes to standard error, which leaves standard output to
 * the table.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "devicecommand.h"

#include "link/linktrace.h"

#include "acquire/core/userslogdownload.h"
#include "audit/userslog.h"
#include "link/lockbus.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

// Must stay above usersLogRegistration, which builds the option from it during static
// initialisation; runUsersLog uses it again to read the value.
const QString kUsersLogTargetOption = QStringLiteral("target");

int runUsersLog(const QStringList &, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    bool isNumber = false;
    const int lock = options.value(kUsersLogTargetOption).toInt(&isNumber);
    // A missing --target gives an empty text, which toInt rejects just like "abc", so both end in
    // this usage error. The range check also matters for the later cast to quint8, which would
    // silently wrap a larger number: 257 would become 1.
    if (!isNumber || lock < kFirstLockAddress || lock > kLastLockAddress)
        return usageError(context.err, QStringLiteral("--target must be a lock number 1 to 5"));
    DeviceCommand::ChosenLink device;
    if (!device.choose(options, context.err))
        return kExitRejected;

    DeviceCommand::TerminalReport report(context.err);
    UsersLogDownload::Result result;
    const bool done = DeviceCommand::runInterruptible(report, [&](const std::atomic<bool> *stop) {
        UsersLogDownload download(device.link(), quint8(lock), stop, &report);
        download.setTrace(device.trace());
        result = download.run();
        return result.done;
    });
    if (!done)
        return kExitRejected;
    // No audit is opened here to supply display options, so the date and hour formats are taken
    // from the context.
    audit::DisplayOptions display;
    display.dateFormat = context.dateFormat;
    display.hourFormat = context.hourFormat;
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("User"), QStringLiteral("Installed by"), QStringLiteral("Date")});
    for (const audit::UsersLogRow &row : audit::usersLogRows(result.usersLog, display))
        csv.writeRow({row.user, row.installedBy, row.date});
    return kExitRead;
}

const CliCommandRegistration usersLogRegistration({
    QStringLiteral("userslog"),
    QStringLiteral("--target L [--interface I] [--trace TRACE] [--reply-end frame|silence]"),
    0,
    QStringLiteral("downloads the users log of Ostrel lock L (1 to 5) through the interface box\n"
                   "and writes it as User,Installed by,Date rows, as the users-log window shows\n"
                   "it. I as for download. Progress and messages go to stderr; Ctrl-C cancels;\n"
                   "nothing is written unless the whole log was read."),
    runUsersLog,
    {QCommandLineOption(kUsersLogTargetOption, QString(), QStringLiteral("L")), DeviceCommand::interfaceOption(),
     DeviceCommand::traceOption(), DeviceCommand::replyEndOption()}});

} // namespace
