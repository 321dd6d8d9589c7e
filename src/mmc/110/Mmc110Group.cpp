#include "mmc/110/Mmc110Group.h"

#include "sheet/dispatch/SheetGroups.h"

// 113, 116, 123, 124 and 126 to 199: no sheet of their own.
void RegisterMmc110Group()
{
    using namespace mmc110;
    using A = const SheetArgs &;
    RegisterSheetTable(
        110,
        {
            {{110, 1101}, [](A a) { Load110(a.mmc, a.index1); }, [](A a) { Save110(a.mmc, a.index1); }},
            {{111, 114, 119, 120, 121, 122}, [](A a) { LoadValues(a.mmc, a.index1); }, [](A a) { SaveValues(a.mmc, a.index1); }},
            {{112}, [](A a) { Load112(a.mmc, a.index1); }, [](A a) { Save112(a.mmc, a.index1); }},
            {{115, 1151}, [](A a) { Load115(a.mmc, a.index1); }, [](A a) { Save115(a.mmc, a.index1); }},
            {{117, 118}, [](A a) { Load117(a.mmc, a.index1, a.index2); }, [](A a) { Save117(a.mmc, a.index1, a.index2); }},
            {{125}, [](A a) { Load125(a.mmc, a.index1); }, [](A a) { Save125(a.mmc, a.index1); }},
        });
}
