#pragma once

#include "appversion.h"
#include "audit/auditdocument.h"
#include "audit/eventtexts.h"
#include "link/devicelink.h"
#include "update/updateserver.h"
#include "view/auditfiledialog.h"

#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCloseEvent;
class QDialog;
class QHBoxLayout;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QWidget;
class QCheckList;
class ColumnAlignedLayout;

namespace Ui {
class MainWindow;
}

namespace audit {
struct DallasDataArea;
enum class DallasAuditStatus;
}

struct UsersLogChannel;

// The one window of the application. It owns the audit document and everything shown of it; the
// operations of each area (events, time locks, Dallas keys, files, devices, export, updates,
// languages) live in their own mainwindow_<area>.cpp.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr const char *appVersion = kAppVersion;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    AuditDocument &document() { return auditDocument; }
    const AuditDocument &document() const { return auditDocument; }

    // appTitle, one blank and the version: the window title when no file is open.
    QString baseTitle() const;

    // Asks "The audit has not been saved. Save it now?" when the audit shown came from a device or
    // a key and has not been saved (the window is marked modified). Save runs the normal save.
    // True when the audit may go: nothing unsaved, Discard, or a save that succeeded; false when
    // the action that asked must stop. Every action that replaces or drops the audit asks first.
    bool confirmDiscardUnsaved();

    // Opens the audit file fileName as "Open..." does after its dialog: a file that cannot be read
    // is reported as "File not valid" and leaves the window empty. False when it was not opened.
    bool openAuditFile(const QString &fileName);
    // Opens the audit file named on the command line (see commandLineAuditFile), under the same
    // rule about an unsaved audit as "Open...". False when there was none or it was not opened.
    bool openCommandLineFile(const QStringList &arguments);

    // Rebuilds the four tool-button menus; every run replaces the previous menus and actions.
    void buildMenus();

    // Gives a dialog about to be run modally the window's flags (less the context-help hint) and
    // the window's icon.
    void prepareDialog(QDialog *dialog) const;

    // Audit decoding and the event table.
    void decodeDeviceInfo(int lockAddress);
    void decodeDeviceEvents(int lockAddress);
    void mergeEvents();
    void refineEvents();
    void fillEventTable();
    void fillInfoPage();
    void appendEventRow(const QString &number, const QString &device, const QString &date,
                        const QString &user, const QString &event);
    void fillFilterLists();
    void refreshTables();

    // Time-lock tables.
    void fillWeeklyTable(int timeLock);
    void fillClosingPeriods();
    void fillOpeningPeriods();
    void fillPeriodsSecondLayout();
    void fillDstTable();
    void showTimeLocks();

    // Dallas key images. decodeDallasAudit decodes the document's dallasImage and shows its
    // messages; a rejected image empties the audit. The record operations return L + 3, the
    // distance from the type byte to the next record, or audit::kDallasRecordMalformed.
    audit::DallasAuditStatus decodeDallasAudit();
    int decodeDallasEvents(const audit::DallasDataArea &area, int typePosition, int length);
    int decodeDallasInfo(const audit::DallasDataArea &area, int typePosition, int length);

    // Interfaces: enumerates the boxes found on this computer and lists them in the combo box.
    void enumerateInterfaces();
    void fillInterfaceComboBox();

    // Languages.
    void loadLanguage(const QString &code);
    bool switchTranslator(QTranslator &translator, const QString &fileName);
    void selectStartupLanguage();

    Ui::MainWindow *ui;

