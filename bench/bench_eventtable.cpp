// Times the event page on device audits of growing size: decoding and filling the table and the
// filter lists, applying a filter with one day and one user ticked, and refreshing every table.
// Prints, in milliseconds, the best and the median wall-clock time of a few runs per size, and the
// best processor time, which other work on a shared machine disturbs less.

#include "benchtiming.h"
#include "audit/largeaudit.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "view/qchecklist.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextStream>

#include <algorithm>
#include <functional>

#include <time.h>

namespace {

constexpr int kRuns = 5;
using LargeAudit::kFullSize;
using LargeAudit::writeAudit;

QCheckList *filterList(MainWindow &window, int column)
{
    return qobject_cast<QCheckList *>(window.ui->widget->layout()->itemAt(column)->widget());
}

void tick(QCheckList *list, const QString &text)
{
    const QList<QStandardItem *> items = list->standardModel()->findItems(text);
    if (!items.isEmpty())
        list->on_itemPressed(items.first()->index());
}

// The offscreen platform warns about every popup it cannot raise; only the figures are wanted.
void dropWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtWarningMsg && type != QtDebugMsg && type != QtInfoMsg)
        QTextStream(stderr) << message << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropWarnings);
    QApplication application(argc, argv);
    QTextStream out(stdout);
    out << "Event page, device audits; ms as best wall / median wall / best processor, "
        << kRuns << " runs\n";
    out << qSetFieldWidth(9) << "records" << "days" << "users" << "events"
        << qSetFieldWidth(24) << "decode+fill+lists" << "set (1 day, 1 user)" << "refreshTables"
        << "open the day list" << qSetFieldWidth(0) << "\n";

    for (const int records : {1000, 4000, kFullSize}) {
        MainWindow window;
        window.show();
        QCoreApplication::processEvents();

        Timing fill;
        Timing set;
        Timing refresh;
        Timing openList;
        int visibleRows = 0;
        for (int run = 0; run < kRuns; ++run) {
            window.on_buttonNew_clicked();
            writeAudit(window.document(), records);
            QCoreApplication::processEvents();
            fill.measure([&] {
                window.decodeDeviceInfo(1);
                window.decodeDeviceEvents(1);
                window.mergeEvents();
                window.refineEvents();
                window.fillEventTable();
            });

            // The day and the user of the middle row, so that the filter keeps a few rows.
            const QTableWidget *table = window.ui->tableWidget;
            const int middle = table->rowCount() / 2;
            tick(filterList(window, 2), table->item(middle, 2)->text().section(' ', 0, 0));
            tick(filterList(window, 3), table->item(middle, 3)->text());
            set.measure([&] { window.onSetFilter(); });
            visibleRows = 0;
            for (int row = 0; row < window.ui->tableWidget->rowCount(); ++row)
                visibleRows += window.ui->tableWidget->isRowHidden(row) ? 0 : 1;

            refresh.measure([&] { window.refreshTables(); });

            QCheckList *days = filterList(window, 2);
            openList.measure([&] { days->showPopup(); });
            days->hidePopup();
        }

        out << qSetFieldWidth(9) << window.ui->tableWidget->rowCount()
            << filterList(window, 2)->count() << filterList(window, 3)->count()
            << filterList(window, 4)->count() << qSetFieldWidth(24) << fill.figures()
            << set.figures() << refresh.figures() << openList.figures() << qSetFieldWidth(0) << "   (" << visibleRows
            << " rows shown by the filter)\n";
        out.flush();
    }
    return 0;
}
