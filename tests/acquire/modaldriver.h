#pragma once

// Answers the modal dialogs a slot opens, from the event loop the dialog runs: each expectation
// waits for a visible top-level widget of its type and acts on it once.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalDriver : public QObject
{
public:
    ModalDriver()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    // action runs once, on the first visible widget of type T (while ready, if given, holds).
    template <class T>
    void expect(std::function<void(T *)> action, std::function<bool(T *)> ready = {})
    {
        m_expectations.push_back({[action, ready](QWidget *widget) {
            auto *typed = qobject_cast<T *>(widget);
            if (!typed || (ready && !ready(typed)))
                return false;
            action(typed);
            return true;
        }, false});
    }

    // Types of every visible dialog seen, in order of first appearance.
    QStringList seen;

    bool allMet() const
    {
        for (const auto &expectation : m_expectations)
            if (!expectation.met)
                return false;
        return true;
    }

private:
    struct Expectation
    {
        std::function<bool(QWidget *)> act;
        bool met;
    };

    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->isModal())
                continue;
            const QString type = QString::fromLatin1(widget->metaObject()->className());
            if (seen.isEmpty() || seen.last() != type)
                seen << type;
            for (auto &expectation : m_expectations) {
                if (!expectation.met && expectation.act(widget)) {
                    expectation.met = true;
                    return;
                }
            }
        }
    }

    QTimer m_timer;
    std::vector<Expectation> m_expectations;
};
