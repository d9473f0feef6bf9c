// The archive on both back ends, side by side: importing a full lock audit (16,250 events), and an
// archive of 1,000,000 events from 100 devices searched by device and date range and by user
// across all devices; its size per million events. The PostgreSQL server is a throwaway cluster on
// loopback, with fsync on like the SQLite file's synchronous commits.
// Arguments: devices (100) and events per device (10000).

#include "benchtiming.h"

#include "archive/archiveaudits.h"
#include "archive/postgrescluster.h"

#include "archive/archive.h"
#include "archive/archivecriteria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

// The size of the audit in the import measurement only; the large archive is sized by the two
// arguments instead.
constexpr int kFullAudit = 16250;
constexpr int kDefaultDevices = 100;
constexpr int kDefaultEventsPerDevice = 10000;
// Each of these runs creates an archive of its own, so on PostgreSQL the number is also the count
// of databases made for the import figure.
constexpr int kImportRuns = 5;
constexpr int kSearchRuns = 11;

// What measure() needs to treat both stores alike. The functions hold references to objects in
// main(), so a Backend must not outlive them.
struct Backend
{
    QString name;
    std::function<ArchiveLocation(const QString &)> fresh; // a fresh archive of the given name
    QString password;
    // Called with the location that fresh() returned, after the archive there has been closed.
    std::function<qint64(const ArchiveLocation &)> size;
};

// One column of the final table. When measure() stops early, the figures not yet reached keep
// their empty texts and zero counts, and main() prints them like that.
struct Figures
{
    QString import;
    QString build;
    QString byDevice;
    int byDeviceRows = 0;
    QString byUser;
    int byUserRows = 0;
    QString byUserShown;
    QString size;
};

// Rounds to a tenth: 12345 ms becomes "12.3 s".
QString seconds(qint64 ms)
{
    return QStringLiteral("%1 s").arg(ms / 1000.0, 0, 'f', 1);
}

bool open(Archive &archive, const Backend &backend, const ArchiveLocation &location, QTextStream &out)
{
    QString error;
    if (archive.open(location, backend.password, &error))
        return true;
    out << backend.name << ": " << error << "\n";
    return false;
}

Figures measure(const Backend &backend, int devices, int perDevice, QTextStream &out)
{
    Figures figures;
    // Built once, ahead of the timing, so the import figure holds no time spent generating events.
    const QByteArray full = ArchiveAudits::lockFile("OS0009999", ArchiveAudits::trail(kFullAudit, 99));
    Timing import;
    for (int run = 0; run < kImportRuns; ++run) {
        Archive archive;
        // A new archive for each run (import0 to import4), so that no run meets the events stored
        // by the one before. Opening it stays outside the measured call.
        if (!open(archive, backend, backend.fresh(QStringLiteral("import%1").arg(run)), out))
            return figures;
        import.measure([&] { archive.add(full, ArchiveAddDetails()); });
    }
    figures.import = import.figures();

    // The large archive: one audit of every device, imported as the program imports.
    const ArchiveLocation location = backend.fresh(QStringLiteral("large"));
    Archive archive;
    if (!open(archive, backend, location, out))
        return figures;
    // This clock also covers generating each device's audit file, not the imports alone.
    QElapsedTimer building;
    building.start();
    for (int device = 0; device < devices; ++device) {
        // Device 42 gets the serial OS1000042. Distinct numbers keep the devices apart in the
        // archive; right(7) cuts nothing below 9,000,000 devices.
        const QByteArray serial = QByteArray("OS") + QByteArray::number(1000000 + device).right(7);
        const QByteArray file = ArchiveAudits::lockFile(serial, ArchiveAudits::trail(perDevice, quint32(1000 + device)));
        const ArchiveAddResult added = archive.add(file, ArchiveAddDetails());
        // One failed import ends the whole measurement, because the size per million events is
        // worked out from the full number of events.
        if (added.status != ArchiveAddResult::Status::Added) {
            out << backend.name << ": " << added.error << "\n";
            return figures;
        }
    }
    figures.build = seconds(building.elapsed());

    QVector<ArchivedDevice> all;
    archive.devices(&all);
    ArchiveSearch byDevice;
    // Takes the device in the middle of the list, index 50 of 100, which presumes that the list is
    // not empty.
    byDevice.devices = {all.at(all.size() / 2).id};
    // A month of the device's clock, a year before its newest event.
    const QDate newest = simNewestEvent().date();
    byDevice.from = ArchiveCriteria::dayStart(newest.addYears(-1));
    // Were the newest event on 15 June 2024, the range would run from 15 June 2023 to 15 July
    // 2023.
    byDevice.to = ArchiveCriteria::dayEnd(newest.addYears(-1).addMonths(1));
    ArchiveSearch byUser;
    byUser.users = {5};
    // Copied before the limit is set, so the two user searches differ in nothing but the limit.
    ArchiveSearch byUserShown = byUser;
    byUserShown.limit = 20000;

    QVector<ArchivedEvent> found;
    bool truncated = false;
    Timing deviceTiming;
    Timing userTiming;
    Timing shownTiming;
    // The three searches take turns within a run, so a passing slowdown of the machine is spread
    // over all of them. They share one result list, so each count must be read before the next
    // search refills it.
    for (int run = 0; run < kSearchRuns; ++run) {
        deviceTiming.measure([&] { archive.search(byDevice, &found, &truncated); });
        figures.byDeviceRows = found.size();
        userTiming.measure([&] { archive.search(byUser, &found, &truncated); });
        figures.byUserRows = found.size();
        shownTiming.measure([&] { archive.search(byUserShown, &found, &truncated); });
    }
    figures.byDevice = deviceTiming.figures();
    figures.byUser = userTiming.figures();
    figures.byUserShown = shownTiming.figures();
    // Closed before measuring: when its last connection goes, SQLite normally folds the
    // write-ahead log into the main file.
    archive.close();
    const qint64 bytes = backend.size(location);
    // Converted to double first, so that large arguments cannot overflow an int product.
    const double events = double(devices) * perDevice;
    // MB here means 1,000,000 bytes: 125 MB for 500,000 events prints as 250 MB per million.
    figures.size = QStringLiteral("%1 MB (%2 MB per million events)")
                       .arg(bytes / 1e6, 0, 'f', 0)
                       .arg(bytes / 1e6 / (events / 1e6), 0, 'f', 0);
    return figures;
}

