/*
 * Downloads an audit from the keypad or a lock and saves it as an audit file. Options, the output
 * path, the earlier audit and the security codes are all settled before a link is chosen, so
 * mistakes in them end the command without contacting the device. AuditDownload then runs under a
 * Ctrl-C handler, and its result is copied into a fresh document. auditFileBytes decodes that
 * document to work out the label and source the file needs. Nothing is saved unless the download
 * succeeded.
 */
#include "clicommand.h"
#include "devicecommand.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/securitycodelookup.h"
#include "link/linktrace.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

const QString kFamilyOption = QStringLiteral("family");
const QString kDownloadTargetOption = QStringLiteral("target");
const QString kCountOption = QStringLiteral("count");
const QString kSinceOption = QStringLiteral("since");

// The position in this list is the family number handed to AuditDownload: ostrel is 0, pavora 1,
// kelvra 2 and kelvra2 3. Reordering the names would select the wrong family without any error.
const QStringList kFamilies = {QStringLiteral("ostrel"), QStringLiteral("pavora"), QStringLiteral("kelvra"),
                               QStringLiteral("kelvra2")};

// The audit named by --since, which the download extends with the events recorded since: a
// device-kind file, read and checked like the window's Open. Null, with the reason said, when it
// cannot be used.
std::optional<EarlierAudit> readEarlierAudit(const QString &fileName, QTextStream &err)
{
    auto document = std::make_unique<AuditDocument>();
    const AuditFile::ReadResult file = AuditFile::readFile(fileName, *document);
    // The file is refused with its reason on stderr; a path that is not a regular file gets that
    // said as well.
    if (!file.valid) {
        err << AuditFile::notValidMessage() << ": " << QDir::toNativeSeparators(fileName);
        if (file.notRegularFile)
            err << ": " << QCoreApplication::translate("MainWindow", "not a regular file");
        err << '\n';
        return std::nullopt;
    }
    // A key's audit can be a valid file and still be no use here, because a download can only be
    // joined to the audit of a device.
    if (file.isDallas()) {
        err << QStringLiteral("%1 is the audit of a Dallas key, not of a device\n").arg(QDir::toNativeSeparators(fileName));
        return std::nullopt;
    }
    // The device the earlier audit belongs to is derived from the source stored in the file, not
    // from --target.
    return EarlierAudit(*document, EarlierAudit::deviceOfFileSource(file.source));
}

// The file the window's Save writes after this download: its label is the download line of the
// information page and its source what the first row of the event table shows.
QByteArray auditFileBytes(AuditDocument &document, quint8 target, const CliContext &context)
{
    // These four steps work on the same document and their order matters: the events are decoded,
    // merged and then refined, and the label and source below are taken from the finished
    // document.
    audit::decodeDeviceInfo(document, target);
    audit::decodeDeviceEvents(document, target);
    audit::mergeEvents(document);
    audit::refineEvents(document);
    audit::DisplayOptions display;
    display.dateFormat = context.dateFormat;
    display.hourFormat = context.hourFormat;
    const QString label = audit::downloadTimeLine(document.downloadTime, display);
    // An audit without events has no first row, so the device text stays empty instead of first()
    // being called on an empty list.
    const QString firstDevice = document.events.isEmpty() ? QString()
                                                          : audit::deviceText(document.events.first().source);
    // The source depends on the number of events and on whose event comes first, so it can only be
    // found after merging and refining.
    const quint8 source = AuditFile::sourceForTable(document.events.size(), firstDevice,
                                                    audit::deviceText(KEYPAD_ADDRESS));
    return AuditFile::write(document, label, source);
}

