#pragma once

#include "updateserver.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
namespace Ui {
class UpdateDialog;
}

// Downloads the installer with a progress bar, then its signature, and starts the installer only
// when the maker's key signed it; once it runs, the application quits so that it can be replaced.
// Every failure ends in a message over the widget that opened the dialog, with the application
// still running. Cancel, Escape and the window's close button all abort the transfer.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    UpdateDialog(QWidget *parent, const UpdateServer &server);
    ~UpdateDialog() override;

    // For tests: the public key installers must be signed with (empty: the maker's key again),
    // and what is done instead of quitting the application once the installer has started (empty:
    // quit again).
    static void setSigningKey(const QByteArray &publicKey);
    static void setQuitAction(std::function<void()> quit);

public slots:
    void downloadFinished(QNetworkReply *reply);
    void getDownloadData(qint64 read, qint64 total);
    void reject() override;

private slots:
    void on_pushButtonCancel_clicked();

private:
    void fail(const QString &message);
    void installerArrived(QNetworkReply *reply);
    void signatureArrived(QNetworkReply *reply);

    Ui::UpdateDialog *ui;
    QNetworkAccessManager *manager;
    QNetworkReply *pendingReply = nullptr;
    const QString messageTitle;
    QWidget *opener;
    UpdateServer server;
    // The installer, held in memory until its signature has been checked.
    QByteArray installer;
    bool installerDownloaded = false;
};
