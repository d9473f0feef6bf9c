// The window while a device command runs: the credential store's lookup of the security codes may
// keep an event loop of its own running for minutes (behind a keyring's unlock prompt), and the
// start-up update check may answer at any moment. Neither may reach into the running command.

#include "app/messageboxrecorder.h"
#include "modaldriver.h"
#include "simulatedsite.h"

#include "acquire/core/securitycodestore.h"
#include "acquire/downloadauditdialog.h"
#include "acquire/downloadtldialog.h"
#include "acquire/operationmessages.h"
#include "acquire/selectlockdialog.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "unsavedauditquestion.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

constexpr quint8 kKeypad = 0x7E;
const QString kUpdateQuestion = QStringLiteral("An update is available. Do you want to download and install it?");

struct Message
{
    OperationMessages::Kind kind;
    QString text;
};

// A credential store that, on its first lookup, runs an event loop of its own as the desktop's
// store does while it waits, and lets the test act from inside it.
class EventLoopCodeStore : public SecurityCodeStore
{
public:
    std::function<void()> duringLookup;
    int lookups = 0;

    bool load(SecurityCodes *codes, QString *error) override
    {
        ++lookups;
        if (duringLookup) {
            const std::function<void()> action = std::move(duringLookup);
            duringLookup = nullptr;
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                action();
                loop.quit();
            });
            loop.exec();
        }
        return m_codes.load(codes, error);
    }
    bool save(const SecurityCodes &codes, QString *error) override { return m_codes.save(codes, error); }
    bool remove(QString *error) override { return m_codes.remove(error); }

private:
    MemorySecurityCodeStore m_codes;
};

// An Ostrel keypad of firmware 2.20, which keeps a whole time-lock configuration.
void addTimeLockKeypad(SimulatedSite &site)
{
    SimKeypadSetup setup;
    setup.major = 2;
    setup.minor = 20;
    setup.events = 0;
    site.addKeypad(setup);
}

void chooseKeypad(ModalDriver &driver)
{
    driver.expect<SelectLockDialog>([](SelectLockDialog *dialog) {
        dialog->findChild<QLineEdit *>("lineEdit")->setText(QStringLiteral("0"));
        dialog->findChild<QRadioButton *>("radioButtonKeypad")->setChecked(true);
        dialog->findChild<QPushButton *>("pushButtonOk")->click();
    });
}

// The answer of the start-up update check, as the network access manager delivers it.
QNetworkReply *versionFileAnswer(QNetworkAccessManager &manager, const QByteArray &content)
{
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("data:,") + QString::fromLatin1(content.toPercentEncoding()))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    return reply;
}

} // namespace

class TestRunningCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void interfaceControlsWaitForTheCodeLookup_data();
    void interfaceControlsWaitForTheCodeLookup();
    void startUpUpdateQuestionWaitsForTheOperation();

private:
    // Puts the box behind the USB bridge, with its codes in the store.
    bool plugIn(SimulatedSite &site)
    {
        QString error;
        return site.plugIn() && m_store->save(site.codes(), &error);
    }

    QVector<Message> m_messages;
    EventLoopCodeStore *m_store = nullptr;
};

void TestRunningCommand::init()
{
    m_messages.clear();
    OperationMessages::setSink([this](OperationMessages::Kind kind, QWidget *, const QString &text) {
        m_messages.push_back({kind, text});
    });
    auto store = std::make_unique<EventLoopCodeStore>();
    m_store = store.get();
    setSecurityCodeStore(std::move(store));
    UnsavedAuditQuestion::setSink([](QWidget *, const QString &) { return UnsavedAuditQuestion::Answer::Discard; });
}

void TestRunningCommand::cleanup()
{
    UnsavedAuditQuestion::setSink({});
    OperationMessages::setSink({});
    setSecurityCodeStore(nullptr);
    m_store = nullptr;
}

void TestRunningCommand::interfaceControlsWaitForTheCodeLookup_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("boxPulledOut");
    for (const char *command : {"audit", "time locks"}) {
        QTest::addRow("%s, Refresh", command) << QString::fromLatin1(command) << false;
        QTest::addRow("%s, box pulled out, Refresh", command) << QString::fromLatin1(command) << true;
    }
}

