// Makes the pictures of docs/user-guide.md: runs the real window against the simulated
// installation (the simulator's drop-in library, found through LD_LIBRARY_PATH) on the display it
// is given, walks through the technician's tasks as the guide tells them, and saves what the
// window and its dialogs show at each step as OUTPUT/NAME.png. scripts/screenshots prepares the
// display, the simulator and a settings folder of its own, and makes the pictures small.
//
//     halvex-guide-pictures OUTPUT WORK
//
// WORK receives the files the tasks write (the saved audit, the PDF export).

#include "camera.h"
#include "stagehand.h"

#include "archivesettingsdialog.h"
#include "mainwindow.h"
#include "settingsdialog.h"
#include "securitycodesdialog.h"
#include "ui_mainwindow.h"

#include "acquire/downloadauditdialog.h"
#include "acquire/readdallasdialog.h"
#include "acquire/selectlockdialog.h"
#include "acquire/selectlockdialog2.h"
#include "acquire/userslogdialog.h"
#include "update/aboutdialog.h"
#include "update/updateserverdialog.h"
#include "view/archivepage.h"
#include "view/auditfiledialog.h"
#include "view/qchecklist.h"
#include "view/summarypage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTextStream>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>

namespace {

constexpr int kKeypad = 126;

class Tour
{
public:
    Tour(MainWindow &window, const QString &output, const QString &work)
        : m_window(window), m_camera(output), m_work(work)
    {
    }

    void run()
    {
        start();
        downloadMenu();
        download(kKeypad, QStringLiteral("keypad"), true);
        save(QStringLiteral("keypad.aud"));
        download(1, QStringLiteral("lock"), false);
        information();
        filters();
        save(QStringLiteral("lock.aud"));
        exportPdf();
        timeLocks();
        summary();
        usersLog();
        save(QStringLiteral("lock.aud"));
        newEvents();
        save(QStringLiteral("lock.aud"));
        archive();
        recentAudits();
        readKey();
        createKey();
        settings();
        languages();
        about();
    }

    const Camera &camera() const { return m_camera; }

private:
    Ui::MainWindow &ui() { return *m_window.ui; }

    // The window at start, and its interface selector.
    void start()
    {
        m_camera.shoot(QStringLiteral("window"), &m_window);
        QRect selector = ui().label->geometry().united(ui().comboBox->geometry()).united(ui().buttonRefresh->geometry());
        selector.moveTopLeft(ui().label->mapTo(&m_window, QPoint()));
        m_camera.shoot(QStringLiteral("interface"), &m_window, selector.adjusted(-8, -8, 8, 8));
    }

    // A tool button's menu, open over the window.
    void menu(QToolButton *button, const QString &name)
    {
        Stagehand hand;
        hand.on<QMenu>([this, name](QMenu *menu) {
            m_camera.shootWithPopup(name, &m_window, menu);
            menu->close();
        });
        button->showMenu();
    }

    void downloadMenu() { menu(ui().btnDownlad, QStringLiteral("download-menu")); }

    // The audits saved so far, in the list beside Open.
    void recentAudits() { menu(ui().buttonOpen, QStringLiteral("recent-menu")); }

    // An Ostrel download of every event of target, with its selection on the way, and with its
    // progress and closing message when stepByStep.
    void download(int target, const QString &name, bool stepByStep)
    {
        Stagehand hand;
        hand.on<SelectLockDialog>([this, target, name](SelectLockDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("0"));
            const QString radio = target == kKeypad ? QStringLiteral("radioButtonKeypad")
                                                    : QStringLiteral("radioButtonL%1").arg(target);
            dialog->findChild<QRadioButton *>(radio)->setChecked(true);
            m_camera.shoot(name + QStringLiteral("-select"), dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        });
        if (stepByStep) {
            hand.on<DownloadAuditDialog>(
                [this, name](DownloadAuditDialog *dialog) {
                    m_camera.shoot(name + QStringLiteral("-progress"), dialog);
                },
                [](DownloadAuditDialog *dialog) {
                    const auto *bar = dialog->findChild<QProgressBar *>();
                    return bar && bar->maximum() > 0 && bar->value() >= 30;
                });
        }
        acceptMessages(hand, stepByStep ? name : QString());
        m_window.onOstrAuditDl();
        // A download quicker than the camera leaves no picture of its progress.
        if (stepByStep && !m_camera.has(name + QStringLiteral("-progress")))
            m_camera.miss(name + QStringLiteral("-progress"));
        m_window.ui->tabWidget->setCurrentIndex(0);
        m_camera.shoot(name + QStringLiteral("-audit"), &m_window);
    }

