#pragma once

#include <QtGlobal>

#include <optional>

namespace audit {

// The records of a device's trail, newest first, compared as runs. Two audits of one device meet
// where a run of the later one's records equals the newest records of the earlier one: the device
// keeps adding records in front of those it already holds, so what they share lies in one piece.

// Records of fixed size, newest first.
struct RecordRun
{
    const quint8 *records = nullptr;
    int count = 0;
    int recordSize = 0;

    const quint8 *record(int index) const { return records + index * recordSize; }
};

// The newest records of an earlier trail that must come in a row before two trails are taken to
// meet, so that one record that happens to repeat cannot join them.
constexpr int kAnchorRecords = 3;

// kAnchorRecords, or all of them when the earlier trail holds fewer.
int anchorLength(int earlierCount);

// The length of the longest run at the end of `later` that equals the start of the earlier
// trail's anchor; anchorLength(earlier.count) once a read has met the earlier trail.
int anchorMatchedAtEnd(const RecordRun &later, const RecordRun &earlier);

// Where the earlier trail continues the later one: the smallest offset s (from `from` on) such
// that later record s + k equals earlier record k for every k that both hold. The records they
// share must hold a whole anchor, or (when either is shorter) reach to the end of both. At most
// `attempts` offsets whose first records match are compared in full, so that a trail of one
// record repeated thousands of times cannot make the search quadratic.
std::optional<int> findContinuation(const RecordRun &later, const RecordRun &earlier, int from = 0,
                                    int attempts = 256);

} // namespace audit
