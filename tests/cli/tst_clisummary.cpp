// The summary command on a lock audit made to raise the summary's flags: its CSV and its JSON.

#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/summaryaudit.h"
#include "cli/clirun.h"
#include "cli/csvrows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Runs the summary command on two audits, made with and without time locks, and compares exit
// code, CSV and JSON with fixed expectations. The two files are written once, before the tests,
// which then share their paths and start a new run for each check. No test changes the files, so
// the tests do not depend on each other's order. The table tests take their rows from the function
// of the same name ending in _data.
class TestCliSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        for (const bool withTimeLock : {false, true}) {
            auto document = std::make_unique<AuditDocument>();
            SummaryAudit::put(*document, withTimeLock);
            const QString path = m_files.filePath(withTimeLock ? QStringLiteral("timelock.aud") : QStringLiteral("plain.aud"));
            // The path is kept only once the file is written: QVERIFY leaves the function on
            // failure, and Qt Test then runs none of the tests.
            QVERIFY(AuditFile::writeFile(path, AuditFile::write(*document, QString(), AuditFile::kSourceLock)));
            (withTimeLock ? m_withTimeLock : m_plain) = path;
        }
    }

    void csvRows_data()
    {
        QTest::addColumn<QString>("row");
        // Section, key, name, value and the event numbers of the events table.
        QTest::newRow("events") << "trail|events|Events|13|";
        QTest::newRow("first") << "trail|first|First event|04/03/2024 09.00.00|";
        QTest::newRow("last") << "trail|last|Last event|09/03/2024 11.05.00|";
        // From the first event to the last is 5 days and about two hours, yet 6 is expected: both
        // end days count.
        QTest::newRow("span") << "trail|span-days|Span in days|6|";
        QTest::newRow("openings") << "count|openings|Openings|4|1 4 6 12";
        QTest::newRow("wrong tries") << "count|wrong-tries|Wrong tries|3|9 10 11";
        QTest::newRow("no emergency") << "count|emergency-opens|Emergency opens|0|";
        QTest::newRow("silent alarm") << "flag|silent-alarm|Silent alarm|1|7";
        QTest::newRow("burst") << "flag|wrong-tries|Three or more wrong tries within 10 minutes|1|9 10 11";
        QTest::newRow("night and weekend") << "flag|night-weekend-opening|Opening at night or at the weekend|2|1 4";
        QTest::newRow("time lock") << "flag|time-lock-opening|Opening while the time lock kept the safe shut|3|1 4 6";
        // The value counts findings, not events: one opening by the removed user is one finding,
        // listed with two event numbers.
        QTest::newRow("removed user") << "flag|removed-user-opening|Opening by a disabled or deleted user|1|4 5";
        // A flag that was checked and found nothing has the value 0; one that was not checked has
        // an empty value instead.
        QTest::newRow("clock set back") << "flag|clock-set-back|Clock set back|0|";
    }

    void csvRows()
    {
        QFETCH(QString, row);
        const Run run = runCli({QStringLiteral("summary"), m_withTimeLock});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(QLatin1String("Section,Key,Name,Value,Events\r\n")));
        // The leading :: is needed because the slot of the same name hides the helper here.
        const QVector<QStringList> rows = ::csvRows(run.out);
        // Trail, count and flag rows; the heading line checked above is not among the 26.
        QCOMPARE(rows.size(), 4 + 12 + 10);
        const QStringList wanted = row.split(QLatin1Char('|'));
        for (const QStringList &fields : rows) {
            if (fields.value(0) == wanted.at(0) && fields.value(1) == wanted.at(1)) {
                // Section and key pick the row, then the whole row must match. An empty last field
                // leaves a trailing bar, as in the table.
                QCOMPARE(fields.join(QLatin1Char('|')), row);
                return;
            }
        }
        QFAIL("no such row");
    }

    void withoutTimeLocksTheFlagIsNotChecked()
    {
        const Run run = runCli({QStringLiteral("summary"), m_plain});
        QCOMPARE(run.exitCode, 0);
        bool found = false;
        for (const QStringList &fields : ::csvRows(run.out)) {
            if (fields.value(1) == QLatin1String("time-lock-opening")) {
                QCOMPARE(fields.join(QLatin1Char('|')),
                         QStringLiteral("flag|time-lock-opening|Opening while the time lock kept the safe shut||"));
                found = true;
            }
        }
        // Without this the test would pass on output that lacks the row altogether.
        QVERIFY(found);

        const QJsonObject json = QJsonDocument::fromJson(runCli({QStringLiteral("summary"), QStringLiteral("--json"), m_plain}).out.toUtf8()).object();
        // The default of true makes a missing key fail, since false is expected.
        QCOMPARE(json.value(QStringLiteral("timeLocksChecked")).toBool(true), false);
    }

    void json()
    {
        // Date format 1 puts the month first: the first event, 04/03/2024 in the CSV test, reads
        // 03/04/2024 here.
        const Run run = runCli({QStringLiteral("summary"), QStringLiteral("--json"), QStringLiteral("--date-format"),
                                QStringLiteral("1"), m_withTimeLock});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(json.value(QStringLiteral("events")).toInt(), 13);
        QCOMPARE(json.value(QStringLiteral("first")).toString(), QStringLiteral("03/04/2024 09.00.00"));
        QCOMPARE(json.value(QStringLiteral("spanDays")).toInt(), 6);
        QCOMPARE(json.value(QStringLiteral("nightHours")).toString(), QStringLiteral("20:00-06:00"));
        QCOMPARE(json.value(QStringLiteral("timeLocksChecked")).toBool(), true);

        const QJsonArray counts = json.value(QStringLiteral("counts")).toArray();
        QCOMPARE(counts.size(), 12);
        QCOMPARE(counts.at(0).toObject().value(QStringLiteral("key")).toString(), QStringLiteral("openings"));
        QCOMPARE(counts.at(0).toObject().value(QStringLiteral("count")).toInt(), 4);
        // The parentheses keep the macro from taking the commas inside the braces as argument
        // separators.
        QCOMPARE(counts.at(0).toObject().value(QStringLiteral("events")).toArray(), (QJsonArray{1, 4, 6, 12}));

        const QJsonArray flags = json.value(QStringLiteral("flags")).toArray();
        QCOMPARE(flags.size(), 10);
        // Stays empty if no flag has the key, and the comparison of "checked" below then fails.
        QJsonObject removed;
        for (const QJsonValue &flag : flags) {
            if (flag.toObject().value(QStringLiteral("key")).toString() == QLatin1String("removed-user-opening"))
                removed = flag.toObject();
        }
        QCOMPARE(removed.value(QStringLiteral("checked")).toBool(), true);
        const QJsonArray findings = removed.value(QStringLiteral("findings")).toArray();
        QCOMPARE(findings.size(), 1);
        const QJsonObject finding = findings.at(0).toObject();
        QCOMPARE(finding.value(QStringLiteral("event")).toInt(), 4);
        QCOMPARE(finding.value(QStringLiteral("date")).toString(), QStringLiteral("03/04/2024 23.30.00"));
        QCOMPARE(finding.value(QStringLiteral("user")).toString(), QStringLiteral("User 06"));
        QCOMPARE(finding.value(QStringLiteral("details")).toString(),
                 QStringLiteral("Opened after being disabled on 03/04/2024 18.00.00"));
        // Event 4 is the opening at 23.30; the disabling at 18.00 came earlier but has the higher
        // number, so numbers run from newest to oldest.
        QCOMPARE(finding.value(QStringLiteral("events")).toArray(), (QJsonArray{4, 5}));
    }

    void nightOption_data()
    {
        QTest::addColumn<QString>("night");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("events");
        QTest::newRow("default") << QString() << 0 << "1 4";
        // Event 4, at 23.30, lies outside a night that ends at 23.00 and drops out. Event 1 stays:
        // it is the newest, and 9 March 2024 is a Saturday.
        QTest::newRow("ends before the late opening") << "21:00-23:00" << 0 << "1";
        // A value that is not two valid times is refused with exit code 2, unlike the 1 of a file
        // that cannot be read.
        QTest::newRow("not two times") << "21:00" << 2 << "";
        QTest::newRow("hour 25") << "25:00-06:00" << 2 << "";
    }

    void nightOption()
    {
        QFETCH(QString, night);
        QFETCH(int, exitCode);
        QFETCH(QString, events);
        QStringList arguments{QStringLiteral("summary"), m_withTimeLock};
        // The default row leaves the option out, so the program's own night of 20:00-06:00
        // applies.
        if (!night.isEmpty())
            arguments << QStringLiteral("--night") << night;
        const Run run = runCli(arguments);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY(run.out.isEmpty());
            QVERIFY(run.err.contains(QLatin1String("--night")));
            return;
        }
        for (const QStringList &fields : ::csvRows(run.out)) {
            if (fields.value(1) == QLatin1String("night-weekend-opening"))
                QCOMPARE(fields.value(4), events);
        }
    }

    void rejectedFile()
    {
        const Run run = runCli({QStringLiteral("summary"), m_files.filePath(QStringLiteral("missing.aud"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
    }

private:
    QTemporaryDir m_files;
    QString m_plain;
    QString m_withTimeLock;
};

QTEST_GUILESS_MAIN(TestCliSummary)
#include "tst_clisummary.moc"
