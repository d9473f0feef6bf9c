/*
 * Drives the users log dialog through the main window: its table, its failure message, and what
 * happens when it is closed while the worker still reads. onLogDl() does not return while its
 * dialogs are open, so the tests first queue their handlers in a ModalDriver and look at the
 * results after the call. The simulator counts the frames aimed at the lock, which shows how far
 * the worker got once the dialog had gone. A bridge that can hold a read gives the last test a
 * worker that does not end.
 */
#include "holdingbridge.h"
#include "modaldriver.h"
#include "simulatedsite.h"

#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog2.h"
#include "acquire/userslogdialog.h"
#include "link/usbbridge.h"
#include "sim/simprotocol.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"
#include "view/cellfit.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

Q_DECLARE_METATYPE(SimTransport)

namespace {

constexpr quint8 kLock = 3;
// Fewer rows than the log's 104 entries: slot 0, slot 97, two managers, then users 02 to 90.
constexpr int kRows = 93;

struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

SimUserLogEntry logged(const QByteArray &date, quint8 installer, quint8 status = 0x01)
{
    SimUserLogEntry e;
    e.logged = true;
    e.date = date;
    e.status = status;
    e.installer = installer;
    return e;
}

// Lock 3 with a generated users log and the slots of the examples.
SimLock &addLockWithLog(SimulatedSite &site, const QVector<quint32> &speeds = {2400, 9600})
{
    SimLockSetup setup;
    setup.address = kLock;
    setup.events = 0;
    setup.speeds = speeds;
    SimLock &lock = site.addLock(setup);
    QVector<SimUserLogEntry> &log = lock.usersLog();
    QByteArray &status = lock.identity().statusCharacters;
    log[0] = SimUserLogEntry();
    status[0] = '0';
    // Year - 2000, month, day, hour, minute, second as the lock sends them.
    log[5] = logged(QByteArray::fromHex("15030f0e0509"), 0x07);
    // Installer 0x5E has to appear as Central administrator, 0x55 in the next slot as an empty
    // cell.
    log[6] = logged(QByteArray::fromHex("19060c110000"), 0x5E);
    log[7] = logged(QByteArray::fromHex("19060c110001"), 0x55);
    log[8] = SimUserLogEntry();
    // No log, but status character 5: the row has to show an installer and no date, unlike slot 0
    // with its character 0, which shows No log.
    status[8] = '5';
    log[97] = logged(QByteArray::fromHex("18010100000a"), 0x61);
    return lock;
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

void chooseLock(ModalDriver &driver, int lock)
{
    driver.expect<SelectLockDialog2>([lock](SelectLockDialog2 *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonL%1").arg(lock))->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
}

} // namespace

// The users log from the window: a table of its own that stays until Exit, which closes it at
// once, even while the worker still reads.
class TestUsersLogWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tableShowsTheLog_data();
    void tableShowsTheLog();
    void failureLeavesTheTableEmpty();
    void closingDuringTheReadIsImmediate_data();
    void closingDuringTheReadIsImmediate();
    void cancelledSelectionOpensNoLog();
    void closingTheWindowWaitsForAWorkerLeftAfterExit_data();
    void closingTheWindowWaitsForAWorkerLeftAfterExit();

private:
    QVector<Message> m_messages;
    QStringList m_questions;
};

// Both sinks record and return at once, so no message or question can block a test. The question
// gets Cancel, though the tests expect none to be asked.
void TestUsersLogWindow::init()
{
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    m_questions.clear();
    UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
        m_questions << text;
        return UnsavedAuditQuestion::Answer::Cancel;
    });
}

void TestUsersLogWindow::cleanup()
{
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
}

void TestUsersLogWindow::tableShowsTheLog_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<QVector<quint32>>("speeds");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        QTest::addRow("%s", transportName(transport)) << transport << QVector<quint32>{2400, 9600};
        QTest::addRow("%s only 2400 baud", transportName(transport)) << transport << QVector<quint32>{2400};
    }
}

