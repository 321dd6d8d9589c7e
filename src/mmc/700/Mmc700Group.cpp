#include "mmc/700/Mmc700Group.h"

#include "mmc/700/CellRules700.h"
#include "sheet/dispatch/SheetGroups.h"

// 700 and 706: nothing of their own.
void RegisterMmc700Group()
{
    using namespace mmc700;
    using A = const SheetArgs &;
    RegisterSheetTable(
        700, {
                 {{701}, [](A a) { Load701(a.index1, a.index2); }, [](A a) { Save701(a.index1); }, {.sortKeyColumn = 1}},
                 {{702, 703}, [](A a) { Load702(a.mmc); }, [](A a) { Save702(a.mmc); }},
                 {{704}, [](A) { Load704(); }, [](A) { Save704(); }},
                 {{705}, [](A a) { Load705(a.index1); }, [](A a) { Save705(a.index1); }, {.emptySheet = EmptySheetRule::NoTest}},
                 {{707}, [](A a) { Load707(a.index1); }, [](A a) { Save707(a.index1); }},
                 {{708}, [](A a) { Load708(a.index1); }, [](A a) { Save708(a.index1); }},
                 {{709, 7091, 7092}, [](A a) { Load709(a.mmc, a.index1); }, [](A a) { Save709(a.mmc, a.index1); }},
             });
    RegisterSheetTable(710, {
                                {{710}, [](A a) { Load710(a.index1); }, [](A a) { Save710(a.index1); }},
                                {{711}, [](A a) { Load711(a.index1); }, [](A a) { Save711(a.index1); }},
                                {{712}, [](A a) { Load712(a.index1, a.index2); }, [](A a) { Save712(a.index1, a.index2); }},
                                {{713, 7131}, [](A a) { Load713(a.mmc, a.index1); }, [](A a) { Save713(a.mmc, a.index1); }},
                                {{714}, [](A a) { Load714(a.index1); }, [](A a) { Save714(a.index1); }},
                                {{7141}, [](A a) { Load7141(a.index1); }, [](A a) { Save7141(a.index1); }},
                                {{715}, [](A a) { Load715(a.index1); }, [](A a) { Save715(a.index1); }},
                                {{716}, [](A a) { Load716(a.index1, a.index2); }, [](A a) { Save716(a.index1, a.index2); }},
                                {{717}, [](A) { Load717(); }, [](A) { Save717(); }},
                                {{718}, [](A a) { Load718(a.index1); }, [](A a) { Save718(a.index1); }},
                                {{719}, [](A) { Load719(); }, [](A) { Save719(); }},
                            });
    EditableRules().Register(700, mmc700::EditableRule);
    EditableRules().Register(710, mmc700::EditableRule);
    EveryCellEditable().Register(700, mmc700::EveryCellEditable);
    EveryCellEditable().Register(710, mmc700::EveryCellEditable);
    PickListRules().Register(700, mmc700::PickList);
    PickListRules().Register(710, mmc700::PickList);
    ComboListChanges().Register(700, mmc700::ChangeComboList);
    ComboListChanges().Register(710, mmc700::ChangeComboList);
    KindFourKeyRules().Register(700, mmc700::KeyCharacters);
    KindFourKeyRules().Register(710, mmc700::KeyCharacters);
    CellChoiceRules().Register(700, mmc700::CellChoiceExtras);
    CellChoiceRules().Register(710, mmc700::CellChoiceExtras);
}
