/*
 * Shows a real window with a filter bar above a table and compares where the bar's items end up
 * with where the header's sections stand. Each test builds its own FilterBarFixture, changes the
 * header if it needs to, lets the event loop settle and then measures. Header changes reach the
 * layout through invalidate(), whose new pass comes with later events, so geometry read before
 * settling may still be the old one.
 */
#include "view/columnalignedlayout.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A filter bar over a five-column table, built the way the main window builds its own: the bar
// sits in a group box, the table below it, and the table's changes invalidate the bar's layout.
struct FilterBarFixture
{
    // Lives on the stack and owns the whole widget tree through Qt parents; the pointers below
    // refer into that tree and must not be deleted on their own.
    QWidget window;
    QWidget *bar = nullptr;
    QTableWidget *table = nullptr;
    ColumnAlignedLayout *layout = nullptr;
    QList<QWidget *> controls; // the widget over each column; column 1 holds two buttons
    QPushButton *second = nullptr;

    explicit FilterBarFixture(int windowWidth)
    {
        auto *outer = new QVBoxLayout(&window);
        auto *group = new QGroupBox(QStringLiteral("Filters"));
        auto *groupLayout = new QVBoxLayout(group);
        bar = new QWidget;
        groupLayout->addWidget(bar);
        outer->addWidget(group);
        table = new QTableWidget(3, 5);
        outer->addWidget(table);
        // With 15 pixels left free on each side, 40 gives a control of 10 and 150 gives 120. The
        // last width is only a start value, as that section is stretched below.
        const int widths[] = {40, 150, 150, 150, 545};
        for (int column = 0; column < 5; ++column)
            table->setColumnWidth(column, widths[column]);
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->hide();
        // The style's own minimum could be wider than the 20 pixels one data row sets, and the
        // header would then refuse that width.
        table->horizontalHeader()->setMinimumSectionSize(10);

        layout = new ColumnAlignedLayout;
        auto *filler = new QWidget;
        auto *buttons = new QHBoxLayout;
        auto *first = new QPushButton(QStringLiteral("Set"));
        second = new QPushButton(QStringLiteral("Reset"));
        buttons->addWidget(first);
        buttons->addWidget(second);
        layout->addWidget(filler);
        layout->addLayout(buttons);
        // Column 1 is represented by its first button here; extentOver() measures the nested row
        // as a whole instead.
        controls << filler << first;
        for (int column = 2; column < 5; ++column) {
            auto *control = new QPushButton(QString::number(column));
            layout->addWidget(control);
            controls << control;
        }
        // Gives the parentless widgets added above their parent, the bar.
        bar->setLayout(layout);
        layout->trackedHeader = table->horizontalHeader();
        // The layout is the context object, so the connection ends with it.
        QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, layout,
                         [this] { layout->invalidate(); });
        QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, layout,
                         [this] { layout->invalidate(); });

        window.resize(windowWidth, 400);
        window.show();
    }

    // Both origins are mapped to the window, so the margins of the group box and of the table's
    // frame cancel into one offset from bar to header.
    int headerLeftInBar() const
    {
        return table->horizontalHeader()->mapTo(&window, QPoint(0, 0)).x()
               - bar->mapTo(&window, QPoint(0, 0)).x();
    }

    // Left edge and width of what stands over column `column` in the bar.
    QPair<int, int> extentOver(int column) const
    {
        const QRect geometry = column == 1 ? layout->itemAt(1)->geometry()
                                           : controls[column]->geometry();
        return {geometry.x(), geometry.width()};
    }
};

} // namespace

class TestColumnAlignedLayout : public QObject
{
    Q_OBJECT

private:
    static void settle(FilterBarFixture &fixture)
    {
        // A failure returns from this helper only; the calling test goes on, already marked as
        // failed.
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        // The second round handles events, such as layout requests, that were posted while the
        // first one ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Q_UNUSED(fixture);
    }

