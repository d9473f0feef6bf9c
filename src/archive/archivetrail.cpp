/*
 * Works out positions in a device's history by arithmetic on seq numbers, without touching the
 * database. The align functions turn a match from audit::findContinuation into the seq of the
 * audit's newest record, fits checks a position against the other runs, and placeNewRun chooses
 * one for a new run.
 */
#include "archive/archivetrail.h"

#include <algorithm>

namespace ArchiveTrail {

std::optional<qint64> alignAtTop(const audit::RecordRun &audit, const audit::RecordRun &runTop, qint64 topSeq)
{
    const std::optional<int> offset = audit::findContinuation(audit, runTop);
    if (!offset)
        return std::nullopt;
    // With topSeq 500 and an offset of 3, the newest record gets 503.
    return topSeq + *offset;
}

std::optional<qint64> alignInside(const audit::RecordRun &audit, const audit::RecordRun &window,
                                  qint64 windowTopSeq)
{
    // Only the window's first record is a candidate: the caller chose the window by it.
    const std::optional<int> offset = audit::findContinuation(window, audit, 0, 1);
    if (!offset || *offset != 0)
        return std::nullopt;
    return windowTopSeq;
}

bool fits(qint64 newestSeq, int count, const Run &run, const QVector<Run> &runs)
{
    const qint64 low = std::min(run.low, newestSeq - count + 1);
    const qint64 high = std::max(run.high, newestSeq);
    return std::none_of(runs.begin(), runs.end(), [&](const Run &other) {
        return other.id != run.id && other.low <= high && other.high >= low;
    });
}

qint64 placeNewRun(int count, qint64 newestTime, const QVector<Run> &runs)
{
    if (runs.isEmpty())
        return count;
    QVector<Run> ordered = runs;
    std::sort(ordered.begin(), ordered.end(), [](const Run &a, const Run &b) { return a.low < b.low; });
    const auto later = std::find_if(ordered.begin(), ordered.end(),
                                    [newestTime](const Run &run) { return run.newestTime > newestTime; });
    if (later != ordered.end()) {
        if (later == ordered.begin())
            return later->low - kRunGap;
        const Run &before = *(later - 1);
        // With before.high 100, later->low 201 and 10 records, room is 100 and the result 155: the
        // run takes 146 to 155, with 45 free on either side.
        const qint64 room = later->low - before.high - 1;
        // In the middle of the gap, so that both neighbours can still grow towards it.
        if (room >= qint64(count) + 2)
            return before.high + (room - count) / 2 + count;
    }
    // Also reached when the gap is too small.
    return ordered.last().high + kRunGap + count - 1;
}

} // namespace ArchiveTrail
