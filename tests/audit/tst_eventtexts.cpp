/*
 * Checks how the numbers of an audit event become the words shown in a table: who acted, what
 * happened and on which device. EventTexts turns a code and a value into the user and event texts
 * and a source address into the device text, and eventTableRows joins these with the formatted
 * date. The data tables pin the wording and the order in which overlapping rules apply, and sweeps
 * over codes 0 to 255 look for gaps. A small translator shows that templates are looked up before
 * numbers are filled in.
 */
#include "audit/eventtexts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace audit;

namespace {

// Translates a few texts of the context "MainWindow" the way a loaded catalogue would.
class FakeTranslator : public QTranslator
{
public:
    // Answers for one context and exact source texts. A null QString tells Qt that this translator
    // has no entry, and the lookup then falls back to the source text, so the English wording
    // remains for texts missing from the table.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (QLatin1String(context) != QLatin1String("MainWindow"))
            return QString();
        // The keys are templates with %1 still in them, so a text whose number was already filled
        // in finds no entry.
        static const QHash<QString, QString> texts = {
            {"Bolt open (%1)", "Riegel offen (%1)"},
            {"Manager", "Verwalter"},
            {"User %1", "Benutzer %1"},
            {"Dynamic user %1", "Dynamischer Benutzer %1"},
            {"Option %1", "Option Nr. %1"},
            {"Keypad", "Tastatur"},
            {"Lock", "Schloss"},
            {"Unknown (%1)", "Unbekannt (%1)"},
            {"Dynamic codes enabled (%1)", "Dynamische Codes aktiviert (%1)"},
        };
        return texts.value(QString::fromLatin1(sourceText));
    }
};

} // namespace

