#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

struct DeviceLink;
enum class LinkSpeed : int;

// The bytes of a frame that a trace must not show: the interface's access code, wrap keys,
// identification codes and the wrapped bytes of secure reads. They are replaced by a marker as
// the line is written, never later.
struct TraceMask
{
    int from = -1;          // the first hidden byte; none when negative
    int to = -1;            // one past the last hidden byte; the end of the frame when negative
    bool lastByte = false;  // the last byte too (a CRC computed over hidden bytes)

    bool hides(int index, int length) const;
    bool hidesAnything() const { return from >= 0 || lastByte; }
    static TraceMask fromByte(int first) { return TraceMask{first, -1, false}; }
};

// A record of what went over the link, for the people who look into a field problem: every
// frame sent and received, with the time and what the link made of the received bytes. One line
// a frame:
//
//     1234.5 > 01 04 7E 9A
//     1251.0 < 81 06 15 0C ... 3D  taken crc=checked
//
// Lines starting with '#' say which operation ran on which interface. The file is appended to,
// so a trace may hold several operations; linktracereader.h reads it back.
//
// A mask names places in one whole frame. Bytes the link did not take as one whole frame (a reply
// it rejected, stale bytes) may hold pieces of other frames at any place, so while frames with
// hidden bytes may still be on their way, such bytes are hidden whole.
class LinkTrace
{
public:
    LinkTrace() = default;
    LinkTrace(const LinkTrace &) = delete;
    LinkTrace &operator=(const LinkTrace &) = delete;

    // Appends to fileName (created owner-only when new). Only a regular file is taken: a FIFO or a
    // device would block the operation or swallow the trace. False, with the reason, when it cannot
    // be opened; the trace then records nothing.
    bool open(const QString &fileName, QString *error = nullptr);
    bool isOpen() const { return m_file.isOpen(); }

    // The heading of an operation: its name and the interface it runs on.
    void begin(const QString &operation, const DeviceLink &link);
    void opened(LinkSpeed speed, bool ok);
    void closed();
    void sent(const quint8 *bytes, int length, const TraceMask &mask);
    void received(const quint8 *bytes, int length, const TraceMask &mask, const QString &verdict);
    // An attempt that brought nothing at all.
    void silence(const QString &verdict);
    // Bytes that answered no request in progress, dropped before the next request. Bytes that may
    // belong to a frame with hidden bytes are hidden whole.
    void discarded(const quint8 *bytes, int length, bool hide);
    // A line of its own about what the link decided.
    void note(const QString &text);
    // Frames with hidden bytes went over the link and no whole answer to a request without hidden
    // bytes has come since: bytes out of place (stale, late, or a reply the link rejected) may be
    // pieces of those frames, anywhere in what came.
    bool lastFrameHidden() const { return m_hiddenInFlight; }

    // "** " for a hidden byte, two hex digits otherwise.
    static QString bytesText(const quint8 *bytes, int length, const TraceMask &mask);
    static QString hiddenMarker();

private:
    void line(const QString &direction, const QString &rest);

    QFile m_file;
    QElapsedTimer m_clock;
    bool m_hiddenInFlight = false;
    bool m_lastSentHidden = false;
};
