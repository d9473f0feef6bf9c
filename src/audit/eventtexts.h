#pragma once

#include "audit/auditevent.h"
#include "audit/displayformat.h"

#include <QString>

#include <array>

namespace audit {

// Whom an event's user column names, by the rules of that column.
enum class EventUserKind {
    None,           // no user (an empty cell)
    Option,         // a configuration option: number is the option
    Master,
    Manager,        // "Manager 01"
    DynamicUnknown, // a dynamic user whose number the audit does not tell
    Dynamic,        // dynamic user number
    User,           // user slot number
};

struct EventUser
{
    EventUserKind kind = EventUserKind::None;
    int number = 0;
};

EventUser eventUser(int code, int value);

// Dynamic users are numbered apart from the user slots: the archive and its searches keep dynamic
// user n as this plus n, as refineEvents does with its values.
constexpr int kDynamicUserNumberBase = 10000;

// The codes and values by which an event names the Master, nobody or a dynamic user, as the
// decoder, the texts and the summary read them.
constexpr int kMasterValue = 0;
constexpr int kNoUserValues[] = {85, 100, 255};
constexpr int kDynamicUserMarker = 93;
constexpr int kDynamicCodesCode = 17; // with the marker value: dynamic codes were enabled
constexpr int kDynamicOpenFirstCode = 96; // 96..127 carry the high bits of a dynamic user
constexpr int kDynamicOpenLastCode = 127;
inline bool isDynamicOpenCode(int code)
{
    return code >= kDynamicOpenFirstCode && code <= kDynamicOpenLastCode;
}

// The user an event names as one number, for searching: 0 the Master, 1 the Manager, n user n,
// kDynamicUserNumberBase + n dynamic user n; -1 when it names no user by number.
int eventUserNumber(int code, int value);

// The texts of the device, user and event columns in the current interface language. Building
// one translates every text once; the rows of a fill then only share the translated strings.
// Build a new one after the language changes. All texts belong to the context "MainWindow".
class EventTexts
{
public:
    EventTexts();

    // "Keypad", "Lock 1", "Lock 2", or "Lock" for any other source.
    const QString &device(quint8 source) const;

    // The user column: option number, Master, Manager 01, dynamic user or user slot.
    QString user(int code, int value) const;
    QString user(const EventUser &user) const;

    // The event column, e.g. "Bolt open (5)".
    QString event(int code, int value) const;

private:
    static constexpr int kCodeCount = 256;

    std::array<QString, 4> m_devices;

    QString m_option;
    QString m_master;
    QString m_manager01;
    QString m_dynamicUser;
    QString m_dynamicUserNumber;
    QString m_userNumber;

    std::array<QString, kCodeCount> m_events;
    QString m_lockInstalledRemoved;
    QString m_dynamicCodesEnabled;
};

// Device text of one source, translated now (for the odd single lookup; fills use EventTexts).
QString deviceText(quint8 source);

// The five cells of one row of the event table.
struct EventRowTexts
{
    QString number;
    QString device;
    QString date;
    QString user;
    QString event;
};

// The rows of the event table for the events in display order: row k is numbered k + 1, the
// date follows the options' date-and-time pattern, the other texts are in the current language.
QVector<EventRowTexts> eventTableRows(const AuditEventList &events, const DisplayOptions &options);

} // namespace audit