    // Message boxes are shot as NAME-message (unless name is empty), then closed with OK.
    void acceptMessages(Stagehand &hand, const QString &name)
    {
        hand.on<QMessageBox>([this, name](QMessageBox *box) {
            if (!name.isEmpty())
                m_camera.shoot(name + QStringLiteral("-message"), box);
            box->accept();
        });
    }

    void information()
    {
        ui().tabWidget->setCurrentIndex(1);
        m_camera.shoot(QStringLiteral("information"), &m_window);
        ui().tabWidget->setCurrentIndex(0);
    }

    // The user filter open with two users ticked, then the table filtered by them.
    void filters()
    {
        const QList<QCheckList *> lists = m_window.findChildren<QCheckList *>();
        if (lists.size() < 3)
            return;
        QCheckList *users = lists.at(1);
        QStandardItemModel *model = users->standardModel();
        for (int row = 0, ticked = 0; row < model->rowCount() && ticked < 2; ++row) {
            QStandardItem *item = model->item(row);
            if (item->isCheckable() && item->text().contains(QStringLiteral("User"))) {
                item->setCheckState(Qt::Checked);
                ++ticked;
            }
        }
        users->showPopup();
        m_camera.shootWithPopup(QStringLiteral("filter-users"), &m_window, users->view()->window());
        users->hidePopup();
        m_window.onSetFilter();
        m_camera.shoot(QStringLiteral("filtered"), &m_window);
        m_window.onResetFilter();
    }

    void save(const QString &fileName)
    {
        const QString path = QDir(m_work).filePath(fileName);
        AuditFileDialog::setChooser([path](QWidget *, AuditFileDialog::Purpose) { return path; });
        m_window.on_buttonSave_clicked();
        AuditFileDialog::setChooser({});
    }

    void exportPdf()
    {
        menu(ui().buttonExport, QStringLiteral("export-menu"));
        const QString path = QDir(m_work).filePath(QStringLiteral("events.pdf"));
        AuditFileDialog::setChooser([path](QWidget *, AuditFileDialog::Purpose) { return path; });
        Stagehand hand;
        acceptMessages(hand, QString());
        m_window.onExportPdf();
        AuditFileDialog::setChooser({});
        // scripts/screenshots renders the report's first page.
        if (!QFileInfo::exists(path))
            m_camera.miss(QStringLiteral("export-pdf"));
    }

