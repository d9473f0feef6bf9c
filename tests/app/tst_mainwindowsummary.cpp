// The summary page in the window: filled with every audit shown, its counts and flags leading to
// the event table, refreshed by a language switch, a new configuration and New, and its report.

#include "app/mainwindow.h"
#include "appcore/settingsfile.h"
#include "audit/summaryaudit.h"
#include "testcatalogue.h"
#include "ui_mainwindow.h"
#include "view/auditfiledialog.h"
#include "view/exportreaders.h"
#include "view/qchecklist.h"
#include "view/summarypage.h"

#include <QAction>
#include <QChart>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The lock audit of SummaryAudit, decoded as a download would; with Monday's time lock when asked.
void loadAudit(MainWindow &window, bool withTimeLock)
{
    window.on_buttonNew_clicked();
    SummaryAudit::put(window.document(), withTimeLock);
    window.decodeDeviceInfo(1);
    window.decodeDeviceEvents(1);
    window.mergeEvents();
    window.refineEvents();
    window.fillEventTable();
    window.showTimeLocks();
}

// The event filter hides rows instead of removing them, so the text of column 0 is collected from
// the rows that are not hidden. Each visible row must have an item in that column.
QStringList visibleRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            rows << table->item(row, 0)->text();
    }
    return rows;
}

// A flag's text ends in its number of findings, as in "Silent alarm (1)", so a prefix finds it
// whatever the count; tests that care about the count pass it as well. The prefix must be in the
// language the page shows at that moment. Null means that no such flag is raised, which some tests
// expect.
QTreeWidgetItem *flagItem(MainWindow &window, const QString &prefix)
{
    QTreeWidget *flags = window.summaryPage->flagTree();
    for (int k = 0; k < flags->topLevelItemCount(); ++k) {
        if (flags->topLevelItem(k)->text(0).startsWith(prefix))
            return flags->topLevelItem(k);
    }
    return nullptr;
}

// Found by object name, because the label is not reached through the form. The tests use the
// result without a null check.
QLabel *notice(MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("eventSelectionNotice"));
}

// The language switch picks up its catalogue from the program's own folder, so the test has to
// write it there.
QString besideProgram(const QString &fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

} // namespace

