#pragma once

#include "audit/summaryrules.h"

#include <QCommandLineOption>

struct CliContext;

// --night HH:MM-HH:MM: the night hours of the summary's night-and-weekend rule, shared by the
// commands that make a summary. A function, since commands register it while statics are made.
const QCommandLineOption &nightOption();

// The hours given with --night, or the default night. False (after a usage message) when the
// option does not give two times of the day.
bool nightHoursOption(CliContext &context, audit::NightHours *night);
