#include "mmc/720/Mmc720Group.h"

#include "mmc/720/CellRules720.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

// 720 and 721 have no sheet of their own; 727 is a view, never saved.
void RegisterMmc720Group()
{
    using namespace mmc720;
    using A = const SheetArgs &;
    RegisterSheetTable(720, {
                                {{722, 723}, [](A a) { Load722(a.mmc, a.index2); }, [](A a) { Save722(a.mmc, a.index2); }},
                                {{724}, [](A a) { Load724(a.index2); }, [](A) { Save724(); }},
                                {{725}, [](A a) { Load725(a.index1); }, [](A a) { Save725(a.index1); }},
                                {{726, 7261}, [](A a) { Load726(a.mmc, a.index1); }, [](A a) { Save726(a.mmc, a.index1); }},
                                {{727}, [](A) { Load727(); }, {}},
                                {{728}, [](A) { Load728(); }, [](A) { Save728(); }},
                                {{729}, [](A a) { Load729(a.index1); }, [](A a) { Save729(a.index1); }},
                            });
    EditableRules().Register(720, mmc720::EditableRule);
    PickListRules().Register(720, mmc720::PickList);
    KindFourKeyRules().Register(720, mmc720::KeyCharacters);
    ExtraKeyRules().Register(720, mmc720::TakesKey);
    TenantOneNumbers().Register(720, mmc720::ShowsTenantOneNumbers);
}

namespace mmc720 {

bool ModelIn(int low, int high)
{
    return SystemModel >= low && SystemModel <= high;
}

} // namespace mmc720
