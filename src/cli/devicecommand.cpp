/*
 * Gives device commands their shared groundwork: options become an open trace and a chosen link,
 * the output path is probed, and SIGINT becomes a stop flag. ChosenLink calls the file's own
 * chooseInterface and keeps the list that the returned pointer points into. The signal handler and
 * InterruptAsCancel meet in one atomic flag at namespace scope, so overlapping InterruptAsCancel
 * objects would share it and reset each other. TerminalReport remembers whether a progress line is
 * still open, and printLine closes that line before writing.
 */
#include "devicecommand.h"

#include "acquire/core/securitycodelookup.h"
#include "audit/auditfile.h"
#include "link/linktrace.h"
#include "link/linktransport.h"

#include <QCommandLineParser>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

namespace DeviceCommand {

namespace {

std::atomic<bool> cancelRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
// With SIGINT being 2 this is 130, the status the help text promises for a second Ctrl-C.
constexpr int kInterruptedStatus = 128 + SIGINT;

extern "C" void requestCancel(int)
{
    // exchange hands back the value from before: the first Ctrl-C gets false and only sets the
    // flag, the second gets true and ends the process.
    if (cancelRequested.exchange(true)) {
        // The array holds 13 characters and a terminating zero, which the length below leaves out;
        // the leading newline steps off an unfinished progress line.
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

bool outputCanBeWritten(const QString &fileName, QString *error)
{
    // Nothing is created by this probe. For a bare name such as a.aud the absolute path makes the
    // folder the current directory.
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    // The folder is tested before the file, since a file that does not exist yet has only its
    // folder to be judged by.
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

} // namespace

QCommandLineOption interfaceOption()
{
    return QCommandLineOption(QStringLiteral("interface"), QString(), QStringLiteral("I"));
}

QCommandLineOption codesFileOption()
{
    return QCommandLineOption(QStringLiteral("codes-file"), QString(), QStringLiteral("FILE"));
}

QCommandLineOption traceOption()
{
    return QCommandLineOption(QStringLiteral("trace"), QString(), QStringLiteral("FILE"));
}

DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted, QTextStream &err)
{
    enumerateInterfaces(links);
    if (links.empty()) {
        err << QCoreApplication::translate("MainWindow", "Unable to find any USB interface") << '\n';
        return nullptr;
    }
    // The returned pointers point into links, so the caller must keep the list alive and unchanged
    // while using them.
    if (wanted.isEmpty())
        return &links.front();
    bool isNumber = false;
    const int index = wanted.toInt(&isNumber);
    // Positions count from 0: with three interfaces "2" gives the last, while "3" gets the error
    // below.
    if (isNumber && index >= 0 && index < int(links.size()))
        return &links[size_t(index)];
    // A wanted text that parses as a number is not tried as a name, even when it is out of range.
    if (!isNumber) {
        for (DeviceLink &link : links) {
            if (link.name == wanted)
                return &link;
        }
    }
    err << QStringLiteral("no interface %1").arg(wanted) << '\n';
    return nullptr;
}

QCommandLineOption replyEndOption()
{
    return QCommandLineOption(QStringLiteral("reply-end"), QString(), QStringLiteral("frame|silence"));
}

bool ChosenLink::choose(const QCommandLineParser &options, QTextStream &err)
{
    if (options.isSet(replyEndOption())) {
        ReplyEnd end = ReplyEnd::Frame;
        if (!replyEndFromName(options.value(replyEndOption()), &end)) {
            err << QStringLiteral("--reply-end must be frame or silence") << '\n';
            return false;
        }
        // This has to come before chooseInterface below, because the default applies to links
        // found afterwards.
        setDefaultReplyEnd(end);
    }
    // An option that was not given has an empty value, so no trace is opened.
    const QString traceFile = options.value(traceOption());
    if (!traceFile.isEmpty()) {
        QString error;
        if (!m_trace.open(traceFile, &error)) {
            err << unableToSave(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(traceFile), error)) << '\n';
            return false;
        }
    }
    m_link = chooseInterface(m_links, options.value(interfaceOption()), err);
    return m_link;
}

bool lookUpCodes(const QCommandLineParser &options, SecurityCodeLookup *codes, QTextStream &err)
{
    *codes = lookUpSecurityCodes(options.value(codesFileOption()));
    // Other problems do not stop the command here; their text stays in codes for
    // missingCodesMessage.
    if (!codes->namedFileRefused)
        return true;
    err << codes->problem << '\n';
    return false;
}

QString missingCodesMessage(const SecurityCodeLookup &codes)
{
    return codes.problem.isEmpty() ? QString() : codes.problem + QStringLiteral("; give the codes with --codes-file");
}

QString unableToSave(const QString &reason)
{
    return QCoreApplication::translate("MainWindow", "Unable to save file") + QStringLiteral(": ") + reason;
}

bool saveOutput(const QString &fileName, const QByteArray &bytes, TerminalReport &report)
{
    QString writeError;
    if (AuditFile::writeFile(fileName, bytes, &writeError))
        return true;
    // Going through the report rather than the bare stream keeps the message off an open progress
    // line.
    report.printLine(unableToSave(writeError));
    return false;
}

bool checkOutput(const QString &fileName, QTextStream &err)
{
    QString error;
    if (outputCanBeWritten(fileName, &error))
        return true;
    err << unableToSave(error) << '\n';
    return false;
}

InterruptAsCancel::InterruptAsCancel()
{
    // Cleared before the handler goes in, so that a Ctrl-C arriving in between is not wiped out. A
    // flag left set by an earlier run would stop this one at once and make its first Ctrl-C end
    // the program.
    cancelRequested = false;
    m_previous = std::signal(SIGINT, requestCancel);
}

InterruptAsCancel::~InterruptAsCancel()
{
    // The flag keeps its value here; only the next constructor clears it.
    std::signal(SIGINT, m_previous);
}

const std::atomic<bool> *InterruptAsCancel::stopFlag() const
{
    return &cancelRequested;
}

bool InterruptAsCancel::cancelled() const
{
    return cancelRequested;
}

TerminalReport::TerminalReport(QTextStream &err) : m_err(err), m_terminal(isTerminal(stderr)) {}

TerminalReport::~TerminalReport()
{
    endLine();
}

void TerminalReport::setProgress(bool determinate)
{
    m_determinate = determinate;
}

void TerminalReport::updateProgress(int percent)
{
    // m_percent starts at -1, so a first report of 0 counts as a change.
    if (percent == m_percent)
        return;
    m_percent = percent;
    if (m_determinate)
        show();
}

// A count that changes in a status text (the new events found so far) is news for a terminal's
// progress line, not for a log.
static bool sameTextButNumbers(const QString &one, const QString &other)
{
    static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
    // "Events: 12" and "Events: 13" both reduce to "Events: " and so count as the same text.
    return QString(one).remove(numbers) == QString(other).remove(numbers);
}

void TerminalReport::setText(const QString &message, bool isError)
{
    if (message == m_text)
        return;
    // Compared before m_text is overwritten, as the old text is needed.
    const bool onlyNumbersChanged = sameTextButNumbers(message, m_text);
    m_text = message;
    // An error is printed on a line of its own even when only its numbers changed.
    if (isError)
        printLine(message);
    else if (m_terminal || !onlyNumbersChanged)
        show();
}

void TerminalReport::errorCritical(const QString &message)
{
    printLine(message);
}

void TerminalReport::errorInformation(const QString &message)
{
    m_results << message;
}

void TerminalReport::flushResults()
{
    for (const QString &message : qAsConst(m_results))
        printLine(message);
    m_results.clear();
}

void TerminalReport::printLine(const QString &message)
{
    endLine();
    m_err << message << '\n';
    m_err.flush();
}

void TerminalReport::show()
{
    QString line = m_text;
    // With the text "Reading" and 40 percent the line is "Reading 40%"; without a text it is
    // "40%".
    if (m_determinate)
        line = m_text.isEmpty() ? QStringLiteral("%1%").arg(m_percent) : QStringLiteral("%1 %2%").arg(m_text).arg(m_percent);
    if (m_terminal) {
        // The carriage return goes back to the start of the line and the escape sequence erases
        // what is left of a longer previous text.
        m_err << '\r' << line << QStringLiteral("\x1b[K");
        m_lineOpen = true;
    } else {
        m_err << line << '\n';
    }
    m_err.flush();
}

void TerminalReport::endLine()
{
    // The flag makes repeated calls harmless: printLine and the destructor can both call this and
    // only one newline is written.
    if (m_lineOpen)
        m_err << '\n';
    m_lineOpen = false;
    m_err.flush();
}

} // namespace DeviceCommand
