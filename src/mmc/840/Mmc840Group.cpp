#include "mmc/840/Mmc840Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_840(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 840: mmc840::Load840(mmc, index1); break;
    case 841: mmc840::Load841(); break;
    case 8450:
    case 8451: mmc840::Load845(index2); break;
    case 846: mmc840::Load846(mmc, index1); break;
    case 847: mmc840::Load847(); break;
    case 848: mmc840::Load848(); break;
    case 849: mmc840::Load849(mmc, index1); break;
    case 8480: mmc840::Load8480(index2); break;
    default: break; // 842-845: no sheet of their own (845 is drawn as 8450 or 8451)
    }
}

void SaveDataOfMmc_840(qint16 &mmc, qint16 &, qint16 &index2)
{
    switch (mmc) {
    case 840: mmc840::Save840(); break;
    case 841: mmc840::Save841(); break;
    case 8450:
    case 8451: mmc840::Save845(index2); break;
    case 846: mmc840::Save846(); break;
    case 847: mmc840::Save847(); break;
    case 848: mmc840::Save848(); break;
    case 849: mmc840::Save849(); break;
    case 8480: mmc840::Save8480(index2); break;
    default: break;
    }
}

void RegisterMmc840Group() { RegisterSheetGroup(840, SetDataOfMmc_840, SaveDataOfMmc_840); }
