#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/operationmessages.h"
#include "link/linktransport.h"

void MainWindow::enumerateInterfaces()
{
    // Asking the boxes for their version must not cut into a users log still being read.
    waitForUsersLogWorker();
    ::enumerateInterfaces(interfaceList);
}

void MainWindow::fillInterfaceComboBox()
{
    for (const DeviceLink &link : interfaceList)
        ui->comboBox->addItem(linkItemText(link));
}

void MainWindow::on_buttonRefresh_clicked()
{
    enumerateInterfaces();
    ui->comboBox->clear();
    fillInterfaceComboBox();
    if (ui->comboBox->count() > 0)
        ui->comboBox->setCurrentIndex(0);
}

bool MainWindow::checkInterface()
{
    if (!waitForUsersLogWorker()) {
        OperationMessages::critical(this, usersLogBusyText());
        return false;
    }
    on_buttonRefresh_clicked();
    if (interfaceList.empty()) {
        OperationMessages::critical(this, tr("Unable to find any USB interface"));
        return false;
    }
    return true;
}

DeviceLink *MainWindow::selectedInterface()
{
    const int index = ui->comboBox->currentIndex();
    if (index < 0 || index >= int(interfaceList.size()))
        return nullptr;
    return &interfaceList[size_t(index)];
}
