/*
 * Exercises QCheckList, a drop-down list with tickable entries and a line edit that sums up the
 * ticked ones. Most tests fill a list from check states given as numbers, change it through the
 * model, the list's own methods, the keyboard or the mouse, and then compare the states, the
 * summary text and the change signal. Each test builds its own list, so nothing carries over
 * between them. Tests that work with the open list show the widget and wait for its window first.
 */
#include "view/qchecklist.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

using States = QVector<int>;

class TestQCheckList : public QObject
{
    Q_OBJECT

private:
    // Entries are named by position: row 0 is "a", row 1 is "b". The numbers are Qt::CheckState
    // values: 0 unticked, 1 partly ticked, 2 ticked. The false passed along is the entry's stored
    // value, which these tests don't use.
    static void fill(QCheckList &list, const States &states)
    {
        for (int i = 0; i < states.size(); ++i)
            list.addCheckItem(QString(QChar('a' + i)), false, Qt::CheckState(states[i]));
    }

    // Reads the state from the model itself, so it doesn't depend on the summary or the global
    // state being right.
    static Qt::CheckState stateOf(const QCheckList &list, int row)
    {
        return Qt::CheckState(
            list.standardModel()->item(row)->data(Qt::CheckStateRole).toInt());
    }

private slots:
    // The summary names the ticked entries only if some but not all are ticked and none is partly
    // ticked. {0, 2, 0, 2, 0} gives "b, d", while {2, 0, 2, 1} gives an empty text because of its
    // last entry.
    void summaryText_data()
    {
        QTest::addColumn<States>("states");
        QTest::addColumn<QString>("summary");
        QTest::newRow("empty list") << States{} << QString();
        QTest::newRow("none ticked") << States{0, 0, 0} << QString();
        QTest::newRow("all ticked") << States{2, 2, 2, 2, 2} << QString();
        QTest::newRow("two of five") << States{0, 2, 0, 2, 0} << QStringLiteral("b, d");
        QTest::newRow("one of two") << States{2, 0} << QStringLiteral("a");
        QTest::newRow("partly ticked entry") << States{2, 1, 0} << QString();
        QTest::newRow("partly after ticked ones") << States{2, 0, 2, 1} << QString();
        // One entry out of one counts as all ticked, so the text stays empty.
        QTest::newRow("single ticked entry") << States{2} << QString();
    }

    void summaryText()
    {
        QFETCH(States, states);
        QFETCH(QString, summary);
        QCheckList list;
        fill(list, states);
        QCOMPARE(list.lineEdit()->text(), summary);
    }

