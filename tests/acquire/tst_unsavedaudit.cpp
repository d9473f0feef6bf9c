/*
 * Runs the main window against a simulated keypad and lock and checks what becomes of a
 * downloaded, unsaved audit when another action would replace it. init() builds the site, a
 * temporary folder and the window, and puts recorders in place of the question, the file chooser
 * and the messages. A test sets m_answers, m_saveName and m_openName beforehand, calls the
 * window's slots directly, then compares the recorded questions and file dialogs with the
 * document. cleanup() takes it all down, so each data row starts from a new window.
 */
#include "modaldriver.h"
#include "simulatedsite.h"

#include "app/messageboxrecorder.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "view/auditfiledialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Answer = UnsavedAuditQuestion::Answer;
Q_DECLARE_METATYPE(Answer)

namespace {

constexpr quint8 kKeypad = 0x7E;
// The counts differ, so the number of events alone tells which audit is on screen: 6 the keypad's,
// 9 the lock's.
constexpr int kKeypadEvents = 6;
constexpr int kLockEvents = 9;
const QString kQuestion = QStringLiteral("The audit has not been saved. Save it now?");

// Only registers the answer; the dialog appears later, inside the window's call, so this must come
// first and driver must outlive that call. target is captured by value because the handler runs
// after this function has returned. Target 1 picks radioButtonL1, kKeypad picks radioButtonKeypad.
void chooseTarget(ModalDriver &driver, int target)
{
    driver.expect<SelectLockDialog>([target](SelectLockDialog *dialog) {
        dialog->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("0"));
        const QString radio = target == kKeypad ? QStringLiteral("radioButtonKeypad")
                                                : QStringLiteral("radioButtonL%1").arg(target);
        dialog->findChild<QRadioButton *>(radio)->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
}

} // namespace

// An audit downloaded and not saved is never dropped without the question, and only the answer
// decides what happens to it.
class TestUnsavedAudit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void downloadMarksTheAuditUntilSaved();
    void actionsAskBeforeDroppingIt_data();
    void actionsAskBeforeDroppingIt();
    void savedOrOpenedAuditsAreNotAskedAbout();

private:
    // Downloads target through the window, answering the selection dialog.
    void download(int target);
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<SimulatedSite> m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_questions;
    // Taken from the front, one for each question; when the list is empty, the question is
    // answered with Cancel.
    QList<Answer> m_answers;
    // What the chooser returns for Save; an empty name stands for a cancelled dialog.
    QString m_saveName;
    QString m_openName;
    QList<AuditFileDialog::Purpose> m_fileDialogs;
};

void TestUnsavedAudit::init()
{
    OperationMessages::setSink([](OperationMessages::Kind, QWidget *, const QString &) {});
    setSecurityCodeStore(std::make_unique<MemorySecurityCodeStore>());
    m_site = std::make_unique<SimulatedSite>(SimTransport::UsbBridge);
    m_site->addPlainKeypad(kKeypadEvents);
    m_site->addLockWithEvents(kLockEvents);
    QVERIFY(m_site->plugIn());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_questions.clear();
    m_answers.clear();
    m_fileDialogs.clear();
    m_saveName.clear();
    m_openName.clear();
    UnsavedAuditQuestion::setSink([this](QWidget *, const QString &text) {
        m_questions << text;
        // A question that a test did not expect gets Cancel, and its text in m_questions makes the
        // comparison fail.
        return m_answers.isEmpty() ? Answer::Cancel : m_answers.takeFirst();
    });
    AuditFileDialog::setChooser([this](QWidget *, AuditFileDialog::Purpose purpose) {
        m_fileDialogs << purpose;
        return purpose == AuditFileDialog::Purpose::Save ? m_saveName : m_openName;
    });
    m_window = std::make_unique<MainWindow>();
}

void TestUnsavedAudit::cleanup()
{
    // The window goes first, while the site and the sinks it may call still exist. The sinks are
    // cleared next because their lambdas hold this; the folder goes last, with the files saved in
    // it.
    m_window.reset();
    AuditFileDialog::setChooser({});
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    m_site.reset();
    m_dir.reset();
}

// Returns with the audit already in the document: the tests compare the events right after it. It
// checks nothing itself.
void TestUnsavedAudit::download(int target)
{
    ModalDriver driver;
    chooseTarget(driver, target);
    m_window->onOstrAuditDl();
}

void TestUnsavedAudit::downloadMarksTheAuditUntilSaved()
{
    QVERIFY(!m_window->isWindowModified());
    download(1);
    QCOMPARE(m_window->document().events.size(), kLockEvents);
    QVERIFY(m_window->isWindowModified());
    // The placeholder shows the mark as the usual asterisk.
    QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral("[*]"));

    m_saveName = path(QStringLiteral("lock.aud"));
    m_window->on_buttonSave_clicked();
    QVERIFY(!m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral(" - lock.aud[*]"));

    // A failed save keeps the mark.
    download(1);
    QVERIFY(m_window->isWindowModified());
    m_saveName = path(QStringLiteral("no/such/folder/lock.aud"));
    // In place before the click, since the failed save shows a message box; a text sent to the
    // sink from init() would be dropped.
    MessageBoxRecorder boxes;
    m_window->on_buttonSave_clicked();
    QCOMPARE(boxes.boxes.size(), 1);
    QVERIFY(m_window->isWindowModified());
}

