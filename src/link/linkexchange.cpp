#include "link/linkexchange.h"

#include "link/linkpaths.h"
#include "link/linktransport.h"

#include <QByteArray>
#include <QElapsedTimer>

namespace {

constexpr int kBitsPerByte = 10;
// How much later than the first-byte wait a reply may start and still be heard: half that wait
// again. A device that answers later than this is taken to have missed the request.
constexpr int kLateReplyAllowanceMs = kReplyFirstByteWaitMs / 2;
// A late reply may take this many times its own line time to come in.
constexpr int kLateFrameFactor = 2;
// The late listening looks at the stop flag this often.
constexpr int kLateListenSliceMs = 100;
// Stale bytes shown in a trace, at most.
constexpr int kDrainCapacity = 512;

bool isSilence(const DeviceLink &link, int result)
{
    return result == (link.isSerial() ? SerialLinkError::NoReply : UsbLinkError::NoReply);
}

QString verdictText(FrameVerdict verdict)
{
    switch (verdict) {
    case FrameVerdict::Whole: return QStringLiteral("whole");
    case FrameVerdict::Short: return QStringLiteral("rejected short");
    case FrameVerdict::Foreign: return QStringLiteral("rejected foreign");
    case FrameVerdict::BadCrc: return QStringLiteral("rejected crc");
    case FrameVerdict::Long: return QStringLiteral("rejected long");
    }
    return QString();
}

QString crcText(ReplyCrc crc)
{
    switch (crc) {
    case ReplyCrc::Unknown: return QStringLiteral("crc=unknown");
    case ReplyCrc::Checked: return QStringLiteral("crc=checked");
    case ReplyCrc::Absent: return QStringLiteral("crc=absent");
    }
    return QString();
}

// What came back for one request on the line.
struct Collected
{
    int failure = 0;       // the transport's code when no usable byte came
    int length = 0;        // bytes in the reply buffer
    FrameVerdict verdict = FrameVerdict::Short;
    quint8 sealedWith = 0; // the seed the CRC checked with, when it was checked
    bool late = false;     // whole only after the first-byte wait
    bool joined = false;   // whole only once later pieces came

    bool whole() const { return verdict == FrameVerdict::Whole && length > 0; }
};

class Exchanger
{
public:
    Exchanger(DeviceLink &link, const quint8 *request, int requestLength, const ReplyShape &shape, quint8 *reply,
              int capacity, const ExchangeOptions &options)
        : m_link(link)
        , m_request(request)
        , m_requestLength(requestLength)
        , m_shape(shape)
        , m_reply(reply)
        , m_capacity(capacity)
        , m_options(options)
        , m_crc(link.replyCrcs[size_t(peerIndex(shape))])
    {
    }

    FrameExchange attempt();

private:
    Collected sendAndCollect();
    void dropStaleInput();
    void judge(Collected &c) const;
    // The seed the frame's last byte is the CRC for: the request's own or an earlier one; 0 for none.
    quint8 sealingSeed(int length) const;
    void listenLate(Collected &c);
    // For a device whose CRC is not known yet: a bus frame cut before its end looks whole, so the
    // bytes that may still come are waited for, until they end with a CRC or the bound passes.
    void listenForRest(Collected &c);
    void traceCollected(const Collected &c, const QString &verdict) const;
    FrameExchange learnCrc(Collected first);
    FrameExchange finish(const Collected &c, quint8 sealedWith);

