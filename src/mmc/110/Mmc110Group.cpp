#include "mmc/110/Mmc110Group.h"

#include "mmc/110/CellRules110.h"
#include "sheet/dispatch/SheetGroups.h"

// 113, 116, 123, 124 and 126 to 199: no sheet of their own.
void RegisterMmc110Group()
{
    using namespace mmc110;
    using A = const SheetArgs &;
    const SheetArgsProc load110 = [](A a) { Load110(a.mmc, a.index1); };
    const SheetArgsProc save110 = [](A a) { Save110(a.mmc, a.index1); };
    RegisterSheetTable(
        110,
        {
            {{110}, load110, save110, {.sortKeyColumn = 1}},
            {{1101}, load110, save110},
            {{111, 114, 119, 120, 121, 122},
             [](A a) { LoadValues(a.mmc, a.index1); },
             [](A a) { SaveValues(a.mmc, a.index1); },
             {.sortKeyColumn = 1}},
            {{112}, [](A a) { Load112(a.mmc, a.index1); }, [](A a) { Save112(a.mmc, a.index1); }, {.sortKeyColumn = 1}},
            {{115, 1151}, [](A a) { Load115(a.mmc, a.index1); }, [](A a) { Save115(a.mmc, a.index1); }, {.sortKeyColumn = 1}},
            {{117, 118},
             [](A a) { Load117(a.mmc, a.index1, a.index2); },
             [](A a) { Save117(a.mmc, a.index1, a.index2); },
             {.emptySheet = EmptySheetRule::ByRowsOrNoGroups}},
            {{125}, [](A a) { Load125(a.mmc, a.index1); }, [](A a) { Save125(a.mmc, a.index1); }, {.sortKeyColumn = 1}},
        });
    EditableRules().Register(110, mmc110::EditableRule);
    ComboListChanges().Register(110, mmc110::ChangeComboList);
}