// Refresh rebuilds the interface list. Pressed while the codes were looked up, it freed the record
// the download was about to run on (or put another box in its place); the download now runs on a
// copy taken before, and neither Refresh nor a second device command starts until it is over.
void TestRunningCommand::interfaceControlsWaitForTheCodeLookup()
{
    QFETCH(QString, command);
    QFETCH(bool, boxPulledOut);
    const bool audit = command == QLatin1String("audit");
    SimulatedSite site(SimTransport::UsbBridge);
    if (audit)
        site.addPlainKeypad(40);
    else
        addTimeLockKeypad(site);
    QVERIFY(plugIn(site));

    MainWindow window;
    window.show();
    const QStringList itemsBefore{window.ui->comboBox->itemText(0)};
    QCOMPARE(window.ui->comboBox->count(), 1);
    QSignalSpy comboChanges(window.ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged));
    int itemsDuringLookup = -1;
    int comboChangesDuringLookup = -1;
    bool controlsEnabledDuringLookup = true;
    m_store->duringLookup = [&] {
        const int comboChangesBefore = comboChanges.count();
        if (boxPulledOut)
            site.unplug();
        window.ui->buttonRefresh->click();
        window.on_buttonRefresh_clicked();
        // A second device command, started from the menu while the first one waits.
        window.onTimeLock();
        itemsDuringLookup = window.ui->comboBox->count();
        comboChangesDuringLookup = comboChanges.count() - comboChangesBefore;
        controlsEnabledDuringLookup = window.ui->buttonRefresh->isEnabled() || window.ui->btnDownlad->isEnabled()
                                      || window.ui->toolButton_2->isEnabled()
                                      || window.ui->buttonWriteDallas->isEnabled()
                                      || window.ui->comboBox->isEnabled();
    };

    ModalDriver driver;
    if (audit) {
        chooseKeypad(driver);
        window.onOstrAuditDl();
    } else {
        window.onTimeLock();
    }

    QCOMPARE(m_store->lookups, 1);
    QCOMPARE(itemsDuringLookup, 1);
    QCOMPARE(comboChangesDuringLookup, 0);
    QVERIFY(!controlsEnabledDuringLookup);
    // One operation ran, the first one (a dialog that fails at once may close before it is seen).
    QVERIFY(driver.seen.count(QStringLiteral("DownloadTlDialog")) <= (audit ? 0 : 1));
    QCOMPARE(m_messages.size(), 1);
    if (boxPulledOut) {
        QCOMPARE(m_messages[0].text, QStringLiteral("Unable to open USB interface"));
        QVERIFY(!window.isWindowModified());
    } else {
        QCOMPARE(m_messages[0].text, QStringLiteral("Done"));
        QVERIFY(window.isWindowModified());
        if (audit)
            QCOMPARE(window.ui->tableWidget->rowCount(), 40);
        else
            QVERIFY(window.ui->tableWidgetT1->rowCount() > 0);
    }
    // Once the command is over, the controls are back and Refresh works again.
    QVERIFY(window.ui->buttonRefresh->isEnabled() && window.ui->btnDownlad->isEnabled()
            && window.ui->comboBox->isEnabled());
    QCOMPARE(QStringList{window.ui->comboBox->itemText(0)}, itemsBefore);
    window.ui->buttonRefresh->click();
    QCOMPARE(window.ui->comboBox->count(), boxPulledOut ? 0 : 1);
}

// The start-up check may answer while a device operation runs. Its question waited for nothing and
// opened inside the operation's dialog, where a Yes started the update over a running worker; it
// now comes once the operation has ended.
void TestRunningCommand::startUpUpdateQuestionWaitsForTheOperation()
{
    SimulatedSite site(SimTransport::UsbBridge);
    addTimeLockKeypad(site);
    QVERIFY(plugIn(site));

    MainWindow window;
    window.show();
    QNetworkAccessManager manager;
    MessageBoxRecorder recorder; // answers No
    int questionsDuringOperation = -1;
    ModalDriver driver;
    driver.expect<DownloadTlDialog>([&](DownloadTlDialog *) {
        window.downloadFinished(versionFileAnswer(manager, "1.3.1\n"));
        questionsDuringOperation = recorder.boxes.size();
    });
    window.onTimeLock();
    QVERIFY(driver.allMet());
    QCOMPARE(questionsDuringOperation, 0);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, QStringLiteral("Done"));

    QTRY_COMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(recorder.boxes[0].text, kUpdateQuestion);
    QTest::qWait(50);
    QCOMPARE(recorder.boxes.size(), 1);
}

QTEST_MAIN(TestRunningCommand)
#include "tst_runningcommand.moc"
