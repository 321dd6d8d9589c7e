#include "mmc/610/Mmc610Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetLayout.h"
#include "shell/common/Globals.h"

namespace {

// 615 from version 2.00 on: a two-line caption over each column, and one more in row 1 of column 0.
bool Captions610(grid::FlexGrid &g, qint16 mmc, dao::Recordset &rs)
{
    if (mmc != 615 || ActiveVersion < 200)
        return false;
    TwoCaptionHeaderRow(g, rs);
    SetCaption(g, 1, 0, SheetCaption(rs, 2 * g.Cols()));
    return true;
}

} // namespace

// 613 and 617 to 699: no sheet.
void RegisterMmc610Group()
{
    using namespace mmc610;
    using A = const SheetArgs &;
    RegisterSheetTable(
        610, {
                 {{610},
                  [](A a) { Load610(a.index1); },
                  [](A a) { Save610(a.index1); },
                  {.findButton = true, .findIn = FindIn::Column1}},
                 {{611, 612},
                  [](A a) { Load611(a.mmc, a.index1, a.items); },
                  [](A a) { Save611(a.mmc, a.items); },
                  {.sortKeyColumn = 1, .buttonsOff = CutOff | CopyOff | PasteOff, .findButton = true, .findIn = FindIn::Column1}},
                 {{614},
                  [](A a) { Load614(a.index1, a.index2); },
                  [](A a) { Save614(a.index2); },
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1}},
                 {{615}, [](A a) { Load615(a.items); }, [](A a) { Save615(a.items); }},
                 {{616},
                  [](A a) { Load616(a.index1); },
                  [](A a) { Save616(a.index1); },
                  {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1}},
             });
    CaptionRules().Register(610, Captions610);
    mmc610::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc610::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute({610}, {.preview = 600, .file = 610, .rangeKeyColumn = 0});
    RegisterPrintRoute(SheetNumbers(611, 614) + SheetNumbers(616, 699), {.preview = 600, .file = 610});
    RegisterPrintRoute({615}, {.preview = 600, .file = 610, .rangeKeyColumn = 0, .selectsColumns = true});
}
