#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/operationmessages.h"
#include "link/linktransport.h"

#include <QComboBox>
#include <QLayout>

#include <algorithm>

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
    // The list is as wide as the longest name (measured in the style and font the window is
    // shown in), and the window grows when the top bar needs it. Neither shrinks again when a
    // box with a long name goes: the window does not jump under the hand.
    ensurePolished();
    QComboBox *list = ui->comboBox;
    list->setMinimumWidth(std::max(list->minimumWidth(), list->sizeHint().width()));
    const int needed = ui->centralWidget->layout()->minimumSize().width();
    if (needed > minimumWidth())
        setMinimumWidth(needed);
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
        OperationMessages::critical(this, tr("The interface is still busy with the users log; try again"));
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
