// Where the link ends a reply: at the end of its frame, where the frame's length is known and its
// CRC proves it, otherwise when the line is quiet. Whatever the device sends, a reply that was
// ended too early never becomes the answer: every command is tried with replies of the exact
// length, one byte longer, one byte shorter and two frames back to back, with both ways of
// ending replies.

#include "fakeusbbridge.h"

#include "link/crc8.h"
#include "link/linktrace.h"
#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"
#include "link/lockframes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kReplySize = 256;
constexpr quint8 kLock = 2;
constexpr int kInterfaceLengthByte = 0;

QByteArray sealed(const QByteArray &bytes, quint8 seed)
{
    return bytes + char(computeCrc8(reinterpret_cast<const quint8 *>(bytes.constData()), 0, bytes.size() - 1, seed));
}

// An interface frame of body plus its CRC, its length byte set to match.
QByteArray interfaceFrame(QByteArray body)
{
    body[kInterfaceLengthByte] = char(body.size() + 1);
    return sealed(body, kInterfaceCrcSeed);
}

// The frame of the same kind with payload changed by one byte at the end: longer or shorter.
QByteArray resized(const QByteArray &body, int change)
{
    return change > 0 ? body + QByteArray(change, '\x5A') : body.chopped(-change);
}

// The bytes as a line brings them: one at a time, so that the link may stop after any of them.
QVector<FakePiece> byteByByte(const QByteArray &bytes)
{
    QVector<FakePiece> pieces;
    for (const char byte : bytes)
        pieces.append({0, QByteArray(1, byte)});
    return pieces;
}

using Command = std::function<int(DeviceLink &, quint8 *)>;

struct CommandCase
{
    const char *name;
    Command run;
    QByteArray body;      // the normal reply before its CRC
    bool interface = false;
    quint8 address = kLock;
    quint8 seed = FamilyOstrel;
    int shortest = 0;          // the fewest bytes before the CRC the command takes
};

QVector<CommandCase> commandCases()
{
    const QByteArray record = QByteArray::fromHex("1903110E2A000B07");
    return {
        {"identification", [](DeviceLink &l, quint8 *r) { return identifyDevice(l, r, kReplySize, kLock, FamilyOstrel, 2); },
         QByteArray::fromHex("8206A4154C010107"), false, kLock, FamilyOstrel, 8},
        {"lock information",
         [](DeviceLink &l, quint8 *r) { return readLockInfo(l, r, kReplySize, kLock, FamilyOstrel, 2); },
         QByteArray::fromHex("820623") + QByteArray("OS0004101 Vault door 1"), false, kLock, FamilyOstrel, 3},
        {"ping", [](DeviceLink &l, quint8 *r) { return pingLock(l, r, kReplySize, kLock, FamilyOstrel, 1); },
         QByteArray::fromHex("820626"), false, kLock, FamilyOstrel, 2},
        {"wrap key", [](DeviceLink &l, quint8 *r) { return readWrapKey(l, r, kReplySize, FamilyOstrel, 2); },
         QByteArray::fromHex("FE06A2C0FFEE11"), false, KEYPAD_ADDRESS, FamilyOstrel, 7},
        {"end of a keypad read",
         [](DeviceLink &l, quint8 *r) { return endKeypadRead(l, r, kReplySize, FamilyOstrel, 2); },
         QByteArray::fromHex("FE06A3"), false, KEYPAD_ADDRESS, FamilyOstrel, 2},
        {"memory read",
         [](DeviceLink &l, quint8 *r) { return readMemory(l, r, kReplySize, 0x0100, 0x0020, 8, FamilyOstrel, 2); },
         QByteArray::fromHex("FE06BC0102030405060708"), false, KEYPAD_ADDRESS, FamilyOstrel, 11},
        {"users-log entry",
         [](DeviceLink &l, quint8 *r) { return readUserLogEntry(l, r, kReplySize, kLock, 7, FamilyOstrel, 2); },
         QByteArray::fromHex("8206") + record, false, kLock, FamilyOstrel, 10},
        {"first event",
         [](DeviceLink &l, quint8 *r) { return readFirstEvent2D(l, r, kReplySize, kLock, FamilyOstrel, 2); },
         QByteArray::fromHex("8206") + record, false, kLock, FamilyOstrel, 10},
        {"next event", [](DeviceLink &l, quint8 *r) { return readNextEvent8D(l, r, kReplySize, kLock, FamilyOstrel); },
         QByteArray::fromHex("8206") + record, false, kLock, FamilyOstrel, 10},
        {"key query", [](DeviceLink &l, quint8 *r) { return queryKey(l, r, kReplySize, 2); },
         QByteArray::fromHex("000600"), true, 0, kInterfaceCrcSeed, 3},
        {"key page",
         [](DeviceLink &l, quint8 *r) { return readKeyBlock(l, r, kReplySize, 0x00, 0x20, 2); },
         QByteArray::fromHex("0004") + QByteArray(kKeyBlockSize, '\x33'), true, 0, kInterfaceCrcSeed,
         kKeyPageDataStart + kKeyBlockSize},
    };
}

