/*
 * Ties the sheets of MMC 722 to 729 and 7261 to their loaders, savers and window options in one
 * table, then registers their after-edit rules, window events, cell rules and print routes. Each
 * lambda takes from SheetArgs just what its loader or saver needs, so functions with different
 * parameters fit the same table. The model test at the end reads the open system's model for the
 * group's other code.
 */
#include "mmc/720/Mmc720Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

// 720 and 721 have no sheet of their own; 727 is a view, never saved.
void RegisterMmc720Group()
{
    using namespace mmc720;
    using A = const SheetArgs &;
    // Sheets with a common loader share an entry, and a.mmc tells them apart: 723 makes Load722
    // read table 723 by key set, where 722 reads by port.
    RegisterSheetTable(
        720, {
                 {{722, 723},
                  [](A a) { Load722(a.mmc, a.index2); },
                  [](A a) { Save722(a.mmc, a.index2); },
                  {.groupList = true,
                   .hint = 12580,
                   .findButton = true,
                   .findIn = FindIn::ShownColumns,
                   .print = SheetPrint::KeyLabels}},
                 {{724},
                  [](A a) { Load724(a.index2); },
                  [](A) { Save724(); },
                  {.groupList = true, .buttonsOff = CopyOff | PasteOff, .findButton = true, .findIn = FindIn::ShownColumns}},
                 {{725},
                  [](A a) { Load725(a.index1, a.items, a.defaults); },
                  [](A a) { Save725(a.index1, a.items, a.defaults); },
                  {.buttonsOff = CutOff | CopyOff | PasteOff}},
                 {{726, 7261},
                  [](A a) { Load726(a.mmc, a.index1, a.items, a.defaults); },
                  [](A a) { Save726(a.mmc, a.index1, a.items); }},
                 {{727}, [](A) { Load727(); }, {}, {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff}},
                 {{728}, [](A) { Load728(); }, [](A) { Save728(); }, {.findButton = true, .findIn = FindIn::Column0}},
                 {{729}, [](A a) { Load729(a.index1); }, [](A a) { Save729(a.index1); }},
             });
    mmc720::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc720::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(720, 729), {.preview = 720, .file = 720, .rangeKeyColumn = 0});
    // 7261 lies outside the range 720 to 729 and needs a route of its own; it names no range
    // column.
    RegisterPrintRoute({7261}, {.preview = 720, .file = 720});
}

namespace mmc720 {

// Both ends count, so ModelIn(17, 18) holds for models 17 and 18 only.
bool ModelIn(int low, int high)
{
    return SystemModel >= low && SystemModel <= high;
}

} // namespace mmc720