// CommandLineFile: an .aud file double-clicked in the file manager while the window runs starts a
// window of its own, but the same rule holds for the file named to this one.
enum class Action { New, Open, CommandLineFile, Download, Close };
Q_DECLARE_METATYPE(Action)

void TestUnsavedAudit::actionsAskBeforeDroppingIt_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<Answer>("answer");
    // The save dialog is cancelled: the audit stays unsaved, so the action stops.
    QTest::addColumn<bool>("saveCancelled");
    QTest::addColumn<bool>("goesOn");
    const struct { const char *name; Action action; } actions[] = {
        {"new", Action::New}, {"open", Action::Open}, {"command-line file", Action::CommandLineFile},
        {"download", Action::Download}, {"close", Action::Close}};
    // Five actions with four rows each, 20 in all. The action goes on after Discard or after a
    // save that got a file name.
    for (const auto &entry : actions) {
        QTest::addRow("%s save", entry.name) << entry.action << Answer::Save << false << true;
        QTest::addRow("%s save cancelled", entry.name) << entry.action << Answer::Save << true << false;
        QTest::addRow("%s discard", entry.name) << entry.action << Answer::Discard << false << true;
        QTest::addRow("%s cancel", entry.name) << entry.action << Answer::Cancel << false << false;
    }
}

void TestUnsavedAudit::actionsAskBeforeDroppingIt()
{
    QFETCH(Action, action);
    QFETCH(Answer, answer);
    QFETCH(bool, saveCancelled);
    QFETCH(bool, goesOn);

    // A saved keypad audit to open, then an unsaved lock audit on screen.
    download(kKeypad);
    m_saveName = path(QStringLiteral("keypad.aud"));
    m_window->on_buttonSave_clicked();
    download(1);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(m_questions.isEmpty());
    // Saving keypad.aud has already recorded a Save dialog; left in the list, it would make the
    // Discard and Cancel rows look as if they had saved.
    m_fileDialogs.clear();
    m_openName = path(QStringLiteral("keypad.aud"));
    m_saveName = saveCancelled ? QString() : path(QStringLiteral("lock.aud"));
    m_answers = {answer};

    ModalDriver driver;
    bool closed = false;
    switch (action) {
    case Action::New:
        m_window->on_buttonNew_clicked();
        break;
    case Action::Open:
        m_window->on_buttonOpen_clicked();
        break;
    case Action::CommandLineFile:
        m_window->openCommandLineFile({QStringLiteral("halvex-audit"), m_openName});
        break;
    case Action::Download:
        // In the rows that stop, this expectation stays unmet, so driver.seen is compared below
        // and allMet() is not asked.
        chooseTarget(driver, kKeypad);
        m_window->onOstrAuditDl();
        break;
    case Action::Close:
        closed = m_window->close();
        break;
    }

    QCOMPARE(m_questions, QStringList{kQuestion});
    const bool saving = answer == Answer::Save;
    QCOMPARE(m_fileDialogs.contains(AuditFileDialog::Purpose::Save), saving);
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("lock.aud"))), saving && !saveCancelled);
    // A file named on the command line is opened without the Open dialog, so only the Open action
    // may show one.
    QCOMPARE(m_fileDialogs.contains(AuditFileDialog::Purpose::Open), action == Action::Open && goesOn);
    if (action == Action::Download)
        QCOMPARE(driver.seen.contains("DownloadAuditDialog"), goesOn);
    QCOMPARE(closed, action == Action::Close && goesOn);

    // New leaves 0 events; Open, the command-line file and Download each bring the keypad's 6; a
    // stopped action and Close leave the lock's 9.
    int events = kLockEvents;
    if (goesOn && action == Action::New)
        events = 0;
    else if (goesOn && (action == Action::Open || action == Action::CommandLineFile || action == Action::Download))
        events = kKeypadEvents;
    QCOMPARE(m_window->document().events.size(), events);
    QCOMPARE(m_window->ui->tableWidget->rowCount(), events);
    // An audit kept stays unsaved (also behind a window closed with Discard); of the audits that
    // replace it, only a new download is unsaved.
    const bool discarded = goesOn && answer == Answer::Discard;
    // Open after Discard gives false, as the file now shown is on disk; Download gives true even
    // after Save, as the mark then belongs to the new audit; Close gives true only after Discard
    // or when stopped.
    const bool unsaved = !goesOn || action == Action::Download || (action == Action::Close && discarded);
    QCOMPARE(m_window->isWindowModified(), unsaved);
}

// No answers are queued, and the one check of m_questions at the end covers New, Open and both
// downloads.
void TestUnsavedAudit::savedOrOpenedAuditsAreNotAskedAbout()
{
    download(kKeypad);
    m_saveName = path(QStringLiteral("keypad.aud"));
    m_window->on_buttonSave_clicked();
    m_window->on_buttonNew_clicked();
    QCOMPARE(m_window->document().events.size(), 0);

    m_openName = m_saveName;
    m_window->on_buttonOpen_clicked();
    QCOMPARE(m_window->document().events.size(), kKeypadEvents);
    QVERIFY(!m_window->isWindowModified());
    download(1);
    QCOMPARE(m_window->document().events.size(), kLockEvents);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(m_questions.isEmpty());
}

QTEST_MAIN(TestUnsavedAudit)
#include "tst_unsavedaudit.moc"
