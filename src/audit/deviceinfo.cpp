#include "audit/deviceinfo.h"

#include "audit/auditdocument.h"
#include "audit/clockreading.h"

#include <QStringList>

#include <algorithm>

namespace audit {

namespace {

// Layout of the identification block.
constexpr int kBlockYearByte = 0; // year - 2000, then month, day, hour, minute, second
constexpr int kBlockMonthByte = 1;
constexpr int kBlockDayByte = 2;
constexpr int kBlockHourByte = 3;
constexpr int kBlockMinuteByte = 4;
constexpr int kBlockSecondByte = 5;
constexpr int kTextOffset = 6;
constexpr int kTextSize = 250;
constexpr int kUserStatusOffset = 85; // one status character per user, inside the text area

// Lock fields: position in the identification text and length.
struct TextField
{
    int position;
    int length;
};
constexpr TextField kLockSerial = {32, 9};
constexpr TextField kLockName = {43, 5};
constexpr TextField kLockVersion = {51, 4};
constexpr TextField kTimeDelay = {57, 2};
constexpr TextField kOpenWindow = {60, 2};

// Keypad version tokens: "vX.YZDESCRIPT" in the older form, "v3xxxxxxx" in the newer one.
constexpr QChar kVersionMark = QLatin1Char('v');
constexpr QChar kNewerFormMark = QLatin1Char('3');
constexpr TextField kOlderVersion = {1, 4};
constexpr TextField kOlderDescription = {5, 8};
constexpr TextField kOlderDate = {0, 8};
constexpr TextField kNewerVersion = {1, 8};
constexpr int kNewerDateLength = 6; // yymmdd
constexpr int kNameTokensWhenFour = 2; // with exactly four tokens the name is two of them

// The device pads its text with zero bytes; they hold places in the text but are not shown.
QString withoutZeros(QString text)
{
    text.remove(QChar(0));
    return text;
}

QString field(const QString &text, TextField field)
{
    return withoutZeros(text.mid(field.position, field.length));
}

// yymmdd as 20yy-mm-dd; a shorter date gets the separators that fit.
QString newerFormDate(const QString &token)
{
    QString date = withoutZeros(token.left(kNewerDateLength));
    if (date.isEmpty())
        return date;
    if (date.size() > 4)
        date.insert(4, QLatin1Char('-'));
    if (date.size() > 2)
        date.insert(2, QLatin1Char('-'));
    return QLatin1String("20") + date;
}

} // namespace

QDateTime deviceInfoDownloadTime(const quint8 *block)
{
    const QDate date(kDeviceBaseYear + block[kBlockYearByte], block[kBlockMonthByte], block[kBlockDayByte]);
    const QTime time(block[kBlockHourByte], block[kBlockMinuteByte], block[kBlockSecondByte]);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString identificationText(const quint8 *block)
{
    const QString decoded =
        QString::fromUtf8(reinterpret_cast<const char *>(block + kTextOffset), kTextSize);
    QString text;
    text.reserve(decoded.size());
    for (QChar c : decoded) {
        if (c.unicode() <= 0x7F)
            text.append(c);
    }
    return text;
}

KeypadIdentification parseKeypadIdentification(const QString &text)
{
    KeypadIdentification keypad;
    const int firstV = text.indexOf(kVersionMark);
    if (firstV < 0)
        return keypad;

    // The zero bytes after a text that the keypad padded with blanks make a token of their own;
    // like an empty token it holds no field.
    QStringList tokens = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    tokens.erase(std::remove_if(tokens.begin(), tokens.end(),
                                [](const QString &token) { return withoutZeros(token).isEmpty(); }),
                 tokens.end());
    const auto token = [&tokens](int index) {
        return index < tokens.size() ? tokens.at(index) : QString();
    };
    int versionToken = 1;
    keypad.name = token(0);
    if (tokens.size() == 4) {
        keypad.name = token(0) + QLatin1Char(' ') + token(1);
        versionToken = kNameTokensWhenFour;
    }
    keypad.name = withoutZeros(keypad.name);

    const QString version = token(versionToken);
    const QString date = token(versionToken + 1);
    if (firstV + 1 < text.size() && text.at(firstV + 1) == kNewerFormMark) {
        keypad.version = field(version, kNewerVersion);
        keypad.date = newerFormDate(date);
    } else {
        keypad.version = field(version, kOlderVersion);
        keypad.description = field(version, kOlderDescription);
        keypad.date = field(date, kOlderDate);
    }
    return keypad;
}

LockIdentification parseLockIdentification(const QString &text)
{
    LockIdentification lock;
    lock.serial = field(text, kLockSerial);
    lock.name = field(text, kLockName);
    lock.version = field(text, kLockVersion);
    lock.timeDelay = field(text, kTimeDelay);
    lock.openWindow = field(text, kOpenWindow);
    return lock;
}

quint8 userStatusClass(quint8 character)
{
    switch (character) {
    case '5':
    case '7':
        return 0;
    case '4':
    case '6':
        return 1;
    case 'C':
    case 'D':
    case 'E':
    case 'F':
        return 2;
    default:
        return AuditDocument::kUserStatusNone;
    }
}

void decodeDeviceInfo(AuditDocument &document, int source)
{
    const quint8 *block = document.deviceInfo.data();
    document.downloadTime = deviceInfoDownloadTime(block);
    const QString text = identificationText(block);
    if (source > kHighestLockSource) {
        const KeypadIdentification keypad = parseKeypadIdentification(text);
        document.keypadName = keypad.name;
        document.keypadVersion = keypad.version;
        document.keypadDate = keypad.date;
        document.keypadDescription = keypad.description;
        return;
    }
    const LockIdentification lock = parseLockIdentification(text);
    document.lockSerial = lock.serial;
    document.lockName = lock.name;
    document.lockVersion = lock.version;
    document.timeDelay = lock.timeDelay;
    document.openWindow = lock.openWindow;
    for (int user = 0; user < AuditDocument::kUserCount; ++user) {
        const quint8 statusClass = userStatusClass(block[kUserStatusOffset + user]);
        document.userStatus[user] =
            quint8(statusClass << AuditDocument::userStatusBitOffset(user));
    }
}

} // namespace audit
