// The "Archive" page of the window, on both back ends: adding the audit shown (the site asked once
// per device), adding every audit that arrives, a search filling the event table, opening an
// archived audit, Cancel, and a window that never waits for the archive.

#include "archivecontroller.h"
#include "archivesettings.h"
#include "mainwindow.h"
#include "appcore/settingsfile.h"
#include "ui_archivepage.h"
#include "ui_mainwindow.h"

#include "acquire/core/secretstore.h"
#include "acquire/operationmessages.h"
#include "archive/archiveaudits.h"
#include "archive/archivetesting.h"
#include "view/archivepage.h"
#include "view/qchecklist.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

using namespace ArchiveTesting;

namespace {

// Keeps the kind and the text of a message the sink receives, without the parent widget.
struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

// item() gives null for a cell that was never filled. Such a cell reads as empty text, so a
// comparison fails with a readable difference instead of a crash.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestArchiveWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Qt Test calls the function with the _data suffix first and then runs the test once for each
    // row it added, with init() and cleanup() around each run.
    void addAsksTheSiteOncePerDevice_data();
    void addAsksTheSiteOncePerDevice();
    void everyArrivingAuditIsAddedWhenSet_data();
    void everyArrivingAuditIsAddedWhenSet();
    void searchFillsTheEventTable_data();
    void searchFillsTheEventTable();
    void archivedAuditOpensLikeItsFile_data();
    void archivedAuditOpensLikeItsFile();
    void cancelledSearchLeavesTheAuditShown_data();
    void cancelledSearchLeavesTheAuditShown();

private:
    // Chooses a fresh archive of the back end in the settings, and opens it for the test's checks.
    void useFreshArchive(int backend, Archive &archive);
    // Waits until the archive work the window started is over.
    bool waitIdle();

    // Declared before the window, so it is destroyed after it.
    TestArchives m_archives;
    std::unique_ptr<MainWindow> m_window;
    // Belongs to m_window and is set again by useFreshArchive(). After cleanup() has reset the
    // window it must not be used.
    ArchivePage *m_page = nullptr;
    QVector<Message> m_messages;
    QStringList m_siteQuestions;
    // The answer the site question gets. No value stands for a question the user cancelled, which
    // is different from an empty site name.
    std::optional<QString> m_siteAnswer;
};

// Puts the hooks in place before any window exists, since useFreshArchive() builds the window
// later. Each row starts with no messages, no questions asked and no settings file.
void TestArchiveWindow::init()
{
    // Keeps the database password in memory for the test, away from the desktop's own credential
    // store.
    setSecretStore(std::make_unique<MemorySecretStore>());
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.append({kind, text});
    });
    m_messages.clear();
    m_siteQuestions.clear();
    m_siteAnswer = QStringLiteral("Banca Roma");
    // Notes the device asked about and returns m_siteAnswer as it is at the time of the call, so a
    // test can change the answer between two adds.
    ArchiveController::setSiteQuestion([this](QWidget *, const QString &device, const QString &) {
        m_siteQuestions << device;
        return m_siteAnswer;
    });
    QFile::remove(settingsFilePath());
}

// The window goes first, while the hooks are still set, so whatever it reports on its way out
// still reaches them. The hooks capture this object and are then cleared.
void TestArchiveWindow::cleanup()
{
    m_window.reset();
    ArchiveController::setSiteQuestion({});
    OperationMessages::setSink({});
}

// Gives the test its own handle on the archive the window uses, so a test can compare what the
// window shows with what the archive holds.
void TestArchiveWindow::useFreshArchive(int backend, Archive &archive)
{
    ArchiveLocation location;
    QVERIFY(m_archives.openFresh(archive, backend, &location));
    // The location and its password are stored before the window is built, because the window
    // shows the configured address as soon as it exists.
    ArchiveSettings::storeLocation(location);
    // The file back end has no password to store.
    if (backend == Postgres) {
        QString error;
        QVERIFY(secretStore()->write(location.credentialName(), m_archives.password(backend).toUtf8(), &error));
    }
    m_window = std::make_unique<MainWindow>();
    m_page = m_window->archivePage();
    QVERIFY(m_page);
    QCOMPARE(m_page->ui->labelDatabase->text(), location.address());
}

// Processes events while it waits, so results can reach the window. It returns true at once when
// nothing is running and false after 60 seconds, which is why callers wrap it in QVERIFY.
bool TestArchiveWindow::waitIdle()
{
    return QTest::qWaitFor([this] { return !m_page->isBusy(); }, 60000);
}

