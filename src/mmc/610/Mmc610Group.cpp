#include "mmc/610/Mmc610Group.h"

#include "mmc/610/CellRules610.h"
#include "sheet/dispatch/SheetGroups.h"

// 613 and 617 to 699: no sheet.
void RegisterMmc610Group()
{
    using namespace mmc610;
    using A = const SheetArgs &;
    RegisterSheetTable(
        610, {
                 {{610}, [](A a) { Load610(a.index1); }, [](A a) { Save610(a.index1); }},
                 {{611, 612}, [](A a) { Load611(a.mmc, a.index1); }, [](A a) { Save611(a.mmc); }, {.sortKeyColumn = 1}},
                 {{614}, [](A a) { Load614(a.index1, a.index2); }, [](A a) { Save614(a.index2); }, {.sortKeyColumn = 1}},
                 {{615}, [](A) { Load615(); }, [](A) { Save615(); }},
                 {{616}, [](A a) { Load616(a.index1); }, [](A a) { Save616(a.index1); }, {.sortKeyColumn = 1}},
             });
    EditableRules().Register(610, mmc610::EditableRule);
}
