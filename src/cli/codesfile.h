#pragma once

#include "link/securitycodes.h"

#include <QString>

// The security codes of a machine without a credential store, in a file only its owner may read:
//   access=0A1B2C3D
//   ostrel=445566
//   other=A0B0C0
// Blank lines and lines starting with '#' are ignored.
namespace CodesFile {

// False with error set when the file is missing, readable or writable by anyone but its owner,
// owned by someone else, or malformed.
bool read(const QString &fileName, SecurityCodes *codes, QString *error);

} // namespace CodesFile
