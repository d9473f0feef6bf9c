#include "replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int kNameAttempts = 64;

// Flushes the written bytes to the disk before the rename makes them the target, so that a crash
// right after the rename cannot leave an empty file under the target's name.
void syncToDisk(const QString &path)
{
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(path);
#endif
}

#ifndef Q_OS_WIN
// While it is written the file is its owner's alone, whatever the umask allows; at the rename a
// new file takes the mode every new file of this user gets, kNewFileMode less the umask.
constexpr mode_t kWritingMode = S_IRUSR | S_IWUSR;
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

// The process's file-creation mask. Linux tells it without changing it; elsewhere it is set and
// put back at once.
mode_t creationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
#endif

// Makes the empty temporary file; false when the name is taken or the folder takes no new file.
// On POSIX systems it is created owner-only, so no one else can open it before it is complete.
bool createOwnerOnly(const QString &path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#else
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              kWritingMode);
    if (handle < 0)
        return false;
    ::close(handle);
    return true;
#endif
}

// Gives the written file the mode it keeps under the target's name: that of the file it replaces,
// or that of any new file of this user. A file system without modes (a FAT memory stick) refuses
// the change, and has nothing to keep apart either, so a refusal is no failure.
void takeFinalMode(const QString &temporary, const QString &target)
{
    if (QFileInfo::exists(target)) {
        QFile::setPermissions(temporary, QFile::permissions(target));
        return;
    }
#ifndef Q_OS_WIN
    ::chmod(QFile::encodeName(temporary).constData(), kNewFileMode & ~creationMask());
#endif
}

bool replace(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                       reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

} // namespace

ReplacingFile::ReplacingFile(const QString &target)
{
    QFileInfo info(target);
    // A link is followed, so that the link stays and the file it names gets the new contents.
    if (info.isSymLink() && !info.symLinkTarget().isEmpty())
        info.setFile(info.symLinkTarget());
    m_target = info.absoluteFilePath();
}

ReplacingFile::~ReplacingFile()
{
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

bool ReplacingFile::open()
{
    const QFileInfo target(m_target);
    if (target.isDir() || (target.exists() && !target.isWritable()))
        return false;
    const QDir folder = target.absoluteDir();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.part")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString path = folder.filePath(name);
        if (createOwnerOnly(path)) {
            m_temporary = path;
            return true;
        }
        // Only a name already taken is worth another try.
        if (!QFileInfo::exists(path))
            return false;
    }
    return false;
}

bool ReplacingFile::commit()
{
    if (m_temporary.isEmpty())
        return false;
    takeFinalMode(m_temporary, m_target);
    syncToDisk(m_temporary);
    if (!replace(m_temporary, m_target))
        return false;
    m_temporary.clear();
    return true;
}
