// Times the event page on device audits of growing size: decoding and filling the table and the
// filter lists, applying a filter with one day and one user ticked, and refreshing every table.
// Prints, in milliseconds, the best and the median wall-clock time of a few runs per size, and the
// best processor time, which other work on a shared machine disturbs less.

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
constexpr int kRecordSize = 8;
constexpr int kDaysAtFullSize = 5000;
constexpr int kFullSize = 16250;

// Event codes with 60 distinct texts and ordinary user columns; the last, a dynamic user's
// opening, carries the dynamic users.
constexpr int kEventCodes[] = {
    1,   2,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
    18,  19,  21,  22,  25,  26,  30,  40,  41,  49,  50,  51,  53,  56,  58,
    59,  72,  74,  160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 224, 225,
    240, 241, 242, 244, 245, 246, 247, 248, 249, 250, 254, 255, 20,  23,  96,
};
constexpr int kEventCodeCount = sizeof(kEventCodes) / sizeof(kEventCodes[0]);
static_assert(kEventCodeCount == 60, "60 event texts");
constexpr int kDynamicOpenCode = 96;

// 300 users: Master, Manager 01 and 250 user slots (values with a meaning of their own left
// out), then 48 dynamic users, who appear with the dynamic opening code.
constexpr int kUserCount = 300;
QVector<int> slotValues()
{
    QVector<int> values;
    for (int value = 0; value <= 254; ++value) {
        if (value != 85 && value != 93 && value != 100)
            values << value;
    }
    return values;
}

// A device audit of `records` records, newest first, about 3.25 events a day, so the full-size
// audit spans 5,000 days.
void writeAudit(AuditDocument &document, int records)
{
    static const QVector<int> slotUsers = slotValues();
    const QDate newest(2020, 12, 31);
    document.deviceAudit.fill(0);
    for (int i = 0; i < records; ++i) {
        const int dayIndex = int(qint64(i) * kDaysAtFullSize / kFullSize);
        const QDate day = newest.addDays(-dayIndex);
        quint8 *record = document.deviceAudit.data() + kRecordSize * i;
        record[0] = quint8(day.year() - 2000);
        record[1] = quint8(day.month());
        record[2] = quint8(day.day());
        record[3] = quint8(23 - i % 24);
        record[4] = quint8(59 - (i * 7) % 60);
        record[5] = quint8(59 - (i * 13) % 60);
        const int user = (i * 17) % kUserCount;
        if (user < slotUsers.size()) {
            int code = kEventCodes[(i * 11) % kEventCodeCount];
            if (code == kDynamicOpenCode)
                code = kEventCodes[0];
            record[6] = quint8(code);
            record[7] = quint8(slotUsers[user]);
        } else {
            record[6] = quint8(kDynamicOpenCode);
            // Values 0 and 1 would read as Master and Manager 01.
            record[7] = quint8(user - slotUsers.size() + 2);
        }
    }
    if (records * kRecordSize < AuditDocument::kDeviceAuditSize)
        document.deviceAudit[records * kRecordSize + 6] = 0x26;
}

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Timing
{
    QVector<double> wallMs;
    QVector<double> processorMs;

    // Times `work` plus the events it left for the event loop (layouts, repaints).
    void measure(const std::function<void()> &work)
    {
        QElapsedTimer timer;
        const double processorStart = ::processorMs();
        timer.start();
        work();
        QCoreApplication::processEvents();
        wallMs << timer.nsecsElapsed() / 1e6;
        processorMs << ::processorMs() - processorStart;
    }

    QString figures() const
    {
        QVector<double> sorted = wallMs;
        std::sort(sorted.begin(), sorted.end());
        const double bestProcessor = *std::min_element(processorMs.cbegin(), processorMs.cend());
        return QStringLiteral("%1 / %2 / %3")
            .arg(sorted.first(), 0, 'f', 1)
            .arg(sorted.at(sorted.size() / 2), 0, 'f', 1)
            .arg(bestProcessor, 0, 'f', 1);
    }
};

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
