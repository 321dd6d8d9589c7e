/*
 * Connects the group's sheets to the sheet framework. One table pairs sheet numbers with a loader,
 * a saver and a behaviour, and small adapters unpack SheetArgs into the parameters each loader or
 * saver takes. The behaviour of the sheets made of value columns also carries ValueColumns, which
 * builds their column map on request from the current grid and the item and default rows. The
 * after-edit rules, sheet events, cell rules and print routes are registered after the table.
 */
#include "mmc/110/Mmc110Group.h"
#include "mmc/110/SheetColumns.h"

#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/ItemText.h"

namespace {

// The value columns of a sheet as its loader lays them over its grid's data columns, with the MMC's
// item texts and default rows.
QList<fieldcells::SheetMap> ValueColumns(qint16 mmc, qint16)
{
    using namespace mmc110;
    grid::FlexGrid *grid = portsheet::SheetGrid();
    // The grid gives the column range of most maps; without one the result is an empty list, not a
    // map without cells.
    if (!grid)
        return {};
    dao::Recordset items = OpenItemRows(mmc), defaults = OpenDefaultRows(mmc);
    SheetMap map{mmc, {}};
    switch (mmc) {
    case 110:
    case 1101: map = OptionColumns(mmc, grid->FixedCols(), grid->Cols() - 1, &defaults); break;
    case 112:
        // Covers just the alarms the model has: columns 2 to 9 on models 17 to 29, where
        // LastAlarm() is 1, and columns 2 to 13 on the others.
        for (int a = 0; a <= LastAlarm(); ++a)
            map.cells << AlarmColumns(items, a);
        break;
    case 125: map = Columns125(items); break;
    // A number that ValueSheetMap has no case for gives a map without cells.
    default: map = ValueSheetMap(mmc, grid->FixedCols(), grid->Cols() - 1, items, defaults); break;
    }
    items.Close();
    defaults.Close();
    return {map};
}

} // namespace

// 113, 116, 123, 124 and 126 to 199: no sheet of their own.
void RegisterMmc110Group()
{
    using namespace mmc110;
    using A = const SheetArgs &;
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    const SheetArgsProc loadValues = [](A a) { LoadValues(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc saveValues = [](A a) { SaveValues(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc load115 = [](A a) { Load115(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc save115 = [](A a) { Save115(a.mmc, a.index1, a.items, a.defaults); };
    // Sheets 117 and 118 take the second index in place of the item and default rows.
    const SheetArgsProc load117 = [](A a) { Load117(a.mmc, a.index1, a.index2); };
    const SheetArgsProc save117 = [](A a) { Save117(a.mmc, a.index1, a.index2); };
    const SheetArgsProc load110 = [](A a) { Load110(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc save110 = [](A a) { Save110(a.mmc, a.index1, a.items, a.defaults); };
    // A copy, so that rowsByColumn1 stays without a column map for sheet 115, which uses it as it
    // is.
    SheetBehaviour valueRows = rowsByColumn1;
    valueRows.cells = ValueColumns;
    RegisterSheetTable(
        110,
        {
            {{110},
             load110,
             save110,
             {.sortKeyColumn = 1,
              .captions = SheetCaptions::TwoPerColumn,
              .findButton = true,
              .findIn = FindIn::Column1,
              .cells = ValueColumns}},
            {{1101}, load110, save110, {.captions = SheetCaptions::TwoPerColumn, .cells = ValueColumns}},
            {{111, 119, 121, 122}, loadValues, saveValues, valueRows},
            {{114},
             loadValues,
             saveValues,
             {.sortKeyColumn = 1,
              .captions = SheetCaptions::TwoRows,
              .findButton = true,
              .findIn = FindIn::Column1,
              .cells = ValueColumns}},
            {{120},
             loadValues,
             saveValues,
             {.sortKeyColumn = 1, .hint = 12583, .findButton = true, .findIn = FindIn::Column1, .cells = ValueColumns}},
            {{112},
             [](A a) { Load112(a.mmc, a.index1, a.items); },
             [](A a) { Save112(a.mmc, a.index1, a.items); },
             {.sortKeyColumn = 1,
              .captions = SheetCaptions::TwoRows,
              .findButton = true,
              .findIn = FindIn::Column1,
              .cells = ValueColumns}},
            {{115}, load115, save115, rowsByColumn1},
            {{1151}, load115, save115, {.sortKeyColumn = 1}},
            {{117}, load117, save117, {.emptySheet = EmptySheetRule::ByRowsOrNoGroups, .emptyHint = 12581, .groupList = true}},
            {{118}, load117, save117, {.emptySheet = EmptySheetRule::ByRowsOrNoGroups, .emptyHint = 12582, .groupList = true}},
            {{125}, [](A a) { Load125(a.mmc, a.index1, a.items); }, [](A a) { Save125(a.mmc, a.index1, a.items); }, valueRows},
        });
    mmc110::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc110::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(110, 116) + QList<qint16>{119, 1101, 1151}, {.preview = 110, .file = 110});
    // Sheets 117 and 118 share the preview and file writer of 110 but need their own route,
    // because their print range goes by column 0.
    RegisterPrintRoute({117, 118}, {.preview = 110, .file = 110, .rangeKeyColumn = 0});
    // The range also takes in numbers that have no entry in the sheet table, such as 123 and 126.
    RegisterPrintRoute(SheetNumbers(120, 199), {.preview = 110, .file = 120});
}
