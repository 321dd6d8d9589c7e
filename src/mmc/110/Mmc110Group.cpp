#include "mmc/110/Mmc110Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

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
    const SheetArgsProc load117 = [](A a) { Load117(a.mmc, a.index1, a.index2); };
    const SheetArgsProc save117 = [](A a) { Save117(a.mmc, a.index1, a.index2); };
    const SheetArgsProc load110 = [](A a) { Load110(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc save110 = [](A a) { Save110(a.mmc, a.index1, a.items, a.defaults); };
    RegisterSheetTable(
        110,
        {
            {{110},
             load110,
             save110,
             {.sortKeyColumn = 1, .captions = SheetCaptions::TwoPerColumn, .findButton = true, .findIn = FindIn::Column1}},
            {{1101}, load110, save110, {.captions = SheetCaptions::TwoPerColumn}},
            {{111, 119, 121, 122}, loadValues, saveValues, rowsByColumn1},
            {{114},
             loadValues,
             saveValues,
             {.sortKeyColumn = 1, .captions = SheetCaptions::TwoRows, .findButton = true, .findIn = FindIn::Column1}},
            {{120}, loadValues, saveValues, {.sortKeyColumn = 1, .hint = 12583, .findButton = true, .findIn = FindIn::Column1}},
            {{112},
             [](A a) { Load112(a.mmc, a.index1, a.items); },
             [](A a) { Save112(a.mmc, a.index1, a.items); },
             {.sortKeyColumn = 1, .captions = SheetCaptions::TwoRows, .findButton = true, .findIn = FindIn::Column1}},
            {{115}, load115, save115, rowsByColumn1},
            {{1151}, load115, save115, {.sortKeyColumn = 1}},
            {{117}, load117, save117, {.emptySheet = EmptySheetRule::ByRowsOrNoGroups, .emptyHint = 12581, .groupList = true}},
            {{118}, load117, save117, {.emptySheet = EmptySheetRule::ByRowsOrNoGroups, .emptyHint = 12582, .groupList = true}},
            {{125},
             [](A a) { Load125(a.mmc, a.index1, a.items); },
             [](A a) { Save125(a.mmc, a.index1, a.items); },
             rowsByColumn1},
        });
    mmc110::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc110::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(110, 116) + QList<qint16>{119, 1101, 1151}, {.preview = 110, .file = 110});
    RegisterPrintRoute({117, 118}, {.preview = 110, .file = 110, .rangeKeyColumn = 0});
    RegisterPrintRoute(SheetNumbers(120, 199), {.preview = 110, .file = 120});
}
