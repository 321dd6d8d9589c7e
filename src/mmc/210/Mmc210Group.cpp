#include "mmc/210/Mmc210Group.h"

#include "mmc/common/TenantCells.h"
#include "sheet/dispatch/SheetGroups.h"

namespace {

bool RunLoader(qint16 mmc, qint16 index1)
{
    switch (mmc) {
    case 210: mmc210::Load210(index1); return true;
    case 2101: mmc210::Load2101(index1); return true;
    case 211:
    case 212: mmc210::Load211(mmc, index1); return true;
    case 214: mmc210::Load214(index1); return true;
    case 218: mmc210::Load218(); return true;
    case 219: mmc210::Load219(index1); return true;
    case 217:
    case 221:
    case 222:
    case 223: mmc210::LoadPairs(mmc, index1); return true;
    case 224: mmc210::Load224(index1); return true;
    default: return false; // 213, 215, 216, 220, 225 to 299
    }
}

} // namespace

void SetDataOfMmc_210(qint16 &mmc, qint16 &index1, qint16 &)
{
    tenantcells::ClearLoadFailed();
    LoadContext *outer = LoadContext::Current();
    int failed = 0;
    bool ran = false;
    {
        LoadContext own;
        try {
            ran = RunLoader(mmc, index1);
        } catch (const runtime::RuntimeError &) {
            own.CountFailure();
            ran = true;
        }
        failed = own.FailedSteps();
    }
    if (!ran || failed == 0)
        return;
    if (outer)
        for (int i = 0; i < failed; ++i)
            outer->CountFailure();
    tenantcells::MarkLoadFailed();
}

void SaveDataOfMmc_210(qint16 &mmc, qint16 &index1, qint16 &)
{
    if (tenantcells::RefuseSaveOfFailedLoad())
        return;
    switch (mmc) {
    case 210: mmc210::Save210(index1); break;
    case 2101: mmc210::Save2101(index1); break;
    case 211:
    case 212: mmc210::Save211(mmc, index1); break;
    case 214: mmc210::Save214(index1); break;
    case 218: mmc210::Save218(); break;
    case 219: mmc210::Save219(index1); break;
    case 217:
    case 221:
    case 222:
    case 223: mmc210::SavePairs(mmc, index1); break;
    case 224: mmc210::Save224(index1); break;
    default: break;
    }
}

void RegisterMmc210Group()
{
    RegisterSheetGroup(210, SetDataOfMmc_210, SaveDataOfMmc_210);
    mmc210::RegisterMmc222Rule();
}