class TestEventTexts : public QObject
{
    Q_OBJECT

private slots:
    // The number at the start of a row name is the rank of the rule it tests; where more than one
    // rule fits a row, the lower rank wins. Ranks 1 and 2 go by the code, and ranks 3 to 5 by the
    // value.
    void userText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("1: option code 64") << 64 << 0 << "Option 0";
        QTest::newRow("1: option code 65") << 65 << 3 << "Option 3";
        // Here the value is an option number, not a user, so 258 is printed as it stands.
        QTest::newRow("1: option code 75, before userless and dynamic rules") << 75 << 258 << "Option 258";
        QTest::newRow("1: option code 76 with marker value") << 76 << 93 << "Option 93";
        // Value 0 would read Master under rank 3, but for this code no user is shown.
        QTest::newRow("2: code 52 with Master value") << 52 << 0 << "";
        QTest::newRow("2: code 54") << 54 << 1 << "";
        QTest::newRow("2: code 55") << 55 << 12 << "";
        QTest::newRow("2: code 61") << 61 << 93 << "";
        QTest::newRow("2: code 62") << 62 << 5 << "";
        QTest::newRow("2: code 68") << 68 << 5 << "";
        QTest::newRow("2: code 71") << 71 << 5 << "";
        // The value would read Dynamic user 0005 under rank 10 if the code did not come first.
        QTest::newRow("2: code 73") << 73 << 10005 << "";
        QTest::newRow("3: Master") << 5 << 0 << "Master";
        QTest::newRow("3: Master before dynamic open") << 100 << 0 << "Master";
        QTest::newRow("4: Manager") << 5 << 1 << "Manager 01";
        QTest::newRow("5: value 85") << 5 << 85 << "";
        QTest::newRow("5: value 100") << 3 << 100 << "";
        // The formula of rank 8 would give 31 * 256 + 255 = 8191 here, but the value 255 is taken
        // out first.
        QTest::newRow("5: value 255 before dynamic open") << 127 << 255 << "";
        // The value 93 is a marker, not a number to print. With code 17 it gives Master, and with
        // codes 5 and 100 below it gives Dynamic user without a number.
        QTest::newRow("6: dynamic codes enabled") << 17 << 93 << "Master";
        QTest::newRow("7: unpaired marker") << 5 << 93 << "Dynamic user";
        QTest::newRow("7: marker on dynamic open code") << 100 << 93 << "Dynamic user";
        QTest::newRow("8: dynamic open 96") << 96 << 7 << "Dynamic user 0007";
        // Codes 96 to 127 carry the high part of the user number: (100 - 96) * 256 + 5 = 1029.
        QTest::newRow("8: dynamic open 100") << 100 << 5 << "Dynamic user 1029";
        // The last code of the block gives (127 - 96) * 256 + 254 = 8190.
        QTest::newRow("8: dynamic open 127") << 127 << 254 << "Dynamic user 8190";
        // User numbers are padded to two digits and longer ones are printed in full; dynamic user
        // numbers are padded to four.
        QTest::newRow("9: one digit padded") << 5 << 7 << "User 07";
        QTest::newRow("9: two digits") << 5 << 12 << "User 12";
        QTest::newRow("9: three digits") << 5 << 200 << "User 200";
        QTest::newRow("9: code 95 is no dynamic open") << 95 << 7 << "User 07";
        QTest::newRow("9: code 128 is no dynamic open") << 128 << 7 << "User 07";
        // Rank 10 starts above 10000, so 10000 itself is an ordinary user number.
        QTest::newRow("9: 10000 is still a user") << 5 << 10000 << "User 10000";
        QTest::newRow("10: dynamic user 5") << 5 << 10005 << "Dynamic user 0005";
        // Here 10000 is taken off the value: 11029 - 10000 = 1029, the same number that code 100
        // with value 5 gives in rank 8.
        QTest::newRow("10: dynamic user 1029") << 5 << 11029 << "Dynamic user 1029";
        QTest::newRow("10: dynamic user 8191") << 5 << 18191 << "Dynamic user 8191";
    }

    void userText()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(EventTexts().user(code, value), text);
    }

    void eventText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("1") << 1 << 0 << "Valid code (1)";
        QTest::newRow("2") << 2 << 0 << "Valid code (2)";
        // The text of code 3 depends on the value: 100 reports the lock itself, while 5 in the
        // next row reports a code change.
        QTest::newRow("3 installed/removed") << 3 << 100 << "Lock installed/removed (3)";
        QTest::newRow("3 code changed") << 3 << 5 << "Code changed (3)";
        QTest::newRow("6") << 6 << 0 << "Motor in open position (low battery - bolt not open) (6)";
        QTest::newRow("15") << 15 << 0 << "Motor timeout (15)";
        QTest::newRow("17 dynamic codes") << 17 << 93 << "Dynamic codes enabled (17)";
        QTest::newRow("17 user installed") << 17 << 4 << "User installed (17)";
        // The marker has to be exactly 93. The value 10093 does not equal it, so it gets the same
        // text as the value 4.
        QTest::newRow("17 refined marker") << 17 << 10093 << "User installed (17)";
        QTest::newRow("20 unknown") << 20 << 0 << "Unknown (20)";
        QTest::newRow("30") << 30 << 0 << "Motor timeout (30)";
        QTest::newRow("33 unknown") << 33 << 0 << "Unknown (33)";
        QTest::newRow("38") << 38 << 0 << "Closing mode changed (38)";
        QTest::newRow("53") << 53 << 0 << "ORVIK Dallas key installed/changed (53)";
        QTest::newRow("57 unknown") << 57 << 0 << "Unknown (57)";
        QTest::newRow("59") << 59 << 0 << "Access to block/unblock function (59)";
        QTest::newRow("64") << 64 << 0 << "Configuration changed (64)";
        QTest::newRow("75") << 75 << 258 << "Configuration changed (75)";
        QTest::newRow("76") << 76 << 0 << "Configuration changed remotely (76)";
        QTest::newRow("77 unknown") << 77 << 0 << "Unknown (77)";
        QTest::newRow("95 unknown") << 95 << 0 << "Unknown (95)";
        // Codes 96 to 127 share one text and differ only in the number in brackets. The rows take
        // both ends, with 95 and 128 just outside as unknown.
        QTest::newRow("96") << 96 << 0 << "Bolt open (96)";
        QTest::newRow("127") << 127 << 0 << "Bolt open (127)";
        QTest::newRow("128 unknown") << 128 << 0 << "Unknown (128)";
        QTest::newRow("160") << 160 << 0 << "Door opened (REED sensor) (160)";
        QTest::newRow("169") << 169 << 0 << "Photocell position A (169)";
        QTest::newRow("170 unknown") << 170 << 0 << "Unknown (170)";
        QTest::newRow("224") << 224 << 0 << "Time and date changed (224)";
        QTest::newRow("241") << 241 << 0 << "Power re-enabled (241)";
        QTest::newRow("243 unknown") << 243 << 0 << "Unknown (243)";
        QTest::newRow("248") << 248 << 0 << "Bolt closed (low battery) (248)";
        QTest::newRow("253 unknown") << 253 << 0 << "Unknown (253)";
        QTest::newRow("254") << 254 << 0 << "Lock initial reset (254)";
        QTest::newRow("255") << 255 << 0 << "Memories and RTC initialization (255)";
        QTest::newRow("0 unknown") << 0 << 0 << "Unknown (0)";
    }

    void eventText()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(EventTexts().event(code, value), text);
    }

    // Every code that has a text of its own, each with its exact wording.
    void knownCodeText_data()
    {
        // Codes 3 and 17 have no row because their texts vary with the value. For the block from
        // 96 to 127 only the ends are listed; the sweep over unknown codes shows that those
        // between are named.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Valid code (1)";
        QTest::newRow("2") << 2 << "Valid code (2)";
        QTest::newRow("4") << 4 << "Motor in open position (bolt not open) (4)";
        QTest::newRow("5") << 5 << "Bolt open (5)";
        QTest::newRow("6") << 6 << "Motor in open position (low battery - bolt not open) (6)";
        QTest::newRow("7") << 7 << "Bolt open (low battery) (7)";
        QTest::newRow("8") << 8 << "Time delay started (8)";
        QTest::newRow("9") << 9 << "Open window started (9)";
        QTest::newRow("10") << 10 << "Variable time delay started (10)";
        QTest::newRow("11") << 11 << "Absolute time delay started (11)";
        QTest::newRow("12") << 12 << "Valid code with silent alarm (12)";
        QTest::newRow("13") << 13 << "Remote block (13)";
        QTest::newRow("14") << 14 << "Low battery detected during opening (14)";
        QTest::newRow("15") << 15 << "Motor timeout (15)";
        QTest::newRow("16") << 16 << "User enabled (16)";
        QTest::newRow("18") << 18 << "User disabled (18)";
        QTest::newRow("19") << 19 << "User deleted (19)";
        QTest::newRow("21") << 21 << "Pre-setup ended (21)";
        QTest::newRow("22") << 22 << "Emergency open (22)";
        QTest::newRow("25") << 25 << "Motor closing (25)";
        QTest::newRow("26") << 26 << "Motor closing (low battery) (26)";
        QTest::newRow("30") << 30 << "Motor timeout (30)";
        QTest::newRow("38") << 38 << "Closing mode changed (38)";
        QTest::newRow("40") << 40 << "Immediate time lock activated (40)";
        QTest::newRow("41") << 41 << "Time delay and open window changed (41)";
        QTest::newRow("49") << 49 << "Block function activated (49)";
        QTest::newRow("50") << 50 << "Unblock function activated (50)";
        QTest::newRow("51") << 51 << "Time and date changed (51)";
        QTest::newRow("52") << 52 << "Weekly time lock changed (52)";
        QTest::newRow("53") << 53 << "ORVIK Dallas key installed/changed (53)";
        QTest::newRow("54") << 54 << "Lock installed (54)";
        QTest::newRow("55") << 55 << "Lock removed (55)";
        QTest::newRow("56") << 56 << "DST mode changed (56)";
        QTest::newRow("58") << 58 << "Menu access (58)";
        QTest::newRow("59") << 59 << "Access to block/unblock function (59)";
        QTest::newRow("61") << 61 << "PC-Link enabled (61)";
        QTest::newRow("62") << 62 << "PC-Link disabled (62)";
        QTest::newRow("64") << 64 << "Configuration changed (64)";
        QTest::newRow("65") << 65 << "Configuration changed remotely (65)";
        QTest::newRow("68") << 68 << "Closing periods changed (68)";
        QTest::newRow("71") << 71 << "Opening periods changed (71)";
        QTest::newRow("72") << 72 << "One-time access activation (72)";
        QTest::newRow("73") << 73 << "Dynamic codes activated with software (73)";
        QTest::newRow("74") << 74 << "Temporary time lock extension changed (74)";
        QTest::newRow("75") << 75 << "Configuration changed (75)";
        QTest::newRow("76") << 76 << "Configuration changed remotely (76)";
        QTest::newRow("96") << 96 << "Bolt open (96)";
        QTest::newRow("127") << 127 << "Bolt open (127)";
        QTest::newRow("160") << 160 << "Door opened (REED sensor) (160)";
        QTest::newRow("161") << 161 << "Door closed (REED sensor) (161)";
        QTest::newRow("162") << 162 << "Motor not connected (162)";
        QTest::newRow("163") << 163 << "Motor shorted (163)";
        QTest::newRow("164") << 164 << "Door opened (REED2 sensor) (164)";
        QTest::newRow("165") << 165 << "Door closed (REED2 sensor) (165)";
        QTest::newRow("166") << 166 << "Motor blocked (166)";
        QTest::newRow("167") << 167 << "Photocell position C (167)";
        QTest::newRow("168") << 168 << "Photocell position M (168)";
        QTest::newRow("169") << 169 << "Photocell position A (169)";
        QTest::newRow("224") << 224 << "Time and date changed (224)";
        QTest::newRow("225") << 225 << "RTC error (225)";
        QTest::newRow("240") << 240 << "Power re-enabled (240)";
        QTest::newRow("241") << 241 << "Power re-enabled (241)";
        QTest::newRow("242") << 242 << "CPU restart (242)";
        QTest::newRow("244") << 244 << "Firmware error (244)";
        QTest::newRow("245") << 245 << "Wrong try (245)";
        QTest::newRow("246") << 246 << "Time penalty (246)";
        QTest::newRow("247") << 247 << "Count stopped (247)";
        QTest::newRow("248") << 248 << "Bolt closed (low battery) (248)";
        QTest::newRow("249") << 249 << "Bolt closed (249)";
        QTest::newRow("250") << 250 << "Lock reset (250)";
        QTest::newRow("254") << 254 << "Lock initial reset (254)";
        QTest::newRow("255") << 255 << "Memories and RTC initialization (255)";
    }

    void knownCodeText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        const EventTexts texts;
        // The values that change the texts of codes 3 and 17 change no other code's text.
        for (int value : {0, 93, 100})
            QCOMPARE(texts.event(code, value), text);
    }

    void unknownCodesAreExactlyTheUnnamedOnes()
    {
        // Ranges include both ends, so a single code is written twice. A code that gains a text
        // must be taken out here and added to the rows of knownCodeText.
        const QVector<QPair<int, int>> unknownRanges = {
            {0, 0}, {20, 20}, {23, 24}, {27, 29}, {31, 37}, {39, 39}, {42, 48}, {57, 57},
            {60, 60}, {63, 63}, {66, 67}, {69, 70}, {77, 95}, {128, 159}, {170, 223},
            {226, 239}, {243, 243}, {251, 253}};
        const EventTexts texts;
        for (int code = 0; code < 256; ++code) {
            bool unknown = false;
            for (const auto &range : unknownRanges)
                unknown = unknown || (code >= range.first && code <= range.second);
            const QString text = texts.event(code, 0);
            // Comparing two truth values checks both directions at once: a listed code must read
            // Unknown, and an unlisted one must not. A failure prints the text that came back.
            QVERIFY2((text == QStringLiteral("Unknown (%1)").arg(code)) == unknown, qPrintable(text));
        }
    }

    void everyCodeHasItsOwnNumber()
    {
        const EventTexts texts;
        for (int code = 0; code < 256; ++code) {
            const QString text = texts.event(code, 0);
            // The number at the end keeps codes with the same wording apart, such as Motor timeout
            // for 15 and 30.
            QVERIFY2(text.endsWith(QStringLiteral("(%1)").arg(code)), qPrintable(text));
        }
    }

    void deviceText_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("keypad") << 0x7E << "Keypad";
        // Addresses 1 and 2 are printed with their number; 0 and 3 to 5 read plain Lock.
        QTest::newRow("lock 1") << 1 << "Lock 1";
        QTest::newRow("lock 2") << 2 << "Lock 2";
        QTest::newRow("lock 3") << 3 << "Lock";
        QTest::newRow("lock 4") << 4 << "Lock";
        QTest::newRow("lock 5") << 5 << "Lock";
        QTest::newRow("no source") << 0 << "Lock";
    }

    void deviceText()
    {
        QFETCH(int, source);
        QFETCH(QString, text);
        QCOMPARE(EventTexts().device(quint8(source)), text);
        // The namespace is spelled out because the slot deviceText of this class hides the free
        // function inside the class body. Both ways of asking must agree.
        QCOMPARE(audit::deviceText(quint8(source)), text);
    }

    void textsAreTranslatedBeforeTheirArgument()
    {
        FakeTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Created after the translator is installed, so the test holds whether the texts are
        // looked up on construction or on each call.
        const EventTexts texts;
        // If the number went in first, the lookup would be for Bolt open (5), which the table
        // lacks, and the English text would come back.
        QCOMPARE(texts.event(5, 0), QStringLiteral("Riegel offen (5)"));
        QCOMPARE(texts.event(100, 0), QStringLiteral("Riegel offen (100)"));
        QCOMPARE(texts.event(17, 93), QStringLiteral("Dynamische Codes aktiviert (17)"));
        QCOMPARE(texts.event(33, 0), QStringLiteral("Unbekannt (33)"));
        QCOMPARE(texts.user(5, 1), QStringLiteral("Verwalter 01"));
        QCOMPARE(texts.user(5, 7), QStringLiteral("Benutzer 07"));
        QCOMPARE(texts.user(100, 5), QStringLiteral("Dynamischer Benutzer 1029"));
        QCOMPARE(texts.user(75, 258), QStringLiteral("Option Nr. 258"));
        QCOMPARE(texts.device(KEYPAD_ADDRESS), QStringLiteral("Tastatur"));
        QCOMPARE(texts.device(4), QStringLiteral("Schloss"));
        QCOMPARE(audit::deviceText(KEYPAD_ADDRESS), QStringLiteral("Tastatur"));
        // Tests that follow expect English, so the translator must not stay installed. If a
        // comparison above fails and returns early, the destructor of QTranslator takes it off the
        // application instead.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(EventTexts().event(5, 0), QStringLiteral("Bolt open (5)"));
    }

    void rowsAreNumberedInListOrder()
    {
        AuditEventList events(3);
        events[0].code = 5;
        events[0].value = 3;
        events[0].source = KEYPAD_ADDRESS;
        events[0].time = 1;
        events[2].text = QStringLiteral("99"); // a stale number must not show
        const QVector<EventRowTexts> rows = eventTableRows(events, DisplayOptions{1, 1});
        QCOMPARE(rows.size(), 3);
        // Numbers come from the position in the list, counted from 1: index 2 becomes 3, whatever
        // its text field holds.
        QCOMPARE(rows[0].number, QStringLiteral("1"));
        QCOMPARE(rows[2].number, QStringLiteral("3"));
        QCOMPARE(rows[0].device, QStringLiteral("Keypad"));
        // Time 1 is one second past midnight on 1 January 2000, and options 1/1 write it month
        // first with 12 for hour 0.
        QCOMPARE(rows[0].date, QStringLiteral("01/01/2000 12.00.01 AM"));
        // This event was left at its defaults. Its time counts as no time, so the date stays
        // empty, while its value reads as Master and its code as unknown.
        QCOMPARE(rows[1].date, QString());
        QCOMPARE(rows[1].user, QStringLiteral("Master"));
        QCOMPARE(rows[1].event, QStringLiteral("Unknown (0)"));
    }
};

// The QCoreApplication made here is what the translator test installs its translator on.
QTEST_GUILESS_MAIN(TestEventTexts)
#include "tst_eventtexts.moc"
