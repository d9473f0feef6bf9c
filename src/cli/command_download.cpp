#include "clicommand.h"
#include "codesfile.h"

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
#include "link/linktransport.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

const QString kFamilyOption = QStringLiteral("family");
const QString kTargetOption = QStringLiteral("target");
const QString kCountOption = QStringLiteral("count");
const QString kInterfaceOption = QStringLiteral("interface");
const QString kCodesFileOption = QStringLiteral("codes-file");

const QStringList kFamilies = {QStringLiteral("ostrel"), QStringLiteral("pavora"), QStringLiteral("kelvra"),
                               QStringLiteral("kelvra2")};

// Ctrl-C does what Cancel does in the window: the download stops at its next check.
std::atomic<bool> cancelRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestCancel(int)
{
    cancelRequested = true;
}

// The worker's reports on stderr: on a terminal one line that updates itself, elsewhere a line
// per new text and per percent of the way.
class TerminalReport : public OperationReport
{
public:
    TerminalReport(QTextStream &err, bool terminal) : m_err(err), m_terminal(terminal) {}
    ~TerminalReport() override { endLine(); }

    void setProgress(bool determinate) override { m_determinate = determinate; }
    void updateProgress(int percent) override
    {
        if (percent == m_percent)
            return;
        m_percent = percent;
        if (m_determinate)
            show();
    }
    void setText(const QString &message, bool isError) override
    {
        if (message == m_text)
            return;
        m_text = message;
        if (isError)
            printLine(message);
        else
            show();
    }
    void errorCritical(const QString &message) override { printLine(message); }
    void errorInformation(const QString &message) override { printLine(message); }

private:
    void show()
    {
        const QString line = m_determinate ? QStringLiteral("%1 %2%").arg(m_text).arg(m_percent) : m_text;
        if (m_terminal) {
            m_err << '\r' << line << QStringLiteral("\x1b[K");
            m_lineOpen = true;
        } else {
            m_err << line << '\n';
        }
        m_err.flush();
    }
    void endLine()
    {
        if (m_lineOpen)
            m_err << '\n';
        m_lineOpen = false;
        m_err.flush();
    }
    void printLine(const QString &message)
    {
        endLine();
        m_err << message << '\n';
        m_err.flush();
    }

    QTextStream &m_err;
    bool m_terminal;
    bool m_determinate = false;
    bool m_lineOpen = false;
    int m_percent = -1;
    QString m_text;
};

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

// The interface named by --interface: its position in the list or its name; the first without it.
DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted)
{
    if (links.empty())
        return nullptr;
    if (wanted.isEmpty())
        return &links.front();
    bool isNumber = false;
    const int index = wanted.toInt(&isNumber);
    if (isNumber)
        return index >= 0 && index < int(links.size()) ? &links[size_t(index)] : nullptr;
    for (DeviceLink &link : links) {
        if (link.name == wanted)
            return &link;
    }
    return nullptr;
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
    enumerateInterfaces(links);
    DeviceLink *link = chooseInterface(links, options.value(kInterfaceOption));
    if (!link) {
        context.err << (links.empty() ? QCoreApplication::translate("MainWindow", "Unable to find any USB interface")
                                      : QStringLiteral("no interface %1").arg(options.value(kInterfaceOption)))
                    << '\n';
        return kExitRejected;
    }

    cancelRequested = false;
    const auto previousHandler = std::signal(SIGINT, requestCancel);
    bool done = false;
    AuditDownloadResult result;
    {
        TerminalReport report(context.err, isatty(STDERR_FILENO));
        AuditDownload download(link, target, count, family, codes ? &*codes : nullptr, &cancelRequested, &report);
        if (codes)
            SecurityCodeFormat::wipe(&*codes);
        done = download.run();
        if (done)
            result = download.takeResult();
    }
    std::signal(SIGINT, previousHandler);
    if (!done) {
        if (cancelRequested)
            context.err << "Cancelled\n";
        return kExitRejected;
    }
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    result.copyInto(*document);
    if (!AuditFile::writeFile(arguments.at(0), auditFileBytes(*document, target, context))) {
        context.err << QCoreApplication::translate("MainWindow", "Unable to save file") << '\n';
        return kExitRejected;
    }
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
     QCommandLineOption(kInterfaceOption, QString(), QStringLiteral("I")),
     QCommandLineOption(kCodesFileOption, QString(), QStringLiteral("FILE"))}});

} // namespace
