#include "columnshares.h"

#include "tableprobe.h"
#include "widesttext.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// Each column's share is set anew from the measured shortfall; the percentages of rich text
// round a little, so a second look corrects what the first left.
constexpr int kRounds = 4;
// Added to every widened share, in percent, so that rounding does not cut a text by a hair.
constexpr double kSlack = 0.05;

} // namespace

namespace ColumnShares {

QVector<double> fitted(const TextTable &table, QVector<double> shares, const QVector<bool> &whole,
                       const std::function<QString(const QVector<double> &)> &titleRow,
                       QPaintDevice *device, const QSizeF &pageSize)
{
    const int columns = table.columnCount;
    if (shares.size() != columns || whole.size() != columns || pageSize.width() <= 0)
        return shares;
    TextTable probeTable;
    probeTable.tableTag = table.tableTag;
    probeTable.columnCount = columns;
    QVector<qreal> needed(columns, 0);
    // A percent of the table's width, in device units; the table spans the page.
    const qreal percent = pageSize.width() / 100;

    for (int round = 0; round < kRounds; ++round) {
        probeTable.titleRow = titleRow(shares);
        const TableProbe probe(probeTable, device, pageSize);
        if (!probe.isValid())
            return shares;
        if (round == 0) {
            for (int column = 0; column < columns; ++column) {
                if (!whole.at(column))
                    continue;
                WidestText widest(QFontMetricsF(probe.columns().at(column).font, device),
                                  [&probe, column](const QString &text) { return probe.oneLineWidth(text, column); });
                for (int row = 0; row < table.rowCount(); ++row)
                    widest.add(table.cell(row, column).simplified());
                // A digit's width more, so that the widest text never touches the next column.
                needed[column] = std::max(widest.width(), probe.titleWidth(column))
                                 + probe.oneLineWidth(QStringLiteral("0"), column);
            }
        }

        QVector<double> extra(columns, 0);
        double wanted = 0;
        for (int column = 0; column < columns; ++column) {
            const qreal shortfall = needed.at(column) - probe.columns().at(column).width;
            if (whole.at(column) && shortfall > 0) {
                extra[column] = shortfall / percent + kSlack;
                wanted += extra.at(column);
            }
        }
        if (wanted <= 0)
            return shares;
        double available = 0;
        for (int column = 0; column < columns; ++column) {
            if (!whole.at(column))
                available += std::max(0.0, shares.at(column) - kMinimumShare);
        }
        if (available <= 0)
            return shares;
        const double given = std::min(wanted, available);
        for (int column = 0; column < columns; ++column) {
            if (whole.at(column))
                shares[column] += extra.at(column) * given / wanted;
            else
                shares[column] -= std::max(0.0, shares.at(column) - kMinimumShare) * given / available;
        }
    }
    return shares;
}

} // namespace ColumnShares
