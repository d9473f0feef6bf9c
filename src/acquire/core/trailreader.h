#pragma once

#include "link/lockbus.h"

#include <QtGlobal>

#include <functional>

struct DeviceLink;

// Reads a device's event trail one record at a time, newest first. A first-event request starts
// the read over; each next-event request moves the device's read position on by one. So a
// next-event request whose answer is in doubt (none came whole, or the device refused it) is
// never simply sent again: the device may or may not have moved on. The position is re-established
// from the device instead: the read is started over and the records already stored are read again
// and compared one by one, until the device is back where the download was.
class TrailReader
{
public:
    // The first/next command pairs; a read started with one pair goes on only with that pair.
    enum class EventSet { Set2D8D, Set6D7D, Set6E7E };
    enum class Step {
        Record,    // record holds the next record
        End,       // the trail has no more records
        Restarted, // the trail changed since the read began: record holds its new first record
        Failed,    // no answer, or the position could not be re-established
    };

    // Attempts at one request, and at one position of the trail.
    static constexpr int kAttempts = 8;
    // Answers in doubt that one re-establishing of the position tolerates before it starts over.
    static constexpr int kDoubtsPerResync = 8;
    // Changes of the trail during one download that start the read over; one more fails it.
    static constexpr int kRestarts = 3;

    TrailReader(DeviceLink *link, quint8 target, quint8 familyCode);

    // Called while the records already stored are read again: how many have been, of how many.
    void setResyncReport(std::function<void(int reread, int of)> report) { m_resyncReport = std::move(report); }

    // Starts the read. The keypad speaks the 2D/8D pair; a lock tells which pair it speaks by
    // confirming the first-event request of that pair (6E/7E, then 6D/7D, then 2D/8D).
    Step first(quint8 *record);
    // The record after the count records stored (newest first, kEventRecordLength bytes each).
    Step next(const quint8 *stored, int count, quint8 *record);

    EventSet eventSet() const { return m_set; }
    // How often the position had to be re-established, and how often the read was started over.
    int resyncs() const { return m_resyncs; }
    int restarts() const { return m_restarts; }

private:
    enum class Resync {
        Resumed,  // the device is back where the download was
        Changed,  // the trail's first record is not the one stored
        Failed,   // the position was not found; another try may find it
        Silent,   // the device does not answer the start of a read: it is gone
    };

    // One next-event request of the pair: > 0 with a whole answer, else in doubt.
    int sendNext(quint8 *reply, int capacity);
    int sendFirst(quint8 *reply, int capacity);
    Resync resynchronise(const quint8 *stored, int count, quint8 *record);
    void note(const QString &text) const;

    DeviceLink *m_link;
    quint8 m_target;
    quint8 m_familyCode;
    EventSet m_set = EventSet::Set2D8D;
    std::function<void(int, int)> m_resyncReport;
    int m_resyncs = 0;
    int m_restarts = 0;
};
