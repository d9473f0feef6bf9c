#pragma once

#include <QString>

// A file written by a library that takes a file name, by way of a temporary file in the target's
// folder: the temporary file takes the target's name only when commit() is called after a
// complete write, so a failed or interrupted write never leaves a damaged file at the target and
// an earlier file there stays as it was. Without a commit the temporary file is removed.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &target);
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Makes the empty temporary file, readable and writable by its owner alone until commit().
    // False when the target cannot be replaced: its folder is missing or takes no new file, or the
    // target is a folder or a file that may not be written.
    bool open();

    // The name to write to, once open() has succeeded.
    QString temporaryPath() const { return m_temporary; }

    // Puts the written file in the target's place, with the permissions of the file it replaces,
    // or those any new file of this user gets.
    bool commit();

private:
    QString m_target;
    QString m_temporary;
};
