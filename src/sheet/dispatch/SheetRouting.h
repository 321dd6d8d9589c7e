#pragma once
// How a sheet's MMC number is treated around its load: the empty-sheet rule and the initial sort
// column of each MMC. (Which group loads and saves an MMC follows from the groups' registrations:
// SheetGroups.h.)
#include <QtGlobal>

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
