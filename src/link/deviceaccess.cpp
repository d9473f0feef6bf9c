/*
 * Maps port names to device files, tells a permission refusal from other failures and words the
 * advice for it. withHint starts from the device path noted on the link, and hint looks up the
 * owning group to choose between two texts. Outside Unix no device counts as refused and no group
 * is reported.
 */
#include "link/deviceaccess.h"

#include "link/devicelink.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

namespace DeviceAccess {

QString devicePath(const QString &portName)
{
#ifdef Q_OS_UNIX
    // "ttyUSB0" becomes "/dev/ttyUSB0", while "./port" stays as it is.
    if (portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./"))
        || portName.startsWith(QLatin1String("../")))
        return portName;
    return QLatin1String("/dev/") + portName;
#else
    return portName;
#endif
}

bool isRefused(const QString &devicePath)
{
#ifdef Q_OS_UNIX
    const QByteArray path = devicePath.toLocal8Bit();
    // The effective identity decides what open() may do, so that is the one asked about.
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) == 0)
        return false;
    // errno still belongs to faccessat here. A missing file gives ENOENT and so is not a refusal.
    return errno == EACCES || errno == EPERM;
#else
    Q_UNUSED(devicePath);
    return false;
#endif
}

QString owningGroup(const QString &devicePath)
{
#ifdef Q_OS_UNIX
    struct stat status;
    // Group 0 is treated like a failed stat: both give an empty name.
    if (::stat(devicePath.toLocal8Bit().constData(), &status) != 0 || status.st_gid == 0)
        return QString();
    // sysconf returns -1 when it has no limit to suggest; 16384 bytes are then the starting size.
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    struct group entry;
    struct group *found = nullptr;
    // ERANGE means the entry did not fit, so the buffer doubles and the call repeats. Any other
    // result ends the loop, with found left null if there is no entry.
    while (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // gr_name points into buffer, so it is copied into a QString before the buffer goes.
    return found ? QString::fromLocal8Bit(found->gr_name) : QString();
#else
    Q_UNUSED(devicePath);
    return QString();
#endif
}

QString hint(const QString &devicePath)
{
    // An empty group selects the text without the advice to join one.
    const QString group = owningGroup(devicePath);
    if (group.isEmpty()) {
        return QCoreApplication::translate("DeviceAccess",
                                           "No permission to use %1: install the %2 package and plug the "
                                           "interface in again (its device rule gives the logged-in user access).")
            .arg(devicePath, QLatin1String(kPackageName));
    }
    return QCoreApplication::translate("DeviceAccess",
                                       "No permission to use %1: install the %2 package and plug the interface in "
                                       "again (its device rule gives the logged-in user access), or join the group "
                                       "\"%3\" and log in again.")
        .arg(devicePath, QLatin1String(kPackageName), group);
}

QString withHint(const QString &message, const DeviceLink &link)
{
    // An empty refusedDevice means there is no refusal to explain, and the message passes through
    // unchanged.
    if (link.refusedDevice.isEmpty())
        return message;
    return message + QLatin1Char('\n') + hint(link.refusedDevice);
}

} // namespace DeviceAccess
