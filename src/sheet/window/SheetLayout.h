#pragma once
// The sheet layout: lays out grdForm of the active sheet window for one MMC from its applicable
// sheet_draw row and its mmc_text captions, sets up the tenant and group selectors, has the group list
// filled (SetGroupList) and hands the sheet to the load dispatcher (SetForEachMMC).
#include "platform/dao/Dao.h"
#include "sheet/dispatch/GroupHooks.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace grid {
class FlexGrid;
}

// Lays out and loads the active sheet window. A sheet drawn as one of its sub-sheets (SheetBehaviour::
// drawnAs: MMC 845 as 8450 for group index 0, else 8451) is laid out and loaded as that one, and its
// number is kept in the window's DrawnAsMmc. Tenant and group index are handed on
// to SetGroupList and SetForEachMMC. Without an applicable sheet_draw row: message 2340 (title 2341)
// and nothing more is done.
void DrawSheet(qint16 mmc, qint16 tenantIndex, qint16 groupIndex);

// Whether the sheet of `mmc` offers its tenant selector on the open file's model, where its layout
// row asks for one (`tenantFlag`): models 9 to 29 hide it on every sheet but those whose group
// gives entries for every model (TenantSelectorRules: 701's selector chooses a class).
bool OffersTenantSelector(qint16 mmc, bool tenantFlag);

// The sub-sheet an MMC is laid out as (SheetBehaviour::drawnAs: 845 -> 8450 for group index 0, else
// 8451); any other MMC itself.
qint16 LayoutMmcOf(qint16 mmc, qint16 groupIndex);

// Applies a merge string (field 8 of sheet_draw) to a grid: its first digit becomes MergeCells, then
// one flag per column and one per row. A first character that is not a non-zero digit leaves the
// grid's merge settings alone; a Null string sets mode 0 and clears every flag.
void ApplyMergeString(grid::FlexGrid &grid, const QVariant &mergeString);

// Writes the fixed-cell captions of an MMC into the grid, for its present geometry, from a recordset
// of the MMC's mmc_text rows (caption n = GetHeaderText of n; caption a/b = a, LF CR, b): as its group
// writes them (CaptionRules), else as its SheetBehaviour::captions says.
void WriteSheetCaptions(grid::FlexGrid &grid, qint16 mmc, dao::Recordset &captions);

// The captions of a sheet whose group writes them with code of its own: true when it wrote them; a
// group without a procedure, or one that returns false, leaves them to SheetBehaviour::captions.
using CaptionsProc = std::function<bool(grid::FlexGrid &grid, qint16 mmc, dao::Recordset &captions)>;
inline constexpr auto CaptionRules = GroupHooks<CaptionsProc>::Of<struct CaptionRulesTag>;

// What the captions are made of: caption n, the pair a/b, one caption set into a cell (a failure
// skipped), and the shared layouts of SheetCaptions (TwoPerColumn, TwoRows, PairsAfterFixed).
QString SheetCaption(dao::Recordset &captions, int n);
QString SheetCaptionPair(dao::Recordset &captions, int first, int second);
void SetCaption(grid::FlexGrid &grid, int row, int col, const QString &text);
void TwoCaptionHeaderRow(grid::FlexGrid &grid, dao::Recordset &captions);
void TwoCaptionRows(grid::FlexGrid &grid, dao::Recordset &captions);
void PairCaptionsAfterFixed(grid::FlexGrid &grid, dao::Recordset &captions);

// The entries of a sheet's tenant selector, where its group gives others than "1" and "2" (which
// show on the models below 9 and from 30 on): `everyModel`, they show on every model.
struct TenantEntries {
    QStringList entries = {QStringLiteral("1"), QStringLiteral("2")};
    bool everyModel = false;
};
// Nothing: the sheet offers "1" and "2".
using TenantEntriesProc = std::function<std::optional<TenantEntries>(qint16 mmc)>;
inline constexpr auto TenantSelectorRules = GroupHooks<TenantEntriesProc>::Of<struct TenantSelectorRulesTag>;
