#include "modaldriver.h"
#include "simulatedsite.h"

#include "cli/simulatedcli.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/downloadtldialog.h"
#include "acquire/operationmessages.h"
#include "audit/timelockconfiguration.h"
#include "sim/simprotocol.h"
#include "view/auditfiledialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// Both enums are column types, and Qt Test stores columns as QVariant; the declarations must come
// before the first addColumn or QFETCH.
Q_DECLARE_METATYPE(SimTransport)

using Answer = UnsavedAuditQuestion::Answer;
Q_DECLARE_METATYPE(Answer)

namespace {

constexpr quint8 kKeypad = 0x7E;

// One intercepted message. Tests compare the list's size as well as its entries, so an extra
// message also fails.
struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

SimKeypad &addKeypad(SimulatedSite &site, quint8 family, int major, int minor)
{
    SimKeypadSetup setup;
    setup.family = family;
    setup.major = major;
    setup.minor = minor;
    setup.events = 0;
    return site.addKeypad(setup);
}

// Every text of the six time-lock tables, table by table.
QStringList shownTables(const MainWindow &window)
{
    QStringList texts;
    for (const QTableWidget *table : {window.ui->tableWidgetT1, window.ui->tableWidgetT2, window.ui->tableWidgetT3,
                                      window.ui->tableWidgetCl, window.ui->tableWidgetOp, window.ui->tableWidgetDst}) {
        // The row count leads each table's texts, so a table that gained or lost empty rows still
        // makes the lists differ.
        texts << QStringLiteral("table %1 rows").arg(table->rowCount());
        // A cell without an item is null in Qt and goes in as an empty string, which keeps the
        // texts of later cells in place.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    }
    return texts;
}

// A configuration no simulated keypad holds, to tell whether a run wrote into the document.
audit::TimeLockConfiguration markedConfiguration()
{
    // Fields not filled here keep their constructed values. The format is 1 while the 2.20 keypad
    // used with this mark gives 0, so a run that wrote nothing but the format would be noticed
    // too.
    audit::TimeLockConfiguration marked;
    marked.timeLock1.fill(0x11);
    marked.closingPeriods.fill(0x22);
    marked.dstTable.fill(0x33);
    marked.timeLockFormat = 1;
    return marked;
}

} // namespace

// The time-lock download from the window: the keypad's whole configuration replaces the one shown
// only when the download ends with "Done".
class TestTimeLockWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for each data row.
    void init();
    void cleanup();
    void doneShowsTheKeypadsTables_data();
    void doneShowsTheKeypadsTables();
    void unfinishedRunChangesNothing_data();
    void unfinishedRunChangesNothing();
    void keyAuditGivesWayOnlyWhenAllowed_data();
    void keyAuditGivesWayOnlyWhenAllowed();
    void fileWrittenByTheCommandLineShowsTheSameTables();

private:
    QVector<Message> m_messages;
    QStringList m_questions;
    // Answers handed out in order to the unsaved-audit question.
    QList<Answer> m_answers;
    // Does not own the store: it points into the one passed to setSecurityCodeStore() and has to
    // be set anew whenever that is replaced.
    MemorySecurityCodeStore *m_store = nullptr;
};

void TestTimeLockWindow::init()
{
    m_messages.clear();
    // The sink captures this test object, so it has to be removed again in cleanup().
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    auto store = std::make_unique<MemorySecurityCodeStore>();
    // The pointer is taken before the move, as the unique_ptr is empty afterwards.
    m_store = store.get();
    setSecurityCodeStore(std::move(store));
    m_questions.clear();
    m_answers.clear();
    UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
        m_questions << text;
        // With no answer queued the question is cancelled, so an unexpected one drops nothing, and
        // m_questions shows that it was asked.
        return m_answers.isEmpty() ? Answer::Cancel : m_answers.takeFirst();
    });
}

void TestTimeLockWindow::cleanup()
{
    // Empty functions replace the lambdas that hold this. The store is given up as well, and
    // m_store is cleared so that it does not point to an object that is gone.
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    m_store = nullptr;
}

