#include "devicecommand.h"

#include "codesfile.h"

#include "acquire/core/securitycodeformat.h"
#include "acquire/core/securitycodestore.h"
#include "link/linktransport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

#include <unistd.h>

namespace DeviceCommand {

namespace {

std::atomic<bool> cancelRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void requestCancel(int)
{
    cancelRequested = true;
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

DeviceLink *chooseInterface(DeviceLinkList &links, const QString &wanted, QTextStream &err)
{
    enumerateInterfaces(links);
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

InterruptAsCancel::InterruptAsCancel()
{
    cancelRequested = false;
    m_previous = std::signal(SIGINT, requestCancel);
}

InterruptAsCancel::~InterruptAsCancel()
{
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

bool canWriteOutput(const QString &fileName, QTextStream &err)
{
    const QFileInfo file(fileName);
    const QFileInfo folder(file.absolutePath());
    QString problem;
    if (!folder.isDir())
        problem = QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    else if (!folder.isWritable())
        problem = QStringLiteral("the folder %1 is not writable").arg(folder.filePath());
    else if (file.isDir())
        problem = QStringLiteral("%1 is a folder").arg(fileName);
    if (problem.isEmpty())
        return true;
    err << QStringLiteral("cannot write %1: %2").arg(fileName, problem) << '\n';
    return false;
}

TerminalReport::TerminalReport(QTextStream &err, bool holdInformation)
    : m_err(err)
    , m_terminal(isatty(STDERR_FILENO))
    , m_holdInformation(holdInformation)
{
}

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

void TerminalReport::errorCritical(const QString &message)
{
    printLine(message);
}

void TerminalReport::errorInformation(const QString &message)
{
    if (m_holdInformation)
        m_heldInformation << message;
    else
        printLine(message);
}

void TerminalReport::releaseInformation()
{
    for (const QString &message : qAsConst(m_heldInformation))
        printLine(message);
    m_heldInformation.clear();
}

void TerminalReport::show()
{
    QString line = m_text;
    if (m_determinate)
        line = m_text.isEmpty() ? QStringLiteral("%1%").arg(m_percent) : QStringLiteral("%1 %2%").arg(m_text).arg(m_percent);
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

} // namespace DeviceCommand
