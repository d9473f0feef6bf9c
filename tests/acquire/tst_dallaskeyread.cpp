// Reading a Dallas key through the simulated interface's reader, on both transports.

#include "dallaskeytesting.h"

#include "acquire/core/dallaskeyread.h"
#include "audit/dallasaudit.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(SimTransport)

namespace {

using Text = KeyRecordingReport::Text;

constexpr quint64 kSerial = 0x00C0FFEE0042;
const QString kWaiting = QStringLiteral("Waiting for Dallas key...");
const QString kNotValid = QStringLiteral("Dallas key not valid");
const QString kReading = QStringLiteral("Reading Dallas key...");
const QString kCommunicationError = QStringLiteral("Communication error");

struct ReadRun
{
    KeyRecordingReport report;
    std::unique_ptr<DallasKeyReadResult> result = std::make_unique<DallasKeyReadResult>();
    std::atomic<bool> stop{false};
};

// Reads the key from the one simulated interface; beforeRun runs after the enumeration.
void readKey(ReadRun &run, int pageCount = audit::kDallasPageCount, int waitLimitMs = -1,
             const std::function<void()> &beforeRun = {})
{
    DeviceLinkList links = simulatedInterfaces();
    QCOMPARE(int(links.size()), 1);
    if (beforeRun)
        beforeRun();
    DallasKeyRead read(&links.front(), &run.stop, &run.report, pageCount);
    read.setWaitLimit(waitLimitMs);
    *run.result = read.run();
    QVERIFY(linkClosed(links.front()));
}

QByteArray imageBytes(const DallasKeyReadResult &result, int size = AuditDocument::kDallasImageSize)
{
    return QByteArray(reinterpret_cast<const char *>(result.image.data()), size);
}

SimFault interfaceFault(SimFault::Kind kind, int nth, int count = 1)
{
    SimFault fault;
    fault.kind = kind;
    fault.target = SimFault::kInterfaceTarget;
    fault.nth = nth;
    fault.count = count;
    return fault;
}

void addTransportRows()
{
    QTest::addColumn<SimTransport>("transport");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial})
        QTest::newRow(transportName(transport)) << transport;
}

} // namespace

class TestDallasKeyRead : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWholeKey_data();
    void readsTheWholeKey();
    void waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily_data();
    void waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily();
    void cancelWhileWaiting_data();
    void cancelWhileWaiting();
    void cancelAfterAPage();
    void pageReplies_data();
    void pageReplies();
    void failuresBeforeThePages_data();
    void failuresBeforeThePages();
    void waitLimit_data();
    void waitLimit();
};

void TestDallasKeyRead::readsTheWholeKey_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("status");
    const auto statusOf = [](audit::DallasAuditStatus status) { return int(status); };
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        QTest::addRow("%s audit key", name) << transport << "audit" << statusOf(audit::DallasAuditStatus::Decoded);
        QTest::addRow("%s blank key", name) << transport << "blank" << statusOf(audit::DallasAuditStatus::Empty);
        QTest::addRow("%s unwritten key", name) << transport << "unwritten"
                                                << statusOf(audit::DallasAuditStatus::DataError);
    }
}

void TestDallasKeyRead::readsTheWholeKey()
{
    QFETCH(SimTransport, transport);
    QFETCH(QString, content);
    QFETCH(int, status);
    SimulatedSite site(transport);
    SimDallasKey key = SimDallasKey::make(kAuditKeyFamily, kSerial);
    if (content == "audit")
        key = auditKey(audit::kDallasKelvraFamily, 1, 400, 30, kSerial);
    else if (content == "blank")
        key = blankAuditKey(audit::kDallasPavoraFamily, 2, kSerial);
    site.installation().insertKey(key);
    QVERIFY(site.plugIn());

    ReadRun run;
    readKey(run);
    QVERIFY(run.result->done());
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList{"Done"});
    QCOMPARE(imageBytes(*run.result), key.memory);
    // Every page once, in ascending order: 0x0000, 0x0020, ..., 0x1FE0.
    QVector<int> addresses;
    for (int page = 0; page < audit::kDallasPageCount; ++page)
        addresses << page * audit::kDallasPageSize;
    QCOMPARE(keyPageAddresses(site.installation(), InterfaceCommand::ReadKeyBlock), addresses);
    // 0, 0, 0, 1, ..., 99, 100 under "Reading Dallas key...", the bar determinate throughout.
    const QVector<int> progress = pageProgress(audit::kDallasPageCount);
    QCOMPARE(run.report.progress, progress);
    QCOMPARE(progress.mid(0, 4), (QVector<int>{0, 0, 0, 1}));
    QCOMPARE(progress.last(), 100);
    QCOMPARE(run.report.determinate, QVector<bool>(audit::kDallasPageCount, true));
    QCOMPARE(run.report.distinctTexts(), (QVector<Text>{Text{kReading, false}}));

    auto document = std::make_unique<AuditDocument>();
    document->dallasImage = run.result->image;
    QCOMPARE(int(audit::decodeDallasAudit(*document).status), status);
}

