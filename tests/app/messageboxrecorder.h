#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QVector>

// Answers every modal message box that opens while it lives by clicking its OK button, and keeps
// what each box showed, so a test can run code that reports through modal boxes.
class MessageBoxRecorder : public QObject
{
public:
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxRecorder()
    {
        connect(&timer, &QTimer::timeout, this, &MessageBoxRecorder::answer);
        timer.start(5);
    }

    QVector<Box> boxes;
    // Question boxes get No (their Escape answer) unless this is set.
    bool answerYes = false;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (answerYes && yes)
            yes->click();
        else if (ok)
            ok->click();
        else
            box->reject();
    }

    QTimer timer;
};
