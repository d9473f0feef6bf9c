// Installations from JSON, the demo installation and the Dallas key images the simulator builds.

#include "sim/simconfig.h"

#include <QtTest>

using namespace SimProtocol;

namespace {
constexpr int kBlockSize = 128;
// The last two bytes of a block hold its check word, so 128 - 2 = 126 carry data.
constexpr int kBlockData = 126;

bool isFillBlock(const QByteArray &block)
{
    // QByteArray equality compares length too, so a block shorter than 128 bytes never counts as
    // fill.
    return block == QByteArray(kBlockSize, 0x55);
}

// Adds the block up as 64 big-endian words and keeps the low 16 bits. The check word at the end is
// part of the sum, and a well-formed block comes to 0xFFFF.
quint16 blockTotal(const QByteArray &block)
{
    quint32 sum = 0;
    // The quint8 casts matter where char is signed: without them a byte such as 0xF5 would widen
    // to a negative number and spoil the sum.
    for (int i = 0; i < kBlockSize; i += 2)
        sum += (quint8(block.at(i)) << 8) | quint8(block.at(i + 1));
    return quint16(sum);
}

// The data area of an image, checking every block on the way.
QByteArray dataArea(const QByteArray &image, bool *checksOk)
{
    // An image that starts with a fill block gives empty data and leaves *checksOk true, so a
    // caller has to look at the content as well as the flag.
    QByteArray data;
    *checksOk = true;
    for (int b = 0; b < image.size() / kBlockSize; ++b) {
        const QByteArray block = image.mid(b * kBlockSize, kBlockSize);
        // The first fill block ends the written part. It has to be recognised before the sum is
        // tested, because 64 words of 0x5555 add up to 0x155540, whose low half 0x5540 is not
        // 0xFFFF.
        if (isFillBlock(block))
            break;
        *checksOk = *checksOk && blockTotal(block) == 0xFFFF;
        // Dropping the check words makes data offsets run on across blocks. Data offset 131 is
        // therefore image offset 133, in the second block.
        data.append(block.left(kBlockData));
    }
    return data;
}

// What walk() found in the record chain. Event counts are keyed by the source byte of their
// records: a lock's address, or 0x7E for the keypad.
struct Chain
{
    // True only when the walk met an end record, so a chain that breaks off or holds an unknown
    // type shows up as false.
    bool ended = false;
    int dates = 0;
    int infos = 0;
    QMap<int, int> eventsBySource;
};

// Steps through the records after the 32-byte header. Each starts with a zero byte and a type
// byte: 0x00 ends the chain, 0x40 is a date, 0x41 holds events and 0x42 information. It expects
// data from dataArea(), with the check words already removed, or the steps would drift after the
// first block.
Chain walk(const QByteArray &data)
{
    Chain chain;
    int p = 32;
    while (p + 1 < data.size() && data.at(p) == 0) {
        const quint8 type = quint8(data.at(p + 1));
        if (type == 0x00) {
            chain.ended = true;
            break;
        }
        // A date record has a fixed size of 10 bytes and no length field, so it is stepped over
        // before a length is read.
        if (type == 0x40) {
            ++chain.dates;
            p += 10;
            continue;
        }
        // The big-endian length counts the bytes from p + 4 on, starting with the source byte. The
        // events take 6 bytes each after it: a length of 3001 means (3001 - 1) / 6 = 500 events,
        // and the next record starts 3005 bytes further on. Counts are added up, so a source may
        // be spread over several records.
        const int length = (quint8(data.at(p + 2)) << 8) | quint8(data.at(p + 3));
        if (type == 0x41)
            chain.eventsBySource[quint8(data.at(p + 4))] += (length - 1) / 6;
        else if (type == 0x42)
            ++chain.infos;
        else
            break;
        p += length + 4;
    }
    return chain;
}
}