void TestTimeLockWindow::doneShowsTheKeypadsTables_data()
{
    QTest::addColumn<SimTransport>("transport");
    QTest::addColumn<int>("minor");
    for (SimTransport transport : {SimTransport::UsbBridge, SimTransport::Serial}) {
        // Separate closing and opening blocks, then the pooled layout.
        QTest::addRow("%s 2.20", transportName(transport)) << transport << 20;
        QTest::addRow("%s 2.30", transportName(transport)) << transport << 30;
    }
}

void TestTimeLockWindow::doneShowsTheKeypadsTables()
{
    QFETCH(SimTransport, transport);
    QFETCH(int, minor);
    SimulatedSite site(transport);
    SimKeypad &keypad = addKeypad(site, 0x15, 2, minor);
    QVERIFY(site.plugIn());
    QString error;
    QVERIFY(m_store->save(site.codes(), &error));

    MainWindow window;
    // Starting at 0 makes the 2.30 rows prove that the format 1 checked below came from the
    // download.
    window.document().timeLockFormat = 0;
    // Has to exist before onTimeLock() opens the modal dialog; its list of dialogs seen is checked
    // afterwards.
    ModalDriver driver;
    window.onTimeLock();
    QCOMPARE(driver.seen, QStringList{"DownloadTlDialog"});
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Information);
    QCOMPARE(m_messages[0].text, QString("Done"));
    QVERIFY(m_questions.isEmpty());

    const AuditDocument &document = window.document();
    // Minor 20 gives areas 4 and 5 with format 0, minor 30 gives areas 10 and 11 with format 1.
    const int closingArea = minor >= 29 ? 10 : 4;
    QCOMPARE(int(document.timeLockFormat), minor >= 29 ? 1 : 0);
    const QByteArray weeks = keypad.area(1) + keypad.area(2) + keypad.area(3);
    auto bytes = [](const auto &block) { return QByteArray(reinterpret_cast<const char *>(block.data()), int(block.size())); };
    QCOMPARE(bytes(document.timeLock1) + bytes(document.timeLock2) + bytes(document.timeLock3), weeks);
    QCOMPARE(bytes(document.closingPeriods), keypad.area(quint16(closingArea)));
    QCOMPARE(bytes(document.openingPeriods), keypad.area(quint16(closingArea + 1)));
    // Both versions read the daylight-saving table in full, so it is compared without padding.
    QCOMPARE(bytes(document.dstTable), keypad.area(6));

    // The tables show it, on the page the window turns to.
    QVERIFY(window.ui->tableWidgetT1->rowCount() > 0);
    QVERIFY(window.ui->tableWidgetCl->rowCount() > 0);
    QVERIFY(window.ui->tableWidgetDst->rowCount() > 0);
    QCOMPARE(window.ui->tabWidget->currentWidget(), window.ui->tab_3);
    // Save writes the configuration: it is an unsaved change.
    QVERIFY(window.isWindowModified());
    QVERIFY(document.fromDevice);
}

void TestTimeLockWindow::unfinishedRunChangesNothing_data()
{
    // The message stays empty for the three interrupted rows, where the test expects no message at
    // all.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("message");
    QTest::newRow("reply lost") << "drop" << "No answer from keypad";
    QTest::newRow("identification refused") << "unsupported" << "Communication error";
    QTest::newRow("no codes") << "no codes" << "Interface codes are not set";
    QTest::newRow("cancel") << "cancel" << "";
    QTest::newRow("escape") << "escape" << "";
    QTest::newRow("title-bar button") << "title bar" << "";
}

