#include "link/linkexchange.h"

#include "link/linkpaths.h"
#include "link/lockbus.h"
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
// A bus request is [address, length, command, ...].
constexpr int kBusCommandByte = 2;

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
    int frame = 0;         // of them, the whole frame's (bytes after it are not the reply's)
    FrameVerdict verdict = FrameVerdict::Short;
    quint8 sealedWith = 0; // the seed the CRC checked with, when it was checked
    bool late = false;     // whole only after the first-byte wait
    bool joined = false;   // whole only once later pieces came
    bool frameEnded = false; // taken where its frame ended, before the line was quiet

    bool whole() const { return verdict == FrameVerdict::Whole && frame > 0; }
    int after() const { return whole() ? length - frame : 0; }
};

QString peerName(int peer)
{
    if (peer == 0)
        return QStringLiteral("the interface");
    if (peer >= kFirstLockAddress && peer <= kLastLockAddress)
        return QStringLiteral("lock %1").arg(peer);
    return QStringLiteral("the keypad");
}

// A device sent bytes after a frame: where the link ended its replies at their frames, it may have
// cut one short. Its replies end on silence from here.
void endOnSilence(DeviceLink &link, int peer)
{
    if (link.learnedReplies.endsOnSilence(peer))
        return;
    link.learnedReplies.endOnSilence(peer);
    if (link.trace && link.replyEnd == ReplyEnd::Frame)
        link.trace->note(QStringLiteral("%1 sends bytes after its frames: its replies end on silence from here")
                             .arg(peerName(peer)));
}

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
        , m_peer(peerIndex(shape))
        , m_command(shape.peer == ReplyShape::Peer::Bus && requestLength > kBusCommandByte ? request[kBusCommandByte] : 0)
        , m_crc(link.replyCrcs[size_t(m_peer)])
    {
    }

    FrameExchange attempt();

private:
    Collected sendAndCollect();
    void dropStaleInput();
    // Ends replies at their frame: the device seals them and frame ends are not ruled out.
    bool endsAtFrame() const;
    // The end rule for bytes collected after base bytes already in the reply buffer.
    FrameEnd frameEnd(int base) const;
    // A reply cut at the length its frame should have that is not whole there: it may be longer
    // than expected, so the rest is collected until the line is quiet.
    void collectToSilence(Collected &c);
    void judge(Collected &c) const;
    void learnLength(const Collected &c);
    void traceAfterFrame(const Collected &c);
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
    const int m_peer;
    const quint8 m_command;
    ReplyCrc &m_crc;
};

void Exchanger::dropStaleInput()
{
    LearnedReplies &learned = m_link.learnedReplies;
    // Bytes after a reply taken at its frame's end (the serial path sees them without waiting).
    const int strayOwner = learned.frameEndedPeer;
    learned.frameEndedPeer = -1;
    if (m_link.trace || (strayOwner >= 0 && m_link.isSerial())) {
        quint8 stale[kDrainCapacity];
        const int length = drainInput(m_link, stale, kDrainCapacity);
        if (length > 0 && m_link.trace)
            m_link.trace->discarded(stale, length, m_link.trace->lastFrameHidden());
        if (length > 0 && strayOwner >= 0)
            endOnSilence(m_link, strayOwner);
    }
    discardInput(m_link);
}

bool Exchanger::endsAtFrame() const
{
    return m_link.replyEnd == ReplyEnd::Frame && m_crc == ReplyCrc::Checked;
}

FrameEnd Exchanger::frameEnd(int base) const
{
    if (!endsAtFrame())
        return FrameEnd();
    // The transport may gather the bytes elsewhere before they reach the reply buffer: the head of
    // the reply comes from the buffer as far as it is there, the rest from the bytes so far.
    return [this, base](const quint8 *bytes, int length) {
        quint8 head[kReplyHeadLength];
        const int known = qMin(base + length, kReplyHeadLength);
        for (int i = 0; i < known; ++i)
            head[i] = i < base ? m_reply[i] : bytes[i - base];
        const int whole = frameEndLength(head, known, m_shape, m_command, m_link.learnedReplies);
        return whole > base ? whole - base : 0;
    };
}

