// The chain of hashes: an archive as it was written verifies; a row changed behind the program's
// back is caught, and verify names the first broken link.

#include "archiveaudits.h"
#include "archivetesting.h"

#include "archive/archive.h"

#include <QtTest>

using namespace ArchiveTesting;

namespace {

// Three audits: two visits of one lock (the second bringing new events) and another lock.
void fill(Archive &archive)
{
    // The first visit stores events 30 to 79, 50 in number, and the second sends 0 to 59. Events
    // 30 to 59 are already known, so 30 are new; with the other lock's 20 the archive ends with 50
    // + 30 + 20 = 100 events. Audit ids 1, 2 and 3 follow the order of these calls, and the
    // tampering statements count on that.
    const QVector<SimEvent> trail = ArchiveAudits::trail(80);
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004101", trail.mid(30), 1), {}).status),
             int(ArchiveAddResult::Status::Added));
    QCOMPARE(archive.add(ArchiveAudits::lockFile("OS0004101", trail.mid(0, 60), 2), {}).newEvents, 30);
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004102", ArchiveAudits::trail(20, 9), 3), {}).status),
             int(ArchiveAddResult::Status::Added));
}

} // namespace

// Each test has a data function that yields its rows once per backend, so Sqlite and Postgres have
// to give the same answers. A failed check inside fill() returns from fill() alone: the test goes
// on, but already counts as failed.
class TestArchiveVerify : public QObject
{
    Q_OBJECT

private slots:
    void intactArchive_data();
    void intactArchive();
    void tamperedRowIsCaught_data();
    void tamperedRowIsCaught();

private:
    TestArchives m_archives;
};

void TestArchiveVerify::intactArchive_data()
{
    addBackendColumn();
    newRow(QStringLiteral("three audits"), Sqlite);
    newRow(QStringLiteral("three audits"), Postgres);
}

void TestArchiveVerify::intactArchive()
{
    QFETCH(int, backend);
    Archive archive;
    QVERIFY(m_archives.openFresh(archive, backend));
    // An archive without audits counts as intact. Its head is kept to show further down that
    // adding audits moves the head.
    const ArchiveVerifyResult empty = archive.verify();
    QVERIFY(empty.status.done());
    QVERIFY(empty.intact);
    QCOMPARE(empty.audits, 0);
    fill(archive);
    const ArchiveVerifyResult result = archive.verify();
    QVERIFY(result.status.done());
    QVERIFY2(result.intact, qPrintable(result.problem));
    QCOMPARE(result.audits, 3);
    // Events sent twice count once: 80 from the first lock's two overlapping visits and 20 from
    // the other lock.
    QCOMPARE(result.events, 80 + 20);
    QCOMPARE(result.head.size(), 32);
    QVERIFY(result.head != empty.head);
}

void TestArchiveVerify::tamperedRowIsCaught_data()
{
    // The backend column has to be added first, because newRow() fills it before the other values
    // are streamed in.
    addBackendColumn();
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<qint64>("brokenAudit");
    QTest::addColumn<QString>("problem");
    struct Tampering
    {
        const char *name;
        // Run in order. A statement with a ? gets the altered file bytes of audit 2 bound to it.
        QStringList statements;
        // The audit verify() has to name; for a removed audit this is the id that is gone.
        qint64 brokenAudit;
        // Part of the expected message, looked for with contains().
        const char *problem;
    };
    // The event with the lowest id among the 30 that audit 2 added, found by query so that no
    // event id is fixed here.
    const QString secondEvent = QStringLiteral("(SELECT MIN(id) FROM events WHERE audit_id = 2)");
    // Removing the newest audit leaves no later row whose link could break, so that case rests on
    // the archive's own record of its newest audit. The inserted event is a copy with shifted id
    // and seq, charged to audit 3, which then has one event too many.
    const Tampering tamperings[] = {
        {"a byte of an audit's file", {QStringLiteral("UPDATE audits SET content = ? WHERE id = 2")}, 2,
         "file bytes do not match"},
        {"the site label of an audit", {QStringLiteral("UPDATE audits SET site = 'Banca Roma' WHERE id = 2")}, 2,
         "row does not match its hash"},
        {"the technician of the first audit", {QStringLiteral("UPDATE audits SET technician = 'x' WHERE id = 1")}, 1,
         "row does not match its hash"},
        {"an audit moved to another device", {QStringLiteral("UPDATE audits SET device_id = 2 WHERE id = 1")}, 1,
         "row does not match its hash"},
        {"the value of an event", {QStringLiteral("UPDATE events SET value = value + 1 WHERE id = ") + secondEvent}, 2,
         "events it added do not match"},
        {"the time of an event", {QStringLiteral("UPDATE events SET event_time = 0 WHERE id = ") + secondEvent}, 2,
         "events it added do not match"},
        {"an event hidden", {QStringLiteral("UPDATE events SET shown = 0 WHERE id = ") + secondEvent}, 2,
         "events it added do not match"},
        {"an event removed", {QStringLiteral("DELETE FROM events WHERE id = ") + secondEvent}, 2,
         "events it added do not match"},
        {"a link of the chain", {QStringLiteral("UPDATE audits SET previous_hash = row_hash WHERE id = 3")}, 3,
         "link to audit 2 is broken"},
        {"an audit removed",
         {QStringLiteral("DELETE FROM events WHERE audit_id = 2"), QStringLiteral("DELETE FROM audits WHERE id = 2")}, 2,
         "Audit 2 is missing"},
        {"the newest audit removed",
         {QStringLiteral("DELETE FROM events WHERE audit_id = 3"), QStringLiteral("DELETE FROM audits WHERE id = 3")}, 3,
         "records audit 3 as its newest"},
        {"an event no audit added",
         {QStringLiteral("INSERT INTO events (id, device_id, seq, trail, record, event_time, code, value, user_number,"
                         " source, shown, audit_id) SELECT id + 1000, device_id, seq + 1000, trail, record, event_time,"
                         " code, value, user_number, source, shown, 3 FROM events WHERE id = 1")},
         3, "events it added do not match"},
    };
    for (const Tampering &tampering : tamperings) {
        // 12 tamperings on 2 backends make 24 rows.
        for (const int backend : {Sqlite, Postgres})
            newRow(QLatin1String(tampering.name), backend)
                << tampering.statements << tampering.brokenAudit << QString::fromLatin1(tampering.problem);
    }
}

void TestArchiveVerify::tamperedRowIsCaught()
{
    QFETCH(int, backend);
    QFETCH(QStringList, statements);
    QFETCH(qint64, brokenAudit);
    QFETCH(QString, problem);
    Archive archive;
    ArchiveLocation location;
    QVERIFY(m_archives.openFresh(archive, backend, &location));
    fill(archive);
    QByteArray content;
    QVERIFY(archive.auditContent(2, &content).done());
    // Flipping one bit with XOR changes the byte whatever it held, and the length stays the same.
    content[200] = char(content[200] ^ 0x40);
    for (const QString &statement : statements) {
        const QVariantList values = statement.contains(QLatin1Char('?')) ? QVariantList{content} : QVariantList{};
        QVERIFY(tamper(m_archives, location, statement, values));
    }
    const ArchiveVerifyResult result = archive.verify();
    // A broken chain is a finding, not a failure of the check: the status is still done while
    // intact is false.
    QVERIFY(result.status.done());
    QVERIFY(!result.intact);
    QCOMPARE(result.brokenAudit, brokenAudit);
    QVERIFY2(result.problem.contains(problem), qPrintable(result.problem));
}

QTEST_GUILESS_MAIN(TestArchiveVerify)
#include "tst_archiveverify.moc"
