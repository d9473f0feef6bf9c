// Reading and creating Dallas keys from the window, against the simulated interface's reader.

#include "app/messageboxrecorder.h"
#include "cli/simulatedcli.h"
#include "modaldriver.h"
#include "simulatedsite.h"

#include "acquire/operationmessages.h"
#include "acquire/readdallasdialog.h"
#include "acquire/writedallasdialog.h"
#include "audit/auditfile.h"
#include "audit/dallasaudit.h"
#include "audit/deviceevents.h"
#include "view/auditfiledialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(SimTransport)

namespace {

constexpr quint64 kSerial = 0x0000D0D0CAFE;
const QString kDone = QStringLiteral("Done");
const QString kCommunicationError = QStringLiteral("Communication error");

struct Message
{
    OperationMessages::Kind kind;
    QString text;
    bool operator==(const Message &other) const { return kind == other.kind && text == other.text; }
};

Message information(const QString &text)
{
    return {OperationMessages::Kind::Information, text};
}

Message critical(const QString &text)
{
    return {OperationMessages::Kind::Critical, text};
}

// The audit a key holds, as the window shows it after a read.
SimDallasKey keyWithAudit(int lockEvents, int keypadEvents, quint8 lockNumber = 1)
{
    return auditKey(audit::kDallasPavoraFamily, lockNumber, lockEvents, keypadEvents, kSerial);
}

AuditEventList expectedEvents(const QByteArray &image)
{
    auto document = std::make_unique<AuditDocument>();
    std::copy_n(reinterpret_cast<const quint8 *>(image.constData()), document->dallasImage.size(),
                document->dallasImage.begin());
    audit::decodeDallasAudit(*document);
    audit::mergeEvents(*document);
    audit::refineEvents(*document);
    return document->events;
}

void compareEvents(const AuditEventList &actual, const AuditEventList &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].time, expected[i].time);
        QCOMPARE(actual[i].code, expected[i].code);
        QCOMPARE(actual[i].value, expected[i].value);
        QCOMPARE(actual[i].source, expected[i].source);
    }
}

QByteArray imageOf(const MainWindow &window)
{
    return QByteArray(reinterpret_cast<const char *>(window.document().dallasImage.data()),
                      int(window.document().dallasImage.size()));
}

QStringList tableRow(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// What the window shows of its audit, to see that an operation left it alone.
struct ShownAudit
{
    QByteArray image;
    int events = 0;
    int rows = 0;
    QStringList firstRow;
    QString lockSerial;
    bool modified = false;

    static ShownAudit of(const MainWindow &window)
    {
        return {imageOf(window), window.document().events.size(), window.ui->tableWidget->rowCount(),
                tableRow(window.ui->tableWidget, 0), window.ui->labelLockSN->text(), window.isWindowModified()};
    }
    bool operator==(const ShownAudit &other) const
    {
        return image == other.image && events == other.events && rows == other.rows && firstRow == other.firstRow
               && lockSerial == other.lockSerial && modified == other.modified;
    }
};

bool dialogShows(QDialog *dialog, const QString &text, bool errorIcon)
{
    return dialog->windowHandle() && dialog->findChild<QLabel *>("labelWaitingDallas")->text() == text
           && dialog->findChild<QLabel *>("labelError")->isVisible() == errorIcon
           && dialog->findChild<QProgressBar *>("progressBar")->isVisible() == !errorIcon;
}

int progressOf(QDialog *dialog)
{
    return dialog->findChild<QProgressBar *>("progressBar")->value();
}

QAction *keyMenuEntry(MainWindow &window, const QString &text)
{
    for (QAction *action : window.ui->buttonWriteDallas->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

int keyFrames(SimulatedSite &site, quint8 command)
{
    return site.interfaceFrames(command);
}

} // namespace

class TestDallasKeyWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readShowsTheAuditOfTheKey_data();
    void readShowsTheAuditOfTheKey();
    void keyWithoutAnAuditKeepsTheAuditShown_data();
    void keyWithoutAnAuditKeepsTheAuditShown();
    void waitingShowsItsTextsAndTheErrorIcon();
    void cancelWhileWaitingKeepsTheAudit();
    void cancelDuringThePagesKeepsTheAudit();
    void closingTheDialogWaitsForTheWorker_data();
    void closingTheDialogWaitsForTheWorker();
    void failedReadKeepsTheAudit_data();
    void failedReadKeepsTheAudit();
    void unsavedAuditIsAskedAboutFirst();
    void noInterfaceShowsTheMessageAndNoDialog_data();
    void noInterfaceShowsTheMessageAndNoDialog();
    void createForEachEntry_data();
    void createForEachEntry();
    void answeringNoOpensNoDialog();
    void dialogsHaveTheProgressForm_data();
    void dialogsHaveTheProgressForm();
    void fileReadByTheCommandLineShowsTheSameTable();

private:
    // Opens a Dallas-kind file of an audit key, so that the window shows an audit.
    void openAudit(MainWindow &window);

    QVector<Message> m_messages;
    QStringList m_questions;
    UnsavedAuditQuestion::Answer m_answer = UnsavedAuditQuestion::Answer::Discard;
    QTemporaryDir m_dir;
};

void TestDallasKeyWindow::init()
{
    QVERIFY(m_dir.isValid());
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    m_questions.clear();
    m_answer = UnsavedAuditQuestion::Answer::Discard;
    UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
        m_questions << text;
        return m_answer;
    });
}

