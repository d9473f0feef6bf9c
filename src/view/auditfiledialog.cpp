#include "auditfiledialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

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
    return withAuditExtension(name);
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
