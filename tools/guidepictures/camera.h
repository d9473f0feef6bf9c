#pragma once

#include <QDir>
#include <QRect>
#include <QString>
#include <QStringList>

class QPixmap;
class QWidget;

// Saves the pictures of the guide as NAME.png in one folder and remembers which it saved.
class Camera
{
public:
    explicit Camera(const QString &folder) : m_folder(folder) {}

    // The widget as it draws itself, without the window frame.
    void shoot(const QString &name, QWidget *widget);
    // A part of a widget, in its own coordinates.
    void shoot(const QString &name, QWidget *widget, const QRect &area);
    // What the screen shows of the window together with a popup open over it (a menu, a list).
    void shootWithPopup(const QString &name, QWidget *window, QWidget *popup);

    // Notes a picture that could not be taken.
    void miss(const QString &name) { m_failed << name; }
    bool has(const QString &name) const { return m_saved.contains(m_folder.filePath(name + QStringLiteral(".png"))); }

    QStringList saved() const { return m_saved; }
    QStringList failed() const { return m_failed; }

    // Prints the pictures saved (stdout) and those missed (stderr); the program's exit status:
    // 0 when none was missed.
    int report() const;

private:
    void save(const QString &name, const QPixmap &picture);

    QDir m_folder;
    QStringList m_saved;
    QStringList m_failed;
};
