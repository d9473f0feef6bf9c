/*
 * Starts an audit or time-lock download from the main window against a simulated keypad and
 * examines the trace file it leaves. Settings are written to the settings file first, then the
 * window is created and runFromWindow answers the dialogs, and afterwards the collected messages
 * and the file's text are checked. The message sink, the code store and the settings file are
 * shared by the whole process, so init and cleanup reset them around every row. The temporary
 * folder lasts for the whole test object, so trace file names matter where one row could see the
 * file of another.
 */
#include "modaldriver.h"
#include "simulatedsite.h"

#include "link/tracesecrets.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "mainwindow.h"
#include "appcore/settingsfile.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One message of an operation, as the sink installed by init receives it.
struct Message
{
    OperationMessages::Kind kind;
    QString text;
    QString statusLine; // what the operation's dialog showed on its status line at that moment
};

// The status line of the progress dialog open now; empty when none is open.
QString statusLineShown()
{
    // Looks for the label by its object name in the visible top-level dialogs. It has to be called
    // from within the message sink: once the operation has returned, its dialog is no longer there
    // to be read.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || !qobject_cast<QDialog *>(widget))
            continue;
        if (auto *label = widget->findChild<QLabel *>(QStringLiteral("labelWaitingDallas")))
            return label->text();
    }
    return QString();
}

void storeTraceSetting(bool on, const QString &fileName)
{
    // The object is local so that its destructor writes the file before the window under test is
    // created.
    QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
    settings.setValue(SettingsKey::LinkTrace, on);
    settings.setValue(SettingsKey::LinkTraceFile, fileName);
}

QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives an empty array, which then fails the checks for expected
    // text.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the operation named by how from the window: the Pavora audit download of all the
// keypad's events (a secure read), or the time-lock download (wrapped reads).
void runFromWindow(MainWindow &window, const QString &how)
{
    // The answers must be registered before the window's slot is called, since the slot returns
    // only when its dialogs are closed and the operation is over.
    ModalDriver driver;
    if (how == QLatin1String("audit")) {
        driver.expect<SelectLockDialog>([](SelectLockDialog *dialog) {
            dialog->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("0"));
            dialog->findChild<QRadioButton *>("radioButtonKeypad")->setChecked(true);
            dialog->findChild<QPushButton *>("pushButtonOk")->click();
        });
        window.onPavoAuditDl();
    } else {
        // Reached for any value other than "audit"; this operation has no selection dialog to
        // answer.
        window.onTimeLock();
    }
}

// The two operations, as rows of the column "how".
void addOperationRows()
{
    // Adds the column as well as the rows, so a _data slot calls it instead of declaring "how"
    // itself.
    QTest::addColumn<QString>("how");
    QTest::newRow("audit download") << "audit";
    QTest::newRow("time-lock download") << "timelocks";
}

} // namespace

// The link trace of the operations started from the window: recorded into the file of the
// setting while it is on, never with a code or key, and never in the way of the operation.
class TestLinkTraceWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void operationAppendsItsFrames_data();
    void operationAppendsItsFrames();
    void nothingIsWrittenWhileOff_data();
    void nothingIsWrittenWhileOff();
    void traceThatCannotBeWrittenLeavesTheOperationRunning_data();
    void traceThatCannotBeWrittenLeavesTheOperationRunning();
    void replyEndSettingReachesTheOperation_data();
    void replyEndSettingReachesTheOperation();

private:
    // A keypad of the family the operation reads: Pavora for the audit, Ostrel for the time locks.
    void setUpSite(SimulatedSite &site, const QString &how);

    QVector<Message> m_messages;
    // Not owned: it points into the store handed over in init and is valid until cleanup replaces
    // that store.
    MemorySecurityCodeStore *m_store = nullptr;
    QTemporaryDir m_folder;
};

void TestLinkTraceWindow::init()
{
    QVERIFY(m_folder.isValid());
    // Removes what an earlier row stored; a ReplyEnd value left behind would change the rows that
    // follow.
    QFile::remove(settingsFilePath());
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        // The status line is read here, while the dialog of the operation is still open.
        m_messages.push_back({kind, text, statusLineShown()});
    });
    auto store = std::make_unique<MemorySecurityCodeStore>();
    // The pointer is taken before the move, after which the local unique_ptr is empty.
    m_store = store.get();
    setSecurityCodeStore(std::move(store));
}

void TestLinkTraceWindow::cleanup()
{
    // The sink captures this object, so it must not stay installed after the test.
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    m_store = nullptr;
    QFile::remove(settingsFilePath());
}

void TestLinkTraceWindow::setUpSite(SimulatedSite &site, const QString &how)
{
    SimKeypadSetup setup;
    setup.family = how == QLatin1String("audit") ? 0xE1 : 0x15;
    setup.events = 9;
    site.addKeypad(setup);
    QVERIFY(site.plugIn());
    QString error;
    // Without the codes of this site in the store, the window's operations would have nothing to
    // open the keypad's protected reads with. It needs init to have set m_store.
    QVERIFY2(m_store->save(site.codes(), &error), qPrintable(error));
}

void TestLinkTraceWindow::operationAppendsItsFrames_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("hiddenRead");
    // The stars stand for bytes hidden in the trace; the pattern proves that the secure read was
    // recorded and its contents masked, not that the read is missing.
    QTest::newRow("audit download") << "audit" << "audit download, target 0x7e" << " B4 ** ";
    QTest::newRow("time-lock download") << "timelocks" << "time-lock download" << " A2 ** ** ** ** **";
}

