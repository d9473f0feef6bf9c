#pragma once

// A file standing for a serial device that this process may not open, as /dev/ttyUSB0 is to a
// user outside its group. Root may open anything, so a root test takes the identity of "nobody"
// while a RefusedAccess lives; anyone else takes the mode bits off the file meanwhile.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

class RefusedDevice
{
public:
    // The file `name` in folder (made open to all, so that only the file refuses, as in /dev),
    // owned by group (root only; others keep their own group). folder's parent, a temporary
    // folder of the test, is opened too, so that the file's owner can be looked up as "nobody".
    RefusedDevice(const QString &folder, const QString &name, gid_t group = 0)
        : m_path(QDir(folder).filePath(name))
    {
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), 0755);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QFile file(m_path);
        m_made = file.open(QIODevice::WriteOnly);
        file.close();
        ::chmod(QFile::encodeName(m_path).constData(), 0600);
        if (::geteuid() == 0)
            m_made = m_made && ::chown(QFile::encodeName(m_path).constData(), 0, group) == 0;
    }

    bool isValid() const { return m_made; }
    QString path() const { return m_path; }

    // The name of the group that owns the file; empty for root's group.
    QString groupName() const
    {
        struct stat status;
        if (::stat(QFile::encodeName(m_path).constData(), &status) != 0 || status.st_gid == 0)
            return QString();
        const struct group *entry = ::getgrgid(status.st_gid);
        return entry ? QString::fromLocal8Bit(entry->gr_name) : QString();
    }

private:
    QString m_path;
    bool m_made = false;
};

class RefusedAccess
{
public:
    static constexpr uid_t kNobody = 65534;

    explicit RefusedAccess(const RefusedDevice &device) : m_path(QFile::encodeName(device.path()))
    {
        if (::geteuid() == 0) {
            m_tookIdentity = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
        } else {
            m_tookMode = ::chmod(m_path.constData(), 0) == 0;
        }
    }

    ~RefusedAccess()
    {
        if (m_tookIdentity) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
        if (m_tookMode)
            ::chmod(m_path.constData(), 0600);
    }

    bool isActive() const { return m_tookIdentity || m_tookMode; }

    RefusedAccess(const RefusedAccess &) = delete;
    RefusedAccess &operator=(const RefusedAccess &) = delete;

private:
    QByteArray m_path;
    bool m_tookIdentity = false;
    bool m_tookMode = false;
};
