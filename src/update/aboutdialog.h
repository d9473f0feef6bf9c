#pragma once

#include "applicationexit.h"
#include "updateserver.h"

#include <QDialog>

class QNetworkAccessManager;
class QNetworkReply;
namespace Ui {
class AboutDialog;
}

// The application's name, version, maker and contacts, and the manual update check.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // exit: how the application makes way for an installer that the manual check starts.
    explicit AboutDialog(QWidget *parent = nullptr, ApplicationExit exit = {});
    ~AboutDialog() override;

private slots:
    void on_pushButtonAbout_clicked();
    void on_pushButtonOk_clicked();
    void on_pushButtonCheckUpdates_clicked();
    void downloadFinished(QNetworkReply *reply);

private:
    QString versionText() const;
    void inform(const QString &text);

    Ui::AboutDialog *ui;
    const QString messageTitle;
    // Made on the first check; a check lives as long as the dialog.
    QNetworkAccessManager *manager = nullptr;
    // The server of the pending check, with its password, until its answer has been handled.
    UpdateServer server;
    ApplicationExit exit;
};