QByteArray frameOf(const CommandCase &c, const QByteArray &body)
{
    return c.interface ? interfaceFrame(body) : sealed(body, c.seed);
}

QString traceText(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// The verdicts of the replies taken, one per line of the trace that took one.
QStringList takenVerdicts(const QString &trace)
{
    QStringList verdicts;
    for (const QString &line : trace.split(QLatin1Char('\n'))) {
        const int at = line.indexOf(QLatin1String(" taken "));
        if (line.contains(QLatin1String(" < ")) && at >= 0)
            verdicts << line.mid(at + 1);
    }
    return verdicts;
}

} // namespace

class TestFrameEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyReplyShapeOfEveryCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("silence");

        const QVector<CommandCase> cases = commandCases();
        const char *shapes[] = {"exact", "one byte longer", "one byte shorter", "two frames back to back"};
        for (int i = 0; i < cases.size(); ++i) {
            for (const char *shape : shapes) {
                for (const bool silence : {false, true}) {
                    QTest::addRow("%s, %s, %s", cases.at(i).name, shape, silence ? "silence-ended" : "frame-ended")
                        << i << QString::fromLatin1(shape) << silence;
                }
            }
        }
    }

    // The device has shown that it seals its replies (identification) and the length of the
    // command's reply (one normal reply); then the reply under test comes, to every attempt.
    void everyReplyShapeOfEveryCommand()
    {
        QFETCH(int, command);
        QFETCH(QString, shape);
        QFETCH(bool, silence);
        const CommandCase c = commandCases().at(command);

        QByteArray body = c.body;
        QByteArray under = frameOf(c, body);
        QByteArray expected = under;
        if (shape == QLatin1String("one byte longer")) {
            // A longer frame than the command's layout is taken whole, never cut at that length.
            under = frameOf(c, resized(body, 1));
            expected = under;
        } else if (shape == QLatin1String("one byte shorter")) {
            under = frameOf(c, resized(body, -1));
            // A command that takes a shorter reply takes it whole; one that needs every byte takes none.
            expected = resized(body, -1).size() >= c.shortest ? under : QByteArray();
        } else if (shape == QLatin1String("two frames back to back")) {
            QByteArray other = body;
            other[other.size() - 1] = char(other.at(other.size() - 1) ^ 0x0F);
            under = frameOf(c, body) + frameOf(c, other);
            expected = frameOf(c, body);
        }

        // The device's identification, which shows that it seals its replies.
        const QByteArray identity = sealed(char(c.address | kReplyAddressFlag) + QByteArray::fromHex("06A4154C010107"), c.seed);
        const QByteArray normal = frameOf(c, body);
        auto frames = std::make_shared<int>(c.interface ? 1 : 0);
        FakeUsbBridge bridge;
        bridge.addDevice("Interface", [=](const FakeFrame &) {
            const int n = (*frames)++;
            return byteByByte(n == 0 ? identity : n == 1 ? normal : under);
        });
        BridgeInUse inUse(&bridge);
        QTemporaryDir dir;
        const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
        LinkTrace trace;
        QVERIFY(trace.open(traceFile));
        DeviceLink link;
        link.replyEnd = silence ? ReplyEnd::Silence : ReplyEnd::Frame;
        std::atomic<bool> stop{false};
        const LinkRunScope run(&link, &stop, &trace);
        QVERIFY(openLink(link, c.interface ? LinkSpeed::Interface19200 : LinkSpeed::Bus9600));

        quint8 reply[kReplySize] = {};
        if (!c.interface)
            QVERIFY(identifyDevice(link, reply, kReplySize, c.address, c.seed, 1) > 0);
        QCOMPARE(c.run(link, reply), normal.size());

        std::memset(reply, 0, sizeof reply);
        const int length = c.run(link, reply);
        closeLink(link);
        if (expected.isEmpty()) {
            QVERIFY2(length < 1, qPrintable(traceText(traceFile)));
        } else {
            QVERIFY2(length > 0, qPrintable(traceText(traceFile)));
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply), length).toHex(' '), expected.toHex(' '));
        }
        if (shape == QLatin1String("exact")) {
            // Lengths fixed by the frame or the command end at once; learned ones from their second reply.
            const QStringList verdicts = takenVerdicts(traceText(traceFile));
            QVERIFY(!verdicts.isEmpty());
            const QString verdict = verdicts.last();
            QVERIFY2(verdict.endsWith(silence ? QLatin1String("end=silence") : QLatin1String("end=frame")),
                     qPrintable(verdict));
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameEnd)
#include "tst_frameend.moc"
