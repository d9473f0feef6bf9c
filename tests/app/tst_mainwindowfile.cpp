/*
 * Checks how the main window saves, opens and clears an audit, and how it opens a file named on
 * the command line. The slots are called directly; a chooser that returns m_chosen replaces the
 * file dialog, and MessageBoxCatcher answers the message boxes. The round-trip tests put data into
 * the document or the widgets, save, change or clear that state, open the same file again and
 * compare tables, labels and title. Other tests look at the bytes on disk, or make an operation
 * fail or be cancelled and check that the audit on screen has not changed. Each run starts with a
 * new window and an empty temporary folder.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "commandlinefile.h"

#include "audit/auditfile.h"
#include "audit/dallastestimage.h"
#include "audit/deviceauditbytes.h"
#include "view/auditfiledialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers every message box that comes up while it lives, and remembers what it said.
class MessageBoxCatcher
{
public:
    // A modal box keeps its caller waiting in a nested event loop, where timers still fire. Every
    // 5 ms the handler therefore looks for an active message box, and other modal widgets are left
    // alone.
    MessageBoxCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Everything is noted before the button is clicked, since the click closes the box.
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            buttons << box->standardButtons();
            // button() is null when the box lacks the wanted button, for example Yes in a box that
            // has just OK. The box is then closed with the result OK, so that the test does not
            // hang.
            if (QAbstractButton *button = box->button(answer))
                button->click();
            else
                box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }

    // The four lists grow together, so the same index in each belongs to the same box.
    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButtons> buttons;
    // The button pressed in a box that has it; OK otherwise.
    QMessageBox::StandardButton answer = QMessageBox::Ok;

private:
    // The sender of the connection that captures this. It is destroyed with the catcher, which
    // ends the connection, so the handler cannot run on a dead object.
    QTimer m_timer;
};

// Fills just the device cell, in column 1; the other cells stay without an item. A table with more
// than five columns keeps them, and the table owns the new item.
void addTableRow(QTableWidget *table, const QString &device)
{
    table->setColumnCount(std::max(table->columnCount(), 5));
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    table->setItem(row, 1, new QTableWidgetItem(device));
}

// Text that no real cell is expected to hold marks a missing item, so that it is not mistaken for
// an empty cell.
QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QStringLiteral("<no cell>");
}

// A missing file reads as empty, so the size comparisons in the tests fail for it.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMainWindowFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveAfterNewOpensAsEmptyDeviceAudit();
    void sourceByteFollowsFirstRow_data();
    void sourceByteFollowsFirstRow();
    void nameWithoutExtensionGetsAud();
    void replacingTheNameWrittenIsAskedFirst_data();
    void replacingTheNameWrittenIsAskedFirst();
    void keypadAuditComesBack();
    void lockTwoComesBackAsLockOne();
    void timeLockTablesComeBack();
    void dallasAuditComesBack();
    void cancelledDialogsChangeNothing();
    void unwritableTargetReportsAndKeepsTitle();
    void invalidFileKeepsTheAudit();
    void commandLineNamesTheFile_data();
    void commandLineNamesTheFile();
    void commandLineFileOpensInTheWindow();
    void commandLineFileThatIsNoAuditIsReported();

private:
    void choose(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_chosen;
    QList<AuditFileDialog::Purpose> m_asked;
};

void TestMainWindowFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<MainWindow>();
    m_asked.clear();
    // With an empty path, a test that does not call choose() sees a cancelled dialog and not a
    // path from the test before.
    m_chosen.clear();
    AuditFileDialog::setChooser([this](QWidget *parent, AuditFileDialog::Purpose purpose) {
        // Dialogs of another parent are answered as cancelled and left out of m_asked.
        if (parent != m_window.get())
            return QString();
        m_asked << purpose;
        return m_chosen;
    });
}

void TestMainWindowFile::cleanup()
{
    // The lambda captures this object, so it is removed first, before the window it compares
    // against is destroyed.
    AuditFileDialog::setChooser({});
    m_window.reset();
    m_dir.reset();
}

// Names are taken relative to the temporary folder. An empty name has to stay empty, because the
// folder's own path would not count as a cancelled dialog.
void TestMainWindowFile::choose(const QString &name)
{
    m_chosen = name.isEmpty() ? QString() : m_dir->filePath(name);
}

void TestMainWindowFile::saveAfterNewOpensAsEmptyDeviceAudit()
{
    MessageBoxCatcher boxes;
    // Set before New to show that New keeps the kind of audit: the file saved afterwards has the
    // size of a device audit.
    m_window->document().fromDevice = true;
    m_window->on_buttonNew_clicked();
    choose(QStringLiteral("empty.aud"));
    m_window->on_buttonSave_clicked();
    QCOMPARE(m_asked, QList<AuditFileDialog::Purpose>{AuditFileDialog::Purpose::Save});
    const QByteArray bytes = readAll(m_chosen);
    QCOMPARE(bytes.size(), AuditFile::kDeviceFileSize);
    // The source byte follows the label, which starts at offset 3. With an empty label it is byte
    // 3 itself; a label of n characters moves it to 3 + 2n.
    QCOMPARE(quint8(bytes.at(3)), AuditFile::kSourceNone);
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it was set, so
    // it is part of the expected text.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - empty.aud[*]"));

    // Replaced by another text so that the title checked at the end must have been set by Open.
    // m_chosen still names the file just saved.
    m_window->setWindowTitle(QStringLiteral("other"));
    m_window->on_buttonOpen_clicked();
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(m_window->document().fromDevice);
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 0);
    QCOMPARE(m_window->ui->tableWidgetT1->rowCount(), 0);
    QCOMPARE(m_window->ui->tableWidgetCl->rowCount(), 0);
    QCOMPARE(m_window->ui->tableWidgetDst->rowCount(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - empty.aud[*]"));
}

void TestMainWindowFile::sourceByteFollowsFirstRow_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("source");
    QTest::newRow("no rows") << QStringList() << 0;
    QTest::newRow("keypad first") << QStringList{"Keypad", "Lock 1"} << 0x7E;
    // A first row of "Lock 2" gives 1 like any other lock, so the number of the lock is not in the
    // file; lockTwoComesBackAsLockOne() shows the effect.
    QTest::newRow("lock first") << QStringList{"Lock 2", "Keypad"} << 1;
}

void TestMainWindowFile::sourceByteFollowsFirstRow()
{
    QFETCH(QStringList, devices);
    QFETCH(int, source);
    m_window->document().fromDevice = true;
    for (const QString &device : devices)
        addTableRow(m_window->ui->tableWidget, device);
    // Five characters at two bytes each, low byte first, make 10 bytes. They take up offsets 3 to
    // 12 and push the source byte to 13.
    m_window->ui->labelDlDate->setText(QStringLiteral("Label"));
    choose(QStringLiteral("source.aud"));
    m_window->on_buttonSave_clicked();
    const QByteArray bytes = readAll(m_chosen);
    QCOMPARE(bytes.size(), AuditFile::kDeviceFileSize + 10);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    QCOMPARE(bytes.mid(3, 10), QByteArray("L\0a\0b\0e\0l\0", 10));
    QCOMPARE(int(quint8(bytes.at(13))), source);
}

void TestMainWindowFile::nameWithoutExtensionGetsAud()
{
    m_window->document().fromDevice = false;
    choose(QStringLiteral("plain"));
    m_window->on_buttonSave_clicked();
    // m_chosen still holds the name as typed, without the suffix; nothing may be written there.
    QVERIFY(!QFile::exists(m_chosen));
    QCOMPARE(readAll(m_chosen + QStringLiteral(".aud")).size(), AuditFile::kDallasFileSize);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - plain.aud[*]"));
    // A dot in a folder name is no extension, a name ending in a dot does not get a second one,
    // and an extension of another kind is kept.
    QCOMPARE(AuditFileDialog::withAuditExtension(QStringLiteral("/a.b/name")), QStringLiteral("/a.b/name.aud"));
    QCOMPARE(AuditFileDialog::withAuditExtension(QStringLiteral("name.")), QStringLiteral("name.aud"));
    QCOMPARE(AuditFileDialog::withAuditExtension(QStringLiteral("name.bin")), QStringLiteral("name.bin"));
}

void TestMainWindowFile::replacingTheNameWrittenIsAskedFirst_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    // The file dialog asks about the name typed; ".aud" is added only after it has asked.
    QTest::newRow("suffix added, file there, Yes") << "report" << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("suffix added, file there, No") << "report" << true << int(QMessageBox::No) << true << false;
    // The answer is No, yet the file is written: with nothing to replace, no question comes up and
    // the answer is not used.
    QTest::newRow("suffix added, no file") << "report" << false << int(QMessageBox::No) << false << true;
    // Here the name typed is the name written, so the file dialog has already asked about it. The
    // window must not ask a second time, and the prepared No has no effect.
    QTest::newRow("typed with suffix") << "report.aud" << true << int(QMessageBox::No) << false << true;
}

void TestMainWindowFile::replacingTheNameWrittenIsAskedFirst()
{
    QFETCH(QString, typed);
    QFETCH(bool, earlierFile);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    const QString target = m_dir->filePath(QStringLiteral("report.aud"));
    const QByteArray earlier("an audit saved last week");
    if (earlierFile) {
        // The file is closed at the end of this block, so its bytes are on disk before the window
        // looks for it.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    m_window->document().fromDevice = false;
    const QString titleBefore = m_window->windowTitle();

    MessageBoxCatcher boxes;
    boxes.answer = QMessageBox::StandardButton(answer);
    choose(typed);
    m_window->on_buttonSave_clicked();

    if (asked) {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("report.aud already exists.\nDo you want to replace it?")});
        QCOMPARE(boxes.icons.value(0), QMessageBox::Question);
        QCOMPARE(boxes.titles.value(0), QStringLiteral("Quorvane Halvex Audit"));
        QCOMPARE(boxes.buttons.value(0), QMessageBox::Yes | QMessageBox::No);
    } else {
        QCOMPARE(boxes.texts, QStringList());
    }
    // A file that was replaced has the size of a Dallas audit. After No, both the old bytes and
    // the old title must still be there.
    if (written) {
        QCOMPARE(readAll(target).size(), AuditFile::kDallasFileSize);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - report.aud[*]"));
    } else {
        QCOMPARE(readAll(target), earlier);
        QCOMPARE(m_window->windowTitle(), titleBefore);
    }
    // Holds in each case: the name without the suffix is not used for a file, not even for a
    // moment that leaves a trace.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("report"))));
}

// Saves a keypad audit with one event and its device information, clears the window and opens the
// file. Events and labels must both be rebuilt from the stored bytes.
void TestMainWindowFile::keypadAuditComesBack()
{
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    DeviceAuditBytes::putRecord(document, 0, QByteArray::fromHex("0F03150E05090503"));
    // The text is split into four labels: name "KP", version "1.23" without its "v", description
    // "DESCRIPT" and date "20210314".
    DeviceAuditBytes::putInfo(document, QByteArray::fromHex("15030E0E0509"), "KP v1.23DESCRIPT 20210314");
    m_window->decodeDeviceInfo(KEYPAD_ADDRESS);
    // The steps build on one another: the records are decoded to events, these are merged and
    // refined, and the table is filled from the result.
    m_window->decodeDeviceEvents(KEYPAD_ADDRESS);
    m_window->mergeEvents();
    m_window->refineEvents();
    m_window->fillEventTable();
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 1);
    choose(QStringLiteral("keypad.aud"));
    m_window->on_buttonSave_clicked();

    m_window->on_buttonNew_clicked();
    // Shows that New has emptied the label, so the name found after Open can only come from the
    // file.
    QCOMPARE(m_window->ui->labelKeypadName->text(), QString());
    m_window->on_buttonOpen_clicked();
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 1);
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 1), QStringLiteral("Keypad"));
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 4), QStringLiteral("Bolt open (5)"));
    QCOMPARE(m_window->ui->labelKeypadName->text(), QStringLiteral("KP"));
    QCOMPARE(m_window->ui->labelKeypadVersion->text(), QStringLiteral("1.23"));
    QCOMPARE(m_window->ui->labelKeypadDescription->text(), QStringLiteral("DESCRIPT"));
    QCOMPARE(m_window->ui->labelKeypadDate->text(), QStringLiteral("20210314"));
    // The information of a keypad must not end up in the labels of the lock.
    QCOMPARE(m_window->ui->labelLockName->text(), QString());
}

void TestMainWindowFile::lockTwoComesBackAsLockOne()
{
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    DeviceAuditBytes::putRecord(document, 0, QByteArray::fromHex("0F03150E05090503"));
    DeviceAuditBytes::putRecord(document, 1, QByteArray::fromHex("0F03150E05080603"));
    // Decoded as coming from address 2, which is why the table says "Lock 2" before the audit is
    // saved.
    m_window->decodeDeviceEvents(2);
    m_window->mergeEvents();
    m_window->refineEvents();
    m_window->fillEventTable();
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 1), QStringLiteral("Lock 2"));
    choose(QStringLiteral("lock2.aud"));
    m_window->on_buttonSave_clicked();
    // Opened without New in between, so the count of two also shows that Open replaces the rows
    // and does not add to them.
    m_window->on_buttonOpen_clicked();
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 2);
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 1), QStringLiteral("Lock 1"));
    QCOMPARE(cellText(m_window->ui->tableWidget, 1, 1), QStringLiteral("Lock 1"));
}

void TestMainWindowFile::timeLockTablesComeBack()
{
    // The reference is used across New and Open, so both have to change the document in place and
    // not put another object there.
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    document.timeLockFormat = 1;
    // Monday's second period of time lock 1, 08.00 to 12.30.
    const QByteArray monday = QByteArray::fromHex("00081E0C");
    // Each time is stored with the minute ahead of the hour: 00 08 is 08.00, and 1E 0C, that is 30
    // and 12, is 12.30.
    std::copy(monday.begin(), monday.end(), document.timeLock1.begin() + 20);
    // In the second layout a closing-period record with bit 7 of its day set is an opening period.
    const QByteArray period = QByteArray::fromHex("851400081A940012");
    std::copy(period.begin(), period.end(), document.closingPeriods.begin());
    const QByteArray dst = QByteArray::fromHex("1C031F0A12");
    // 1C 03 is day 28 of month 3, and the last byte, 12 in hexadecimal, is 18 for the year. The
    // first column of the table therefore shows 28/03/2018.
    std::copy(dst.begin(), dst.end(), document.dstTable.begin());
    choose(QStringLiteral("timelock.aud"));
    m_window->on_buttonSave_clicked();

    m_window->on_buttonNew_clicked();
    // Set to the other layout so that the 1 found after Open must have been read from the file.
    document.timeLockFormat = 0;
    m_window->on_buttonOpen_clicked();
    QCOMPARE(document.timeLockFormat, quint8(1));
    QCOMPARE(m_window->ui->tableWidgetT1->rowCount(), 1);
    QCOMPARE(cellText(m_window->ui->tableWidgetT1, 0, 1), QStringLiteral("08.00"));
    // The day byte 0x85 is 5 with bit 7 set. The record therefore belongs to the opening periods,
    // on day 05, and the table of closing periods stays empty.
    QCOMPARE(m_window->ui->tableWidgetCl->rowCount(), 0);
    QCOMPARE(m_window->ui->tableWidgetOp->rowCount(), 1);
    QCOMPARE(cellText(m_window->ui->tableWidgetOp, 0, 0), QStringLiteral("05/04/2025 08.00.00"));
    QCOMPARE(m_window->ui->tableWidgetDst->rowCount(), 1);
    QCOMPARE(cellText(m_window->ui->tableWidgetDst, 0, 0), QStringLiteral("28/03/2018"));
}

void TestMainWindowFile::dallasAuditComesBack()
{
    MessageBoxCatcher boxes;
    AuditDocument &document = m_window->document();
    document.fromDevice = false;
    // A key written by a Pavora lock with one event: time 60, Bolt open by user 3.
    DallasTestImage key;
    // end() closes the key's contents, so it has to come before image() is taken.
    key.record(0x41, 1, DallasTestImage::entry(60, 5, 3)).end();
    document.dallasImage = key.image();
    m_window->ui->labelDlDate->setText(QStringLiteral("stored label"));
    choose(QStringLiteral("dallas.aud"));
    m_window->on_buttonSave_clicked();

    m_window->on_buttonNew_clicked();
    // Set to the wrong kind on purpose: Open has to take the kind from the file, not from the
    // state of the window.
    document.fromDevice = true;
    m_window->on_buttonOpen_clicked();
    QCOMPARE(boxes.texts, QStringList());
    QVERIFY(!document.fromDevice);
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 1);
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 1), QStringLiteral("Lock 1"));
    // The time counts seconds from the start of 2000, so 60 is one minute past midnight on
    // 01/01/2000.
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 2), QStringLiteral("01/01/2000 00.01.00"));
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 4), QStringLiteral("Bolt open (5)"));
    // No information record: the label keeps the text it was saved with.
    QCOMPARE(m_window->ui->labelDlDate->text(), QStringLiteral("stored label"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - dallas.aud[*]"));
}

// Puts a recognisable value into the document, the table, the label and the title, then cancels
// Open and Save. Each value must still be there, and no file may appear.
void TestMainWindowFile::cancelledDialogsChangeNothing()
{
    MessageBoxCatcher boxes;
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    document.deviceAudit[0] = 0x0F;
    addTableRow(m_window->ui->tableWidget, QStringLiteral("Lock 1"));
    m_window->ui->labelDlDate->setText(QStringLiteral("kept"));
    m_window->setWindowTitle(QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - before.aud"));
    choose(QString());

    m_window->on_buttonOpen_clicked();
    m_window->on_buttonSave_clicked();
    // Both dialogs did come up, in this order, so the unchanged state is due to cancelling. The
    // extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(m_asked, (QList<AuditFileDialog::Purpose>{AuditFileDialog::Purpose::Open, AuditFileDialog::Purpose::Save}));
    QCOMPARE(document.deviceAudit[0], quint8(0x0F));
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 1);
    QCOMPARE(m_window->ui->labelDlDate->text(), QStringLiteral("kept"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - before.aud"));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestMainWindowFile::unwritableTargetReportsAndKeepsTitle()
{
    MessageBoxCatcher boxes;
    m_window->document().fromDevice = true;
    m_window->setWindowTitle(QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - before.aud"));
    // Save does not create missing folders, so it fails here and has to leave the title alone.
    choose(QStringLiteral("no/such/folder/x.aud"));
    m_window->on_buttonSave_clicked();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Unable to save file")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Quorvane Halvex Audit")});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quorvane Halvex Audit 1.3.0.1 - before.aud"));

    // A folder in the way of the name cannot be replaced either, and stays as it is.
    choose(QStringLiteral("folder.aud"));
    // The folder has the very name to be written, suffix included. The second box is counted on
    // top of the first, as the catcher lives through the whole test.
    QVERIFY(QDir().mkpath(m_chosen));
    m_window->on_buttonSave_clicked();
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(QFileInfo(m_chosen).isDir());
}

void TestMainWindowFile::invalidFileKeepsTheAudit()
{
    MessageBoxCatcher boxes;
    AuditDocument &document = m_window->document();
    document.fromDevice = true;
    choose(QStringLiteral("good.aud"));
    m_window->on_buttonSave_clicked();
    QByteArray bytes = readAll(m_chosen);
    // Changing the type byte of a valid file is enough to make it invalid; the remaining bytes are
    // those of a good audit.
    bytes[0] = char(AuditFile::kTypeDeviceNoFormatByte);
    choose(QStringLiteral("bad.aud"));
    QFile bad(m_chosen);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(bytes);
    bad.close();

    // A Dallas audit on screen, which the device kind of the rejected file must not touch.
    document.fromDevice = false;
    // Marks in both the Dallas and the device data show whether Open wrote to either before it had
    // accepted the file.
    document.dallasImage[40] = 0x5A;
    document.deviceAudit[5] = 0x01;
    addTableRow(m_window->ui->tableWidget, QStringLiteral("Lock 1"));
    m_window->ui->labelDlDate->setText(QStringLiteral("kept"));
    // Read after the good file was saved, so it names good.aud; the rejected file must not take
    // its place.
    const QString title = m_window->windowTitle();
    m_window->on_buttonOpen_clicked();
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("File not valid")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Quorvane Halvex Audit")});
    QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
    QVERIFY(!document.fromDevice);
    QCOMPARE(document.dallasImage[40], quint8(0x5A));
    QCOMPARE(document.deviceAudit[5], quint8(0x01));
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 1);
    QCOMPARE(m_window->ui->labelDlDate->text(), QStringLiteral("kept"));
    QCOMPARE(m_window->windowTitle(), title);
}

void TestMainWindowFile::commandLineNamesTheFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    // Relative names are expected as absolute paths, resolved against the current folder of the
    // process.
    const QString here = QDir::currentPath();
    // The first element is the program's own name and is not taken for a file. Without a file name
    // the result is an empty string.
    QTest::newRow("none") << QStringList{"halvex-audit"} << QString();
    QTest::newRow("absolute") << QStringList{"halvex-audit", "/srv/audits/shop.aud"} << "/srv/audits/shop.aud";
    QTest::newRow("relative") << QStringList{"halvex-audit", "shop.aud"} << here + "/shop.aud";
    QTest::newRow("after an option") << QStringList{"halvex-audit", "--verbose", "/a/b.aud"} << "/a/b.aud";
    QTest::newRow("only options") << QStringList{"halvex-audit", "-x", "--y"} << QString();
    // After "--" a leading dash no longer marks an option, so "-odd.aud" is taken as a file name.
    QTest::newRow("dash name after --") << QStringList{"halvex-audit", "--", "-odd.aud"} << here + "/-odd.aud";
    QTest::newRow("first of two") << QStringList{"halvex-audit", "/a/1.aud", "/a/2.aud"} << "/a/1.aud";
    QTest::newRow("name with blanks") << QStringList{"halvex-audit", "/a/shop 2.aud"} << "/a/shop 2.aud";
}

void TestMainWindowFile::commandLineNamesTheFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QCOMPARE(commandLineAuditFile(arguments), file);
}

void TestMainWindowFile::commandLineFileOpensInTheWindow()
{
    auto document = std::make_unique<AuditDocument>();
    document->fromDevice = true;
    DeviceAuditBytes::putRecord(*document, 0, QByteArray::fromHex("0F03150E05090503"));
    DeviceAuditBytes::putRecord(*document, 1, QByteArray::fromHex("0F0315010203FA01"));
    const QString path = m_dir->filePath(QStringLiteral("shop 2.aud"));
    // The file is made without the window, with an empty label and a lock as its source, so the
    // test does not depend on Save.
    QVERIFY(AuditFile::writeFile(path, AuditFile::write(*document, QString(), AuditFile::kSourceLock)));

    MessageBoxCatcher boxes;
    QVERIFY(m_window->openCommandLineFile({QStringLiteral("halvex-audit"), path}));
    QCOMPARE(boxes.texts, QStringList());
    // No file dialog: the file named is the one opened.
    QVERIFY(m_asked.isEmpty());
    // Both records are decoded, and the table shows one row for each.
    QCOMPARE(m_window->document().events.size(), 2);
    QCOMPARE(m_window->ui->tableWidget->rowCount(), 2);
    QCOMPARE(cellText(m_window->ui->tableWidget, 0, 1), QStringLiteral("Lock 1"));
    // The title shows the file name without its folder, blank included.
    QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral(" - shop 2.aud[*]"));
    // An audit that has just been opened counts as unchanged.
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindowFile::commandLineFileThatIsNoAuditIsReported()
{
    const QString path = m_dir->filePath(QStringLiteral("notes.aud"));
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not an audit");
    notes.close();

    // A file with other contents and a file that does not exist give the same message and the same
    // result, false. The catcher is made inside the loop, so each pass starts with empty lists.
    for (const QString &name : {path, m_dir->filePath(QStringLiteral("missing.aud"))}) {
        MessageBoxCatcher boxes;
        QVERIFY(!m_window->openCommandLineFile({QStringLiteral("halvex-audit"), name}));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("File not valid")});
        QCOMPARE(m_window->ui->tableWidget->rowCount(), 0);
        // The title stays without a file name, as in a window where nothing has been opened.
        QCOMPARE(m_window->windowTitle(), m_window->baseTitle() + QStringLiteral("[*]"));
    }
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindowFile)
#include "tst_mainwindowfile.moc"
