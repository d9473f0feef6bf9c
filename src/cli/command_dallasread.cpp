#include "clicommand.h"
#include "dallaskeycommand.h"
#include "devicecommand.h"
#include "openedaudit.h"

#include "acquire/core/dallaskeyread.h"
#include "audit/auditfile.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>

namespace {


int runDallasRead(const QStringList &arguments, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    int waitLimitMs = -1;
    if (!DallasKeyCommand::waitLimit(options, &waitLimitMs))
        return usageError(context.err, QStringLiteral("--wait needs a number of seconds from 0 to %1")
                                           .arg(DallasKeyCommand::kMaximumWaitSeconds));
    const QString out = arguments.at(0);
    if (!outputWritable(out, context.err))
        return kExitRejected;

    DeviceLinkList links;
    DeviceLink *link = chooseInterface(links, options, context.err);
    if (!link)
        return kExitRejected;

    const auto result = std::make_unique<DallasKeyReadResult>(
        runOnTerminal(context.err, [&](const std::atomic<bool> *stop, OperationReport *report) {
            DallasKeyRead read(link, stop, report);
            read.setWaitLimit(waitLimitMs);
            return read.run();
        }));
    if (!result->done()) {
        DallasKeyCommand::reportUnfinished(result->outcome, context.err);
        return kExitRejected;
    }

    // The image is decoded as the window decodes it after a read; a key it rejects is not saved.
    OpenedAudit opened;
    opened.display.dateFormat = context.dateFormat;
    opened.display.hourFormat = context.hourFormat;
    opened.document->fromDevice = false;
    opened.document->dallasImage = result->image;
    const int status = decodeDallasImage(context, opened);
    if (status != kExitRead)
        return status;
    const QByteArray bytes = AuditFile::write(*opened.document, opened.downloadLabel, AuditFile::kSourceNone);
    return writeAuditFile(out, bytes, context.err) ? kExitRead : kExitRejected;
}

const CliCommandRegistration registration({
    QStringLiteral("dallas-read"),
    QStringLiteral("[--interface I] [--wait SECONDS] OUT.aud"),
    1,
    QStringLiteral("reads the Dallas audit key in the interface box's reader and writes it as\n"
                   "OUT.aud, as the window's Save does after a key read. Waits for a key until one\n"
                   "comes, or at most SECONDS (0: the key must be in the reader already).\n"
                   "I: position or name of the interface (default: the first). Progress and\n"
                   "messages go to stderr; Ctrl-C cancels; nothing is written unless the read ends\n"
                   "Done and the key holds an audit (an empty key is written as it is)."),
    runDallasRead,
    {interfaceOption(), DallasKeyCommand::waitOption()}});

} // namespace
