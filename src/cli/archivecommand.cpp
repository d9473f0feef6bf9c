/*
 * Holds the steps that the archive commands share. A command first calls open and goes on only
 * when that returns kExitRead; it may then resolve a label with devicesOf and print what it found
 * with writeEvents. Tables go to context.out and error texts to context.err, and reportStatus
 * turns an archive status into the exit code. InterruptProgress lets Ctrl-C stop a long archive
 * operation.
 */
#include "archivecommand.h"

#include "clicommand.h"
#include "csvwriter.h"
#include "devicecommand.h"

#include "acquire/core/secretstore.h"
#include "audit/eventtexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QTextStream>

namespace ArchiveCommand {

// The third argument names the value, and having one makes each option take a value. The
// descriptions are left empty.
QList<QCommandLineOption> options()
{
    return {QCommandLineOption(kDatabase, QString(), QStringLiteral("URL")),
            QCommandLineOption(kTls, QString(), QStringLiteral("MODE")),
            QCommandLineOption(kSite, QString(), QStringLiteral("LABEL")),
            QCommandLineOption(kTechnician, QString(), QStringLiteral("NAME")),
            QCommandLineOption(kSerial, QString(), QStringLiteral("S")),
            QCommandLineOption(kFrom, QString(), QStringLiteral("DATE")),
            QCommandLineOption(kTo, QString(), QStringLiteral("DATE")),
            QCommandLineOption(kUser, QString(), QStringLiteral("N")),
            QCommandLineOption(kEvent, QString(), QStringLiteral("CODE")),
            QCommandLineOption(kText, QString(), QStringLiteral("TEXT"))};
}

namespace {

// The text must also be marked with QT_TRANSLATE_NOOP in the context "Archive" where it is
// written, or it cannot be extracted for translation.
QString archiveText(const char *text)
{
    return QCoreApplication::translate("Archive", text);
}

// The password of the server, when the credential store keeps one; a store that cannot be reached
// leaves it to libpq, as does none kept.
QString storedPassword(const ArchiveLocation &location)
{
    // Other kinds of archive use no password, so the credential store is not asked for one.
    if (location.kind != ArchiveLocation::Kind::Postgres)
        return QString();
    QByteArray secret;
    QString error;
    secretStore()->read(location.credentialName(), &secret, &error);
    const QString password = QString::fromUtf8(secret);
    // Overwrites the bytes of the secret once they are converted; the returned string is a second
    // copy, which open overwrites after use.
    secret.fill('\0');
    return password;
}

} // namespace

// Returns kExitRead when the archive is open; on any other value the error has been written and
// the caller just returns it.
int open(Archive &archive, CliContext &context)
{
    const QCommandLineParser &options = *context.parser;
    QString error;
    // The default location holds unless --database replaces it as a whole.
    std::optional<ArchiveLocation> location = ArchiveLocation::defaultLocation();
    if (options.isSet(kDatabase)) {
        location = ArchiveLocation::parse(options.value(kDatabase), &error);
        if (!location)
            return usageError(context.err, error);
    }
    // Comes after --database, so that --tls overrides the mode that the chosen location brought
    // along.
    if (options.isSet(kTls)) {
        const std::optional<ArchiveLocation::TlsMode> mode = ArchiveLocation::tlsModeFromName(options.value(kTls));
        if (!mode)
            return usageError(context.err, QStringLiteral("--tls must be disable, require, verify-ca or verify-full"));
        location->tlsMode = *mode;
    }
    QString password = storedPassword(*location);
    const bool withoutPassword = password.isEmpty();
    const bool opened = archive.open(*location, password, &error);
    // Done before the result is looked at, so the password is overwritten on failure too.
    password.fill(QLatin1Char('\0'));
    if (!opened) {
        context.err << error << "\n";
        // The password is empty for other kinds of archive as well, so the kind is checked to give
        // this hint only for a server.
        if (location->kind == ArchiveLocation::Kind::Postgres && withoutPassword)
            context.err << archiveText(QT_TRANSLATE_NOOP("Archive", "No password for this database is kept in the "
                                                                    "credential store; the server was asked without "
                                                                    "one unless PGPASSWORD or ~/.pgpass gave it."))
                        << "\n";
        return kExitRejected;
    }
    return kExitRead;
}

// True means that the list holds at least one device. On false the reason has already been
// written, a failed query and an unknown label alike, so callers return kExitRejected without a
// further message.
bool devicesOf(Archive &archive, const QString &label, CliContext &context, QVector<ArchivedDevice> *devices)
{
    const ArchiveStatus status = archive.findDevicesByLabel(label, devices);
    if (!status.done()) {
        reportStatus(status, context);
        return false;
    }
    if (devices->isEmpty()) {
        context.err << archiveText(QT_TRANSLATE_NOOP("Archive", "No archived device has the serial number or "
                                                                "identification \"%1\"."))
                           .arg(label)
                    << "\n";
        return false;
    }
    return true;
}

// Converts archived events to the rows of the audit event table, so that eventTableRows makes
// their texts. The order of the events is kept.
int writeEvents(Archive &archive, const QVector<ArchivedEvent> &events, CliContext &context)
{
    QVector<ArchivedDevice> devices;
    const ArchiveStatus listed = archive.devices(&devices);
    if (!listed.done())
        return reportStatus(listed, context);
    // Events carry only a device id; one query and a hash give all the labels without a lookup in
    // the archive for each event. An id not in the list gets an empty label.
    QHash<qint64, QString> labels;
    for (const ArchivedDevice &device : qAsConst(devices))
        labels.insert(device.id, device.searchLabel());
    AuditEventList rows;
    rows.reserve(events.size());
    for (const ArchivedEvent &event : events) {
        AuditEvent row;
        row.time = event.time;
        row.code = event.code;
        row.value = event.value;
        row.source = quint8(event.source);
        row.deviceLabel = labels.value(event.deviceId);
        rows.append(row);
    }
    // The date and hour formats come from the command's context, so the "Date" column follows
    // them, unlike the fixed forms in the device and audit lists.
    audit::DisplayOptions display;
    display.dateFormat = context.dateFormat;
    display.hourFormat = context.hourFormat;
    CsvWriter csv(context.out);
    csv.writeRow({QStringLiteral("#"), QStringLiteral("Device"), QStringLiteral("Date"), QStringLiteral("User"),
                  QStringLiteral("Event")});
    for (const audit::EventRowTexts &row : audit::eventTableRows(rows, display))
        csv.writeRow({row.number, row.device, row.date, row.user, row.event});
    return kExitRead;
}

// Writes the reason, if there is one, and returns the exit code, so a caller can report and return
// in one statement. A cancellation gets a fixed text, whatever error text the status holds.
int reportStatus(const ArchiveStatus &status, CliContext &context)
{
    if (status.outcome == ArchiveStatus::Outcome::Cancelled)
        context.err << "Cancelled\n";
    else if (!status.error.isEmpty())
        context.err << status.error << "\n";
    return status.done() ? kExitRead : kExitRejected;
}

// Defined here, so that the type from devicecommand.h stays out of the class declaration.
struct InterruptProgress::Handler
{
    DeviceCommand::InterruptAsCancel interrupt;
};

// The handler lives exactly as long as this object, which must therefore outlive the archive call
// it is passed to.
InterruptProgress::InterruptProgress() : m_handler(new Handler) {}

InterruptProgress::~InterruptProgress()
{
    delete m_handler;
}

// Returning false asks the running operation to stop. Both progress numbers are ignored, because
// only the interrupt matters here.
bool InterruptProgress::proceed(qint64, qint64)
{
    return !m_handler->interrupt.cancelled();
}

} // namespace ArchiveCommand
