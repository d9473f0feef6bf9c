#pragma once

#include <QString>

#include <array>

namespace audit {

// The kinds of event the summary counts. A code may belong to more than one kind (a bolt opened
// on a low battery is an opening and a low-battery event); codes the decoder calls unknown belong
// to none.
enum class EventKind {
    Openings,
    ValidCodes,
    WrongTries,
    TimePenalties,
    SilentAlarms,
    EmergencyOpens,
    TimeDelays,
    ClockChanges,
    PowerAndRestarts,
    LowBattery,
    ConfigurationChanges,
    DeviceFaults,
};
constexpr int kEventKindCount = 12;
constexpr std::array<EventKind, kEventKindCount> kEventKinds = {
    EventKind::Openings,       EventKind::ValidCodes,       EventKind::WrongTries,
    EventKind::TimePenalties,  EventKind::SilentAlarms,     EventKind::EmergencyOpens,
    EventKind::TimeDelays,     EventKind::ClockChanges,     EventKind::PowerAndRestarts,
    EventKind::LowBattery,     EventKind::ConfigurationChanges, EventKind::DeviceFaults,
};

bool isOfKind(EventKind kind, int code);

// The bolt was opened: by a user slot (carried in the value) or by a dynamic user (codes 96..127).
bool isBoltOpening(int code);
// The door sensor saw the door open; it records no user.
bool isDoorOpening(int code);

// The kind's name in files meant for programs ("openings", "valid-codes" ...); never translated.
QString eventKindKey(EventKind kind);
// The kind's name as the summary shows it, in the current language (context "SummaryPage").
QString eventKindName(EventKind kind);

} // namespace audit
