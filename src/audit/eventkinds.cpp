/*
 * Sorts event codes into the kinds of a summary and gives each kind its key and translated name.
 * One table holds codes, keys and names; the code ranges are expanded once into a bit set per
 * kind, which makes a membership test a single bit lookup. Kinds may overlap: code 7 counts both
 * as an opening and as low battery. Bolt and door openings are told apart by separate tests that
 * do not read the table.
 */
#include "audit/eventkinds.h"

#include "audit/eventtexts.h"

#include <QCoreApplication>

#include <bitset>

namespace audit {

namespace {

constexpr int kCodeCount = 256;

// Both ends belong to the range, so a single code is written with first equal to last, as in {5,
// 5}.
struct CodeRange
{
    int first;
    int last;
};

// The name is only marked for translation here and stays in the source language; eventKindName
// translates it at each call, so it follows the current translator.
struct KindCodes
{
    EventKind kind;
    const char *key;
    const char *name;
    std::initializer_list<CodeRange> codes;
};

// Codes by kind, as the event texts name them. Configuration changes leave out the codes between
// them that the decoder knows no meaning of (39, 66, 67, 69, 70).
const KindCodes kKindCodes[] = {
    {EventKind::Openings, "openings", QT_TRANSLATE_NOOP("SummaryPage", "Openings"),
     {{5, 5}, {7, 7}, {96, 127}, {160, 160}, {164, 164}}},
    {EventKind::ValidCodes, "valid-codes", QT_TRANSLATE_NOOP("SummaryPage", "Valid codes"), {{1, 2}}},
    {EventKind::WrongTries, "wrong-tries", QT_TRANSLATE_NOOP("SummaryPage", "Wrong tries"), {{245, 245}}},
    {EventKind::TimePenalties, "time-penalties", QT_TRANSLATE_NOOP("SummaryPage", "Time penalties"),
     {{246, 246}}},
    {EventKind::SilentAlarms, "silent-alarms", QT_TRANSLATE_NOOP("SummaryPage", "Silent alarms"),
     {{12, 12}}},
    {EventKind::EmergencyOpens, "emergency-opens", QT_TRANSLATE_NOOP("SummaryPage", "Emergency opens"),
     {{22, 22}}},
    {EventKind::TimeDelays, "time-delays", QT_TRANSLATE_NOOP("SummaryPage", "Time delays started"),
     {{8, 8}, {10, 11}}},
    {EventKind::ClockChanges, "clock-changes", QT_TRANSLATE_NOOP("SummaryPage", "Clock changes"),
     {{51, 51}, {224, 224}}},
    {EventKind::PowerAndRestarts, "power-restarts", QT_TRANSLATE_NOOP("SummaryPage", "Power and restarts"),
     {{240, 242}, {250, 250}, {254, 255}}},
    {EventKind::LowBattery, "low-battery", QT_TRANSLATE_NOOP("SummaryPage", "Low battery"),
     {{6, 7}, {14, 14}, {26, 26}, {248, 248}}},
    {EventKind::ConfigurationChanges, "configuration-changes",
     QT_TRANSLATE_NOOP("SummaryPage", "Configuration and user changes"),
     {{3, 3}, {16, 19}, {38, 38}, {40, 41}, {52, 56}, {64, 65}, {68, 68}, {71, 76}}},
    {EventKind::DeviceFaults, "device-faults", QT_TRANSLATE_NOOP("SummaryPage", "Device faults"),
     {{15, 15}, {30, 30}, {162, 163}, {166, 166}, {225, 225}, {244, 244}}},
};

constexpr int kBoltOpen = 5;
constexpr int kBoltOpenLowBattery = 7;
constexpr int kDoorOpenedReed = 160;
constexpr int kDoorOpenedReed2 = 164;

using CodeSet = std::bitset<kCodeCount>;

// Built on the first call and only read afterwards. The kind's numeric value is the index, so the
// enumerators must run from 0 to kEventKindCount - 1; the order of the table rows does not matter.
const std::array<CodeSet, kEventKindCount> &codeSets()
{
    static const std::array<CodeSet, kEventKindCount> sets = [] {
        std::array<CodeSet, kEventKindCount> made;
        for (const KindCodes &entry : kKindCodes) {
            for (const CodeRange &range : entry.codes) {
                for (int code = range.first; code <= range.last; ++code)
                    made[std::size_t(entry.kind)].set(std::size_t(code));
            }
        }
        return made;
    }();
    return sets;
}

const KindCodes &entryOf(EventKind kind)
{
    for (const KindCodes &entry : kKindCodes) {
        if (entry.kind == kind)
            return entry;
    }
    // Reached only for a kind that has no row; the first row then stands in, so the reference is
    // valid.
    return kKindCodes[0];
}

} // namespace

// A new kind needs its own row before this compiles. Only the number of rows is compared, so keep
// exactly one row per kind.
static_assert(sizeof(kKindCodes) / sizeof(kKindCodes[0]) == kEventKindCount);

bool isOfKind(EventKind kind, int code)
{
    // The range test must come first, because bitset::test throws for a position outside the set.
    // Codes such as -1 or 256 belong to no kind.
    return code >= 0 && code < kCodeCount && codeSets()[std::size_t(kind)].test(std::size_t(code));
}

bool isBoltOpening(int code)
{
    return code == kBoltOpen || code == kBoltOpenLowBattery
        || isDynamicOpenCode(code);
}

bool isDoorOpening(int code)
{
    return code == kDoorOpenedReed || code == kDoorOpenedReed2;
}

QString eventKindKey(EventKind kind)
{
    return QLatin1String(entryOf(kind).key);
}

QString eventKindName(EventKind kind)
{
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
    // no translation and returns the source text.
    return QCoreApplication::translate("SummaryPage", entryOf(kind).name);
}

} // namespace audit
