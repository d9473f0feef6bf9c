#include "link/linktransport.h"

#include "link/linkpaths.h"
#include "link/linktrace.h"
#include "link/serialportprovider.h"
#include "link/usbbridge.h"

#include <cstring>

namespace {
// The version reply is read into a buffer far larger than it, so that longer answers are seen
// as such (and skipped) rather than failing as too long.
constexpr int kProbeReplyCapacity = 1024;
constexpr int kProbeWriteWaitMs = 1000;
// A box answers its version query within a few milliseconds, but the probe runs on whatever else
// the computer is doing: the reply (and, once begun, the rest of a version reply) is waited for
// as long as a USB device's first byte, so that a busy machine does not lose its box. Only then
// does the quiet window decide that nothing more follows. A silent port costs this wait once.
constexpr int kProbeReplyWaitMs = 500;
constexpr int kProbeQuietMs = 40;
constexpr int kSerialProbeLimit = kProbeReplyCapacity;

qint32 versionFrom(const quint8 *reply)
{
    return 100 * qint32(reply[kVersionMajorByte]) + qint32(reply[kVersionMinorByte]);
}

void appendUsbInterfaces(DeviceLinkList &list)
{
    UsbBridgeApi *bridge = usbBridge();
    quint32 count = 0;
    bridge->getNumDevices(&count);
    for (quint32 index = 0; index < count; ++index) {
        DeviceLink probe;
        probe.index = qint32(index);
        openLink(probe, LinkSpeed::Interface19200);
        quint8 reply[kProbeReplyCapacity];
        const int length = transceive(probe, kVersionQueryFrame, int(sizeof kVersionQueryFrame), reply,
                                      kProbeReplyCapacity, false);
        closeLink(probe);
        if (length != kVersionReplyLength)
            continue;

        char productString[UsbBridgeApi::kProductStringSize];
        std::memset(productString, 0, sizeof productString);
        bridge->getProductString(index, productString, UsbBridgeApi::kProductStringOption);
        DeviceLink found;
        found.name = QString::fromLocal8Bit(productString, int(qstrnlen(productString, sizeof productString)));
        found.index = qint32(index);
        found.kind = LinkKind::UsbBridge;
        found.version = versionFrom(reply);
        list.push_back(std::move(found));
    }
}

// The version reply of the box on portName; empty, with *refused set to the device file, when the
// port may not be opened for lack of rights.
QByteArray probeSerialPort(const QString &portName, QString *refused)
{
    std::unique_ptr<QSerialPort> port = serialPortProvider()->createPort(portName);
    SerialPath::configure(*port, LinkSpeed::Interface19200);
    if (!port->open(QIODevice::ReadWrite)) {
        *refused = SerialPath::refusedDevice(*port);
        return QByteArray();
    }
    SerialPath::setModemLines(*port, LinkSpeed::Interface19200);

    const auto *frame = reinterpret_cast<const char *>(kVersionQueryFrame);
    const int frameLength = int(sizeof kVersionQueryFrame);
    QByteArray reply;
    if (port->write(frame, frameLength) == frameLength) {
        port->waitForBytesWritten(kProbeWriteWaitMs);
        reply = SerialPath::collectReply(*port, kProbeReplyWaitMs, kProbeReplyWaitMs, kVersionReplyLength - 1);
        if (reply.size() >= kVersionReplyLength)
            reply += SerialPath::collectReply(*port, kProbeQuietMs, kProbeQuietMs, kSerialProbeLimit);
    }
    port->close();
    return reply;
}

void appendSerialInterfaces(DeviceLinkList &list)
{
    const QVector<SerialPortEntry> ports = serialPortProvider()->availablePorts();
    for (int position = 0; position < ports.size(); ++position) {
        const SerialPortEntry &entry = ports.at(position);
        if (!entry.hasProductIdentifier || entry.productIdentifier != kInterfaceProductId)
            continue;
        QString refused;
        const QByteArray reply = probeSerialPort(entry.portName, &refused);
        // A box whose port we may not open is listed all the same (its version unknown, 0), so
        // that the operation started on it can say what access is missing.
        if (reply.size() != kVersionReplyLength && refused.isEmpty())
            continue;
        DeviceLink found;
        found.name = entry.portName;
        found.index = position;
        found.kind = LinkKind::SerialPort;
        if (refused.isEmpty())
            found.version = versionFrom(reinterpret_cast<const quint8 *>(reply.constData()));
        found.refusedDevice = refused;
        list.push_back(std::move(found));
    }
}
}

qint32 baudRateOf(LinkSpeed speed)
{
    switch (speed) {
    case LinkSpeed::Bus2400:
        return 2400;
    case LinkSpeed::Bus9600:
        return 9600;
    case LinkSpeed::Interface19200:
        break;
    }
    return 19200;
}

void enumerateInterfaces(DeviceLinkList &list)
{
    list.clear();
    appendUsbInterfaces(list);
    appendSerialInterfaces(list);
}

bool openLink(DeviceLink &link, LinkSpeed speed)
{
    const bool opened = link.isSerial() ? SerialPath::open(link, speed) : UsbPath::open(link, speed);
    link.speed = speed;
    if (link.trace)
        link.trace->opened(speed, opened);
    return opened;
}

bool closeLink(DeviceLink &link)
{
    const bool wasOpen = link.usbHandle || (link.serialPort && link.serialPort->isOpen());
    const bool closed = link.isSerial() ? SerialPath::close(link) : UsbPath::close(link);
    if (link.trace && wasOpen)
        link.trace->closed();
    return closed;
}

bool purgeLink(DeviceLink &link, bool input, bool output)
{
    return link.isSerial() ? SerialPath::purge(link, input, output) : UsbPath::purge(link, input, output);
}

int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end)
{
    return link.isSerial() ? SerialPath::receiveLate(link, buffer, capacity, waitMs, end)
                           : UsbPath::receiveLate(link, buffer, capacity, waitMs, end);
}

int replyQuietMs(const DeviceLink &link)
{
    return link.isSerial() ? SerialPath::kEndOfReplyWaitMs : UsbPath::kEndOfReplyWaitMs;
}

int drainInput(DeviceLink &link, quint8 *buffer, int capacity)
{
    return link.isSerial() ? SerialPath::drainInput(link, buffer, capacity)
                           : UsbPath::drainInput(link, buffer, capacity);
}

void discardInput(DeviceLink &link)
{
    // The USB path's exchange purges its buffers itself before it writes.
    if (link.isSerial())
        purgeLink(link, true, false);
}

int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end)
{
    return link.isSerial() ? SerialPath::transceive(link, request, requestLength, reply, replyCapacity, noReply, end)
                           : UsbPath::transceive(link, request, requestLength, reply, replyCapacity, noReply, end);
}
