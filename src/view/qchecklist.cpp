/*
 * Keeps the entries of a combo box in a standard item model whose check states are the one record
 * of what is ticked. A press on an entry writes the opposite state into the model; the model's
 * dataChanged signal then leads to on_modelDataChanged, which rebuilds the summary and emits the
 * overall state. Both results are derived from tally(). Adding, removing or resetting rows
 * refreshes the summary but emits no overall state.
 */
#include "view/qchecklist.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>

void QCheckList::QCheckListStyledItemDelegate::paint(QPainter *painter,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    QStyleOptionViewItem plainOption(option);
    plainOption.showDecorationSelected = false;
    QStyledItemDelegate::paint(painter, plainOption, index);
}

QCheckList::QCheckList(QWidget *parent) : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setItemDelegate(new QCheckListStyledItemDelegate(this));

    // lineEdit() returns null until the combo box is editable, so the calls on it below must stay
    // after this one.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The line edit only shows the summary: no completion over the entries, no typing.
    setCompleter(nullptr);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::selectionChanged, lineEdit(), &QLineEdit::deselect);

    // The width comes from the layout; measuring thousands of entries for a size hint would only
    // cost time.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    if (auto *listView = qobject_cast<QListView *>(view()))
        listView->setUniformItemSizes(true);

    // The connection belongs to the view present now; a view set later would need its own.
    connect(view(), &QAbstractItemView::pressed, this, &QCheckList::on_itemPressed);
    connect(m_model, &QStandardItemModel::dataChanged, this, &QCheckList::on_modelDataChanged);
    connect(m_model, &QStandardItemModel::rowsRemoved, this, &QCheckList::updateText);
    connect(m_model, &QStandardItemModel::modelReset, this, &QCheckList::updateText);
    // The combo box writes the current entry's text into the line edit when the current entry
    // changes (arrow keys, wheel); the summary is put back.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QCheckList::updateText);
}

static QStandardItem *makeCheckItem(const QString &text, const QVariant &value,
                                    Qt::CheckState checkState)
{
    auto *item = new QStandardItem(text);
    // Qt::ItemIsSelectable is left out: with it, a click would choose the entry and close the
    // list.
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setData(checkState, Qt::CheckStateRole);
    item->setData(value, QCheckList::kValueRole);
    return item;
}

void QCheckList::addCheckItem(const QString &text, const QVariant &value,
                              Qt::CheckState checkState)
{
    m_model->appendRow(makeCheckItem(text, value, checkState));
    // The constructor connects no signal for inserted rows, so the summary is rebuilt here. That
    // reads all rows again on each call.
    updateText();
}

void QCheckList::addCheckItems(const QStringList &texts, const QVariant &value,
                               Qt::CheckState checkState)
{
    if (texts.isEmpty())
        return;
    QList<QStandardItem *> items;
    items.reserve(texts.size());
    for (const QString &text : texts)
        items.append(makeCheckItem(text, value, checkState));
    // One insertion for all rows: the views and the combo box hear of it once.
    m_model->invisibleRootItem()->insertRows(m_model->rowCount(), items);
    updateText();
}

void QCheckList::setAllCheckStates(Qt::CheckState checkState)
{
    m_batchUpdate = true;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setData(checkState, Qt::CheckStateRole);
    // The flag must be cleared before the call below, which would otherwise return early and leave
    // the old summary standing.
    m_batchUpdate = false;
    on_modelDataChanged();
}

Qt::CheckState QCheckList::checkStateAt(int row) const
{
    return static_cast<Qt::CheckState>(m_model->item(row)->data(Qt::CheckStateRole).toInt());
}

QStringList QCheckList::tickedTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (checkStateAt(row) == Qt::Checked)
            texts.append(m_model->item(row)->text());
    }
    return texts;
}

// After a partly ticked entry the counts cover only the rows before it, so callers test partly
// before they compare ticked or unticked with count.
QCheckList::Tally QCheckList::tally() const
{
    Tally result;
    result.count = m_model->rowCount();
    for (int row = 0; row < result.count; ++row) {
        switch (checkStateAt(row)) {
        case Qt::Checked:
            ++result.ticked;
            break;
        case Qt::Unchecked:
            ++result.unticked;
            break;
        default:
            result.partly = true;
            return result;
        }
    }
    return result;
}

void QCheckList::updateText()
{
    const Tally states = tally();
    QString text;
    // Of 3 entries, 1 or 2 ticked ones are listed; with 0 or 3 ticked the field stays blank.
    if (states.count > 0 && !states.partly && states.ticked != states.count
        && states.unticked != states.count)
        text = tickedTexts().join(QStringLiteral(", "));
    lineEdit()->setText(text);
    // A summary wider than the field shows its beginning, not its end.
    lineEdit()->setCursorPosition(0);
}

int QCheckList::globalCheckState() const
{
    const Tally states = tally();
    // The empty list must be caught first, since 0 ticked of 0 would pass for all ticked below.
    // With 2 of 5 ticked the result is Qt::PartiallyChecked.
    if (states.count == 0 || states.partly)
        return kMixedOrEmpty;
    if (states.ticked == states.count)
        return Qt::Checked;
    if (states.unticked == states.count)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void QCheckList::on_modelDataChanged()
{
    if (m_batchUpdate)
        return;
    updateText();
    emit globalCheckStateChanged(globalCheckState());
}

void QCheckList::on_itemPressed(const QModelIndex &index)
{
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item)
        return;
    // A partly ticked entry counts as not ticked here, so a press ticks it.
    const bool ticked = item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    item->setData(ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool QCheckList::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the read-only field opens the list, and returning true keeps the line edit from
    // handling it as well.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
