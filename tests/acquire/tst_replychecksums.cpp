// Devices that end their replies with a CRC and devices that send none are both read whole; the
// result says which held for each device. A trail that changes while it is read (a new event
// recorded in the middle of a download) is read again from its start, never joined in pieces.

#include "auditdownloadrun.h"
#include "simulatedsite.h"

#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "link/linktrace.h"
#include "link/replyframe.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr quint8 kLock = 1;
constexpr int kKeypadPeer = kLinkPeers - 1;
// The information block starts with the time of the download.
constexpr int kDownloadTimeSize = 6;

QByteArray recordsOf(const Run &run)
{
    return auditBytes(run, run.eventsRead);
}

QByteArray infoOf(const Run &run)
{
    return QByteArray(reinterpret_cast<const char *>(run.document->deviceInfo.data()),
                      int(run.document->deviceInfo.size()));
}

QString traceText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// What the three device operations read from one installation.
struct Readings
{
    Run audit;
    TimeLockDownload::Result timeLocks;
    UsersLogDownload::Result usersLog;
};

void readAll(Readings &readings, const SecurityCodes &codes, LinkTrace *trace)
{
    download(readings.audit, kLock, 0, AuditDownload::Ostrel, &codes, nullptr,
             [trace](AuditDownload &d) { d.setTrace(trace); });
    DeviceLinkList links;
    enumerateSimulatedInterfaces(links);
    QCOMPARE(int(links.size()), 1);
    std::atomic<bool> stop{false};
    RecordingReport report;
    TimeLockDownload timeLocks(&links.front(), &codes, &stop, &report);
    timeLocks.setTrace(trace);
    readings.timeLocks = timeLocks.run();
    UsersLogDownload usersLog(&links.front(), kLock, &stop, &report);
    usersLog.setTrace(trace);
    readings.usersLog = usersLog.run();
}

} // namespace

Q_DECLARE_METATYPE(SimTransport)