// Asks the server over a connection of its own. Returns 0 when the connection or the size query
// fails.
qint64 postgresSize(const PostgresCluster &cluster, const ArchiveLocation &location)
{
    qint64 size = 0;
    {
        // The inner block destroys the query and the database handle before removeDatabase()
        // below; Qt warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench-size"));
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setUserName(cluster.user);
        db.setPassword(cluster.password);
        db.setDatabaseName(location.database);
        if (db.open()) {
            QSqlQuery query(db);
            // PostgreSQL refuses VACUUM inside a transaction block, so it goes out as a statement
            // by itself.
            query.exec(QStringLiteral("VACUUM ANALYZE"));
            // Counts the whole database, system catalogs included, so even an empty archive has a
            // size here.
            if (query.exec(QStringLiteral("SELECT pg_database_size(current_database())")) && query.next())
                size = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-size"));
    return size;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Arguments go by position: to set the events per device, the device count must be given too.
    const int devices = arguments.size() > 1 ? arguments.at(1).toInt() : kDefaultDevices;
    const int perDevice = arguments.size() > 2 ? arguments.at(2).toInt() : kDefaultEventsPerDevice;
    QTextStream out(stdout);

    QTemporaryDir folder;
    // Declared before the back ends, whose functions capture the folder and the cluster by
    // reference.
    PostgresCluster cluster;
    cluster.fsync = true;
    QString error;
    // Without a server nothing is measured, not even SQLite.
    if (!cluster.start(&error)) {
        out << "PostgreSQL: " << error << "\n";
        return 1;
    }

    const Backend sqlite{QStringLiteral("SQLite"),
                         [&folder](const QString &name) {
                             ArchiveLocation location;
                             location.path = folder.filePath(name + QStringLiteral(".sqlite"));
                             return location;
                         },
                         QString(),
                         [](const ArchiveLocation &location) {
                             // QFileInfo reports 0 for a file that does not exist, so a missing
                             // log adds nothing.
                             return QFileInfo(location.path).size() + QFileInfo(location.path + QStringLiteral("-wal")).size();
                         }};
    // The port and user are read through the reference at each call, but the password is copied
    // right here, so this has to stay below start().
    const Backend postgres{QStringLiteral("PostgreSQL"),
                           [&cluster](const QString &name) {
                               // The database is created before its location is handed out, so
                               // each name can be asked for once only.
                               cluster.createDatabase(name);
                               ArchiveLocation location;
                               location.kind = ArchiveLocation::Kind::Postgres;
                               location.host = QStringLiteral("127.0.0.1");
                               location.port = cluster.port;
                               location.user = cluster.user;
                               location.database = name;
                               location.tlsMode = ArchiveLocation::TlsMode::Disable;
                               return location;
                           },
                           cluster.password,
                           [&cluster](const ArchiveLocation &location) { return postgresSize(cluster, location); }};

    out << "Archive of " << devices << " devices with " << perDevice << " events each ("
        << qint64(devices) * perDevice << " events); times in ms: best wall / median wall / best processor\n";
    out.flush();
    const Figures a = measure(sqlite, devices, perDevice, out);
    out << "SQLite done\n";
    out.flush();
    const Figures b = measure(postgres, devices, perDevice, out);
    // Stopped only now, since the size function still needs the running server at the end of
    // measure().
    cluster.stop(&error);

    // A negative width pads on the right: 58 and 34 characters. The lambda below repeats the
    // widths to keep the columns aligned.
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("figure"), -58).arg(QStringLiteral("SQLite"), -34).arg(QStringLiteral("PostgreSQL"));
    const auto line = [&out](const QString &what, const QString &left, const QString &right) {
        out << QStringLiteral("%1 | %2 | %3\n").arg(what, -58).arg(left, -34).arg(right);
    };
    // The goals are only printed; no figure is checked against them, and the exit code stays 0.
    line(QStringLiteral("import of a %1-event audit (goal SQLite <= 300)").arg(kFullAudit), a.import, b.import);
    line(QStringLiteral("building the archive, one import per device"), a.build, b.build);
    line(QStringLiteral("search, one device and a month (goal <= 50)"), a.byDevice, b.byDevice);
    line(QStringLiteral("  events found"), QString::number(a.byDeviceRows), QString::number(b.byDeviceRows));
    line(QStringLiteral("search, one user on all devices (goal <= 200)"), a.byUser, b.byUser);
    line(QStringLiteral("  events found"), QString::number(a.byUserRows), QString::number(b.byUserRows));
    line(QStringLiteral("  the same, newest 20,000 (what the window shows)"), a.byUserShown, b.byUserShown);
    line(QStringLiteral("archive size"), a.size, b.size);
    return 0;
}
