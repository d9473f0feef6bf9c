#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "acquire/operationmessages.h"
#include "link/linktransport.h"

#include <QComboBox>
#include <QLayout>
#include <QTimer>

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
    // A running command works on a record of this list.
    if (deviceCommandRunning)
        return;
    refreshInterfaces();
}

void MainWindow::refreshInterfaces()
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
    refreshInterfaces();
    if (interfaceList.empty()) {
        OperationMessages::critical(this, tr("Unable to find any USB interface"));
        return false;
    }
    return true;
}

std::optional<DeviceLink> MainWindow::selectedInterface() const
{
    const int index = ui->comboBox->currentIndex();
    if (index < 0 || index >= int(interfaceList.size()))
        return std::nullopt;
    DeviceLink link = interfaceList[size_t(index)].closedCopy();
    link.replyEnd = replyEndSetting();
    return link;
}

MainWindow::DeviceCommandScope::DeviceCommandScope(MainWindow *window)
    : m_window(window)
    , m_started(!window->deviceCommandRunning)
{
    window->deviceCommandRunning = true;
}

MainWindow::DeviceCommandScope::~DeviceCommandScope()
{
    if (!m_started)
        return;
    m_window->deviceCommandRunning = false;
    // Asked from the event loop, once the command's slot has returned.
    if (m_window->updateOfferWaiting)
        QTimer::singleShot(0, m_window, &MainWindow::offerUpdate);
}

SecurityCodeLookup MainWindow::lookUpDeviceCodes()
{
    const QList<QWidget *> controls{ui->btnDownlad, ui->toolButton_2, ui->buttonWriteDallas, ui->buttonRefresh,
                                    ui->comboBox};
    QList<QWidget *> disabled;
    for (QWidget *control : controls) {
        if (control->isEnabled()) {
            control->setEnabled(false);
            disabled << control;
        }
    }
    // Read on this thread, because the credential store answers through this thread's event loop.
    SecurityCodeLookup codes = lookUpSecurityCodes();
    for (QWidget *control : disabled)
        control->setEnabled(true);
    return codes;
}
