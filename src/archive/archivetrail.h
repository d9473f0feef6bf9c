#pragma once

#include "audit/recordruns.h"

#include <QVector>

#include <optional>

// Where an audit's records go in its device's history. The history is ordered by seq, newest
// highest; it is made of runs, stretches of seq in which each record follows on from the one
// below it. An audit that continues a run extends it (its new records above the run's top, its
// records older than the run's start below it); one that meets no run starts a run of its own,
// placed among the others by the time of its newest event, with room left around each run for
// the audits still to come.
namespace ArchiveTrail {

// The room left between two runs: far more records than any device keeps.
constexpr qint64 kRunGap = qint64(1) << 32;

struct Run
{
    qint64 id = 0;
    int trail = 0;
    qint64 low = 0;
    qint64 high = 0;
    qint64 newestTime = 0;

    qint64 length() const { return high - low + 1; }
    bool holds(qint64 seq) const { return seq >= low && seq <= high; }
};

// The seq of the audit's newest record when the run whose newest records are `runTop` (newest
// first, topSeq the seq of the first) continues the audit: the audit reaches up to or above
// the run's top.
std::optional<qint64> alignAtTop(const audit::RecordRun &audit, const audit::RecordRun &runTop, qint64 topSeq);

// The seq of the audit's newest record when the audit continues `window`, records of a run read
// down from seq windowTopSeq, from its first record on: the audit lies inside the run (and may
// reach below its start).
std::optional<qint64> alignInside(const audit::RecordRun &audit, const audit::RecordRun &window,
                                  qint64 windowTopSeq);

// Whether count records with newest seq newestSeq, put into run `run`, leave every other run
// untouched.
bool fits(qint64 newestSeq, int count, const Run &run, const QVector<Run> &runs);

// The newest seq of a new run of count records whose newest event happened at newestTime: in
// the gap before the first run that holds newer events, or above all runs.
qint64 placeNewRun(int count, qint64 newestTime, const QVector<Run> &runs);

} // namespace ArchiveTrail
