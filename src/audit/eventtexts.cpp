/*
 * Turns the numbers of an audit event (source, code and value) into the words of the event table.
 * eventUser() first sorts a code and value into an EventUser; the user texts, the search number of
 * eventUserNumber() and the cache in eventTableRows() all rest on that one decision. EventTexts
 * translates its stored strings once, in its constructor, and its methods then pick or number
 * them. The order of the tests in eventUser() and EventTexts::event() is part of the rules, since
 * special cases must win over general ones.
 */
#include "audit/eventtexts.h"

#include "audit/clockpattern.h"

#include <QCoreApplication>
#include <QHash>

namespace audit {

namespace {

// Qt looks a translation up by context and source text, so this must equal the literal in each
// QT_TRANSLATE_NOOP below; with another value the lookups would miss and return the source text.
const char *const kEventTextsContext = "MainWindow";

constexpr quint8 kLock1Address = 1;
constexpr quint8 kLock2Address = 2;

// Device texts, indexed by deviceKind().
const char *const kDeviceTexts[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Keypad"),
    QT_TRANSLATE_NOOP("MainWindow", "Lock 1"),
    QT_TRANSLATE_NOOP("MainWindow", "Lock 2"),
    QT_TRANSLATE_NOOP("MainWindow", "Lock"),
};

// Only the keypad and the first two lock addresses are named apart; the rest are "Lock".
int deviceKind(quint8 source)
{
    // The result indexes both kDeviceTexts and EventTexts::m_devices, so a further kind needs a
    // text in the one and a larger size in the other.
    switch (source) {
    case KEYPAD_ADDRESS: return 0;
    case kLock1Address: return 1;
    case kLock2Address: return 2;
    default: return 3;
    }
}

// Codes whose user column names a configuration option rather than a user.
constexpr int kOptionCodes[] = {64, 65, 75, 76};
// Codes that concern no user at all.
constexpr int kUserlessCodes[] = {52, 54, 55, 61, 62, 68, 71, 73};

constexpr int kManagerValue = 1;
constexpr int kCodeChangedCode = 3;   // with kLockInstalledValue: a lock was installed or removed
constexpr int kLockInstalledValue = 100;

constexpr int kUserDigits = 2;
constexpr int kDynamicUserDigits = 4;

struct EventTextRange
{
    // Both ends are included and must lie in 0..255, because the EventTexts constructor writes
    // m_events at these indexes without a check.
    int first;
    int last;
    // Source text, translated later; its %1 receives the event code, not the value.
    const char *text;
};

// Event texts by code; codes in no range are unknown.
const EventTextRange kEventTexts[] = {
    {1, 2, QT_TRANSLATE_NOOP("MainWindow", "Valid code (%1)")},
    {3, 3, QT_TRANSLATE_NOOP("MainWindow", "Code changed (%1)")},
    {4, 4, QT_TRANSLATE_NOOP("MainWindow", "Motor in open position (bolt not open) (%1)")},
    {5, 5, QT_TRANSLATE_NOOP("MainWindow", "Bolt open (%1)")},
    {6, 6, QT_TRANSLATE_NOOP("MainWindow", "Motor in open position (low battery - bolt not open) (%1)")},
    {7, 7, QT_TRANSLATE_NOOP("MainWindow", "Bolt open (low battery) (%1)")},
    {8, 8, QT_TRANSLATE_NOOP("MainWindow", "Time delay started (%1)")},
    {9, 9, QT_TRANSLATE_NOOP("MainWindow", "Open window started (%1)")},
    {10, 10, QT_TRANSLATE_NOOP("MainWindow", "Variable time delay started (%1)")},
    {11, 11, QT_TRANSLATE_NOOP("MainWindow", "Absolute time delay started (%1)")},
    {12, 12, QT_TRANSLATE_NOOP("MainWindow", "Valid code with silent alarm (%1)")},
    {13, 13, QT_TRANSLATE_NOOP("MainWindow", "Remote block (%1)")},
    {14, 14, QT_TRANSLATE_NOOP("MainWindow", "Low battery detected during opening (%1)")},
    {15, 15, QT_TRANSLATE_NOOP("MainWindow", "Motor timeout (%1)")},
    {16, 16, QT_TRANSLATE_NOOP("MainWindow", "User enabled (%1)")},
    {17, 17, QT_TRANSLATE_NOOP("MainWindow", "User installed (%1)")},
    {18, 18, QT_TRANSLATE_NOOP("MainWindow", "User disabled (%1)")},
    {19, 19, QT_TRANSLATE_NOOP("MainWindow", "User deleted (%1)")},
    {21, 21, QT_TRANSLATE_NOOP("MainWindow", "Pre-setup ended (%1)")},
    {22, 22, QT_TRANSLATE_NOOP("MainWindow", "Emergency open (%1)")},
    {25, 25, QT_TRANSLATE_NOOP("MainWindow", "Motor closing (%1)")},
    {26, 26, QT_TRANSLATE_NOOP("MainWindow", "Motor closing (low battery) (%1)")},
    {30, 30, QT_TRANSLATE_NOOP("MainWindow", "Motor timeout (%1)")},
    {38, 38, QT_TRANSLATE_NOOP("MainWindow", "Closing mode changed (%1)")},
    {40, 40, QT_TRANSLATE_NOOP("MainWindow", "Immediate time lock activated (%1)")},
    {41, 41, QT_TRANSLATE_NOOP("MainWindow", "Time delay and open window changed (%1)")},
    {49, 49, QT_TRANSLATE_NOOP("MainWindow", "Block function activated (%1)")},
    {50, 50, QT_TRANSLATE_NOOP("MainWindow", "Unblock function activated (%1)")},
    {51, 51, QT_TRANSLATE_NOOP("MainWindow", "Time and date changed (%1)")},
    {52, 52, QT_TRANSLATE_NOOP("MainWindow", "Weekly time lock changed (%1)")},
    {53, 53, QT_TRANSLATE_NOOP("MainWindow", "ORVIK Dallas key installed/changed (%1)")},
    {54, 54, QT_TRANSLATE_NOOP("MainWindow", "Lock installed (%1)")},
    {55, 55, QT_TRANSLATE_NOOP("MainWindow", "Lock removed (%1)")},
    {56, 56, QT_TRANSLATE_NOOP("MainWindow", "DST mode changed (%1)")},
    {58, 58, QT_TRANSLATE_NOOP("MainWindow", "Menu access (%1)")},
    {59, 59, QT_TRANSLATE_NOOP("MainWindow", "Access to block/unblock function (%1)")},
    {61, 61, QT_TRANSLATE_NOOP("MainWindow", "PC-Link enabled (%1)")},
    {62, 62, QT_TRANSLATE_NOOP("MainWindow", "PC-Link disabled (%1)")},
    {64, 64, QT_TRANSLATE_NOOP("MainWindow", "Configuration changed (%1)")},
    {65, 65, QT_TRANSLATE_NOOP("MainWindow", "Configuration changed remotely (%1)")},
    {68, 68, QT_TRANSLATE_NOOP("MainWindow", "Closing periods changed (%1)")},
    {71, 71, QT_TRANSLATE_NOOP("MainWindow", "Opening periods changed (%1)")},
    {72, 72, QT_TRANSLATE_NOOP("MainWindow", "One-time access activation (%1)")},
    {73, 73, QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes activated with software (%1)")},
    {74, 74, QT_TRANSLATE_NOOP("MainWindow", "Temporary time lock extension changed (%1)")},
    {75, 75, QT_TRANSLATE_NOOP("MainWindow", "Configuration changed (%1)")},
    {76, 76, QT_TRANSLATE_NOOP("MainWindow", "Configuration changed remotely (%1)")},
    {96, 127, QT_TRANSLATE_NOOP("MainWindow", "Bolt open (%1)")},
    {160, 160, QT_TRANSLATE_NOOP("MainWindow", "Door opened (REED sensor) (%1)")},
    {161, 161, QT_TRANSLATE_NOOP("MainWindow", "Door closed (REED sensor) (%1)")},
    {162, 162, QT_TRANSLATE_NOOP("MainWindow", "Motor not connected (%1)")},
    {163, 163, QT_TRANSLATE_NOOP("MainWindow", "Motor shorted (%1)")},
    {164, 164, QT_TRANSLATE_NOOP("MainWindow", "Door opened (REED2 sensor) (%1)")},
    {165, 165, QT_TRANSLATE_NOOP("MainWindow", "Door closed (REED2 sensor) (%1)")},
    {166, 166, QT_TRANSLATE_NOOP("MainWindow", "Motor blocked (%1)")},
    {167, 167, QT_TRANSLATE_NOOP("MainWindow", "Photocell position C (%1)")},
    {168, 168, QT_TRANSLATE_NOOP("MainWindow", "Photocell position M (%1)")},
    {169, 169, QT_TRANSLATE_NOOP("MainWindow", "Photocell position A (%1)")},
    {224, 224, QT_TRANSLATE_NOOP("MainWindow", "Time and date changed (%1)")},
    {225, 225, QT_TRANSLATE_NOOP("MainWindow", "RTC error (%1)")},
    {240, 241, QT_TRANSLATE_NOOP("MainWindow", "Power re-enabled (%1)")},
    {242, 242, QT_TRANSLATE_NOOP("MainWindow", "CPU restart (%1)")},
    {244, 244, QT_TRANSLATE_NOOP("MainWindow", "Firmware error (%1)")},
    {245, 245, QT_TRANSLATE_NOOP("MainWindow", "Wrong try (%1)")},
    {246, 246, QT_TRANSLATE_NOOP("MainWindow", "Time penalty (%1)")},
    {247, 247, QT_TRANSLATE_NOOP("MainWindow", "Count stopped (%1)")},
    {248, 248, QT_TRANSLATE_NOOP("MainWindow", "Bolt closed (low battery) (%1)")},
    {249, 249, QT_TRANSLATE_NOOP("MainWindow", "Bolt closed (%1)")},
    {250, 250, QT_TRANSLATE_NOOP("MainWindow", "Lock reset (%1)")},
    {254, 254, QT_TRANSLATE_NOOP("MainWindow", "Lock initial reset (%1)")},
    {255, 255, QT_TRANSLATE_NOOP("MainWindow", "Memories and RTC initialization (%1)")},
};

const char *const kUnknownEvent = QT_TRANSLATE_NOOP("MainWindow", "Unknown (%1)");

// Uses the translators installed at the time of the call, which is why the static tables hold
// source texts and not finished strings.
QString translatedEventText(const char *text)
{
    return QCoreApplication::translate(kEventTextsContext, text);
}

template <std::size_t N>
bool isOneOf(int value, const int (&set)[N])
{
    for (int member : set) {
        if (member == value)
            return true;
    }
    return false;
}

// The digits are a least width, filled with zeros: 7 with two digits gives "07", 261 with four
// gives "0261", and 123 with two stays "123".
QString padded(const QString &pattern, int number, int digits)
{
    return pattern.arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace

// Event texts are finished here with their code filled in, while the option and numbered user
// patterns keep their %1 for the number that user() supplies.
EventTexts::EventTexts()
    : m_option(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Option %1")))
    , m_master(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Master")))
    , m_manager01(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Manager")) + QLatin1String(" 01"))
    , m_dynamicUser(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Dynamic user")))
    , m_dynamicUserNumber(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Dynamic user %1")))
    , m_userNumber(translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "User %1")))
{
    for (std::size_t kind = 0; kind < m_devices.size(); ++kind)
        m_devices[kind] = translatedEventText(kDeviceTexts[kind]);
    const QString unknown = translatedEventText(kUnknownEvent);
    // Every code first gets the unknown text, so gaps between the ranges, such as 20 or 63, read
    // "Unknown (20)" or "Unknown (63)". The loop over the ranges must come second, or this one
    // would overwrite their texts.
    for (int code = 0; code < kCodeCount; ++code)
        m_events[code] = unknown.arg(code);
    for (const EventTextRange &range : kEventTexts) {
        const QString text = translatedEventText(range.text);
        for (int code = range.first; code <= range.last; ++code)
            m_events[code] = text.arg(code);
    }
    // This text and the next depend on the value as well as the code, so they cannot sit in
    // m_events, which is indexed by code alone.
    m_lockInstalledRemoved =
        translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Lock installed/removed (%1)"))
            .arg(kCodeChangedCode);
    m_dynamicCodesEnabled =
        translatedEventText(QT_TRANSLATE_NOOP("MainWindow", "Dynamic codes enabled (%1)"))
            .arg(kDynamicCodesCode);
}

// The reference points into this object and must not outlive it.
const QString &EventTexts::device(quint8 source) const
{
    return m_devices[deviceKind(source)];
}

QString EventTexts::user(int code, int value) const
{
    return user(eventUser(code, value));
}

// Takes a user already decoded, so that eventTableRows() can decode once and use the result as its
// cache key too.
QString EventTexts::user(const EventUser &user) const
{
    switch (user.kind) {
    case EventUserKind::None: return QString();
    case EventUserKind::Option: return m_option.arg(user.number);
    case EventUserKind::Master: return m_master;
    case EventUserKind::Manager: return m_manager01;
    case EventUserKind::DynamicUnknown: return m_dynamicUser;
    case EventUserKind::Dynamic: return padded(m_dynamicUserNumber, user.number, kDynamicUserDigits);
    case EventUserKind::User: return padded(m_userNumber, user.number, kUserDigits);
    }
    return QString();
}

// The first rule that fits decides: rules about the code alone come first, then special values,
// then numbers. For a code without rules of its own, value 5 is user 5 and value 10007 is dynamic
// user 7.
EventUser eventUser(int code, int value)
{
    // Must come before the value rules: for code 64 the value 0 means option 0 and not the Master,
    // and 1 means option 1 and not the Manager.
    if (isOneOf(code, kOptionCodes))
        return {EventUserKind::Option, value};
    if (isOneOf(code, kUserlessCodes))
        return {};
    if (value == kMasterValue)
        return {EventUserKind::Master, kMasterValue};
    if (value == kManagerValue)
        return {EventUserKind::Manager, kManagerValue};
    if (isOneOf(value, kNoUserValues))
        return {};
    // Tested before the slot rule, which would otherwise make "User 93" of the marker. With
    // kDynamicCodesCode the same value names the Master, in step with event(), which has a text of
    // its own for that pair.
    if (value == kDynamicUserMarker)
        return code == kDynamicCodesCode ? EventUser{EventUserKind::Master, kMasterValue}
                                         : EventUser{EventUserKind::DynamicUnknown, 0};
    // The low five bits of the code are the high part of the number and the value is the low part:
    // code 97 with value 5 gives 1 * 256 + 5 = 261, shown as "Dynamic user 0261".
    if (isDynamicOpenCode(code))
        return {EventUserKind::Dynamic, (code % 32) * 256 + value};
    if (value <= kDynamicUserNumberBase)
        return {EventUserKind::User, value};
    return {EventUserKind::Dynamic, value - kDynamicUserNumberBase};
}

// Puts slots and dynamic users on one number line. Adding the base back makes both forms of a
// dynamic user agree: code 97 with value 5 gives 10261, and so does an ordinary code with value
// 10261.
int eventUserNumber(int code, int value)
{
    const EventUser user = eventUser(code, value);
    switch (user.kind) {
    case EventUserKind::Master:
    case EventUserKind::Manager:
    case EventUserKind::User:
        return user.number;
    case EventUserKind::Dynamic:
        return kDynamicUserNumberBase + user.number;
    // An option number must not pass for a user, so option 5 gives -1, as do an event without a
    // user and a dynamic user of unknown number.
    default:
        return -1;
    }
}

QString EventTexts::event(int code, int value) const
{
    // The pairs with a meaning of their own are tested before the table, which would give "Code
    // changed (3)" here and "User installed (17)" for the next pair.
    if (code == kCodeChangedCode && value == kLockInstalledValue)
        return m_lockInstalledRemoved;
    if (code == kDynamicCodesCode && value == kDynamicUserMarker)
        return m_dynamicCodesEnabled;
    // m_events has no entry for such a code, so the text is made on the spot, e.g. "Unknown
    // (300)", in the language current at the call and not that of construction.
    if (code < 0 || code >= kCodeCount)
        return translatedEventText(kUnknownEvent).arg(code);
    return m_events[code];
}

QString deviceText(quint8 source)
{
    return translatedEventText(kDeviceTexts[deviceKind(source)]);
}

QVector<EventRowTexts> eventTableRows(const AuditEventList &events, const DisplayOptions &options)
{
    const EventTexts texts;
    const ClockPattern dates(dateTimePattern(options));
    // A trail names a few hundred users in thousands of events: each user's text is made once
    // and shared by its rows.
    QHash<quint64, QString> users;
    QVector<EventRowTexts> rows;
    rows.reserve(events.size());
    for (int k = 0; k < events.size(); ++k) {
        const AuditEvent &event = events.at(k);
        const EventUser user = eventUser(event.code, event.value);
        // The kind takes the upper 32 bits and the number the lower, so dynamic user 7 and user 7
        // get different keys. The cast to quint32 keeps a negative number from spreading its sign
        // bits into the kind.
        const quint64 userKey = (quint64(user.kind) << 32) | quint32(user.number);
        auto userText = users.constFind(userKey);
        // An insert may rehash and invalidate older iterators, so userText takes the iterator it
        // returns and is read before the next insert.
        if (userText == users.cend())
            userText = users.insert(userKey, texts.user(user));
        // A label carried by the event itself wins over the text of its source address.
        rows.append(EventRowTexts{QString::number(k + 1),
                                  event.deviceLabel.isEmpty() ? texts.device(event.source) : event.deviceLabel,
                                  dates.text(event.time),
                                  *userText,
                                  texts.event(event.code, event.value)});
    }
    return rows;
}

} // namespace audit