void TestDallasKeyWindow::cleanup()
{
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
}

void TestDallasKeyWindow::openAudit(MainWindow &window)
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = false;
    const QByteArray image = auditKey(audit::kDallasKelvraFamily, 1, 30, 4, 99).memory;
    std::copy_n(reinterpret_cast<const quint8 *>(image.constData()), image.size(), document->dallasImage.begin());
    const QString fileName = m_dir.filePath("shown.aud");
    QVERIFY(AuditFile::writeFile(fileName, AuditFile::write(*document, QString(), AuditFile::kSourceNone)));
    AuditFileDialog::setChooser([fileName](QWidget *, AuditFileDialog::Purpose) { return fileName; });
    window.on_buttonOpen_clicked();
    AuditFileDialog::setChooser({});
    QVERIFY(!window.document().events.isEmpty());
}

void TestDallasKeyWindow::readShowsTheAuditOfTheKey_data()
{
    QTest::addColumn<SimTransport>("transport");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial})
        QTest::newRow(transportName(transport)) << transport;
}

void TestDallasKeyWindow::readShowsTheAuditOfTheKey()
{
    QFETCH(SimTransport, transport);
    SimulatedSite site(transport);
    const SimDallasKey key = keyWithAudit(80, 12, 2);
    site.installation().insertKey(key);
    QVERIFY(site.plugIn());

    MainWindow window;
    MessageBoxRecorder boxes;
    ModalDriver driver;
    window.ui->toolButton_2->click();
    QCOMPARE(driver.seen, QStringList{"ReadDallasDialog"});
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(keyFrames(site, 0x04), 256);

    QVERIFY(!window.document().fromDevice);
    QCOMPARE(imageOf(window), key.memory);
    const AuditEventList expected = expectedEvents(key.memory);
    QVERIFY(expected.size() >= 80);
    compareEvents(window.document().events, expected);
    QCOMPARE(window.ui->tableWidget->rowCount(), expected.size());
    QCOMPARE(window.ui->labelLockSN->text(), QStringLiteral("PV0000002"));
    QVERIFY(window.ui->labelDlDate->text().startsWith("Download time and date: "));
    // An audit from a key is unsaved until it is saved.
    QVERIFY(window.isWindowModified());
}

void TestDallasKeyWindow::keyWithoutAnAuditKeepsTheAuditShown_data()
{
    QTest::addColumn<int>("lockFamily");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    const int empty = int(QMessageBox::Information);
    const int error = int(QMessageBox::Critical);
    const QString emptyText = QStringLiteral("The Dallas audit key is empty");
    const QString errorText = QStringLiteral("Dallas key data error");
    // A prepared key that no lock has written yet, and one whose header names no known lock.
    QTest::newRow("blank key") << int(audit::kDallasKelvraFamily) << false << empty << emptyText;
    QTest::newRow("blank key, audit unsaved") << int(audit::kDallasKelvraFamily) << true << empty << emptyText;
    QTest::newRow("unknown lock family") << 0x42 << false << error << errorText;
    QTest::newRow("unknown lock family, audit unsaved") << 0x42 << true << error << errorText;
}

