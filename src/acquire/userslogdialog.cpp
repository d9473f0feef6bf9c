/*
 * Shows the users log of one lock while a worker reads it. The constructor creates the worker and
 * hands it to the host; its reports arrive as slot calls, and workerFinished() fills the table
 * from the shared channel. Closing the dialog at any moment only sets the stop flag, because the
 * worker owns what it needs.
 */
#include "userslogdialog.h"

#include "operationmessages.h"
#include "ui_userslogdialog.h"

#include "acquire/core/operationreport.h"
#include "audit/userslog.h"
#include "view/columnfit.h"

UsersLogDialog::UsersLogDialog(QWidget *parent, const DeviceLink &link, int lockNumber,
                               const audit::DisplayOptions &display, const QString &traceFile)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UsersLogDialog>())
    , m_messageParent(parent)
    , m_display(display)
{
    ui->setupUi(this);
    ui->labelStatus->hide();
    setWindowTitle(QStringLiteral("Quorvane Halvex Audit"));

    // The reports are connected before the start, so that an early one is not lost. The lock
    // number, 1 to 5, fits the narrower type.
    auto *worker = new UsersLogWorker(link, quint8(lockNumber), m_channel);
    worker->setTraceFile(traceFile);
    WorkerHost::relayReports(worker, this);
    m_host.start(worker, this);
}

UsersLogDialog::~UsersLogDialog()
{
    // A worker still running stops at its next check; what it emits after this is dropped.
    m_host.requestStop();
}

void UsersLogDialog::reject()
{
    m_host.requestStop();
    QDialog::reject();
}

void UsersLogDialog::workerFinished()
{
    // A stopped or failed download leaves done unset, so the table then stays as the form made it.
    if (m_host.isDone())
        fillTable();
}

void UsersLogDialog::updateProgress(int progress)
{
    ui->progressBar->setValue(progress);
}

void UsersLogDialog::setProgress(bool set)
{
    // With a maximum of 0, and the minimum at 0 too, Qt shows a busy bar without a percentage.
    ui->progressBar->setMaximum(set ? OperationReport::kFullProgress : 0);
}

void UsersLogDialog::ErrorCritical(QString message)
{
    OperationMessages::critical(m_messageParent, message);
}

void UsersLogDialog::ErrorInformation(QString message)
{
    OperationMessages::information(m_messageParent, message);
}

void UsersLogDialog::SetText(QString message, bool)
{
    ui->labelStatus->setText(message);
    ui->labelStatus->setVisible(!message.isEmpty());
}

void UsersLogDialog::on_btnExit_clicked()
{
    reject();
}

void UsersLogDialog::fillTable()
{
    QTableWidget *table = ui->tableWidget;
    table->setRowCount(0);
    for (const audit::UsersLogRow &row : audit::usersLogRows(m_channel->result.usersLog, m_display)) {
        const int index = table->rowCount();
        table->insertRow(index);
        // The table takes ownership of each item.
        table->setItem(index, 0, new QTableWidgetItem(row.user));
        table->setItem(index, 1, new QTableWidgetItem(row.installedBy));
        table->setItem(index, 2, new QTableWidgetItem(row.date));
    }
    // The date of the 12-hour clock and translated installer texts may be wider than the form's
    // columns.
    widenColumnsToContents(table);
}
