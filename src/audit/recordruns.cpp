/*
 * Finds where two trails of one device overlap by comparing raw record bytes, either at the end of
 * the later trail or at a searched offset.
 */
#include "audit/recordruns.h"

#include <algorithm>
#include <cstring>

namespace audit {

namespace {

bool sameRecords(const RecordRun &a, int aFirst, const RecordRun &b, int bFirst, int count)
{
    return count <= 0
           || std::memcmp(a.record(aFirst), b.record(bFirst), size_t(count) * size_t(a.recordSize)) == 0;
}

} // namespace

int anchorLength(int earlierCount)
{
    return std::min(kAnchorRecords, std::max(earlierCount, 0));
}

int anchorMatchedAtEnd(const RecordRun &later, const RecordRun &earlier)
{
    // Tries the longest run first, so the first match is the answer. Both runs must have the same
    // record size, which is not checked here.
    for (int length = std::min(anchorLength(earlier.count), later.count); length > 0; --length) {
        if (sameRecords(later, later.count - length, earlier, 0, length))
            return length;
    }
    return 0;
}

std::optional<int> findContinuation(const RecordRun &later, const RecordRun &earlier, int from, int attempts)
{
    if (later.recordSize != earlier.recordSize || later.recordSize <= 0 || earlier.count <= 0)
        return std::nullopt;
    for (int offset = std::max(from, 0); offset < later.count && attempts > 0; ++offset) {
        if (!sameRecords(later, offset, earlier, 0, 1))
            continue;
        // Offsets whose first record differs cost no attempt.
        --attempts;
        // With 10 later records and offset 8, two are shared: enough if the earlier trail holds
        // just 2, too few if it holds 5.
        const int shared = std::min(later.count - offset, earlier.count);
        // A run shorter than the anchor proves little, unless it is all that either trail has.
        const bool enough = shared >= kAnchorRecords || (offset + shared == later.count && shared == earlier.count);
        if (enough && sameRecords(later, offset, earlier, 0, shared))
            return offset;
    }
    return std::nullopt;
}

} // namespace audit