void TestUsersLogWindow::tableShowsTheLog()
{
    QFETCH(SimTransport, transport);
    QFETCH(QVector<quint32>, speeds);
    SimulatedSite site(transport);
    addLockWithLog(site, speeds);
    QVERIFY(site.plugIn());

    MainWindow window;
    // An unsaved audit: the users log is shown only, so it neither asks about it nor marks it.
    window.setWindowModified(true);
    ModalDriver driver;
    chooseLock(driver, kLock);
    // Filled by the handler and compared after onLogDl(), because a failed QCOMPARE inside the
    // lambda leaves only the lambda.
    QStringList header;
    QVector<QStringList> rows;
    QSize size;
    QStringList cut;
    // The second lambda is the condition for the first: the handler runs only once the table has
    // rows, that is, after the read.
    driver.expect<UsersLogDialog>(
        [&](UsersLogDialog *dialog) {
            auto *table = dialog->findChild<QTableWidget *>("tableWidget");
            for (int column = 0; column < table->columnCount(); ++column)
                cut << CellFit::cutText(table, column);
            for (int column = 0; column < table->columnCount(); ++column)
                header << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row)
                rows << rowTexts(table, row);
            size = dialog->size();
            QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->value(), 100);
            dialog->findChild<QPushButton *>("btnExit")->click();
        },
        [](UsersLogDialog *dialog) { return dialog->findChild<QTableWidget *>("tableWidget")->rowCount() > 0; });
    window.onLogDl();
    QVERIFY(driver.allMet());
    QCOMPARE(driver.seen, (QStringList{"SelectLockDialog2", "UsersLogDialog"}));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_questions.isEmpty());
    QVERIFY(window.isWindowModified());

    QCOMPARE(size, QSize(538, 430));
    QCOMPARE(cut, (QStringList{QString(), QString(), QString()}));
    QCOMPARE(header, (QStringList{"User", "Installed by", "Date"}));
    QCOMPARE(rows.size(), kRows);
    QCOMPARE(rows[0], (QStringList{"Master", "No log", ""}));
    // Slot 97 holds 18 01 01 00 00 0a: 0x18 = 24, so 01/01/2024, at 00.00.10. The installer 0x61
    // is 97, the slot itself, so Master 2 appears in both columns.
    QCOMPARE(rows[1], (QStringList{"Master 2", "Master 2", "01/01/2024 00.00.10"}));
    QCOMPARE(rows[2][0], QString("Manager"));
    QCOMPARE(rows[3][0], QString("Manager 2"));
    // The user number is the row less 2, with two digits: row 4 is User 02, row 92 is User 90.
    for (int row = 4; row < kRows; ++row)
        QCOMPARE(rows[row][0], QStringLiteral("User %1").arg(row - 2, 2, 10, QChar('0')));
    // Row 7 is slot 5: 0x15 = 21 gives 2021, then month 3, day 15, and 0e 05 09 gives 14.05.09.
    QCOMPARE(rows[7], (QStringList{"User 05", "User 07", "15/03/2021 14.05.09"}));
    QCOMPARE(rows[8][1], QString("Central administrator"));
    QCOMPARE(rows[9][1], QString());
    QCOMPARE(rows[10], (QStringList{"User 08", "Ostrel Setup", ""}));
    // The window keeps the log that was read.
    QCOMPARE(int(window.document().usersLog[8 * 5 + 1]), 0x07);
    if (speeds.size() == 1)
        QCOMPARE(site.framesTo(kLock, SimProtocol::BusReadUserLogEntry), 104);
}

