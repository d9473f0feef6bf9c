// The archive on the command line: add, devices, audits, search, history, export and verify, on a
// SQLite file and on the test server.

#include "archive/archiveaudits.h"
#include "archive/archivetesting.h"
#include "cli/clirun.h"

#include <QtTest>

using namespace ArchiveTesting;

namespace {

// Splits CRLF text and drops the one empty piece that the final line ending leaves, so
// "a\r\nb\r\n" gives two lines and empty output gives none. A second blank line at the end stays
// and would upset the line counts in the tests. Quotes are not looked at.
QStringList csvLines(const QString &out)
{
    QStringList lines = out.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Each test runs the command line tool as a separate program and judges it by exit code, standard
// output and standard error. The rows repeat every case on both backends.
class TestCliArchive : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: the slot whose name ends in _data runs first,
    // then the test once for each row. Renaming one means renaming the other.
    void addListExportVerify_data();
    void addListExportVerify();
    void searchWritesTheEventTable_data();
    void searchWritesTheEventTable();
    void refusals_data();
    void refusals();
    void verifyNamesTheFirstBrokenLink_data();
    void verifyNamesTheFirstBrokenLink();

private:
    // Runs the tool on the archive of location.
    Run archiveCli(int backend, const ArchiveLocation &location, QStringList arguments);
    // A fresh archive holding two visits of one lock (at a site) and a Dallas key of another.
    ArchiveLocation filled(int backend, QStringList *files = nullptr);

    // Shared by all tests for passwords, files and archives. Every row asks it for a fresh
    // archive, so no row relies on what another has stored.
    TestArchives m_archives;
};

Run TestCliArchive::archiveCli(int backend, const ArchiveLocation &location, QStringList arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The credential store of the test account keeps nothing; libpq takes the password from here.
    environment.insert(QStringLiteral("PGPASSWORD"), m_archives.password(backend));
    // Options of the tool itself may stand before "archive", so its place is searched for. The
    // database option goes right after the subcommand: {archive, export, 1, file} becomes
    // {archive, export, --database, address, 1, file}. The list therefore needs "archive" and a
    // subcommand behind it.
    const int at = arguments.indexOf(QStringLiteral("archive"));
    arguments.insert(at + 2, QStringLiteral("--database"));
    arguments.insert(at + 3, location.address());
    if (backend == Postgres)
        arguments << QStringLiteral("--tls") << QStringLiteral("disable");
    return runCli(arguments, QStringLiteral(HALVEX_CLI_PATH), environment);
}

ArchiveLocation TestCliArchive::filled(int backend, QStringList *files)
{
    const ArchiveLocation location = m_archives.fresh(backend);
    const QVector<SimEvent> trail = ArchiveAudits::trail(120);
    // The two visits overlap. Of the 120 events the first holds the 70 from index 50 on, the
    // second those from 0 to 89, so 40 are in both and the second brings 50 new ones. The order
    // matters: added to an empty archive, the second visit becomes audit 2, which the verify test
    // changes.
    const QStringList written = {
        m_archives.writeFile(QStringLiteral("first visit.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(50), 1)),
        m_archives.writeFile(QStringLiteral("second visit.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(0, 90), 2)),
        m_archives.writeFile(QStringLiteral("key.aud"),
                  ArchiveAudits::keyFile(QStringLiteral("PV0000001"), ArchiveAudits::trail(40, 13),
                                         ArchiveAudits::trail(10, 11, SimEventSource::Keypad))),
    };
    // The comma in the site is deliberate: it forces the device column of the search output into
    // quotes.
    archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("add"), written.at(0), written.at(1),
                                   QStringLiteral("--site"), QStringLiteral("Banca Roma, Via Po 3"),
                                   QStringLiteral("--technician"), QStringLiteral("Anna")});
    // The key goes in by a run of its own, so that it gets neither the site nor the technician of
    // the lock.
    archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("add"), written.at(2)});
    if (files)
        *files = written;
    return location;
}

void TestCliArchive::addListExportVerify_data()
{
    addBackendColumn();
    newRow(QStringLiteral("three audits"), Sqlite);
    newRow(QStringLiteral("three audits"), Postgres);
}

void TestCliArchive::addListExportVerify()
{
    QFETCH(int, backend);
    const ArchiveLocation location = m_archives.fresh(backend);
    const QVector<SimEvent> trail = ArchiveAudits::trail(120);
    const QString first = m_archives.writeFile(QStringLiteral("first.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(50), 1));
    const QString second =
        m_archives.writeFile(QStringLiteral("second.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(0, 90), 2));
    const QString notAudit = m_archives.writeFile(QStringLiteral("notes.aud"), "not an audit");

    // One run takes two good files, one that is no audit and a repeat of the first. The rejected
    // file makes the exit code 1 but does not stop the run: the file after it still gets its row.
    Run run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("add"), first, second,
                                             notAudit, first, QStringLiteral("--site"), QStringLiteral("Roma")});
    QCOMPARE(run.exitCode, 1);
    // The second file has 90 events, 40 of them known from the first, hence 50 new. The repeat
    // shows the number of the audit already stored and leaves "New events" empty rather than 0.
    // Paths are expected unquoted, so the test folder must have no comma in its path.
    QCOMPARE(csvLines(run.out),
             QStringList({QStringLiteral("File,Audit,Device,Events,New events,Result"),
                          first + QStringLiteral(",1,OS0004101,70,70,added"),
                          second + QStringLiteral(",2,OS0004101,90,50,added"),
                          notAudit + QStringLiteral(",,,,,rejected"),
                          first + QStringLiteral(",1,OS0004101,70,,already archived")}));
    // The table on standard output only says "rejected"; the reason goes to standard error.
    QVERIFY2(run.err.contains(notAudit + QStringLiteral(": File not valid")), qPrintable(run.err));

    run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("devices")});
    QCOMPARE(run.exitCode, 0);
    QStringList lines = csvLines(run.out);
    // A header and one device: both audits carry the same serial number and share a row.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(1).startsWith(QLatin1String("lock,,OS0004101,OSTRL,,,Roma,2,")), qPrintable(lines.at(1)));

    run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("audits"), QStringLiteral("OS0004101")});
    QCOMPARE(run.exitCode, 0);
    lines = csvLines(run.out);
    // A header and two audits, as the repeated file made no third. The newer audit comes first.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(1).startsWith(QLatin1String("2,OS0004101,file,")), qPrintable(lines.at(1)));
    // Field 6, counted from 0, is copied from the line itself, so its value is left open. What is
    // checked is its surroundings: the site before it, and 90 events with 50 new after it.
    QVERIFY2(lines.at(1).endsWith(QLatin1String(",Roma,") + lines.at(1).section(QLatin1Char(','), 6, 6)
                                  + QLatin1String(",90,50")),
             qPrintable(lines.at(1)));

    run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("history"), QStringLiteral("OS0004101")});
    QCOMPARE(run.exitCode, 0);
    // The history joins both visits: 70 + 90 events less the 40 they share gives 120, plus the
    // header.
    QCOMPARE(csvLines(run.out).size(), 1 + 120);

    const QString exported = m_archives.folder() + QStringLiteral("/exported.aud");
    run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("export"), QStringLiteral("1"), exported});
    QCOMPARE(run.exitCode, 0);
    QFile original(first);
    QFile copy(exported);
    QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    // Export must give back the added file byte for byte, not a file built anew from the stored
    // events.
    QCOMPARE(copy.readAll(), original.readAll());

    run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("verify")});
    QCOMPARE(run.exitCode, 0);
    // Neither the rejected file nor the repeat counts here. The link itself is not compared, only
    // the text before it.
    QVERIFY2(run.out.startsWith(QLatin1String("The archive is intact: 2 audits, 120 events. Newest link: ")),
             qPrintable(run.out));
}

