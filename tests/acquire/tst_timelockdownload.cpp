/*
 * Runs the time-lock download against a simulated interface and keypad and checks it from both
 * ends: what the job returns and reports, and which frames the simulation logged. A case builds a
 * site, plugs it in, and hands a Run to the download helper, which finds the link, runs the job
 * and leaves result and report behind. The frame-log helpers then turn raw frames back into areas,
 * byte counts and code seeds. Expected bytes come from the simulated keypad's own memory, so the
 * checks need no stored samples. Keypads are added before plugIn(), and the log is read after the
 * run has ended.
 */
#include "operationfixture.h"
#include "simulatedsite.h"

#include "acquire/core/timelockdownload.h"
#include "sim/simprotocol.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

// Test columns travel as QVariant, so addColumn and QFETCH need the enum known to the meta-type
// system. The declaration has to stand outside any namespace and before its first use.
Q_DECLARE_METATYPE(SimTransport)

namespace {

// kKeypad is compared with the target of a logged frame, kWrapCommand with the second byte of a
// 19-byte frame sent to the interface.
constexpr quint8 kKeypad = 0x7E;
constexpr quint8 kWrapCommand = 0x03;

// What outlives the job: the helper copies the result in, while the report is filled during the
// run through the pointer the job was given.
struct Run
{
    TimeLockDownload::Result result;
    RecordingReport report;
};

// A failed QCOMPARE or QVERIFY in here returns from this helper alone. The calling test goes on
// with whatever Run holds by then, though Qt Test has already marked it as failed. The closing
// check on the link applies to every case, including failed and cancelled runs.
void download(Run &run, const SecurityCodes *codes, std::atomic<bool> *stop = nullptr,
              const std::function<void()> &beforeRun = {})
{
    DeviceLinkList links;
    enumerateSimulatedInterfaces(links);
    QCOMPARE(int(links.size()), 1);
    // Takes the place of a null stop pointer, so that the job gets a flag in either case. It is
    // declared ahead of the job because the job holds its address.
    std::atomic<bool> noStop{false};
    TimeLockDownload download(&links.front(), codes, stop ? stop : &noStop, &run.report);
    // Called after the link has been listed and the job built, but before anything is run. This is
    // how the "unplug" case gets a link that was found and is gone when the job wants to open it.
    if (beforeRun)
        beforeRun();
    run.result = download.run();
    QVERIFY(linkClosed(links.front()));
}

// Copies the whole block, zero bytes included, since the length comes from the array type and not
// from a terminator. A failed comparison can then show the bytes.
template<size_t N>
QByteArray bytes(const std::array<quint8, N> &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(N));
}

// A memory read as the host asked for it: a wrapped one from the clear request the interface was
// given to wrap, a plain one from the keypad's frame.
struct MemoryRead
{
    int area;
    int offset;
    int count;
};

QVector<MemoryRead> memoryReads(const SimInstallation &installation)
{
    // Every matching frame makes one entry, in log order, so a request sent twice is counted
    // twice. Frames that match neither shape, such as identification, are passed over.
    QVector<MemoryRead> reads;
    for (const SimFrameRecord &record : installation.frameLog()) {
        const QByteArray &f = record.frame;
        // The size is tested before any byte is fetched, as at() must stay within the array. The
        // wrapped form has one byte each for area, offset and count. The plain form has two bytes,
        // high one first, for area and offset: 0x01 and 0x30 give area 0x130. The quint8 casts
        // keep bytes from 0x80 up from turning negative where char is signed.
        if (record.target == SimFault::kInterfaceTarget && f.size() == 19 && quint8(f.at(1)) == kWrapCommand)
            reads.append({quint8(f.at(15)), quint8(f.at(16)), quint8(f.at(17))});
        else if (record.target == kKeypad && f.size() == 10 && quint8(f.at(2)) == SimProtocol::BusReadMemory)
            reads.append({quint8(f.at(4)) << 8 | quint8(f.at(5)), quint8(f.at(6)) << 8 | quint8(f.at(7)),
                          quint8(f.at(8))});
    }
    return reads;
}

