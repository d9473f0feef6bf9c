#pragma once

#include "link/replyend.h"
#include "link/usbbridgeapi.h"

#include <QSerialPort>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class LinkTrace;

// How the computer sees an interface box.
enum class LinkKind : qint32 {
    UsbBridge = 0,
    SerialPort = 1,
};

// The line speed of an open link: the two bus speeds towards the keypad and locks, and the speed
// of the interface's own commands (the only one with DTR asserted).
enum class LinkSpeed : int {
    Bus2400 = 0,
    Bus9600 = 1,
    Interface19200 = 2,
};

// One interface box found on this computer. A device operation works on the record itself (it
// holds the open handle or port), so records are moved, never copied.
struct DeviceLink
{
    QString name;         // USB: the bridge's product string; serial: the port name
    qint32 index = 0;     // USB: the bridge's device index; serial: position in the port list
    LinkKind kind = LinkKind::UsbBridge;
    qint32 version = 0;   // interface firmware, 100 * major + minor
    UsbBridgeApi::Handle usbHandle = nullptr;    // null while closed
    std::unique_ptr<QSerialPort> serialPort;     // none while closed
    // Serial: the device file when the last open (or the enumeration's probe) was refused for lack
    // of rights to it (DeviceAccess); empty otherwise.
    QString refusedDevice;
    // The stop flag of the operation using the link, if it has one: the commands give up between
    // two attempts once it is set, so a cancel waits for one exchange, not for all its retries.
    const std::atomic<bool> *stop = nullptr;
    // The trace of the operation using the link, when one is recorded.
    LinkTrace *trace = nullptr;
    // What the link has learned, during the operation using it, about each device's replies.
    ReplyCrcs replyCrcs{};
    // How replies end on this link, and what the link has learned of their lengths during the
    // operation using it.
    ReplyEnd replyEnd = defaultReplyEnd();
    LearnedReplies learnedReplies;
    // The speed of the last open.
    LinkSpeed speed = LinkSpeed::Bus9600;

    DeviceLink() = default;
    DeviceLink(DeviceLink &&) = default;
    DeviceLink &operator=(DeviceLink &&) = default;
    DeviceLink(const DeviceLink &) = delete;
    DeviceLink &operator=(const DeviceLink &) = delete;

    bool isSerial() const { return kind == LinkKind::SerialPort; }
    bool stopRequested() const { return stop && stop->load(); }

    // A closed record of the same box. A device worker runs on one of its own, so that a refresh of
    // the interface list, or the window going away, never frees the record it is using.
    DeviceLink closedCopy() const;
};

using DeviceLinkList = std::vector<DeviceLink>;

// One operation's use of a link, from its start to its end: lends the operation's stop flag (so
// that the commands stop between their attempts too) and its trace to the link, and starts with
// nothing learned about the devices' replies.
class LinkRunScope
{
public:
    LinkRunScope(DeviceLink *link, const std::atomic<bool> *stop, LinkTrace *trace = nullptr)
        : m_link(link)
    {
        m_link->stop = stop;
        m_link->trace = trace;
        m_link->replyCrcs.fill(ReplyCrc::Unknown);
        m_link->learnedReplies.clear();
    }
    ~LinkRunScope()
    {
        m_link->stop = nullptr;
        m_link->trace = nullptr;
    }
    LinkRunScope(const LinkRunScope &) = delete;
    LinkRunScope &operator=(const LinkRunScope &) = delete;

private:
    DeviceLink *m_link;
};

// The text of a record in an interface list: "name - vMajor.minor".
QString linkItemText(const DeviceLink &link);
