#include "clicommand.h"
#include "devicecommand.h"

#include "acquire/core/securitycodeformat.h"
#include "acquire/core/timelockdownload.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>
#include <optional>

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
    if (!DeviceCommand::canWriteOutput(output, context.err))
        return kExitRejected;
    std::optional<SecurityCodes> codes;
    if (!DeviceCommand::loadCodes(options.value(DeviceCommand::codesFileOption()), &codes, context.err))
        return kExitRejected;
    DeviceLinkList links;
    DeviceLink *link = DeviceCommand::chooseInterface(links, options.value(DeviceCommand::interfaceOption()),
                                                      context.err);
    if (!link) {
        if (codes)
            SecurityCodeFormat::wipe(&*codes);
        return kExitRejected;
    }

    DeviceCommand::TerminalReport report(context.err, true);
    TimeLockDownload::Result result;
    bool cancelled = false;
    {
        DeviceCommand::InterruptAsCancel interrupt;
        TimeLockDownload download(link, codes ? &*codes : nullptr, interrupt.stopFlag(), &report);
        if (codes)
            SecurityCodeFormat::wipe(&*codes);
        result = download.run();
        cancelled = interrupt.cancelled();
    }
    if (!result.done) {
        if (cancelled)
            context.err << "Cancelled\n";
        return kExitRejected;
    }
    if (!AuditFile::writeFile(output, timeLockFileBytes(result.configuration))) {
        context.err << QCoreApplication::translate("MainWindow", "Unable to save file") << '\n';
        return kExitRejected;
    }
    report.releaseInformation();
    return kExitRead;
}

const CliCommandRegistration registration({
    QStringLiteral("timelocks"),
    QStringLiteral("[--interface I] [--codes-file FILE] OUT.aud"),
    1,
    QStringLiteral("downloads the keypad's time-lock configuration (weekly time locks, closing\n"
                   "and opening periods, daylight saving time) through the interface box and\n"
                   "writes it as OUT.aud, a device audit without events; `timelock OUT.aud T1`\n"
                   "and the other tables then print it. I and FILE as for download. Progress\n"
                   "and messages go to stderr; Ctrl-C cancels; nothing is written unless it ends\n"
                   "Done."),
    runTimeLocks,
    {DeviceCommand::interfaceOption(), DeviceCommand::codesFileOption()}});

} // namespace