// Keeps the order in which areas are first touched and drops repeats, so comparing with an
// expected list checks the reading order too: reads of 1, 1, 2, 3, 3 give 1, 2, 3.
QList<int> areasOf(const QVector<MemoryRead> &reads)
{
    QList<int> areas;
    for (const MemoryRead &read : reads) {
        if (!areas.contains(read.area))
            areas << read.area;
    }
    return areas;
}

// Adds up the requested counts, whatever the offsets; overlapping or repeated pieces would raise
// the sum above the length of the area.
int bytesRead(const QVector<MemoryRead> &reads, int area)
{
    int total = 0;
    for (const MemoryRead &read : reads)
        total += read.area == area ? read.count : 0;
    return total;
}

SimKeypad &addKeypad(SimulatedSite &site, quint8 family, int major, int minor)
{
    SimKeypadSetup setup;
    setup.family = family;
    setup.major = major;
    setup.minor = minor;
    setup.events = 0;
    return site.addKeypad(setup);
}

// The seeds the identification frames to the keypad were sealed with, in order.
QVector<int> identificationSeeds(const SimInstallation &installation, quint32 baud)
{
    // The seed is not written in a frame, it only enters the CRC, so it is found by trying the
    // four known codes. A frame that fits none of them adds nothing, which a comparison with the
    // full expected list brings to light.
    QVector<int> seeds;
    for (const SimFrameRecord &record : installation.frameLog()) {
        // Identification frames are picked by target, speed, length and command. Asking for one
        // baud rate at a time lets the tests check the attempts at 2400 and at 9600 separately.
        if (record.target != kKeypad || record.baud != baud || record.frame.size() != 4
            || quint8(record.frame.at(2)) != SimProtocol::BusIdentify)
            continue;
        // The same four values serve as family codes in the tables below.
        for (int seed : {0x15, 0x6D, 0xE1, 0xF5}) {
            if (SimProtocol::frameCrcValid(record.frame, quint8(seed)))
                seeds << seed;
        }
    }
    return seeds;
}

} // namespace

// Qt Test runs each test once per row of its _data function, and the tests build a new site for
// each row, so no keypad state or frame log carries over.
class TestTimeLockDownload : public QObject
{
    Q_OBJECT

private slots:
    void eachRowOfTheDecisionTable_data();
    void eachRowOfTheDecisionTable();
    void twoUserKeypadIsAskedWithTheOtherCodesFirst_data();
    void twoUserKeypadIsAskedWithTheOtherCodesFirst();
    void keypadOnlyAt9600_data();
    void keypadOnlyAt9600();
    void progressPerRead_data();
    void progressPerRead();
    void failures_data();
    void failures();
    void cancel_data();
    void cancel();
};

// Each row gives a firmware and what must follow from it: the layout format, the areas in the
// order they are first read, and the number of daylight-saving bytes kept.
void TestTimeLockDownload::eachRowOfTheDecisionTable_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("areas");
    QTest::addColumn<int>("dstLength");
    struct Row
    {
        const char *name;
        int family, major, minor, format;
        QList<int> areas;
        int dstLength;
    };
    // The two wrapped lists differ in the periods alone: areas 4 and 5 in the first, 10 and 11 in
    // the pooled one. Area 6 comes last in both.
    const QList<int> plain{0x100, 0x110, 0x130};
    const QList<int> first{1, 2, 3, 4, 5, 6};
    const QList<int> pooled{1, 2, 3, 10, 11, 6};
    // Several rows sit on either side of a switch, so moving a version limit makes one of them
    // fail. Ostrel 2.15 keeps 100 bytes and 2.20 keeps 155; Ostrel 2.28 has format 0 and 2.30 has
    // format 1. The same version can also mean different things by family: 2.15 gives 100 bytes on
    // Ostrel and 155 on Pavora.
    const Row rows[] = {
        {"ostrel 3.05 plain", 0x15, 3, 5, 0, plain, 155},
        {"pavora 4.00 plain", 0xE1, 4, 0, 0, plain, 155},
        {"kelvra 3.01 plain", 0x6D, 3, 1, 0, plain, 155},
        {"kelvra2 3.00 plain dst", 0xF5, 3, 0, 0, {0x130}, 155},
        {"ostrel 2.12", 0x15, 2, 12, 0, first, 100},
        {"pavora 1.05", 0xE1, 1, 5, 0, first, 100},
        {"ostrel 2.15", 0x15, 2, 15, 0, first, 100},
        {"pavora 2.15", 0xE1, 2, 15, 0, first, 155},
        {"ostrel 2.20", 0x15, 2, 20, 0, first, 155},
        {"ostrel 2.28", 0x15, 2, 28, 0, first, 155},
        {"ostrel 2.30", 0x15, 2, 30, 1, pooled, 155},
        {"pavora 2.19", 0xE1, 2, 19, 1, pooled, 155},
        {"kelvra 2.12", 0x6D, 2, 12, 0, {6}, 100},
        {"kelvra2 2.13", 0xF5, 2, 13, 0, {6}, 155},
        {"kelvra 2.19", 0x6D, 2, 19, 1, {6}, 155},
        {"kelvra2 1.40", 0xF5, 1, 40, 1, {6}, 155},
    };
    // 16 firmware rows over two transports make 32 runs, with the same expectations on USB and
    // serial.
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        for (const Row &row : rows) {
            QTest::addRow("%s %s", transportName(transport), row.name)
                << transport << row.family << row.major << row.minor << row.format << row.areas << row.dstLength;
        }
    }
}

