#pragma once

#include "audit/eventtexts.h"
#include "view/texttable.h"

#include <QString>
#include <QVector>

class TextPrinter;

// The PDF report of an event table: a header "Audit", the table with its five column titles, and
// a footer with the report's own path, "Page N of M" and the download-date line (its date and
// time never broken over two lines). The window and
// the command-line tool both make it from the rows the table shows. Texts are in the context
// "MainWindow", whose export they are.
namespace EventReport {

// The body: the title row, a header row printed at the top of every page, then one row per event
// in the given order, in the designed column widths.
TextTable bodyTable(const QVector<audit::EventRowTexts> &rows);

// The same, laid out for the printer: the number, device, date and user columns are as wide as
// their widest text and title on one line, the event column giving up the room.
TextTable bodyTable(const QVector<audit::EventRowTexts> &rows, const TextPrinter &printer);

// Gives the printer the report's margins, header and footer. The footer is as tall as its longest
// cell needs at the footer's width, and never lower than the designed 7 mm.
void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel);
// The same page setup under another title in the header (a translated text).
void setUpPrinter(TextPrinter &printer, const QString &filePath, const QString &downloadLabel,
                  const QString &title);

// Writes the report to `fileName` (used as it is; its absolute path is printed in the footer).
// False when the file could not be written; a file already there is then left as it was.
bool write(const QString &fileName, const QVector<audit::EventRowTexts> &rows, const QString &downloadLabel);

} // namespace EventReport
