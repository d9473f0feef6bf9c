#include "clicommand.h"
#include "terminaltext.h"

#include "acquire/core/auditdownload.h"
#include "acquire/core/operationreport.h"
#include "acquire/core/securitycodelookup.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/deviceevents.h"
#include "audit/deviceinfo.h"
#include "audit/eventtexts.h"
#include "audit/infopage.h"
#include "link/linktransport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

namespace {

const QString kFamilyOption = QStringLiteral("family");
const QString kTargetOption = QStringLiteral("target");
const QString kCountOption = QStringLiteral("count");
const QString kInterfaceOption = QStringLiteral("interface");
const QString kCodesFileOption = QStringLiteral("codes-file");

const QStringList kFamilies = {QStringLiteral("ostrel"), QStringLiteral("pavora"), QStringLiteral("kelvra"),
                               QStringLiteral("kelvra2")};

// Ctrl-C does what Cancel does in the window: the download stops after the exchange in progress.
// A second Ctrl-C ends the program at once, as a technician who does not want to wait expects.
std::atomic<bool> cancelRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
constexpr int kInterruptedStatus = 128 + SIGINT;

extern "C" void requestCancel(int)
{
    if (cancelRequested.exchange(true)) {
        static const char kLine[] = "\nInterrupted\n";
        // Only what is safe in a signal handler: a raw write and _exit.
        [[maybe_unused]] const auto written = ::write(2, kLine, sizeof kLine - 1);
        ::_exit(kInterruptedStatus);
    }
}

bool isTerminal(FILE *stream)
{
    return ::isatty(::fileno(stream));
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
    // "Done" and any other result wait until the file is written: see flushResults.
    void errorInformation(const QString &message) override { m_results << message; }

    void flushResults()
    {
        for (const QString &message : qAsConst(m_results))
            printLine(message);
        m_results.clear();
    }

    // A line of its own, below a progress line that may still be open.
    void printLine(const QString &message)
    {
        endLine();
        m_err << message << '\n';
        m_err.flush();
    }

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
    QTextStream &m_err;
    bool m_terminal;
    bool m_determinate = false;
    bool m_lineOpen = false;
    int m_percent = -1;
    QString m_text;
    QStringList m_results;
};

// Checked before the device is contacted, so that a long download is not lost for a folder that
// does not exist or cannot be written. The file itself is replaced through a new file beside it.
bool outputCanBeWritten(const QString &fileName, QString *error)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    if (!folder.exists() || !folder.isDir())
        *error = QStringLiteral("the folder %1 does not exist").arg(folderName);
    else if (!folder.isWritable())
        *error = QStringLiteral("the folder %1 is not writable").arg(folderName);
    else if (file.exists() && !file.isFile())
        *error = QStringLiteral("%1 exists and is not a regular file").arg(QDir::toNativeSeparators(fileName));
    else if (file.exists() && !file.isWritable())
        *error = QStringLiteral("%1 is not writable").arg(QDir::toNativeSeparators(fileName));
    else
        return true;
    return false;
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

    const QString outputFile = arguments.at(0);
    QString outputError;
    if (!outputCanBeWritten(outputFile, &outputError)) {
        context.err << QCoreApplication::translate("MainWindow", "Unable to save file") << ": " << outputError << '\n';
        return kExitRejected;
    }

    SecurityCodeLookup codes = lookUpSecurityCodes(options.value(kCodesFileOption));
    if (codes.namedFileRefused) {
        context.err << codes.problem << '\n';
        return kExitRejected;
    }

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
    TerminalReport report(context.err, isTerminal(stderr));
    bool done = false;
    AuditDownloadResult result;
    {
        AuditDownload download(link, target, count, family, codes.codes ? &*codes.codes : nullptr,
                               &cancelRequested, &report);
        if (!codes.problem.isEmpty())
            download.setMissingCodesMessage(codes.problem + QStringLiteral("; give the codes with --codes-file"));
        codes.wipe();
        done = download.run();
        if (done)
            result = download.takeResult();
    }
    std::signal(SIGINT, previousHandler);
    if (!done) {
        if (cancelRequested)
            report.printLine(QStringLiteral("Cancelled"));
        return kExitRejected;
    }
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    result.copyInto(*document);
    QString writeError;
    if (!AuditFile::writeFile(outputFile, auditFileBytes(*document, target, context), &writeError)) {
        report.printLine(QCoreApplication::translate("MainWindow", "Unable to save file") + QStringLiteral(": ")
                         + writeError);
        return kExitRejected;
    }
    report.flushResults();
    return kExitRead;
}

const CliCommandRegistration registration({
    QStringLiteral("download"),
    QStringLiteral("--family F --target T [--count N] [--interface I] [--codes-file FILE] OUT.aud"),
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
                   "is written unless the download ends Done."),
    runDownload,
    {QCommandLineOption(kFamilyOption, QString(), QStringLiteral("F")),
     QCommandLineOption(kTargetOption, QString(), QStringLiteral("T")),
     QCommandLineOption(kCountOption, QString(), QStringLiteral("N")),
     QCommandLineOption(kInterfaceOption, QString(), QStringLiteral("I")),
     QCommandLineOption(kCodesFileOption, QString(), QStringLiteral("FILE"))}});

} // namespace