int runDownload(const QStringList &arguments, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    // indexOf gives -1 for an unknown name and for a missing --family alike, so one test covers
    // both.
    const int family = kFamilies.indexOf(options.value(kFamilyOption).toLower());
    if (family < 0)
        return usageError(context.err, QStringLiteral("--family must be ostrel, pavora, kelvra or kelvra2"));
    const QString targetText = options.value(kDownloadTargetOption).toLower();
    // toInt returns 0 for text that is no number, so the flag is what separates "abc" from a typed
    // 0.
    bool targetIsNumber = false;
    // "3" gives 3 and passes the range test below. The narrowing to quint8 happens only after that
    // test, so a large number is refused instead of wrapping round to a valid lock.
    const int lock = targetText.toInt(&targetIsNumber);
    quint8 target = 0;
    if (targetText == QLatin1String("keypad"))
        target = KEYPAD_ADDRESS;
    else if (targetIsNumber && lock >= kFirstLockAddress && lock <= kLastLockAddress)
        target = quint8(lock);
    else
        return usageError(context.err, QStringLiteral("--target must be keypad or a lock number 1 to 5"));
    // Stays 0, meaning all events, when --count is not given. "0" is accepted as well, while "-1"
    // and "ten" are usage errors.
    int count = 0;
    if (options.isSet(kCountOption)) {
        bool ok = false;
        count = options.value(kCountOption).toInt(&ok);
        if (!ok || count < 0)
            return usageError(context.err, QStringLiteral("--count needs a number of events, 0 for all"));
    }

    const QString outputFile = arguments.at(0);
    // Checked first among the steps that touch files or the device, so a long download is not lost
    // to a folder that cannot be written.
    if (!DeviceCommand::checkOutput(outputFile, context.err))
        return kExitRejected;

    // Stays empty without --since. With --since, a file that cannot be used ends the command; it
    // does not fall back to a full download.
    std::optional<EarlierAudit> earlier;
    if (options.isSet(kSinceOption)) {
        earlier = readEarlierAudit(options.value(kSinceOption), context.err);
        if (!earlier)
            return kExitRejected;
    }

    SecurityCodeLookup codes;
    // False ends the command. Success does not promise codes: codes.codes may still be empty, and
    // the download is then given a null pointer and a message to show if it needs them.
    if (!DeviceCommand::lookUpCodes(options, &codes, context.err))
        return kExitRejected;

    // Declared outside the lambda because both the link and the trace are used by the download
    // running inside it.
    DeviceCommand::ChosenLink device;
    if (!device.choose(options, context.err))
        return kExitRejected;

    DeviceCommand::TerminalReport report(context.err);
    // Filled from inside the lambda, whose AuditDownload is gone by the time the file is written.
    AuditDownloadResult result;
    // The lambda receives the flag that Ctrl-C sets, and its return value says whether there is a
    // result to save.
    const bool done = DeviceCommand::runInterruptible(report, [&](const std::atomic<bool> *stop) {
        AuditDownload download(device.link(), target, count, family, codes.codes ? &*codes.codes : nullptr, stop,
                               &report);
        // Built from the lookup, so this has to come before the wipe.
        download.setMissingCodesMessage(DeviceCommand::missingCodesMessage(codes));
        // The lookup is cleared before run() starts, so it does not hold the codes during the
        // exchange with the device. Code added below this line can no longer read them.
        codes.wipe();
        // Moves the earlier audit out, so earlier must not be read after this point.
        if (earlier)
            download.setEarlierAudit(std::move(*earlier));
        download.setTrace(device.trace());
        // On failure or cancel the result is left untouched and the caller stops before any file
        // is written.
        if (!download.run())
            return false;
        result = download.takeResult();
        return true;
    });
    if (!done)
        return kExitRejected;
    auto document = std::make_unique<AuditDocument>();
    // Set before the bytes are built, so the document is already marked as a device download when
    // it is decoded.
    document->fromDevice = true;
    result.copyInto(*document);
    // The same target that was downloaded is used for decoding, so the two cannot disagree about
    // which device the data is from.
    if (!DeviceCommand::saveOutput(outputFile, auditFileBytes(*document, target, context), report))
        return kExitRejected;
    // The number of new events means something only when the earlier audit was really joined.
    // After a full download, as when the earlier audit is of another device, this line is skipped.
    if (result.earlierUse == EarlierAuditUse::Joined)
        report.printLine(AuditDownload::newEventsFoundText(result.newEvents));
    // Comes after the count and after the save, so the final message is the last thing shown and
    // appears only for a written file.
    report.flushResults();
    return kExitRead;
}

// The count of 1 makes the dispatcher require OUT.aud, which lets runDownload use at(0) without a
// test. Each option read through the parser must be listed at the end of this registration.
const CliCommandRegistration downloadRegistration({
    QStringLiteral("download"),
    QStringLiteral("--family F --target T [--count N] [--interface I] [--codes-file FILE] "
                   "[--since EARLIER.aud] [--trace TRACE] [--reply-end frame|silence] OUT.aud"),
    1,
    QStringLiteral("downloads the audit of the keypad or of one lock through the interface box and\n"
                   "writes it as OUT.aud, as the window's Save does after a download. The folder\n"
                   "of OUT.aud must exist and be writable before the device is contacted.\n"
                   "F: ostrel, pavora, kelvra or kelvra2; T: keypad or 1 to 5; N: events, 0 (the\n"
                   "default) for all; I: position or name of the interface (default: the first).\n"
                   "The security codes come from FILE when it is given (lines access=, ostrel=,\n"
                   "other=; a regular file of your own that only you may read, no symbolic link),\n"
                   "else from the credential store, else from the codes file the window keeps in\n"
                   "your configuration folder (Quorvane/HalvexAudit/securitycodes). Progress and\n"
                   "messages go to stderr; Done is printed once OUT.aud is written. Ctrl-C\n"
                   "cancels after the exchange in progress, a second Ctrl-C ends at once; nothing\n"
                   "is written unless the download ends Done.\n"
                   "--since EARLIER.aud: reads only the events recorded since EARLIER.aud (an\n"
                   "audit of the same keypad, or of the same lock: serial number and name) and\n"
                   "writes them followed by its events; N then counts the new events. The number\n"
                   "of new events is printed before Done. When EARLIER.aud is of another device,\n"
                   "or its newest events are no longer in the device, the whole audit is\n"
                   "downloaded and the reason is printed.\n"
                   "--trace TRACE: appends every frame exchanged to TRACE, with what the link made\n"
                   "of each reply (codes and keys hidden); read it with the trace command.\n"
                   "--reply-end silence: ends every reply when the line has been quiet for a\n"
                   "while, as older versions did, instead of where its frame ends (frame, the\n"
                   "default); slower, for ruling the frame end out when looking into a problem."),
    runDownload,
    {QCommandLineOption(kFamilyOption, QString(), QStringLiteral("F")),
     QCommandLineOption(kDownloadTargetOption, QString(), QStringLiteral("T")),
     QCommandLineOption(kCountOption, QString(), QStringLiteral("N")),
     DeviceCommand::interfaceOption(),
     DeviceCommand::codesFileOption(),
     QCommandLineOption(kSinceOption, QString(), QStringLiteral("EARLIER.aud")),
     DeviceCommand::traceOption(), DeviceCommand::replyEndOption()}});

} // namespace
