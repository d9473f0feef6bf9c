/*
 * Offers the locks the family can have and, on Ok, writes the chosen device and event count
 * through the caller's pointers. Both pointers must stay valid until the dialog is closed.
 */
#include "selectlockdialog.h"

#include "ui_selectlockdialog.h"

#include <QRegularExpressionValidator>

#include <iterator>

namespace {

// Lies outside 1 to 5, so one number can name either the keypad or a lock.
constexpr int kKeypadTarget = 0x7E;
constexpr int kMaximumLocks = 5;
constexpr char kDefaultCount[] = "500";
// Locks each family's installations can have.
constexpr int kLocksOfFamily[] = {5, 2, 1, 1};

} // namespace

SelectLockDialog::SelectLockDialog(QWidget *parent, int *eventCount, int *target, int family)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SelectLockDialog>())
    , m_eventCount(eventCount)
    , m_target(target)
{
    ui->setupUi(this);
    // At most five digits can be typed, so the count never exceeds 99999 and fits an int; an empty
    // field gives 0.
    ui->lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{5}")), ui->lineEdit));
    ui->lineEdit->setText(QString::fromLatin1(kDefaultCount));
    ui->radioButtonL1->setChecked(true);
    // Family 1 gives 2, which enables L1 and L2 and disables L3 to L5. A family outside the table,
    // such as -1 or 4, enables all five. Every entry is at least 1, so the preselected L1 is never
    // disabled.
    const int locks = (family >= 0 && family < int(std::size(kLocksOfFamily))) ? kLocksOfFamily[family] : kMaximumLocks;
    QRadioButton *const lockButtons[] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                         ui->radioButtonL4, ui->radioButtonL5};
    for (int lock = 0; lock < kMaximumLocks; ++lock)
        lockButtons[lock]->setEnabled(lock < locks);
}

SelectLockDialog::~SelectLockDialog() = default;

void SelectLockDialog::setOnlyNewEventsAvailable(bool available)
{
    ui->checkBoxOnlyNewEvents->setEnabled(available);
    if (!available)
        ui->checkBoxOnlyNewEvents->setChecked(false);
}

bool SelectLockDialog::onlyNewEvents() const
{
    return ui->checkBoxOnlyNewEvents->isEnabled() && ui->checkBoxOnlyNewEvents->isChecked();
}

void SelectLockDialog::on_pushButtonOk_clicked()
{
    // The validator accepts only digits, so anything but an empty field reads as a number.
    *m_eventCount = ui->lineEdit->text().toInt();
    const QRadioButton *const lockButtons[] = {ui->radioButtonL1, ui->radioButtonL2, ui->radioButtonL3,
                                               ui->radioButtonL4, ui->radioButtonL5};
    *m_target = kKeypadTarget;
    // The keypad set above stands unless a lock button is checked; with L3 checked, index 2 gives
    // target 3.
    for (int lock = 0; lock < kMaximumLocks; ++lock) {
        if (lockButtons[lock]->isChecked())
            *m_target = lock + 1;
    }
    accept();
    close();
}

// Leaves the caller's event count and target as they were.
void SelectLockDialog::on_pushButtonCancel_clicked()
{
    reject();
    close();
}
