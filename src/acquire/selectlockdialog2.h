#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class SelectLockDialog2;
}

// Asks which lock (1..5) to read the users log from.
class SelectLockDialog2 : public QDialog
{
    Q_OBJECT

public:
    // On Ok, *lockNumber receives 1..5; on Cancel it is left as the caller set it.
    SelectLockDialog2(QWidget *parent, int *lockNumber);
    ~SelectLockDialog2() override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

private:
    std::unique_ptr<Ui::SelectLockDialog2> ui;
    int *m_lockNumber;
};