    static void verifyAligned(const FilterBarFixture &fixture)
    {
        const QHeaderView *header = fixture.table->horizontalHeader();
        const int offset = fixture.headerLeftInBar();
        for (int column = 0; column < 5; ++column) {
            const QPair<int, int> extent = fixture.extentOver(column);
            // Where the control would stand, cut at the bar's left edge when scrolled past it.
            const int left = offset + header->sectionViewportPosition(column) + 15;
            // A section of 20 gives right = left - 10, hence width 0. One of 150 scrolled so that
            // left is -50 gives right = 70, hence x 0 and width 70.
            const int right = left + header->sectionSize(column) - 30;
            QCOMPARE(extent.first, qMax(left, 0));
            QCOMPARE(extent.second, qMax(0, right - qMax(left, 0)));
        }
    }

private slots:
    void designedWidths()
    {
        FilterBarFixture fixture(1100);
        settle(fixture);
        verifyAligned(fixture);
        QCOMPARE(fixture.controls[0]->width(), 10);
        QCOMPARE(fixture.extentOver(1).second, 120);
        // The nested button row is laid out inside its share.
        QCOMPARE(fixture.controls[1]->x(), fixture.extentOver(1).first);
        // QRect::right() is x + width - 1, so 1 is added to get the edge.
        QCOMPARE(fixture.second->geometry().right() + 1,
                 fixture.extentOver(1).first + fixture.extentOver(1).second);
        QCOMPARE(fixture.controls[2]->width(), 120);
        QCOMPARE(fixture.controls[3]->width(), 120);
        QCOMPARE(fixture.controls[4]->width(),
                 fixture.table->horizontalHeader()->sectionSize(4) - 30);
    }

    void followsHeaderChanges_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("newWidth");
        QTest::addColumn<bool>("scroll");
        QTest::newRow("date column widened") << 1100 << 2 << 260 << false;
        QTest::newRow("device column narrowed") << 1100 << 1 << 90 << false;
        QTest::newRow("narrow column gets no width") << 1100 << 3 << 20 << false;
        // The first four columns alone take 40 + 150 + 700 + 150 = 1040 pixels, more than the
        // window's 700, so there is something to scroll.
        QTest::newRow("scrolled sideways") << 700 << 2 << 700 << true;
        QTest::newRow("scrolled past a column") << 700 << 3 << 900 << true;
    }

    void followsHeaderChanges()
    {
        QFETCH(int, windowWidth);
        QFETCH(int, column);
        QFETCH(int, newWidth);
        QFETCH(bool, scroll);
        FilterBarFixture fixture(windowWidth);
        settle(fixture);
        const int before = fixture.controls[4]->x();

        fixture.table->setColumnWidth(column, newWidth);
        if (scroll) {
            // The scroll bar's range follows the new width only after a layout pass; without this,
            // maximum() could still be 0.
            settle(fixture);
            QScrollBar *bar = fixture.table->horizontalScrollBar();
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum());
            QVERIFY(fixture.table->horizontalHeader()->offset() > 0);
        }
        settle(fixture);
        verifyAligned(fixture);
        if (newWidth <= 30)
            QCOMPARE(fixture.extentOver(column).second, 0);
        // 150 is what columns 1 to 3 start with, so any other width, or scrolling, must move the
        // last control.
        if (newWidth != 150 || scroll)
            QVERIFY(fixture.controls[4]->x() != before);
    }

    void itemCountMismatchLaysOutPlainly()
    {
        FilterBarFixture fixture(1100);
        fixture.table->setColumnCount(6);
        settle(fixture);
        // Six sections for five items: the box layout's own placement, packed from the left.
        QCOMPARE(fixture.controls[0]->x(), fixture.layout->contentsRect().left());
    }
};

QTEST_MAIN(TestColumnAlignedLayout)
#include "tst_columnalignedlayout.moc"
