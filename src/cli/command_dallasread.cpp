/*
 * Reads the image of a Dallas key and saves it as an audit file. The wait limit and the output
 * path are checked before the interface is opened for the read. The image then passes through the
 * decoder, and only an image the decoder accepts is turned into file bytes and saved. Results are
 * flushed last, so a failure at an earlier step returns before them.
 */
#include "clicommand.h"
#include "dallaskeycommand.h"
#include "devicecommand.h"

#include "link/linktrace.h"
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
    if (!DallasKeyCommand::waitLimit(options, &waitLimitMs, context.err))
        return kExitUsage;
    // The registration below asks for exactly one argument, so at(0) exists when the dispatcher
    // calls this.
    const QString out = arguments.at(0);
    // Tested before the key is read, so an unusable path does not cost the user a whole read.
    if (!DeviceCommand::checkOutput(out, context.err))
        return kExitRejected;

    DeviceCommand::ChosenLink device;
    if (!device.choose(options, context.err))
        return kExitRejected;

    DeviceCommand::TerminalReport report(context.err);
    // Lives outside the block because the image is used after the read object and the Ctrl-C
    // handler are destroyed.
    auto result = std::make_unique<DallasKeyReadResult>();
    {
        // Declared before read so that the stop flag outlives the object that polls it.
        DeviceCommand::InterruptAsCancel interrupt;
        DallasKeyRead read(device.link(), interrupt.stopFlag(), &report);
        read.setWaitLimit(waitLimitMs);
        read.setTrace(device.trace());
        *result = read.run();
    }
    if (!result->done()) {
        DallasKeyCommand::reportUnfinished(result->outcome, report);
        return kExitRejected;
    }

    // The image is decoded as the window decodes it after a read; a key it rejects is not saved.
    // "Done" is printed once the file is written.
    report.endLine();
    OpenedAudit opened;
    opened.display.dateFormat = context.dateFormat;
    opened.display.hourFormat = context.hourFormat;
    // The data comes from a key, not from a device download; the download command sets this to
    // true.
    opened.document->fromDevice = false;
    opened.document->dallasImage = result->image;
    // Decoding comes before the file is built, and a status other than kExitRead is passed on as
    // the exit status with nothing saved.
    const int status = decodeDallasImage(context, opened);
    if (status != kExitRead)
        return status;
    // A key's file carries no source device, so the source is fixed here, whereas a download
    // derives it from its first event.
    const QByteArray bytes = AuditFile::write(*opened.document, opened.downloadLabel, AuditFile::kSourceNone);
    if (!DeviceCommand::saveOutput(out, bytes, report))
        return kExitRejected;
    // Reached only after saveOutput succeeded, so the final message cannot appear for a file that
    // was not written.
    report.flushResults();
    return kExitRead;
}

const CliCommandRegistration dallasReadRegistration({
    QStringLiteral("dallas-read"),
    QStringLiteral("[--interface I] [--wait SECONDS] [--trace TRACE] [--reply-end frame|silence] OUT.aud"),
    1,
    QStringLiteral("reads the Dallas audit key in the interface box's reader and writes it as\n"
                   "OUT.aud, as the window's Save does after a key read. Waits for a key until one\n"
                   "comes, or at most SECONDS (0: the key must be in the reader already).\n"
                   "I: position or name of the interface (default: the first). Progress and\n"
                   "messages go to stderr; Done is printed once OUT.aud is written. Ctrl-C cancels\n"
                   "after the exchange in progress, a second Ctrl-C ends at once. Nothing is\n"
                   "written unless the read ends Done and the key is usable (an empty key is\n"
                   "written as it is; one that gives \"Dallas key data error\" is not)."),
    runDallasRead,
    {DeviceCommand::interfaceOption(), DallasKeyCommand::waitOption(), DeviceCommand::traceOption(), DeviceCommand::replyEndOption()}});

} // namespace
