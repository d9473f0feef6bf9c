#pragma once

#include "acquire/core/securitycodelookup.h"
#include "appcore/appversion.h"
#include "audit/auditdocument.h"
#include "audit/auditfile.h"
#include "audit/eventtexts.h"
#include "link/devicelink.h"
#include "update/applicationexit.h"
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
class QDragEnterEvent;
class QDropEvent;
class QHBoxLayout;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QWidget;
class QCheckList;
class QLabel;
class ColumnAlignedLayout;
class FilterListTexts;
class SummaryPage;
class ArchiveController;
class ArchivePage;
enum class ArchiveSource;

namespace Ui {
class MainWindow;
}

namespace audit {
struct AuditOverview;
struct DallasDataArea;
struct DallasAuditResult;
enum class DallasAuditStatus;
enum class EventKind;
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
    // The messages of a decoded image: one per block that failed its check, then why the key
    // holds no audit (empty, or a data error).
    void reportDallasAudit(const audit::DallasAuditResult &result);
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
    // Fills the three filter lists anew with the gathered texts, nothing ticked.
    void showFilterLists(const FilterListTexts &texts);

    QMenu *exportMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *keyMenu = nullptr;
    QMenu *downloadMenu = nullptr;

    QAction *exportPdfAction = nullptr;
    QAction *exportXlsxAction = nullptr;
    QAction *exportSummaryPdfAction = nullptr;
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
    // A closed copy of the record of the combo box's current item; none when there is none. A
    // command works on the copy, so that a later refresh of the list cannot free its record.
    std::optional<DeviceLink> selectedInterface() const;

private:
    // Marks a device command as running for as long as it lives. Until it ends no other device
    // command, no Refresh and no close of the window starts, also not from an event loop that
    // runs inside the command (the credential store's, while it waits for its unlock prompt), and
    // the start-up update question waits for its end. started() is false when another command was
    // running already: the new one must stop at once.
    class DeviceCommandScope
    {
    public:
        explicit DeviceCommandScope(MainWindow *window);
        ~DeviceCommandScope();
        DeviceCommandScope(const DeviceCommandScope &) = delete;
        DeviceCommandScope &operator=(const DeviceCommandScope &) = delete;
        bool started() const { return m_started; }

    private:
        MainWindow *m_window;
        bool m_started;
    };
    bool deviceCommandRunning = false;
    // Refreshes the interface list and the combo box (Refresh, and the start of every command).
    void refreshInterfaces();
    // Looks the security codes up for a device command, with the interface controls disabled
    // while the credential store may keep its event loop running.
    SecurityCodeLookup lookUpDeviceCodes();
    // The file every device operation records its frames into while "Record a link trace" is on
    // (Settings.ini, read afresh for each operation); empty while it is off.
    QString linkTraceFile() const;
    // How the device operations end replies (Settings.ini, ReplyEnd; the frame end by default).
    ReplyEnd replyEndSetting() const;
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
    // What a device command and closing the window say when that worker does not let go.
    QString usersLogBusyText() const;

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
    // The start-up check offered an update while a device command ran: the question waits for
    // the command's end.
    bool updateOfferWaiting = false;
    // Asks whether to download and install the update on offer, and does so on Yes.
    void offerUpdate();
    // How the window makes way for an installer: before it starts, what closing would ask (an
    // unsaved audit, a users-log worker still running); once it runs, the window closes without
    // asking again.
    ApplicationExit exitForInstaller();
    bool closeAlreadyConfirmed = false;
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
                      const std::function<bool(const QString &, const QVector<audit::EventRowTexts> &)> &write,
                      bool onlyShownRows = false);

    // The summary page (mainwindow_summary.cpp).
