/*
 * Drives the "Only new events" checkbox of the selection dialog through the main window and checks
 * what the window shows afterwards. A download is prepared by registering answers with a
 * ModalDriver, then the window's slot is called and runs until its dialogs are closed. The audit
 * already in the window, downloaded or opened from a file, is what the next download extends, so
 * the order of downloads and file operations decides whether the checkbox can be used. Stored
 * bytes are compared with the simulated lock's trail, and the frame log tells a joined download
 * from a whole one.
 */
#include "modaldriver.h"
#include "simulatedsite.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/downloadauditdialog.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "audit/auditfile.h"
#include "audit/dallastestimage.h"
#include "audit/deviceevents.h"
#include "view/auditfiledialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// Needed for the transport column of joinedAuditIsShown_data.
Q_DECLARE_METATYPE(SimTransport)

namespace {

constexpr quint8 kKeypad = 0x7E;
constexpr quint8 kNextEvent7E = 0x7E;

struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

// State of the checkbox at the moment the dialog is handled. Both values start as false, so a
// dialog that never appears looks the same as a disabled, unchecked box.
struct Choice
{
    bool enabled = false;
    bool checked = false;
};

QByteArray auditBytes(const MainWindow &window)
{
    // Copies the bytes, so a result taken before a download stays as it was when the document
    // changes.
    return QByteArray(reinterpret_cast<const char *>(window.document().deviceAudit.data()),
                      AuditDocument::kDeviceAuditSize);
}

QByteArray infoBytes(const MainWindow &window)
{
    return QByteArray(reinterpret_cast<const char *>(window.document().deviceInfo.data()),
                      AuditDocument::kDeviceInfoSize);
}

QByteArray storedTrail(const QByteArray &records)
{
    return records + QByteArray(AuditDocument::kDeviceAuditSize - records.size(), '\0');
}

// Chooses the target and all events in the selection dialog, checks "Only new events" when asked
// to, and presses Ok; *seen receives the checkbox as the dialog showed it.
void chooseTarget(ModalDriver &driver, int target, bool onlyNew, Choice *seen = nullptr)
{
    // Captures by value because the handler runs after this function has returned. The pointer
    // seen is copied too, so its target has to live until the dialog has been handled.
    driver.expect<SelectLockDialog>([=](SelectLockDialog *dialog) {
        auto *box = dialog->findChild<QCheckBox *>("checkBoxOnlyNewEvents");
        // Read before anything is changed, so it shows the dialog's own initial state.
        if (seen)
            *seen = {box->isEnabled(), box->isChecked()};
        dialog->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("0"));
        // Lock 1 has the button "radioButtonL1", lock 2 "radioButtonL2"; the keypad has a name of
        // its own.
        const QString radio = target == kKeypad ? QStringLiteral("radioButtonKeypad")
                                                : QStringLiteral("radioButtonL%1").arg(target);
        dialog->findChild<QRadioButton *>(radio)->setChecked(true);
        // The box is only ever checked here. With onlyNew false it stays as the dialog set it, and
        // a download of the whole audit relies on it being unchecked by default.
        if (onlyNew)
            box->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
}

// The checkbox as the selection dialog of the next download shows it; the dialog is cancelled.
Choice onlyNewChoice(MainWindow &window)
{
    Choice seen;
    ModalDriver driver;
    driver.expect<SelectLockDialog>([&seen](SelectLockDialog *dialog) {
        const auto *box = dialog->findChild<QCheckBox *>("checkBoxOnlyNewEvents");
        seen = {box->isEnabled(), box->isChecked()};
        dialog->findChild<QPushButton *>("pushButtonCancel")->click();
    });
    // Returns once the dialog is cancelled, so seen is filled by then and nothing has been
    // downloaded.
    window.onOstrAuditDl();
    return seen;
}

void download(MainWindow &window, int target, bool onlyNew)
{
    ModalDriver driver;
    chooseTarget(driver, target, onlyNew);
    window.onOstrAuditDl();
    // Fails if the selection dialog never came up. In a helper QVERIFY returns from the helper
    // alone, while the failure is recorded for the running test.
    QVERIFY(driver.allMet());
}

void openFile(MainWindow &window, const QString &fileName)
{
    // The chooser supplies the name in place of a dialog and is taken away again at once, so it
    // serves this one operation.
    AuditFileDialog::setChooser([fileName](QWidget *, AuditFileDialog::Purpose) { return fileName; });
    window.on_buttonOpen_clicked();
    AuditFileDialog::setChooser({});
}

void saveFile(MainWindow &window, const QString &fileName)
{
    AuditFileDialog::setChooser([fileName](QWidget *, AuditFileDialog::Purpose) { return fileName; });
    window.on_buttonSave_clicked();
    AuditFileDialog::setChooser({});
}

} // namespace

class TestOnlyNewEventsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void checkboxFollowsTheAuditShown();
    void joinedAuditIsShown_data();
    void joinedAuditIsShown();
    void openedFileIsExtended();
    void uncheckedDownloadsTheWholeAudit();
    void cancelLeavesTheAuditShown();

private:
    QVector<Message> m_messages;
    QTemporaryDir m_dir;
};

