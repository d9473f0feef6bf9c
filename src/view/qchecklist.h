#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

class QStandardItemModel;

// A drop-down list of check boxes. The line edit shows the ticked entries as a summary; the list
// stays open while the user ticks several entries, because the entries cannot be selected.
class QCheckList : public QComboBox
{
    Q_OBJECT

public:
    // Paints the entries as a plain styled delegate would, without the selection highlight that
    // would otherwise cover the check box of the hovered entry.
    class QCheckListStyledItemDelegate : public QStyledItemDelegate
    {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        void paint(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const override;
    };

    static constexpr int kValueRole = Qt::UserRole + 1;

    // What globalCheckState() reports for an empty list or one with a partly ticked entry.
    static constexpr int kMixedOrEmpty = 3;

    explicit QCheckList(QWidget *parent = nullptr);

    void addCheckItem(const QString &text, const QVariant &value, Qt::CheckState checkState);
    // Appends all texts at once and recomputes the summary once: lists of thousands of days are
    // filled this way.
    void addCheckItems(const QStringList &texts, const QVariant &value, Qt::CheckState checkState);
    // Gives every entry the same check state, with one summary update at the end.
    void setAllCheckStates(Qt::CheckState checkState);

    QStringList tickedTexts() const;
    void updateText();
    int globalCheckState() const;

    QStandardItemModel *standardModel() const { return m_model; }

signals:
    void globalCheckStateChanged(int state);

public slots:
    void on_modelDataChanged();
    void on_itemPressed(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The check states counted in list order, up to the first partly ticked entry.
    struct Tally
    {
        int count = 0;
        int ticked = 0;
        int unticked = 0;
        bool partly = false;
    };
    Tally tally() const;
    Qt::CheckState checkStateAt(int row) const;

    QStandardItemModel *m_model;
    // Set while many entries change at once, so that their per-entry change signals do not each
    // rebuild the summary.
    bool m_batchUpdate = false;
};
