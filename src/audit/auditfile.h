#pragma once

#include "audit/auditdocument.h"

#include <QByteArray>
#include <QString>

// The .aud audit file: one AuditDocument on disk. Two kinds are written: the Dallas kind (type 1,
// the key image) and the device kind (type 4, the device audit with its identification block and
// the time-lock tables). Types 2 and 3 are older device layouts that are still read; every other
// type value is read as a device kind too.
namespace AuditFile {

constexpr quint8 kTypeDallas = 1;
constexpr quint8 kTypeDeviceShortAudit = 2;
constexpr quint8 kTypeDeviceNoFormatByte = 3;
constexpr quint8 kTypeDevice = 4;

constexpr int kDigestSize = 16;
constexpr int kHeaderSize = 3; // type, reserved, label length
constexpr int kShortAuditSize = 45000; // audit block of a type-2 file
constexpr int kSourceSize = 1;          // device kind: the source byte before the audit block
constexpr int kFormatByteSize = 1;      // device kind of type 4 and above: after the tables
// Everything of the device kind between the audit block and the format byte, in file order.
constexpr int kDeviceTablesSize = 3 * AuditDocument::kTimeLockSize + 2 * AuditDocument::kPeriodsSize
        + AuditDocument::kDstTableSize + AuditDocument::kDeviceInfoSize;

// The length byte is read back as a signed number, so a label can hold at most 126 bytes.
constexpr int kMaxLabelUnits = 63;

// Source byte of a device-kind file: what the first row of the event table showed.
constexpr quint8 kSourceNone = 0;
constexpr quint8 kSourceKeypad = 0x7E;
constexpr quint8 kSourceLock = 1;

constexpr int kDallasFileSize = 8211;   // with an empty label
constexpr int kDeviceFileSize = 131248; // with an empty label

// "File not valid" in the current language: what the user is told when a file is rejected.
QString notValidMessage();

// The largest file the reader ever needs to look at; anything after it is ignored.
int maxMeaningfulSize();

// The source byte to store for an event table: none when it is empty, the keypad when the device
// cell of its first row reads the (translated) keypad name, a lock otherwise.
quint8 sourceForTable(int rowCount, const QString &firstRowDevice, const QString &keypadText);

// The label as it is stored: cut to kMaxLabelUnits UTF-16 code units (one fewer for a label that
// starts with U+FEFF or U+FFFE, which is written behind a byte-order mark), never inside a
// surrogate pair.
QString storableLabel(const QString &label);

// The file bytes of `document`: the device kind when fromDevice is set, the Dallas kind otherwise.
QByteArray write(const AuditDocument &document, const QString &label, quint8 source);

struct ReadResult
{
    bool valid = false;          // the layout was complete enough and the digest matched
    bool typeRead = false;
    quint8 type = 0;
    QString label;               // the stored download-date label text
    bool sourceRead = false;     // device kind: the source byte was present
    quint8 source = 0;
    bool formatByteRead = false; // device kind of type 4 and above
    bool notRegularFile = false; // refused unread: a FIFO, a device, a folder

    bool isDallas() const { return typeRead && type == kTypeDallas; }
    // decodeDeviceInfo takes the source byte as a signed number, 0 when the file has none.
    int infoSource() const { return sourceRead ? int(qint8(source)) : 0; }
    // decodeDeviceEvents runs only for a source byte that is present and not 0.
    bool hasEventSource() const { return sourceRead && source != 0; }
};

// Clears `document` and fills it from `bytes`. When the file is rejected the document stays in
// its empty state; fromDevice follows the type byte as soon as there is one, valid or not.
// Only the raw blocks are filled: running the decoders is the caller's job.
ReadResult read(const QByteArray &bytes, AuditDocument &document);

// read() on the file's content; a file that cannot be opened, and anything that is not a regular
// file (a FIFO or a device would block or never end), is rejected like a damaged one.
ReadResult readFile(const QString &fileName, AuditDocument &document);

// Writes `bytes` so that the target is either replaced whole or left as it was. On failure
// `error` (when given) says why.
bool writeFile(const QString &fileName, const QByteArray &bytes, QString *error = nullptr);

} // namespace AuditFile