public slots:
    void onExportPdf();
    void onExportXlsx();
    void onLangIt();
    void onLangEn();
    void onLangEs();
    void onLangFr();
    void onLangNl();
    void onLangDe();
    void on_buttonRefresh_clicked();
    void on_buttonAbout_clicked();
    void on_buttonNew_clicked();
    void onPavoAudit(int lockId);
    void onKelvAudit();
    void onKelv2AuditDl();
    void onKelvAuditDl();
    void onPavoAuditDl();
    void onOstrAuditDl();
    void onTimeLock();
    void onLogDl();
    void on_toolButton_2_clicked();
    void on_btnSettings_clicked();
    void on_buttonSave_clicked();
    void on_buttonOpen_clicked();
    void downloadFinished(QNetworkReply *reply);
    void invalidateAlignedLayout();
    void onSetFilter();
    void onResetFilter();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // One language entry: its code, the value stored under "Language" and its menu action.
    void switchLanguage(const QString &code, int storedValue, QAction *MainWindow::*action);

    // Makes the buttons and the aligned layout of the filter bar anew (the lists stay).
    void rebuildFilterBar();
    // Puts the five texts of one event into an existing row of the event table.
    void setEventRow(int row, const QString &number, const QString &device, const QString &date,
                     const QString &user, const QString &event);

    QMenu *exportMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *keyMenu = nullptr;
    QMenu *downloadMenu = nullptr;

    QAction *exportPdfAction = nullptr;
    QAction *exportXlsxAction = nullptr;
    QAction *pavoraLock1KeyAction = nullptr;
    QAction *pavoraLock2KeyAction = nullptr;
    QAction *kelvraKeyAction = nullptr;
    QAction *kelvra2AuditAction = nullptr;
    QAction *kelvraAuditAction = nullptr;
    QAction *pavoraAuditAction = nullptr;
    QAction *ostrelAuditAction = nullptr;
    QAction *timeLockAction = nullptr;
    QAction *usersLogAction = nullptr;
    QAction *italianAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *germanAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *dutchAction = nullptr;
    QAction *spanishAction = nullptr;

    QString currentLanguage;
    QTranslator appTranslator;
    QTranslator qtTranslator;

    QString settingsPath;

    AuditDocument auditDocument;

    QNetworkAccessManager *networkManager = nullptr;

    // The filter bar over the event table.
    QCheckList *dateFilter = nullptr;
    QCheckList *userFilter = nullptr;
    QCheckList *eventFilter = nullptr;
    QHBoxLayout *filterButtonsLayout = nullptr;
    QPushButton *setButton = nullptr;
    QPushButton *resetButton = nullptr;
    QWidget *numberColumnFiller = nullptr;
    ColumnAlignedLayout *alignedLayout = nullptr;
    bool filtersBuilt = false;

    const QString appTitle = QStringLiteral("Quorvane Halvex Audit");

    // Interface selector and audit downloads (mainwindow_devices.cpp, mainwindow_download.cpp).
public:
    // The interfaces found by the last enumeration, in the order of the combo box items.
    DeviceLinkList interfaceList;

    // The check every device command begins with: refreshes the interface list and shows
    // "Unable to find any USB interface" when it is empty. False means: stop the command.
    bool checkInterface();
    // The record of the combo box's current item; null when there is none.
    DeviceLink *selectedInterface();

private:
    // The file every device operation records its frames into while "Record a link trace" is on
    // (Settings.ini, read afresh for each operation); empty while it is off.
    QString linkTraceFile() const;
    // The four audit download entries differ only in the model family they pass on.
    void downloadAudit(int family);
    // The device the audit shown came from, when it is a device audit that a download may extend
    // with the events recorded since ("Only new events"): the target of the download that
    // brought it, or what a device-kind file tells (EarlierAudit::deviceOfFileSource). None for
    // an empty audit and a Dallas audit.
    std::optional<quint8> shownAuditDevice;
    // The three "Create Dallas audit key" entries differ only in the header they write
    // (mainwindow_dallas.cpp).
    void createDallasKey(quint8 familyCode, quint8 lockNumber);

    // The users log (mainwindow_userslog.cpp). Its dialog may close while its worker still
    // talks to the interface; the next device command (and closing the window) waits for it.
    std::shared_ptr<UsersLogChannel> usersLogWorker;
    // True once no worker of a closed users-log dialog holds the interface; waits up to
    // kInterfaceWaitMs for it, under the wait cursor.
    bool waitForUsersLogWorker();

    // Updates (mainwindow_update.cpp).
public:
    // Asks the update server for its version, through the window's network access manager; sends
    // nothing while no server is set. The answer arrives in downloadFinished.
    void checkForUpdates();
    // Downloads, verifies and starts the installer in an UpdateDialog over the window.
    void startUpdate();

private:
    // The server of the start-up check, with its password, until its answer has been handled.
    UpdateServer updateServer;
    // The audit shown (mainwindow.cpp, mainwindow_file.cpp). A new audit is built in a fresh
    // document and replaces the one shown only once it is complete, so a failed or cancelled
    // operation leaves the audit on screen as it was.
    // An empty document that keeps what New keeps (fromDevice, timeLockFormat, usersLog).
    std::unique_ptr<AuditDocument> freshDocument() const;
    // Empties the views and makes fresh the document shown; the caller runs the decoders, then
    // marks the window modified when the audit came from a device or a key.
    void replaceAudit(AuditDocument &&fresh);
    // What New does once the question is answered: empty views, empty document, no file.
    void clearAudit();
    // The title for the audit shown: baseTitle(), " - " and the file name when there is one, and
    // the placeholder of the unsaved mark. Clears the mark.
    void setAuditTitle(const QString &fileName = QString());
    // Asks where to export the event table and writes every row of it there with `write`, under
    // the wait cursor; a failed write is reported (mainwindow_export.cpp).
    void exportEvents(AuditFileDialog::Purpose purpose,
                      const std::function<bool(const QString &, const QVector<audit::EventRowTexts> &)> &write);
};
