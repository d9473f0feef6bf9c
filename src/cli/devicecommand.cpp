#include "devicecommand.h"

#include "audit/auditfile.h"
#include "link/linktransport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

namespace {

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestStop(int)
{
    interruptRequested = true;
}

} // namespace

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
    QString problem;
    if (!folder.isDir())
        problem = QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    else if (!folder.isWritable())
        problem = QStringLiteral("the folder %1 is not writable").arg(folder.filePath());
    else if (file.isDir())
        problem = QStringLiteral("it is a folder");
    if (problem.isEmpty())
        return true;
    err << QStringLiteral("cannot write %1: %2").arg(fileName, problem) << '\n';
    return false;
}

bool writeAuditFile(const QString &fileName, const QByteArray &bytes, QTextStream &err)
{
    if (AuditFile::writeFile(fileName, bytes))
        return true;
    err << QCoreApplication::translate("MainWindow", "Unable to save file") << '\n';
    return false;
}

TerminalReport::TerminalReport(QTextStream &err)
    : m_err(err)
    , m_terminal(isatty(STDERR_FILENO))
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
