#pragma once

#include <QDateTime>
#include <QString>

class AuditDocument;

namespace audit {

// What a keypad says about itself.
struct KeypadIdentification
{
    QString name;
    QString version;
    QString date;
    QString description;
};

// What a lock says about itself, as fixed fields of its identification text.
struct LockIdentification
{
    QString serial;
    QString name;
    QString version;
    QString timeDelay;
    QString openWindow;
};

// Sources above this are the keypad; the others are locks (or an opened file without a source).
constexpr int kHighestLockSource = 16;

// The moment in bytes 0..5 of the identification block, as the computer's clock read it, kept
// as that reading (marked as UTC, never converted). Invalid when the bytes form no date and time.
QDateTime deviceInfoDownloadTime(const quint8 *block);

// The identification text of the block: its 250 text bytes decoded as UTF-8, zero bytes kept as
// U+0000, every character outside ASCII removed. Field positions count characters of this text.
QString identificationText(const quint8 *block);

// Name, version, date and description of a keypad identification text, in its older form
// (version token "vX.YZDESCRIPT", date as written) or its newer one ("v3..." with an 8-character
// version and a yymmdd date shown as 20yy-mm-dd). A text without any 'v' gives empty fields.
KeypadIdentification parseKeypadIdentification(const QString &text);

// The lock fields at their fixed text positions; what lies beyond the text is empty.
LockIdentification parseLockIdentification(const QString &text);

// The two-bit status class of a user status character: 0 installed, 1 disabled, 2 deleted,
// 3 no user.
quint8 userStatusClass(quint8 character);

// Decodes the identification block of a device audit into the document: the download time,
// then for the keypad (source above kHighestLockSource) the keypad texts, else the lock texts and
// the users' status codes, each at its own bit position. The other device's texts stay as they are.
void decodeDeviceInfo(AuditDocument &document, int source);

} // namespace audit
