#include "link/linktrace.h"

#include "link/devicelink.h"
#include "link/linkpaths.h"

#include <QDateTime>

namespace {
const QString kHidden = QStringLiteral("**");
constexpr int kTimeWidth = 10;
}

bool TraceMask::hides(int index, int length) const
{
    if (lastByte && index == length - 1)
        return true;
    if (from < 0 || index < from)
        return false;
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
    m_file.setFileName(fileName);
    const bool existed = m_file.exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = m_file.errorString();
        return false;
    }
    if (!existed)
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_clock.start();
    return true;
}

void LinkTrace::begin(const QString &operation, const DeviceLink &link)
{
    if (!isOpen())
        return;
    m_clock.restart();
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
    m_file.write(QStringLiteral("%1 %2 %3\n").arg(ms, kTimeWidth, 'f', 1).arg(direction, rest).toUtf8());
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
    m_lastHidden = mask.hidesAnything();
    line(QStringLiteral(">"), bytesText(bytes, length, mask));
}

void LinkTrace::received(const quint8 *bytes, int length, const TraceMask &mask, const QString &verdict)
{
    m_lastHidden = m_lastHidden || mask.hidesAnything();
    line(QStringLiteral("<"), bytesText(bytes, length, mask) + QStringLiteral("  ") + verdict);
}

void LinkTrace::silence(const QString &verdict)
{
    line(QStringLiteral("<"), QStringLiteral("-  ") + verdict);
}

void LinkTrace::discarded(const quint8 *bytes, int length, bool hide)
{
    line(QStringLiteral("x"), bytesText(bytes, length, hide ? TraceMask::fromByte(0) : TraceMask()));
}

void LinkTrace::note(const QString &text)
{
    line(QStringLiteral("#"), text);
}