class TestSimConfig : public QObject
{
    Q_OBJECT

private slots:
    void demoInstallation()
    {
        // The leading :: is needed because this slot has the same name as the free function and
        // would hide it.
        const auto demo = ::demoInstallation();
        QCOMPARE(demo->interfaceBox().firmwareMajor, 1);
        QCOMPARE(demo->interfaceBox().firmwareMinor, 5);
        QVERIFY(demo->keypad());
        QCOMPARE(demo->keypad()->familyCode(), kFamilyOstrel);
        QCOMPARE(demo->keypad()->events().count(), 250);
        QCOMPARE(demo->keypad()->area(1).size(), 112);
        for (quint8 address : {1, 2}) {
            QVERIFY(demo->lock(address));
            QCOMPARE(demo->lock(address)->events().count(), 2000);
            QVERIFY(demo->lock(address)->usersLogSupported());
        }
        QVERIFY(!demo->lock(3));
        QVERIFY(demo->key());
        QCOMPARE(demo->key()->family(), kDallasKeyFamily);
    }

    void auditKeyImageIsWellFormed()
    {
        // Lock address 1 gets 500 events and the keypad 40, and the walk below has to find the
        // same counts under sources 1 and 0x7E.
        const SimDallasKey key = auditKey(0x21, 1, 500, 40, 77);
        QCOMPARE(key.memory.size(), kDallasKeySize);
        bool checksOk = false;
        const QByteArray data = dataArea(key.memory, &checksOk);
        QVERIFY(checksOk);
        QCOMPARE(data.left(4), QByteArray("AUDT"));
        QCOMPARE(int(data.at(4)), 0x21);
        QCOMPARE(int(data.at(11)), 1);
        // The header check word makes the sum of its sixteen words 0xFFFF.
        quint32 sum = 0;
        for (int i = 0; i < 32; i += 2)
            sum += (quint8(data.at(i)) << 8) | quint8(data.at(i + 1));
        QCOMPARE(quint16(sum), quint16(0xFFFF));

        const Chain chain = walk(data);
        QVERIFY(chain.ended);
        QCOMPARE(chain.dates, 1);
        QCOMPARE(chain.infos, 2);
        QCOMPARE(chain.eventsBySource.value(0x7E), 40);
        QCOMPARE(chain.eventsBySource.value(1), 500);
        // These fixed offsets fit a chain that opens with the date record: 32 + 10 = 42 is the
        // start of the lock's information record, its source byte is at 42 + 4 = 46 and its text
        // starts at 47. A change in the size of the header or the date record moves them all.
        QCOMPARE(int(data.at(109)), 15);
        QCOMPARE(int(data.at(110)), 5);
        QCOMPARE(data.mid(116, 1), QByteArray::fromHex("0d"));
        QCOMPARE(data.mid(47, 3), QByteArray("SN:"));
        QCOMPARE(data.mid(47 + 13, 5), QByteArray("PAVRA"));
        QCOMPARE(data.mid(47 + 21, 4), QByteArray("2.04"));
        // The keypad's information record follows the lock's: name, version, description, date.
        const QByteArray keypadText = data.mid(131 + 5, 32);
        QCOMPARE(int(quint8(data.at(131 + 4))), 0x7E);
        QCOMPARE(keypadText.left(keypadText.indexOf(' ')), QByteArray("PAVORA"));
        // The search is case-sensitive, so the capital V in the name does not match and the first
        // hit is the v before the version number.
        const int v = keypadText.indexOf('v');
        QCOMPARE(keypadText.mid(v + 1, 4), QByteArray("2.15"));
        const int blank = keypadText.indexOf(' ', v);
        QCOMPARE(keypadText.mid(blank, 8), QByteArray(" MAIN   "));
        QCOMPARE(keypadText.mid(blank + 8, 8), QByteArray("15/03/25"));
    }

    void aFullKeyKeepsTheNewestEvents()
    {
        // At 6 bytes each, 5300 events need 31800 bytes, while 64 blocks hold 64 * 126 = 8064, so
        // most must be dropped. The bounds below check that the lock still keeps more than 1000
        // events, that some were left out, and that the chain is still closed by an end record.
        const SimDallasKey key = auditKey(0x01, 2, 5000, 300, 1);
        bool checksOk = false;
        const QByteArray data = dataArea(key.memory, &checksOk);
        QVERIFY(checksOk);
        QVERIFY(data.size() <= 64 * kBlockData);
        const Chain chain = walk(data);
        QVERIFY(chain.ended);
        QVERIFY(chain.eventsBySource.value(2) > 1000);
        QVERIFY(chain.eventsBySource.value(2) < 5000);
    }