void TestArchiveWindow::addAsksTheSiteOncePerDevice_data()
{
    addBackendColumn();
    newRow(QStringLiteral("two visits"), Sqlite);
    newRow(QStringLiteral("two visits"), Postgres);
}

// Adds two overlapping audits of one device, then the second one again, then one of another device
// whose site question is cancelled. The tables must then show just the first device with its two
// audits.
void TestArchiveWindow::addAsksTheSiteOncePerDevice()
{
    QFETCH(int, backend);
    Archive archive;
    useFreshArchive(backend, archive);
    const QVector<SimEvent> trail = ArchiveAudits::trail(100);
    // Leaves out the first 40 of 100 events, so this file holds the 60 at positions 40 to 99, all
    // new to an empty archive.
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("first.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(40), 1))));

    m_page->ui->buttonAdd->click();
    // The window goes on while the archive works.
    QVERIFY(m_page->isBusy());
    QVERIFY(waitIdle());
    QCOMPARE(m_siteQuestions, QStringList{QStringLiteral("OS0004101")});
    QCOMPARE(m_page->ui->labelStatus->text(), QStringLiteral("Added to the archive as audit 1: 60 events, 60 of them new."));

    // Holds the events at positions 0 to 69. Positions 40 to 69 are already in the archive from
    // the first file, so 70 - 30 = 40 are new.
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("second.aud"), ArchiveAudits::lockFile("OS0004101", trail.mid(0, 70), 2))));
    m_page->ui->buttonAdd->click();
    QVERIFY(waitIdle());
    // Still one question: the archive already knows the site of this device.
    QCOMPARE(m_siteQuestions.size(), 1);
    QCOMPARE(m_page->ui->labelStatus->text(), QStringLiteral("Added to the archive as audit 2: 70 events, 40 of them new."));
    m_page->ui->buttonAdd->click();
    QVERIFY(waitIdle());
    // Adding the same file twice makes no third audit. The status names the number it was given
    // the first time.
    QCOMPARE(m_page->ui->labelStatus->text(), QStringLiteral("This audit is already in the archive (audit 2)."));

    // A cancelled question adds nothing.
    m_siteAnswer.reset();
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("other.aud"), ArchiveAudits::lockFile("OS0004102", trail))));
    m_page->ui->buttonAdd->click();
    QVERIFY(waitIdle());
    // The second device has no site yet, so it is asked about even though the answer is a cancel.
    QCOMPARE(m_siteQuestions.size(), 2);
    QCOMPARE(m_page->ui->labelStatus->text(), QStringLiteral("The audit was not added to the archive."));

    m_window->ui->tabWidget->setCurrentWidget(m_page);
    QVERIFY(waitIdle());
    QTableWidget *devices = m_page->ui->tableDevices;
    // The cancelled add left no trace of the second device.
    QCOMPARE(devices->rowCount(), 1);
    QCOMPARE(cellText(devices, 0, 0), QStringLiteral("OS0004101"));
    QCOMPARE(cellText(devices, 0, 2), QStringLiteral("Banca Roma"));
    // Two audits, not three, as the repeated add did not count.
    QCOMPARE(cellText(devices, 0, 3), QStringLiteral("2"));
    devices->selectRow(0);
    // Choosing a device fills the audits table from the archive, so the rows are read only after
    // the wait.
    QVERIFY(waitIdle());
    QCOMPARE(m_page->ui->tableAudits->rowCount(), 2);
    QCOMPARE(cellText(m_page->ui->tableAudits, 0, 3), QStringLiteral("File"));
    // Results of adding, and the cancel too, appear on the status label and not as messages.
    QVERIFY(m_messages.isEmpty());
}

void TestArchiveWindow::everyArrivingAuditIsAddedWhenSet_data()
{
    addBackendColumn();
    newRow(QStringLiteral("opened files"), Sqlite);
    newRow(QStringLiteral("opened files"), Postgres);
}

