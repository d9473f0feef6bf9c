/*
 * Checks that markup arriving in an audit is displayed literally and that opening a FIFO ends in a
 * message instead of a wait. The file chooser is replaced by one that returns m_chosen, so a test
 * sets that path and then calls the button slots directly. The two text tests fill the window's
 * document, then save it, empty the window and open the file again, so the labels are checked
 * after a full round trip. The FIFO test runs a second thread beside the window, which ends a
 * blocked open.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "audit/dallastestimage.h"
#include "audit/deviceauditbytes.h"
#include "messageboxrecorder.h"
#include "view/auditfiledialog.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// What the window takes from files and devices: shown as plain text, and only from regular files.
class TestMainWindowOutsideText : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void identificationTextsShowAsPlainText();
    void storedLabelShowsAsPlainText();
    void openRefusesAFifo();

private:
    void saveAndOpen(const QString &name);
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_chosen;
};

// Each test gets its own folder and window. m_chosen is not reset here, so a test has to set it
// before it calls a slot that asks for a file; the chooser reads it at that moment.
void TestMainWindowOutsideText::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<MainWindow>();
    AuditFileDialog::setChooser([this](QWidget *, AuditFileDialog::Purpose) { return m_chosen; });
}

void TestMainWindowOutsideText::cleanup()
{
    AuditFileDialog::setChooser({});
    m_window.reset();
    m_dir.reset();
}

// One path answers both dialogs. New comes between them so that the window is emptied before the
// file just written is read back.
void TestMainWindowOutsideText::saveAndOpen(const QString &name)
{
    m_chosen = m_dir->filePath(name);
    m_window->on_buttonSave_clicked();
    m_window->on_buttonNew_clicked();
    m_window->on_buttonOpen_clicked();
}

// A keypad or lock that calls itself "<b>...</b>" shows exactly that, markup and all.
void TestMainWindowOutsideText::identificationTextsShowAsPlainText()
{
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    DeviceAuditBytes::putRecord(document, 0, QByteArray::fromHex("0F03150E05090503"));
    // The name expected below is the nine characters before the first space. The description is
    // the eight characters from offset 15, "<i>DES</", which is why it stops inside its closing
    // tag.
    DeviceAuditBytes::putInfo(document, QByteArray::fromHex("15030E0E0509"),
                              "<b>KP</b> v1.23<i>DES</i> 2021");
    m_window->decodeDeviceInfo(KEYPAD_ADDRESS);
    m_window->decodeDeviceEvents(KEYPAD_ADDRESS);
    m_window->mergeEvents();
    m_window->refineEvents();
    m_window->fillEventTable();
    saveAndOpen(QStringLiteral("markup.aud"));

    QCOMPARE(label("labelKeypadName")->text(), QStringLiteral("<b>KP</b>"));
    QCOMPARE(label("labelKeypadDescription")->text(), QStringLiteral("<i>DES</"));
    // The format is checked on labels this audit does not fill as well. A QLabel left at its
    // default format guesses from the text and would render markup as rich text.
    for (const char *name : {"labelDlDate", "labelKeypadName", "labelKeypadVersion", "labelKeypadDate",
                             "labelKeypadDescription", "labelLockName", "labelLockSN", "labelLockVersion",
                             "labelTD", "labelOW"}) {
        QVERIFY2(label(name), name);
        QCOMPARE(label(name)->textFormat(), Qt::PlainText);
    }
}

// A Dallas key without a date keeps the label the file was saved with; markup in it stays text.
void TestMainWindowOutsideText::storedLabelShowsAsPlainText()
{
    MessageBoxRecorder boxes;
    AuditDocument &document = m_window->document();
    document.fromDevice = false;
    DallasTestImage key;
    key.record(0x41, 1, DallasTestImage::entry(60, 5, 3)).end();
    document.dallasImage = key.image();
    // The markup is set on the label itself, because this image has no date to make a text from;
    // saving takes it into the file.
    m_window->ui->labelDlDate->setText(QStringLiteral("<h1>big</h1>"));
    saveAndOpen(QStringLiteral("label.aud"));
    QCOMPARE(boxes.boxes.size(), 0);
    QCOMPARE(label("labelDlDate")->text(), QStringLiteral("<h1>big</h1>"));
    QCOMPARE(label("labelDlDate")->textFormat(), Qt::PlainText);
}

// A FIFO chosen in the open dialog is refused at once. Should the window block on it after all, a
// writer is attached after a while so that the test fails instead of hanging.
void TestMainWindowOutsideText::openRefusesAFifo()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are a POSIX notion");
#else
    MessageBoxRecorder boxes;
    m_chosen = m_dir->filePath(QStringLiteral("pipe.aud"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_chosen).constData(), 0600), 0);
    // Encoded before the thread starts, so the thread reads only this constant and the two
    // atomics.
    const QByteArray path = QFile::encodeName(m_chosen);
    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    // Waits up to 1000 steps of 10 ms, about ten seconds, and leaves early once done is set. After
    // that it tries to attach a writer. With O_NONBLOCK, opening a FIFO for writing fails while
    // nobody has it open for reading, so a success means that the window is sitting on it. Closing
    // the writer then gives the reader an end of file.
    std::thread rescuer([&] {
        for (int waited = 0; waited < 10000 && !done; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done) {
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                rescued = true;
                ::close(writer);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    m_window->on_buttonOpen_clicked();
    // Set before the join, or the thread would go on trying for a writer. After the join, rescued
    // can no longer change and the locals the thread refers to may go.
    done = true;
    rescuer.join();
    QVERIFY(!rescued);
    QCOMPARE(boxes.boxes.size(), 1);
    QCOMPARE(boxes.boxes.first().text, QStringLiteral("File not valid"));
#endif
}

QTEST_MAIN(TestMainWindowOutsideText)
#include "tst_mainwindowoutsidetext.moc"
