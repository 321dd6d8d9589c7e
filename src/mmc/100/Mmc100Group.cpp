#include "mmc/100/Mmc100Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_100(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 100: mmc100::Load100(mmc, index1); break;
    case 101: mmc100::Load101(mmc, index1); break;
    case 102: mmc100::Load102(mmc, index1); break;
    case 103:
    case 104: mmc100::Load103(mmc, index1); break;
    case 105: mmc100::Load105(mmc, index1, index2); break;
    case 108: mmc100::Load108(mmc, index1); break;
    case 109: mmc100::Load109(mmc, index1); break;
    case 1021:
    case 1022:
    case 1031: mmc100::Load1021(mmc, index1); break;
    case 1081: mmc100::Load1081(mmc, index1); break;
    case 1082: mmc100::Load1082(mmc, index1); break;
    default: break; // 106, 107: no sheet of their own
    }
}

void SaveDataOfMmc_100(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 100: mmc100::Save100(mmc, index1); break;
    case 101: mmc100::Save101(mmc, index1); break;
    case 102: mmc100::Save102(mmc, index1); break;
    case 103:
    case 104: mmc100::Save103(mmc, index1); break;
    case 105: mmc100::Save105(mmc, index1, index2); break;
    case 109: mmc100::Save109(mmc, index1); break;
    case 1021:
    case 1022:
    case 1031: mmc100::Save1021(mmc, index1); break;
    default: break; // 108, 1081 and 1082 are views and never saved; 106 and 107 have nothing
    }
}

void RegisterMmc100Group()
{
    RegisterSheetGroup(100, SetDataOfMmc_100, SaveDataOfMmc_100);
}
