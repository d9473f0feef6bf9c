#pragma once

#include "link/devicelink.h"

#include <atomic>

// Lends an operation's stop flag to the link for the length of a run, so that the commands stop
// between their attempts too: a cancel then waits for one exchange, not for all its retries.
class StopFlagOnLink
{
public:
    StopFlagOnLink(DeviceLink *link, const std::atomic<bool> *stop) : m_link(link) { m_link->stop = stop; }
    ~StopFlagOnLink() { m_link->stop = nullptr; }
    StopFlagOnLink(const StopFlagOnLink &) = delete;
    StopFlagOnLink &operator=(const StopFlagOnLink &) = delete;

private:
    DeviceLink *m_link;
};
