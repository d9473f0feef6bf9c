#pragma once

#include <QByteArray>
#include <QVersionNumber>

// The version file on the update server: a dotted version number at the start of a short text.
namespace UpdateVersion {

// The most a version file is read to: a version number and a line break, with room to spare.
constexpr qint64 kMaxFileSize = 4096;

// The version the file begins with. The text is read up to its first zero byte, as Latin-1, and
// parsing stops at the first character that is not part of the number, so a trailing line break
// or comment does not matter. A text that does not begin with a digit gives a null version.
QVersionNumber fromVersionFile(const QByteArray &content);

// True when the server's version is greater than ours. Segments compare as integers; when all
// common segments are equal the longer version is the greater (1.3.0.1.0 > 1.3.0.1 > 1.3.0).
// A null server version is never greater.
bool isNewer(const QVersionNumber &server, const QVersionNumber &own);

} // namespace UpdateVersion