void TestTimeLockDownload::eachRowOfTheDecisionTable()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, format);
    QFETCH(QList<int>, areas);
    QFETCH(int, dstLength);
    SimulatedSite site(transport);
    SimKeypad &keypad = addKeypad(site, quint8(family), major, minor);
    // The keypad holds a whole configuration whatever its family, so that what is not read shows
    // as emptied rather than as never there; and it takes wrapped reads only after handing out
    // its key.
    keypad.setWrapKeyRequestRequired(true);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, &codes);
    QVERIFY2(run.result.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.report.information, QStringList{"Done"});
    QCOMPARE(int(run.result.familyCode), family);
    QCOMPARE(run.result.firmwareMajor, major);
    QCOMPARE(run.result.firmwareMinor, minor);

    const audit::TimeLockConfiguration &got = run.result.configuration;
    QCOMPARE(int(got.timeLockFormat), format);
    const QVector<MemoryRead> reads = memoryReads(site.installation());
    QCOMPARE(areasOf(reads), areas);
    // The expected areas tell the two kinds of read apart, as 0x130 occurs in the plain rows
    // alone. Plain rows must neither ask for the wrap key nor send an end of read; wrapped rows do
    // both exactly once.
    const bool plain = areas.contains(0x130);
    QCOMPARE(site.framesTo(kKeypad, SimProtocol::BusReadWrapKey), plain ? 0 : 1);
    QCOMPARE(keypad.endReadCount(), plain ? 0 : 1);

    // Weekly time locks: read, or left empty.
    const QByteArray emptyWeek(112, char(0xFF));
    const bool timeLocksRead = areas.contains(1) || areas.contains(0x100);
    // Three weeks of 112 bytes lie one after the other, in a single plain area or in areas 1 to 3
    // joined here, and are cut at 0, 112 and 224.
    const QByteArray weeks = plain ? keypad.area(0x100)
                                   : keypad.area(1) + keypad.area(2) + keypad.area(3);
    QCOMPARE(bytes(got.timeLock1), timeLocksRead ? weeks.mid(0, 112) : emptyWeek);
    QCOMPARE(bytes(got.timeLock2), timeLocksRead ? weeks.mid(112, 112) : emptyWeek);
    QCOMPARE(bytes(got.timeLock3), timeLocksRead ? weeks.mid(224, 112) : emptyWeek);
    // Guards the test itself: were the keypad's third week all 0xFF, a week that was never read
    // would compare as equal.
    QVERIFY(weeks.mid(224, 112) != emptyWeek);

    // Periods: only the wrapped reads bring them; the plain period records are not kept.
    const int closingArea = areas.contains(4) ? 4 : areas.contains(10) ? 10 : 0;
    const QByteArray noPeriods(240, '\0');
    QCOMPARE(bytes(got.closingPeriods), closingArea ? keypad.area(quint16(closingArea)) : noPeriods);
    QCOMPARE(bytes(got.openingPeriods), closingArea ? keypad.area(quint16(closingArea + 1)) : noPeriods);
    // Though nothing of these records reaches the result, the requests are still made and must add
    // up to 1080 bytes. The plain Kelvra2 row skips the area.
    if (plain && areas.contains(0x110))
        QCOMPARE(bytesRead(reads, 0x110), 1080);

    // Daylight-saving table: the bytes read, the rest empty.
    QCOMPARE(bytesRead(reads, plain ? 0x130 : 6), plain ? 157 : dstLength);
    const QByteArray dst = keypad.area(6);
    // Another guard: with zeros from byte 100 on, a read of 100 bytes could not be told from one
    // of 155.
    QVERIFY(dst.mid(100) != QByteArray(55, '\0'));
    // With a dstLength of 100 the expectation is 100 bytes from the keypad and 55 zeros; with 155
    // nothing is padded.
    QCOMPARE(bytes(got.dstTable), dst.left(dstLength) + QByteArray(155 - dstLength, '\0'));
}

