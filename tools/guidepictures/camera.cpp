#include "camera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

namespace {

// Lets the display server map and paint what was just shown before the screen is read.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

} // namespace

void Camera::shoot(const QString &name, QWidget *widget)
{
    settle();
    save(name, widget->grab());
}

void Camera::shoot(const QString &name, QWidget *widget, const QRect &area)
{
    settle();
    save(name, widget->grab(area));
}

void Camera::shootWithPopup(const QString &name, QWidget *window, QWidget *popup)
{
    settle();
    // The popup is a window of its own: only the screen shows the two together.
    const QRect area = window->frameGeometry().united(popup->frameGeometry());
    QScreen *screen = window->screen();
    save(name, screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()));
}

int Camera::report() const
{
    QTextStream out(stdout);
    for (const QString &file : m_saved)
        out << file << '\n';
    QTextStream err(stderr);
    for (const QString &name : m_failed)
        err << "not shot: " << name << '\n';
    return m_failed.isEmpty() ? 0 : 1;
}

void Camera::save(const QString &name, const QPixmap &picture)
{
    const QString fileName = m_folder.filePath(name + QStringLiteral(".png"));
    if (!picture.isNull() && picture.save(fileName, "PNG"))
        m_saved << fileName;
    else
        m_failed << name;
}
