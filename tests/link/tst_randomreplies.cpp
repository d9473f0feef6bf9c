#include "fakeusbbridge.h"

#include "link/linktransport.h"
#include "link/lockbus.h"
#include "link/lockcommands.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {
constexpr int kRounds = 3000;
constexpr int kGuard = 64;
constexpr quint8 kGuardByte = 0xCC;
constexpr quint32 kBusBaud = 9600;
// The interface's replies are read into a buffer of this size.
constexpr int kInterfaceReplySize = 128;

// Replies of any length and content, now and then shaped like the real ones (a refusal, a keypad
// header) so that every branch behind them is reached.
QByteArray randomReply(QRandomGenerator &random)
{
    const int length = random.bounded(0, 140);
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    const int shape = random.bounded(4);
    if (shape == 0 && length >= 2)
        bytes.replace(0, 2, "\x04\x45");
    else if (shape == 1 && length >= 3)
        bytes.replace(0, 3, "\xFE\x00\xB4");
    return bytes;
}
}

// Replies from the outside can be anything; no command may read or write outside its buffers
// because of them, and the secure read must still leave the link at the bus speed.
class TestRandomReplies : public QObject
{
    Q_OBJECT

private slots:
    void commandsStayInsideTheirBuffers()
    {
        QRandomGenerator random(20261215);
        FakeUsbBridge bridge;
        bridge.addDevice("Box", [&random](const FakeFrame &) {
            QVector<FakePiece> pieces;
            const int count = random.bounded(0, 3);
            for (int i = 0; i < count; ++i)
                pieces.append({random.bounded(0, 30), randomReply(random)});
            return pieces;
        });
        BridgeInUse inUse(&bridge);
        const SecurityCodes codes{{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10}};
        const WrapKey wrapKey{11, 12, 13, 14};

        DeviceLink link;
        QVERIFY(openLink(link, LinkSpeed::Bus9600));
        for (int round = 0; round < kRounds; ++round) {
            const int capacity = random.bounded(1, 300);
            QByteArray buffer(capacity + kGuard, char(kGuardByte));
            auto *reply = reinterpret_cast<quint8 *>(buffer.data());
            int result = 0;
            // A plain command hands back one whole frame of the device it asked, held in the buffer;
            // a secure read the length of the interface's clear reply, its bytes cut to the buffer.
            int limit = capacity;
            int replyAddress = -1;
            switch (round % 3) {
            case 0:
                result = secureReadMemory(link, reply, capacity, codes, wrapKey, 1, 0, quint8(random.bounded(256)),
                                          FamilyKelvra, LinkSpeed::Bus9600, 2);
                limit = kInterfaceReplySize;
                QVERIFY(link.usbHandle);
                QCOMPARE(bridge.baudOf(link.usbHandle), kBusBaud);
                QCOMPARE(bridge.openHandles(), 1);
                break;
            case 1:
                result = readMemory(link, reply, capacity, 0xF0, 0, 32, FamilyPavora, 2);
                replyAddress = 0xFE;
                break;
            default:
                result = readUserLogEntry(link, reply, capacity, 1, quint8(round % 104), FamilyOstrel, 2);
                replyAddress = 0x81;
                break;
            }
            QVERIFY2(result <= limit, qPrintable(QStringLiteral("round %1: %2 of %3").arg(round).arg(result).arg(limit)));
            if (result > 0 && replyAddress >= 0)
                QCOMPARE(int(reply[0]), replyAddress);
            QCOMPARE(buffer.mid(capacity), QByteArray(kGuard, char(kGuardByte)));
        }
        QVERIFY(closeLink(link));
    }
};

QTEST_GUILESS_MAIN(TestRandomReplies)
#include "tst_randomreplies.moc"
