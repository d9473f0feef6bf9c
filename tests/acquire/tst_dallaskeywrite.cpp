// Writing a Dallas key through the simulated interface's reader, on both transports.

#include "dallaskeytesting.h"

#include "acquire/core/dallaskeyread.h"
#include "acquire/core/dallaskeywrite.h"
#include "audit/dallasaudit.h"

#include <QtTest>

#include <memory>

// Lets the enum travel in a QVariant, which addColumn<SimTransport>() and QFETCH need. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SimTransport)

namespace {

using Text = KeyRecordingReport::Text;

constexpr quint64 kSerial = 0x0000BEEF0001;
const QString kWaiting = QStringLiteral("Waiting for Dallas key...");
const QString kNotValid = QStringLiteral("Dallas key not valid");
const QString kWriting = QStringLiteral("Writing Dallas key...");
const QString kCommunicationError = QStringLiteral("Communication error");

// Everything one write leaves behind. The write gets the addresses of stop and report, so a
// WriteRun has to outlive run(); callbacks set stop from inside that call, which is how the cancel
// tests hit an exact moment.
struct WriteRun
{
    KeyRecordingReport report;
    DallasKeyWriteResult result;
    std::atomic<bool> stop{false};
};

// Enumerates, calls beforeRun, then writes. Because beforeRun comes after the enumeration, faults
// and key changes set up there count their exchanges from the first one of the write itself. A
// failing check returns from this helper only; the test goes on with whatever run holds by then.
void writeKey(WriteRun &run, const audit::DallasKeyImage &image, const std::function<void()> &beforeRun = {})
{
    DeviceLinkList links = simulatedInterfaces();
    QCOMPARE(int(links.size()), 1);
    if (beforeRun)
        beforeRun();
    DallasKeyWrite write(&links.front(), image, &run.stop, &run.report);
    run.result = write.run();
    // Checked after each outcome: a cancelled or failed write has to close the link just as a
    // finished one does.
    QVERIFY(linkClosed(links.front()));
}

QByteArray bytesOf(const audit::DallasKeyImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.bytes.data()), int(image.bytes.size()));
}

// A key that already holds an audit, so that every page written shows.
SimDallasKey usedKey()
{
    return auditKey(audit::kDallasPavoraFamily, 1, 900, 100, kSerial);
}

} // namespace

class TestDallasKeyWrite : public QObject
{
    Q_OBJECT

private slots:
    void writesTheBlankImageOfEachLock_data();
    void writesTheBlankImageOfEachLock();
    void waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily();
    void cancelWhileWaitingWritesNothing();
    void cancelAfterAPageKeepsWhatWasWritten();
    void pageReplies_data();
    void pageReplies();
    void unpluggedBeforeOpen();
};

void TestDallasKeyWrite::writesTheBlankImageOfEachLock_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("familyCode");
    QTest::addColumn<int>("lockNumber");
    // A whole key takes seconds on either transport; each lock once is enough on the serial one.
    const SimTransport usb = SimTransport::UsbBridge;
    QTest::newRow("usb pavora lock 1") << usb << 0x01 << 1;
    QTest::newRow("usb pavora lock 2") << usb << 0x01 << 2;
    QTest::newRow("usb kelvra") << usb << 0x21 << 1;
    QTest::newRow("serial pavora lock 2") << SimTransport::Serial << 0x01 << 2;
}

