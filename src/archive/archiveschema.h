#pragma once

struct ArchiveConnection;
class QString;

// The archive's tables, versioned. Each version is a list of statements that brings an archive
// of the version before to it; an archive records the version it has reached, and opening one
// runs the statements of every later version, in one transaction under the write lock.
namespace ArchiveSchema {

// The version this program brings an archive to.
int latestVersion();

// Brings the archive of `connection` to latestVersion(). An archive of a later version (made by a
// newer program) is refused, unchanged.
bool migrate(const ArchiveConnection &connection, int *version, QString *error);

} // namespace ArchiveSchema
