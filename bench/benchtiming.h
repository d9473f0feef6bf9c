#pragma once

// Wall-clock and processor times of a few runs of one piece of work, printed as
// "best wall / median wall / best processor" in milliseconds. The processor time is disturbed
// less by other work on a shared machine.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>

#include <time.h>

namespace BenchTiming {

inline double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace BenchTiming

struct Timing
{
    QVector<double> wallMs;
    QVector<double> processorMs;

    // Times `work` plus the events it left for the event loop (layouts, repaints).
    void measure(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        const double processorStart = BenchTiming::processorMs();
        timer.start();
        work();
        QCoreApplication::processEvents();
        wallMs << timer.nsecsElapsed() / 1e6;
        processorMs << BenchTiming::processorMs() - processorStart;
    }

    QString figures() const
    {
        QVector<double> sorted = wallMs;
        std::sort(sorted.begin(), sorted.end());
        const double bestProcessor = *std::min_element(processorMs.cbegin(), processorMs.cend());
        return QStringLiteral("%1 / %2 / %3")
            .arg(sorted.first(), 0, 'f', 1)
            .arg(sorted.at(sorted.size() / 2), 0, 'f', 1)
            .arg(bestProcessor, 0, 'f', 1);
    }
};
