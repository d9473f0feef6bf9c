/*
 * Writes a link's traffic to an append-only text file, one timed line per event, with masked bytes
 * shown as a marker. Once open() has succeeded, begin() writes a heading and restarts the clock;
 * the event methods then format their bytes and pass them to line(), which drops everything while
 * no file is open. Two flags carry over between events: whether the last request was masked, and
 * whether masked bytes may still turn up in later input. They decide when a reply or stray bytes
 * are hidden completely.
 */
#include "link/linktrace.h"

#include "link/devicelink.h"
#include "link/linkpaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QString kHidden = QStringLiteral("**");
constexpr int kTimeWidth = 10;

// The first word of the link's verdict on bytes it took as one whole frame (linkexchange.cpp);
// any other verdict ("rejected ...") is about bytes that may be anything.
bool verdictIsWholeFrame(const QString &verdict)
{
    // These words must match the ones finish() and learnCrc() put first in their verdicts; a whole
    // frame under another word would be treated as rejected. "joined crc=checked end=silence"
    // gives "joined", so it counts as whole.
    static const QStringList wholeWords{QStringLiteral("taken"), QStringLiteral("late"), QStringLiteral("joined"),
                                        QStringLiteral("held")};
    return wholeWords.contains(verdict.section(QLatin1Char(' '), 0, 0));
}

QString notRegularFile()
{
    return QCoreApplication::translate("MainWindow", "not a regular file");
}
}

bool TraceMask::hides(int index, int length) const
{
    // Tested before the range, so the last byte can be hidden even when no range is set.
    if (lastByte && index == length - 1)
        return true;
    if (from < 0 || index < from)
        return false;
    // The range is half open, and a negative end runs to the last byte: from 3 to 5 hides bytes 3
    // and 4.
    return to < 0 || index < to;
}

QString LinkTrace::hiddenMarker()
{
    return kHidden;
}

QString LinkTrace::bytesText(const quint8 *bytes, int length, const TraceMask &mask)
{
    QString text;
    text.reserve(length * 3);
    for (int i = 0; i < length; ++i) {
        if (i > 0)
            text += QLatin1Char(' ');
        if (mask.hides(i, length))
            text += kHidden;
        else
            text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

bool LinkTrace::open(const QString &fileName, QString *error)
{
    if (m_file.isOpen())
        m_file.close();
    // Masked traffic of an earlier trace has no bearing on a new one.
    m_hiddenInFlight = false;
    m_lastSentHidden = false;
#ifdef Q_OS_UNIX
    // Opened without blocking, so that a FIFO without a reader is refused instead of holding the
    // operation up, and created owner-only from the start.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(),
                                  O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    // Checks the descriptor rather than the path, so the file examined is the one that was opened.
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        if (error)
            *error = notRegularFile();
        return false;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle, closing m_file also closes the descriptor, so success needs no
    // separate close.
    if (!m_file.open(descriptor, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                     QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = m_file.errorString();
        ::close(descriptor);
        return false;
    }
#else
    m_file.setFileName(fileName);
    const bool existed = m_file.exists();
    if (existed && !QFileInfo(fileName).isFile()) {
        if (error)
            *error = notRegularFile();
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    // Only a file created here gets owner-only rights; an existing one keeps its own.
    if (!existed)
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
    m_clock.start();
    return true;
}

void LinkTrace::begin(const QString &operation, const DeviceLink &link)
{
    if (!isOpen())
        return;
    // Times in the lines that follow count from this heading, not from open().
    m_clock.restart();
    m_hiddenInFlight = false;
    m_lastSentHidden = false;
    const QString kind = link.isSerial() ? QStringLiteral("serial port") : QStringLiteral("USB bridge");
    m_file.write(QStringLiteral("# %1: %2 on \"%3\" (%4, v%5.%6)\n")
                     .arg(QDateTime::currentDateTime().toString(Qt::ISODate), operation, link.name, kind)
                     .arg(link.version / 100)
                     .arg(link.version % 100)
                     .toUtf8());
    m_file.flush();
}

void LinkTrace::line(const QString &direction, const QString &rest)
{
    if (!isOpen())
        return;
    const double ms = double(m_clock.nsecsElapsed()) / 1e6;
    QString text = QStringLiteral("%1 %2").arg(ms, kTimeWidth, 'f', 1).arg(direction);
    if (!rest.isEmpty())
        text += QLatin1Char(' ') + rest;
    m_file.write(text.toUtf8() + '\n');
    // Flushed line by line, so what was logged survives if the program ends abruptly.
    m_file.flush();
}

void LinkTrace::opened(LinkSpeed speed, bool ok)
{
    line(QStringLiteral("open"), ok ? QString::number(baudRateOf(speed)) : QStringLiteral("%1 failed").arg(baudRateOf(speed)));
}

void LinkTrace::closed()
{
    line(QStringLiteral("close"), QString());
}

void LinkTrace::sent(const quint8 *bytes, int length, const TraceMask &mask)
{
    m_lastSentHidden = mask.hidesAnything();
    // Only ever raised here: a plain request does not rule out a late answer to an earlier masked
    // one.
    m_hiddenInFlight = m_hiddenInFlight || m_lastSentHidden;
    line(QStringLiteral(">"), bytesText(bytes, length, mask));
}

void LinkTrace::received(const quint8 *bytes, int length, const TraceMask &mask, const QString &verdict)
{
    const bool whole = verdictIsWholeFrame(verdict);
    // A mask fits one whole frame only: a rejected reply may start inside another frame or hold
    // several, and then the places it names are not where the hidden bytes are.
    const bool hideAll = !whole && (mask.hidesAnything() || m_hiddenInFlight);
    // Updated after hideAll is settled, so this reply is judged by the earlier state. A masked
    // reply raises the flag; a whole plain one clears it only if the last request was plain too.
    // After a masked request, its plain reply therefore leaves the flag set, and the next plain
    // request with a whole plain reply clears it.
    if (mask.hidesAnything())
        m_hiddenInFlight = true;
    else if (whole && !m_lastSentHidden)
        m_hiddenInFlight = false;
    line(QStringLiteral("<"), bytesText(bytes, length, hideAll ? TraceMask::fromByte(0) : mask) + QStringLiteral("  ")
                                  + verdict);
}

void LinkTrace::silence(const QString &verdict)
{
    line(QStringLiteral("<"), QStringLiteral("-  ") + verdict);
}

void LinkTrace::discarded(const quint8 *bytes, int length, bool hide)
{
    // Stray bytes have no known frame start to lay a mask on, so they are hidden entirely or shown
    // entirely.
    line(QStringLiteral("x"), bytesText(bytes, length, hide || m_hiddenInFlight ? TraceMask::fromByte(0) : TraceMask()));
}

void LinkTrace::note(const QString &text)
{
    line(QStringLiteral("#"), text);
}
