/*
 * Opens a file for reading after checking what kind of file it is. The POSIX version opens first,
 * tests the descriptor with fstat() and then hands that descriptor to the QFile; the other version
 * tests the name and then opens it. A refusal by these tests leaves the error text untouched, as
 * it is set where a system call or QFile fails.
 */
#include "audit/regularfile.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace RegularFile {

#ifdef Q_OS_UNIX

namespace {

constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

Refusal refusalOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Refusal::Missing;
    // open() reports this for a link refused by O_NOFOLLOW, and also for a path with too many
    // links.
    case ELOOP:
        return Refusal::SymbolicLink;
    default:
        return Refusal::CannotOpen;
    }
}

Refusal check(const struct stat &status, const Requirements &requirements)
{
    if (!S_ISREG(status.st_mode))
        return Refusal::NotRegular;
    if (requirements.ownerOnly && status.st_uid != geteuid())
        return Refusal::OtherOwner;
    // Any single bit is enough to refuse: mode 0640 leaves 040 and fails, 0600 leaves 0 and
    // passes.
    if (requirements.ownerOnly && (status.st_mode & kGroupAndOthers) != 0)
        return Refusal::OthersMayAccess;
    return Refusal::None;
}

} // namespace

Refusal openForReading(QFile &file, const QString &fileName, const Requirements &requirements, QString *error)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (requirements.noFollow)
        flags |= O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), flags);
    if (descriptor < 0) {
        const int openError = errno;
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(openError));
        return refusalOfOpenError(openError);
    }
    struct stat status = {};
    // Stays the result when fstat() fails, since nothing is then known about the file.
    Refusal refusal = Refusal::CannotOpen;
    if (::fstat(descriptor, &status) == 0)
        refusal = check(status, requirements);
    else if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    if (refusal == Refusal::None) {
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        // From here on the QFile owns the descriptor and closes it, so success must return before
        // the close below.
        if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return Refusal::None;
        if (error)
            *error = file.errorString();
        refusal = Refusal::CannotOpen;
    }
    ::close(descriptor);
    return refusal;
}

#else

Refusal openForReading(QFile &file, const QString &fileName, const Requirements &requirements, QString *error)
{
    const QFileInfo info(fileName);
    // Tested before existence, because exists() follows links and a dangling one would be reported
    // as missing.
    if (requirements.noFollow && info.isSymLink())
        return Refusal::SymbolicLink;
    if (!info.exists())
        return Refusal::Missing;
    if (!info.isFile())
        return Refusal::NotRegular;
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return Refusal::CannotOpen;
    }
    return Refusal::None;
}

#endif

} // namespace RegularFile
