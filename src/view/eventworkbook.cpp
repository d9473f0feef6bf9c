#include "eventworkbook.h"

#include "view/replacingfile.h"

#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>

namespace {

// Worksheet layout: columns B to F (numbered from 0 = A) and rows numbered from 0 = row 1.
constexpr lxw_col_t kNumberColumn = 1;
constexpr lxw_col_t kLastColumn = 5;
constexpr lxw_row_t kTitleRow = 1;
constexpr lxw_row_t kFirstDataRow = 2;
constexpr double kNumberWidth = 5.0;
constexpr double kTextWidth = 30.0;
constexpr double kEventWidth = 70.0;

const char *const kTitles[] = {QT_TRANSLATE_NOOP("MainWindow", "Device"), QT_TRANSLATE_NOOP("MainWindow", "Date"),
                               QT_TRANSLATE_NOOP("MainWindow", "User"), QT_TRANSLATE_NOOP("MainWindow", "Event")};

// The cell formats. A format's borders are fixed when the workbook is closed, so each kind of cell
// has its own: the number column carries the line left of the table, every cell the line to its
// right, and the last row's cells the line under the table.
struct Formats
{
    lxw_format *title;
    lxw_format *number;
    lxw_format *text;
    lxw_format *lastNumber;
    lxw_format *lastText;
};

lxw_format *rowFormat(lxw_workbook *workbook, bool leftLine, bool bottomLine)
{
    lxw_format *format = workbook_add_format(workbook);
    if (leftLine)
        format_set_left(format, LXW_BORDER_THIN);
    format_set_right(format, LXW_BORDER_THIN);
    if (bottomLine)
        format_set_bottom(format, LXW_BORDER_THIN);
    return format;
}

Formats addFormats(lxw_workbook *workbook)
{
    Formats formats;
    formats.title = workbook_add_format(workbook);
    format_set_border(formats.title, LXW_BORDER_MEDIUM);
    formats.number = rowFormat(workbook, true, false);
    formats.text = rowFormat(workbook, false, false);
    formats.lastNumber = rowFormat(workbook, true, true);
    formats.lastText = rowFormat(workbook, false, true);
    return formats;
}

// Strings go in as strings: a text that starts with "=" or holds only digits stays text.
lxw_error writeText(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const QString &text, lxw_format *format)
{
    const QByteArray bytes = text.toUtf8();
    return worksheet_write_string(sheet, row, column, bytes.constData(), format);
}

lxw_error writeSheet(lxw_worksheet *sheet, const Formats &formats, const QVector<audit::EventRowTexts> &rows)
{
    lxw_error error = LXW_NO_ERROR;
    auto check = [&error](lxw_error result) {
        if (error == LXW_NO_ERROR)
            error = result;
    };
    check(worksheet_set_column(sheet, kNumberColumn, kNumberColumn, kNumberWidth, nullptr));
    check(worksheet_set_column(sheet, kNumberColumn + 1, kLastColumn - 1, kTextWidth, nullptr));
    check(worksheet_set_column(sheet, kLastColumn, kLastColumn, kEventWidth, nullptr));

    check(writeText(sheet, kTitleRow, kNumberColumn, QStringLiteral("#"), formats.title));
    lxw_col_t column = kNumberColumn + 1;
    for (const char *title : kTitles)
        check(writeText(sheet, kTitleRow, column++, QCoreApplication::translate("MainWindow", title), formats.title));

    for (int r = 0; r < rows.size() && error == LXW_NO_ERROR; ++r) {
        const audit::EventRowTexts &row = rows.at(r);
        const bool last = r == rows.size() - 1;
        lxw_format *number = last ? formats.lastNumber : formats.number;
        lxw_format *text = last ? formats.lastText : formats.text;
        const lxw_row_t sheetRow = kFirstDataRow + lxw_row_t(r);
        check(writeText(sheet, sheetRow, kNumberColumn, row.number, number));
        check(writeText(sheet, sheetRow, kNumberColumn + 1, row.device, text));
        check(writeText(sheet, sheetRow, kNumberColumn + 2, row.date, text));
        check(writeText(sheet, sheetRow, kNumberColumn + 3, row.user, text));
        check(writeText(sheet, sheetRow, kNumberColumn + 4, row.event, text));
    }
    return error;
}

} // namespace

namespace EventWorkbook {

bool write(const QString &fileName, const QVector<audit::EventRowTexts> &rows)
{
    ReplacingFile file(fileName);
    if (!file.open())
        return false;

    // Constant-memory mode writes each row out as soon as the next one begins, so a table of any
    // length needs only a row's worth of memory.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    const QByteArray path = QFile::encodeName(file.temporaryPath());
    lxw_workbook *workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    const lxw_error written = sheet ? writeSheet(sheet, addFormats(workbook), rows) : LXW_ERROR_MEMORY_MALLOC_FAILED;
    // Closing writes the file and frees the workbook, whatever happened before.
    const lxw_error closed = workbook_close(workbook);
    return written == LXW_NO_ERROR && closed == LXW_NO_ERROR && file.commit();
}

} // namespace EventWorkbook
