#include "mmc/800/Mmc800Group.h"

#include "mmc/800/CellRules800.h"
#include "sheet/dispatch/SheetGroups.h"

// Numbers without a row (800, 806, 813-815, 817-819, 827, 828 and any other) load and save nothing.
void RegisterMmc800Group()
{
    using namespace mmc800;
    using A = const SheetArgs &;
    RegisterSheetTable(
        800, {
                 {{801}, [](A) { Load801(); }, [](A) { Save801(); }},
                 {{802}, [](A a) { Load802(a.index1, a.index2); }, [](A a) { Save802(a.index1); }, {.sortKeyColumn = 0}},
                 {{803}, [](A a) { Load803(a.index1, a.index2); }, [](A a) { Save803(a.index1, a.index2); }},
                 {{804}, [](A) { Load804(); }, [](A) { Save804(); }},
                 {{805}, [](A) { Load805(); }, [](A) { Save805(); }},
                 {{807, 8071}, [](A a) { Load807(a.mmc, a.index2); }, [](A a) { Save807(a.mmc, a.index2); }},
                 {{808}, [](A) { Load808(); }, [](A) { Save808(); }},
                 {{809}, [](A a) { LoadOneCode(a.mmc); }, [](A a) { SaveOneCode(a.mmc); }},
             });
    RegisterSheetTable(810, {
                                {{810}, [](A a) { Load810(a.index2); }, [](A a) { Save810(a.index2); }},
                                {{811, 812}, [](A a) { LoadOneCode(a.mmc); }, [](A a) { SaveOneCode(a.mmc); }},
                                {{816}, [](A) { Load816(); }, [](A) { Save816(); }},
                                {{820, 8201, 8202}, [](A a) { Load820(a.mmc); }, [](A a) { Save820(a.mmc); }},
                                {{821}, [](A) { Load821(); }, [](A) { Save821(); }},
                                {{822}, [](A a) { Load822(a.index1); }, [](A) { Save822(); }},
                                {{823}, [](A a) { Load823(a.index2); }, [](A a) { Save823(a.index2); }, {.sortKeyColumn = 1}},
                                {{824}, [](A a) { Load824(a.index1); }, [](A) { Save824(); }},
                                {{825}, [](A a) { Load825(a.index1); }, [](A a) { Save825(a.index1); }},
                                {{826}, [](A) { Load826(); }, [](A) { Save826(); }},
                                {{829}, [](A a) { Load829(a.index2); }, [](A a) { Save829(a.index2); }},
                            });
    EditableRules().Register(800, mmc800::EditableRule);
    EditableRules().Register(810, mmc800::EditableRule);
    PickListRules().Register(800, mmc800::PickList);
    PickListRules().Register(810, mmc800::PickList);
    ComboListChanges().Register(800, mmc800::ChangeComboList);
    ComboListChanges().Register(810, mmc800::ChangeComboList);
}
