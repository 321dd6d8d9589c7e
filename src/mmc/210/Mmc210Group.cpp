#include "mmc/210/Mmc210Group.h"

#include "mmc/common/TenantCells.h"
#include "sheet/dispatch/SheetGroups.h"

namespace {

// A load that fails part-way is reported and marks the sheet, so that its Save writes nothing.
void LoadWatched(const SheetProc &load, qint16 &mmc, qint16 &index1, qint16 &index2)
{
    tenantcells::ClearLoadFailed();
    LoadContext *outer = LoadContext::Current();
    int failed = 0;
    {
        LoadContext own;
        try {
            load(mmc, index1, index2);
        } catch (const runtime::RuntimeError &) {
            own.CountFailure();
        }
        failed = own.FailedSteps();
    }
    if (failed == 0)
        return;
    if (outer)
        for (int i = 0; i < failed; ++i)
            outer->CountFailure();
    tenantcells::MarkLoadFailed();
}

} // namespace

// 213, 215, 216, 220 and 225 to 299: no sheet.
void RegisterMmc210Group()
{
    using namespace mmc210;
    using A = const SheetArgs &;
    const SheetGroupProcs sheets = SheetTableProcs({
        {{210}, [](A a) { Load210(a.index1); }, [](A a) { Save210(a.index1); }},
        {{2101}, [](A a) { Load2101(a.index1); }, [](A a) { Save2101(a.index1); }},
        {{211, 212}, [](A a) { Load211(a.mmc, a.index1); }, [](A a) { Save211(a.mmc, a.index1); }},
        {{214}, [](A a) { Load214(a.index1); }, [](A a) { Save214(a.index1); }},
        {{218}, [](A) { Load218(); }, [](A) { Save218(); }},
        {{219}, [](A a) { Load219(a.index1); }, [](A a) { Save219(a.index1); }},
        {{217, 221, 222, 223}, [](A a) { LoadPairs(a.mmc, a.index1); }, [](A a) { SavePairs(a.mmc, a.index1); }},
        {{224}, [](A a) { Load224(a.index1); }, [](A a) { Save224(a.index1); }},
    });
    RegisterSheetGroup(
        210, SheetGroupProcs{
                 [load = sheets.Load](qint16 &mmc, qint16 &index1, qint16 &index2) { LoadWatched(load, mmc, index1, index2); },
                 [save = sheets.Save](qint16 &mmc, qint16 &index1, qint16 &index2) {
                     if (!tenantcells::RefuseSaveOfFailedLoad())
                         save(mmc, index1, index2);
                 },
                 sheets.Saves});
    mmc210::RegisterMmc222Rule();
}
