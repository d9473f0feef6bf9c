#pragma once

#include "link/securitycodes.h"

#include <QString>

// The security codes in a file only its owner may read, for a machine without a credential store:
//   access=0A1B2C3D
//   ostrel=445566
//   other=A0B0C0
// Blank lines and lines starting with '#' are ignored.
namespace CodesFile {

// A codes file is a few lines; nothing beyond this is read.
constexpr int kMaximumSize = 4096;

// The file the window keeps the codes in when no credential store can be reached:
// "Quorvane/HalvexAudit/securitycodes" in the user's configuration folder. The command-line tool
// reads it too.
QString defaultPath();

// False with error set when the file is missing, a symbolic link, not a regular file, owned by
// someone else, open to its group or to others, larger than kMaximumSize, or malformed. The file
// is opened once; the checks are made on what was opened and the content read through it.
// (Ownership and mode are POSIX notions and checked on POSIX systems only.)
bool read(const QString &fileName, SecurityCodes *codes, QString *error);

// Writes the codes to fileName, readable and writable by its owner only (mode 600), replacing an
// earlier file whole; the folders above it are created when missing.
bool write(const QString &fileName, const SecurityCodes &codes, QString *error);

// True when fileName names anything at all (a dangling symbolic link included).
bool exists(const QString &fileName);

// Removes the file; true when it is gone afterwards, also when there was none.
bool remove(const QString &fileName, QString *error);

} // namespace CodesFile
