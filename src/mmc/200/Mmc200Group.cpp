#include "mmc/200/Mmc200Group.h"

#include "mmc/200/CellRules200.h"
#include "mmc/210/Mmc210Group.h"
#include "sheet/dispatch/SheetGroups.h"

// 200: no sheet of its own.
void RegisterMmc200Group()
{
    using namespace mmc200;
    using A = const SheetArgs &;
    RegisterSheetTable(200, {
                                {{201}, [](A a) { Load201(a.index1); }, [](A a) { Save201(a.index1); }},
                                {{202, 2021}, [](A a) { Load202(a.mmc, a.index1); }, [](A a) { Save202(a.mmc, a.index1); }},
                                {{203}, [](A a) { Load203(a.index1); }, [](A a) { Save203(a.index1); }},
                                {{206}, [](A a) { Load206(a.index1); }, [](A a) { Save206(a.index1); }},
                                {{204, 205, 207, 208, 209},
                                 [](A a) { LoadPortSheet(a.mmc, a.index1); },
                                 [](A a) { SavePortSheet(a.mmc, a.index1); },
                                 {.sortKeyColumn = 1}},
                            });
    RegisterMmc210Group();
    ComboListChanges().Register(200, mmc200::ChangeComboList);
}
