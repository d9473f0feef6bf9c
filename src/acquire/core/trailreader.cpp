/*
 * Fetches a device's event trail record by record and finds its place again when an answer is
 * lost. first() starts the read and settles in m_set which command pair is used; sendFirst() and
 * sendNext() keep to that pair afterwards. next() asks for one record and, when no answer comes,
 * hands over to resynchronise(), which starts the trail again and matches the answers against the
 * records the caller has stored. So first() must come before next(), and the caller passes back
 * the records read so far, in the order they came.
 */
#include "trailreader.h"

#include "link/devicelink.h"
#include "link/linktrace.h"
#include "link/lockcommands.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kTrailReplyCapacity = 512;
constexpr int kRecordSize = kEventRecordLength;

bool endsTrail(const quint8 *reply, int length)
{
    return length > BusReplyStatus::kByte && reply[BusReplyStatus::kByte] == BusReplyStatus::NoData;
}

bool confirms(const quint8 *reply, int length, quint8 confirmation)
{
    return length > BusReplyStatus::kByte && reply[BusReplyStatus::kByte] == confirmation;
}

void copyRecord(const quint8 *reply, quint8 *record)
{
    std::memcpy(record, reply + kEventReplyDataStart, kRecordSize);
}

// Compares byte for byte, so two events with equal bytes cannot be told apart; after a doubt, one
// answer can therefore fit several positions.
bool sameRecord(const quint8 *a, const quint8 *b)
{
    return std::memcmp(a, b, kRecordSize) == 0;
}

} // namespace

TrailReader::TrailReader(DeviceLink *link, quint8 target, quint8 familyCode)
    : m_link(link)
    , m_target(target)
    , m_familyCode(familyCode)
{
}

void TrailReader::note(const QString &text) const
{
    if (m_link->trace)
        m_link->trace->note(text);
}

TrailReader::Step TrailReader::first(quint8 *record)
{
    quint8 reply[kTrailReplyCapacity] = {};
    // Set ahead of the attempts so that it stands when neither 6E nor 6D is confirmed, and for a
    // keypad, which skips both.
    m_set = EventSet::Set2D8D;
    if (m_target != KEYPAD_ADDRESS) {
        // reply goes in as a pointer, so confirms() looks at the bytes after the request has
        // filled them.
        if (confirms(reply, readFirstEvent6E(*m_link, reply, kTrailReplyCapacity, m_target, m_familyCode, kAttempts),
                     BusReplyStatus::FirstEvent6E)) {
            m_set = EventSet::Set6E7E;
            copyRecord(reply, record);
            return Step::Record;
        }
        std::memset(reply, 0, sizeof reply);
        if (confirms(reply, readFirstEvent6D(*m_link, reply, kTrailReplyCapacity, m_target, m_familyCode, kAttempts),
                     BusReplyStatus::FirstEvent6D)) {
            m_set = EventSet::Set6D7D;
            copyRecord(reply, record);
            return Step::Record;
        }
        std::memset(reply, 0, sizeof reply);
    }
    const int length = readFirstEvent2D(*m_link, reply, kTrailReplyCapacity, m_target, m_familyCode, kAttempts);
    if (length < 1)
        return Step::Failed;
    // An empty trail ends here with record left untouched.
    if (endsTrail(reply, length))
        return Step::End;
    copyRecord(reply, record);
    return Step::Record;
}

// An answer without the pair's own confirmation counts as none, which resynchronise() turns into
// Silent and next() into Failed. The request may be repeated up to kAttempts times, because each
// one puts the device back at the start.
int TrailReader::sendFirst(quint8 *reply, int capacity)
{
    switch (m_set) {
    case EventSet::Set6E7E: {
        const int length = readFirstEvent6E(*m_link, reply, capacity, m_target, m_familyCode, kAttempts);
        return confirms(reply, length, BusReplyStatus::FirstEvent6E) ? length : 0;
    }
    case EventSet::Set6D7D: {
        const int length = readFirstEvent6D(*m_link, reply, capacity, m_target, m_familyCode, kAttempts);
        return confirms(reply, length, BusReplyStatus::FirstEvent6D) ? length : 0;
    }
    case EventSet::Set2D8D:
        break;
    }
    return readFirstEvent2D(*m_link, reply, capacity, m_target, m_familyCode, kAttempts);
}

