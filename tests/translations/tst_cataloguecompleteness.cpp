// Every text of the code has a finished translation in every catalogue, and no catalogue keeps a
// text the code no longer has: the catalogues are brought up to date on copies, exactly as
// scripts/update-translations does it, and compared with what is committed.

#include "translations/catalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using Catalogue::Findings;
using Catalogue::Message;

namespace {

// HALVEX_SOURCE_ROOT must be defined by the build as a quoted string, since QStringLiteral only
// takes a literal.
const QString kSourceRoot = QStringLiteral(HALVEX_SOURCE_ROOT);

QString committedCatalogue(const QString &code)
{
    return kSourceRoot + QStringLiteral("/resources/translations/audit_%1.ts").arg(code);
}

// Builds an entry as read() would for one without plural forms. An empty translation becomes a
// list holding one empty text, which translated() rejects just as it does an empty list.
Message message(const char *source, const char *translation, const char *type = "")
{
    return Message{QStringLiteral("MainWindow"), QString::fromUtf8(source), {}, QString::fromLatin1(type),
                   {QString::fromUtf8(translation)}};
}

// noquote() keeps QDebug from wrapping each line in quotes and escaping those that label() puts
// around the source text.
void print(const QString &code, const char *what, const QStringList &texts)
{
    for (const QString &text : texts)
        qInfo().noquote() << QStringLiteral("%1: %2: %3").arg(code, QLatin1String(what), text);
}

} // namespace

class TestCatalogueCompleteness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comparisonNamesWhatIsMissingUnfinishedOrObsolete();
    void everyCatalogueHoldsEveryTextTranslated_data();
    void everyCatalogueHoldsEveryTextTranslated();

private:
    // Filled once by initTestCase() and only read afterwards; the folder goes away with the test
    // object.
    QTemporaryDir m_updated;
};

void TestCatalogueCompleteness::initTestCase()
{
    QVERIFY(m_updated.isValid());
    for (const QString &code : Catalogue::languages()) {
        const QString copy = m_updated.filePath(QStringLiteral("audit_%1.ts").arg(code));
        QVERIFY2(QFile::copy(committedCatalogue(code), copy), qPrintable(committedCatalogue(code)));
        // QFile::copy carries over the permissions of the source, so a read-only checkout would
        // give copies that the script cannot write to.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any LUPDATE inherited from the caller's environment, so the script is handed the
    // tool the build was configured with.
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(HALVEX_LUPDATE));
    update.setProcessEnvironment(environment);
    // The script's error output goes straight to that of the test, where the reason for a failure
    // can be read.
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(QStringLiteral("bash"),
                 {kSourceRoot + QStringLiteral("/scripts/update-translations"), m_updated.path()});
    // Waits up to five minutes; the result is also false when bash could not be started. The exit
    // status is checked before the exit code because the code means nothing after a crash.
    QVERIFY(update.waitForFinished(300000));
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);
}

void TestCatalogueCompleteness::comparisonNamesWhatIsMissingUnfinishedOrObsolete()
{
    // Each entry stands for one path through compare(). "Save..." has a text but is still marked
    // unfinished, "Settings" has no mark but an empty text, "Export to Pdf" is present on both
    // sides yet marked vanished, and "Removed text" is absent from the updated side.
    const QVector<Message> committed = {
        message("New", "Nuovo"),
        message("Open...", "", "unfinished"),
        message("Save...", "Salva...", "unfinished"),
        message("Export to Pdf", "Esporta in Pdf", "vanished"),
        message("Removed text", "Testo rimosso"),
        message("Settings", ""),
    };
    const QVector<Message> updated = {
        message("New", "Nuovo"),
        message("Open...", "", "unfinished"),
        message("Save...", "Salva...", "unfinished"),
        message("Export to Pdf", "Esporta in Pdf", "vanished"),
        message("Settings", ""),
        message("About", "", "unfinished"),
    };
    const Findings findings = Catalogue::compare(committed, updated);
    // The lists compare in order: missing and unfinished follow the updated catalogue, obsolete
    // follows the committed one.
    QCOMPARE(findings.missing, QStringList{QStringLiteral("MainWindow: \"About\"")});
    QCOMPARE(findings.unfinished, QStringList({QStringLiteral("MainWindow: \"Open...\""),
                                               QStringLiteral("MainWindow: \"Save...\""),
                                               QStringLiteral("MainWindow: \"Settings\"")}));
    QCOMPARE(findings.obsolete, QStringList({QStringLiteral("MainWindow: \"Export to Pdf\""),
                                             QStringLiteral("MainWindow: \"Removed text\"")}));
    QVERIFY(Catalogue::compare(updated.mid(0, 1), updated.mid(0, 1)).clean());

    // A disambiguating comment makes a separate text.
    Message withComment = message("Lock", "Serratura");
    withComment.comment = QStringLiteral("the device");
    // The comment is part of key() but not of label(). The two entries therefore never match, and
    // the same label turns up both as missing and as obsolete.
    const Findings ambiguous = Catalogue::compare({message("Lock", "Serratura")}, {withComment});
    QCOMPARE(ambiguous.missing, QStringList{QStringLiteral("MainWindow: \"Lock\"")});
    QCOMPARE(ambiguous.obsolete, QStringList{QStringLiteral("MainWindow: \"Lock\"")});
}

void TestCatalogueCompleteness::everyCatalogueHoldsEveryTextTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Catalogue::languages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestCatalogueCompleteness::everyCatalogueHoldsEveryTextTranslated()
{
    QFETCH(QString, code);
    QVector<Message> committed;
    QVector<Message> updated;
    QString error;
    // The committed file is read from the source tree, not from the copy, which the script has
    // been run on by now.
    QVERIFY2(Catalogue::read(committedCatalogue(code), committed, &error), qPrintable(error));
    QVERIFY2(Catalogue::read(m_updated.filePath(QStringLiteral("audit_%1.ts").arg(code)), updated, &error),
             qPrintable(error));
    // Two empty catalogues would compare as clean, so a run that extracted nothing has to fail
    // here.
    QVERIFY2(!updated.isEmpty(), "lupdate found no text in the sources");

    const Findings findings = Catalogue::compare(committed, updated);
    // Printed before the check, because QVERIFY2 leaves the function on failure and its message
    // carries only the counts.
    print(code, "missing", findings.missing);
    print(code, "unfinished", findings.unfinished);
    print(code, "obsolete", findings.obsolete);
    QVERIFY2(findings.clean(),
             qPrintable(QStringLiteral("audit_%1.ts: %2 missing, %3 unfinished, %4 obsolete; run "
                                       "scripts/update-translations and translate the unfinished entries")
                            .arg(code)
                            .arg(findings.missing.size())
                            .arg(findings.unfinished.size())
                            .arg(findings.obsolete.size())));
}

QTEST_GUILESS_MAIN(TestCatalogueCompleteness)
#include "tst_cataloguecompleteness.moc"