// Runs before each row. The store starts without codes, and the question about an unsaved audit is
// answered with Discard, so that opening, New and a second download go on unattended.
void TestOnlyNewEventsWindow::init()
{
    QVERIFY(m_dir.isValid());
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    setSecurityCodeStore(std::make_unique<MemorySecurityCodeStore>());
    UnsavedAuditQuestion::setSink([](QWidget *, const QString &) { return UnsavedAuditQuestion::Answer::Discard; });
}

void TestOnlyNewEventsWindow::cleanup()
{
    // The message sink captures this object, and all of these hooks outlive a single test, so they
    // are taken back here.
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
}

void TestOnlyNewEventsWindow::checkboxFollowsTheAuditShown()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad(6);
    site.addLockWithEvents(10);
    QVERIFY(site.plugIn());
    MainWindow window;

    // A new window has no audit to extend.
    Choice choice = onlyNewChoice(window);
    QVERIFY(!choice.enabled);
    QVERIFY(!choice.checked);

    download(window, 1, false);
    QCOMPARE(window.document().events.size(), 10);
    // The box is offered but not checked: extending is left to the user's choice.
    choice = onlyNewChoice(window);
    QVERIFY(choice.enabled);
    QVERIFY(!choice.checked);
    // Saved for the step after New, which shows that an audit from a file can be extended like a
    // downloaded one.
    const QString deviceFile = m_dir.filePath("lock.aud");
    saveFile(window, deviceFile);

    // Clearing the window takes the option away again.
    window.on_buttonNew_clicked();
    QVERIFY(!onlyNewChoice(window).enabled);

    openFile(window, deviceFile);
    QCOMPARE(window.document().events.size(), 10);
    QVERIFY(onlyNewChoice(window).enabled);

    // A Dallas key's audit cannot be extended from a device.
    auto dallas = std::make_unique<AuditDocument>();
    dallas->fromDevice = false;
    DallasTestImage key;
    key.record(0x41, 1, DallasTestImage::entry(60, 5, 3)).end();
    dallas->dallasImage = key.image();
    const QString dallasFile = m_dir.filePath("key.aud");
    QVERIFY(AuditFile::writeFile(dallasFile, AuditFile::write(*dallas, QString(), 0)));
    openFile(window, dallasFile);
    QCOMPARE(window.document().events.size(), 1);
    QVERIFY(!onlyNewChoice(window).enabled);

    // From a Dallas audit only a whole download is possible; its result comes from a device, so
    // the box is enabled once more.
    download(window, kKeypad, false);
    QCOMPARE(window.document().events.size(), 6);
    QVERIFY(onlyNewChoice(window).enabled);
    // One "Done" for each of the two downloads. The cancelled dialogs and the file operations add
    // no message.
    QVERIFY(m_messages.size() == 2);
}

void TestOnlyNewEventsWindow::joinedAuditIsShown_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::newRow("usb") << SimTransport::UsbBridge;
    QTest::newRow("serial") << SimTransport::Serial;
}

void TestOnlyNewEventsWindow::joinedAuditIsShown()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(40);
    QVERIFY(site.plugIn());
    MainWindow window;
    download(window, 1, false);
    QCOMPARE(window.document().events.size(), 40);
    const QLabel *totals = window.findChild<QLabel *>(QStringLiteral("labelEventTotals"));
    QVERIFY(totals);
    QVERIFY2(totals->text().startsWith(QStringLiteral("Events: 40")), qPrintable(totals->text()));
    // A whole download says nothing of new events, so the text checked further down can only come
    // from the joined one.
    QVERIFY(!totals->text().contains(QStringLiteral("New events")));
    // The earlier audit was taken long ago; the information page must show the new download.
    window.document().deviceInfo[0] = 20;
    window.decodeDeviceInfo(1);
    QVERIFY(window.ui->labelDlDate->text().contains("2020"));
    // Drops the first download's "Done", so that exactly one message is expected from the second.
    m_messages.clear();

    QVERIFY(site.installation().recordEvents(1, 25, 17));
    site.installation().clearFrameLog();
    download(window, 1, true);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    // 25 new events and three confirming ones are 28 records; the first comes without a next-event
    // request, which leaves 27.
    QCOMPARE(site.framesTo(1, kNextEvent7E), 25 + 2);
    QCOMPARE(auditBytes(window), storedTrail(lock.events().records()));
    QCOMPARE(window.document().events.size(), 65);
    // The table has to be rebuilt from the joined audit: 40 earlier and 25 new events.
    QCOMPARE(window.ui->tableWidget->rowCount(), 65);
    // The line under the table counts the events and the new ones among them.
    QVERIFY2(totals->text().startsWith(QStringLiteral("Events: 65")), qPrintable(totals->text()));
    QVERIFY2(totals->text().endsWith(QStringLiteral("New events: 25")), qPrintable(totals->text()));
    const QString year = QString::number(QDate::currentDate().year());
    QVERIFY2(window.ui->labelDlDate->text().contains(year), qPrintable(window.ui->labelDlDate->text()));
    // The joined audit is not in any file yet, so the window has to offer it for saving.
    QVERIFY(window.isWindowModified());
}