int TrailReader::sendNext(quint8 *reply, int capacity)
{
    // The buffer is used again from one request to the next, so bytes of an earlier record must
    // not remain to pass for part of this answer. next() also relies on this, as it leaves its
    // buffer uninitialised.
    std::memset(reply, 0, size_t(capacity));
    switch (m_set) {
    case EventSet::Set6E7E:
        return readNextEvent7E(*m_link, reply, capacity, m_target, m_familyCode);
    case EventSet::Set6D7D:
        return readNextEvent7D(*m_link, reply, capacity, m_target, m_familyCode);
    case EventSet::Set2D8D:
        break;
    }
    return readNextEvent8D(*m_link, reply, capacity, m_target, m_familyCode);
}

TrailReader::Step TrailReader::next(const quint8 *stored, int count, quint8 *record)
{
    quint8 reply[kTrailReplyCapacity];
    for (int attempt = 0; attempt < kAttempts && !m_link->stopRequested(); ++attempt) {
        const int length = sendNext(reply, kTrailReplyCapacity);
        if (length > 0) {
            if (endsTrail(reply, length))
                return Step::End;
            copyRecord(reply, record);
            return Step::Record;
        }
        note(QStringLiteral("the answer for record %1 is in doubt: the read position is found again").arg(count));
        ++m_resyncs;
        switch (resynchronise(stored, count, record)) {
        // The break leaves only the switch: the loop then asks for the same record again, now from
        // a known position.
        case Resync::Resumed:
            break;
        case Resync::Changed:
            // With kRestarts at 3, the first three changes start the read over and the fourth
            // fails it. On Restarted, resynchronise() has already put the new first record in
            // record, so the caller has to drop what it stored and go on with a count of 1.
            if (++m_restarts > kRestarts)
                return Step::Failed;
            note(QStringLiteral("the trail has changed since the read began: it is read from its start again"));
            return Step::Restarted;
        case Resync::Failed:
            note(QStringLiteral("the read position was not found again"));
            break;
        case Resync::Silent:
            return Step::Failed;
        }
    }
    return Step::Failed;
}

// The device's read position is unknown: it may be at any of the positions still possible
// ("candidates", the index of the record it answers next). Starting over puts it at 1, after the
// first record; each record it sends keeps the positions whose stored record it equals, moved on
// by one; an answer in doubt keeps every position and adds the one after it. The read goes on
// once the only position left is the one the download had reached.
TrailReader::Resync TrailReader::resynchronise(const quint8 *stored, int count, quint8 *record)
{
    quint8 reply[kTrailReplyCapacity] = {};
    const int length = sendFirst(reply, kTrailReplyCapacity);
    if (length < 1)
        return Resync::Silent;
    if (endsTrail(reply, length))
        return Resync::Failed;
    // Needs at least one stored record. A different first record means the stored ones no longer
    // line up with the trail.
    if (!sameRecord(reply + kEventReplyDataStart, stored)) {
        copyRecord(reply, record);
        return Resync::Changed;
    }
    std::vector<int> candidates{1};
    int doubts = 0;
    for (;;) {
        if (m_link->stopRequested())
            return Resync::Failed;
        // The record at count is not stored yet, so a candidate there has nothing to be compared
        // with. Stopping here keeps each position below count and the comparison further down
        // inside stored. With a count of 1 the read resumes at once, without another request.
        const bool reachedEnd = std::find(candidates.begin(), candidates.end(), count) != candidates.end();
        if (reachedEnd)
            return candidates.size() == 1 ? Resync::Resumed : Resync::Failed;
        if (m_resyncReport)
            m_resyncReport(candidates.front(), count);
        const int answer = sendNext(reply, kTrailReplyCapacity);
        std::vector<int> following;
        if (answer > 0) {
            if (endsTrail(reply, answer))
                return Resync::Failed;
            // With a count of 4, a doubt turns {1} into {1, 2}. An answer equal only to stored
            // record 1 leaves {2}, and two more matches lead to {4}, where the read resumes.
            for (int position : candidates) {
                if (sameRecord(reply + kEventReplyDataStart, stored + position * kRecordSize))
                    following.push_back(position + 1);
            }
        } else {
            if (++doubts > kDoubtsPerResync)
                return Resync::Failed;
            for (int position : candidates) {
                following.push_back(position);
                following.push_back(position + 1);
            }
        }
        std::sort(following.begin(), following.end());
        // A doubt on {1, 2} gives 1, 2, 2, 3, which becomes {1, 2, 3}. unique() drops only
        // neighbouring duplicates, hence the sort, which also makes front() the lowest position
        // for the report.
        following.erase(std::unique(following.begin(), following.end()), following.end());
        if (following.empty())
            return Resync::Failed;
        candidates.swap(following);
    }
}