void TestCliArchive::searchWritesTheEventTable_data()
{
    addBackendColumn();
    QTest::addColumn<QStringList>("toolOptions");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("datePattern");
    QTest::addColumn<QString>("user");
    // The lock's trail: the events of its two visits, each once, by the device's clock.
    const QVector<SimEvent> trail = ArchiveAudits::trail(120);
    // The day given to --to belongs to the range, so the upper bound is the last second of 10
    // June.
    const QDateTime from(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2025, 6, 10), QTime(23, 59, 59), Qt::UTC);
    // Expected counts are worked out from the same generated trail, so they follow if the
    // generator changes.
    const int inRange = int(std::count_if(trail.begin(), trail.end(), [&](const SimEvent &event) {
        return event.time >= from && event.time <= to;
    }));
    // Repeated --event options widen the search, while --user narrows it. That search names no
    // serial, so the key's events are searched as well, and this count holds only while none of
    // them match.
    const int user12 = int(std::count_if(trail.begin(), trail.end(), [](const SimEvent &event) {
        return event.value == 12 && (event.code == 8 || event.code == 5);
    }));
    for (const int backend : {Sqlite, Postgres}) {
        newRow(QStringLiteral("a serial and a date range"), backend)
            << QStringList()
            << QStringList{QStringLiteral("--serial"), QStringLiteral("OS0004101"), QStringLiteral("--from"),
                           QStringLiteral("2025-06-01"), QStringLiteral("--to"), QStringLiteral("2025-06-10")}
            << inRange << QStringLiteral("\"OS0004101 (Banca Roma, Via Po 3)\"")
            << QStringLiteral("^(0[1-9]|10)/06/2025 \\d\\d\\.\\d\\d\\.\\d\\d$") << QString();
        newRow(QStringLiteral("a user and codes, in Italian, month first"), backend)
            << QStringList{QStringLiteral("--lang"), QStringLiteral("it"), QStringLiteral("--date-format"),
                           QStringLiteral("1")}
            << QStringList{QStringLiteral("--user"), QStringLiteral("12"), QStringLiteral("--event"), QStringLiteral("8"),
                           QStringLiteral("--event"), QStringLiteral("5")}
            << user12 << QStringLiteral("\"OS0004101 (Banca Roma, Via Po 3)\"") << QStringLiteral("^\\d\\d/\\d\\d/2025 ")
            << QStringLiteral("Utente 12");
        // With 0 rows expected the line checks never run, so device, pattern and user can stay
        // empty.
        newRow(QStringLiteral("nothing found"), backend)
            << QStringList() << QStringList{QStringLiteral("--user"), QStringLiteral("d77,d78")} << 0 << QString()
            << QString() << QString();
    }
}

