/*
 * Downloads audits from simulated keypads and locks through a real MainWindow and checks its
 * document, table and messages. The window's dialogs are modal and its download slots block, so a
 * test queues the user's actions on a ModalDriver before it calls the slot. Before each test,
 * init() puts recording sinks and an in-memory code store in place of the real ones, and cleanup()
 * takes them out again. Simulated devices have to be registered before the MainWindow is built,
 * because it fills its interface list on construction, and they have to outlive it. Expected
 * events are decoded from the records the simulated device itself holds.
 */
#include "modaldriver.h"
#include "simulatedsite.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/downloadauditdialog.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "audit/deviceevents.h"
#include "link/deviceaccess.h"
#include "link/fakeserialports.h"
#include "link/refuseddevice.h"
#include "sim/simevents.h"
#include "view/auditfiledialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(SimTransport)

namespace {

constexpr quint8 kKeypad = 0x7E;

struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

// What the window should show for the records a device holds.
AuditEventList expectedEvents(const QByteArray &records, quint8 source)
{
    // The source goes into the decoding because compareEvents() also checks the source of each
    // event.
    const AuditEventList decoded = audit::decodeDeviceEvents(
        reinterpret_cast<const quint8 *>(records.constData()), records.size(), source);
    // The second list is empty, so no earlier events take part. refineEvents() then changes the
    // merged list in place.
    AuditEventList merged = audit::mergeEvents(decoded, AuditEventList());
    audit::refineEvents(merged);
    return merged;
}

void compareEvents(const AuditEventList &actual, const AuditEventList &expected)
{
    // Comparing the sizes first keeps the loop inside both lists: a failed QCOMPARE returns here.
    // It returns from this helper only, not from the calling test.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].time, expected[i].time);
        QCOMPARE(actual[i].code, expected[i].code);
        QCOMPARE(actual[i].value, expected[i].value);
        QCOMPARE(actual[i].source, expected[i].source);
    }
}

// Chooses target and count in the selection dialog and presses Ok.
QByteArray auditBytes(const MainWindow &window, int size)
{
    // Makes a deep copy, so a snapshot taken before a second download does not change with the
    // document. The size must not exceed that of the deviceAudit array.
    return QByteArray(reinterpret_cast<const char *>(window.document().deviceAudit.data()), size);
}

void chooseTarget(ModalDriver &driver, int target, const QString &count)
{
    // Only queues the action; it runs later, when the window's slot has opened the dialog. target
    // and count are therefore captured by value, as this call has returned by then.
    driver.expect<SelectLockDialog>([target, count](SelectLockDialog *dialog) {
        dialog->findChild<QLineEdit *>("lineEdit")->setText(count);
        // The keypad has its own radio button; any other target becomes part of a lock button's
        // name, so 1 gives "radioButtonL1".
        const QString radio = target == kKeypad ? QStringLiteral("radioButtonKeypad")
                                                : QStringLiteral("radioButtonL%1").arg(target);
        dialog->findChild<QRadioButton *>(radio)->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
}

// Runs the Ostrel download of all events of target through the window.
void downloadThroughWindow(MainWindow &window, int target)
{
    // The driver has to live until the slot returns, since its queued action runs inside that
    // call.
    ModalDriver driver;
    chooseTarget(driver, target, QStringLiteral("0"));
    window.onOstrAuditDl();
}

} // namespace

class TestDownloadAuditWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachEntryFillsTheTable_data();
    void eachEntryFillsTheTable();
    void cancelDuringEventsKeepsTheWindowResponsive();
    void closingTheDialogWaitsForTheWorker_data();
    void closingTheDialogWaitsForTheWorker();
    void failureShowsItsMessageAndLeavesTheTableEmpty();
    void failureKeepsTheAuditShown();
    void noInterfaceShowsTheMessageAndNoDialog();
    void refusedPortIsListedAndItsFailureSaysWhatToDo();
    void interfaceCheckTakesTheFirstInterface();
    void missingCodesStopTheDownload();
    void cancelledSelectionKeepsTheCurrentAudit();
    void interfaceItemsShowTheVersion();
    void fileWrittenByTheCommandLineOpensInTheWindow();

private:
    QVector<Message> m_messages;
    QStringList m_questions;
    // Not owned: points into the store handed to setSecurityCodeStore(), so it is good from init()
    // until cleanup() removes that store.
    MemorySecurityCodeStore *m_store = nullptr;
};

