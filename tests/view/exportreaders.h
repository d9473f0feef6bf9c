#pragma once

// Reads the exported files with tools this project did not write: openpyxl for workbooks and
// poppler's pdftotext and pdfinfo for PDF files. A test skips when a tool is missing; the
// scripts install them, so CI always runs these tests.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ExportReaders {

struct Output
{
    bool ran = false;
    QByteArray out;
    QString err;
};

inline Output run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Output output;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        output.err = QString::fromUtf8(process.readAllStandardError()) + process.errorString();
        return output;
    }
    output.ran = true;
    output.out = process.readAllStandardOutput();
    return output;
}

// A Python 3 that has openpyxl: Debian's python3-openpyxl goes with /usr/bin/python3, which
// another python3 earlier on the PATH would not see.
inline QString python()
{
    static const QString found = [] {
        for (const QString &candidate :
             {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
            if (!candidate.isEmpty() && run(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}).ran)
                return candidate;
        }
        return QString();
    }();
    return found;
}

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The active worksheet as openpyxl reads it: "rows" (every row from 1 to the last, each cell of
// A to F as {"v": value or null, "t": openpyxl's data type, "b": [left, right, top, bottom]
// border styles, "" for none}), "widths" ({"B": width, ...} for the columns that set one) and
// "sheets" (the number of worksheets). An empty object when it could not be read.
inline QJsonObject readWorkbook(const QString &path)
{
    static const QString script = QStringLiteral(R"(
import json, sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
def side(s):
    return s.style or ""
rows = []
for r in range(1, sheet.max_row + 1):
    cells = []
    for c in range(1, 7):
        cell = sheet.cell(row=r, column=c)
        b = cell.border
        cells.append({"v": cell.value, "t": cell.data_type,
                      "b": [side(b.left), side(b.right), side(b.top), side(b.bottom)]})
    rows.append(cells)
widths = {}
for d in sheet.column_dimensions.values():
    if d.customWidth:
        for i in range(d.min, d.max + 1):
            widths[openpyxl.utils.get_column_letter(i)] = d.width
print(json.dumps({"rows": rows, "widths": widths, "sheets": len(book.worksheets)}))
)");
    const Output output = run(python(), {QStringLiteral("-c"), script, path});
    return output.ran ? QJsonDocument::fromJson(output.out).object() : QJsonObject();
}

// The texts of the data rows of a workbook (row 3 on, columns B to F).
inline QVector<QStringList> workbookDataRows(const QJsonObject &workbook)
{
    QVector<QStringList> rows;
    const QJsonArray sheetRows = workbook.value(QStringLiteral("rows")).toArray();
    for (int r = 2; r < sheetRows.size(); ++r) {
        QStringList texts;
        const QJsonArray cells = sheetRows.at(r).toArray();
        for (int c = 1; c < 6; ++c)
            texts << cells.at(c).toObject().value(QStringLiteral("v")).toString();
        rows << texts;
    }
    return rows;
}

// pdftotext -layout of one page (from 1), or of the whole file for page 0.
// The font's ligatures (fi, fl, ff...) come back from pdftotext as single characters (U+FB01...);
// they are spelt out again, so that a text with "fi" in it (a temporary folder's random name, say)
// is found as it was written.
inline QString withoutLigatures(QString text)
{
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06)
            text.replace(i, 1, c.decomposition());
    }
    return text;
}

inline QString pdfText(const QString &path, int page = 0)
{
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << path << QStringLiteral("-");
    return withoutLigatures(QString::fromUtf8(run(QStringLiteral("pdftotext"), arguments).out));
}

// A field of pdfinfo, e.g. "Pages" or "Page size".
inline QString pdfInfo(const QString &path, const QString &field)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {path}).out);
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

inline int pdfPages(const QString &path)
{
    return pdfInfo(path, QStringLiteral("Pages")).toInt();
}

// Every word with its box in points, page by page, as pdftotext -bbox finds them.
struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

inline QVector<QVector<Word>> pdfWords(const QString &path)
{
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}).out);
    QVector<QVector<Word>> pages;
    static const QRegularExpression element(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    auto matches = element.globalMatch(html);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QVector<Word>());
            continue;
        }
        if (pages.isEmpty())
            continue;
        QString text = match.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        pages.last().append(Word{withoutLigatures(text), match.captured(1).toDouble(), match.captured(2).toDouble(),
                                 match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return pages;
}

} // namespace ExportReaders

#define SKIP_WITHOUT_OPENPYXL()                                                                   \
    do {                                                                                          \
        if (ExportReaders::python().isEmpty())                                                    \
            QSKIP("python3-openpyxl is not installed (scripts/packages lists it)");              \
    } while (false)

#define SKIP_WITHOUT_POPPLER()                                                                    \
    do {                                                                                          \
        if (!ExportReaders::havePoppler())                                                        \
            QSKIP("poppler-utils is not installed (scripts/packages lists it)");                 \
    } while (false)
