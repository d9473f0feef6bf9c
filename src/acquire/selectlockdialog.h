#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectLockDialog;
}

// Asks which device of the installation to download (the keypad or lock 1..5, as far as the
// family has them) and how many events.
class SelectLockDialog : public QDialog
{
    Q_OBJECT

public:
    // family: 0 Ostrel, 1 Pavora, 2 Kelvra, 3 Kelvra two-user. On Ok, *eventCount and *target
    // receive the choice (target 1..5 for a lock, 126 for the keypad).
    SelectLockDialog(QWidget *parent, int *eventCount, int *target, int family);
    ~SelectLockDialog() override;

    // "Only new events" can be checked only when the audit shown can be extended: it came from a
    // device download or a device-kind file. It starts unchecked and disabled.
    void setOnlyNewEventsAvailable(bool available);
    // Checked (and available): read only the events newer than the audit shown.
    bool onlyNewEvents() const;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    std::unique_ptr<Ui::SelectLockDialog> ui;
    int *m_eventCount;
    int *m_target;
};
