#pragma once

#include <QString>

namespace audit {

// Where the program keeps its files: the folder "Quorvane/HalvexAudit" beside the application's
// own data folder (on Linux ~/.local/share/Quorvane/HalvexAudit), the same for the window and the
// command-line tool.

// The folder that holds the application's own data folder, with a trailing separator. No
// organisation or application name is set, so the data location ends with the executable's name.
QString dataParentFolder();

// The names of the two folder levels below dataParentFolder().
constexpr char kCompanyFolder[] = "Quorvane";
constexpr char kProductFolder[] = "HalvexAudit";

// dataParentFolder() + "Quorvane/HalvexAudit", without a trailing separator.
QString productFolder();

} // namespace audit