// A key that holds no audit says why, and the window goes on showing the audit it showed: the
// technician may well have read the wrong key.
void TestDallasKeyWindow::keyWithoutAnAuditKeepsTheAuditShown()
{
    QFETCH(int, lockFamily);
    QFETCH(bool, unsaved);
    QFETCH(int, icon);
    QFETCH(QString, message);
    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(blankAuditKey(quint8(lockFamily), 1, kSerial));
    QVERIFY(site.plugIn());

    MainWindow window;
    openAudit(window);
    if (unsaved)
        window.setWindowModified(true);
    const ShownAudit before = ShownAudit::of(window);
    const QString title = window.windowTitle();
    MessageBoxRecorder boxes;
    window.on_toolButton_2_clicked();
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(int(boxes.boxes[0].icon), icon);
    QCOMPARE(boxes.boxes[0].text, message);
    QVERIFY(ShownAudit::of(window) == before);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(m_questions.size(), unsaved ? 1 : 0);
}

void TestDallasKeyWindow::waitingShowsItsTextsAndTheErrorIcon()
{
    SimulatedSite site(SimTransport::Serial);
    QVERIFY(site.plugIn());
    const SimDallasKey key = keyWithAudit(20, 0);

    MainWindow window;
    ModalDriver driver;
    QStringList seen;
    // No key: the busy bar under "Waiting for Dallas key..."; a technician puts in a key of
    // another family.
    driver.expect<ReadDallasDialog>(
        [&](ReadDallasDialog *dialog) {
            seen << "waiting";
            QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->maximum(), 0);
            site.installation().insertKey(SimDallasKey::make(0x01, 5));
        },
        [&](ReadDallasDialog *dialog) {
            return site.installation().keyQueries() >= 2 && dialogShows(dialog, "Waiting for Dallas key...", false);
        });
    // The key is refused with the error icon; it is swapped for an audit key.
    driver.expect<ReadDallasDialog>(
        [&](ReadDallasDialog *) {
            seen << "not valid";
            site.installation().insertKey(key);
        },
        [](ReadDallasDialog *dialog) { return dialogShows(dialog, "Dallas key not valid", true); });
    // The bar is back, counting.
    driver.expect<ReadDallasDialog>(
        [&](ReadDallasDialog *dialog) {
            seen << "reading";
            QCOMPARE(dialog->findChild<QProgressBar *>("progressBar")->maximum(), 100);
        },
        [](ReadDallasDialog *dialog) {
            return dialogShows(dialog, "Reading Dallas key...", false) && progressOf(dialog) >= 1;
        });
    window.on_toolButton_2_clicked();
    QCOMPARE(seen, (QStringList{"waiting", "not valid", "reading"}));
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});
    QCOMPARE(imageOf(window), key.memory);
}

void TestDallasKeyWindow::cancelWhileWaitingKeepsTheAudit()
{
    SimulatedSite site(SimTransport::UsbBridge);
    QVERIFY(site.plugIn());

    MainWindow window;
    openAudit(window);
    const ShownAudit before = ShownAudit::of(window);
    ModalDriver driver;
    driver.expect<ReadDallasDialog>(
        [](ReadDallasDialog *dialog) { dialog->findChild<QPushButton *>("buttonCancel")->click(); },
        [&](ReadDallasDialog *) { return site.installation().keyQueries() >= 3; });
    window.on_toolButton_2_clicked();
    QVERIFY(driver.allMet());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(ShownAudit::of(window) == before);
    // The dialog closed once the worker had stopped asking.
    const int queries = site.installation().keyQueries();
    QTest::qWait(200);
    QCOMPARE(site.installation().keyQueries(), queries);
}

void TestDallasKeyWindow::cancelDuringThePagesKeepsTheAudit()
{
    // At the line's own speed, so that the pages take seconds and Cancel comes among them.
    SimulatedSite site(SimTransport::UsbBridge, kLineSpeed);
    site.installation().insertKey(keyWithAudit(300, 20));
    QVERIFY(site.plugIn());

    MainWindow window;
    openAudit(window);
    const ShownAudit before = ShownAudit::of(window);
    ModalDriver driver;
    driver.expect<ReadDallasDialog>(
        [](ReadDallasDialog *dialog) { dialog->findChild<QPushButton *>("buttonCancel")->click(); },
        [](ReadDallasDialog *dialog) { return progressOf(dialog) >= 5; });
    window.on_toolButton_2_clicked();
    QVERIFY(driver.allMet());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(ShownAudit::of(window) == before);
    const int pages = keyFrames(site, 0x04);
    QVERIFY2(pages > 12 && pages < 250, qPrintable(QString::number(pages)));
}