void TestTimeLockDownload::twoUserKeypadIsAskedWithTheOtherCodesFirst_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::newRow("usb") << SimTransport::UsbBridge;
    QTest::newRow("serial") << SimTransport::Serial;
}

void TestTimeLockDownload::twoUserKeypadIsAskedWithTheOtherCodesFirst()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    addKeypad(site, 0xF5, 2, 20);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, &codes);
    QVERIFY2(run.result.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.result.speed, LinkSpeed::Bus2400);
    // One entry per identification frame. This 0xF5 keypad is reached with the fifth, after 0x6D
    // has been sent twice, and since 2400 baud succeeds, nothing is tried at 9600.
    QCOMPARE(identificationSeeds(site.installation(), 2400), (QVector<int>{0x15, 0x6D, 0xE1, 0x6D, 0xF5}));
    QCOMPARE(identificationSeeds(site.installation(), 9600), QVector<int>());
}

void TestTimeLockDownload::keypadOnlyAt9600_data()
{
    // Borrows the two transport rows, so the column must keep its name and type for both tests.
    twoUserKeypadIsAskedWithTheOtherCodesFirst_data();
}

void TestTimeLockDownload::keypadOnlyAt9600()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    // Filled in by hand because addKeypad above has no parameter for the speeds.
    SimKeypadSetup setup;
    setup.family = 0xE1;
    setup.major = 2;
    setup.minor = 19;
    setup.speeds = {9600};
    SimKeypad &keypad = site.addKeypad(setup);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, &codes);
    QVERIFY2(run.result.done, qPrintable(run.report.critical.join("; ")));
    QCOMPARE(run.result.speed, LinkSpeed::Bus9600);
    // Every code was tried once at 2400 baud; at 9600 the Pavora code was the third.
    QCOMPARE(identificationSeeds(site.installation(), 2400), (QVector<int>{0x15, 0x6D, 0xE1, 0x6D, 0xF5}));
    QCOMPARE(identificationSeeds(site.installation(), 9600), (QVector<int>{0x15, 0x6D, 0xE1}));
    // After each wrapped read the link went back to 9600 baud: every frame the keypad took after
    // the identification came at that speed.
    int answered = 0;
    for (const SimFrameRecord &record : site.installation().frameLog()) {
        // Counting answered frames alone leaves out the five attempts at 2400 baud, which this
        // keypad did not take.
        if (record.target == kKeypad && record.outcome == SimFrameOutcome::Answered) {
            QCOMPARE(record.baud, 9600u);
            ++answered;
        }
    }
    // Identification, wrap key, 17 pieces of time locks and periods, 3 of DST, end of read.
    QCOMPARE(answered, 1 + 1 + 17 + 3 + 1);
    QCOMPARE(bytes(run.result.configuration.closingPeriods), keypad.area(10));
}

