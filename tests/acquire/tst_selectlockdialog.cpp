/*
 * Tests the two dialogs that ask which lock to read, the first together with a number of events.
 * Both take pointers to the caller's variables and write them when OK is clicked; after Cancel the
 * variables keep their values. The tests start those variables at -1, which no accepted choice
 * gives, so that an untouched variable can be told from a result. Data rows supply the families
 * for the first dialog and the counts with their targets.
 */
#include "acquire/selectlockdialog.h"
#include "acquire/selectlockdialog2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestSelectLockDialog : public QObject
{
    Q_OBJECT

private slots:
    void enabledButtonsFollowTheFamily_data();
    void enabledButtonsFollowTheFamily();
    void okReportsCountAndTarget_data();
    void okReportsCountAndTarget();
    void countFieldTakesOnlyFiveDigits();
    void cancelLeavesTheOutputs();
    void secondDialogReportsTheLock();
    void secondDialogCancelKeepsMinusOne();
};

void TestSelectLockDialog::enabledButtonsFollowTheFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("enabled");
    // Each letter stands for one button that must be enabled: K for the keypad, 1 to 5 for L1 to
    // L5. What is not listed must be disabled.
    QTest::newRow("ostrel") << 0 << "K12345";
    QTest::newRow("pavora") << 1 << "K12";
    QTest::newRow("kelvra") << 2 << "K1";
    QTest::newRow("kelvra two-user") << 3 << "K1";
}

void TestSelectLockDialog::enabledButtonsFollowTheFamily()
{
    QFETCH(int, family);
    QFETCH(QString, enabled);
    int count = -1;
    int target = -1;
    SelectLockDialog dialog(nullptr, &count, &target, family);
    const QPair<QString, QChar> buttons[] = {{"radioButtonKeypad", 'K'}, {"radioButtonL1", '1'},
                                             {"radioButtonL2", '2'},     {"radioButtonL3", '3'},
                                             {"radioButtonL4", '4'},     {"radioButtonL5", '5'}};
    for (const auto &button : buttons) {
        auto *radio = dialog.findChild<QRadioButton *>(button.first);
        QVERIFY2(radio, qPrintable(button.first));
        // Both directions are tested in one comparison. For "K12" the L2 button finds its 2 and
        // must be enabled, while L3 finds no 3 and must be disabled.
        QCOMPARE(radio->isEnabled(), enabled.contains(button.second));
    }
    // L1 is enabled in all four rows, so it can be the preset choice whatever the family.
    QVERIFY(dialog.findChild<QRadioButton *>("radioButtonL1")->isChecked());
    QCOMPARE(dialog.findChild<QLineEdit *>("lineEdit")->text(), QString("500"));
    QCOMPARE(dialog.size(), QSize(333, 213));
}

void TestSelectLockDialog::okReportsCountAndTarget_data()
{
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("expectedTarget");
    QTest::newRow("default") << "500" << "radioButtonL1" << 500 << 1;
    // A lock reports its own number, 1 to 5, while the keypad reports 126, which cannot be
    // mistaken for one of them.
    QTest::newRow("keypad") << "250" << "radioButtonKeypad" << 250 << 126;
    // An empty field is accepted and counts as 0, the same as a typed zero in the next row.
    QTest::newRow("empty count") << "" << "radioButtonL5" << 0 << 5;
    QTest::newRow("zero") << "0" << "radioButtonL3" << 0 << 3;
    QTest::newRow("leading zeros") << "00042" << "radioButtonL2" << 42 << 2;
    QTest::newRow("largest") << "99999" << "radioButtonL4" << 99999 << 4;
}

void TestSelectLockDialog::okReportsCountAndTarget()
{
    QFETCH(QString, countText);
    QFETCH(QString, radio);
    QFETCH(int, expectedCount);
    QFETCH(int, expectedTarget);
    int count = -1;
    int target = -1;
    // Family 0 has all six buttons enabled, so each row's choice can be made.
    SelectLockDialog dialog(nullptr, &count, &target, 0);
    dialog.show();
    // Set directly, not typed, so the row's text replaces the preset 500 in one step.
    dialog.findChild<QLineEdit *>("lineEdit")->setText(countText);
    dialog.findChild<QRadioButton *>(radio)->setChecked(true);
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonOk"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(count, expectedCount);
    QCOMPARE(target, expectedTarget);
}

void TestSelectLockDialog::countFieldTakesOnlyFiveDigits()
{
    int count = -1;
    int target = -1;
    SelectLockDialog dialog(nullptr, &count, &target, 0);
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>("lineEdit");
    // The preset 500 would use up three of the five digits, leaving room for two.
    edit->clear();
    // The letter and the minus sign are turned away one by one while typing goes on. That leaves
    // 1234567, of which the first five digits fit and 6 and 7 are refused.
    QTest::keyClicks(edit, "12a-34567");
    QCOMPARE(edit->text(), QString("12345"));
}

void TestSelectLockDialog::cancelLeavesTheOutputs()
{
    int count = -1;
    int target = -1;
    SelectLockDialog dialog(nullptr, &count, &target, 1);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The preset 500 and L1 were on offer, so a dialog that wrote its outputs on any close would
    // leave 500 and 1 here.
    QCOMPARE(count, -1);
    QCOMPARE(target, -1);
}

void TestSelectLockDialog::secondDialogReportsTheLock()
{
    for (int lock = 1; lock <= 5; ++lock) {
        // Number and dialog are made anew for each lock, so a result cannot be left over from the
        // round before.
        int number = -1;
        SelectLockDialog2 dialog(nullptr, &number);
        QVERIFY(dialog.findChild<QRadioButton *>("radioButtonL1")->isChecked());
        auto *radio = dialog.findChild<QRadioButton *>(QString("radioButtonL%1").arg(lock));
        QVERIFY(radio->isEnabled());
        // For lock 1 this changes nothing, as L1 is checked already; that round covers accepting
        // the preset.
        radio->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(number, lock);
    }
}

void TestSelectLockDialog::secondDialogCancelKeepsMinusOne()
{
    int number = -1;
    SelectLockDialog2 dialog(nullptr, &number);
    QCOMPARE(dialog.size(), QSize(333, 150));
    QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonCancel"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Still -1 and not the preset 1, so the caller can tell a cancelled dialog from a choice of
    // L1.
    QCOMPARE(number, -1);
}

QTEST_MAIN(TestSelectLockDialog)
#include "tst_selectlockdialog.moc"
