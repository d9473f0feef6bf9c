// Database addresses: the two forms that name an archive, and what is refused (a password, an
// option or a missing part).

#include "archive/archivelocation.h"

#include <QDir>
#include <QtTest>

// Checks how a database address is turned into an ArchiveLocation and back. The tests are table
// driven: a function ending in _data fills rows, and the function of the same name runs once for
// each row. An accepted address is parsed, compared field by field, written back in its canonical
// form and parsed a second time. A refused one must give no location and an error that names the
// reason. The other tests cover the default location, the names of the TLS modes and the name a
// password is kept under. The tests share no state, so their order does not matter.
class TestArchiveLocation : public QObject
{
    Q_OBJECT

private slots:
    void acceptedAddresses_data();
    void acceptedAddresses();
    void refusedAddresses_data();
    void refusedAddresses();
    void defaultIsTheFileInTheProgramsFolder();
    void tlsModeNames();
    void credentialNameIsPerDatabase();
};

void TestArchiveLocation::acceptedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("canonical");
    // As an int the kind can be a table column without a metatype declaration for the enum.
    const int sqlite = int(ArchiveLocation::Kind::Sqlite);
    const int postgres = int(ArchiveLocation::Kind::Postgres);
    // Read at run time because a relative file name is expected to resolve against the current
    // folder, whichever folder the test is started from.
    const QString here = QDir::currentPath();
    // Every row states all fields, so a file address must leave user, host and database empty and
    // the port at 5432.
    QTest::newRow("a file") << "sqlite:/srv/audits/archive.sqlite" << sqlite << "/srv/audits/archive.sqlite" << ""
                            << "" << 5432 << "" << "sqlite:/srv/audits/archive.sqlite";
    QTest::newRow("a file here") << "sqlite:team.sqlite" << sqlite << here + "/team.sqlite" << "" << "" << 5432 << ""
                                 << "sqlite:" + here + "/team.sqlite";
    QTest::newRow("a server") << "postgresql://anna@db.example.com/audits" << postgres << "" << "anna"
                              << "db.example.com" << 5432 << "audits" << "postgresql://anna@db.example.com/audits";
    QTest::newRow("a port, the short scheme") << " postgres://anna@db.example.com:6543/audits " << postgres << ""
                                              << "anna" << "db.example.com" << 6543 << "audits"
                                              << "postgresql://anna@db.example.com:6543/audits";
    // A written :5432 disappears from the canonical form, so both spellings of one database end up
    // as the same address.
    QTest::newRow("the default port written") << "postgresql://anna@10.0.0.7:5432/audits" << postgres << "" << "anna"
                                              << "10.0.0.7" << 5432 << "audits"
                                              << "postgresql://anna@10.0.0.7/audits";
    // The host is held without brackets, as ::1. Writing it back must add them again, or its
    // colons would run into the one before 5433.
    QTest::newRow("IPv6") << "postgresql://anna@[::1]:5433/audits" << postgres << "" << "anna" << "::1" << 5433
                          << "audits" << "postgresql://anna@[::1]:5433/audits";
    // The fields hold decoded text: anna%40north becomes anna@north. The canonical form must
    // encode it again, because a bare @ would be read as the end of the user name.
    QTest::newRow("encoded characters") << "postgresql://anna%40north@db/audits%20old" << postgres << "" << "anna@north"
                                        << "db" << 5432 << "audits old" << "postgresql://anna%40north@db/audits%20old";
}

void TestArchiveLocation::acceptedAddresses()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, database);
    QFETCH(QString, canonical);
    QString error;
    const std::optional<ArchiveLocation> location = ArchiveLocation::parse(address, &error);
    // Must come before the fields are read: on failure it leaves the function, so an empty
    // optional is never dereferenced.
    QVERIFY2(location, qPrintable(error));
    QCOMPARE(int(location->kind), kind);
    QCOMPARE(location->path, path);
    QCOMPARE(location->user, user);
    QCOMPARE(location->host, host);
    QCOMPARE(location->port, port);
    QCOMPARE(location->database, database);
    QCOMPARE(location->address(), canonical);
    // The address of a location names it again.
    const std::optional<ArchiveLocation> again = ArchiveLocation::parse(location->address(), &error);
    QVERIFY(again);
    QCOMPARE(again->address(), canonical);
}