void TestDallasKeyWindow::closingTheDialogWaitsForTheWorker_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("read, escape") << false << false;
    QTest::newRow("read, title-bar button") << false << true;
    QTest::newRow("create, escape") << true << false;
    QTest::newRow("create, title-bar button") << true << true;
}

// Escape and the title-bar button only ask the worker to stop; the dialog closes after it, and the
// window may then go at once.
void TestDallasKeyWindow::closingTheDialogWaitsForTheWorker()
{
    QFETCH(bool, create);
    QFETCH(bool, titleBar);
    SimulatedSite site(SimTransport::UsbBridge, kLineSpeed);
    const SimDallasKey key = keyWithAudit(300, 20);
    site.installation().insertKey(key);
    QVERIFY(site.plugIn());

    auto window = std::make_unique<MainWindow>();
    openAudit(*window);
    const ShownAudit before = ShownAudit::of(*window);
    ModalDriver driver;
    bool dismissed = false;
    const auto dismiss = [&](QDialog *dialog) {
        if (titleBar) {
            // What the window system sends when the title-bar button is pressed.
            QCloseEvent close;
            QCoreApplication::sendEvent(dialog->windowHandle(), &close);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        dismissed = true;
    };
    const auto underWay = [](QDialog *dialog) { return dialog->windowHandle() && progressOf(dialog) >= 5; };
    MessageBoxRecorder boxes;
    boxes.answerYes = true;
    if (create) {
        driver.expect<WriteDallasDialog>(dismiss, underWay);
        keyMenuEntry(*window, "Pavora - Lock 2")->trigger();
    } else {
        driver.expect<ReadDallasDialog>(dismiss, underWay);
        window->on_toolButton_2_clicked();
    }
    QVERIFY(dismissed);

    const quint8 command = create ? 0x05 : 0x04;
    const int pages = keyFrames(site, command);
    QTest::qWait(300);
    QCOMPARE(keyFrames(site, command), pages);
    QVERIFY2(pages > 12 && pages < 250, qPrintable(QString::number(pages)));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(ShownAudit::of(*window) == before);
    if (create) {
        // The pages written so far went onto the key; the rest of it is as it was.
        const QByteArray memory = site.installation().key()->memory;
        const QByteArray blank = blankDallasImage(audit::kDallasPavoraFamily, 2);
        QCOMPARE(memory.left(pages * 32), blank.left(pages * 32));
        QCOMPARE(memory.mid(pages * 32), key.memory.mid(pages * 32));
    }
    window.reset();
    QTest::qWait(50);
}

void TestDallasKeyWindow::failedReadKeepsTheAudit_data()
{
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("byteIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pagesAsked");
    // Exchanges with the box from the click on: the version query of the interface check, the key
    // query, then one per page. The fourth page's reply is short both times it is asked for; the
    // key is pulled out before the fourth page read.
    QTest::newRow("page reply one byte short twice") << int(SimFault::TruncateReply) << 6 << 33 << 2 << 5;
    QTest::newRow("key pulled out") << int(SimFault::RemoveKeyWhileRead) << 4 << 0 << 1 << 4;
}

void TestDallasKeyWindow::failedReadKeepsTheAudit()
{
    QFETCH(int, faultKind);
    QFETCH(int, nth);
    QFETCH(int, byteIndex);
    QFETCH(int, count);
    QFETCH(int, pagesAsked);
    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(keyWithAudit(300, 20));
    QVERIFY(site.plugIn());

    MainWindow window;
    openAudit(window);
    const ShownAudit before = ShownAudit::of(window);
    SimFault fault;
    fault.kind = SimFault::Kind(faultKind);
    fault.target = SimFault::kInterfaceTarget;
    fault.nth = nth;
    fault.byteIndex = byteIndex;
    fault.count = count;
    site.installation().addFault(fault);
    window.on_toolButton_2_clicked();
    QCOMPARE(m_messages, QVector<Message>{critical(kCommunicationError)});
    QCOMPARE(keyFrames(site, 0x04), pagesAsked);
    QVERIFY(ShownAudit::of(window) == before);
}

void TestDallasKeyWindow::unsavedAuditIsAskedAboutFirst()
{
    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(keyWithAudit(40, 5));
    QVERIFY(site.plugIn());

    MainWindow window;
    window.on_toolButton_2_clicked();
    QVERIFY(window.isWindowModified());
    QVERIFY(m_questions.isEmpty());
    const ShownAudit before = ShownAudit::of(window);
    const int queries = site.installation().keyQueries();

    // Cancel: the read does not begin.
    m_answer = UnsavedAuditQuestion::Answer::Cancel;
    ModalDriver driver;
    window.on_toolButton_2_clicked();
    QCOMPARE(m_questions, QStringList{"The audit has not been saved. Save it now?"});
    QCOMPARE(driver.seen, QStringList());
    QCOMPARE(site.installation().keyQueries(), queries);
    QVERIFY(ShownAudit::of(window) == before);

    // Creating a key drops nothing, so it asks nothing.
    MessageBoxRecorder boxes;
    keyMenuEntry(window, "Kelvra")->trigger();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(ShownAudit::of(window) == before);
}

void TestDallasKeyWindow::noInterfaceShowsTheMessageAndNoDialog_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("read") << QString();
    QTest::newRow("create") << "Pavora - Lock 1";
}

