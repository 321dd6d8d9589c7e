#pragma once
// The sheet layout: lays out grdForm of the active sheet window for one MMC from its applicable
// sheet_draw row and its mmc_text captions, sets up the tenant and group selectors, has the group list
// filled (SetGroupList) and hands the sheet to the load dispatcher (SetForEachMMC).
#include "platform/dao/Dao.h"

#include <QString>

namespace grid {
class FlexGrid;
}

// Lays out and loads the active sheet window. MMC 845 is laid out and loaded as 8450 (group index 0)
// or 8451, and that number is written into the window's txtTemp. Tenant and group index are handed on
// to SetGroupList and SetForEachMMC. Without an applicable sheet_draw row: message 2340 (title 2341)
// and nothing more is done.
void DrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// Whether the sheet of `mmc` offers its tenant selector on the open file's model, where its layout
// row asks for one (`tenantFlag`): models 9 to 29 hide it on every sheet but 701, whose selector
// chooses a class.
bool OffersTenantSelector(qint16 mmc, bool tenantFlag);

// The sub-sheet an MMC is laid out as: 845 -> 8450 (group index 0) or 8451; any other MMC itself.
qint16 LayoutMmcOf(qint16 mmc, qint16 groupIndex);

// Applies a merge string (field 8 of sheet_draw) to a grid: its first digit becomes MergeCells, then
// one flag per column and one per row. A first character that is not a non-zero digit leaves the
// grid's merge settings alone; a Null string sets mode 0 and clears every flag.
void ApplyMergeString(grid::FlexGrid &grid, const QVariant &mergeString);

// The range label of column 6 + k of the MMC 997 sheet: "00 ~ 0F" for k = 0 ... "F0 ~ FF" for k = 15.
QString Mmc997RangeLabel(int k);

// Writes the fixed-cell captions of an MMC into the grid, for its present geometry, from a recordset
// of the MMC's mmc_text rows (caption n = GetHeaderText of n; caption a/b = a, LF CR, b).
void WriteSheetCaptions(grid::FlexGrid &grid, qint16 mmc, dao::Recordset &captions);
