#pragma once

#include "applicationexit.h"
#include "update/core/installermanifest.h"
#include "updateserver.h"

#include <QByteArray>
#include <QDialog>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
namespace Ui {
class UpdateDialog;
}

// Downloads the installer's manifest with its signature, then the installer with a progress bar,
// and starts the installer only when the maker's key signed the manifest, the manifest offers this
// installer in a version greater than the application's own, and the installer has the manifest's
// size and SHA-256. A download that grows beyond what it may hold (the manifest's size for the
// installer, a small fixed size for the manifest and its signature) is aborted at once. Before the
// installer starts, the application is asked whether it may end (the window asks about an unsaved
// audit there); once the installer runs, the application's windows close and it quits.
// Every failure ends in a message over the widget that opened the dialog, with the application
// still running. Cancel, Escape and the window's close button all abort the transfer.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateDialog(QWidget *parent, const UpdateServer &server, ApplicationExit exit = {});
    ~UpdateDialog() override;

    // For tests: the public key manifests must be signed with (empty: the maker's key again), and
    // what is done instead of quitting the application once the installer has started and the
    // windows have closed (empty: quit again).
    static void setSigningKey(const QByteArray &publicKey);
    static void setQuitAction(std::function<void()> quit);

public slots:
    void downloadFinished(QNetworkReply *reply);
    void getDownloadData(qint64 read, qint64 total);
    void reject() override;

private slots:
    void on_pushButtonCancel_clicked();

private:
    // The files of a release, in the order they are fetched.
    enum class Step { Manifest, Signature, Installer };

    void request(Step step);
    void fail(const QString &message);
    // What a manifest or signature that did not arrive is reported as.
    static QString missingFileMessage(const QNetworkReply *reply);
    void manifestArrived(QNetworkReply *reply);
    void signatureArrived(QNetworkReply *reply);
    void installerArrived(QNetworkReply *reply);
    // Starts the verified installer once the application may end, then ends it.
    void handOver();

    Ui::UpdateDialog *ui;
    QNetworkAccessManager *manager;
    QNetworkReply *pendingReply = nullptr;
    Step step = Step::Manifest;
    // The pending download grew beyond what it may hold and was aborted.
    bool tooLarge = false;
    const QString messageTitle;
    QWidget *opener;
    UpdateServer server;
    ApplicationExit exit;
    // The manifest's text until its signature arrives, then the manifest it holds.
    QByteArray manifestText;
    std::optional<InstallerManifest> manifest;
    // The installer, held in memory until it has been checked against the manifest.
    QByteArray installer;
};
