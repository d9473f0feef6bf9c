// The window's keys: each one runs its action from anywhere in the window, and each is named in
// the tooltip of what it stands for.

#include "acquire/modaldriver.h"
#include "app/mainwindow.h"
#include "appcore/settingsfile.h"
#include "app/unsavedauditquestion.h"
#include "audit/deviceauditbytes.h"
#include "ui_mainwindow.h"
#include "view/auditfiledialog.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// QTest::addColumn and QFETCH handle table values by their metatype, so the enum has to be
// declared to Qt before a data table below can have a column of it.
Q_DECLARE_METATYPE(AuditFileDialog::Purpose)

class TestMainWindowKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Grows by one entry each time the window asks for a file, in the order of asking; init()
    // empties it, so a test can compare the whole list.
    QList<AuditFileDialog::Purpose> asked;
    QStringList questions;

    // Puts two raw records straight into the window's document and runs the steps up to the table
    // by hand, so no device or file is needed. The two records come out as a single table row,
    // which newKeyEmptiesTheAudit() relies on.
    void loadAudit()
    {
        window->on_buttonNew_clicked();
        DeviceAuditBytes::putRecord(window->document(), 0, QByteArray::fromHex("0F03150E05090503"));
        DeviceAuditBytes::putRecord(window->document(), 1, QByteArray::fromHex("0000000000002600"));
        window->decodeDeviceEvents(1);
        window->mergeEvents();
        window->refineEvents();
        window->fillEventTable();
    }

    // Needs the window shown and active, which init() waits for: Qt matches a window's shortcuts
    // only while that window is active.
    void press(const QKeySequence &key)
    {
        // The keys are taken wherever the focus is in the window: here, in the event table.
        window->ui->tableWidget->setFocus();
        QTest::keySequence(window.get(), key);
    }

private slots:
    void init()
    {
        // Removed before the window is built, so that no setting left by an earlier test, such as
        // a language, can reach this one.
        QFile::remove(settingsFilePath());
        asked.clear();
        questions.clear();
        // Stands in for the file dialog, which would otherwise wait for a user. The empty path
        // makes the action end after the asking, so these tests read and write no audit file.
        AuditFileDialog::setChooser([this](QWidget *, AuditFileDialog::Purpose purpose) {
            asked << purpose;
            return QString(); // cancelled
        });
        // Cancel is the answer unless a test sets its own sink; quitKeyAsksAboutAnUnsavedAudit()
        // first counts on it and then replaces it.
        UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
            questions << text;
            return UnsavedAuditQuestion::Answer::Cancel;
        });
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup()
    {
        // The window goes while both hooks are still set, so a question asked during its
        // destruction would still reach the sink and not a real box. The hooks capture this object
        // and are emptied afterwards.
        window.reset();
        AuditFileDialog::setChooser({});
        UnsavedAuditQuestion::setSink({});
    }

    void keysAskForTheirFile_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<AuditFileDialog::Purpose>("purpose");
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << AuditFileDialog::Purpose::Open;
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << AuditFileDialog::Purpose::Save;
        QTest::newRow("Ctrl+E") << QKeySequence(Qt::CTRL | Qt::Key_E) << AuditFileDialog::Purpose::ExportExcel;
        QTest::newRow("Ctrl+Shift+E") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)
                                      << AuditFileDialog::Purpose::ExportPdf;
    }

    // The recorded list must go from one purpose to two. A key lost when the menus are rebuilt
    // leaves it at one, and the second comparison then fails after its timeout.
    void keysAskForTheirFile()
    {
        QFETCH(QKeySequence, key);
        QFETCH(AuditFileDialog::Purpose, purpose);
        loadAudit();
        // A button's key presses it visibly, and so clicks it a moment later.
        press(key);
        QTRY_COMPARE(asked, QList<AuditFileDialog::Purpose>{purpose});
        // Again after a language switch, which makes the menus and their entries anew.
        window->onLangDe();
        window->onLangEn();
        press(key);
        QTRY_COMPARE(asked, (QList<AuditFileDialog::Purpose>{purpose, purpose}));
    }

    void newKeyEmptiesTheAudit()
    {
        loadAudit();
        // Checked first, because an empty table after the key proves nothing unless it held a row
        // before.
        QCOMPARE(window->ui->tableWidget->rowCount(), 1);
        press(QKeySequence(Qt::CTRL | Qt::Key_N));
        QTRY_COMPARE(window->ui->tableWidget->rowCount(), 0);
    }

    void refreshKeyListsTheInterfacesAgain()
    {
        // The spy has to be connected before the key is pressed, as it counts only the clicks that
        // come after it.
        QSignalSpy refreshed(window->ui->buttonRefresh, &QToolButton::clicked);
        press(QKeySequence(Qt::Key_F5));
        QTRY_COMPARE(refreshed.count(), 1);
    }

    void printKeyOpensThePrintDialog()
    {
        loadAudit();
        ModalDriver driver;
        // Registered before the key press, since the modal dialog holds up press() until something
        // closes it. Rejecting it means nothing is printed.
        driver.expect<QPrintDialog>([](QPrintDialog *dialog) { dialog->reject(); });
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(driver.allMet());
    }

    // Ctrl+Q closes the window as its title-bar button does: an unsaved audit is asked about,
    // and Cancel keeps the window open.
    void quitKeyAsksAboutAnUnsavedAudit()
    {
        loadAudit();
        // The flag is set by hand so that the question does not depend on whether loadAudit()
        // marks the window as modified.
        window->setWindowModified(true);
        press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(questions.size(), 1);
        QVERIFY(window->isVisible());

        // This sink does not record, so questions stays at one entry; the visible result of
        // Discard is that the window closes.
        UnsavedAuditQuestion::setSink([](QWidget *, const QString &) { return UnsavedAuditQuestion::Answer::Discard; });
        press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!window->isVisible());
    }

    void tooltipsNameTheKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("New") << "buttonNew" << QStringList{"Ctrl+N"};
        QTest::newRow("Save") << "buttonSave" << QStringList{"Ctrl+S"};
        QTest::newRow("Open") << "buttonOpen" << QStringList{"Ctrl+O"};
        QTest::newRow("Export") << "buttonExport" << QStringList{"Ctrl+E", "Ctrl+Shift+E", "Ctrl+P"};
        QTest::newRow("Refresh") << "buttonRefresh" << QStringList{"F5"};
    }

    // Each key is looked for with its brackets, so "(F5)" is not satisfied by a longer combination
    // that merely ends in F5. On failure the whole tooltip is printed.
    void tooltipsNameTheKeys()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        const QString tip = window->findChild<QToolButton *>(button)->toolTip();
        for (const QString &key : keys)
            QVERIFY2(tip.contains(QLatin1Char('(') + key + QLatin1Char(')')), qPrintable(tip));
    }

    void menuEntriesShowTheirKeys()
    {
        const QMenu *menu = window->ui->buttonExport->menu();
        // Keyed by the entry's text: a text that is not in the menu yields an empty key sequence,
        // so a renamed entry fails the comparison just as a missing shortcut does.
        QHash<QString, QKeySequence> keys;
        for (const QAction *action : menu->actions())
            keys.insert(action->text(), action->shortcut());
        QCOMPARE(keys.value("Export to Excel"), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(keys.value("Export to Pdf"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
        QCOMPARE(keys.value("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    }
};

QTEST_MAIN(TestMainWindowKeys)
#include "tst_mainwindowkeys.moc"
