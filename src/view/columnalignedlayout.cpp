#include "view/columnalignedlayout.h"

#include <QHeaderView>

ColumnAlignedLayout::ColumnAlignedLayout() : QHBoxLayout() {}

ColumnAlignedLayout::ColumnAlignedLayout(QWidget *parent) : QHBoxLayout(parent) {}

void ColumnAlignedLayout::setGeometry(const QRect &rect)
{
    QHBoxLayout::setGeometry(rect);

    QWidget *owner = parentWidget();
    if (!trackedHeader || !owner || trackedHeader->count() != count())
        return;

    // Section positions are in the header's viewport; the items are placed in the owner widget.
    const int offset = trackedHeader->mapToGlobal(QPoint(0, 0)).x()
                       - owner->mapToGlobal(QPoint(0, 0)).x();
    for (int section = 0; section < count(); ++section) {
        QLayoutItem *item = itemAt(section);
        QRect geometry = item->geometry();
        geometry.setLeft(offset + trackedHeader->sectionViewportPosition(section) + kSectionInset);
        // A section narrower than both insets leaves its control no width rather than a negative one.
        geometry.setWidth(qMax(0, trackedHeader->sectionSize(section) - 2 * kSectionInset));
        item->setGeometry(geometry);
    }
}
