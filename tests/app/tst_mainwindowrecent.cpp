// Files at hand: the Open button's list of recent audits, audits dropped onto the window, and
// the names and folders that Save and the exports offer.

#include "app/mainwindow.h"
#include "app/messageboxrecorder.h"
#include "app/recentfiles.h"
#include "appcore/settingsfile.h"
#include "app/unsavedauditquestion.h"
#include "audit/auditfile.h"
#include "audit/deviceauditbytes.h"
#include "audit/largeaudit.h"
#include "ui_mainwindow.h"
#include "view/auditfiledialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// An audit file of one lock event, from a lock with this serial number, downloaded on `day`.
void writeAuditFile(const QString &path, const QString &serial = QStringLiteral("OS0004101"),
                    const QDate &day = QDate(2025, 6, 2))
{
    // The serial overwrites as many spaces as it has characters, from offset 32, so the
    // identification stays 250 bytes long. The moment is built as hex digits, two to a byte, with
    // the year counted from 2000: 2025-06-02 gives 19 06 02, followed by 0A 00 00. The year
    // therefore has to lie between 2000 and 2255 to fit its byte.
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("0F03150E05090503"));
    DeviceAuditBytes::putRecord(*document, 1, QByteArray::fromHex("0000000000002600"));
    QByteArray identification(250, ' ');
    identification.replace(32, serial.size(), serial.toLatin1());
    const QByteArray moment = QByteArray::fromHex(QByteArray::number(day.year() - 2000, 16).rightJustified(2, '0')
                                                  + QByteArray::number(day.month(), 16).rightJustified(2, '0')
                                                  + QByteArray::number(day.day(), 16).rightJustified(2, '0') + "0A0000");
    DeviceAuditBytes::putInfo(*document, moment, identification);
    QVERIFY(AuditFile::writeFile(path, AuditFile::write(*document, QString(), AuditFile::kSourceLock)));
}