void TestDownloadAuditWindow::init()
{
    m_messages.clear();
    // Collects the messages, so tests can check their kind, text and number, including that there
    // was none.
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    auto store = std::make_unique<MemorySecurityCodeStore>();
    // Taken before the move below, after which the local unique_ptr is empty.
    m_store = store.get();
    setSecurityCodeStore(std::move(store));
    m_questions.clear();
    // Answers Discard at once, so a second download over an unsaved audit goes ahead without
    // anyone at the screen.
    UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
        m_questions << text;
        return UnsavedAuditQuestion::Answer::Discard;
    });
}

void TestDownloadAuditWindow::cleanup()
{
    // The sinks capture this test object, so they are taken out after each test, before the object
    // can go away.
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    m_store = nullptr;
}

void TestDownloadAuditWindow::eachEntryFillsTheTable_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("target");
    // family is an index into the codes table of the test function, not a family code:
    // onPavoAuditDl carries 1, which selects 0xE1 there. Four entries on two transports with two
    // targets make 16 rows.
    const struct { const char *slot; int family; } entries[] = {
        {"onOstrAuditDl", 0}, {"onPavoAuditDl", 1}, {"onKelvAuditDl", 2}, {"onKelv2AuditDl", 3}};
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        for (const auto &entry : entries) {
            QTest::addRow("%s %s keypad", transportName(transport), entry.slot)
                << transport << QByteArray(entry.slot) << entry.family << int(kKeypad);
            QTest::addRow("%s %s lock 1", transportName(transport), entry.slot)
                << transport << QByteArray(entry.slot) << entry.family << 1;
        }
    }
}

void TestDownloadAuditWindow::eachEntryFillsTheTable()
{
    QFETCH(SimTransport, transport);
    QFETCH(QByteArray, slot);
    QFETCH(int, family);
    QFETCH(int, target);
    static const quint8 codes[] = {0x15, 0xE1, 0x6D, 0xF5};
    SimulatedSite site(transport);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = codes[family];
    // The keypad gets 9 events and the lock 14, so reading the wrong device shows at once in the
    // number of rows.
    keypadSetup.events = 9;
    SimKeypad &keypad = site.addKeypad(keypadSetup);
    keypad.setPlainReadSupported(true);
    SimLockSetup lockSetup;
    lockSetup.family = codes[family];
    lockSetup.events = 14;
    SimLock &lock = site.addLock(lockSetup);
    QVERIFY(site.plugIn());
    QString error;
    // The store has to hold the site's codes before the download starts;
    // missingCodesStopTheDownload() shows what happens without them.
    QVERIFY(m_store->save(site.codes(), &error));

    MainWindow window;
    ModalDriver driver;
    chooseTarget(driver, target, QStringLiteral("0"));
    // Calls the slot by name and returns false if there is no such slot. Window and test share a
    // thread, so the call is direct and the download is over when it returns.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.constData()));
    QVERIFY(driver.allMet());
    // Checks the order as well: the selection comes first, then the progress dialog, and no other
    // dialog appears.
    QCOMPARE(driver.seen, (QStringList{"SelectLockDialog", "DownloadAuditDialog"}));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Information);
    QCOMPARE(m_messages[0].text, QString("Done"));

    // Records are read from the simulated device that was chosen, and its target number is the
    // source its events must carry.
    const QByteArray records = target == kKeypad ? keypad.events().records() : lock.events().records();
    const AuditEventList expected = expectedEvents(records, quint8(target));
    QVERIFY(window.document().fromDevice);
    compareEvents(window.document().events, expected);
    QCOMPARE(window.ui->tableWidget->rowCount(), expected.size());
}