void TestDallasKeyRead::waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily_data()
{
    addTransportRows();
}

void TestDallasKeyRead::waitsThroughAnEmptyReaderAndAKeyOfAnotherFamily()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    // The reader is empty for three queries, then holds a key of another 1-Wire family for two,
    // then the audit key.
    const SimDallasKey key = auditKey(audit::kDallasPavoraFamily, 1, 50, 10, kSerial);
    site.installation().changeKeyAfterQueries(3, SimDallasKey::make(0x01, 77));
    site.installation().changeKeyAfterQueries(5, key);
    QVERIFY(site.plugIn());

    ReadRun run;
    readKey(run, 4);
    QVERIFY(run.result->done());
    QCOMPARE(site.installation().keyQueries(), 6);
    const QVector<Text> expected{{kWaiting, false}, {kWaiting, false}, {kWaiting, false},
                                 {kNotValid, true},  {kNotValid, true},  {kReading, false}};
    QCOMPARE(run.report.texts.mid(0, expected.size()), expected);
    QCOMPARE(imageBytes(*run.result, 4 * audit::kDallasPageSize), key.memory.left(4 * audit::kDallasPageSize));
    QCOMPARE(run.report.information, QStringList{"Done"});
}

void TestDallasKeyRead::cancelWhileWaiting_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<bool>("keyOfAnotherFamily");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        QTest::addRow("%s empty reader", transportName(transport)) << transport << false;
        QTest::addRow("%s key of another family", transportName(transport)) << transport << true;
    }
}

void TestDallasKeyRead::cancelWhileWaiting()
{
    QFETCH(SimTransport, transport);
    QFETCH(bool, keyOfAnotherFamily);
    SimulatedSite site(transport);
    if (keyOfAnotherFamily)
        site.installation().insertKey(SimDallasKey::make(0x23, 5));
    QVERIFY(site.plugIn());

    ReadRun run;
    // Cancel while the fourth pass waits: the loop notices at the top of the next one.
    run.report.onText = [&run](int texts) {
        if (texts == 4)
            run.stop = true;
    };
    readKey(run);
    QCOMPARE(run.result->outcome, DallasKeyOutcome::Cancelled);
    QCOMPARE(site.installation().keyQueries(), 4);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(run.report.distinctTexts(),
             (QVector<Text>{Text{keyOfAnotherFamily ? kNotValid : kWaiting, keyOfAnotherFamily}}));
    QCOMPARE(site.installation().interfaceBox().keyPagesRead, 0);
}

void TestDallasKeyRead::cancelAfterAPage()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(auditKey(audit::kDallasPavoraFamily, 1, 300, 10, kSerial));
    QVERIFY(site.plugIn());

    ReadRun run;
    // Cancel once page 9 is announced but before it is asked for: the link sends nothing more.
    run.report.onProgress = [&run](int values) {
        if (values == 10)
            run.stop = true;
    };
    readKey(run);
    QCOMPARE(run.result->outcome, DallasKeyOutcome::Cancelled);
    QCOMPARE(site.installation().interfaceBox().keyPagesRead, 9);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
}

void TestDallasKeyRead::pageReplies_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("pagesAsked");
    // Page 3 of 8 is the fifth exchange with the box after the enumeration (one key query first).
    const int truncate = SimFault::TruncateReply;
    const int drop = SimFault::DropReply;
    const int removeKey = SimFault::RemoveKeyWhileRead;
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        // A page reply shorter than its length byte says is no page: it is asked for again, and
        // when the second is short too, the read fails.
        QTest::addRow("%s page without its CRC", name) << transport << truncate << 1 << 34 << true << 9;
        QTest::addRow("%s page one byte short", name) << transport << truncate << 1 << 33 << true << 9;
        QTest::addRow("%s five bytes", name) << transport << truncate << 1 << 5 << true << 9;
        QTest::addRow("%s page cut short twice", name) << transport << truncate << 2 << 33 << false << 5;
        QTest::addRow("%s reply lost once", name) << transport << drop << 1 << 0 << true << 9;
        QTest::addRow("%s reply lost twice", name) << transport << drop << 2 << 0 << false << 5;
        QTest::addRow("%s key pulled out", name) << transport << removeKey << 1 << 0 << false << 4;
    }
}

