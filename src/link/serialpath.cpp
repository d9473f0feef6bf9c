#include "link/deviceaccess.h"
#include "link/linkpaths.h"
#include "link/linktransport.h"
#include "link/serialportprovider.h"

#include <cstring>

namespace {
constexpr int kWriteWaitMs = 500;
constexpr int kFirstByteWaitMs = kReplyFirstByteWaitMs;
// A device that never stops talking must not hold the worker forever; far above any reply.
constexpr int kMaximumCollected = 64 * 1024;
}

namespace SerialPath {

void setModemLines(QSerialPort &port, LinkSpeed speed)
{
    // Ports without modem lines (e.g. a pseudo-terminal) refuse these; the box only needs them
    // where they exist.
    port.setDataTerminalReady(speed == LinkSpeed::Interface19200);
    port.setRequestToSend(false);
}

void configure(QSerialPort &port, LinkSpeed speed)
{
    port.setBaudRate(baudRateOf(speed), QSerialPort::AllDirections);
    port.setDataBits(QSerialPort::Data8);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setReadBufferSize(0);
}

bool open(DeviceLink &link, LinkSpeed speed)
{
    if (link.serialPort && link.serialPort->isOpen())
        link.serialPort->close();
    link.serialPort.reset();
    link.serialPort = serialPortProvider()->createPort(link.name);
    QSerialPort &port = *link.serialPort;
    configure(port, speed);
    link.refusedDevice.clear();
    if (!port.open(QIODevice::ReadWrite)) {
        link.refusedDevice = refusedDevice(port);
        return false;
    }
    setModemLines(port, speed);
    return true;
}

QString refusedDevice(const QSerialPort &port)
{
    // A port in use by another program also fails with a permission error, but its file is open
    // to us: only a refused file gets the access hint.
    const QString device = DeviceAccess::devicePath(port.portName());
    if (port.error() != QSerialPort::PermissionError || !DeviceAccess::isRefused(device))
        return QString();
    return device;
}

bool close(DeviceLink &link)
{
    if (!link.serialPort)
        return true;
    QSerialPort &port = *link.serialPort;
    if (port.isOpen()) {
        port.setDataTerminalReady(false);
        port.clear(QSerialPort::AllDirections);
        port.flush();
        port.close();
    }
    if (port.isOpen())
        return false;
    link.serialPort.reset();
    return true;
}

bool purge(DeviceLink &link, bool input, bool output)
{
    if (!link.serialPort || !link.serialPort->isOpen())
        return false;
    QSerialPort &port = *link.serialPort;
    bool cleared = true;
    if (input)
        cleared = port.clear(QSerialPort::Input) && cleared;
    if (output)
        cleared = port.clear(QSerialPort::Output) && cleared;
    port.flush();
    return cleared;
}

QByteArray collectReply(QSerialPort &port, int firstWaitMs, int quietMs, int limit, const FrameEnd &end)
{
    QByteArray collected;
    if (port.bytesAvailable() == 0 && !port.waitForReadyRead(firstWaitMs))
        return collected;
    for (;;) {
        const int whole = end ? end(reinterpret_cast<const quint8 *>(collected.constData()), collected.size()) : 0;
        if (whole > 0 && collected.size() >= whole)
            return collected;
        if (collected.size() > limit || (port.bytesAvailable() == 0 && !port.waitForReadyRead(quietMs)))
            return collected;
        // Bytes past the frame stay unread: they answer nothing and go before the next request.
        collected += whole > 0 ? port.read(whole - collected.size()) : port.readAll();
    }
}

int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end)
{
    if (!link.serialPort || !link.serialPort->isOpen() || requestLength < 0)
        return SerialLinkError::Write;
    QSerialPort &port = *link.serialPort;
    if (port.write(reinterpret_cast<const char *>(request), requestLength) != requestLength)
        return SerialLinkError::Write;
    // Without a running event loop the port only sends while we wait; a frame that expects no
    // reply (the wake-up) must still be on the wire before the caller's pause starts.
    port.waitForBytesWritten(kWriteWaitMs);
    if (noReply)
        return 0;

    const QByteArray collected = collectReply(port, kFirstByteWaitMs, kEndOfReplyWaitMs, kMaximumCollected, end);
    if (collected.isEmpty())
        return SerialLinkError::NoReply;
    if (collected.size() > replyCapacity)
        return SerialLinkError::ReplyTooLong;
    std::memcpy(reply, collected.constData(), size_t(collected.size()));
    return collected.size();
}

int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end)
{
    if (!link.serialPort || !link.serialPort->isOpen())
        return SerialLinkError::NoReply;
    const QByteArray collected = collectReply(*link.serialPort, qMax(1, waitMs), kEndOfReplyWaitMs, kMaximumCollected, end);
    if (collected.size() > capacity)
        return SerialLinkError::ReplyTooLong;
    std::memcpy(buffer, collected.constData(), size_t(collected.size()));
    return collected.size();
}

int drainInput(DeviceLink &link, quint8 *buffer, int capacity)
{
    if (!link.serialPort || !link.serialPort->isOpen())
        return 0;
    QSerialPort &port = *link.serialPort;
    port.waitForReadyRead(0);
    const QByteArray arrived = port.read(capacity);
    std::memcpy(buffer, arrived.constData(), size_t(arrived.size()));
    return arrived.size();
}

}
