#pragma once

#include <atomic>
#include <memory>

// The two flags a dialog and its worker share. The dialog and the worker each hold the block,
// so whichever is destroyed first, the other never touches freed memory: Cancel may be pressed
// while the worker is being deleted, and a dialog may be closed before its worker ends.
struct WorkerControl
{
    // Written by the GUI thread (Cancel), read by the worker between steps.
    std::atomic<bool> stop{false};
    // Written by the worker before it emits finished(), read by the dialog afterwards.
    std::atomic<bool> done{false};
};

using WorkerControlPtr = std::shared_ptr<WorkerControl>;

// The control block of an operation that hands back a result. The worker reads into buffers of
// its own (never into the document the window shows) and, when it succeeds, moves them into
// `result` before it sets done and emits finished(). The dialog reads `result` only after its
// workerFinished() has run, and the window copies it into the document only when the dialog was
// accepted. Being shared, the block outlives a dialog that goes first, so a late worker still
// writes into live memory.
template <class Result>
struct WorkerChannel : WorkerControl
{
    Result result{};
};

template <class Result>
using WorkerChannelPtr = std::shared_ptr<WorkerChannel<Result>>;
