#include "link/devicelink.h"
#include "link/linktrace.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// What the link tells a trace, one call at a time.
struct Step
{
    enum Kind { Sent, Received, Discarded, Silence, Begin } kind;
    QByteArray bytes;
    TraceMask mask;
    QString verdict;
};
using Steps = QVector<Step>;

// The secret of these cases: an identification code as a clear reply echoes it.
const QByteArray kSecret = QByteArray::fromHex("C0FFEE");
const QString kSecretText = QStringLiteral("C0 FF EE");

// A clear reply of the interface: length, command, random byte, the echoed code, data, CRC. The
// mask hides the random byte with the code and the CRC, and shows the data.
const QByteArray kClearReply = QByteArray::fromHex("0B02") + QByteArray::fromHex("17") + kSecret
                               + QByteArray::fromHex("41424344") + QByteArray::fromHex("9D");
const TraceMask kClearMask{2, 6, true};
const TraceMask kPayloadMask = TraceMask::fromByte(2);
const QByteArray kMaskedRequest = QByteArray::fromHex("0D03") + kSecret + QByteArray::fromHex("0102030405060708");
const QByteArray kPlainRequest = QByteArray::fromHex("7E04A491");
const QByteArray kPlainReply = QByteArray::fromHex("FE06A4154B010214");

Step sent(const QByteArray &bytes, const TraceMask &mask = TraceMask())
{
    return {Step::Sent, bytes, mask, QString()};
}

Step received(const QByteArray &bytes, const QString &verdict, const TraceMask &mask = TraceMask())
{
    return {Step::Received, bytes, mask, verdict};
}

Step discarded(const QByteArray &bytes)
{
    return {Step::Discarded, bytes, TraceMask(), QString()};
}

// The start of a secure read: a request whose payload is hidden and its clear reply, taken.
Steps secureExchange()
{
    return {sent(kMaskedRequest, kPayloadMask), received(kClearReply, QStringLiteral("taken crc=checked"), kClearMask)};
}

// count bytes hidden, as a trace writes them.
QString hidden(int count)
{
    QStringList markers;
    for (int i = 0; i < count; ++i)
        markers << LinkTrace::hiddenMarker();
    return markers.join(QLatin1Char(' '));
}

QString readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestLinkTrace : public QObject
{
    Q_OBJECT

private slots:
    void secretsStayHidden_data();
    void secretsStayHidden();
    void appendsToAnOwnerOnlyFile();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();

private:
    QTemporaryDir m_dir;
};

void TestLinkTrace::secretsStayHidden_data()
{
    QTest::addColumn<Steps>("steps");
    // What the last line of the trace shows of its bytes.
    QTest::addColumn<QString>("lastBytes");

    QTest::newRow("a whole clear reply shows its data")
        << secureExchange() << QStringLiteral("0B 02 ** ** ** ** 41 42 43 44 **");
    // A reply late beyond the listening, followed by the answer to the request sent again: the
    // mask's places fit the first frame only.
    QTest::newRow("two frames in one rejected reply")
        << Steps{sent(kMaskedRequest, kPayloadMask),
                 received(kClearReply + kClearReply, QStringLiteral("rejected long crc=checked"), kClearMask)}
        << hidden(2 * kClearReply.size());
    // A frame cut after its code, whose rest came with the next one.
    QTest::newRow("a rejected reply starting inside a frame")
        << Steps{sent(kMaskedRequest, kPayloadMask),
                 received(kClearReply.mid(5) + kClearReply, QStringLiteral("rejected short crc=checked"), kClearMask)}
        << hidden(kClearReply.size() - 5 + kClearReply.size());
    // The clear reply arrives after the link went back to the bus.
    QTest::newRow("late secret in the reply to a plain request")
        << Steps{secureExchange() + Steps{sent(kPlainRequest),
                                          received(kClearReply, QStringLiteral("rejected foreign crc=checked"))}}
        << hidden(kClearReply.size());
    QTest::newRow("late secret as stale bytes after a plain request")
        << Steps{secureExchange() + Steps{sent(kPlainRequest), {Step::Silence, {}, {}, QStringLiteral("no reply")},
                                          discarded(kClearReply)}}
        << hidden(kClearReply.size());
    // Once a plain request has had its whole answer, the link is past the secure read: damaged
    // replies show what they hold again.
    QTest::newRow("after a whole plain answer")
        << Steps{secureExchange() + Steps{sent(kPlainRequest), received(kPlainReply, QStringLiteral("taken crc=checked")),
                                          sent(kPlainRequest),
                                          received(QByteArray::fromHex("FE06A4"), QStringLiteral("rejected short crc=checked"))}}
        << QStringLiteral("FE 06 A4");
    QTest::newRow("a new operation starts afresh")
        << Steps{secureExchange() + Steps{{Step::Begin, {}, {}, QString()}, discarded(QByteArray::fromHex("8106"))}}
        << QStringLiteral("81 06");
}

void TestLinkTrace::secretsStayHidden()
{
    QFETCH(Steps, steps);
    QFETCH(QString, lastBytes);
    const QString fileName = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    {
        LinkTrace trace;
        QVERIFY(trace.open(fileName));
        DeviceLink link;
        link.name = QStringLiteral("box");
        trace.begin(QStringLiteral("test"), link);
        for (const Step &step : steps) {
            const auto *bytes = reinterpret_cast<const quint8 *>(step.bytes.constData());
            switch (step.kind) {
            case Step::Sent: trace.sent(bytes, step.bytes.size(), step.mask); break;
            case Step::Received: trace.received(bytes, step.bytes.size(), step.mask, step.verdict); break;
            case Step::Discarded: trace.discarded(bytes, step.bytes.size(), trace.lastFrameHidden()); break;
            case Step::Silence: trace.silence(step.verdict); break;
            case Step::Begin: trace.begin(QStringLiteral("next"), link); break;
            }
        }
    }
    const QString text = readAll(fileName);
    QVERIFY2(!text.contains(kSecretText), qPrintable(text));
    QVERIFY2(!text.toUtf8().contains(kSecret), qPrintable(text));
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.last().contains(QStringLiteral(" ") + lastBytes), qPrintable(text));
}

void TestLinkTrace::appendsToAnOwnerOnlyFile()
{
    const QString fileName = m_dir.filePath(QStringLiteral("appended.txt"));
    const quint8 wakeUp[] = {0xFF};
    for (int run = 0; run < 2; ++run) {
        LinkTrace trace;
        QString error;
        QVERIFY2(trace.open(fileName, &error), qPrintable(error));
        trace.sent(wakeUp, 1, TraceMask());
    }
    const QStringList lines = readAll(fileName).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QLatin1String("> FF")));
    QVERIFY(lines.at(1).endsWith(QLatin1String("> FF")));
    QCOMPARE(QFile::permissions(fileName) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
}

void TestLinkTrace::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a FIFO without a reader") << QStringLiteral("fifo");
    QTest::newRow("a missing folder") << QStringLiteral("missing/trace.txt");
}

// A FIFO would hold the device operation up until something reads it.
void TestLinkTrace::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, name);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    if (!QFile::exists(fifo))
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    LinkTrace trace;
    QString error;
    QVERIFY(!trace.open(m_dir.filePath(name), &error));
    QVERIFY(!trace.isOpen());
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestLinkTrace)
#include "tst_linktrace.moc"
