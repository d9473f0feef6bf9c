/*
 * Prints one time-lock table of an audit as CSV. runTimeLock checks the table name before it opens
 * the audit, then picks the block and the headers for that name. The weekly tables go through
 * writeWeekly; the closing, opening and daylight-saving tables share writePeriods, with
 * periodTables first sorting out which of two layouts the closing and opening periods are stored
 * in.
 */
#include "clicommand.h"
#include "csvwriter.h"
#include "openedaudit.h"

#include "audit/timelocktables.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The accepted names, compared with case, so "t1" is refused. The list also supplies the choices
// in the error message. A name added here needs its own branch in runTimeLock, or it falls through
// to the last one and prints the daylight-saving table.
const QStringList kTables = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                             QStringLiteral("Cl"), QStringLiteral("Op"), QStringLiteral("Dst")};

void writeWeekly(CsvWriter &csv, const audit::WeeklyTimeLock &block, const audit::DisplayOptions &display)
{
    csv.writeRow({QStringLiteral("Day"), QStringLiteral("Opening time"), QStringLiteral("Closing time")});
    // Each row carries a day index, which selects the name in kDayNames; the name is translated in
    // the window's context, while the column headers stay in English.
    for (const audit::WeeklyPeriodRow &row : audit::decodeWeeklyTimeLock(block, display))
        csv.writeRow({QCoreApplication::translate("MainWindow", audit::kDayNames[row.day]), row.opening, row.closing});
}

// The period tables show a period's start in their first column.
void writePeriods(CsvWriter &csv, const QString &startHeader, const QString &endHeader,
                  const QVector<audit::DatePeriodRow> &rows)
{
    csv.writeRow({startHeader, endHeader});
    for (const audit::DatePeriodRow &row : rows)
        csv.writeRow({row.start, row.end});
}

// The layout the time-lock download reported: one pool of both kinds, or one block per kind.
audit::PeriodTables periodTables(const AuditDocument &document, const audit::DisplayOptions &display)
{
    // Format 1 needs both blocks in one call, since a block's position alone does not tell whether
    // its periods are closing or opening ones. For other values each block is decoded separately,
    // closing periods first.
    if (document.timeLockFormat == 1)
        return audit::decodePeriodsSecondLayout(document.closingPeriods, document.openingPeriods, display);
    return {audit::decodePeriods(document.closingPeriods, display), audit::decodePeriods(document.openingPeriods, display)};
}

int runTimeLock(const QStringList &arguments, CliContext &context)
{
    const QString table = arguments.at(1);
    if (!kTables.contains(table)) {
        return usageError(context.err, QStringLiteral("unknown table \"%1\"; choose one of %2")
                                               .arg(table, kTables.join(QStringLiteral(", "))));
    }
    OpenedAudit opened;
    const int status = openAudit(arguments.at(0), context, opened);
    if (status != kExitRead)
        return status;

    const AuditDocument &document = *opened.document;
    const audit::DisplayOptions &display = opened.display;
    const QString closingTime = QStringLiteral("Closing time");
    const QString openingTime = QStringLiteral("Opening time");
    CsvWriter csv(context.out);
    if (table == QLatin1String("T1")) {
        writeWeekly(csv, document.timeLock1, display);
    } else if (table == QLatin1String("T2")) {
        writeWeekly(csv, document.timeLock2, display);
    } else if (table == QLatin1String("T3")) {
        writeWeekly(csv, document.timeLock3, display);
    } else if (table == QLatin1String("Cl")) {
        // A closing period starts when the lock closes, so the closing time heads the first
        // column. For opening periods the two headers swap while writePeriods still prints start,
        // then end.
        writePeriods(csv, closingTime, openingTime,
                     periodTables(document, display).closing);
    } else if (table == QLatin1String("Op")) {
        writePeriods(csv, openingTime, closingTime,
                     periodTables(document, display).opening);
    } else {
        // Only "Dst" can reach this branch, because the check against kTables has already turned
        // away unknown names.
        writePeriods(csv, QStringLiteral("Start date"), QStringLiteral("End date"),
                     audit::decodeDstTable(document.dstTable, display));
    }
    return kExitRead;
}

// The 2 matches the file and table arguments that runTimeLock reads by index without checking the
// list's length.
const CliCommandRegistration timelockRegistration({
        QStringLiteral("timelock"), QStringLiteral("FILE TABLE"), 2,
        QStringLiteral("one time-lock table under its column headers; TABLE is T1, T2 or T3\n"
                       "(weekly time locks), Cl (closing periods), Op (opening periods) or\n"
                       "Dst (daylight saving time)"),
        runTimeLock});

} // namespace
