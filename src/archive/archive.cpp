/*
 * Opens and closes the archive's one database connection and answers the plain lookups of devices,
 * audits and audit bytes. open() builds an ArchiveConnection on the side and moves it into d only
 * after the driver, the session statements and the schema migration have all succeeded, so a set d
 * stands for a completed open. The lookups share one pattern: empty the output, check isOpen(),
 * run one statement, then copy the rows out. Failures come back as an ArchiveStatus with a text,
 * while an empty result counts as success except in auditContent().
 */
#include "archive/archive.h"

#include "archive/archiveconnection.h"
#include "archive/archiveschema.h"

#include <QAtomicInteger>
#include <QDir>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

// Qt keeps its connections in a registry for the whole process, and adding a name already in use
// replaces that connection. The atomic counter gives each open its own name, from
// "halvex-archive-1" on, also when several threads open archives.
QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("halvex-archive-%1").arg(++counter);
}

// The columns of a device as devicesQuery() reads them.
ArchivedDevice deviceOf(const QSqlQuery &query)
{
    // The positions below follow the select list in devicesQuery(), so the two must change
    // together.
    ArchivedDevice device;
    device.id = query.value(0).toLongLong();
    // A stored kind other than Keypad is read as a lock.
    device.device.kind = query.value(1).toInt() == int(DeviceKind::Keypad) ? DeviceKind::Keypad : DeviceKind::Lock;
    device.device.family = query.value(2).toString();
    device.device.serial = query.value(3).toString();
    device.device.name = query.value(4).toString();
    device.device.keypadIdentification = query.value(5).toString();
    // NULL becomes -1, which keeps a missing address apart from address 0.
    device.device.address = query.value(6).isNull() ? -1 : query.value(6).toInt();
    if (!query.value(7).isNull())
        device.site = query.value(7).toString();
    device.auditCount = query.value(8).toInt();
    // MAX over a device without audits is NULL, which becomes an empty optional here.
    device.lastDownloadTime = optionalOf(query.value(9));
    device.lastArchivedAt = optionalOf(query.value(10));
    return device;
}

// Devices with their audit count and their newest audit; `where` is one of this file's constants.
QString devicesQuery(const char *where)
{
    // The LEFT JOIN keeps devices that have no audits, and COUNT(a.id) gives 0 for them because it
    // skips NULL. The two MAX values are taken separately, so they may come from different audits.
    // Ending the order with d.id keeps it fixed when the other columns are equal.
    return QStringLiteral("SELECT d.id, d.kind, d.family, d.serial, d.name, d.keypad_identification, d.address,"
                          " d.site, COUNT(a.id), MAX(a.download_time), MAX(a.archived_at)"
                          " FROM devices d LEFT JOIN audits a ON a.device_id = d.id %1"
                          " GROUP BY d.id, d.kind, d.family, d.serial, d.name, d.keypad_identification,"
                          " d.address, d.site"
                          " ORDER BY d.kind, d.serial, d.keypad_identification, d.id")
        .arg(QLatin1String(where));
}

} // namespace

QString ArchivedDevice::searchLabel() const
{
    const QString label = device.label();
    // With label "4711" and site "Depot" this gives "4711 (Depot)"; a missing or empty site gives
    // "4711" alone.
    return site && !site->isEmpty() ? QStringLiteral("%1 (%2)").arg(label, *site) : label;
}

QString Archive::accountName()
{
    // The first variable that is not empty wins, in this order.
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
#ifdef Q_OS_UNIX
    // getpwuid() gives null when the user has no account entry; the name of the home folder is
    // then the last resort.
    if (const passwd *account = getpwuid(geteuid()))
        return QString::fromLocal8Bit(account->pw_name);
#endif
    return QDir::home().dirName();
}

Archive::Archive() = default;

Archive::~Archive()
{
    // Qt's registry outlives this object, so the connection has to be taken out of it here.
    close();
}

bool Archive::open(const ArchiveLocation &location, const QString &password, QString *error)
{
    // The earlier connection goes first, so an open() that fails leaves the archive closed, not
    // still on its old location.
    close();
    auto connection = std::make_unique<ArchiveConnection>();
    connection->name = nextConnectionName();
    connection->location = location;
    connection->dialect = ArchiveDialect::forLocation(location);
    bool opened = false;
    {
        // The inner block ends this handle before removeDatabase() below: Qt requires that no
        // QSqlDatabase copy is left when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(connection->dialect->driverName(), connection->name);
        if (!db.isValid()) {
            *error = QCoreApplication::translate("Archive", "The database driver %1 is not installed.")
                         .arg(connection->dialect->driverName());
        } else if (connection->dialect->configure(db, location, password, error)) {
            if (!db.open()) {
                *error = QCoreApplication::translate("Archive", "The archive %1 cannot be opened: %2")
                             .arg(location.address(), db.lastError().text().trimmed());
            } else {
                opened = true;
            }
        }
    }
    if (opened) {
        // These run before the migration so that it already works under the session's settings.
        // The first failure ends the loop and keeps its own error text.
        for (const QString &statement : connection->dialect->sessionStatements()) {
            if (!connection->run(statement, {}, error)) {
                opened = false;
                break;
            }
        }
    }
    int version = 0;
    if (opened && !ArchiveSchema::migrate(*connection, &version, error))
        opened = false;
    // addDatabase() has registered the name even when the driver is missing or the open failed, so
    // every failure after it passes through here to unregister it. The false argument keeps the
    // lookup from opening the connection again.
    if (!opened) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection->name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection->name);
        return false;
    }
    d = std::move(connection);
    return true;
}

