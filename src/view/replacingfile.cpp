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
        QFile file(folder.filePath(name));
        // NewOnly never opens a file that is already there, and it gives the new file the
        // permissions any new file of this user gets.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_temporary = file.fileName();
            return true;
        }
        // Only a name already taken is worth another try.
        if (!QFileInfo::exists(file.fileName()))
            return false;
    }
    return false;
}

bool ReplacingFile::commit()
{
    if (m_temporary.isEmpty())
        return false;
    if (QFileInfo::exists(m_target))
        QFile::setPermissions(m_temporary, QFile::permissions(m_target));
    syncToDisk(m_temporary);
    if (!replace(m_temporary, m_target))
        return false;
    m_temporary.clear();
    return true;
}