// A file saved last month, opened, then only what the lock recorded since.
void TestOnlyNewEventsWindow::openedFileIsExtended()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(30, 2);
    QVERIFY(site.plugIn());
    const QString file = m_dir.filePath("lock2.aud");
    {
        // This window is gone before the events are recorded, so the second one knows the earlier
        // audit from the file alone.
        MainWindow window;
        download(window, 2, false);
        saveFile(window, file);
    }
    QVERIFY(site.installation().recordEvents(2, 12, 4));

    MainWindow window;
    openFile(window, file);
    QCOMPARE(window.document().events.size(), 30);
    m_messages.clear();
    site.installation().clearFrameLog();
    download(window, 2, true);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    // 14 requests prove the join with an audit read from a file; a whole download of the 42 events
    // would make 42.
    QCOMPARE(site.framesTo(2, kNextEvent7E), 12 + 2);
    QCOMPARE(auditBytes(window), storedTrail(lock.events().records()));
    // 30 events from the file and 12 new ones.
    QCOMPARE(window.ui->tableWidget->rowCount(), 42);
    // The events now come from the download: lock 2, no longer the "Lock 1" of every file.
    QCOMPARE(window.document().events.first().source, quint8(2));
    // The file still holds only the 30 earlier events.
    QVERIFY(window.isWindowModified());
}

void TestOnlyNewEventsWindow::uncheckedDownloadsTheWholeAudit()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.addPlainKeypad();
    SimLock &lock = site.addLockWithEvents(30);
    QVERIFY(site.plugIn());
    MainWindow window;
    download(window, 1, false);
    QVERIFY(site.installation().recordEvents(1, 3, 2));
    site.installation().clearFrameLog();
    download(window, 1, false);
    // With an audit to extend at hand, the unchecked box still leads to a whole read: 33 requests
    // for 33 events, where a join would have needed 3 + 2.
    QCOMPARE(site.framesTo(1, kNextEvent7E), 33);
    QCOMPARE(auditBytes(window), storedTrail(lock.events().records()));
}

void TestOnlyNewEventsWindow::cancelLeavesTheAuditShown()
{
    // Bytes at the speed of the line, so that the new events take a while.
    SimulatedSite site(SimTransport::UsbBridge, 1.0);
    site.addPlainKeypad(4);
    site.addLockWithEvents(20);
    QVERIFY(site.plugIn());
    MainWindow window;
    download(window, 1, false);
    QCOMPARE(window.document().events.size(), 20);
    // Bytes, label and row count are noted now, because a cancelled download must leave all of
    // them untouched.
    const QByteArray auditBefore = auditBytes(window);
    const QByteArray infoBefore = infoBytes(window);
    const QString labelBefore = window.ui->labelDlDate->text();
    m_messages.clear();

    QVERIFY(site.installation().recordEvents(1, 400, 3));
    ModalDriver driver;
    // Two dialogs follow each other in one call of the slot, so both answers are registered
    // beforehand: the selection first, then the progress dialog.
    chooseTarget(driver, 1, true);
    bool cancelled = false;
    driver.expect<DownloadAuditDialog>(
        [&cancelled](DownloadAuditDialog *dialog) {
            dialog->findChild<QPushButton *>("buttonCancel")->click();
            cancelled = true;
        },
        [](DownloadAuditDialog *dialog) {
            const QString status = dialog->findChild<QLabel *>("labelWaitingDallas")->text();
            // The second function tells when to act: Cancel is pressed only after at least 10 new
            // events. The prefix has 18 characters, so "New events found: 12" gives 12.
            return status.startsWith("New events found: ") && status.midRef(18).toInt() >= 10;
        });
    window.onOstrAuditDl();
    // Shows that the condition was met while the download was running; otherwise the unchanged
    // audit would prove nothing.
    QVERIFY(cancelled);
    // The first download's 20 requests, then at least the 10 behind the status seen; Cancel lands
    // long before the 400 new events are through.
    const int requests = site.framesTo(1, kNextEvent7E);
    // The frame log was not cleared, so the first download is included. Run to its join, the
    // second would add 400 + 2 requests and reach 422, well above the limit of 410.
    QVERIFY2(requests >= 20 + 10 && requests < 20 + 390, qPrintable(QString::number(requests)));
    // Cancelling is reported neither as "Done" nor as an error.
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(auditBytes(window), auditBefore);
    QCOMPARE(infoBytes(window), infoBefore);
    QCOMPARE(window.ui->labelDlDate->text(), labelBefore);
    QCOMPARE(window.document().events.size(), 20);
    QCOMPARE(window.ui->tableWidget->rowCount(), 20);
    // The audit shown can still be extended.
    QVERIFY(onlyNewChoice(window).enabled);
}

QTEST_MAIN(TestOnlyNewEventsWindow)
#include "tst_onlyneweventswindow.moc"
