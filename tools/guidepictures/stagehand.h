#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

// Acts on the windows the application opens while one of its slots runs: each cue waits for a
// visible top-level widget of its type (a dialog, a message box, a menu or a list popup) and acts
// on it once. Cues are looked at from a timer, so they fire inside the modal loop of the dialog or
// menu that the slot is waiting in; an action runs from the event loop on its own, so that one
// which opens a dialog in turn leaves the timer free to serve that dialog's cues.
class Stagehand : public QObject
{
public:
    Stagehand();

    // action runs once, on the first visible top-level T for which ready (if given) holds.
    template <class T>
    void on(std::function<void(T *)> action, std::function<bool(T *)> ready = {})
    {
        m_cues.push_back({[action, ready](QWidget *widget) {
            auto *typed = qobject_cast<T *>(widget);
            if (!typed || (ready && !ready(typed)))
                return std::function<void()>();
            return std::function<void()>([action, shown = QPointer<T>(typed)] {
                if (shown)
                    action(shown);
            });
        }, false});
    }

    // True when every cue has been acted on.
    bool allTaken() const;
    // Forgets every cue, taken or not.
    void clear() { m_cues.clear(); }

private:
    struct Cue
    {
        // The action bound to the widget when it is the one awaited; empty otherwise.
        std::function<std::function<void()>(QWidget *)> match;
        bool taken;
    };

    void look();

    QTimer m_timer;
    std::vector<Cue> m_cues;
};