void TestLinkTraceWindow::operationAppendsItsFrames()
{
    QFETCH(QString, how);
    QFETCH(QString, heading);
    QFETCH(QString, hiddenRead);
    SimulatedSite site(SimTransport::UsbBridge);
    setUpSite(site, how);
    const QString trace = m_folder.filePath(how + QStringLiteral(".txt"));
    const QByteArray earlier("# an earlier visit\n");
    {
        // The inner block closes the file, so its line is on disk before the operation opens the
        // same file to append.
        QFile file(trace);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    storeTraceSetting(true, trace);

    MainWindow window;
    runFromWindow(window, how);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    // A trace that failed would be mentioned on the status line, as the test with the missing
    // folder shows.
    QCOMPARE(m_messages[0].statusLine.contains(QLatin1String("link trace")), false);

    // Appended under the operation's heading, the secure reads hidden.
    const QByteArray text = readFile(trace);
    // The earlier line must still be at the start: the trace is added to the file and does not
    // replace it.
    QVERIFY2(text.startsWith(earlier), text.constData());
    QVERIFY2(text.contains(heading.toUtf8()), text.constData());
    QVERIFY2(traceLinesStartingWith(text, ">") >= 3, text.constData());
    QVERIFY2(traceLinesStartingWith(text, "<") >= 3, text.constData());
    QVERIFY2(text.contains(hiddenRead.toUtf8()), text.constData());
    const QVector<QPair<const char *, QByteArray>> hiddenValues{{"access code", site.secrets.accessCode},
                                                                {"Ostrel identification code", site.secrets.ostrelCode},
                                                                {"other identification code", site.secrets.otherCode},
                                                                {"wrap key", SimKeypadSetup().wrapKey}};
    for (const auto &value : hiddenValues) {
        // An empty answer means the value was not found; otherwise the text names the form in
        // which it shows, which goes into the failure message.
        const QString where = whereSecretShows(text, value.second);
        QVERIFY2(where.isEmpty(), qPrintable(QStringLiteral("%1 as %2").arg(value.first, where)));
    }
}

// ReplyEnd in Settings.ini, which the settings dialog does not show, chooses how the operations
// end replies: at their frame unless it says silence.
void TestLinkTraceWindow::replyEndSettingReachesTheOperation_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("endsAtFrames");
    QTest::newRow("not set") << QString() << true;
    QTest::newRow("frame") << "frame" << true;
    QTest::newRow("silence") << "silence" << false;
    // A value that is not recognised behaves like the missing setting and does not stop the
    // operation.
    QTest::newRow("unknown value") << "quick" << true;
}

void TestLinkTraceWindow::replyEndSettingReachesTheOperation()
{
    QFETCH(QString, setting);
    QFETCH(bool, endsAtFrames);
    SimulatedSite site(SimTransport::UsbBridge);
    setUpSite(site, QStringLiteral("audit"));
    // One file per row is essential. Traces are appended, so in a shared file the " end=frame" of
    // an earlier row would still be found in the row "silence".
    const QString trace = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt"));
    storeTraceSetting(true, trace);
    // The row "not set" leaves the key out of the file altogether, which tests the default.
    if (!setting.isEmpty()) {
        QSettings settings(settingsFilePathForWriting(), QSettings::IniFormat);
        settings.setValue(SettingsKey::ReplyEnd, setting);
    }

    MainWindow window;
    runFromWindow(window, QStringLiteral("audit"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    const QByteArray text = readFile(trace);
    // Some replies end by silence under either setting, so this text appears in every row; only "
    // end=frame" tells the settings apart.
    QVERIFY2(text.contains(" end=silence"), text.constData());
    QVERIFY2(text.contains(" end=frame") == endsAtFrames, text.constData());
}

void TestLinkTraceWindow::nothingIsWrittenWhileOff_data()
{
    addOperationRows();
}

void TestLinkTraceWindow::nothingIsWrittenWhileOff()
{
    QFETCH(QString, how);
    SimulatedSite site(SimTransport::UsbBridge);
    setUpSite(site, how);
    const QString trace = m_folder.filePath(QStringLiteral("off.txt"));
    // A usable file name is stored all the same, so that the switch alone decides that nothing is
    // written.
    storeTraceSetting(false, trace);

    MainWindow window;
    runFromWindow(window, how);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    QVERIFY(!QFile::exists(trace));
}

void TestLinkTraceWindow::traceThatCannotBeWrittenLeavesTheOperationRunning_data()
{
    addOperationRows();
}

void TestLinkTraceWindow::traceThatCannotBeWrittenLeavesTheOperationRunning()
{
    QFETCH(QString, how);
    SimulatedSite site(SimTransport::UsbBridge);
    setUpSite(site, how);
    // The folder "missing" is not created anywhere, and opening a file does not create its parent
    // folders, so the trace cannot be written.
    const QString trace = m_folder.filePath(QStringLiteral("missing/trace.txt"));
    storeTraceSetting(true, trace);

    MainWindow window;
    runFromWindow(window, how);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Information);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
    // The failure is shown on the status line only. The single message remains an ordinary "Done",
    // and the document below is filled from the device.
    QVERIFY2(m_messages[0].statusLine.contains(QLatin1String("The link trace could not be written: ")),
             qPrintable(m_messages[0].statusLine));
    QVERIFY(window.document().fromDevice);
    QVERIFY(!QFile::exists(trace));
}

QTEST_MAIN(TestLinkTraceWindow)
#include "tst_linktracewindow.moc"
