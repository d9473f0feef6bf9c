#include "auditfiledialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace AuditFileDialog {
namespace {

AuditFileDialog::Chooser &chooser()
{
    static Chooser current;
    return current;
}

QString filter()
{
    return QCoreApplication::translate("MainWindow", "Quorvane Halvex Audit Files (*.aud)");
}

// The application's name, the same in every language.
const QString kTitle = QStringLiteral("Quorvane Halvex Audit");

// The file dialog asked about replacing the name as typed; a name that only got ".aud" afterwards
// is asked about here. True when it may be written.
bool mayWrite(QWidget *parent, const QString &typed, const QString &fileName)
{
    if (fileName == typed || !QFileInfo::exists(fileName))
        return true;
    const QString question =
        QCoreApplication::translate("MainWindow", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(fileName).fileName());
    return QMessageBox::question(parent, kTitle, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString exportFilter(Purpose purpose)
{
    return purpose == Purpose::ExportExcel ? QCoreApplication::translate("MainWindow", "Excel Files (*.xlsx)")
                                           : QCoreApplication::translate("MainWindow", "Pdf Files (*.pdf)");
}

} // namespace

QString openFileName(QWidget *parent)
{
    if (chooser())
        return chooser()(parent, Purpose::Open);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter());
}

QString saveFileName(QWidget *parent)
{
    const QString name = chooser() ? chooser()(parent, Purpose::Save)
                                   : QFileDialog::getSaveFileName(parent, QString(), QString(), filter());
    const QString fileName = withAuditExtension(name);
    return mayWrite(parent, name, fileName) ? fileName : QString();
}

QString exportFileName(QWidget *parent, Purpose purpose)
{
    if (chooser())
        return chooser()(parent, purpose);
    return QFileDialog::getSaveFileName(parent, QString(), QString(), exportFilter(purpose));
}

void setChooser(Chooser newChooser)
{
    chooser() = std::move(newChooser);
}

QString withAuditExtension(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + (fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("aud") : QStringLiteral(".aud"));
}

} // namespace AuditFileDialog