// Every test builds its own MainWindow and feeds it through loadAudit(), so nothing but the
// settings file can carry over from one test to the next.
class TestMainWindowSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode points the standard writable locations away from the user's own, so that these
        // tests do not touch real settings.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Night hours stored by one test would change the flags counted in another.
        QFile::remove(settingsFilePath());
    }

    void pageFollowsTheAuditShown()
    {
        MainWindow window;
        QCOMPARE(window.ui->tabWidget->tabText(window.ui->tabWidget->indexOf(window.summaryPage)),
                 QStringLiteral("Summary"));
        QCOMPARE(window.summaryPage->countLabel(audit::EventKind::Openings)->text(), QStringLiteral("0"));

        loadAudit(window, false);
        // A count above zero is a link in rich text, so the number stands between tags. A plain
        // "0", as checked above, has none.
        QVERIFY(window.summaryPage->countLabel(audit::EventKind::Openings)->text().contains(QLatin1String(">4<")));
        QVERIFY(flagItem(window, QStringLiteral("Silent alarm (1)")));
        QVERIFY(!flagItem(window, QStringLiteral("Opening while the time lock")));

        // The keypad's configuration arrives after the audit: the openings are checked against it.
        const QByteArray monday = QByteArray::fromHex("00081E0C");
        // Sixteen bytes belong to each weekday, Sunday first, so offset 16 is Monday's first
        // period. The four bytes are minute and hour of the start, then of the end: 00 08 1E 0C is
        // 08.00 to 12.30.
        std::copy(monday.begin(), monday.end(), window.document().timeLock1.begin() + 16);
        // This call alone has to bring the flag up; the events are neither decoded nor filled in
        // again.
        window.showTimeLocks();
        QVERIFY(flagItem(window, QStringLiteral("Opening while the time lock kept the safe shut (3)")));

        window.on_buttonNew_clicked();
        QCOMPARE(window.summaryPage->countLabel(audit::EventKind::Openings)->text(), QStringLiteral("0"));
        QCOMPARE(window.summaryPage->flagTree()->topLevelItemCount(), 0);
    }

    void countSetsTheEventFilter()
    {
        MainWindow window;
        loadAudit(window, true);
        // The summary is put in front so that the change to tab 0 below can only come from the
        // link.
        window.ui->tabWidget->setCurrentWidget(window.summaryPage);

        emit window.summaryPage->countLabel(audit::EventKind::Openings)->linkActivated(QStringLiteral("openings"));
        QCOMPARE(window.ui->tabWidget->currentIndex(), 0);
        // The check lists have no names to ask for here, so the event list is taken as the third
        // one found. Another check list placed before it in the form would shift this index.
        QCheckList *events = window.ui->widget->findChildren<QCheckList *>().at(2);
        QCOMPARE(events->tickedTexts(), QStringList{QStringLiteral("Bolt open (5)")});
        // Four rows stay, as many as the count of openings in pageFollowsTheAuditShown().
        QCOMPARE(visibleRows(window.ui->tableWidget),
                 (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("12")}));
        // A count works through the ordinary event filter, which shows its own state; the notice
        // belongs to a flag's selection.
        QVERIFY(!notice(window)->isVisibleTo(&window));
    }

    void flagShowsExactlyItsEventsUntilReset()
    {
        MainWindow window;
        loadAudit(window, true);

        QTreeWidgetItem *removed = flagItem(window, QStringLiteral("Opening by a disabled or deleted user"));
        QVERIFY(removed);
        // The signal is sent directly, in place of a mouse click on the row.
        emit window.summaryPage->flagTree()->itemClicked(removed, 0);
        QCOMPARE(window.ui->tabWidget->currentIndex(), 0);
        QCOMPARE(visibleRows(window.ui->tableWidget), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
        QVERIFY(notice(window)->isVisibleTo(&window));
        QVERIFY(notice(window)->text().contains(QLatin1String("Opening by a disabled or deleted user")));

        // One finding of a flag: its events only.
        QTreeWidgetItem *timeLock = flagItem(window, QStringLiteral("Opening while the time lock"));
        // The children count from zero, so this is the third finding. Its row 6 must replace rows
        // 4 and 5 of the flag chosen before, not join them.
        emit window.summaryPage->flagTree()->itemClicked(timeLock->child(2), 0);
        QCOMPARE(visibleRows(window.ui->tableWidget), QStringList{QStringLiteral("6")});

        window.onResetFilter();
        QCOMPARE(visibleRows(window.ui->tableWidget).size(), SummaryAudit::kEventCount);
        QVERIFY(!notice(window)->isVisibleTo(&window));
    }

    void languageSwitchRefreshesThePage()
    {
        const QString catalogue = besideProgram(QStringLiteral("audit_de.qm"));
        // The tab's title is translated in the context of MainWindow and the page's own texts in
        // that of SummaryPage, so both contexts are needed to see the whole page change.
        QVERIFY(TestCatalogue::makeWithContexts(
            catalogue, QStringLiteral("de"),
            {{QStringLiteral("MainWindow"), {{QStringLiteral("Summary"), QStringLiteral("\u00dcbersicht")},
                                             {QStringLiteral("Monday"), QStringLiteral("Montag")}}},
             {QStringLiteral("SummaryPage"),
              {{QStringLiteral("Openings"), QStringLiteral("\u00d6ffnungen")},
               {QStringLiteral("Silent alarm"), QStringLiteral("Stiller Alarm")},
               {QStringLiteral("Openings by weekday and hour"), QStringLiteral("\u00d6ffnungen nach Wochentag und Stunde")}}}}));
        // A failed check returns from the test at once, so the catalogue and its .ts source are
        // removed by a destructor. Declared before the window, it runs after the window is gone.
        struct Remove {
            QString path;
            ~Remove() { QFile::remove(path); QFile::remove(QString(path).replace(QLatin1String(".qm"), QLatin1String(".ts"))); }
        } removeCatalogue{catalogue};

        MainWindow window;
        loadAudit(window, false);
        window.onLangDe();
        QTabWidget *tabs = window.ui->tabWidget;
        QCOMPARE(tabs->tabText(tabs->indexOf(window.summaryPage)), QStringLiteral("\u00dcbersicht"));
        QVERIFY(flagItem(window, QStringLiteral("Stiller Alarm (1)")));
        // The caption has no accessor, so the page's labels are searched for its translated text.
        bool named = false;
        for (QLabel *label : window.summaryPage->findChildren<QLabel *>())
            named = named || label->text() == QStringLiteral("\u00d6ffnungen");
        QVERIFY(named);
        QCOMPARE(window.summaryPage->heatMap()->title(), QStringLiteral("\u00d6ffnungen nach Wochentag und Stunde"));

        window.onLangEn();
        QVERIFY(flagItem(window, QStringLiteral("Silent alarm (1)")));
        QCOMPARE(tabs->tabText(tabs->indexOf(window.summaryPage)), QStringLiteral("Summary"));
    }

    void hiddenPageWaitsUntilShown()
    {
        MainWindow window;
        window.show();
        loadAudit(window, false);
        // The events page is in front: the summary's widgets are filled once it is shown.
        QTreeWidget *flags = window.summaryPage->findChild<QTreeWidget *>();
        QCOMPARE(flags->topLevelItemCount(), 0);
        window.ui->tabWidget->setCurrentWidget(window.summaryPage);
        QVERIFY(flags->topLevelItemCount() > 0);

        // In front, it follows the audit at once.
        window.on_buttonNew_clicked();
        // The page is put in front again so that the refill below meets it there, wherever New
        // left the tabs.
        window.ui->tabWidget->setCurrentWidget(window.summaryPage);
        QCOMPARE(flags->topLevelItemCount(), 0);
        // New emptied the document, so the audit is put in again. The steps up to fillEventTable()
        // must be enough, with no change of tab after them.
        SummaryAudit::put(window.document(), false);
        window.decodeDeviceEvents(1);
        window.mergeEvents();
        window.refineEvents();
        window.fillEventTable();
        QVERIFY(flags->topLevelItemCount() > 0);
    }

    void nightHoursComeFromTheSettings()
    {
        MainWindow window;
        loadAudit(window, false);
        // With no settings file the default night applies, and two openings count.
        QVERIFY(flagItem(window, QStringLiteral("Opening at night or at the weekend (2)")));

        // A night that ends at 23.00 leaves Monday's 23.30 opening out.
        {
            // The inner block destroys the QSettings object, which writes the file before
            // refreshTables() reads it.
            QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
            settings.setValue(SettingsKey::NightHours, QStringLiteral("21:00-23:00"));
        }
        window.refreshTables();
        QVERIFY(flagItem(window, QStringLiteral("Opening at night or at the weekend (1)")));
    }

    void exportSummaryWritesTheReport()
    {
        if (!ExportReaders::havePoppler())
            QSKIP("pdftotext and pdfinfo are missing (package poppler-utils)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("summary.pdf"));
        MainWindow window;
        loadAudit(window, true);
        // Only the PDF export gets a path; for other purposes the empty answer stands for Cancel.
        // The chooser refers to the local path, so it is taken out again below before the test
        // ends.
        AuditFileDialog::setChooser([&](QWidget *, AuditFileDialog::Purpose purpose) {
            return purpose == AuditFileDialog::Purpose::ExportPdf ? path : QString();
        });
        QAction *entry = nullptr;
        for (QAction *action : window.ui->buttonExport->menu()->actions()) {
            if (action->text() == QLatin1String("Export summary to PDF"))
                entry = action;
        }
        QVERIFY(entry);
        entry->trigger();
        AuditFileDialog::setChooser({});

        // Line breaks and runs of spaces depend on the page layout; simplified() turns each into
        // one space so that a wrapped sentence still matches.
        const QString text = ExportReaders::pdfText(path, 1).simplified();
        QVERIFY2(text.contains(QLatin1String("Opening while the time lock kept the safe shut (3)")), qPrintable(text));
        QVERIFY2(text.contains(window.ui->labelDlDate->text()), qPrintable(text));
    }
};

QTEST_MAIN(TestMainWindowSummary)
#include "tst_mainwindowsummary.moc"
