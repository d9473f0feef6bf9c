// The time-lock download and the users log fed with replies that may be anything: cut short,
// carrying wrong markers, or shaped like the real ones with random contents. Neither operation
// may read or write outside its buffers because of them (the sanitizers watch), report success
// and failure at once, or leave the link open.

#include "operationfixture.h"
#include "link/fakeusbbridge.h"

#include "acquire/core/timelockdownload.h"
#include "acquire/core/userslogdownload.h"
#include "link/crc8.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

constexpr int kRounds = 60;

// The seed the frame's CRC was made with: the family codes, the end-of-read seed, the box's own.
quint8 seedOf(const QByteArray &frame)
{
    for (quint8 seed : {0x15, 0x6D, 0xE1, 0xF5, 0x01}) {
        const auto *bytes = reinterpret_cast<const quint8 *>(frame.constData());
        if (frame.size() > 1 && computeCrc8(bytes, 0, frame.size() - 2, seed) == quint8(frame.back()))
            return seed;
    }
    return 0;
}

// A reply to frame: most of the time one with the header a device or the interface would give,
// and often ending with the CRC a device seals it with, so that the operations get past their
// first checks, with random contents and length.
QByteArray randomReply(QRandomGenerator &random, const QByteArray &frame)
{
    const int shape = random.bounded(10);
    if (shape == 0)
        return QByteArray();
    QByteArray bytes(random.bounded(0, 180), '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    if (shape >= 3 && frame.size() > 2 && bytes.size() > 3) {
        // A bus reply to the frame's address, usually echoing its command.
        static const char kStatuses[] = {0x06, 0x06, 0x06, 0x16, char(0x80)};
        bytes[0] = char(quint8(frame.at(0)) | 0x80);
        bytes[1] = kStatuses[random.bounded(int(sizeof kStatuses))];
        if (random.bounded(4) != 0)
            bytes[2] = frame.at(2);
    }
    if (shape >= 5 && bytes.size() > 1) {
        const auto *data = reinterpret_cast<const quint8 *>(bytes.constData());
        bytes[bytes.size() - 1] = char(computeCrc8(data, 0, bytes.size() - 2, seedOf(frame)));
    }
    return bytes;
}

} // namespace

class TestRandomOperationReplies : public QObject
{
    Q_OBJECT

private slots:
    void timeLockDownload()
    {
        QRandomGenerator random(20250612);
        FakeUsbBridge bridge;
        bridge.addDevice("Box", [&random](const FakeFrame &frame) {
            return QVector<FakePiece>{{0, randomReply(random, frame.bytes)}};
        });
        BridgeInUse inUse(&bridge);
        const SecurityCodes codes{{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10}};
        int done = 0;
        int reads = 0;
        for (int round = 0; round < kRounds; ++round) {
            DeviceLink link;
            RecordingReport report;
            std::atomic<bool> stop{false};
            TimeLockDownload download(&link, &codes, &stop, &report);
            const TimeLockDownload::Result result = download.run();
            QCOMPARE(bridge.openHandles(), 0);
            QCOMPARE(report.critical.size() + report.information.size(), 1);
            QCOMPARE(result.done, report.information == QStringList{"Done"});
            for (int percent : report.progress)
                QVERIFY(percent >= 0 && percent <= 100);
            done += result.done ? 1 : 0;
            reads += qMax(0, report.progress.size() - 1);
        }
        QVERIFY(done < kRounds);
        // The replies let the download get into the memory reads now and then.
        QVERIFY(reads > 0);
    }

    void usersLog()
    {
        QRandomGenerator random(20210315);
        FakeUsbBridge bridge;
        bridge.addDevice("Box", [&random](const FakeFrame &frame) {
            return QVector<FakePiece>{{0, randomReply(random, frame.bytes)}};
        });
        BridgeInUse inUse(&bridge);
        int entriesRead = 0;
        for (int round = 0; round < kRounds; ++round) {
            DeviceLink link;
            RecordingReport report;
            std::atomic<bool> stop{false};
            UsersLogDownload download(&link, quint8(1 + round % 5), &stop, &report);
            const UsersLogDownload::Result result = download.run();
            QCOMPARE(bridge.openHandles(), 0);
            QCOMPARE(report.critical.size(), result.done ? 0 : 1);
            QCOMPARE(report.information, QStringList());
            entriesRead += qMax(0, report.progress.size() - 1);
            // Every entry kept is one the decoder can show, whatever the lock sent.
            const QVector<audit::UsersLogRow> rows = audit::usersLogRows(result.usersLog, audit::DisplayOptions());
            QCOMPARE(rows.size(), 93);
        }
        // The replies let the download get into the entries now and then.
        QVERIFY(entriesRead > 0);
    }
};

QTEST_GUILESS_MAIN(TestRandomOperationReplies)
#include "tst_randomoperationreplies.moc"
