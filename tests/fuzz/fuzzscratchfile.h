#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// For code that reads its input from a named file: the input written to one file in a private
// temporary folder, owned by the user and readable by nobody else. The folder goes when the run
// ends normally.
class FuzzScratchFile
{
public:
    explicit FuzzScratchFile(const QString &name) : m_path(folder().filePath(name)) {}

    const QString &path() const { return m_path; }

    void write(const QByteArray &bytes) const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
            || file.write(bytes) != bytes.size())
            std::abort(); // the harness itself failed; nothing to learn from the run
    }

private:
    static QTemporaryDir &folder()
    {
        static QTemporaryDir dir;
        if (!dir.isValid())
            std::abort();
        return dir;
    }

    QString m_path;
};