void TestUsersLogWindow::failureLeavesTheTableEmpty()
{
    SimulatedSite site(SimTransport::UsbBridge);
    addLockWithLog(site).setUsersLogSupported(false);
    QVERIFY(site.plugIn());

    MainWindow window;
    ModalDriver driver;
    chooseLock(driver, kLock);
    // Still -1 would mean that the handler did not run; 0 is the real result, an empty table.
    int rowsAfterFailure = -1;
    driver.expect<UsersLogDialog>(
        [&](UsersLogDialog *dialog) {
            rowsAfterFailure = dialog->findChild<QTableWidget *>("tableWidget")->rowCount();
            dialog->findChild<QPushButton *>("btnExit")->click();
        },
        // The dialog stays open after the failure until the technician leaves it.
        [this](UsersLogDialog *) { return !m_messages.isEmpty(); });
    window.onLogDl();
    QVERIFY(driver.allMet());
    QCOMPARE(rowsAfterFailure, 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
    QCOMPARE(m_messages[0].text, QString("Lock's firmware not compatible with this function"));
}

void TestUsersLogWindow::closingDuringTheReadIsImmediate_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("exit") << "exit";
    QTest::newRow("escape") << "escape";
    QTest::newRow("title-bar button") << "title bar";
}

void TestUsersLogWindow::closingDuringTheReadIsImmediate()
{
    QFETCH(QString, how);
    // Bytes at the speed of the line, so that the entries take a while.
    SimulatedSite site(SimTransport::UsbBridge, 1.0);
    addLockWithLog(site);
    QVERIFY(site.plugIn());

    auto window = std::make_unique<MainWindow>();
    ModalDriver driver;
    chooseLock(driver, kLock);
    int entriesAtClose = -1;
    driver.expect<UsersLogDialog>(
        [&](UsersLogDialog *dialog) {
            entriesAtClose = site.framesTo(kLock, SimProtocol::BusReadUserLogEntry);
            if (how == "exit") {
                dialog->findChild<QPushButton *>("btnExit")->click();
            } else if (how == "escape") {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                // The close event goes to the native window, the way the window system delivers
                // it, and not through dialog->close().
                QCloseEvent close;
                QCoreApplication::sendEvent(dialog->windowHandle(), &close);
            }
        },
        [](UsersLogDialog *dialog) {
            // windowHandle() is null until the native window exists, and the title-bar case needs
            // it. At 5 percent the worker is past its first entries.
            return dialog->windowHandle() && dialog->findChild<QProgressBar *>("progressBar")->value() >= 5;
        });
    window->onLogDl();
    // Closed at once: the worker had not finished the entry it was reading.
    QVERIFY(driver.allMet());
    QVERIFY2(entriesAtClose >= 4 && entriesAtClose < 104, qPrintable(QString::number(entriesAtClose)));
    // At most the one entry in progress may still be sent after the close.
    QVERIFY(site.framesTo(kLock, SimProtocol::BusReadUserLogEntry) <= entriesAtClose + 1);
    QVERIFY(m_messages.isEmpty());

    // The next read waits for the stopped worker to let go of the interface, then reads it all.
    site.installation().setTiming([] {
        SimTiming timing;
        timing.timeScale = 0;
        timing.latencyMs = 0;
        return timing;
    }());
    // A new driver, so that allMet() speaks for the second read alone.
    ModalDriver again;
    chooseLock(again, kLock);
    int rows = -1;
    again.expect<UsersLogDialog>(
        [&](UsersLogDialog *dialog) {
            rows = dialog->findChild<QTableWidget *>("tableWidget")->rowCount();
            dialog->findChild<QPushButton *>("btnExit")->click();
        },
        [](UsersLogDialog *dialog) { return dialog->findChild<QTableWidget *>("tableWidget")->rowCount() > 0; });
    window->onLogDl();
    QVERIFY(again.allMet());
    QCOMPARE(rows, kRows);
    QVERIFY(m_messages.isEmpty());
    const int entries = site.framesTo(kLock, SimProtocol::BusReadUserLogEntry);
    // The frame count runs on from the first read. With 5 at the close, the total is 109, or 110
    // when the stopped worker sent one more.
    QVERIFY2(entries >= entriesAtClose + 104 && entries <= entriesAtClose + 1 + 104, qPrintable(QString::number(entries)));
    window.reset();
    // Runs the event loop a little longer while the site still exists, so that a late event of the
    // worker would show itself inside this test.
    QTest::qWait(50);
}

