// Every translation keeps what the code and the layout rely on: the %1, %2... arguments filled in
// after translation, a trailing "..." (a text that opens a dialog), the line breaks (the two-line
// tool-button texts in their 75-pixel buttons), the blanks at either end (a caption followed by a
// value) and the texts that read the same in every language.

#include "translations/catalogue.h"

#include <QTest>

using Catalogue::Message;

namespace {

// The macro is joined to the rest of the path as adjacent literals, so it must expand to a quoted
// string.
QString committedCatalogue(const QString &code)
{
    return QStringLiteral(HALVEX_SOURCE_ROOT "/resources/translations/audit_%1.ts").arg(code);
}

} // namespace

// The rules are first tried on made-up pairs, then applied to the committed catalogues. A failure
// in the first part points at translationProblems(), one in the second at a translation.
class TestCataloguePlaceholders : public QObject
{
    Q_OBJECT

private slots:
    void rulesCatchWhatBreaksTheCode_data();
    void rulesCatchWhatBreaksTheCode();
    void everyTranslationKeepsTheSourceMarkers_data();
    void everyTranslationKeepsTheSourceMarkers();
};

void TestCataloguePlaceholders::rulesCatchWhatBreaksTheCode_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("problem"); // part of the one problem expected, empty for none

    QTest::newRow("arguments kept") << "Bolt open (%1)" << "Riegel offen (%1)" << "";
    // arguments() sorts what it finds, so both sides give %1 %2 and a translation may change the
    // word order.
    QTest::newRow("arguments reordered") << "codes file %1 cannot be read: %2" << "%2: file %1" << "";
    QTest::newRow("argument lost") << "Bolt open (%1)" << "Riegel offen" << "arguments none instead of %1";
    QTest::newRow("argument renumbered") << "User %1" << "Benutzer %2" << "arguments %2 instead of %1";
    // Repeats are kept in the list: %1 %1 differs from %1 although no new argument appears.
    QTest::newRow("argument doubled") << "Option %1" << "Option %1 %1" << "arguments %1 %1 instead of %1";
    QTest::newRow("dots kept") << "Save..." << "Speichern..." << "";
    QTest::newRow("dots lost") << "Save..." << "Speichern" << "lacks the trailing";
    // The single ellipsis character is not three dots, so endsWith("...") fails for the
    // translation.
    QTest::newRow("dots as one character") << "Open..." << "\u00d6ffnen\u2026" << "lacks the trailing";
    QTest::newRow("dots added") << "Download" << "Herunterladen..." << "ends with";
    // Only the number of breaks counts, one on each side here; where the break falls is up to the
    // translator.
    QTest::newRow("line break kept") << "Read Dallas\naudit key" << "Dallas-Schl\u00fcssel\nlesen" << "";
    QTest::newRow("line break lost") << "Read Dallas\naudit key" << "Dallas-Schl\u00fcssel lesen"
                                     << "0 line break(s) instead of 1";
    QTest::newRow("line break added") << "Download" << "Herunter-\nladen" << "1 line break(s) instead of 0";
    QTest::newRow("trailing blank kept") << "Download time and date: " << "Download-Zeitpunkt: " << "";
    QTest::newRow("trailing blank lost") << "Download time and date: " << "Download-Zeitpunkt:"
                                         << "leading or trailing blanks";
    QTest::newRow("number title kept") << "#" << "#" << "";
    QTest::newRow("number title translated") << "#" << "Nr." << "stays \"#\"";
    // Source texts listed in keptAsTheyAre() are compared whole, so even a faithful translation is
    // a problem.
    QTest::newRow("setup name translated") << "Ostrel Setup" << "Ostrel-Einrichtung" << "stays \"Ostrel Setup\"";
    // An empty translation returns before any rule runs, otherwise the lost %1 would be reported.
    // Untranslated texts are the business of the completeness test.
    QTest::newRow("not yet translated") << "Bolt open (%1)" << "" << "";
}

void TestCataloguePlaceholders::rulesCatchWhatBreaksTheCode()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, problem);

    const QStringList problems = Catalogue::translationProblems(source, translation);
    // An empty expectation needs its own branch, because contains() is true for an empty string
    // and would accept whatever problem came first.
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    } else {
        // Each faulty row breaks exactly one rule, so a second problem means that rules overlap.
        // The check also guards first() below against an empty list.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

void TestCataloguePlaceholders::everyTranslationKeepsTheSourceMarkers_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : Catalogue::languages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestCataloguePlaceholders::everyTranslationKeepsTheSourceMarkers()
{
    QFETCH(QString, code);
    QVector<Message> messages;
    QString error;
    QVERIFY2(Catalogue::read(committedCatalogue(code), messages, &error), qPrintable(error));
    // Without messages the loops below would find no fault and the test would pass having checked
    // nothing.
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message &message : messages) {
        // Each plural form is held against the same source text, so each must carry its arguments,
        // %n included. The entry's type is not looked at: unfinished and vanished entries are
        // checked as well.
        for (const QString &translation : message.translations) {
            for (const QString &problem : Catalogue::translationProblems(message.source, translation))
                faults << QStringLiteral("%1: %2 -> \"%3\": %4").arg(code, message.label(), translation, problem);
        }
    }
    // All faults are gathered and printed before the check, so one run shows everything to correct
    // in a language.
    for (const QString &fault : faults)
        qInfo().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 translation(s) of audit_%2.ts break their source's "
                                                         "markers")
                                              .arg(faults.size())
                                              .arg(code)));
}

QTEST_GUILESS_MAIN(TestCataloguePlaceholders)
#include "tst_catalogueplaceholders.moc"