void TestCliArchive::searchWritesTheEventTable()
{
    QFETCH(int, backend);
    QFETCH(QStringList, toolOptions);
    QFETCH(QStringList, options);
    QFETCH(int, rows);
    QFETCH(QString, device);
    QFETCH(QString, datePattern);
    QFETCH(QString, user);
    const ArchiveLocation location = filled(backend);
    const Run run = archiveCli(backend, location,
                               toolOptions + QStringList{QStringLiteral("archive"), QStringLiteral("search")} + options);
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = csvLines(run.out);
    // The header is due even when nothing is found, and stays in English when the tool runs in
    // Italian. value(0) turns missing output into a failed comparison instead of an assertion.
    QCOMPARE(lines.value(0), QStringLiteral("#,Device,Date,User,Event"));
    QVERIFY2(lines.size() == 1 + rows, qPrintable(run.out));
    const QRegularExpression date(datePattern);
    for (int row = 1; row < lines.size(); ++row) {
        const QString &line = lines.at(row);
        QVERIFY2(line.startsWith(QString::number(row) + QLatin1Char(',') + device + QLatin1Char(',')), qPrintable(line));
        // The quoted device holds a comma, so splitting the whole line would shift the columns.
        // The number, the device and their two commas are cut off first: for row 12 that is 2 + 34
        // + 2 = 38 characters. The date is then at 0 and the user at 1.
        const QStringList after = line.mid(QString::number(row).size() + device.size() + 2).split(QLatin1Char(','));
        QVERIFY2(date.match(after.value(0)).hasMatch(), qPrintable(line));
        if (!user.isEmpty())
            QCOMPARE(after.value(1), user);
    }
}

