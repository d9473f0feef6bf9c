/*
 * Picks the link trace file through the system's save dialog, or through a chooser installed in
 * its place. chooseFile works out the starting name first, so both get the same suggestion.
 */
#include "tracefiledialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace TraceFileDialog {
namespace {

constexpr char kDefaultName[] = "halvex-link-trace.txt";

// Handing out a reference lets setChooser replace the one stored chooser; it starts empty, which
// chooseFile takes as "use the real dialog".
Chooser &traceFileChooser()
{
    static Chooser current;
    return current;
}

} // namespace

QString suggestedFileName(const QString &current)
{
    if (!current.isEmpty())
        return current;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QLatin1String(kDefaultName));
}

QString chooseFile(QWidget *parent, const QString &current)
{
    const QString suggested = suggestedFileName(current);
    if (traceFileChooser())
        return traceFileChooser()(parent, suggested);
    // The texts are looked up under "SettingsDialog", so their translations must stay in that
    // context.
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("SettingsDialog", "Link trace file"),
                                        suggested,
                                        QCoreApplication::translate("SettingsDialog", "Text files (*.txt);;All files (*)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

void setChooser(Chooser newChooser)
{
    traceFileChooser() = std::move(newChooser);
}

} // namespace TraceFileDialog