void TestDallasKeyRead::pageReplies()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, faultKind);
    QFETCH(int, count);
    QFETCH(int, byteIndex);
    QFETCH(bool, done);
    QFETCH(int, pagesAsked);
    constexpr int kPages = 8;
    constexpr int kFaultyPage = 3;
    SimulatedSite site(transport);
    const SimDallasKey key = auditKey(audit::kDallasPavoraFamily, 1, 300, 10, kSerial);
    site.installation().insertKey(key);
    QVERIFY(site.plugIn());

    ReadRun run;
    readKey(run, kPages, -1, [&] {
        SimFault fault = interfaceFault(SimFault::Kind(faultKind), kFaultyPage + 2, count);
        if (faultKind == SimFault::RemoveKeyWhileRead)
            fault.nth = kFaultyPage + 1; // counts page reads only
        fault.byteIndex = byteIndex;
        site.installation().addFault(fault);
    });
    QCOMPARE(run.result->done(), done);
    QCOMPARE(keyPageAddresses(site.installation(), InterfaceCommand::ReadKeyBlock).size(), pagesAsked);
    if (done) {
        QCOMPARE(run.report.critical, QStringList());
        QCOMPARE(run.report.information, QStringList{"Done"});
        QCOMPARE(imageBytes(*run.result, kPages * audit::kDallasPageSize), key.memory.left(kPages * audit::kDallasPageSize));
    } else {
        QCOMPARE(run.result->outcome, DallasKeyOutcome::Failed);
        QCOMPARE(run.report.critical, QStringList{kCommunicationError});
        QCOMPARE(run.report.information, QStringList());
        // Nothing of the faulty page or after it was taken.
        QCOMPARE(imageBytes(*run.result, kPages * audit::kDallasPageSize).mid(kFaultyPage * audit::kDallasPageSize),
                 QByteArray((kPages - kFaultyPage) * audit::kDallasPageSize, '\0'));
    }
}

void TestDallasKeyRead::failuresBeforeThePages_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        const char *name = transportName(transport);
        QTest::addRow("%s unplugged before open", name) << transport << "unplug" << "Unable to open USB interface";
        QTest::addRow("%s query reply of 6 bytes", name) << transport << "truncate query" << kCommunicationError;
        QTest::addRow("%s no query reply", name) << transport << "drop query" << kCommunicationError;
    }
}

void TestDallasKeyRead::failuresBeforeThePages()
{
    QFETCH(SimTransport, transport);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    SimulatedSite site(transport);
    site.installation().insertKey(blankAuditKey(audit::kDallasPavoraFamily, 1, kSerial));
    QVERIFY(site.plugIn());

    ReadRun run;
    readKey(run, audit::kDallasPageCount, -1, [&] {
        if (setup == "unplug") {
            site.unplug();
        } else {
            SimFault fault = interfaceFault(setup == "drop query" ? SimFault::DropReply : SimFault::TruncateReply, 1);
            fault.byteIndex = 6;
            site.installation().addFault(fault);
        }
    });
    QCOMPARE(run.result->outcome, DallasKeyOutcome::Failed);
    QCOMPARE(run.report.critical, QStringList{message});
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(site.installation().interfaceBox().keyPagesRead, 0);
}

void TestDallasKeyRead::waitLimit_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("limitMs");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        QTest::addRow("%s ask once", transportName(transport)) << transport << 0;
        QTest::addRow("%s 300 ms", transportName(transport)) << transport << 300;
    }
}

void TestDallasKeyRead::waitLimit()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, limitMs);
    SimulatedSite site(transport);
    QVERIFY(site.plugIn());

    ReadRun run;
    QElapsedTimer timer;
    timer.start();
    readKey(run, audit::kDallasPageCount, limitMs);
    QCOMPARE(run.result->outcome, DallasKeyOutcome::NoKey);
    QVERIFY(timer.elapsed() >= limitMs);
    if (limitMs == 0)
        QCOMPARE(site.installation().keyQueries(), 1);
    else
        QVERIFY(site.installation().keyQueries() > 1);
    QCOMPARE(run.report.critical, QStringList());
    QCOMPARE(run.report.information, QStringList());
    QCOMPARE(run.report.distinctTexts(), (QVector<Text>{Text{kWaiting, false}}));
}

QTEST_GUILESS_MAIN(TestDallasKeyRead)
#include "tst_dallaskeyread.moc"