public:
    SummaryPage *summaryPage = nullptr;
    // Fills the summary page from the audit shown, its time-lock configuration and the stored
    // night hours, in the current language and formats.
    void fillSummaryPage();
    // The event table shows the events of a kind: the event filter ticks their texts.
    void showEventsOfKind(audit::EventKind kind);
    // The event table shows exactly these events (indices into the event list), as one flag of
    // the summary names them; `caption` says which. Set, Reset and a new fill end it.
    void showOnlyEvents(const QVector<int> &events, const QString &caption);
    // "Export summary to PDF": asks where, then writes the summary report there. Connected by
    // pointer rather than declared a slot: the window's slots are the form's and the menus' own.
    void onExportSummaryPdf();

private:
    void setUpSummaryPage();
    void endEventSelection();
    // The overview the page shows.
    std::shared_ptr<const audit::AuditOverview> shownOverview;
    // Under the filter bar while the table shows the events of a flag.
    QLabel *eventSelectionNotice = nullptr;

    // The audit archive (mainwindow_archive.cpp; its work is ArchiveController's).
public:
    ArchivePage *archivePage() const;

private:
    friend class ArchiveController;
    void setUpArchive();
    // Tells the archive that the audit now shown arrived from source (the download's family and
    // target when it is a download); it is added when every arriving audit is to be.
    void auditArrived(ArchiveSource source, int family = -1, int address = -1);
    // The file bytes of the audit shown, as Save writes them.
    QByteArray shownAuditFileBytes() const;
    // Shows an audit file that has been read into fresh, as Open does; title names it.
    bool showReadAudit(const AuditFile::ReadResult &file, std::unique_ptr<AuditDocument> fresh,
                       const QString &title);
    std::unique_ptr<ArchiveController> archiveController;

    // Keys (mainwindow_shortcuts.cpp): Ctrl+O, Ctrl+S, Ctrl+N, F5 on their buttons, Ctrl+P,
    // Ctrl+E and Ctrl+Shift+E on their export entries, Ctrl+Q for the window; each named in its
    // tooltip in the keyboard's own words of the language.
    void setUpShortcuts();
    // The keys of the export menu's entries and the tooltips that name the keys, in the language
    // of the menus; run by buildMenus, which first takes the keys of the old entries away.
    void addShortcutTexts();
    void releaseMenuShortcuts();
    QAction *quitAction = nullptr;

    // Files at hand (mainwindow_recent.cpp): the Open button's list of the audits last opened or
    // saved, audits dropped onto the window, and the names and folders the file dialogs offer.
public:
    // The file of the audit shown: opened or last saved; empty for an audit not saved yet.
    QString shownAuditFile() const { return auditFilePath; }
    // The entries of the Open button's list: the recent audits that still exist, newest first.
    QStringList recentAuditEntries() const;
    // Opens a recent audit as Open does (the unsaved question first).
    void openRecentAudit(const QString &fileName);
    // The path Save or an export offers: the shown file's name, or one made of the device and the
    // download date, with `suffix`, in the folder last used for that kind of file.
    QString suggestedPath(const QString &suffix) const;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setUpRecentAudits();
    void rebuildRecentMenu();
    // Notes an audit file opened or saved: the file shown, the recent list, the audit folder.
    void rememberAuditFile(const QString &fileName);
    QString auditFilePath;
    QMenu *recentMenu = nullptr;

    // Printing (mainwindow_print.cpp) and the exports of the rows shown (mainwindow_export.cpp).
public:
    void onPrint();
    void onPrintPreview();
    void onExportShownPdf();
    void onExportShownXlsx();

private:
    // The body of the event report: every row of the event table, or only the shown ones.
    QVector<audit::EventRowTexts> reportRows(bool onlyShownRows) const;
    void addExportEntries();
    QAction *exportShownPdfAction = nullptr;
    QAction *exportShownXlsxAction = nullptr;
    QAction *printAction = nullptr;
    QAction *printPreviewAction = nullptr;

    // The time-lock page scrolls as a whole; its tables are as large as their contents.
    void setUpTimeLockPage();

    // The line under the event table (mainwindow_totals.cpp).
public:
    void showEventTotals();

private:
    void setUpEventTotals();
    QLabel *labelEventTotals = nullptr;
    // How many events were new, after a download of only the new events; none otherwise.
    std::optional<int> newEventCount;
};
