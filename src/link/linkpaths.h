#pragma once

#include "link/devicelink.h"
#include "link/linktransport.h"

// The two paths behind the transport operations; only linktransport.cpp chooses between them.
namespace UsbPath {
// After the first piece of a reply, a read that brings nothing for this long ends it.
constexpr int kEndOfReplyWaitMs = 25;
bool open(DeviceLink &link, LinkSpeed speed);
bool close(DeviceLink &link);
bool purge(DeviceLink &link, bool input, bool output);
int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end);
int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end);
int drainInput(DeviceLink &link, quint8 *buffer, int capacity);
}

namespace SerialPath {
// A wait for more bytes that brings nothing for this long ends the reply.
constexpr int kEndOfReplyWaitMs = 40;
// Applies the line settings of speed to a port that is not open yet.
void configure(QSerialPort &port, LinkSpeed speed);
// DTR asserted only at the interface speed, RTS always released; on an open port.
void setModemLines(QSerialPort &port, LinkSpeed speed);
bool open(DeviceLink &link, LinkSpeed speed);
bool close(DeviceLink &link);
bool purge(DeviceLink &link, bool input, bool output);
int transceive(DeviceLink &link, const quint8 *request, int requestLength, quint8 *reply, int replyCapacity,
               bool noReply, const FrameEnd &end);
int receiveLate(DeviceLink &link, quint8 *buffer, int capacity, int waitMs, const FrameEnd &end);
int drainInput(DeviceLink &link, quint8 *buffer, int capacity);
// After a failed open: the port's device file when the open was refused for lack of rights to it,
// otherwise empty.
QString refusedDevice(const QSerialPort &port);
// Reads everything that arrives until a wait of quietMs brings nothing, at most limit bytes plus
// one piece, or until the bytes are as many as end says make the whole frame; firstWaitMs is the
// wait for the first byte.
QByteArray collectReply(QSerialPort &port, int firstWaitMs, int quietMs, int limit, const FrameEnd &end = {});
}

// Baud rate of a link speed.
qint32 baudRateOf(LinkSpeed speed);
