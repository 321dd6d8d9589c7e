#pragma once
// The files of the sheets Sheets830 (Sheets830.cpp) lists.
#include "mmc/830/Mmc830Group.h"

#include <QVariantList>

#include <functional>

namespace mmc830 {

QList<GroupSheet> CardSheets(); // 831, 8311, 836 (SheetsCards.cpp)
QList<GroupSheet> ListSheets(); // 832, 8321, 833 (SheetsLists.cpp)

// The save of a sheet whose data rows each stand for a record of `table` (among those of `where`):
// grid row r for the record whose key fields `keyFields` hold keyOf(g, r); `row` saves row r into its
// record (a new one where it has none). Only the rows changed since the load are written; a record no
// row stands for stays.
void SaveRowRecords(const SheetArgs &call, qint16 table, const QString &where, const QList<int> &keyFields,
                    const std::function<QVariantList(const grid::FlexGrid &g, int r)> &keyOf,
                    const std::function<void(const CellContext &cx, int r, dao::Recordset &rs)> &row);

} // namespace mmc830