void TestDallasKeyWindow::noInterfaceShowsTheMessageAndNoDialog()
{
    QFETCH(QString, entry);
    SimulatedBridge noDevices;
    PtySerialPorts noPorts;
    setUsbBridge(&noDevices);
    setSerialPortProvider(&noPorts);
    {
        MainWindow window;
        ModalDriver driver;
        MessageBoxRecorder boxes;
        if (entry.isEmpty())
            window.on_toolButton_2_clicked();
        else
            keyMenuEntry(window, entry)->trigger();
        QTest::qWait(20);
        QCOMPARE(driver.seen, QStringList());
        QCOMPARE(m_messages, QVector<Message>{critical("Unable to find any USB interface")});
        // Not even the warning before a key is overwritten.
        QVERIFY(boxes.boxes.isEmpty());
    }
    setUsbBridge(nullptr);
    setSerialPortProvider(nullptr);
}

void TestDallasKeyWindow::createForEachEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("familyCode");
    QTest::addColumn<int>("lockNumber");
    QTest::addColumn<bool>("readBack");
    QTest::newRow("Pavora - Lock 1") << "Pavora - Lock 1" << 0x01 << 1 << false;
    QTest::newRow("Pavora - Lock 2") << "Pavora - Lock 2" << 0x01 << 2 << false;
    QTest::newRow("Kelvra") << "Kelvra" << 0x21 << 1 << true;
}

void TestDallasKeyWindow::createForEachEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, familyCode);
    QFETCH(int, lockNumber);
    QFETCH(bool, readBack);
    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(keyWithAudit(500, 50));
    QVERIFY(site.plugIn());

    MainWindow window;
    openAudit(window);
    window.setWindowModified(true);
    const ShownAudit before = ShownAudit::of(window);
    MessageBoxRecorder boxes;
    boxes.answerYes = true;
    ModalDriver driver;
    keyMenuEntry(window, entry)->trigger();
    QVERIFY(driver.seen.contains("WriteDallasDialog"));
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(boxes.boxes[0].title, QStringLiteral("Quorvane Halvex Audit"));
    QCOMPARE(boxes.boxes[0].text,
             QStringLiteral("Warning: this operation will delete all data in Dallas key. Do you want to proceed?"));
    QCOMPARE(boxes.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});
    // Creating a key never touches the audit shown, nor asks about it.
    QVERIFY(ShownAudit::of(window) == before);
    QVERIFY(m_questions.isEmpty());

    // The key holds the header naming the lock, and nothing after block 0.
    const QByteArray memory = site.installation().key()->memory;
    QCOMPARE(memory.left(13), QByteArray("AUDT") + char(familyCode) + QByteArray::fromHex("010020")
                                  + memory.mid(8, 2) + QByteArray::fromHex("01") + char(lockNumber)
                                  + QByteArray::fromHex("03"));
    QCOMPARE(memory, blankDallasImage(quint8(familyCode), quint8(lockNumber)));
    QCOMPARE(keyFrames(site, 0x05), 256);

    if (!readBack)
        return;
    // Read back at once, it is a key no lock has written yet.
    m_messages.clear();
    window.on_toolButton_2_clicked();
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});
    QCOMPARE(boxes.boxes.size(), 2);
    QCOMPARE(boxes.boxes[1].text, QStringLiteral("The Dallas audit key is empty"));
}