// Checks the same window with automatic adding off and on. The archive is read through the test's
// own handle, so the result does not depend on the page's tables.
void TestArchiveWindow::everyArrivingAuditIsAddedWhenSet()
{
    QFETCH(int, backend);
    Archive archive;
    useFreshArchive(backend, archive);
    const QVector<SimEvent> trail = ArchiveAudits::trail(50);
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("a.aud"), ArchiveAudits::lockFile("OS0004101", trail, 1))));
    QVERIFY(waitIdle());
    QVector<ArchivedDevice> devices;
    QVERIFY(archive.devices(&devices).done());
    // With the setting off, opening a file leaves the archive empty.
    QVERIFY(devices.isEmpty());

    m_page->ui->checkBoxAutoAdd->setChecked(true);
    // Ticking the box stores the setting straight away, with no separate save.
    QVERIFY(ArchiveSettings::autoAdd());
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("b.aud"), ArchiveAudits::lockFile("OS0004101", trail, 2))));
    // Opened without waiting for the previous file, so an audit that arrives while the archive may
    // still be busy must not be lost.
    QVERIFY(m_window->openAuditFile(m_archives.writeFile(QStringLiteral("c.aud"), ArchiveAudits::lockFile("OS0004102", trail, 3))));
    QVERIFY(waitIdle());
    QVERIFY(archive.devices(&devices).done());
    QCOMPARE(devices.size(), 2);
    // One question for each of the two devices added. The file opened while the setting was off
    // asked nothing.
    QCOMPARE(m_siteQuestions.size(), 2);

    m_page->ui->checkBoxAutoAdd->setChecked(false);
    QVERIFY(!ArchiveSettings::autoAdd());
}

void TestArchiveWindow::searchFillsTheEventTable_data()
{
    addBackendColumn();
    newRow(QStringLiteral("user 3"), Sqlite);
    newRow(QStringLiteral("user 3"), Postgres);
}

void TestArchiveWindow::searchFillsTheEventTable()
{
    QFETCH(int, backend);
    Archive archive;
    useFreshArchive(backend, archive);
    ArchiveAddDetails details;
    // The site is given along with the audit here, so the window's question plays no part in this
    // test.
    details.site = QStringLiteral("Banca Roma");
    const QByteArray first = ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(300, 5));
    QCOMPARE(int(archive.add(first, details).status), int(ArchiveAddResult::Status::Added));
    details.site = QStringLiteral("Posta Milano");
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004102", ArchiveAudits::trail(300, 6)), details).status),
             int(ArchiveAddResult::Status::Added));
    ArchiveSearch criteria;
    criteria.users = {3};
    QVector<ArchivedEvent> expected;
    bool truncated = false;
    // Runs the same search directly on the archive to get the expected number, so the test need
    // not know how often user 3 occurs in the trails.
    QVERIFY(archive.search(criteria, &expected, &truncated).done());
    // Makes sure that there are enough hits for the comparisons below to mean something.
    QVERIFY(expected.size() > 5);

    m_page->ui->lineEditUsers->setText(QStringLiteral("3"));
    m_page->ui->buttonSearch->click();
    QVERIFY(waitIdle());
    QTableWidget *table = m_window->ui->tableWidget;
    QCOMPARE(table->rowCount(), expected.size());
    // The [*] is Qt's placeholder for the modified mark. windowTitle() returns it as it was set,
    // so it belongs in the expected text.
    QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral(" - Archive search[*]"));
    QCOMPARE(m_window->ui->labelDlDate->text(), QStringLiteral("Archive search: %1 events").arg(expected.size()));
    // The search was started from the archive page, and its results bring the first tab to the
    // front.
    QCOMPARE(m_window->ui->tabWidget->currentIndex(), 0);
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(cellText(table, row, 3), QStringLiteral("User 03"));
        // Results can come from several devices, so each row names its device with the site in
        // brackets.
        const QString device = cellText(table, row, 1);
        QVERIFY2(device == QLatin1String("OS0004101 (Banca Roma)") || device == QLatin1String("OS0004102 (Posta Milano)"),
                 qPrintable(device));
    }
    // The formats or the language changed: the table is filled again, and still tells the search.
    m_window->refreshTables();
    QCOMPARE(table->rowCount(), expected.size());
    QCOMPARE(m_window->ui->labelDlDate->text(), QStringLiteral("Archive search: %1 events").arg(expected.size()));
    QCOMPARE(cellText(table, 0, 3), QStringLiteral("User 03"));

    // The results are filtered like any audit; they are no audit of their own to save or add.
    m_window->on_buttonSave_clicked();
    m_page->ui->buttonAdd->click();
    QCOMPARE(m_messages.size(), 2);
    for (const Message &message : qAsConst(m_messages))
        QVERIFY2(message.text.contains(QLatin1String("search of the archive")), qPrintable(message.text));

    // A malformed users field searches nothing.
    m_page->ui->lineEditUsers->setText(QStringLiteral("Anna"));
    m_page->ui->buttonSearch->click();
    // The bad text is refused before any archive work starts, so the page is idle without a wait.
    // It gives the third message, and the earlier results stay in the table.
    QVERIFY(!m_page->isBusy());
    QCOMPARE(m_messages.size(), 3);
    QCOMPARE(table->rowCount(), expected.size());
}

