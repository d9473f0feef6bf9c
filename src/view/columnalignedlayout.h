#pragma once

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>

// A horizontal layout whose item i stands over section i of a table header, inset from both ends
// of the section, and follows the sections when they are resized or scrolled. The owner must
// invalidate the layout when the header changes.
class ColumnAlignedLayout : public QHBoxLayout
{
    Q_OBJECT

public:
    // Gap kept between a control and each end of the section below it.
    static constexpr int kSectionInset = 15;

    ColumnAlignedLayout();
    explicit ColumnAlignedLayout(QWidget *parent);

    void setGeometry(const QRect &rect) override;

    // Guarded: a table that goes before the layout leaves it a plain box layout.
    QPointer<QHeaderView> trackedHeader;
};
