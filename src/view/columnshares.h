#pragma once

#include "texttable.h"

#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class QPaintDevice;

// The shares of a printed table's width, in percent, one per column, that let the columns marked
// `whole` show their widest text and their title on one line (and a digit's width clear of the
// next column), laid out on `device` in pages of `pageSize`. The room they need comes from the other columns, in proportion to what each has
// above kMinimumShare; when those cannot give enough, the whole columns get what there is.
// `titleRow(shares)` makes the title row for shares; the table's own title row is not read.
// Only one text of each form is measured (see WidestText), so this stays cheap for thousands of
// rows.
namespace ColumnShares {

constexpr double kMinimumShare = 15;

QVector<double> fitted(const TextTable &table, QVector<double> shares, const QVector<bool> &whole,
                       const std::function<QString(const QVector<double> &)> &titleRow,
                       QPaintDevice *device, const QSizeF &pageSize);

} // namespace ColumnShares
