/*
 * Downloads the time-lock configuration from a keypad and saves it as an audit file. runTimeLocks
 * works in stages that each end the command on failure: check the output path, look up the codes,
 * choose the link, download, save. The checks that need no device come first, so a bad path or
 * codes file is reported before a link is chosen. The saved bytes are built by timeLockFileBytes
 * only after the download is done.
 */
#include "clicommand.h"
#include "devicecommand.h"

#include "link/linktrace.h"

#include "acquire/core/securitycodelookup.h"
#include "acquire/core/timelockdownload.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>

namespace {

// The file the window's Save writes after a time-lock download into an empty window: a device
// kind holding the configuration, with no events and no download line.
QByteArray timeLockFileBytes(const audit::TimeLockConfiguration &configuration)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    configuration.storeIn(*document);
    return AuditFile::write(*document, QString(), AuditFile::kSourceNone);
}

int runTimeLocks(const QStringList &arguments, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    const QString output = arguments.at(0);
    if (!DeviceCommand::checkOutput(output, context.err))
        return kExitRejected;
    SecurityCodeLookup codes;
    if (!DeviceCommand::lookUpCodes(options, &codes, context.err))
        return kExitRejected;
    DeviceCommand::ChosenLink device;
    if (!device.choose(options, context.err))
        return kExitRejected;

    // Declared outside the lambda because it serves both the download and the save that follows.
    DeviceCommand::TerminalReport report(context.err);
    TimeLockDownload::Result result;
    // The download object lives only inside the lambda, so its result is assigned to the outer
    // variable, where the configuration is still available for saving. The stop flag is handed on
    // to the download so that it can be cancelled.
    const bool done = DeviceCommand::runInterruptible(report, [&](const std::atomic<bool> *stop) {
        TimeLockDownload download(device.link(), codes.codes ? &*codes.codes : nullptr, stop, &report);
        // The message is derived from the codes, so it is requested before wipe() is called on
        // them.
        download.setMissingCodesMessage(DeviceCommand::missingCodesMessage(codes));
        codes.wipe();
        download.setTrace(device.trace());
        result = download.run();
        return result.done;
    });
    if (!done)
        return kExitRejected;
    if (!DeviceCommand::saveOutput(output, timeLockFileBytes(result.configuration), report))
        return kExitRejected;
    // Comes last so that the success message is not shown for a file that was not written: a
    // failed save returns above without reaching it.
    report.flushResults();
    return kExitRead;
}

const CliCommandRegistration timelocksRegistration({
    QStringLiteral("timelocks"),
    QStringLiteral("[--interface I] [--codes-file FILE] [--trace TRACE] [--reply-end frame|silence] OUT.aud"),
    1,
    QStringLiteral("downloads the keypad's time-lock configuration (weekly time locks, closing\n"
                   "and opening periods, daylight saving time) through the interface box and\n"
                   "writes it as OUT.aud, a device audit without events; `timelock OUT.aud T1`\n"
                   "and the other tables then print it. I, FILE and the codes as for download.\n"
                   "Progress and messages go to stderr; Done is printed once OUT.aud is written;\n"
                   "Ctrl-C cancels; nothing is written unless the download ends Done."),
    runTimeLocks,
    {DeviceCommand::interfaceOption(), DeviceCommand::codesFileOption(), DeviceCommand::traceOption(), DeviceCommand::replyEndOption()}});

} // namespace
