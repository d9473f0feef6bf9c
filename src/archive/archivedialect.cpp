/*
 * Picks the SQL dialect: PostgreSQL for a Postgres location, SQLite for every other kind.
 */
#include "archive/archivedialect.h"

std::unique_ptr<ArchiveDialect> ArchiveDialect::forLocation(const ArchiveLocation &location)
{
    if (location.kind == ArchiveLocation::Kind::Postgres)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}
