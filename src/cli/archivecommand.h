#pragma once

#include "archive/archive.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

struct CliContext;

// What the subcommands of `archive` share: the archive named by --database (and reached as --tls
// says), its events as CSV, and Ctrl-C as Cancel for the long ones.
namespace ArchiveCommand {

// The options of every subcommand; each subcommand checks that it was given only its own.
QList<QCommandLineOption> options();

const QString kDatabase = QStringLiteral("database");
const QString kTls = QStringLiteral("tls");
const QString kSite = QStringLiteral("site");
const QString kTechnician = QStringLiteral("technician");
const QString kSerial = QStringLiteral("serial");
const QString kFrom = QStringLiteral("from");
const QString kTo = QStringLiteral("to");
const QString kUser = QStringLiteral("user");
const QString kEvent = QStringLiteral("event");
const QString kText = QStringLiteral("text");

// Opens the archive of --database (the default file when not given); the password of a server
// comes from the credential store when one is kept there, else libpq finds its own (PGPASSWORD,
// ~/.pgpass). kExitRead when open; otherwise the reason is on stderr.
int open(Archive &archive, CliContext &context);

// The devices whose serial number (or keypad identification) is label; the reason on stderr and
// false when there is none.
bool devicesOf(Archive &archive, const QString &label, CliContext &context, QVector<ArchivedDevice> *devices);

// Writes events as the event table's CSV (#,Device,Date,User,Event), each device named as a search
// names it.
int writeEvents(Archive &archive, const QVector<ArchivedEvent> &events, CliContext &context);

// A failed reading operation on stderr; kExitRejected (a cancelled one too).
int reportStatus(const ArchiveStatus &status, CliContext &context);

// Ctrl-C as Cancel for an operation of the archive.
class InterruptProgress : public ArchiveProgress
{
public:
    InterruptProgress();
    ~InterruptProgress() override;
    bool proceed(qint64 done, qint64 total) override;

private:
    struct Handler;
    Handler *m_handler;
};

// The subcommands.
int add(const QStringList &files, CliContext &context);
int devices(const QStringList &arguments, CliContext &context);
int audits(const QStringList &arguments, CliContext &context);
int search(const QStringList &arguments, CliContext &context);
int history(const QStringList &arguments, CliContext &context);
int exportAudit(const QStringList &arguments, CliContext &context);
int verify(const QStringList &arguments, CliContext &context);

} // namespace ArchiveCommand