    void blankKeyHasOnlyTheHeader()
    {
        const SimDallasKey key = blankAuditKey(0x01, 2, 9);
        bool checksOk = false;
        const QByteArray data = dataArea(key.memory, &checksOk);
        QVERIFY(checksOk);
        // One block of data means that the second block is already fill, which the last check
        // confirms on the image itself.
        QCOMPARE(data.size(), kBlockData);
        QCOMPARE(int(data.at(4)), 0x01);
        QCOMPARE(int(data.at(11)), 2);
        // Two zero bytes straight after the header are an end record, so the chain is present but
        // empty.
        QCOMPARE(data.mid(32, 2), QByteArray(2, '\0'));
        QVERIFY(isFillBlock(key.memory.mid(kBlockSize, kBlockSize)));
    }

    void jsonInstallation()
    {
        // Family codes are hex strings and may stand in a list, while the fault's error code is a
        // plain decimal number. A fault's target is either a device name or a lock address, here 3
        // for the lock defined above it. The faults only have to load in this test.
        const QByteArray json = R"({
            "timing": {"timeScale": 0, "latencyMs": 3},
            "interface": {"firmware": "2.11", "product": "Bench box", "accessCode": "01020304",
                          "identificationCodes": ["aabbcc", "ddeeff"]},
            "keypad": {"family": "0xE1", "alsoAnswers": ["0x6D"], "firmware": "3.02", "events": 12,
                       "wrapKeyFirst": true},
            "locks": [
                {"address": 3, "family": "0xF5", "events": 7, "eventSets": ["2D"], "usersLog": false,
                 "serial": "987654321", "timeDelay": 30, "speeds": [2400], "infoLength": 40}
            ],
            "key": {"family": "0x01", "content": "blank"},
            "faults": [{"kind": "dropReply", "nth": 2, "target": "keypad"},
                       {"kind": "errorReply", "nth": 4, "target": 3, "error": 141},
                       {"kind": "truncateReply", "nth": 5, "target": 3, "byte": 6}]
        })";
        QString error;
        const auto installation = installationFromJson(json, &error);
        QVERIFY2(installation, qPrintable(error));
        QCOMPARE(installation->timing().latencyMs, 3);
        // The part after the dot is read as a whole number: "2.11" gives minor 11, not a decimal
        // fraction.
        QCOMPARE(installation->interfaceBox().firmwareMinor, 11);
        QCOMPARE(installation->interfaceBox().productString, QStringLiteral("Bench box"));
        QCOMPARE(installation->interfaceBox().accessCode, QByteArray::fromHex("01020304"));
        SimKeypad *keypad = installation->keypad();
        QVERIFY(keypad);
        // The keypad's own family comes first, followed by the codes from alsoAnswers in order.
        QCOMPARE(keypad->familyCodes(), (QVector<quint8>{0xE1, 0x6D}));
        QVERIFY(keypad->plainReadSupported());
        QVERIFY(keypad->identificationText().startsWith("PAVORA v3.02.004 250315"));
        QCOMPARE(keypad->events().count(), 12);
        SimLock *lock = installation->lock(3);
        QVERIFY(lock);
        QCOMPARE(lock->eventSets(), QVector<SimEventSet>{SimEventSet::Set2D8D});
        QVERIFY(!lock->usersLogSupported());
        QCOMPARE(lock->speeds(), QVector<quint32>{2400});
        // The configured serial has to turn up in the reply at offset 8, and infoLength sets the
        // size of the whole reply.
        QCOMPARE(lock->infoReply().mid(8, 9), QByteArray("987654321"));
        QCOMPARE(lock->infoReply().size(), 40);
        QVERIFY(keypad->wrapKeyRequestRequired());
        // An empty keypad object leaves the request off, so the check above passes because of
        // wrapKeyFirst and not by default.
        QVERIFY(!installationFromJson(R"({"keypad": {}})", &error)->keypad()->wrapKeyRequestRequired());
        QCOMPARE(installation->key()->family(), quint8(0x01));
    }

    // A file says only what differs from the demo: a device section left out is the demo's, null
    // leaves it out, and a locks list given is the whole list.
    void partialFileKeepsTheDemo_data()
    {
        // Qt Test runs this slot first and then calls partialFileKeepsTheDemo() once per row.
        // QFETCH looks the columns up by name, so names and types must agree in both, and the
        // values of a row must follow the column order.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("keypadEvents");   // -1: no keypad
        QTest::addColumn<QVector<int>>("locks");
        QTest::addColumn<bool>("key");
        const QVector<int> demoLocks{1, 2};
        QTest::newRow("timing only") << QByteArray(R"({"timing": {"timeScale": 0.1}})") << 250 << demoLocks << true;
        QTest::newRow("empty") << QByteArray("{}") << 250 << demoLocks << true;
        QTest::newRow("interface only") << QByteArray(R"({"interface": {"product": "Bench box"}})") << 250 << demoLocks
                                        << true;
        QTest::newRow("no keypad") << QByteArray(R"({"keypad": null})") << -1 << demoLocks << true;
        QTest::newRow("own keypad") << QByteArray(R"({"keypad": {"events": 9}})") << 9 << demoLocks << true;
        QTest::newRow("no locks") << QByteArray(R"({"locks": []})") << 250 << QVector<int>{} << true;
        // A locks list replaces the demo's instead of adding to it: address 4 is the only lock
        // left, and 1 and 2 are gone.
        QTest::newRow("one lock of its own") << QByteArray(R"({"locks": [{"address": 4, "events": 3}]})") << 250
                                             << QVector<int>{4} << true;
        QTest::newRow("no key") << QByteArray(R"({"key": null})") << 250 << demoLocks << false;
    }

    void partialFileKeepsTheDemo()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, keypadEvents);
        QFETCH(QVector<int>, locks);
        QFETCH(bool, key);
        QString error;
        const auto installation = installationFromJson(json, &error);
        QVERIFY2(installation, qPrintable(error));
        // A missing keypad is a null pointer, which is turned into the -1 used in the rows.
        QCOMPARE(installation->keypad() ? installation->keypad()->events().count() : -1, keypadEvents);
        QVector<int> present;
        // Addresses are tried in ascending order, so the expected lists have to be ascending too.
        for (quint8 address = 1; address <= 5; ++address) {
            if (installation->lock(address))
                present << address;
        }
        QCOMPARE(present, locks);
        QCOMPARE(installation->key().has_value(), key);
        // This holds even for the row that sets only the product, so a given interface section
        // still leaves the demo firmware in place.
        QCOMPARE(installation->interfaceBox().firmwareMinor, 5);
    }

    void timingOnlyFileKeepsTheDemoDevicesAndScalesTime()
    {
        QString error;
        const auto installation = installationFromJson(R"({"timing": {"timeScale": 0.1}})", &error);
        QVERIFY2(installation, qPrintable(error));
        QCOMPARE(installation->timing().timeScale, 0.1);
        // Compared with a default SimTiming rather than a number, so the test still holds if the
        // default latency changes.
        QCOMPARE(installation->timing().latencyMs, SimTiming().latencyMs);
        QVERIFY(installation->lock(1)->usersLogSupported());
        QCOMPARE(installation->lock(1)->events().count(), 2000);
    }

    void keyComesLaterAndKeepsItsMemoryInAFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString memoryFile = dir.filePath("key.bin");
        QByteArray stored = blankDallasImage(0x21, 1);
        // The marker makes the file differ from a newly built blank image, so the later comparison
        // shows that the memory came from the file.
        stored[200] = 'x';
        QFile file(memoryFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        // Closing flushes the bytes to disk before the installation reads the file.
        file.close();

        // The path goes into the JSON without escaping, which works on Windows as well because Qt
        // separates folders with forward slashes.
        const QByteArray json = QStringLiteral(R"({"key": {"content": "unwritten", "afterQueries": 2,
                                                           "memoryFile": "%1"}})")
                                    .arg(memoryFile)
                                    .toUtf8();
        QString error;
        const auto installation = installationFromJson(json, &error);
        QVERIFY2(installation, qPrintable(error));
        // With afterQueries at 2 the key is absent at first. The first two queries get the 4-byte
        // reply and the third gets the 11-byte one, after which the key is there.
        QVERIFY(!installation->key());
        SimInterfaceBox &box = installation->interfaceBox();
        const QByteArray query = QByteArray::fromHex("03069b");
        QCOMPARE(box.handle(query).size(), 4);
        QCOMPARE(box.handle(query).size(), 4);
        QCOMPARE(box.handle(query).size(), 11);
        // The stored file wins over the "unwritten" content named in the JSON.
        QCOMPARE(installation->key()->memory, stored);

        // The first byte is the frame length: 5 header bytes, 32 data bytes and one check byte
        // make 38, or 0x26. The header ends with the address 0x0040 and the count 0x20, which is
        // where the bytes are looked for below.
        QByteArray write = QByteArray::fromHex("2605004020") + QByteArray(32, 'w');
        write = sealFrame(write, kInterfaceCrcSeed);
        QCOMPARE(box.handle(write).size(), 3);
        // The installation is still alive here, so the write must reach the file as it is handled
        // and not only when the installation goes away.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written, installation->key()->memory);
        QCOMPARE(written.mid(0x40, 32), QByteArray(32, 'w'));
    }

    void jsonErrorsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("not JSON") << QByteArray("{") << QString();
        // A lock has no default address, so leaving it out is an error rather than a fall back to
        // the demo's.
        QTest::newRow("lock without address") << QByteArray(R"({"locks": [{"events": 3}]})") << QString("address");
        QTest::newRow("lock address 6") << QByteArray(R"({"locks": [{"address": 6}]})") << QString("address");
        QTest::newRow("bad firmware") << QByteArray(R"({"keypad": {"firmware": "two"}})") << QString("firmware");
        QTest::newRow("short access code") << QByteArray(R"({"interface": {"accessCode": "0102"}})")
                                           << QString("accessCode");
        QTest::newRow("unknown fault") << QByteArray(R"({"faults": [{"kind": "explode"}]})") << QString("explode");
        QTest::newRow("unknown set") << QByteArray(R"({"locks": [{"address": 1, "eventSets": ["9X"]}]})")
                                     << QString("eventSets");
        QTest::newRow("speed") << QByteArray(R"({"keypad": {"speeds": [19200]}})") << QString("speeds");
        // The README is used as a file that exists but has the wrong size for a key memory, so the
        // error is not about a missing file. The raw string is closed and reopened around the
        // macro, and the compiler joins the adjacent pieces into one literal.
        QTest::newRow("key memory file too short") << QByteArray(R"({"key": {"memoryFile": ")" HALVEX_SIM_SOURCE_DIR
                                                                 R"(/README.md"}})")
                                                   << QString("memoryFile");
    }

    void jsonErrorsAreNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, mentions);
        QString error;
        QVERIFY(!installationFromJson(json, &error));
        QVERIFY(!error.isEmpty());
        // The message has to name the offending field or value, so that a user can find it in the
        // file.
        QVERIFY2(error.contains(mentions), qPrintable(error));
    }

    void documentedExampleLoads()
    {
        QFile readme(QStringLiteral(HALVEX_SIM_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const int start = text.indexOf(QLatin1String("```json"));
        QVERIFY(start >= 0);
        // The search starts after the 7 characters of the opening fence, otherwise it would find
        // that fence again. With start at 100 and end at 400, the JSON is the 293 characters from
        // 107 on. Only the first json block of the README is tried.
        const int end = text.indexOf(QLatin1String("```"), start + 7);
        QString error;
        QVERIFY2(installationFromJson(text.mid(start + 7, end - start - 7).toUtf8(), &error), qPrintable(error));
    }
};

// No test needs a window, so a QCoreApplication is enough. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSimConfig)
#include "tst_simconfig.moc"
