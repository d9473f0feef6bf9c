#include "clicommand.h"
#include "codesfile.h"
#include "devicecommand.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/operationreport.h"
#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodestore.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <memory>
#include <optional>

namespace {

const QString kFamilyOption = QStringLiteral("family");
const QString kTargetOption = QStringLiteral("target");
const QString kCountOption = QStringLiteral("count");
const QString kCodesFileOption = QStringLiteral("codes-file");

const QStringList kFamilies = {QStringLiteral("ostrel"), QStringLiteral("pavora"), QStringLiteral("kelvra"),
                               QStringLiteral("kelvra2")};

// The codes from the credential store, or else from the codes file; none when neither has them.
// False when a codes file was named and refused.
bool loadCodes(const QString &codesFile, std::optional<SecurityCodes> *codes, QTextStream &err)
{
    SecurityCodes loaded;
    QString error;
    if (securityCodeStore()->load(&loaded, &error)) {
        *codes = loaded;
        SecurityCodeFormat::wipe(&loaded);
        return true;
    }
    if (codesFile.isEmpty())
        return true;
    if (!CodesFile::read(codesFile, &loaded, &error)) {
        err << error << '\n';
        return false;
    }
    *codes = loaded;
    SecurityCodeFormat::wipe(&loaded);
    return true;
}

// The file the window's Save writes after this download: its label is the download line of the
// information page and its source what the first row of the event table shows.
QByteArray auditFileBytes(AuditDocument &document, quint8 target, const CliContext &context)
{
    audit::decodeDeviceInfo(document, target);
    audit::decodeDeviceEvents(document, target);
    audit::mergeEvents(document);
    audit::refineEvents(document);
    audit::DisplayOptions display;
    display.dateFormat = context.dateFormat;
    display.hourFormat = context.hourFormat;
    const QString label = audit::downloadTimeLine(document.downloadTime, display);
    const QString firstDevice = document.events.isEmpty() ? QString()
                                                          : audit::deviceText(document.events.first().source);
    const quint8 source = AuditFile::sourceForTable(document.events.size(), firstDevice,
                                                    audit::deviceText(KEYPAD_ADDRESS));
    return AuditFile::write(document, label, source);
}

int runDownload(const QStringList &arguments, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    const int family = kFamilies.indexOf(options.value(kFamilyOption).toLower());
    if (family < 0)
        return usageError(context.err, QStringLiteral("--family must be ostrel, pavora, kelvra or kelvra2"));
    const QString targetText = options.value(kTargetOption).toLower();
    bool targetIsNumber = false;
    const int lock = targetText.toInt(&targetIsNumber);
    quint8 target = 0;
    if (targetText == QLatin1String("keypad"))
        target = KEYPAD_ADDRESS;
    else if (targetIsNumber && lock >= kFirstLockAddress && lock <= kLastLockAddress)
        target = quint8(lock);
    else
        return usageError(context.err, QStringLiteral("--target must be keypad or a lock number 1 to 5"));
    int count = 0;
    if (options.isSet(kCountOption)) {
        bool ok = false;
        count = options.value(kCountOption).toInt(&ok);
        if (!ok || count < 0)
            return usageError(context.err, QStringLiteral("--count needs a number of events, 0 for all"));
    }

    std::optional<SecurityCodes> codes;
    if (!loadCodes(options.value(kCodesFileOption), &codes, context.err))
        return kExitRejected;

    DeviceLinkList links;
    DeviceLink *link = chooseInterface(links, options, context.err);
    if (!link)
        return kExitRejected;

    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    bool cancelled = false;
    const bool done = runOnTerminal(context.err, [&](const std::atomic<bool> *stop, OperationReport *report) {
        AuditDownload download(link, document->deviceAudit.data(), document->deviceInfo.data(), target, count,
                               family, codes ? &*codes : nullptr, stop, report);
        if (codes)
            SecurityCodeFormat::wipe(&*codes);
        const bool finished = download.run();
        cancelled = stop->load();
        return finished;
    });
    if (!done) {
        if (cancelled)
            context.err << "Cancelled\n";
        return kExitRejected;
    }
    if (!writeAuditFile(arguments.at(0), auditFileBytes(*document, target, context), context.err))
        return kExitRejected;
    return kExitRead;
}

const CliCommandRegistration registration({
    QStringLiteral("download"),
    QStringLiteral("--family F --target T [--count N] [--interface I] [--codes-file FILE] OUT.aud"),
    1,
    QStringLiteral("downloads the audit of the keypad or of one lock through the interface box and\n"
                   "writes it as OUT.aud, as the window's Save does after a download.\n"
                   "F: ostrel, pavora, kelvra or kelvra2; T: keypad or 1 to 5; N: events, 0 (the\n"
                   "default) for all; I: position or name of the interface (default: the first).\n"
                   "The security codes come from the credential store or, without one, from FILE\n"
                   "(lines access=, ostrel=, other=; readable by its owner only). Progress and\n"
                   "messages go to stderr; Ctrl-C cancels; nothing is written unless it ends Done."),
    runDownload,
    {QCommandLineOption(kFamilyOption, QString(), QStringLiteral("F")),
     QCommandLineOption(kTargetOption, QString(), QStringLiteral("T")),
     QCommandLineOption(kCountOption, QString(), QStringLiteral("N")),
     interfaceOption(),
     QCommandLineOption(kCodesFileOption, QString(), QStringLiteral("FILE"))}});

} // namespace