class TestReplyChecksums : public QObject
{
    Q_OBJECT

private slots:
    void devicesWithAndWithoutReplyCrcs_data()
    {
        QTest::addColumn<SimTransport>("transport");
        QTest::addColumn<bool>("sealed");
        for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
            QTest::addRow("%s, replies with a CRC", transportName(transport)) << transport << true;
            QTest::addRow("%s, replies without a CRC", transportName(transport)) << transport << false;
        }
    }

    void devicesWithAndWithoutReplyCrcs()
    {
        QFETCH(SimTransport, transport);
        QFETCH(bool, sealed);
        SimulatedSite site(transport);
        SimKeypad &keypad = site.addKeypad(SimKeypadSetup());
        keypad.setSealsReplies(sealed);
        SimLock &lock = site.addLockWithEvents(25, kLock);
        lock.setSealsReplies(sealed);
        QVERIFY(site.plugIn());
        const SecurityCodes codes = site.codes();
        const ReplyCrc expected = sealed ? ReplyCrc::Checked : ReplyCrc::Absent;

        Run audit;
        download(audit, kLock, 0, AuditDownload::Ostrel, &codes);
        QVERIFY(audit.done);
        QCOMPARE(recordsOf(audit), lock.events().records());

        DeviceLinkList links;
        enumerateSimulatedInterfaces(links);
        QCOMPARE(int(links.size()), 1);
        std::atomic<bool> stop{false};
        RecordingReport report;
        AuditDownload again(&links.front(), kLock, 0, AuditDownload::Ostrel, &codes, &stop, &report);
        QVERIFY(again.run());
        QCOMPARE(int(again.result().replyCrcs[kLock]), int(expected));

        TimeLockDownload timeLocks(&links.front(), &codes, &stop, &report);
        const TimeLockDownload::Result configuration = timeLocks.run();
        QVERIFY(configuration.done);
        QCOMPARE(int(configuration.replyCrcs[kKeypadPeer]), int(expected));
        // The box's own replies always carry their CRC here.
        QCOMPARE(int(configuration.replyCrcs[0]), int(ReplyCrc::Checked));

        UsersLogDownload usersLog(&links.front(), kLock, &stop, &report);
        const UsersLogDownload::Result log = usersLog.run();
        QVERIFY(log.done);
        QCOMPARE(int(log.replyCrcs[kLock]), int(expected));
    }

    // Devices that send bytes after their frames give what the same devices give without them: a
    // reply taken where its frame ends leaves those bytes to be dropped before the next request,
    // the trace says so, and the device's replies end on silence from then on.
    void devicesThatSendBytesAfterTheirFrames_data()
    {
        QTest::addColumn<SimTransport>("transport");
        QTest::addColumn<int>("bytesAfter");
        for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
            QTest::addRow("%s, one byte after each frame", transportName(transport)) << transport << 1;
            QTest::addRow("%s, three bytes after each frame", transportName(transport)) << transport << 3;
        }
    }

    void devicesThatSendBytesAfterTheirFrames()
    {
        QFETCH(SimTransport, transport);
        QFETCH(int, bytesAfter);
        SimulatedSite site(transport);
        SimKeypad &keypad = site.addKeypad(SimKeypadSetup());
        SimLock &lock = site.addLockWithEvents(25, kLock);
        QVERIFY(site.plugIn());
        const SecurityCodes codes = site.codes();

        QTemporaryDir dir;
        LinkTrace plainTrace;
        QVERIFY(plainTrace.open(dir.filePath(QStringLiteral("plain.txt"))));
        Readings plain;
        readAll(plain, codes, &plainTrace);
        QVERIFY(plain.audit.done && plain.timeLocks.done && plain.usersLog.done);
        // Without bytes after the frames, the replies end where their frames do.
        const QString plainText = traceText(dir.filePath(QStringLiteral("plain.txt")));
        QVERIFY(plainText.count(QLatin1String(" end=frame")) > lock.events().count());
        QVERIFY(!plainText.contains(QLatin1String("sends bytes after its frames")));

        keypad.setBytesAfterReplies(QByteArray(bytesAfter, char(0xA5)));
        lock.setBytesAfterReplies(QByteArray(bytesAfter, char(0xA5)));
        LinkTrace trace;
        QVERIFY(trace.open(dir.filePath(QStringLiteral("trace.txt"))));
        Readings more;
        readAll(more, codes, &trace);
        QVERIFY(more.audit.done);
        QCOMPARE(recordsOf(more.audit), lock.events().records());
        QCOMPARE(recordsOf(more.audit), recordsOf(plain.audit));
        // The information block after the time of the download.
        QCOMPARE(infoOf(more.audit).mid(kDownloadTimeSize), infoOf(plain.audit).mid(kDownloadTimeSize));
        QVERIFY(more.timeLocks.done);
        QVERIFY(more.timeLocks.configuration == plain.timeLocks.configuration);
        QVERIFY(more.usersLog.done);
        QVERIFY(more.usersLog.usersLog == plain.usersLog.usersLog);

        const QString text = traceText(dir.filePath(QStringLiteral("trace.txt")));
        QVERIFY2(text.contains(QLatin1String("lock 1 sends bytes after its frames")), qPrintable(text.left(4000)));
    }

    // A damaged byte is caught where the device sends a CRC: the result is the trail as it is.
    // Without a CRC nothing can tell, and the result says the replies were taken unchecked.
    void damagedByteIsCaughtOnlyWithACrc_data()
    {
        QTest::addColumn<bool>("sealed");
        QTest::newRow("with a CRC") << true;
        QTest::newRow("without a CRC") << false;
    }

    void damagedByteIsCaughtOnlyWithACrc()
    {
        QFETCH(bool, sealed);
        SimulatedSite site(SimTransport::UsbBridge);
        site.addPlainKeypad();
        SimLock &lock = site.addLockWithEvents(20, kLock);
        lock.setSealsReplies(sealed);
        SimFault fault;
        fault.kind = SimFault::CorruptByte;
        fault.target = kLock;
        fault.nth = 10;
        fault.byteIndex = 5;
        fault.xorMask = 0x10;
        site.installation().addFault(fault);
        QVERIFY(site.plugIn());
        const SecurityCodes codes = site.codes();

        Run run;
        download(run, kLock, 0, AuditDownload::Ostrel, &codes);
        QVERIFY(run.done);
        QCOMPARE(recordsOf(run) == lock.events().records(), sealed);
    }

    // A new event recorded while the trail is read resets the lock's read; the download then reads
    // the trail again from its new start and ends with what a download started afterwards gets.
    void newEventDuringTheDownload_data()
    {
        QTest::addColumn<SimTransport>("transport");
        QTest::newRow("usb") << SimTransport::UsbBridge;
        QTest::newRow("serial") << SimTransport::Serial;
    }

    void newEventDuringTheDownload()
    {
        QFETCH(SimTransport, transport);
        SimulatedSite site(transport);
        site.addPlainKeypad();
        site.addLockWithEvents(40, kLock);
        QVERIFY(site.plugIn());
        const SecurityCodes codes = site.codes();

        Run during;
        bool recorded = false;
        during.report.onProgress = [&](int reports) {
            if (!recorded && reports == 20) {
                recorded = site.installation().recordEvents(kLock, 1, 99);
            }
        };
        download(during, kLock, 0, AuditDownload::Ostrel, &codes);
        QVERIFY(recorded);
        QVERIFY(during.done);

        Run after;
        download(after, kLock, 0, AuditDownload::Ostrel, &codes);
        QVERIFY(after.done);
        QCOMPARE(during.eventsRead, 41);
        QCOMPARE(recordsOf(during), recordsOf(after));
    }
};

QTEST_GUILESS_MAIN(TestReplyChecksums)
#include "tst_replychecksums.moc"
