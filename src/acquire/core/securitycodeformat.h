#pragma once

#include "link/securitycodes.h"

#include <QByteArray>
#include <QString>

// How the security codes are kept in the credential store and typed by the technician. Nothing
// here turns them into displayable text.
namespace SecurityCodeFormat {

// Access code, Ostrel identification code, other identification code, back to back.
constexpr int kPackedSize = int(sizeof(AccessCode) + 2 * sizeof(IdentificationCode));

QByteArray pack(const SecurityCodes &codes);
// False (and codes wiped) unless data holds exactly kPackedSize bytes.
bool unpack(const QByteArray &data, SecurityCodes *codes);

// Parses the three codes from hexadecimal text (8, 6 and 6 digits; spaces and colons between
// digit pairs are allowed). False, with codes untouched, when any of them is malformed.
bool parse(const QString &access, const QString &ostrel, const QString &other, SecurityCodes *codes);

// Overwrites the codes with zeros, so that copies do not linger longer than their use.
void wipe(SecurityCodes *codes);

} // namespace SecurityCodeFormat
