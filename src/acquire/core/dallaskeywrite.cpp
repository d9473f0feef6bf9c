/*
 * Drives a DallasKeySession with a callback that writes one page of the image per call. The
 * session decides when the callback runs and how the run ends, and the callback reports whether
 * the reader confirmed its page. The result is shared by both: the session supplies the outcome,
 * and the callback counts the confirmed pages.
 */
#include "dallaskeywrite.h"

#include "link/lockcommands.h"
#include "link/lockframes.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr int kKeyWritePageRetries = 2;
constexpr int kKeyWriteReplyCapacity = 64;

const DallasKeyTexts kKeyWriteTexts = {
    "WriteDallasWorker",
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Unable to open USB interface"),
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Communication error"),
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Waiting for Dallas key..."),
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Dallas key not valid"),
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Writing Dallas key..."),
    QT_TRANSLATE_NOOP("WriteDallasWorker", "Done"),
};

} // namespace

DallasKeyWrite::DallasKeyWrite(DeviceLink *link, const audit::DallasKeyImage &image,
                               const std::atomic<bool> *stop, OperationReport *report)
    : m_session(link, stop, report, kKeyWriteTexts)
    , m_image(image)
{
    // A page count above kDallasPageCount is cut to it here, once, because run() derives its
    // offsets into the image from the page number without a further check.
    m_image.pageCount = std::min(m_image.pageCount, audit::kDallasPageCount);
}

DallasKeyWriteResult DallasKeyWrite::run()
{
    DallasKeyWriteResult result;
    result.outcome = m_session.run(m_image.pageCount, [this, &result](DeviceLink &link, int page) {
        const int address = page * audit::kDallasPageSize;
        quint8 reply[kKeyWriteReplyCapacity] = {};
        // The address goes out as high byte, then low byte: 0x0120 is sent as 0x01 and 0x20. The
        // same address is the offset of the page in the image.
        const int length = writeKeyBlock(link, reply, kKeyWriteReplyCapacity, quint8(address >> 8), quint8(address),
                                         m_image.bytes.data() + address, audit::kDallasPageSize, kKeyWritePageRetries);
        if (length != kKeyWrittenLength)
            return false;
        // Pages count from 0, so confirming page 2 makes this 3; a failure on page 3 leaves it at
        // 3.
        result.pagesWritten = page + 1;
        return true;
    });
    return result;
}
