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
    SecurityCodeLookup codes = lookUpSecurityCodes(options.value(DeviceCommand::codesFileOption()));
    if (codes.namedFileRefused) {
        context.err << codes.problem << '\n';
        return kExitRejected;
    }
    LinkTrace trace;
    QString replyEndError;
    if (!DeviceCommand::applyReplyEnd(options, &replyEndError))
        return usageError(context.err, replyEndError);
    if (!DeviceCommand::openTrace(options, trace, context.err))
        return kExitRejected;
    DeviceLinkList links;
    DeviceLink *link = DeviceCommand::chooseInterface(links, options.value(DeviceCommand::interfaceOption()),
                                                      context.err);
    if (!link)
        return kExitRejected;

    DeviceCommand::TerminalReport report(context.err);
    TimeLockDownload::Result result;
    bool cancelled = false;
    {
        DeviceCommand::InterruptAsCancel interrupt;
        TimeLockDownload download(link, codes.codes ? &*codes.codes : nullptr, interrupt.stopFlag(), &report);
        if (!codes.problem.isEmpty())
            download.setMissingCodesMessage(codes.problem + QStringLiteral("; give the codes with --codes-file"));
        codes.wipe();
        download.setTrace(DeviceCommand::traceInUse(trace));
        result = download.run();
        cancelled = interrupt.cancelled();
    }
    if (!result.done) {
        if (cancelled)
            report.printLine(QStringLiteral("Cancelled"));
        return kExitRejected;
    }
    QString writeError;
    if (!AuditFile::writeFile(output, timeLockFileBytes(result.configuration), &writeError)) {
        report.printLine(DeviceCommand::unableToSave(writeError));
        return kExitRejected;
    }
    report.flushResults();
    return kExitRead;
}

const CliCommandRegistration registration({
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
