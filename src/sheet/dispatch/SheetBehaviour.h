#pragma once
// What a sheet does besides its load and save, as its group registers it with the sheet in the table
// of its sheets (SheetGroups.h: GroupSheet::behaviour) and the framework asks it (BehaviourOf). Each
// value left as it is written here is what a sheet without a rule of its own does: the catch-all's,
// which an MMC no group names gets too.
#include <QtGlobal>

// How the load dispatcher decides, after loading, whether the sheet is empty.
enum class EmptySheetRule {
    NoTest,           // its loader reports an empty sheet itself
    ByColumns,        // Cols equals FixedCols
    ByRowsOrNoGroups, // Rows equals FixedRows, or the group selector has no entry; hint shown
    Mmc8351Hint,      // no test; a hint of its own below version 213
    ByRows,           // Rows equals FixedRows
};

struct SheetBehaviour {
    // The column by which the loaded rows are put in ascending order: 1, 0, or -1 for no sort.
    int sortKeyColumn = -1;
    EmptySheetRule emptySheet = EmptySheetRule::ByRows;
};
