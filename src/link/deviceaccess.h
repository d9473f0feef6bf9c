#pragma once

#include <QString>

struct DeviceLink;

// A serial device that this process may not open because it lacks the rights to its device file
// (on a Linux laptop: /dev/ttyUSB0, owned by root and the group "dialout"). The transport notes it
// on the link, and every "Unable to open USB interface" is then followed by one line that names
// the device and says how to get access.
namespace DeviceAccess {

// The Debian package whose device rule gives the logged-in user access to the interface box.
constexpr char kPackageName[] = "quorvane-halvex-audit";

// The device file of a serial port name, as the serial port module opens it: a name that is a
// path stays as it is, a bare name ("ttyUSB0") is a file of /dev (on Windows, the name itself).
QString devicePath(const QString &portName);

// True when the device file exists but this process may not both read and write it. A port that
// failed to open for another reason (in use, unplugged) is not refused.
bool isRefused(const QString &devicePath);

// The group that owns the device file; empty when it is root's group or cannot be told, as
// joining it is then no advice to give.
QString owningGroup(const QString &devicePath);

// The line for a device whose access was refused.
QString hint(const QString &devicePath);

// message, followed on a line of its own by the hint when the link's last open was refused.
QString withHint(const QString &message, const DeviceLink &link);

} // namespace DeviceAccess