void TestCliArchive::refusals_data()
{
    addBackendColumn();
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const auto archive = [](std::initializer_list<const char *> words) {
        QStringList list{QStringLiteral("archive")};
        for (const char *word : words)
            list << QString::fromLatin1(word);
        return list;
    };
    // Exit code 2 stands for a command line that is wrong in itself, 1 for a well-formed command
    // that fails on the archive or a file.
    for (const int backend : {Sqlite, Postgres}) {
        newRow(QStringLiteral("no subcommand"), backend) << archive({}) << 2 << "needs a subcommand";
        newRow(QStringLiteral("unknown subcommand"), backend) << archive({"list"}) << 2 << "unknown archive subcommand";
        newRow(QStringLiteral("an option of another subcommand"), backend)
            << archive({"devices", "--serial", "X"}) << 2 << "does not take --serial";
        // Dates are typed as 2025-06-12; the day-first form the tool prints is not accepted as
        // input.
        newRow(QStringLiteral("a wrong date"), backend) << archive({"search", "--from", "12/06/2025"}) << 2
                                                         << "--from needs a date";
        newRow(QStringLiteral("a wrong user"), backend) << archive({"search", "--user", "Anna"}) << 2
                                                         << "--user needs a user number";
        newRow(QStringLiteral("a serial not archived"), backend) << archive({"history", "OS9999999"}) << 1
                                                                  << "No archived device has the serial number";
        newRow(QStringLiteral("an audit not archived"), backend) << archive({"export", "99", "out.aud"}) << 1
                                                                  << "The archive holds no audit 99.";
        newRow(QStringLiteral("a file that is not there"), backend) << archive({"add", "missing.aud"}) << 1
                                                                     << "File not valid";
    }
}

void TestCliArchive::refusals()
{
    QFETCH(int, backend);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const ArchiveLocation location = filled(backend);
    // The rows are built without knowing the test folder, so names ending in .aud get it here.
    // This also keeps the export target out of the working directory.
    for (QString &argument : arguments) {
        if (argument.endsWith(QLatin1String(".aud")))
            argument = m_archives.folder() + QLatin1Char('/') + argument;
    }
    // A bare "archive" has no subcommand for archiveCli to insert behind. It becomes {archive,
    // --database, address} and goes straight to runCli, without password or TLS option, since the
    // refusal is due before any connection is needed.
    if (arguments.size() == 1)
        arguments << QStringLiteral("--database") << location.address();
    const Run run = arguments.size() > 1 && arguments.at(1) == QLatin1String("--database")
                        ? runCli(arguments)
                        : archiveCli(backend, location, arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

void TestCliArchive::verifyNamesTheFirstBrokenLink_data()
{
    addBackendColumn();
    newRow(QStringLiteral("a changed event"), Sqlite);
    newRow(QStringLiteral("a changed event"), Postgres);
}

void TestCliArchive::verifyNamesTheFirstBrokenLink()
{
    QFETCH(int, backend);
    const ArchiveLocation location = filled(backend);
    // The change is made by SQL, past the tool. It hits one of the 50 events stored under audit 2,
    // and the new code must differ from the generated one for the row to change at all.
    QVERIFY(tamper(m_archives, location,
                   QStringLiteral("UPDATE events SET code = 22 WHERE id = (SELECT MAX(id) FROM events WHERE audit_id = 2)")));
    const Run run = archiveCli(backend, location, {QStringLiteral("archive"), QStringLiteral("verify")});
    QCOMPARE(run.exitCode, 1);
    // The verdict is a result, so it is looked for on standard output, with exit code 1. It must
    // name audit 2, although audit 3 was added after it.
    QVERIFY2(run.out.startsWith(QLatin1String("The archive has been changed: Audit 2: the events it added")),
             qPrintable(run.out));
}

// A main without GUI needs no display. The moc file is included below because the Q_OBJECT class
// is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestCliArchive)
#include "tst_cliarchive.moc"
