#include "mmc/110/Mmc110Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_110(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 110:
    case 1101: mmc110::Load110(mmc, index1); break;
    case 111:
    case 114:
    case 119:
    case 120:
    case 121:
    case 122: mmc110::LoadValues(mmc, index1); break;
    case 112: mmc110::Load112(mmc, index1); break;
    case 115:
    case 1151: mmc110::Load115(mmc, index1); break;
    case 117:
    case 118: mmc110::Load117(mmc, index1, index2); break;
    case 125: mmc110::Load125(mmc, index1); break;
    default: break; // 113, 116, 123, 124, 126 to 199: no sheet of their own
    }
}

void SaveDataOfMmc_110(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 110:
    case 1101: mmc110::Save110(mmc, index1); break;
    case 111:
    case 114:
    case 119:
    case 120:
    case 121:
    case 122: mmc110::SaveValues(mmc, index1); break;
    case 112: mmc110::Save112(mmc, index1); break;
    case 115:
    case 1151: mmc110::Save115(mmc, index1); break;
    case 117:
    case 118: mmc110::Save117(mmc, index1, index2); break;
    case 125: mmc110::Save125(mmc, index1); break;
    default: break;
    }
}

void RegisterMmc110Group()
{
    RegisterSheetGroup(110, SetDataOfMmc_110, SaveDataOfMmc_110);
}
