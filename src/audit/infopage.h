#pragma once

#include "audit/displayformat.h"

#include <QString>
#include <QVector>

class AuditDocument;

namespace audit {

// One row of the users table.
struct UserStatusRow
{
    QString user;   // "Master", "Manager 01", "User 02" ... "User 90"
    QString status; // "Installed", "Disabled" or "Deleted"
};

// Everything the information page shows, ready for its labels and its users table.
struct InfoPageTexts
{
    QString downloadLine; // "Download time and date: " and the formatted download time
    QString keypadDate;
    QString keypadDescription;
    QString keypadName;
    QString keypadVersion;
    QString lockName;
    QString lockSerial;
    QString lockVersion;
    QString timeDelay;
    QString openWindow;
    QVector<UserStatusRow> users;
};

// The status code of a user position: 0 installed, 1 disabled, 2 deleted, and 3 (no row) for a
// byte that holds anything but one of those codes at the position's bit offset.
int userStatusCode(quint8 statusByte, int position);

// "Master", "Manager 01", or "User" and the two-digit position; the words translated.
QString userPositionName(int position);

// The translated status text of codes 0..2; empty for any other code.
QString userStatusText(int code);

// The users table: one row per position 0..90, in order, that holds code 0, 1 or 2.
QVector<UserStatusRow> userStatusRows(const AuditDocument &document);

// The caption "Download time and date: " followed by the time in the date-and-time pattern of the
// options; only the caption when the time is not valid.
QString downloadTimeLine(const QDateTime &downloadTime, const DisplayOptions &options);

// All texts of the information page from the document, in the current language.
InfoPageTexts infoPageTexts(const AuditDocument &document, const DisplayOptions &options);

} // namespace audit
