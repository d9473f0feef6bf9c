#pragma once

#include "audit/eventtexts.h"

#include <QString>
#include <QVector>

// The Excel workbook of an event table: one worksheet, row 1 empty, the column titles in B2:F2
// inside medium borders, then one row per event from row 3 on, outlined with thin lines. Every
// value is written as a text, never as a number or a formula. The window and the command-line tool
// both write it from the rows the table shows; titles are in the context "MainWindow".
namespace EventWorkbook {

// Writes the workbook to `fileName` (used as it is). False when it could not be written; a file
// already there is then left as it was.
bool write(const QString &fileName, const QVector<audit::EventRowTexts> &rows);

} // namespace EventWorkbook