void TestDallasKeyWrite::writesTheBlankImageOfEachLock()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, familyCode);
    QFETCH(int, lockNumber);
    SimulatedSite site(transport);
    site.installation().insertKey(usedKey());
    QVERIFY(site.plugIn());

    WriteRun run;
    writeKey(run, audit::buildDallasKeyImage(quint8(familyCode), quint8(lockNumber)));
    QVERIFY(run.result.done());
    // 256 pages of 32 bytes are the whole key, 8192 bytes.
    QCOMPARE(run.result.pagesWritten, 256);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList{"Done"});
    QCOMPARE(run.report.progress, pageProgress(256));
    // The key lay on the reader from the start, so no waiting text may come before the writing
    // text.
    QCOMPARE(run.report.distinctTexts(), (QVector<Text>{Text{kWriting, false}}));

    // Pages 0x0000, 0x0020, ..., 0x1FE0 in ascending order, so the header block goes first.
    QVector<int> addresses;
    for (int page = 0; page < 256; ++page)
        addresses << page * 32;
    QCOMPARE(keyPageAddresses(site.installation(), InterfaceCommand::WriteKeyBlock), addresses);

    // The key holds the header naming the lock, block 0's check word, and unwritten blocks after.
    const QByteArray memory = site.installation().key()->memory;
    // Eight bytes: four letters, the family code, then 01 00 20. Bytes 8 and 9 are not compared
    // directly; the header sum below covers them.
    const QByteArray header = QByteArray("AUDT") + char(familyCode) + QByteArray::fromHex("010020");
    QCOMPARE(memory.left(8), header);
    QCOMPARE(memory.mid(10, 3), QByteArray::fromHex("01") + char(lockNumber) + QByteArray::fromHex("03"));
    // Zeros run from byte 13 up to byte 125. Bytes 126 and 127 are left out because they hold the
    // check word of block 0.
    QCOMPARE(memory.mid(13, 126 - 13), QByteArray(126 - 13, '\0'));
    quint32 headerSum = 0;
    // Adds the first 32 bytes as 16 big-endian words, keeping the low 16 bits. For family 0x01 and
    // lock 1 the words without bytes 8 and 9 are 0x4155 + 0x4454 + 0x0101 + 0x0020 + 0x0101 +
    // 0x0300 = 0x8ACB, so bytes 8 and 9 must be 0x7534 to reach 0xFFFF.
    for (int i = 0; i < 32; i += 2)
        headerSum += (quint8(memory.at(i)) << 8) | quint8(memory.at(i + 1));
    QCOMPARE(quint16(headerSum), quint16(0xFFFF));
    QCOMPARE(audit::dallasBlockTotal(reinterpret_cast<const quint8 *>(memory.constData())), quint16(0xFFFF));
    // The key held an audit before, so a page the write skipped would still show old data here
    // instead of 0x55.
    QCOMPARE(memory.mid(128), QByteArray(8192 - 128, 0x55));

    // Read back at once, the key is a prepared key that no lock has written yet.
    KeyRecordingReport readReport;
    std::atomic<bool> noStop{false};
    // Enumerated afresh, since the links writeKey() used were local to it and are gone.
    DeviceLinkList links = simulatedInterfaces();
    DallasKeyRead read(&links.front(), &noStop, &readReport);
    const auto readBack = std::make_unique<DallasKeyReadResult>(read.run());
    QVERIFY(readBack->done());
    auto document = std::make_unique<AuditDocument>();
    document->dallasImage = readBack->image;
    QCOMPARE(audit::decodeDallasAudit(*document).status, audit::DallasAuditStatus::Empty);
}

void TestDallasKeyWrite::waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily()
{
    SimulatedSite site(SimTransport::Serial);
    // The first two queries find no key, the third one of family 0x2D, the fourth the audit key.
    // That gives two waiting texts, one "not valid", then the writing text.
    site.installation().changeKeyAfterQueries(2, SimDallasKey::make(0x2D, 3));
    site.installation().changeKeyAfterQueries(3, usedKey());
    QVERIFY(site.plugIn());

    WriteRun run;
    // The image names the Kelvra family while the key that arrives holds a Pavora audit: what is
    // already stored on the key does not stop the write.
    audit::DallasKeyImage image = audit::buildDallasKeyImage(audit::kDallasKelvraFamily, 1);
    // Four pages are 4 * 32 = 128 bytes, just the header block, which is why only the first 128
    // bytes are compared at the end.
    image.pageCount = 4;
    writeKey(run, image);
    QVERIFY(run.result.done());
    QCOMPARE(run.report.distinctTexts(),
             (QVector<Text>{{kWaiting, false}, {kNotValid, true}, {kWriting, false}}));
    QCOMPARE(run.report.texts.count(Text{kWaiting, false}), 2);
    // The audit key that came last got the header.
    QCOMPARE(site.installation().key()->memory.left(128), bytesOf(image).left(128));
}

void TestDallasKeyWrite::cancelWhileWaitingWritesNothing()
{
    SimulatedSite site(SimTransport::UsbBridge);
    QVERIFY(site.plugIn());

    WriteRun run;
    // Runs inside run(), at the second text. With the reader empty that is the second wait, and
    // the key is due after the same two queries. A loop that queried once more before looking at
    // stop would find the key and start writing.
    run.report.onText = [&run](int texts) {
        if (texts == 2)
            run.stop = true;
    };
    writeKey(run, audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 1), [&] {
        // The key arrives just after Cancel: it must not be touched.
        site.installation().changeKeyAfterQueries(2, usedKey());
    });
    QCOMPARE(run.result.outcome, DallasKeyOutcome::Cancelled);
    QCOMPARE(run.result.pagesWritten, 0);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    // Asks the simulated box as well, so that a page sent but missing from the result would be
    // noticed.
    QCOMPARE(site.installation().interfaceBox().keyPagesWritten, 0);
}