void TestTimeLockDownload::progressPerRead_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("major");
    QTest::addColumn<QVector<int>>("progress");
    // The contact shows 100 / 69; every read then adds 100 / 24 or 100 / 7, never beyond 100.
    QVector<int> ostrel{1};
    for (int read = 1; read <= 20; ++read)
        ostrel << 100 * read / 24;
    // From firmware 3 on, only Ostrel and Pavora keypads count in 24ths; a Kelvra keypad's plain
    // reads move the bar in sevenths, so that it is full well before the last of them.
    QVector<int> plain{1};
    QVector<int> plainSevenths{1};
    for (int read = 1; read <= 30; ++read) {
        // Here the cap matters: in 24ths the bar is full at read 24 of 30, in sevenths already at
        // read 7.
        plain << qMin(100, 100 * read / 24);
        plainSevenths << qMin(100, 100 * read / 7);
    }
    QTest::newRow("ostrel 2.20: 20 reads") << 0x15 << 2 << ostrel;
    QTest::newRow("ostrel 3: 30 plain reads") << 0x15 << 3 << plain;
    QTest::newRow("pavora 3: 30 plain reads") << 0xE1 << 3 << plain;
    QTest::newRow("kelvra 3: 30 plain reads") << 0x6D << 3 << plainSevenths;
    // Kelvra families read the daylight-saving table alone, in 3 wrapped or 4 plain pieces; the
    // fourth shows 400 / 7 = 57.
    QTest::newRow("kelvra 2.20: 3 reads") << 0x6D << 2 << QVector<int>{1, 14, 28, 42};
    QTest::newRow("kelvra2 3: 4 reads") << 0xF5 << 3 << QVector<int>{1, 14, 28, 42, 57};
}

void TestTimeLockDownload::progressPerRead()
{
    QFETCH(int, family);
    QFETCH(int, major);
    QFETCH(QVector<int>, progress);
    SimulatedSite site(SimTransport::UsbBridge);
    addKeypad(site, quint8(family), major, 20);
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    download(run, &codes);
    QVERIFY(run.result.done);
    QCOMPARE(run.report.progress, progress);
    // A busy indicator while the keypad is looked for, a bar for the reads.
    QCOMPARE(run.report.determinate.first(), false);
    // The first entry is the contact, shown without a bar; every later one belongs to a read. An
    // Ostrel 2.20 thus has 21 values and 20 reports with a bar.
    QCOMPARE(run.report.determinate.count(true), progress.size() - 1);
    QCOMPARE(QSet<QString>(run.report.texts.begin(), run.report.texts.end()), QSet<QString>{"Downloading time lock..."});
}

void TestTimeLockDownload::failures_data()
{
    // The setup text is a small script for the test below. "drop 3 x2" loses the reply to the
    // third exchange twice, and a leading "nocrc" makes the keypad leave the CRC off its replies.
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("major");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        QTest::addRow("%s unplugged before open", name) << transport << 2 << "unplug"
                                                        << "Unable to open USB interface";
        QTest::addRow("%s no keypad", name) << transport << 2 << "no keypad" << "No answer from keypad";
        QTest::addRow("%s secure read lost", name) << transport << 2 << "drop 3 x2" << "No answer from keypad";
    }
    const SimTransport usb = SimTransport::UsbBridge;
    QTest::newRow("identification unsupported") << usb << 2 << "identify unsupported" << "Communication error";
    // A keypad whose replies carry no CRC has a wrong marker taken as it came (twice alike for its
    // first reply, which is asked for twice: its later exchanges count one more); with a CRC, a
    // damaged marker is a failed attempt (see tst_busfaults*).
    QTest::newRow("identification marker") << usb << 2 << "nocrc; corrupt 1 x2" << "Communication error";
    QTest::newRow("wrap key lost") << usb << 2 << "drop 2 x2" << "No answer from keypad";
    QTest::newRow("wrap key marker") << usb << 2 << "nocrc; corrupt 3 x1" << "Communication error";
    // Without CRC the identification takes exchanges 1 and 2 and the wrap key 3, so 4 is the first
    // piece. In the same way 32 in the last row is the final plain piece, 31 plus one.
    QTest::newRow("secure read marker") << usb << 2 << "nocrc; corrupt 4 x1" << "Communication error";
    QTest::newRow("secure read refused") << usb << 2 << "error 3 x1" << "Communication error";
    QTest::newRow("last piece lost") << usb << 2 << "drop 22 x2" << "No answer from keypad";
    QTest::newRow("wrap refused") << usb << 2 << "refuse wrap" << "No answer from keypad";
    QTest::newRow("codes not set") << usb << 2 << "no codes" << "Interface codes are not set";
    QTest::newRow("plain read lost") << usb << 3 << "drop 2 x2" << "No answer from keypad";
    QTest::newRow("plain read marker") << usb << 3 << "nocrc; corrupt 3 x2" << "Communication error";
    QTest::newRow("plain read damaged twice") << usb << 3 << "corrupt 2 x2" << "No answer from keypad";
    QTest::newRow("plain DST marker") << usb << 3 << "nocrc; corrupt 32 x2" << "Communication error";
}

