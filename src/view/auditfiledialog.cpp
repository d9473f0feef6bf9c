#include "auditfiledialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace AuditFileDialog {
namespace {

SuggestionChooser &chooser()
{
    static SuggestionChooser current;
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

QString openFileName(QWidget *parent, const QString &folder)
{
    if (chooser())
        return chooser()(parent, Purpose::Open, folder);
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter());
}

QString saveFileName(QWidget *parent, const QString &suggested)
{
    const QString name = chooser() ? chooser()(parent, Purpose::Save, suggested)
                                   : QFileDialog::getSaveFileName(parent, QString(), suggested, filter());
    return withAuditExtension(name);
}

QString exportFileName(QWidget *parent, Purpose purpose, const QString &suggested)
{
    if (chooser())
        return chooser()(parent, purpose, suggested);
    return QFileDialog::getSaveFileName(parent, QString(), suggested, exportFilter(purpose));
}

void setChooser(Chooser newChooser)
{
    if (!newChooser) {
        chooser() = SuggestionChooser();
        return;
    }
    chooser() = [newChooser](QWidget *parent, Purpose purpose, const QString &) { return newChooser(parent, purpose); };
}

void setSuggestionChooser(SuggestionChooser newChooser)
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