    // Until the archive has done what it was asked (it works on a thread of its own).
    void waitForArchive(ArchivePage *page)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        } while (page->isBusy() && clock.elapsed() < 60000);
    }

    // The lock's audit and the keypad's added to the archive (the site asked for the lock once),
    // the archive's page, a search of it, and where the archive is kept.
    void archive()
    {
        ArchivePage *page = m_window.archivePage();
        const QString site = QStringLiteral("Banca Roma, Via Po 3");
        {
            Stagehand hand;
            hand.on<QInputDialog>([this, site](QInputDialog *dialog) {
                dialog->setTextValue(site);
                m_camera.shoot(QStringLiteral("archive-site"), dialog);
                dialog->accept();
            });
            page->findChild<QPushButton *>(QStringLiteral("buttonAdd"))->click();
            waitForArchive(page);
            hand.clear();
            hand.on<QInputDialog>([site](QInputDialog *dialog) {
                dialog->setTextValue(site);
                dialog->accept();
            });
            m_window.openAuditFile(QDir(m_work).filePath(QStringLiteral("keypad.aud")));
            page->findChild<QPushButton *>(QStringLiteral("buttonAdd"))->click();
            waitForArchive(page);
        }
        ui().tabWidget->setCurrentWidget(page);
        waitForArchive(page);
        auto *devices = page->findChild<QTableWidget *>(QStringLiteral("tableDevices"));
        for (int row = 0; row < devices->rowCount(); ++row) {
            if (devices->item(row, 0)->text() == QLatin1String("OS0004101"))
                devices->selectRow(row);
        }
        waitForArchive(page);
        m_camera.shoot(QStringLiteral("archive"), &m_window);

        page->findChild<QLineEdit *>(QStringLiteral("lineEditUsers"))->setText(QStringLiteral("5"));
        page->findChild<QPushButton *>(QStringLiteral("buttonSearch"))->click();
        waitForArchive(page);
        m_camera.shoot(QStringLiteral("archive-search"), &m_window);
        page->findChild<QLineEdit *>(QStringLiteral("lineEditUsers"))->clear();

        Stagehand hand;
        hand.on<ArchiveSettingsDialog>([this](ArchiveSettingsDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonServer"))->setChecked(true);
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditHost"))->setText(QStringLiteral("archive.example.com"));
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditDatabase"))->setText(QStringLiteral("audits"));
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditUser"))->setText(QStringLiteral("anna"));
            m_camera.shoot(QStringLiteral("archive-database"), dialog);
            dialog->reject();
        });
        page->findChild<QPushButton *>(QStringLiteral("buttonDatabase"))->click();
        ui().tabWidget->setCurrentIndex(0);
        // The next download replaces the search's events without a question.
        m_window.on_buttonNew_clicked();
    }

    // The keypad's time-lock configuration, downloaded into the audit shown.
    void timeLocks()
    {
        Stagehand hand;
        acceptMessages(hand, QString());
        m_window.onTimeLock();
        ui().tabWidget->setCurrentIndex(2);
        m_camera.shoot(QStringLiteral("time-locks"), &m_window);
        ui().tabWidget->setCurrentIndex(0);
    }

    // The summary of the lock's audit, now checked against the keypad's time locks, in English and
    // in German, in a window tall enough to show the charts; then its report.
    void summary()
    {
        const QSize size = m_window.size();
        m_window.resize(1240, 880);
        ui().tabWidget->setCurrentWidget(m_window.summaryPage);
        QCoreApplication::processEvents();
        m_camera.shoot(QStringLiteral("summary"), &m_window);
        m_window.onLangDe();
        ui().tabWidget->setCurrentWidget(m_window.summaryPage);
        QCoreApplication::processEvents();
        m_camera.shoot(QStringLiteral("summary-de"), &m_window);
        m_window.onLangEn();
        m_window.resize(size);
        ui().tabWidget->setCurrentIndex(0);

        const QString path = QDir(m_work).filePath(QStringLiteral("summary.pdf"));
        AuditFileDialog::setChooser([path](QWidget *, AuditFileDialog::Purpose) { return path; });
        m_window.onExportSummaryPdf();
        AuditFileDialog::setChooser({});
        // scripts/screenshots renders the report's pages.
        if (!QFileInfo::exists(path))
            m_camera.miss(QStringLiteral("summary-pdf"));
    }

    // The users log of lock 1: the choice of the lock, then the log once it is read.
    void usersLog()
    {
        Stagehand hand;
        hand.on<SelectLockDialog2>([this](SelectLockDialog2 *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonL1"))->setChecked(true);
            m_camera.shoot(QStringLiteral("users-log-select"), dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        });
        hand.on<UsersLogDialog>(
            [this](UsersLogDialog *dialog) {
                m_camera.shoot(QStringLiteral("users-log"), dialog);
                dialog->reject();
            },
            [](UsersLogDialog *dialog) { return dialog->isDone(); });
        acceptMessages(hand, QString());
        m_window.onLogDl();
        if (!m_camera.has(QStringLiteral("users-log")))
            m_camera.miss(QStringLiteral("users-log"));
    }

    // A second download from lock 1 that asks only for the events recorded since the audit shown.
    void newEvents()
    {
        Stagehand hand;
        hand.on<SelectLockDialog>([this](SelectLockDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("0"));
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButtonL1"))->setChecked(true);
            dialog->findChild<QCheckBox *>(QStringLiteral("checkBoxOnlyNewEvents"))->setChecked(true);
            m_camera.shoot(QStringLiteral("new-events-select"), dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        });
        acceptMessages(hand, QString());
        m_window.onOstrAuditDl();
    }

    // The audit key in the reader, read into the window.
    void readKey()
    {
        Stagehand hand;
        hand.on<ReadDallasDialog>(
            [this](ReadDallasDialog *dialog) { m_camera.shoot(QStringLiteral("key-read-progress"), dialog); },
            [](ReadDallasDialog *dialog) {
                const auto *bar = dialog->findChild<QProgressBar *>();
                return bar && bar->maximum() > 0 && bar->value() >= 30;
            });
        acceptMessages(hand, QString());
        m_window.on_toolButton_2_clicked();
        ui().tabWidget->setCurrentIndex(0);
        m_camera.shoot(QStringLiteral("key-audit"), &m_window);
    }

    // A blank audit key prepared for Pavora lock 1: the menu, the warning, the result.
    void createKey()
    {
        menu(ui().buttonWriteDallas, QStringLiteral("key-menu"));
        Stagehand hand;
        hand.on<QMessageBox>(
            [this](QMessageBox *box) {
                m_camera.shoot(QStringLiteral("key-create-question"), box);
                box->button(QMessageBox::Yes)->click();
            },
            [](QMessageBox *box) { return box->button(QMessageBox::Yes) != nullptr; });
        hand.on<QMessageBox>(
            [this](QMessageBox *box) {
                m_camera.shoot(QStringLiteral("key-create-message"), box);
                box->accept();
            },
            [](QMessageBox *box) { return box->button(QMessageBox::Yes) == nullptr; });
        m_window.onPavoAudit(1);
    }

    // The settings dialog, and from it the security codes and the update server.
    void settings()
    {
        Stagehand hand;
        hand.on<SettingsDialog>([this](SettingsDialog *dialog) {
            m_camera.shoot(QStringLiteral("settings"), dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("buttonSecurityCodes"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("buttonUpdateServer"))->click();
            dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
        });
        hand.on<SecurityCodesDialog>([this](SecurityCodesDialog *dialog) {
            m_camera.shoot(QStringLiteral("security-codes"), dialog);
            dialog->reject();
        });
        hand.on<UpdateServerDialog>([this](UpdateServerDialog *dialog) {
            m_camera.shoot(QStringLiteral("update-server"), dialog);
            dialog->reject();
        });
        m_window.on_btnSettings_clicked();
    }

    void languages() { menu(ui().btnLanguage, QStringLiteral("language-menu")); }

    void about()
    {
        Stagehand hand;
        hand.on<AboutDialog>([this](AboutDialog *dialog) {
            m_camera.shoot(QStringLiteral("about"), dialog);
            dialog->reject();
        });
        m_window.on_buttonAbout_clicked();
    }

    MainWindow &m_window;
    Camera m_camera;
    QString m_work;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: halvex-guide-pictures OUTPUT WORK\n";
        return 2;
    }
    QDir().mkpath(arguments.at(1));
    QDir().mkpath(arguments.at(2));

    MainWindow window;
    window.move(0, 0);
    window.show();
    QApplication::processEvents();

    Tour tour(window, arguments.at(1), arguments.at(2));
    tour.run();

    return tour.camera().report();
}
