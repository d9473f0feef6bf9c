#include "devicecommand.h"

#include "audit/auditfile.h"
#include "link/linktransport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <io.h>
#endif

namespace {

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestStop(int)
{
    if (interruptRequested.exchange(true)) {
        static const char kLine[] = "\nInterrupted\n";
        // Only what is safe in a signal handler: a raw write and _exit.
        [[maybe_unused]] const auto written = ::write(2, kLine, sizeof kLine - 1);
        ::_exit(InterruptCancels::kInterruptedStatus);
    }
}

QString unableToSave()
{
    return QCoreApplication::translate("MainWindow", "Unable to save file");
}

} // namespace

const int InterruptCancels::kInterruptedStatus = 128 + SIGINT;

QCommandLineOption interfaceOption()
{
    return QCommandLineOption(QLatin1String(kInterfaceOption), QString(), QStringLiteral("I"));
}

DeviceLink *chooseInterface(DeviceLinkList &links, const QCommandLineParser &options, QTextStream &err)
{
    enumerateInterfaces(links);
    const QString wanted = options.value(QLatin1String(kInterfaceOption));
    if (links.empty()) {
        err << QCoreApplication::translate("MainWindow", "Unable to find any USB interface") << '\n';
        return nullptr;
    }
    if (wanted.isEmpty())
        return &links.front();
    bool isNumber = false;
    const int index = wanted.toInt(&isNumber);
    if (isNumber && index >= 0 && index < int(links.size()))
        return &links[size_t(index)];
    if (!isNumber) {
        for (DeviceLink &link : links) {
            if (link.name == wanted)
                return &link;
        }
    }
    err << QStringLiteral("no interface %1").arg(wanted) << '\n';
    return nullptr;
}

bool outputWritable(const QString &fileName, QTextStream &err)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    QString problem;
    if (!folder.exists() || !folder.isDir())
        problem = QStringLiteral("the folder %1 does not exist").arg(folderName);
    else if (!folder.isWritable())
        problem = QStringLiteral("the folder %1 is not writable").arg(folderName);
    else if (file.exists() && !file.isFile())
        problem = QStringLiteral("%1 exists and is not a regular file").arg(QDir::toNativeSeparators(fileName));
    else if (file.exists() && !file.isWritable())
        problem = QStringLiteral("%1 is not writable").arg(QDir::toNativeSeparators(fileName));
    else
        return true;
    err << unableToSave() << ": " << problem << '\n';
    return false;
}

TerminalReport::TerminalReport(QTextStream &err)
    : m_err(err)
    , m_terminal(::isatty(::fileno(stderr)))
{
}

TerminalReport::~TerminalReport()
{
    endLine();
}

void TerminalReport::updateProgress(int percent)
{
    if (percent == m_percent)
        return;
    m_percent = percent;
    if (m_determinate)
        show();
}

void TerminalReport::setText(const QString &message, bool isError)
{
    if (message == m_text)
        return;
    m_text = message;
    if (isError)
        printLine(message);
    else
        show();
}

void TerminalReport::flushResults()
{
    for (const QString &message : qAsConst(m_results))
        printLine(message);
    m_results.clear();
}

void TerminalReport::show()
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

void TerminalReport::endLine()
{
    if (m_lineOpen)
        m_err << '\n';
    m_lineOpen = false;
    m_err.flush();
}

void TerminalReport::printLine(const QString &message)
{
    endLine();
    m_err << message << '\n';
    m_err.flush();
}

bool writeAuditFile(const QString &fileName, const QByteArray &bytes, TerminalReport &report)
{
    QString error;
    if (!AuditFile::writeFile(fileName, bytes, &error)) {
        report.printLine(unableToSave() + QStringLiteral(": ") + error);
        return false;
    }
    report.flushResults();
    return true;
}

InterruptCancels::InterruptCancels()
{
    interruptRequested = false;
    m_previous = std::signal(SIGINT, requestStop);
}

InterruptCancels::~InterruptCancels()
{
    std::signal(SIGINT, m_previous);
}

const std::atomic<bool> *InterruptCancels::flag() const
{
    return &interruptRequested;
}
