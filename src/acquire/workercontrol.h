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