void TestUsersLogWindow::cancelledSelectionOpensNoLog()
{
    SimulatedSite site(SimTransport::UsbBridge);
    addLockWithLog(site);
    QVERIFY(site.plugIn());

    MainWindow window;
    ModalDriver driver;
    driver.expect<SelectLockDialog2>([](SelectLockDialog2 *dialog) {
        dialog->findChild<QPushButton *>("pushButtonCancel")->click();
    });
    window.onLogDl();
    QVERIFY(driver.allMet());
    // Gives a log dialog opened with a delay the time to show up in driver.seen.
    QTest::qWait(20);
    QCOMPARE(driver.seen, QStringList{"SelectLockDialog2"});
    QCOMPARE(site.framesTo(kLock, SimProtocol::BusReadUserLogEntry), 0);
}

void TestUsersLogWindow::closingTheWindowWaitsForAWorkerLeftAfterExit_data()
{
    QTest::addColumn<bool>("workerEnds");
    QTest::newRow("the worker ends while the window waits") << true;
    QTest::newRow("the worker stays inside the library") << false;
}

// Exit leaves the worker to end on its own. Closing the window waits for it, or, when it does not
// end, says so and stays open: the program never ends under a worker still inside the vendor
// library.
void TestUsersLogWindow::closingTheWindowWaitsForAWorkerLeftAfterExit()
{
    QFETCH(bool, workerEnds);
    // At the line's own speed, so that the entries take seconds and the hold comes among them.
    SimulatedSite site(SimTransport::UsbBridge, kLineSpeed);
    addLockWithLog(site);
    QVERIFY(site.plugIn());
    // Wraps the site's own bridge and can stop a read inside it. Only its address is handed over,
    // so holding must live until the site's bridge is put back at the end.
    HoldingBridge holding(site.bridge());
    setUsbBridge(&holding);

    auto window = std::make_unique<MainWindow>();
    // Shown because the test later asks isVisible() to tell an accepted close from a refused one.
    window->show();
    ModalDriver driver;
    chooseLock(driver, kLock);
    bool heldInside = false;
    driver.expect<UsersLogDialog>(
        [&](UsersLogDialog *dialog) {
            // The hold is set while the entries are being read; the loop then waits, up to 10
            // seconds, until a read is stuck in it. qWait keeps events going meanwhile, so the
            // dialog stays alive.
            holding.hold();
            QElapsedTimer clock;
            clock.start();
            while (holding.waitingReads() == 0 && clock.elapsed() < 10000)
                QTest::qWait(5);
            // Only noted here and checked after onLogDl(), so that the dialog is closed in either
            // case.
            heldInside = holding.waitingReads() == 1;
            dialog->findChild<QPushButton *>("btnExit")->click();
        },
        [](UsersLogDialog *dialog) { return dialog->findChild<QProgressBar *>("progressBar")->value() >= 5; });
    window->onLogDl();
    QVERIFY(driver.allMet());
    QVERIFY(heldInside);

    // The timer fires only if close() runs the event loop while it waits; a plain blocking wait
    // would hold up the very release it is waiting for.
    if (workerEnds)
        QTimer::singleShot(300, [&holding] { holding.release(); });
    const bool closed = window->close();
    if (workerEnds) {
        QVERIFY(closed);
        QVERIFY(!window->isVisible());
        QCOMPARE(holding.waitingReads(), 0);
        QVERIFY(m_messages.isEmpty());
    } else {
        // With the read still held, close() must return false, say why in one message and leave
        // the window on screen.
        QVERIFY(!closed);
        QVERIFY(window->isVisible());
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
        QCOMPARE(m_messages[0].text, QStringLiteral("The interface is still busy with the users log; try again"));
        // Once the worker has let go, the window closes.
        holding.release();
        QVERIFY(window->close());
    }
    QVERIFY(m_questions.isEmpty());
    // The window goes before the site's bridge is put back, and both happen before holding is
    // destroyed at the end of the function.
    window.reset();
    setUsbBridge(&site.bridge());
}

QTEST_MAIN(TestUsersLogWindow)
#include "tst_userslogwindow.moc"
