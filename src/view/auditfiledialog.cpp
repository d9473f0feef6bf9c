/*
 * Gets the names of audit and export files from the toolkit's file dialogs, or from one
 * replaceable function kept for the whole process. Each asking function tries that function first
 * and opens a dialog only while it is empty. A name to save under then gets its extension and may
 * raise a question about replacing a file; names to open or export to go back as they came.
 */
#include "auditfiledialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace AuditFileDialog {
namespace {

SuggestionChooser &auditFileChooser()
{
    static SuggestionChooser current;
    return current;
}

QString filter()
{
    return QCoreApplication::translate("MainWindow", "Quorvane Halvex Audit Files (*.aud)");
}

// The application's name, the same in every language.
const QString kQuestionTitle = QStringLiteral("Quorvane Halvex Audit");

// The file dialog asked about replacing the name as typed; a name that only got ".aud" afterwards
// is asked about here. True when it may be written.
bool mayWrite(QWidget *parent, const QString &typed, const QString &fileName)
{
    // Typing "plan" gives "plan.aud", which is asked about if it exists; "plan.aud" comes back
    // unchanged and is not asked about twice. A cancelled choice passes too, both names being
    // empty.
    if (fileName == typed || !QFileInfo::exists(fileName))
        return true;
    const QString question =
        QCoreApplication::translate("MainWindow", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(fileName).fileName());
    return QMessageBox::question(parent, kQuestionTitle, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString exportFilter(Purpose purpose)
{
    return purpose == Purpose::ExportExcel ? QCoreApplication::translate("MainWindow", "Excel Files (*.xlsx)")
                                           : QCoreApplication::translate("MainWindow", "Pdf Files (*.pdf)");
}

} // namespace

QString openFileName(QWidget *parent, const QString &folder)
{
    if (auditFileChooser())
        return auditFileChooser()(parent, Purpose::Open, folder);
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter());
}

QString saveFileName(QWidget *parent, const QString &suggested)
{
    const QString name = auditFileChooser() ? auditFileChooser()(parent, Purpose::Save, suggested)
                                            : QFileDialog::getSaveFileName(parent, QString(), suggested, filter());
    const QString fileName = withAuditExtension(name);
    return mayWrite(parent, name, fileName) ? fileName : QString();
}

QString exportFileName(QWidget *parent, Purpose purpose, const QString &suggested)
{
    if (auditFileChooser())
        return auditFileChooser()(parent, purpose, suggested);
    return QFileDialog::getSaveFileName(parent, QString(), suggested, exportFilter(purpose));
}

void setChooser(Chooser newChooser)
{
    // An empty function has to be stored as empty: wrapped in the lambda below it would count as
    // set, and no dialog would open.
    if (!newChooser) {
        auditFileChooser() = SuggestionChooser();
        return;
    }
    auditFileChooser() = [newChooser](QWidget *parent, Purpose purpose, const QString &) {
        return newChooser(parent, purpose);
    };
}

void setSuggestionChooser(SuggestionChooser newChooser)
{
    auditFileChooser() = std::move(newChooser);
}

QString withAuditExtension(const QString &fileName)
{
    // An empty name stays empty because it means cancelled. Any suffix counts, so "plan.v2" is
    // kept as typed.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // "plan." has an empty suffix but already ends in a dot, so it becomes "plan.aud", not
    // "plan..aud".
    return fileName + (fileName.endsWith(QLatin1Char('.')) ? QStringLiteral("aud") : QStringLiteral(".aud"));
}

} // namespace AuditFileDialog