void TestTimeLockDownload::failures()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, major);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    SimulatedSite site(transport);
    // Both switches are set on every keypad, so rows that name neither get identification
    // supported and replies sealed.
    if (setup != "no keypad") {
        SimKeypad &keypad = addKeypad(site, 0x15, major, 20);
        keypad.setIdentifySupported(setup != "identify unsupported");
        keypad.setSealsReplies(!setup.startsWith("nocrc"));
    }
    site.installation().interfaceBox().refuseWrap = setup == "refuse wrap";
    // Exchanges of the keypad: 1 identification; wrapped rows: 2 wrap key, 3 to 22 the pieces;
    // plain rows: 2 to 31 the pieces, the daylight-saving table from 28.
    const QRegularExpressionMatch match = QRegularExpression("(drop|corrupt|error) (\\d+) x(\\d+)").match(setup);
    // The pattern is not anchored, so it also finds the fault behind "nocrc; ". Setups without a
    // fault, such as "unplug", match nothing and add none.
    if (match.hasMatch()) {
        SimFault fault;
        fault.kind = match.captured(1) == "drop"    ? SimFault::DropReply
                     : match.captured(1) == "error" ? SimFault::ErrorReply
                                                    : SimFault::CorruptByte;
        fault.errorCode = 0x8C;
        fault.target = kKeypad;
        fault.nth = match.captured(2).toInt();
        fault.count = match.captured(3).toInt();
        fault.byteIndex = 2;
        fault.xorMask = 0x01;
        site.installation().addFault(fault);
    }
    QVERIFY(site.plugIn());

    const SecurityCodes codes = site.codes();
    Run run;
    // Null codes make the "no codes" row. The lambda may capture by reference, as it is called
    // before download() returns.
    download(run, setup == "no codes" ? nullptr : &codes, nullptr, [&] {
        if (setup == "unplug")
            site.unplug();
    });
    QVERIFY(!run.result.done);
    // Exactly one message is allowed, so an error reported twice fails as well, and "Done" must
    // not appear.
    QCOMPARE(run.report.critical, QStringList{message});
    QCOMPARE(run.report.information, QStringList());
}

void TestTimeLockDownload::cancel_data()
{
    QTest::addColumn<int>("cancelAtReport");
    QTest::addColumn<int>("piecesRead");
    // Report 1 is the contact; report n + 1 comes before piece n.
    QTest::newRow("while looking for the keypad") << 1 << 0;
    QTest::newRow("before the first piece") << 2 << 0;
    QTest::newRow("before the eighth piece") << 9 << 7;
}

void TestTimeLockDownload::cancel()
{
    QFETCH(int, cancelAtReport);
    QFETCH(int, piecesRead);
    SimulatedSite site(SimTransport::UsbBridge);
    addKeypad(site, 0x15, 2, 20);
    QVERIFY(site.plugIn());

    std::atomic<bool> stop{false};
    Run run;
    // Called from within the run as a report arrives, so the flag goes up at a known step and the
    // test depends on no timing.
    run.report.onProgress = [&](int reports) {
        if (reports == cancelAtReport)
            stop = true;
    };
    const SecurityCodes codes = site.codes();
    download(run, &codes, &stop);
    QVERIFY(!run.result.done);
    // A cancelled run ends without any message, neither an error nor "Done".
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(int(memoryReads(site.installation()).size()), piecesRead);
    // Stopping at the contact report comes before the first identification frame; stopping later
    // leaves exactly one.
    QCOMPARE(site.framesTo(kKeypad, SimProtocol::BusIdentify), cancelAtReport == 1 ? 0 : 1);
    // The end of read belongs to a completed wrapped read and is not sent after a cancel.
    QCOMPARE(site.framesTo(kKeypad, SimProtocol::BusEndKeypadRead), 0);
}

// No widgets are used, so an application without a GUI is enough. The moc include has to follow
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTimeLockDownload)
#include "tst_timelockdownload.moc"
