#pragma once

#include "acquire/core/dallaskeysession.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;
class QTextStream;

namespace DeviceCommand {
class TerminalReport;
}

// What the two Dallas key commands share: how long to wait for a key, and what they say when the
// operation did not end Done.
namespace DallasKeyCommand {

// A plain literal: the commands' registrations build their options during static initialisation.
constexpr char kWaitOption[] = "wait";
QCommandLineOption waitOption();

// The wait limit in milliseconds from --wait SECONDS, or -1 (until a key comes or Ctrl-C) without
// it. False, after a usage message on err, for a value that is not a whole number of seconds from
// 0 to kMaximumWaitSeconds.
constexpr int kMaximumWaitSeconds = 86400;
bool waitLimit(const QCommandLineParser &options, int *milliseconds, QTextStream &err);

// The line for an outcome the operation itself did not report: a cancel or a wait given up.
void reportUnfinished(DallasKeyOutcome outcome, DeviceCommand::TerminalReport &report);

} // namespace DallasKeyCommand
