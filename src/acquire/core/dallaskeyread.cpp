/*
 * Reads a Dallas key page by page into an image in memory. DallasKeySession opens the link, waits
 * for the key and reports; the lambda given to it fetches one page and copies it to its place in
 * the image.
 */
#include "dallaskeyread.h"

#include "link/lockcommands.h"
#include "link/lockframes.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kKeyReadPageRetries = 2;
constexpr int kKeyReadReplyCapacity = 128;

static_assert(kKeyBlockSize == audit::kDallasPageSize, "a key reader frame moves one page of the image");

// Filled by position, so the order must follow the fields of DallasKeyTexts.
const DallasKeyTexts kKeyReadTexts = {
    "ReadDallasWorker",
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Unable to open USB interface"),
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Communication error"),
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Waiting for Dallas key..."),
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Dallas key not valid"),
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Reading Dallas key..."),
    QT_TRANSLATE_NOOP("ReadDallasWorker", "Done"),
};

} // namespace

// The upper cut keeps every page's copy inside the image; a count below 1 is left to the session,
// which then moves no page.
DallasKeyRead::DallasKeyRead(DeviceLink *link, const std::atomic<bool> *stop, OperationReport *report,
                             int pageCount)
    : m_session(link, stop, report, kKeyReadTexts)
    , m_pageCount(std::min(pageCount, audit::kDallasPageCount))
{
}

DallasKeyReadResult DallasKeyRead::run()
{
    DallasKeyReadResult result;
    result.outcome = m_session.run(m_pageCount, [&result](DeviceLink &link, int page) {
        // The address travels as two bytes, high first: page 9 starts at 288, or 0x0120, sent as
        // 0x01 and 0x20.
        const int address = page * audit::kDallasPageSize;
        quint8 reply[kKeyReadReplyCapacity] = {};
        const int length = readKeyBlock(link, reply, kKeyReadReplyCapacity, quint8(address >> 8), quint8(address),
                                        kKeyReadPageRetries);
        // Only a reply that holds the whole page after its two leading bytes is taken.
        if (length < kKeyPageDataStart + audit::kDallasPageSize)
            return false;
        std::memcpy(result.image.data() + address, reply + kKeyPageDataStart, audit::kDallasPageSize);
        return true;
    });
    return result;
}