// Emits aboutToShow by hand, so the menu brings its entries up to date without being shown on
// screen. Tests that trigger an entry call this first, some of them only for that effect, and then
// pick the action by its index.
QStringList entryTexts(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// The caller owns the result and has to keep it alive while drag events use it, since those hold
// only a pointer to it.
std::unique_ptr<QMimeData> urlsOf(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

// Drives a real window with its dialogs replaced by hooks. Each file dialog appends the path it
// was offered to offered and returns chosen, and each question about an unsaved audit is added to
// questions. Tests act through the window's slots, its menus or synthetic drag events, and then
// compare these lists, the recent list and the settings file.
class TestMainWindowRecent : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    QStringList offered;
    // The answer to every file dialog, read when the dialog is asked for. While it is empty the
    // dialog counts as cancelled, so the suggestion is recorded but no file is written or opened.
    QString chosen;
    QStringList questions;

    QString file(const QString &name) const { return dir->filePath(name); }

    // Drags the files over the middle of the window and drops them there when the window takes
    // them; true when it did.
    bool dragAndDrop(const QStringList &paths)
    {
        // Held until the function returns, because both events point to the same data.
        const std::unique_ptr<QMimeData> data = urlsOf(paths);
        const QPoint centre = window->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // A drop follows only on an accepted enter, as in a real drag, so a refusal is seen here
        // and the drop is never sent.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    }
    QTableWidget *table() const { return window->ui->tableWidget; }

private slots:
    void init()
    {
        // The recent list and the last folders are kept in this file, so it goes before the window
        // is built; otherwise one test's files would show up in the next.
        QFile::remove(settingsFilePath());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        offered.clear();
        chosen.clear();
        questions.clear();
        AuditFileDialog::setSuggestionChooser([this](QWidget *, AuditFileDialog::Purpose, const QString &suggested) {
            offered << suggested;
            return chosen;
        });
        // Discard lets a test go on to open its next file. The test of a refused change sets its
        // own sink that answers Cancel.
        UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
            questions << text;
            return UnsavedAuditQuestion::Answer::Discard;
        });
        window = std::make_unique<MainWindow>();
    }

    void cleanup()
    {
        // The window is destroyed first, while its hooks and the folder of its files still exist.
        window.reset();
        AuditFileDialog::setChooser({});
        UnsavedAuditQuestion::setSink({});
        dir.reset();
    }

    // Names are given without suffix, in the order of opening and in the order expected in the
    // list. With ten files opened, 1 and 2 fall off the end; opening a, b, c and a again gives a,
    // c, b, with a listed once.
    void recentListKeepsTheLastEight_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one") << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("newest first") << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
        QTest::newRow("opened again moves to the front")
            << QStringList{"a", "b", "c", "a"} << QStringList{"a", "c", "b"};
        QTest::newRow("eight at most") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}
                                       << QStringList{"10", "9", "8", "7", "6", "5", "4", "3"};
    }

    void recentListKeepsTheLastEight()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, listed);
        MessageBoxRecorder boxes;
        for (const QString &name : opened) {
            // A name that occurs twice in the row is written only the first time, so the second
            // opening reads the same file.
            if (!QFile::exists(file(name + ".aud")))
                writeAuditFile(file(name + ".aud"));
            QVERIFY(window->openAuditFile(file(name + ".aud")));
        }
        QStringList expected;
        for (const QString &name : listed)
            expected << file(name + ".aud");
        QCOMPARE(window->recentAuditEntries(), expected);
        // The menu of the Open button lists them by name, in the same order.
        const QStringList entries = entryTexts(window->ui->buttonOpen->menu());
        QCOMPARE(entries.size(), listed.size());
        // Only the start of the entry is compared, so more text may follow the file name.
        for (int i = 0; i < listed.size(); ++i)
            QVERIFY2(entries.at(i).startsWith(listed.at(i) + ".aud"), qPrintable(entries.at(i)));
        // Kept for the next start.
        QCOMPARE(QSettings(settingsFilePath(), QSettings::IniFormat).value(SettingsKey::RecentAudits).toStringList(),
                 expected);
        QVERIFY(boxes.boxes.isEmpty());
    }

    void savedAuditsAreListedToo()
    {
        // Only this flag is set; the document holds no records, which is enough for Save to write
        // a file and list it.
        window->document().fromDevice = true;
        chosen = file("saved.aud");
        window->on_buttonSave_clicked();
        QCOMPARE(window->recentAuditEntries(), QStringList{chosen});
    }

    void missingFilesAreDropped()
    {
        for (const char *name : {"a.aud", "b.aud", "c.aud"})
            writeAuditFile(file(name));
        for (const char *name : {"a.aud", "b.aud", "c.aud"})
            QVERIFY(window->openAuditFile(file(name)));
        QVERIFY(QFile::remove(file("b.aud")));
        // Asking for the list is what leaves out the deleted file. The settings are read after
        // that call, and they have to show the shortened list too.
        QCOMPARE(window->recentAuditEntries(), (QStringList{file("c.aud"), file("a.aud")}));
        QCOMPARE(QSettings(settingsFilePath(), QSettings::IniFormat).value(SettingsKey::RecentAudits).toStringList(),
                 (QStringList{file("c.aud"), file("a.aud")}));

        // A file that goes between the list being shown and its entry chosen is reported and
        // leaves the list.
        const QStringList entries = entryTexts(window->ui->buttonOpen->menu());
        QCOMPARE(entries.size(), 2);
        // Deleted after the menu was filled, so the entry is still there to be chosen. The list is
        // newest first, with c.aud at 0 and a.aud at 1, and so at(1) is the deleted file.
        QVERIFY(QFile::remove(file("a.aud")));
        MessageBoxRecorder boxes;
        window->ui->buttonOpen->menu()->actions().at(1)->trigger();
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, AuditFile::notValidMessage());
        QCOMPARE(window->recentAuditEntries(), QStringList{file("c.aud")});
    }

    void emptyListSaysSo()
    {
        const QStringList entries = entryTexts(window->ui->buttonOpen->menu());
        QCOMPARE(entries, QStringList{"No recent audits"});
        // The single entry is a placeholder, and being disabled it cannot be chosen as if it were
        // a file.
        QVERIFY(!window->ui->buttonOpen->menu()->actions().first()->isEnabled());
    }

    void recentEntryAsksAboutAnUnsavedAuditFirst()
    {
        writeAuditFile(file("a.aud"), QStringLiteral("OS0000001"));
        writeAuditFile(file("b.aud"), QStringLiteral("OS0000002"));
        QVERIFY(window->openAuditFile(file("a.aud")));
        QVERIFY(window->openAuditFile(file("b.aud")));
        // Set after both files are open, so the only question recorded is the one caused by the
        // menu entry.
        window->setWindowModified(true);
        UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
            questions << text;
            return UnsavedAuditQuestion::Answer::Cancel;
        });
        entryTexts(window->ui->buttonOpen->menu());
        // b.aud was opened last and is at 0, so at(1) is a.aud. After Cancel the document must
        // still carry the serial of b.aud; the two files have different serials to make that
        // visible.
        window->ui->buttonOpen->menu()->actions().at(1)->trigger();
        QCOMPARE(questions.size(), 1);
        QCOMPARE(window->document().lockSerial, QStringLiteral("OS0000002"));
    }

    void drops_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one audit") << QStringList{"dropped.aud"} << true;
        QTest::newRow("capital suffix") << QStringList{"DROPPED.AUD"} << true;
        QTest::newRow("not an audit") << QStringList{"dropped.pdf"} << false;
        QTest::newRow("two audits") << QStringList{"dropped.aud", "other.aud"} << false;
    }

    // Every file written here holds a valid audit, even the one named .pdf, so a refusal rests on
    // the name or the number of files and not on the content. The serial tells whether the file
    // was loaded.
    void drops()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QStringList paths;
        for (const QString &name : files) {
            paths << file(name);
            writeAuditFile(paths.last(), QStringLiteral("OS0000007"));
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->setWindowModified(true);

        QCOMPARE(dragAndDrop(paths), accepted);
        if (!accepted) {
            // Runs events that are still pending, so an opening put off until after the drop would
            // be noticed by the checks that follow.
            QCoreApplication::processEvents();
            QVERIFY(window->document().lockSerial.isEmpty());
            QVERIFY(questions.isEmpty());
            return;
        }
        // Opened as Open does: the unsaved audit is asked about first.
        QTRY_COMPARE(window->document().lockSerial, QStringLiteral("OS0000007"));
        // Exactly one question, because the window was marked as modified before the drop and the
        // sink answered Discard.
        QCOMPARE(questions.size(), 1);
        // "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it unchanged, so
        // it belongs to the expected text.
        QCOMPARE(window->windowTitle(), window->baseTitle() + " - " + files.first() + "[*]");
        QCOMPARE(window->recentAuditEntries(), QStringList{paths.first()});
    }

    // Save and the exports offer a name made of the open file's, or for a new audit of the device
    // and the download date, in the folder last used for that kind of file.
    void suggestedNames_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("opened file") << "opened" << QStringList{"vault door.aud", "vault door.xlsx", "vault door.pdf"};
        QTest::newRow("new lock audit")
            << "lock" << QStringList{"OS0004101_2025-06-02.aud", "OS0004101_2025-06-02.xlsx", "OS0004101_2025-06-02.pdf"};
        QTest::newRow("new keypad audit")
            << "keypad" << QStringList{"KPD-7_2024-01-15.aud", "KPD-7_2024-01-15.xlsx", "KPD-7_2024-01-15.pdf"};
        QTest::newRow("after New") << "new" << QStringList{"audit.aud", "audit.xlsx", "audit.pdf"};
    }

    // Each case starts with "vault door.aud" open, which makes its folder the last one used for
    // audits. New then drops the file's name but not that folder: with serial OS0004101 and the
    // date 2025-06-02, Save offers OS0004101_2025-06-02.aud in the same folder.
    void suggestedNames()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, names);
        MessageBoxRecorder boxes;
        const QString opened = file("vault door.aud");
        writeAuditFile(opened);
        QVERIFY(window->openAuditFile(opened));
        if (source == QLatin1String("lock")) {
            // A download: the audit is new, with the lock's serial and the download date.
            window->on_buttonNew_clicked();
            window->document().lockSerial = QStringLiteral("OS0004101");
            window->document().downloadTime = QDateTime(QDate(2025, 6, 2), QTime(10, 0), Qt::UTC);
        } else if (source == QLatin1String("keypad")) {
            // Only the keypad's name is set and the lock serial stays as New left it, so the
            // offered name has to be made from the keypad.
            window->on_buttonNew_clicked();
            window->document().keypadName = QStringLiteral("KPD-7");
            window->document().downloadTime = QDateTime(QDate(2024, 1, 15), QTime(10, 0), Qt::UTC);
        } else if (source == QLatin1String("new")) {
            window->on_buttonNew_clicked();
        }
        // chosen is still empty, so all three dialogs are cancelled: nothing is written, and
        // offered receives three paths in the order audit, Excel, Pdf.
        window->on_buttonSave_clicked();
        window->onExportXlsx();
        window->onExportPdf();
        // Nothing was chosen yet but the audit folder: the others start in the documents folder
        // (or home).
        const QString start = RecentFiles::lastFolder(RecentFiles::Kind::Excel);
        QCOMPARE(offered, (QStringList{QDir(dir->path()).filePath(names.at(0)), QDir(start).filePath(names.at(1)),
                                       QDir(start).filePath(names.at(2))}));
    }

    void eachKindOfFileKeepsItsFolder()
    {
        MessageBoxRecorder boxes;
        for (const char *folder : {"audits", "sheets", "reports"})
            QVERIFY(QDir(dir->path()).mkpath(folder));
        window->document().fromDevice = true;
        // The first round really writes one file of each kind, each into another folder. That is
        // what sets the three folders, so chosen has to change before each call.
        chosen = file("audits/first.aud");
        window->on_buttonSave_clicked();
        chosen = file("sheets/first.xlsx");
        window->onExportXlsx();
        chosen = file("reports/first.pdf");
        window->onExportPdf();
        QVERIFY(boxes.boxes.isEmpty());

        // In the second round the empty answer cancels every dialog, so the folders stay as they
        // were and only the suggestions are recorded. The exports take the base name "first" from
        // the saved audit, while Open is offered a folder without a file name.
        offered.clear();
        chosen.clear();
        window->on_buttonSave_clicked();
        window->onExportXlsx();
        window->onExportPdf();
        window->on_buttonOpen_clicked();
        QCOMPARE(offered, (QStringList{file("audits/first.aud"), file("sheets/first.xlsx"), file("reports/first.pdf"),
                                       file("audits")}));
        // And in the next run of the program.
        window = std::make_unique<MainWindow>();
        // The settings file is still the one written above, since init() does not run again within
        // a test; the new window gets its folder for Open from there. The list is cleared to leave
        // only its suggestion.
        offered.clear();
        window->on_buttonOpen_clicked();
        QCOMPARE(offered, QStringList{file("audits")});
    }

    // A new audit, from a file, the recent list or a drop, starts at its first row, wherever
    // the audit before it was scrolled to.
    void newAuditStartsAtTheFirstRow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Open") << "open";
        QTest::newRow("recent list") << "recent";
        QTest::newRow("drop") << "drop";
        QTest::newRow("command line") << "command line";
    }

    // The same large file is opened twice: once to have something to scroll, and once more by the
    // way under test. Both scroll bars must then be back at 0, with all 2000 rows present.
    void newAuditStartsAtTheFirstRow()
    {
        QFETCH(QString, how);
        const QString large = file("large.aud");
        {
            // The block lets this large document go as soon as it is written; the window reads its
            // own copy from the file.
            auto document = std::make_unique<AuditDocument>();
            document->fromDevice = true;
            LargeAudit::writeAudit(*document, 2000);
            QVERIFY(AuditFile::writeFile(large, AuditFile::write(*document, QString(), AuditFile::kSourceLock)));
        }
        // A fixed size far too small for 2000 rows, so there is something to scroll whatever size
        // the window would take by itself.
        window->resize(1100, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->openAuditFile(large));
        // Lets the layout settle first, as the scroll bars' ranges are needed for the two moves
        // below.
        QCoreApplication::processEvents();
        table()->scrollToBottom();
        table()->horizontalScrollBar()->setValue(table()->horizontalScrollBar()->maximum());
        // Without this check the test could pass on a table that had never left its first row.
        QVERIFY(table()->verticalScrollBar()->value() > 0);

        if (how == QLatin1String("open")) {
            chosen = large;
            window->on_buttonOpen_clicked();
        } else if (how == QLatin1String("recent")) {
            // Fills the menu, whose first entry is the large file, the only one opened so far.
            entryTexts(window->ui->buttonOpen->menu());
            window->ui->buttonOpen->menu()->actions().first()->trigger();
        } else if (how == QLatin1String("drop")) {
            QVERIFY(dragAndDrop({large}));
        } else {
            // The list has the form of the program's arguments, with the program's name first and
            // the file after it.
            QVERIFY(window->openCommandLineFile({QStringLiteral("halvex-audit"), large}));
        }
        QCoreApplication::processEvents();
        QCOMPARE(table()->rowCount(), 2000);
        QCOMPARE(table()->verticalScrollBar()->value(), 0);
        QCOMPARE(table()->horizontalScrollBar()->value(), 0);
        // rowAt(0) gives the row drawn at the top edge of the viewport, so this checks what is
        // seen and not only the scroll bar's value.
        QCOMPARE(table()->rowAt(0), 0);
    }
};

QTEST_MAIN(TestMainWindowRecent)
#include "tst_mainwindowrecent.moc"