void TestDownloadAuditWindow::cancelDuringEventsKeepsTheWindowResponsive()
{
    // Bytes at the speed of the line, so that the events take a while.
    SimulatedSite site(SimTransport::UsbBridge, 1.0);
    site.addPlainKeypad();
    site.addLockWithEvents(400);
    QVERIFY(site.plugIn());

    MainWindow window;
    ModalDriver driver;
    chooseTarget(driver, 1, QStringLiteral("400"));
    bool cancelled = false;
    // The second function is the condition: the click on Cancel waits until the progress bar has
    // reached 5.
    driver.expect<DownloadAuditDialog>(
        [&](DownloadAuditDialog *dialog) {
            dialog->findChild<QPushButton *>("buttonCancel")->click();
            cancelled = true;
        },
        [](DownloadAuditDialog *dialog) {
            // Well into the events: 5 reports before them, 1% is about 4 events.
            return dialog->findChild<QProgressBar *>("progressBar")->value() >= 5;
        });
    int ticks = 0;
    QTimer ticker;
    // ticks is declared before the timer, so it is still there for as long as the timer can fire.
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);

    window.onOstrAuditDl();
    QVERIFY(cancelled);
    // Cancelling is not reported: neither "Done" nor an error message may appear.
    QVERIFY(m_messages.isEmpty());
    QVERIFY(window.document().events.isEmpty());
    QCOMPARE(window.ui->tableWidget->rowCount(), 0);
    const int nextRequests = site.framesTo(1, 0x7E);
    // More than 10 requests show that the cancel came during the events, fewer than 390 that it
    // cut the 400 events short.
    QVERIFY2(nextRequests > 10 && nextRequests < 390, qPrintable(QString::number(nextRequests)));
    // The GUI thread went on with its own work while the worker talked to the lock. The lock
    // takes at least its latency to answer each request, whatever the machine's speed: a thread
    // left free for that long ticks at least half as often as asked (a blocked one not at all).
    const int lineMs = nextRequests * site.installation().timing().latencyMs;
    // The timer is asked to fire every 20 ms, and half of that is enough. With 100 requests at a
    // latency of 10 ms, for example, the line time is 1000 ms, which makes 50 possible ticks and
    // 25 required ones.
    QVERIFY2(ticks >= lineMs / 20 / 2, qPrintable(QStringLiteral("%1 ticks in %2 ms of line time").arg(ticks).arg(lineMs)));
}

void TestDownloadAuditWindow::closingTheDialogWaitsForTheWorker_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("escape") << false;
    QTest::newRow("title-bar button") << true;
}

// Escape and the title-bar button used to dismiss the dialog at once while the worker went on
// writing into the window's document; the window could then be closed under it.
void TestDownloadAuditWindow::closingTheDialogWaitsForTheWorker()
{
    QFETCH(bool, titleBar);
    // Bytes at the speed of the line, so that the events take a while.
    SimulatedSite site(SimTransport::UsbBridge, 1.0);
    site.addPlainKeypad(6);
    site.addLockWithEvents(400);
    QVERIFY(site.plugIn());

    // Held by pointer so that the test can destroy the window itself at the end, at a moment it
    // chooses.
    auto window = std::make_unique<MainWindow>();
    // Fills the window with 6 keypad events first. This is the audit that the cancelled lock
    // download must leave untouched.
    downloadThroughWindow(*window, kKeypad);
    QCOMPARE(window->document().events.size(), 6);
    const QByteArray auditBefore = auditBytes(*window, 64);
    // Drops the "Done" of the first download, so that the list can be checked for being empty
    // after the second.
    m_messages.clear();

    ModalDriver driver;
    chooseTarget(driver, 1, QStringLiteral("400"));
    bool dismissed = false;
    driver.expect<DownloadAuditDialog>(
        [&](DownloadAuditDialog *dialog) {
            if (titleBar) {
                // What the window system sends when the title-bar button is pressed.
                QCloseEvent close;
                // Sent to the QWindow, not to the dialog widget, so that it takes the way of a
                // real close request. sendEvent() delivers at once, so the event may live on the
                // stack.
                QCoreApplication::sendEvent(dialog->windowHandle(), &close);
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
            dismissed = true;
        },
        [](DownloadAuditDialog *dialog) {
            // The native window exists only once the dialog has been shown, and the title-bar case
            // needs it, so the handle is checked before the progress.
            return dialog->windowHandle() && dialog->findChild<QProgressBar *>("progressBar")->value() >= 5;
        });
    window->onOstrAuditDl();
    QVERIFY(dismissed);

    // The dialog closed only once the worker had stopped: no request follows.
    const int requests = site.framesTo(1, 0x7E);
    // Gives a worker that is still running time to send more requests; the count compared next
    // would then have grown.
    QTest::qWait(300);
    QCOMPARE(site.framesTo(1, 0x7E), requests);
    QVERIFY2(requests > 10 && requests < 390, qPrintable(QString::number(requests)));
    QVERIFY(m_messages.isEmpty());
    // The cancelled download left the audit shown as it was.
    QCOMPARE(window->document().events.size(), 6);
    QCOMPARE(window->ui->tableWidget->rowCount(), 6);
    QCOMPARE(auditBytes(*window, 64), auditBefore);
    // Destroys the window and then runs the event loop a little longer, so that anything still
    // aimed at it would come up within this test.
    window.reset();
    QTest::qWait(50);
}

// The lock stops answering for good at the fault's exchange.
constexpr int kSilentFromHereOn = 1 << 20;

void TestDownloadAuditWindow::failureShowsItsMessageAndLeavesTheTableEmpty()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    site.addLockWithEvents(30);
    SimFault fault;
    fault.kind = SimFault::DropReply;
    // The fault concerns lock 1 only; exchanges with the box and the keypad go through as usual.
    fault.target = 1;
    fault.nth = 6;
    // 1 << 20 is 1048576 lost replies, far more than the repeats of one download, so asking again
    // never brings the lock back.
    fault.count = kSilentFromHereOn;
    site.installation().addFault(fault);
    QVERIFY(site.plugIn());

    MainWindow window;
    ModalDriver driver;
    chooseTarget(driver, 1, QStringLiteral("0"));
    window.onOstrAuditDl();
    // Exactly one message: the failure is not followed by a "Done" or by a second error.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
    QCOMPARE(m_messages[0].text, QString("No answer from lock"));
    QVERIFY(window.document().events.isEmpty());
    QCOMPARE(window.ui->tableWidget->rowCount(), 0);
}

