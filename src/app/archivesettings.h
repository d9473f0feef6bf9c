#pragma once

#include "archive/archivelocation.h"

#include <QString>

// The archive's settings in Settings.ini. The password of a server is never among them: it is kept
// in the credential store under the location's credentialName().
namespace ArchiveSettings {

// The archive chosen in the archive dialog: the default SQLite file when none was chosen (or the
// stored address is not one), with the stored TLS mode.
ArchiveLocation location();
void storeLocation(const ArchiveLocation &location);

bool autoAdd();
void storeAutoAdd(bool on);

// The name audits are archived under: the one set in the archive dialog, else the account's.
QString technician();
// An empty name goes back to the account's.
void storeTechnician(const QString &name);

} // namespace ArchiveSettings
