#pragma once

#include <QString>
#include <QStringList>

// The audit file named on the window's command line, as a desktop's "open with" or a double-click
// on an .aud file passes it: the first argument after the program that is not an option (Qt's own
// options are gone by then), or the first one after "--". Relative names are made absolute
// against the current folder. Empty when none is named.
QString commandLineAuditFile(const QStringList &arguments);