void TestDownloadAuditWindow::failureKeepsTheAuditShown()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad(6);
    site.addLockWithEvents(30);
    QVERIFY(site.plugIn());

    MainWindow window;
    downloadThroughWindow(window, kKeypad);
    QCOMPARE(window.document().events.size(), 6);
    const QByteArray auditBefore = auditBytes(window, 64);
    // The info block and the keypad name are compared too, since a failed download must not leave
    // half of a new device's data beside the old events.
    const QByteArray infoBefore(reinterpret_cast<const char *>(window.document().deviceInfo.data()), 256);
    const QString keypadName = window.ui->labelKeypadName->text();
    m_messages.clear();

    SimFault fault;
    fault.kind = SimFault::DropReply;
    fault.target = 1;
    fault.nth = 6;
    fault.count = kSilentFromHereOn;
    // Added only now, after the keypad download that supplies the audit to be kept.
    site.installation().addFault(fault);
    ModalDriver driver;
    chooseTarget(driver, 1, QStringLiteral("0"));
    window.onOstrAuditDl();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QString("No answer from lock"));
    QCOMPARE(window.document().events.size(), 6);
    QCOMPARE(window.ui->tableWidget->rowCount(), 6);
    QCOMPARE(auditBytes(window, 64), auditBefore);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(window.document().deviceInfo.data()), 256), infoBefore);
    QCOMPARE(window.ui->labelKeypadName->text(), keypadName);
    // The keypad audit was never saved, so the window has to go on marking it as unsaved after the
    // failed download.
    QVERIFY(window.isWindowModified());
}

void TestDownloadAuditWindow::noInterfaceShowsTheMessageAndNoDialog()
{
    SimulatedBridge noDevices;
    PtySerialPorts noPorts;
    // Both sources are replaced by empty ones, so that a device really attached to the machine
    // running the test cannot appear in the list.
    setUsbBridge(&noDevices);
    setSerialPortProvider(&noPorts);
    MainWindow window;
    ModalDriver driver;
    window.onKelvAuditDl();
    // Runs the event loop briefly, so that a dialog opened late would still be seen by the driver.
    QTest::qWait(20);
    QCOMPARE(driver.seen, QStringList());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
    QCOMPARE(m_messages[0].text, QString("Unable to find any USB interface"));
    QCOMPARE(window.ui->comboBox->count(), 0);
    setUsbBridge(nullptr);
    setSerialPortProvider(nullptr);
}