void TestDallasKeyWrite::cancelAfterAPageKeepsWhatWasWritten()
{
    SimulatedSite site(SimTransport::UsbBridge);
    const SimDallasKey before = usedKey();
    site.installation().insertKey(before);
    QVERIFY(site.plugIn());

    WriteRun run;
    // Cancel while the reader is answering the write of page 5: that page is finished, nothing
    // after it is written.
    site.installation().interfaceBox().keyWritten = [&site, &run](const QByteArray &) {
        if (site.installation().interfaceBox().keyPagesWritten == 6)
            run.stop = true;
    };
    const audit::DallasKeyImage image = audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 2);
    writeKey(run, image);
    QCOMPARE(run.result.outcome, DallasKeyOutcome::Cancelled);
    QCOMPARE(run.result.pagesWritten, 6);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    const QByteArray memory = site.installation().key()->memory;
    // The first 6 * 32 = 192 bytes are new and everything from byte 192 on is still the old audit,
    // so the cut lies exactly on a page boundary.
    QCOMPARE(memory.left(6 * 32), bytesOf(image).left(6 * 32));
    QCOMPARE(memory.mid(6 * 32), before.memory.mid(6 * 32));
}

void TestDallasKeyWrite::pageReplies_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("pagesWritten");
    QTest::addColumn<int>("pagesSent");
    const int truncate = SimFault::TruncateReply;
    const int drop = SimFault::DropReply;
    const int removeKey = SimFault::RemoveKeyWhileWrite;
    // Page 3 of 8 is the fifth exchange with the box after the enumeration (one key query first).
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        // A confirmation cut short is no confirmation: the page is written again.
        QTest::addRow("%s two-byte reply", name) << transport << truncate << 1 << 2 << 8 << 9;
        // Pages 0 to 2 are confirmed and page 3 is sent twice: 3 written, 5 sent. A page gets one
        // repeat, so a second bad reply ends the write. With one bad reply all 8 pages succeed and
        // the repeat makes 9 sent.
        QTest::addRow("%s two-byte reply twice", name) << transport << truncate << 2 << 2 << 3 << 5;
        QTest::addRow("%s reply lost once", name) << transport << drop << 1 << 0 << 8 << 9;
        QTest::addRow("%s reply lost twice", name) << transport << drop << 2 << 0 << 3 << 5;
        // With the key gone the page is not repeated: pages 0 to 3 are sent once each, which makes
        // 4, and the write fails.
        QTest::addRow("%s key pulled out", name) << transport << removeKey << 1 << 0 << 3 << 4;
    }
}

void TestDallasKeyWrite::pageReplies()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, faultKind);
    QFETCH(int, count);
    QFETCH(int, byteIndex);
    QFETCH(int, pagesWritten);
    QFETCH(int, pagesSent);
    constexpr int kPages = 8;
    constexpr int kFaultyPage = 3;
    SimulatedSite site(transport);
    site.installation().insertKey(usedKey());
    QVERIFY(site.plugIn());

    WriteRun run;
    audit::DallasKeyImage image = audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 1);
    image.pageCount = kPages;
    writeKey(run, image, [&] {
        SimFault fault;
        fault.kind = SimFault::Kind(faultKind);
        fault.target = SimFault::kInterfaceTarget;
        // The key pull counts page writes only; the others every exchange with the box.
        fault.nth = faultKind == SimFault::RemoveKeyWhileWrite ? kFaultyPage + 1 : kFaultyPage + 2;
        fault.count = count;
        fault.byteIndex = byteIndex;
        site.installation().addFault(fault);
    });
    QCOMPARE(run.result.pagesWritten, pagesWritten);
    // Counts the write requests the box received, repeats included, while pagesWritten counts
    // confirmed pages only.
    QCOMPARE(keyPageAddresses(site.installation(), InterfaceCommand::WriteKeyBlock).size(), pagesSent);
    if (pagesWritten == kPages) {
        QVERIFY(run.result.done());
        QCOMPARE(run.report.critical, QStringList());
        QCOMPARE(run.report.information, QStringList{"Done"});
    } else {
        QCOMPARE(run.result.outcome, DallasKeyOutcome::Failed);
        QCOMPARE(run.report.critical, QStringList{kCommunicationError});
        QCOMPARE(run.report.information, QStringList());
    }
}

void TestDallasKeyWrite::unpluggedBeforeOpen()
{
    SimulatedSite site(SimTransport::Serial);
    site.installation().insertKey(usedKey());
    QVERIFY(site.plugIn());

    WriteRun run;
    // The unplugging falls between enumeration and opening, so the write holds a link to a device
    // that is no longer there.
    writeKey(run, audit::buildDallasKeyImage(audit::kDallasPavoraFamily, 1), [&] { site.unplug(); });
    QCOMPARE(run.result.outcome, DallasKeyOutcome::Failed);
    QCOMPARE(run.report.critical, QStringList{"Unable to open USB interface"});
    QCOMPARE(site.installation().interfaceBox().keyPagesWritten, 0);
}

// Runs on a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestDallasKeyWrite)
#include "tst_dallaskeywrite.moc"
