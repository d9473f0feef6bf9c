#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the user for the file the link trace is recorded into. Tests replace the dialog with a
// chooser of their own, so that no modal dialog blocks them.
namespace TraceFileDialog {

// The name the dialog starts from: the current file, or halvex-link-trace.txt in the user's
// documents folder when none is chosen yet.
QString suggestedFileName(const QString &current);

// An empty name means the user cancelled. An existing file is taken without a question about
// replacing it: a trace is appended to.
QString chooseFile(QWidget *parent, const QString &current);

using Chooser = std::function<QString(QWidget *parent, const QString &suggested)>;

// Replaces the file dialog until it is called again with an empty chooser.
void setChooser(Chooser chooser);

} // namespace TraceFileDialog