void Exchanger::collectToSilence(Collected &c)
{
    const int more = receiveLate(m_link, m_reply + c.length, m_capacity - c.length, replyQuietMs(m_link));
    if (more > 0)
        c.length += more;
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
    const bool withCrc = m_crc == ReplyCrc::Checked;
    c.frame = frameInBytes(m_reply, c.length, m_shape, m_command, withCrc, m_link.learnedReplies, &c.verdict);
    if (!withCrc)
        return;
    if (c.verdict == FrameVerdict::Whole) {
        c.sealedWith = m_shape.crcSeed;
        return;
    }
    // An answer to an earlier request with another seed is whole all the same.
    if (c.verdict == FrameVerdict::BadCrc && m_options.earlierSeedCount > 0) {
        const quint8 seed = sealingSeed(c.length);
        if (seed != 0) {
            c.verdict = FrameVerdict::Whole;
            c.frame = c.length;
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
        const int more = receiveLate(m_link, m_reply + c.length, m_capacity - c.length, wait, frameEnd(c.length));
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
    const int result = transceive(m_link, m_request, m_requestLength, m_reply, m_capacity, false, frameEnd(0));
    if (result > 0) {
        c.length = result;
        const int frameLength = endsAtFrame()
            ? frameEndLength(m_reply, c.length, m_shape, m_command, m_link.learnedReplies)
            : 0;
        judge(c);
        if (frameLength > 0 && c.length == frameLength) {
            c.frameEnded = c.whole();
            if (!c.frameEnded) {
                collectToSilence(c);
                judge(c);
            }
        }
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

void Exchanger::learnLength(const Collected &c)
{
    LearnedReplies &learned = m_link.learnedReplies;
    if (c.frame < c.length)
        learned.setBytesAfterFrames(m_peer, c.length - c.frame);
    if (c.frameEnded || m_crc != ReplyCrc::Checked || m_shape.peer != ReplyShape::Peer::Bus || m_shape.exactLength)
        return;
    // Error replies and replies without data have lengths of their own.
    const quint8 status = m_reply[BusReplyStatus::kByte];
    if (status == BusReplyStatus::Error || (status == BusReplyStatus::NoData && m_shape.noDataReply))
        return;
    learned.learn(m_peer, m_command, m_shape.minimumLength, c.frame);
}

void Exchanger::traceAfterFrame(const Collected &c)
{
    if (c.after() == 0)
        return;
    if (m_link.trace)
        m_link.trace->discarded(m_reply + c.frame, c.after(), m_link.trace->lastFrameHidden());
    endOnSilence(m_link, m_peer);
}

FrameExchange Exchanger::finish(const Collected &c, quint8 sealedWith)
{
    FrameExchange exchange;
    exchange.result = c.frame;
    exchange.sealedWith = sealedWith;
    exchange.accepted = !m_options.accept || m_options.accept(m_reply, c.frame);
    const QString how = c.joined ? QStringLiteral("joined") : c.late ? QStringLiteral("late") : QStringLiteral("taken");
    Collected frame = c;
    frame.length = c.frame;
    traceCollected(frame, QStringLiteral("%1 %2 end=%3%4")
                              .arg(how, crcText(m_crc),
                                   c.frameEnded ? QStringLiteral("frame") : QStringLiteral("silence"),
                                   exchange.accepted ? QString() : QStringLiteral(" refused")));
    traceAfterFrame(c);
    learnLength(c);
    if (c.frameEnded)
        m_link.learnedReplies.frameEndedPeer = m_peer;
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
        first.frame = first.length;
        return finish(first, seed);
    }
    const QByteArray firstBytes(reinterpret_cast<const char *>(m_reply), first.length);
    traceCollected(first, QStringLiteral("held crc=unknown"));
    Collected second = sendAndCollect();
    if (!second.whole()) {
        traceCollected(second, verdictText(second.verdict));
        return FrameExchange{second.length > 0 ? FrameError::NoWholeFrame : second.failure, 0, false};
    }
    const quint8 secondSeed = sealingSeed(second.length);
    if (secondSeed != 0) {
        m_crc = ReplyCrc::Checked;
        second.frame = second.length;
        return finish(second, secondSeed);
    }
    if (QByteArray(reinterpret_cast<const char *>(m_reply), second.length) == firstBytes) {
        // The same bytes twice: a frame of the command's shortest layout, sealed, with bytes after
        // it that the device always sends; otherwise a device without CRCs.
        const int sealedFrame = m_shape.minimumLength + 1;
        if (sealedFrame < second.length && endsWithCrc(m_reply, sealedFrame, m_shape.crcSeed)) {
            m_crc = ReplyCrc::Checked;
            second.frame = sealedFrame;
            return finish(second, m_shape.crcSeed);
        }
        m_crc = ReplyCrc::Absent;
        second.frame = second.length;
        return finish(second, 0);
    }
    // Two different frames, neither sealed: one of them is damaged, and nothing tells which.
    traceCollected(second, QStringLiteral("rejected unlike crc=unknown"));
    return FrameExchange{FrameError::NoWholeFrame, 0, false};
}

FrameExchange Exchanger::attempt()
{
    const int strayOwner = m_link.learnedReplies.frameEndedPeer;
    const Collected c = sendAndCollect();
    if (!c.whole()) {
        // Bytes ahead of the reply's own after a reply taken at its frame's end: that device sent
        // more than its frame.
        if (c.verdict == FrameVerdict::Foreign && strayOwner >= 0)
            endOnSilence(m_link, strayOwner);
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
