#pragma once

#include <QString>

class QFile;

// Opens files named from outside for reading, refusing anything but a regular file before a byte
// is read: a FIFO, a device or a folder named by mistake must neither block the program nor feed
// it endless data. On POSIX systems the file is opened without blocking and checked on the open
// descriptor, so the file checked is the file read.
namespace RegularFile {

struct Requirements
{
    // Refuse a symbolic link in the last part of the name instead of following it.
    bool noFollow = false;
    // Refuse a file that belongs to another user or that the group or others may access at all.
    // Checked on POSIX systems only.
    bool ownerOnly = false;
};

enum class Refusal {
    None,
    Missing,
    SymbolicLink,
    NotRegular,
    OtherOwner,
    OthersMayAccess,
    CannotOpen,
};

// Opens `file` (named `fileName`) read-only when it meets the requirements. Otherwise the file
// stays closed, the result says why and `error` (when given) holds the system's words for a file
// that could not be opened.
Refusal openForReading(QFile &file, const QString &fileName, const Requirements &requirements,
                       QString *error = nullptr);

} // namespace RegularFile
