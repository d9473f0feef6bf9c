/*
 * Gathers the texts of the information page from an AuditDocument. infoPageTexts() copies the
 * plain fields as they are and adds two derived parts, the download line and the users table. Each
 * table row starts from one status byte: userStatusCode() decodes it, and an accepted code is
 * paired with the words from userPositionName() and userStatusText().
 */
#include "audit/infopage.h"

#include "audit/auditdocument.h"

#include <QCoreApplication>

namespace audit {

namespace {

const char *const kInfoPageContext = "MainWindow";

constexpr int kMasterPosition = 0;
constexpr int kManagerPosition = 1;
constexpr int kPositionDigits = 2;

// The values index kStatusTexts, so the enum and that table must keep the same order.
enum StatusCode { kInstalled = 0, kDisabled = 1, kDeleted = 2 };

const char *const kStatusTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Installed"),
    QT_TRANSLATE_NOOP("MainWindow", "Disabled"),
    QT_TRANSLATE_NOOP("MainWindow", "Deleted"),
};

QString translatedInfoText(const char *text)
{
    return QCoreApplication::translate(kInfoPageContext, text);
}

QString twoDigits(int position)
{
    return QStringLiteral("%1").arg(position, kPositionDigits, 10, QLatin1Char('0'));
}

} // namespace

int userStatusCode(quint8 statusByte, int position)
{
    const int offset = AuditDocument::userStatusBitOffset(position);
    for (int code : {kInstalled, kDisabled, kDeleted}) {
        // The whole byte must match, not just the bits at the offset. With offset 2, byte 8 equals
        // 2 << 2 and means deleted, while 9 and 12 match no code and end in kUserStatusNone.
        if (statusByte == (code << offset))
            return code;
    }
    return AuditDocument::kUserStatusNone;
}

QString userPositionName(int position)
{
    if (position == kMasterPosition)
        return translatedInfoText(QT_TRANSLATE_NOOP("MainWindow", "Master"));
    if (position == kManagerPosition)
        return translatedInfoText(QT_TRANSLATE_NOOP("MainWindow", "Manager")) + QLatin1Char(' ')
               + twoDigits(position);
    return translatedInfoText(QT_TRANSLATE_NOOP("MainWindow", "User")) + QLatin1Char(' ')
           + twoDigits(position);
}

QString userStatusText(int code)
{
    // This test also keeps the index below inside kStatusTexts.
    if (code < kInstalled || code > kDeleted)
        return QString();
    return translatedInfoText(kStatusTexts[code]);
}

QVector<UserStatusRow> userStatusRows(const AuditDocument &document)
{
    QVector<UserStatusRow> rows;
    for (int position = 0; position < AuditDocument::kUserCount; ++position) {
        const int code = userStatusCode(document.userStatus[position], position);
        // Positions without a code are left out, so a row's index in the result is not its user
        // position.
        if (code != AuditDocument::kUserStatusNone)
            rows.append(UserStatusRow{userPositionName(position), userStatusText(code)});
    }
    return rows;
}

QString downloadTimeLine(const QDateTime &downloadTime, const DisplayOptions &options)
{
    return translatedInfoText(QT_TRANSLATE_NOOP("MainWindow", "Download time and date: "))
           + formatDateTime(downloadTime, dateTimePattern(options));
}

InfoPageTexts infoPageTexts(const AuditDocument &document, const DisplayOptions &options)
{
    InfoPageTexts texts;
    texts.downloadLine = downloadTimeLine(document.downloadTime, options);
    texts.keypadDate = document.keypadDate;
    texts.keypadDescription = document.keypadDescription;
    texts.keypadName = document.keypadName;
    texts.keypadVersion = document.keypadVersion;
    texts.lockName = document.lockName;
    texts.lockSerial = document.lockSerial;
    texts.lockVersion = document.lockVersion;
    texts.timeDelay = document.timeDelay;
    texts.openWindow = document.openWindow;
    texts.users = userStatusRows(document);
    return texts;
}

} // namespace audit