// As it was, a failed run left the pieces it had read in the document, and a later Save stored a
// mix of two configurations.
void TestTimeLockWindow::unfinishedRunChangesNothing()
{
    QFETCH(QString, how);
    QFETCH(QString, message);
    const bool interrupted = how == "cancel" || how == "escape" || how == "title bar";
    // Bytes at the speed of the line when the run is to be interrupted, so that it takes a while.
    SimulatedSite site(SimTransport::UsbBridge, interrupted ? 1.0 : 0.0);
    SimKeypad &keypad = addKeypad(site, 0x15, 2, 20);
    QVERIFY(site.plugIn());
    QString error;
    QVERIFY(m_store->save(site.codes(), &error));

    MainWindow window;
    // A first run goes through undisturbed and fills the tables, so that there is something on
    // screen the second run could wrongly change.
    ModalDriver first;
    window.onTimeLock();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QString("Done"));
    m_messages.clear();
    const QStringList tablesBefore = shownTables(window);
    // The marks go into the document behind the tables' back: from here on the two differ on
    // purpose. A run that writes to the document destroys the marks, and one that merely redraws
    // changes the tables.
    markedConfiguration().storeIn(window.document());
    // The first download left the window modified; clearing the flag makes a new change visible at
    // the end.
    window.setWindowModified(false);

    SimFault fault;
    fault.target = kKeypad;
    if (how == "no codes") {
        // The codes are gone from the store.
        auto store = std::make_unique<MemorySecurityCodeStore>();
        // The new store is empty, and m_store follows it since the former one is replaced.
        m_store = store.get();
        setSecurityCodeStore(std::move(store));
    } else if (how == "drop") {
        // The identification answers, the wrap key comes, the first piece is lost on both attempts.
        fault.kind = SimFault::DropReply;
        fault.nth = 3;
        fault.count = 2;
        site.installation().addFault(fault);
    } else if (how == "unsupported") {
        // The keypad answers the identification with the unsupported-command reply.
        keypad.setIdentifySupported(false);
    }

    ModalDriver driver;
    bool interruptedOnce = false;
    if (interrupted) {
        // The first function acts on the dialog, the second tells when it is ready for that. The
        // dialog must be far enough into the reads for the interruption to hit a running download.
        driver.expect<DownloadTlDialog>(
            [&](DownloadTlDialog *dialog) {
                if (how == "cancel") {
                    dialog->findChild<QPushButton *>("buttonCancel")->click();
                } else if (how == "escape") {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                } else {
                    // What the window system sends when the title-bar button is pressed.
                    QCloseEvent close;
                    // Sent to the dialog's native window rather than to the widget, which is why
                    // the condition below also asks for windowHandle().
                    QCoreApplication::sendEvent(dialog->windowHandle(), &close);
                }
                interruptedOnce = true;
            },
            [](DownloadTlDialog *dialog) {
                // Into the pieces: the bar moves by about 4 per read.
                return dialog->windowHandle() && dialog->findChild<QProgressBar *>("progressBar")->value() >= 10;
            });
    }
    // The log already holds the frames of the first run, so the second is judged by what is added
    // to this count.
    const int before = site.installation().frameLog().size();
    window.onTimeLock();
    // Shows that the interruption took place; otherwise a download that simply ran to its end
    // could go unnoticed here.
    QCOMPARE(interruptedOnce, interrupted);
    if (interrupted) {
        // The dialog closed only once the worker had stopped: nothing more reaches the keypad.
        const int frames = site.installation().frameLog().size();
        QVERIFY(frames > before);
        // Keeps the event loop turning for a while, so that a worker still at it would add frames
        // or bring up a message.
        QTest::qWait(300);
        QCOMPARE(site.installation().frameLog().size(), frames);
        QVERIFY(m_messages.isEmpty());
    } else {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].kind, OperationMessages::Kind::Critical);
        QCOMPARE(m_messages[0].text, message);
    }
    // Compares every way of not finishing against the same marks, whether or not pieces had been
    // read by then.
    QVERIFY(audit::TimeLockConfiguration::of(window.document()) == markedConfiguration());
    QCOMPARE(shownTables(window), tablesBefore);
    QVERIFY(!window.isWindowModified());
}

void TestTimeLockWindow::keyAuditGivesWayOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("keyAudit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("downloaded");
    QTest::newRow("unsaved key audit, cancel") << true << true << Answer::Cancel << true << false;
    QTest::newRow("unsaved key audit, discard") << true << true << Answer::Discard << true << true;
    // Where no question is expected the answer is Cancel on purpose: were it asked after all, the
    // download would not go ahead and the row would fail.
    QTest::newRow("saved key audit") << true << false << Answer::Cancel << false << true;
    // The time locks join a device audit: nothing of it is dropped, so nothing is asked.
    QTest::newRow("unsaved device audit") << false << true << Answer::Cancel << false << true;
}

