#include "stagehand.h"

#include <QApplication>

Stagehand::Stagehand()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
}

bool Stagehand::allTaken() const
{
    for (const Cue &cue : m_cues) {
        if (!cue.taken)
            return false;
    }
    return true;
}

void Stagehand::look()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        for (Cue &cue : m_cues) {
            if (cue.taken)
                continue;
            const std::function<void()> act = cue.match(widget);
            if (!act)
                continue;
            // A timer does not fire again while its own handler runs: the action waits for the
            // event loop, so that a dialog it opens finds this timer looking.
            cue.taken = true;
            QTimer::singleShot(0, this, act);
            return;
        }
    }
}
