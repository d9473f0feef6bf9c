#pragma once

#include "archive/archivelocation.h"
#include "archive/archiverecords.h"

#include <memory>

struct ArchiveConnection;

// Every audit kept, searchable: the archive on a SQLite file or on a PostgreSQL server, behind
// this one class. It keeps each audit's file bytes as they were, with their SHA-256 in a chain
// of hashes in archiving order, and one history of events per device: the events that several
// audits of a device share are stored once.
//
// An Archive is one connection and belongs to the thread that opened it. Every import is one
// transaction, taken with the archive's write lock, so that two importers (two processes, two
// technicians) take turns and the same audit is stored once. Every value reaches the database as
// a bound parameter.
class Archive
{
public:
    // The schema this program writes; an archive of a newer one is not opened.
    static constexpr int kSchemaVersion = 1;
    // The largest file that is taken for an audit: far more than any audit file holds (bytes
    // after an audit's digest are kept as they are, but not without end).
    static constexpr int kMaxFileSize = 1 << 20;

    // Whom an audit is archived by when no technician's name is set: the account's login name.
    static QString accountName();

    Archive();
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    // Connects (creating the SQLite file, or the schema in an empty database, when needed) and
    // brings the schema up to date. The password is used for a server; empty leaves it to libpq.
    bool open(const ArchiveLocation &location, const QString &password, QString *error);
    void close();
    bool isOpen() const;
    const ArchiveLocation &location() const;

    // The devices, by label.
    ArchiveStatus devices(QVector<ArchivedDevice> *devices);
    // The device with this identity, if archived.
    ArchiveStatus findDevice(const ArchiveDevice &device, std::optional<ArchivedDevice> *found);
    // The archived locks with this serial number and the keypads with this identification.
    ArchiveStatus findDevicesByLabel(const QString &label, QVector<ArchivedDevice> *devices);
    ArchiveStatus setSite(qint64 deviceId, const QString &site);

    // The audits of a device, newest archived first.
    ArchiveStatus audits(qint64 deviceId, QVector<ArchivedAudit> *audits);
    // The bytes of an audit as they were added; Failed with an empty error when there is none.
    ArchiveStatus auditContent(qint64 auditId, QByteArray *content);

    // Adds the audit file `fileBytes`. progress may stop it; nothing is then stored.
    ArchiveAddResult add(const QByteArray &fileBytes, const ArchiveAddDetails &details,
                         ArchiveProgress *progress = nullptr);

    // The events that match, newest first; truncated says whether search.limit left some out.
    ArchiveStatus search(const ArchiveSearch &search, QVector<ArchivedEvent> *events, bool *truncated,
                         ArchiveProgress *progress = nullptr);
    // The history of one device: every event its audits brought, once, newest first.
    ArchiveStatus history(qint64 deviceId, QVector<ArchivedEvent> *events, ArchiveProgress *progress = nullptr);

    // Recomputes the chain of hashes over every audit, its bytes and the events it added.
    ArchiveVerifyResult verify(ArchiveProgress *progress = nullptr);

private:
    // Why the archive cannot be used: not opened, or its connection lost.
    QString unavailableText() const;

    std::unique_ptr<ArchiveConnection> d;
};