void TestTimeLockWindow::keyAuditGivesWayOnlyWhenAllowed()
{
    QFETCH(bool, keyAudit);
    QFETCH(bool, modified);
    QFETCH(Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, downloaded);
    SimulatedSite site(SimTransport::UsbBridge);
    addKeypad(site, 0x15, 2, 20);
    QVERIFY(site.plugIn());
    QString error;
    QVERIFY(m_store->save(site.codes(), &error));

    MainWindow window;
    AuditDocument &document = window.document();
    // fromDevice false stands for a key audit here, true for a device audit.
    document.fromDevice = !keyAudit;
    // An image byte and one event give the audit contents of its own, so that keeping and dropping
    // it can be told apart.
    document.dallasImage.fill(0x5A);
    AuditEvent event;
    event.time = 100000;
    document.events.append(event);
    window.setWindowModified(modified);
    m_answers << answer;

    ModalDriver driver;
    window.onTimeLock();
    QCOMPARE(!m_questions.isEmpty(), asked);
    QCOMPARE(driver.seen.contains("DownloadTlDialog"), downloaded);
    // A refused download must leave the audit as it was: its event, its image, its origin and its
    // unsaved state.
    if (!downloaded) {
        QCOMPARE(document.events.size(), 1);
        QCOMPARE(int(document.dallasImage[0]), 0x5A);
        QVERIFY(!document.fromDevice);
        QVERIFY(window.isWindowModified());
        return;
    }
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QString("Done"));
    QVERIFY(document.fromDevice);
    // A key audit gives way to the keypad's configuration; a device audit keeps its events.
    QCOMPARE(document.events.size(), keyAudit ? 0 : 1);
    QCOMPARE(int(document.dallasImage[0]), keyAudit ? 0 : 0x5A);
    QVERIFY(window.ui->tableWidgetT1->rowCount() > 0);
    QVERIFY(window.isWindowModified());
}

void TestTimeLockWindow::fileWrittenByTheCommandLineShowsTheSameTables()
{
    // The same keypad behind the window and behind the command-line tool.
    SimulatedSite site(SimTransport::UsbBridge);
    // This keypad is read plainly: no codes are put in the store, and "Done" is expected all the
    // same.
    addKeypad(site, 0x15, 3, 2).setPlainReadSupported(true);
    QVERIFY(site.plugIn());
    MainWindow downloaded;
    downloaded.onTimeLock();
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QString("Done"));
    m_messages.clear();

    SimulatedCli cli;
    QVERIFY(cli.isValid());
    // Has to describe the keypad set up above, family 0x15 with firmware 3.02 and no events,
    // because the two simulations are separate and their configurations are compared. The timing
    // values of zero keep the run short.
    QVERIFY(cli.useInstallation(QJsonObject{
        {"timing", QJsonObject{{"timeScale", 0}, {"latencyMs", 0}}},
        {"keypad", QJsonObject{{"family", "0x15"}, {"firmware", "3.02"}, {"events", 0}}}}));
    const QString audit = cli.filePath("timelocks.aud");
    const CliRun result = cli.run({"timelocks", audit});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));

    // Takes the place of the file dialog and returns the path whatever the purpose. It is removed
    // before the next check, since a failing check leaves the function at once and would leave the
    // chooser installed.
    AuditFileDialog::setChooser([audit](QWidget *, AuditFileDialog::Purpose) { return audit; });
    MainWindow opened;
    opened.on_buttonOpen_clicked();
    AuditFileDialog::setChooser({});
    QVERIFY(m_messages.isEmpty());
    // Despite the local variable called audit, the name before :: still finds the namespace, as
    // that lookup passes over variables.
    QVERIFY(audit::TimeLockConfiguration::of(opened.document()) == audit::TimeLockConfiguration::of(downloaded.document()));
    QCOMPARE(shownTables(opened), shownTables(downloaded));
    QVERIFY(opened.ui->tableWidgetT1->rowCount() > 0);
    QVERIFY(opened.ui->tableWidgetDst->rowCount() > 0);
    // No events were written, so the event table is empty, and opening a file does not count as a
    // change.
    QCOMPARE(opened.ui->tableWidget->rowCount(), 0);
    QVERIFY(!opened.isWindowModified());
}

// Widgets are shown here, so the full application is needed, unlike in a test of the download
// alone.
QTEST_MAIN(TestTimeLockWindow)
#include "tst_timelockwindow.moc"
