#pragma once
// Which MMC group loads and saves a sheet, as data: the routing tables of the load and the save
// dispatcher, the empty-sheet rule and the initial sort column of each MMC.
//
// A group is named by the first MMC number of its range (100, 110, 200, ... 850, 900), as it is
// registered (SheetGroups.h). The first row of a table that holds the number wins; every number not
// held by a row belongs to the catch-all group 900.
#include <QList>
#include <QtGlobal>

struct MmcRange {
    qint16 first = 0;
    qint16 last = 0;   // inclusive; equal to first for a single number
};

struct MmcRouteRow {
    qint16 group = 0;          // 100, 110, ... 850
    QList<MmcRange> numbers;   // single numbers and inclusive ranges
};

// The catch-all group of both tables.
inline constexpr qint16 CatchAllGroup = 900;

// The tables, in the order they are tested (the catch-all row is implicit); both hold the same rows:
// a sheet is saved by the group that shows it.
const QList<MmcRouteRow> &LoadRoutingTable();
const QList<MmcRouteRow> &SaveRoutingTable();

// The group whose loader / saver serves the MMC number.
qint16 LoadGroupOf(qint16 mmc);
qint16 SaveGroupOf(qint16 mmc);

// How the load dispatcher decides, after loading, whether the sheet is empty.
enum class EmptySheetRule {
    NoTest,           // 705: its loader reports an empty sheet itself
    ByColumns,        // 601, 603, 836, 8361: Cols equals FixedCols
    ByRowsOrNoGroups, // 117, 118: Rows equals FixedRows, or the group selector has no entry; hint shown
    Mmc8351Hint,      // 8351: no test; a hint of its own below version 213
    ByRows,           // every other MMC: Rows equals FixedRows
};
EmptySheetRule EmptySheetRuleOf(qint16 mmc);

// The column by which the loaded rows are put in ascending order: 1, 0, or -1 for no sort.
int SortKeyColumnOf(qint16 mmc);