void TestArchiveWindow::archivedAuditOpensLikeItsFile_data()
{
    addBackendColumn();
    newRow(QStringLiteral("a lock audit"), Sqlite);
    newRow(QStringLiteral("a lock audit"), Postgres);
}

// Notes the rows of an audit opened from its file, adds it, clears the window and opens the
// archived copy. Both must fill the table with the same rows.
void TestArchiveWindow::archivedAuditOpensLikeItsFile()
{
    QFETCH(int, backend);
    Archive archive;
    useFreshArchive(backend, archive);
    const QString file = m_archives.writeFile(QStringLiteral("lock.aud"), ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(80)));
    QVERIFY(m_window->openAuditFile(file));
    QStringList shown;
    for (int row = 0; row < m_window->ui->tableWidget->rowCount(); ++row)
        shown << cellText(m_window->ui->tableWidget, row, 2) + cellText(m_window->ui->tableWidget, row, 4);
    m_page->ui->buttonAdd->click();
    QVERIFY(waitIdle());
    // Empties the table, so the rows compared at the end can only have come from the archive.
    m_window->on_buttonNew_clicked();
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 0);

    m_window->ui->tabWidget->setCurrentWidget(m_page);
    QVERIFY(waitIdle());
    // The tables depend on each other: the audits appear once a device is selected, and the audit
    // to open is the selected one. Hence the wait after each step that loads something.
    m_page->ui->tableDevices->selectRow(0);
    QVERIFY(waitIdle());
    m_page->ui->tableAudits->selectRow(0);
    m_page->ui->buttonOpenAudit->click();
    QVERIFY(waitIdle());
    // The title names the audit by its archive number instead of a file name.
    QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral(" - archived audit 1[*]"));
    QStringList reopened;
    for (int row = 0; row < m_window->ui->tableWidget->rowCount(); ++row)
        reopened << cellText(m_window->ui->tableWidget, row, 2) + cellText(m_window->ui->tableWidget, row, 4);
    QCOMPARE(reopened, shown);
    QCOMPARE(m_window->ui->labelLockSN->text(), QStringLiteral("OS0004101"));
}

void TestArchiveWindow::cancelledSearchLeavesTheAuditShown_data()
{
    addBackendColumn();
    newRow(QStringLiteral("cancelled at once"), Sqlite);
    newRow(QStringLiteral("cancelled at once"), Postgres);
}

void TestArchiveWindow::cancelledSearchLeavesTheAuditShown()
{
    QFETCH(int, backend);
    Archive archive;
    useFreshArchive(backend, archive);
    // Gives the search 500 events of another device to find. The audit shown has 40, so the row
    // count tells whether results replaced it.
    QCOMPARE(int(archive.add(ArchiveAudits::lockFile("OS0004102", ArchiveAudits::trail(500, 9)), {}).status),
             int(ArchiveAddResult::Status::Added));
    const QString file = m_archives.writeFile(QStringLiteral("lock.aud"), ArchiveAudits::lockFile("OS0004101", ArchiveAudits::trail(40)));
    QVERIFY(m_window->openAuditFile(file));
    const QString title = m_window->windowTitle();

    m_page->ui->buttonSearch->click();
    // The search runs on; the window is free.
    QVERIFY(m_page->isBusy());
    // isHidden() tells the state of the button itself, while isVisible() would also depend on
    // whether the window is shown.
    QVERIFY(!m_page->ui->buttonCancel->isHidden());
    QVERIFY(!m_page->ui->buttonSearch->isEnabled());
    // The test does not return to the event loop between starting the search and cancelling it, so
    // the page handles the cancel before it can handle a result.
    m_page->ui->buttonCancel->click();
    QVERIFY(waitIdle());
    QCOMPARE(m_page->ui->labelStatus->text(), QStringLiteral("Cancelled."));
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 40);
    QCOMPARE(m_window->windowTitle(), title);
    // The page can be used again after a cancel, with the search button back on.
    QVERIFY(m_page->ui->buttonSearch->isEnabled());
}

QTEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