void TestDallasKeyWindow::answeringNoOpensNoDialog()
{
    SimulatedSite site(SimTransport::UsbBridge);
    const SimDallasKey key = keyWithAudit(50, 5);
    site.installation().insertKey(key);
    QVERIFY(site.plugIn());

    MainWindow window;
    MessageBoxRecorder boxes;
    ModalDriver driver;
    keyMenuEntry(window, "Pavora - Lock 1")->trigger();
    QTest::qWait(20);
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(!driver.seen.contains("WriteDallasDialog"));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(keyFrames(site, 0x06), 0);
    QCOMPARE(site.installation().key()->memory, key.memory);
}

void TestDallasKeyWindow::dialogsHaveTheProgressForm_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("read") << false;
    QTest::newRow("create") << true;
}

void TestDallasKeyWindow::dialogsHaveTheProgressForm()
{
    QFETCH(bool, create);
    SimulatedSite site(SimTransport::UsbBridge);
    QVERIFY(site.plugIn());
    DeviceLinkList links;
    enumerateInterfaces(links);
    QCOMPARE(int(links.size()), 1);

    QWidget parent;
    bool success = true;
    std::unique_ptr<QDialog> dialog;
    if (create)
        dialog = std::make_unique<WriteDallasDialog>(&parent, links.front(), audit::buildDallasKeyImage(0x01, 1));
    else
        dialog = std::make_unique<ReadDallasDialog>(&parent, links.front(), 256, &success);
    // The read dialog starts with the window's flag cleared; the write dialog has none.
    QVERIFY(create || !success);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Quorvane Halvex Audit"));
    QCOMPARE(dialog->minimumSize(), QSize(420, 160));
    QCOMPARE(dialog->maximumSize(), QSize(420, 160));
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog->findChild<QLabel *>("labelWaitingDallas")->text(), QStringLiteral("Waiting for Dallas key..."));
    auto *bar = dialog->findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(bar->alignment() & Qt::AlignHCenter);
    auto *cancel = dialog->findChild<QPushButton *>("buttonCancel");
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancel->minimumSize(), QSize(75, 25));
    QCOMPARE(cancel->maximumSize(), QSize(75, 25));

    ModalDriver driver;
    driver.expect<QDialog>(
        [](QDialog *shown) {
            QVERIFY(shown->findChild<QProgressBar *>("progressBar")->isVisible());
            QVERIFY(!shown->findChild<QLabel *>("labelError")->isVisible());
            shown->findChild<QPushButton *>("buttonCancel")->click();
        },
        [&](QDialog *) { return site.installation().keyQueries() >= 2; });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(create || !success);
}

// A key read by the command-line tool and the same key read by the window show the same table.
void TestDallasKeyWindow::fileReadByTheCommandLineShowsTheSameTable()
{
    SimulatedCli cli;
    QVERIFY(cli.isValid());
    QVERIFY(cli.useInstallation(QJsonObject{
        {"timing", QJsonObject{{"timeScale", 0}, {"latencyMs", 0}}},
        {"key", QJsonObject{{"content", "audit"}, {"lockFamily", "0x01"}, {"lock", 2}, {"events", 70},
                            {"keypadEvents", 9}, {"serial", 1234}}}}));
    const QString audit = cli.filePath("key.aud");
    const CliRun result = cli.run({"dallas-read", audit});
    QCOMPARE(result.exitCode, 0);

    SimulatedSite site(SimTransport::UsbBridge);
    site.installation().insertKey(auditKey(0x01, 2, 70, 9, 1234));
    QVERIFY(site.plugIn());
    MainWindow read;
    read.on_toolButton_2_clicked();
    QCOMPARE(m_messages, QVector<Message>{information(kDone)});

    AuditFileDialog::setChooser([audit](QWidget *, AuditFileDialog::Purpose) { return audit; });
    MainWindow opened;
    opened.on_buttonOpen_clicked();
    AuditFileDialog::setChooser({});
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(imageOf(opened), imageOf(read));
    QCOMPARE(opened.ui->labelDlDate->text(), read.ui->labelDlDate->text());
    QVERIFY(opened.ui->tableWidget->rowCount() > 70);
    QCOMPARE(opened.ui->tableWidget->rowCount(), read.ui->tableWidget->rowCount());
    for (int row = 0; row < read.ui->tableWidget->rowCount(); ++row)
        QCOMPARE(tableRow(opened.ui->tableWidget, row), tableRow(read.ui->tableWidget, row));
}

QTEST_MAIN(TestDallasKeyWindow)
#include "tst_dallaskeywindow.moc"
