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

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        boxes.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok)
            ok->click();
        else
            box->reject();
    }

    QTimer timer;
};
