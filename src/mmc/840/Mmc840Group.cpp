#include "mmc/840/Mmc840Group.h"

#include "sheet/dispatch/SheetGroups.h"

// 842 to 845: no sheet of their own (845 is drawn as 8450 or 8451).
void RegisterMmc840Group()
{
    using namespace mmc840;
    using A = const SheetArgs &;
    RegisterSheetTable(
        840,
        {
            {{840},
             [](A a) { Load840(a.mmc, a.index1); },
             [](A) { Save840(); },
             {.sortKeyColumn = 1, .hint = 12585, .findButton = true, .findIn = FindIn::Column1}},
            {{841}, [](A) { Load841(); }, [](A) { Save841(); }, {.hint = 12585}},
            {{8450, 8451}, [](A a) { Load845(a.index2); }, [](A a) { Save845(a.index2); }, {.groupList = true}},
            {{846}, [](A a) { Load846(a.mmc, a.index1); }, [](A) { Save846(); }, {.findButton = true, .findIn = FindIn::Column1}},
            {{847}, [](A) { Load847(); }, [](A) { Save847(); }, {.groupList = true}},
            {{848}, [](A) { Load848(); }, [](A) { Save848(); }, {.hint = 12585}},
            {{849},
             [](A a) { Load849(a.mmc, a.index1); },
             [](A) { Save849(); },
             {.portRows = PortRowsZubFirst, .captions = SheetCaptions::TwoPerColumn}},
            {{8480}, [](A a) { Load8480(a.index2); }, [](A a) { Save8480(a.index2); }, {.groupList = true, .hint = 12585}},
        });
    mmc840::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc840::RegisterCellRules();
}