    void summaryFollowsTicking()
    {
        QCheckList list;
        fill(list, {0, 0, 0, 0});
        QCOMPARE(list.lineEdit()->text(), QString());
        // The tick is set on the model's item, past the list's own methods, so the summary has to
        // follow changes of the model.
        list.standardModel()->item(2)->setCheckState(Qt::Checked);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("c"));
        list.standardModel()->item(0)->setCheckState(Qt::Checked);
        // "c" was ticked first, yet "a" comes first: the summary goes by list order, not by the
        // order of ticking.
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("a, c"));
        // With the cursor at 0 the line edit shows the start of a long summary and not its end.
        QCOMPARE(list.lineEdit()->cursorPosition(), 0);
        list.clear();
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.lineEdit()->text(), QString());
    }

    // 0 means none ticked, 2 all and 1 some. 3 stands for an empty list or one with a partly
    // ticked entry, and that entry wins wherever it is: {2, 1, 2} and {0, 0, 1} both give 3.
    void globalCheckState_data()
    {
        QTest::addColumn<States>("states");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << States{} << 3;
        QTest::newRow("none") << States{0, 0} << 0;
        QTest::newRow("all") << States{2, 2, 2} << 2;
        QTest::newRow("some") << States{0, 2, 0} << 1;
        QTest::newRow("partly among ticked") << States{2, 1, 2} << 3;
        QTest::newRow("partly at the end") << States{0, 0, 1} << 3;
    }

    void globalCheckState()
    {
        QFETCH(States, states);
        QFETCH(int, expected);
        QCheckList list;
        fill(list, states);
        QCOMPARE(list.globalCheckState(), expected);
    }

    void tickedTextsInListOrder()
    {
        QCheckList list;
        fill(list, {2, 0, 1, 2, 2});
        // "b" is unticked and "c" only partly ticked, so both are left out.
        QCOMPARE(list.tickedTexts(), QStringList({"a", "d", "e"}));
    }

    void pressToggles_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("unticked") << 0 << 2;
        // A partly ticked entry becomes ticked when pressed; it takes a second press to untick it.
        QTest::newRow("partly") << 1 << 2;
        QTest::newRow("ticked") << 2 << 0;
    }

    void pressToggles()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QCheckList list;
        fill(list, {0, before, 0});
        // The spy is attached after filling, so signals sent while entries were added don't count.
        QSignalSpy changed(&list, &QCheckList::globalCheckStateChanged);
        // Calls the press handler directly with the middle entry, so no window is needed.
        list.on_itemPressed(list.standardModel()->index(1, 0));
        QCOMPARE(int(stateOf(list, 1)), after);
        QCOMPARE(int(stateOf(list, 0)), 0);
        QCOMPARE(int(stateOf(list, 2)), 0);
        QCOMPARE(changed.count(), 1);
        // The signal must carry the state after the press. From {0, 0, 0} the press gives {0, 2,
        // 0}, so the argument is 1; from {0, 2, 0} it gives 0.
        QCOMPARE(changed.at(0).at(0).toInt(), list.globalCheckState());
    }

    void entriesAreCheckableButNotSelectable()
    {
        QCheckList list;
        list.addCheckItem(QStringLiteral("one"), 7, Qt::Unchecked);
        // The bulk form gives both texts the same stored value and the same check state.
        list.addCheckItems({QStringLiteral("two"), QStringLiteral("three")}, false, Qt::Checked);
        QCOMPARE(list.count(), 3);
        const QStandardItemModel *model = list.standardModel();
        for (int row = 0; row < 3; ++row) {
            const Qt::ItemFlags flags = model->item(row)->flags();
            QVERIFY(flags & Qt::ItemIsUserCheckable);
            QVERIFY(flags & Qt::ItemIsEnabled);
            // Entries can be ticked but not selected, so ticking stays apart from the view's
            // selection.
            QVERIFY(!(flags & Qt::ItemIsSelectable));
        }
        QCOMPARE(model->item(0)->data(QCheckList::kValueRole), QVariant(7));
        QCOMPARE(model->item(2)->data(QCheckList::kValueRole), QVariant(false));
        QCOMPARE(model->item(1)->text(), QStringLiteral("two"));
        QCOMPARE(stateOf(list, 2), Qt::Checked);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("two, three"));
        list.on_itemPressed(model->index(1, 0));
        // Pressing row 1 unticks "two" and leaves one of three ticked, so its name alone remains.
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("three"));
    }

    void bulkAddSummarisesOnce()
    {
        QCheckList list;
        list.addCheckItem(QStringLiteral("x"), false, Qt::Checked);
        QStringList many;
        for (int i = 0; i < 5000; ++i)
            many << QString::number(i);
        list.addCheckItems(many, false, Qt::Unchecked);
        QCOMPARE(list.count(), 5001);
        // "x" holds row 0, so the 5,000 bulk entries take rows 1 to 5000 and the last one is
        // "4999".
        QCOMPARE(list.standardModel()->item(5000)->text(), QStringLiteral("4999"));
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("x"));
    }

    void setAllCheckStatesNotifiesOnce()
    {
        QCheckList list;
        fill(list, {2, 0, 2, 1});
        QSignalSpy changed(&list, &QCheckList::globalCheckStateChanged);
        // Three of the four entries change here, yet one signal is expected, sent with the final
        // state 0.
        list.setAllCheckStates(Qt::Unchecked);
        QCOMPARE(list.tickedTexts(), QStringList());
        QCOMPARE(list.globalCheckState(), 0);
        QCOMPARE(list.lineEdit()->text(), QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
    }

    void pressOnLineEditOpensList()
    {
        QCheckList list;
        fill(list, {0, 2, 0});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!list.view()->isVisible());
        QTest::mousePress(list.lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
        // The check repeats while events are processed, because the list need not be visible as
        // soon as the press returns.
        QTRY_VERIFY(list.view()->isVisible());
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("b"));
        // Closes the popup before the list goes out of scope.
        list.hidePopup();
    }

    void summaryStaysWhenCurrentEntryChanges()
    {
        QCheckList list;
        fill(list, {0, 2, 0});
        // An editable combo box puts the text of its current entry in the line edit, which would
        // be "c" here. The summary "b" has to stay.
        list.setCurrentIndex(2);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("b"));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.currentIndex(), 1);
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("b"));
    }

    void lineEditKeepsNoSelection()
    {
        QCheckList list;
        // One of two entries is ticked, so the line edit holds "a" and there is something to
        // select.
        fill(list, {2, 0});
        QVERIFY(list.lineEdit()->isReadOnly());
        list.lineEdit()->selectAll();
        QVERIFY(!list.lineEdit()->hasSelectedText());
        list.lineEdit()->setSelection(0, 1);
        QVERIFY(!list.lineEdit()->hasSelectedText());
    }

    // Clicking an entry, on its text or on its check box, ticks it exactly once and leaves the
    // list open for the next tick.
    void clickInOpenListTicksOnceAndStaysOpen()
    {
        QCheckList list;
        fill(list, {0, 0, 0});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.showPopup();
        QAbstractItemView *view = list.view();
        QTRY_VERIFY(view->isVisible());

        const QModelIndex first = list.standardModel()->index(0, 0);
        const QRect firstRect = view->visualRect(first);
        // Clicks near the right end of the row, away from the check box, to hit the entry's text
        // area.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(firstRect.right() - 5, firstRect.center().y()));
        // The entry starts unticked, so a click handled twice would leave it unticked and fail
        // here.
        QCOMPARE(stateOf(list, 0), Qt::Checked);
        QVERIFY(view->isVisible());

        const QModelIndex second = list.standardModel()->index(1, 0);
        // Rebuilds the option for the second entry to ask the style where its check box is drawn.
        // Without HasCheckIndicator the style reserves no room for one, and the click would have
        // no proper target.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(second);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = Qt::Unchecked;
        const QRect indicator = view->style()->subElementRect(
            QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, indicator.center());
        QCOMPARE(stateOf(list, 1), Qt::Checked);
        QVERIFY(view->isVisible());
        // The third entry stays unticked on purpose: with all entries ticked the summary would be
        // empty.
        QCOMPARE(list.lineEdit()->text(), QStringLiteral("a, b"));
        list.hidePopup();
    }
};

QTEST_MAIN(TestQCheckList)
#include "tst_qchecklist.moc"