void TestArchiveLocation::refusedAddresses_data()
{
    QTest::addColumn<QString>("address");
    // Only a fragment of the message, looked up with contains(), so the rest of the wording may
    // change.
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << "" << "Unknown database address";
    QTest::newRow("a bare path") << "/srv/archive.sqlite" << "Unknown database address";
    QTest::newRow("another database") << "mysql://anna@db/audits" << "Unknown database address";
    QTest::newRow("no file") << "sqlite:" << "names no file";
    QTest::newRow("a password") << "postgresql://anna:secret@db/audits" << "must not hold a password";
    // The colon alone counts as a password, so a check for a non-empty password would not be
    // enough.
    QTest::newRow("an empty password") << "postgresql://anna:@db/audits" << "must not hold a password";
    QTest::newRow("options") << "postgresql://anna@db/audits?sslmode=disable" << "must not hold options";
    QTest::newRow("a fragment") << "postgresql://anna@db/audits#x" << "must not hold options";
    QTest::newRow("no user") << "postgresql://db.example.com/audits" << "not of the form";
    QTest::newRow("no database") << "postgresql://anna@db/" << "not of the form";
    // The database is a single path segment; audits/old is refused rather than taken as a name
    // with a slash.
    QTest::newRow("a path") << "postgresql://anna@db/audits/old" << "not of the form";
    QTest::newRow("no host") << "postgresql://anna@/audits" << "not of the form";
    QTest::newRow("a bad port") << "postgresql://anna@db:port/audits" << "not of the form";
}

void TestArchiveLocation::refusedAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!ArchiveLocation::parse(address, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Matters for the row whose password is "secret": the error must not repeat it, since messages
    // may be displayed or logged.
    QVERIFY2(!error.contains(QLatin1String("secret")), qPrintable(error));
}

void TestArchiveLocation::defaultIsTheFileInTheProgramsFolder()
{
    const ArchiveLocation location = ArchiveLocation::defaultLocation();
    QCOMPARE(int(location.kind), int(ArchiveLocation::Kind::Sqlite));
    // Only the end of the path is compared, because the folder before it differs between computers
    // and users.
    QVERIFY2(location.path.endsWith(QLatin1String("/Quorvane/HalvexAudit/archive.sqlite")), qPrintable(location.path));
    QVERIFY(QDir::isAbsolutePath(location.path));
}

void TestArchiveLocation::tlsModeNames()
{
    // Each mode is turned into its name and back, so a mode whose two conversions disagree fails
    // here.
    for (const auto mode : {ArchiveLocation::TlsMode::Disable, ArchiveLocation::TlsMode::Require,
                            ArchiveLocation::TlsMode::VerifyCa, ArchiveLocation::TlsMode::VerifyFull})
        QCOMPARE(ArchiveLocation::tlsModeFromName(ArchiveLocation::tlsModeName(mode)).value(), mode);
    // The modes that fall back to plain text unnoticed are not among them.
    QVERIFY(!ArchiveLocation::tlsModeFromName(QStringLiteral("prefer")));
    QVERIFY(!ArchiveLocation::tlsModeFromName(QStringLiteral("allow")));
    // A location that sets no mode gets the strictest one, which checks both the certificate and
    // the host name.
    QCOMPARE(ArchiveLocation().tlsMode, ArchiveLocation::TlsMode::VerifyFull);
}

void TestArchiveLocation::credentialNameIsPerDatabase()
{
    QString error;
    const auto a = ArchiveLocation::parse(QStringLiteral("postgresql://anna@db/audits"), &error);
    const auto b = ArchiveLocation::parse(QStringLiteral("postgresql://anna@db/other"), &error);
    const auto c = ArchiveLocation::parse(QStringLiteral("postgresql://marco@db/audits"), &error);
    QVERIFY(a && b && c);
    QVERIFY(a->credentialName() != b->credentialName());
    QVERIFY(a->credentialName() != c->credentialName());
    // The exact text is pinned because it is a lookup key: with another form, a password stored
    // under this name would no longer be found.
    QCOMPARE(a->credentialName(), QStringLiteral("archive database password postgresql://anna@db/audits"));
}

QTEST_GUILESS_MAIN(TestArchiveLocation)
#include "tst_archivelocation.moc"