// Does nothing when the archive is not open, so open() and the destructor can call it freely.
void Archive::close()
{
    if (!d)
        return;
    // The name is copied because d.reset() destroys the original and removeDatabase() still needs
    // it. The order is fixed: close, let the handle go, drop d, then unregister.
    const QString name = d->name;
    {
        QSqlDatabase db = d->db();
        db.close();
    }
    d.reset();
    QSqlDatabase::removeDatabase(name);
}

// Meant for the moment isOpen() is false: without d there is no open archive at all, with d its
// connection is no longer open.
QString Archive::unavailableText() const
{
    if (!d)
        return QCoreApplication::translate("Archive", "The archive is not open.");
    return ArchiveConnection::lostText(d->db().lastError().text().trimmed());
}

bool Archive::isOpen() const
{
    // This sends no statement to the server. A connection that has just dropped may still count as
    // open, and the next statement's failure then reports it.
    return d && d->db().isOpen();
}

const ArchiveLocation &Archive::location() const
{
    // The static empty location keeps the returned reference valid while closed. While open, the
    // reference points into d and ends with close() or the next open().
    static const ArchiveLocation none;
    return d ? d->location : none;
}

ArchiveStatus Archive::devices(QVector<ArchivedDevice> *devices)
{
    devices->clear();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    if (!d->run(query, devicesQuery(""), {}, &error))
        return ArchiveStatus::failed(error);
    while (query.next())
        devices->append(deviceOf(query));
    return {};
}

// A device that is not archived is no failure: the status is success and *found stays empty.
ArchiveStatus Archive::findDevice(const ArchiveDevice &device, std::optional<ArchivedDevice> *found)
{
    found->reset();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    if (!d->run(query, devicesQuery("WHERE d.identity = ?"), {device.identity()}, &error))
        return ArchiveStatus::failed(error);
    if (query.next())
        *found = deviceOf(query);
    return {};
}

ArchiveStatus Archive::findDevicesByLabel(const QString &label, QVector<ArchivedDevice> *devices)
{
    devices->clear();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    // The label is bound twice, once for each placeholder. A lock and a keypad may carry the same
    // text, hence a list as the result.
    if (!d->run(query, devicesQuery("WHERE d.serial = ? OR d.keypad_identification = ?"), {label, label}, &error))
        return ArchiveStatus::failed(error);
    while (query.next())
        devices->append(deviceOf(query));
    return {};
}

ArchiveStatus Archive::setSite(qint64 deviceId, const QString &site)
{
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QString error;
    // textValue() stores a null site as an empty text, not as NULL. An id without a row changes
    // nothing and still gives success.
    if (!d->run(QStringLiteral("UPDATE devices SET site = ? WHERE id = ?"), {textValue(site), deviceId}, &error))
        return ArchiveStatus::failed(error);
    return {};
}

ArchiveStatus Archive::audits(qint64 deviceId, QVector<ArchivedAudit> *audits)
{
    audits->clear();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    // Ordering by id gives the newest archived first because ids grow in archiving order, not
    // because of any time column.
    if (!d->run(query, QStringLiteral("SELECT id, device_id, source_kind, download_time, technician, site, archived_at,"
                                      " event_count, new_events FROM audits WHERE device_id = ? ORDER BY id DESC"),
                {deviceId}, &error))
        return ArchiveStatus::failed(error);
    while (query.next()) {
        ArchivedAudit audit;
        audit.id = query.value(0).toLongLong();
        audit.deviceId = query.value(1).toLongLong();
        const int source = query.value(2).toInt();
        // A source kind that is neither Download nor Key is read as File.
        audit.source = source == int(ArchiveSource::Download) ? ArchiveSource::Download
                       : source == int(ArchiveSource::Key)    ? ArchiveSource::Key
                                                              : ArchiveSource::File;
        audit.downloadTime = optionalOf(query.value(3));
        audit.technician = query.value(4).toString();
        audit.site = query.value(5).toString();
        audit.archivedAt = query.value(6).toLongLong();
        audit.eventCount = query.value(7).toInt();
        audit.newEvents = query.value(8).toInt();
        audits->append(audit);
    }
    return {};
}

ArchiveStatus Archive::auditContent(qint64 auditId, QByteArray *content)
{
    content->clear();
    if (!isOpen())
        return ArchiveStatus::failed(unavailableText());
    QSqlQuery query = d->query();
    QString error;
    if (!d->run(query, QStringLiteral("SELECT content FROM audits WHERE id = ?"), {auditId}, &error))
        return ArchiveStatus::failed(error);
    if (!query.next())
        return ArchiveStatus::failed(QString());
    *content = query.value(0).toByteArray();
    return {};
}