// The box is on a serial port this user may not open (no device rule, not in its group): the
// interface list shows it, and the download's failure says which device and what to do.
void TestDownloadAuditWindow::refusedPortIsListedAndItsFailureSaysWhatToDo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const RefusedDevice device(dir.filePath(QStringLiteral("dev")), QStringLiteral("ttyUSB0"), 20);
    QVERIFY(device.isValid());
    SimulatedBridge noDevices;
    FakeSerialPorts ports;
    ports.entries = {{device.path(), true, kInterfaceProductId}};
    setUsbBridge(&noDevices);
    SerialPortsInUse inUse(&ports);

    MainWindow window;
    ModalDriver driver;
    chooseTarget(driver, 1, QStringLiteral("0"));
    {
        // Lives only for this block, which holds just the download; the checks after it are
        // outside.
        RefusedAccess refused(device);
        QVERIFY(refused.isActive());
        window.onOstrAuditDl();
    }
    setUsbBridge(nullptr);
    QCOMPARE(window.ui->comboBox->count(), 1);
    // The entry stays in the list although the port cannot be opened, with version 0.0 in place of
    // a real one.
    QCOMPARE(window.ui->comboBox->itemText(0), device.path() + QStringLiteral(" - v0.0"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
    // The second line of the message comes from DeviceAccess for this very path, so the user
    // learns which device is meant.
    QCOMPARE(m_messages[0].text,
             QStringLiteral("Unable to open USB interface\n") + DeviceAccess::hint(device.path()));
    QVERIFY(window.document().events.isEmpty());
}

void TestDownloadAuditWindow::interfaceCheckTakesTheFirstInterface()
{
    // Builds a box with one keypad. The two installations differ in seed and number of events, 7
    // and 3, so the document shows which of them was read. The shared pointer lets the test read
    // the second one's frame log after the bridge has used it.
    auto makeInstallation = [](int events, quint32 seed) {
        auto installation = std::make_shared<SimInstallation>();
        SimTiming timing;
        // No line time and no latency: this test is about which box is asked, not about timing.
        timing.timeScale = 0;
        timing.latencyMs = 0;
        installation->setTiming(timing);
        installation->interfaceBox().firmwareMajor = 1;
        installation->interfaceBox().firmwareMinor = 5;
        SimKeypadSetup keypadSetup;
        keypadSetup.major = 3;
        keypadSetup.events = events;
        keypadSetup.seed = seed;
        addKeypad(*installation, keypadSetup, SimSecrets()).setPlainReadSupported(true);
        return installation;
    };
    auto first = makeInstallation(7, 11);
    auto second = makeInstallation(3, 12);
    SimulatedBridge bridge;
    bridge.addInterface(first);
    bridge.addInterface(second);
    PtySerialPorts noPorts;
    setUsbBridge(&bridge);
    setSerialPortProvider(&noPorts);

    MainWindow window;
    QCOMPARE(window.ui->comboBox->count(), 2);
    // Selects the second interface on purpose: the download goes back to the first one and moves
    // the selection there.
    window.ui->comboBox->setCurrentIndex(1);
    ModalDriver driver;
    chooseTarget(driver, kKeypad, QStringLiteral("0"));
    window.onOstrAuditDl();
    QCOMPARE(window.ui->comboBox->currentIndex(), 0);
    QCOMPARE(window.document().events.size(), 7);
    // The second box was only asked for its version.
    const QVector<SimFrameRecord> secondLog = second->frameLog();
    QVERIFY(!secondLog.isEmpty());
    // Each frame in the second box's log is for the box itself, so its keypad was never addressed.
    // The check before the loop makes sure that there are frames to look at.
    for (const SimFrameRecord &record : secondLog)
        QCOMPARE(record.target, int(SimFault::kInterfaceTarget));
    setUsbBridge(nullptr);
    setSerialPortProvider(nullptr);
}

void TestDownloadAuditWindow::missingCodesStopTheDownload()
{
    SimulatedSite site(SimTransport::UsbBridge);
    SimKeypadSetup keypadSetup;
    keypadSetup.family = 0xE1;
    // The site's codes are not saved into the store here, unlike in eachEntryFillsTheTable().
    site.addKeypad(keypadSetup);
    QVERIFY(site.plugIn());

    MainWindow window;
    ModalDriver driver;
    chooseTarget(driver, kKeypad, QStringLiteral("0"));
    window.onPavoAuditDl();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
    QCOMPARE(m_messages[0].text, QString("Interface codes are not set"));
    // The download stops before it sends the interface a single 0x03 frame.
    QCOMPARE(site.interfaceFrames(0x03), 0);
    QVERIFY(window.document().events.isEmpty());
}

void TestDownloadAuditWindow::cancelledSelectionKeepsTheCurrentAudit()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad(6);
    QVERIFY(site.plugIn());

    MainWindow window;
    downloadThroughWindow(window, kKeypad);
    QCOMPARE(window.document().events.size(), 6);
    const QByteArray auditBefore = auditBytes(window, 64);

    ModalDriver driver;
    driver.expect<SelectLockDialog>([](SelectLockDialog *dialog) {
        dialog->findChild<QPushButton *>("pushButtonCancel")->click();
    });
    window.onKelvAuditDl();
    // Makes sure the selection dialog really opened and was cancelled; otherwise an unchanged
    // audit would prove nothing.
    QVERIFY(driver.allMet());
    QCOMPARE(window.document().events.size(), 6);
    QCOMPARE(window.ui->tableWidget->rowCount(), 6);
    QCOMPARE(auditBytes(window, 64), auditBefore);
}

