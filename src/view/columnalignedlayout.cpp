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
        const int left = offset + trackedHeader->sectionViewportPosition(section) + kSectionInset;
        const int width = trackedHeader->sectionSize(section) - 2 * kSectionInset;
        // A control over a column scrolled out to the left keeps only the part that is still
        // over the owner, and a section narrower than both insets leaves its control no width.
        // The toolkit's widget items would pin a negative left edge at 0 anyway and shorten the
        // widget by as much, down to a negative width; cutting here keeps widths valid.
        const int visibleLeft = qMax(left, 0);
        geometry.setLeft(visibleLeft);
        geometry.setWidth(qMax(0, left + width - visibleLeft));
        item->setGeometry(geometry);
    }
}