    DeviceLink &m_link;
    const quint8 *m_request;
    int m_requestLength;
    const ReplyShape &m_shape;
    quint8 *m_reply;
    int m_capacity;
    const ExchangeOptions &m_options;
    ReplyCrc &m_crc;
};

void Exchanger::dropStaleInput()
{
    if (m_link.trace) {
        quint8 stale[kDrainCapacity];
        const int length = drainInput(m_link, stale, kDrainCapacity);
        if (length > 0)
            m_link.trace->discarded(stale, length, m_link.trace->lastFrameHidden());
    }
    discardInput(m_link);
}

quint8 Exchanger::sealingSeed(int length) const
{
    const int extent = m_shape.peer == ReplyShape::Peer::Interface && length > 0 ? qMin<int>(length, m_reply[0]) : length;
    if (endsWithCrc(m_reply, extent, m_shape.crcSeed))
        return m_shape.crcSeed;
    for (int i = 0; i < m_options.earlierSeedCount; ++i) {
        if (endsWithCrc(m_reply, extent, m_options.earlierSeeds[i]))
            return m_options.earlierSeeds[i];
    }
    return 0;
}

void Exchanger::judge(Collected &c) const
{
    if (m_crc != ReplyCrc::Checked) {
        c.verdict = judgeFrame(m_reply, c.length, m_shape, false);
        return;
    }
    c.verdict = judgeFrame(m_reply, c.length, m_shape, true);
    if (c.verdict == FrameVerdict::Whole) {
        c.sealedWith = m_shape.crcSeed;
        return;
    }
    // An answer to an earlier request with another seed is whole all the same.
    if (c.verdict == FrameVerdict::BadCrc && m_options.earlierSeedCount > 0) {
        const quint8 seed = sealingSeed(c.length);
        if (seed != 0) {
            c.verdict = FrameVerdict::Whole;
            c.sealedWith = seed;
        }
    }
}

void Exchanger::listenLate(Collected &c)
{
    const int bound = lateReplyBoundMs(m_link.speed, m_shape.minimumLength + 1);
    // The time listened is the longer of the clock's and the waits that brought nothing, so that a
    // transport whose empty waits return early still ends the listening.
    QElapsedTimer clock;
    clock.start();
    qint64 waitedInVain = 0;
    const bool piecesBefore = c.length > 0;
    while (!c.whole() && !m_link.stopRequested()) {
        const qint64 left = bound - qMax(clock.elapsed(), waitedInVain);
        if (left <= 0)
            break;
        const int wait = int(qMin<qint64>(left, kLateListenSliceMs));
        const int more = receiveLate(m_link, m_reply + c.length, m_capacity - c.length, wait);
        if (more < 0) {
            c.failure = more;
            return;
        }
        if (more == 0) {
            waitedInVain += wait;
            continue;
        }
        c.length += more;
        judge(c);
        if (c.whole()) {
            c.joined = piecesBefore;
            c.late = !piecesBefore;
        }
    }
}

void Exchanger::listenForRest(Collected &c)
{
    if (m_shape.peer != ReplyShape::Peer::Bus)
        return;
    const int bound = lateReplyBoundMs(m_link.speed, m_shape.minimumLength + 1);
    QElapsedTimer clock;
    clock.start();
    qint64 waitedInVain = 0;
    while (sealingSeed(c.length) == 0 && !m_link.stopRequested()) {
        const qint64 left = bound - qMax(clock.elapsed(), waitedInVain);
        if (left <= 0)
            return;
        const int wait = int(qMin<qint64>(left, kLateListenSliceMs));
        const int more = receiveLate(m_link, m_reply + c.length, m_capacity - c.length, wait);
        if (more < 0)
            return;
        if (more == 0) {
            waitedInVain += wait;
            continue;
        }
        c.length += more;
        c.joined = true;
    }
}

Collected Exchanger::sendAndCollect()
{
    dropStaleInput();
    if (m_link.trace)
        m_link.trace->sent(m_request, m_requestLength, m_options.requestMask);
    Collected c;
    const int result = transceive(m_link, m_request, m_requestLength, m_reply, m_capacity, false);
    if (result > 0) {
        c.length = result;
        judge(c);
    } else {
        c.failure = result;
    }
    if (!c.whole() && (result > 0 || isSilence(m_link, result)))
        listenLate(c);
    return c;
}

void Exchanger::traceCollected(const Collected &c, const QString &verdict) const
{
    LinkTrace *trace = m_link.trace;
    if (!trace)
        return;
    if (c.length == 0) {
        trace->silence(c.failure == 0 || isSilence(m_link, c.failure) ? QStringLiteral("no reply")
                                                                        : QStringLiteral("error %1").arg(c.failure));
        return;
    }
    trace->received(m_reply, c.length, m_options.replyMask, verdict);
}

FrameExchange Exchanger::finish(const Collected &c, quint8 sealedWith)
{
    FrameExchange exchange;
    exchange.result = c.length;
    exchange.sealedWith = sealedWith;
    exchange.accepted = !m_options.accept || m_options.accept(m_reply, c.length);
    const QString how = c.joined ? QStringLiteral("joined") : c.late ? QStringLiteral("late") : QStringLiteral("taken");
    traceCollected(c, QStringLiteral("%1 %2%3").arg(how, crcText(m_crc),
                                                     exchange.accepted ? QString() : QStringLiteral(" refused")));
    return exchange;
}

// The device's first whole frame: does it end with a CRC?
FrameExchange Exchanger::learnCrc(Collected first)
{
    if (sealingSeed(first.length) == 0)
        listenForRest(first);
    const quint8 seed = sealingSeed(first.length);
    if (seed != 0 || !m_shape.repeatable) {
        m_crc = seed != 0 ? ReplyCrc::Checked : ReplyCrc::Absent;
        return finish(first, seed);
    }
    const QByteArray firstBytes(reinterpret_cast<const char *>(m_reply), first.length);
    traceCollected(first, QStringLiteral("held crc=unknown"));
    const Collected second = sendAndCollect();
    if (!second.whole()) {
        traceCollected(second, verdictText(second.verdict));
        return FrameExchange{second.length > 0 ? FrameError::NoWholeFrame : second.failure, 0, false};
    }
    const quint8 secondSeed = sealingSeed(second.length);
    if (secondSeed != 0) {
        m_crc = ReplyCrc::Checked;
        return finish(second, secondSeed);
    }
    if (QByteArray(reinterpret_cast<const char *>(m_reply), second.length) == firstBytes) {
        m_crc = ReplyCrc::Absent;
        return finish(second, 0);
    }
    // Two different frames, neither sealed: one of them is damaged, and nothing tells which.
    traceCollected(second, QStringLiteral("rejected unlike crc=unknown"));
    return FrameExchange{FrameError::NoWholeFrame, 0, false};
}

FrameExchange Exchanger::attempt()
{
    const Collected c = sendAndCollect();
    if (!c.whole()) {
        traceCollected(c, verdictText(c.verdict) + QLatin1Char(' ') + crcText(m_crc));
        return FrameExchange{c.length > 0 ? FrameError::NoWholeFrame : c.failure, 0, false};
    }
    if (m_crc == ReplyCrc::Unknown)
        return learnCrc(c);
    return finish(c, c.sealedWith);
}

} // namespace

int lateReplyBoundMs(LinkSpeed speed, int replyBytes)
{
    const int lineMs = (replyBytes * kBitsPerByte * 1000 + baudRateOf(speed) - 1) / baudRateOf(speed);
    return kLateReplyAllowanceMs + kLateFrameFactor * lineMs;
}

FrameExchange exchangeFrame(DeviceLink &link, const quint8 *request, int requestLength, const ReplyShape &shape,
                            quint8 *reply, int capacity, int attempts, const ExchangeOptions &options)
{
    FrameExchange last;
    if (requestLength < 1)
        return last;
    Exchanger exchanger(link, request, requestLength, shape, reply, capacity, options);
    for (int attempt = 0; attempt < attempts && !link.stopRequested(); ++attempt) {
        last = exchanger.attempt();
        if (last.result > 0 && last.accepted)
            break;
    }
    return last;
}
