/*
 * Asks for one of five locks, with the first preselected, and writes its number through the
 * caller's pointer on Ok. Cancel leaves that number unchanged.
 */
#include "selectlockdialog2.h"

#include "ui_selectlockdialog2.h"

#include <iterator>

SelectLockDialog2::SelectLockDialog2(QWidget *parent, int *lockNumber)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SelectLockDialog2>())
    , m_lockNumber(lockNumber)
{
    ui->setupUi(this);
    ui->radioButtonL1->setChecked(true);
}

SelectLockDialog2::~SelectLockDialog2() = default;

void SelectLockDialog2::on_pushButtonOk_clicked()
{
    const QRadioButton *const lockButtons[] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                               ui->radioButtonL4, ui->radioButtonL5};
    // The array order gives the number: L4 sits at index 3 and yields 4.
    for (int lock = 0; lock < int(std::size(lockButtons)); ++lock) {
        if (lockButtons[lock]->isChecked())
            *m_lockNumber = lock + 1;
    }
    accept();
    close();
}

void SelectLockDialog2::on_pushButtonCancel_clicked()
{
    reject();
    close();
}