void TestDownloadAuditWindow::interfaceItemsShowTheVersion()
{
    SimulatedSite site(SimTransport::Serial);
    // Set before the window is built, since the constructor reads the version into the list.
    site.installation().interfaceBox().firmwareMajor = 12;
    site.installation().interfaceBox().firmwareMinor = 0;
    QVERIFY(site.plugIn());
    MainWindow window;
    QCOMPARE(window.ui->comboBox->count(), 1);
    QVERIFY2(window.ui->comboBox->itemText(0).endsWith(" - v12.0"), qPrintable(window.ui->comboBox->itemText(0)));
    // Changed while the window is open, so the new text can come only from the refresh below.
    site.installation().interfaceBox().firmwareMinor = 7;
    site.installation().interfaceBox().firmwareMajor = 0;
    window.on_buttonRefresh_clicked();
    QCOMPARE(window.ui->comboBox->count(), 1);
    QVERIFY(window.ui->comboBox->itemText(0).endsWith(" - v0.7"));
}

void TestDownloadAuditWindow::fileWrittenByTheCommandLineOpensInTheWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath("installation.json");
    QFile configFile(config);
    QVERIFY(configFile.open(QIODevice::WriteOnly));
    configFile.write(R"({"timing": {"timeScale": 0, "latencyMs": 0},
                         "keypad": {"family": "0x15", "firmware": "3.10", "events": 8, "seed": 4},
                         "locks": [{"address": 1, "family": "0x15", "events": 25, "seed": 9}]})");
    // Closing writes out the buffered text, so the child process finds the complete file.
    configFile.close();
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the child's dynamic loader search the directory of the simulated library first. The
    // child gets its own copy of the environment, so this test process keeps its own unchanged.
    environment.insert("LD_LIBRARY_PATH", QFileInfo(QStringLiteral(HALVEX_SIM_DROPIN_PATH)).absolutePath());
    environment.insert("HALVEX_SIM_CONFIG", config);
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    cli.setProcessEnvironment(environment);
    const QString audit = dir.filePath("lock1.aud");
    cli.start(QStringLiteral(HALVEX_CLI_PATH), {"download", "--family", "ostrel", "--target", "1", audit});
    // False if the program did not start or took longer than 60 seconds; the exit code means
    // something only after this.
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);

    // Stands in for the file dialog and returns the path just written. It is taken out again right
    // after the click, so that it does not reach other tests.
    AuditFileDialog::setChooser([audit](QWidget *, AuditFileDialog::Purpose) { return audit; });
    MainWindow window;
    window.on_buttonOpen_clicked();
    AuditFileDialog::setChooser({});
    QVERIFY(m_messages.isEmpty());
    // Generated again from the values in the configuration above: 25 events, seed 9, lock 1. A
    // change in one place has to be made in the other too.
    const AuditEventList expected =
        expectedEvents(deviceEventRecords(generateEvents(25, simNewestEvent(), 9, SimEventSource::Lock)), 1);
    compareEvents(window.document().events, expected);
    QCOMPARE(window.ui->tableWidget->rowCount(), expected.size());
    // windowTitle() returns the text as it was set, with the "[*]" placeholder; Qt replaces it
    // only in the title it displays.
    QVERIFY(window.windowTitle().endsWith("lock1.aud[*]"));
    QVERIFY(!window.isWindowModified());
}

// Creates a QApplication, which the widgets of the window and its dialogs need.
QTEST_MAIN(TestDownloadAuditWindow)
#include "tst_downloadauditwindow.moc"
