#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user for the name of an audit file to open or to save, or of a file to export the
// audit to. Tests replace the dialogs with a chooser of their own, so that no modal dialog blocks
// them.
namespace AuditFileDialog {

enum class Purpose { Open, Save, ExportExcel, ExportPdf };

// An empty name means the user cancelled. The dialog starts in `folder` when one is given.
QString openFileName(QWidget *parent, const QString &folder = QString());

// A name typed without an extension gets ".aud"; when a file of that name exists, the user is
// asked whether to replace it (No: an empty name, as if cancelled). The dialog offers `suggested`
// (a folder and a file name) when one is given.
QString saveFileName(QWidget *parent, const QString &suggested = QString());

// The name to export to (ExportExcel or ExportPdf), exactly as chosen: no extension is added.
QString exportFileName(QWidget *parent, Purpose purpose, const QString &suggested = QString());

using Chooser = std::function<QString(QWidget *parent, Purpose purpose)>;
// A chooser that also sees what the dialog would have offered: the folder for Open, the
// suggested path otherwise.
using SuggestionChooser = std::function<QString(QWidget *parent, Purpose purpose, const QString &suggested)>;

// Replaces the file dialogs until it is called again with an empty chooser.
void setChooser(Chooser chooser);
void setSuggestionChooser(SuggestionChooser chooser);

// The name a save writes to: the chosen name, with ".aud" when it has no extension.
QString withAuditExtension(const QString &fileName);

} // namespace AuditFileDialog
