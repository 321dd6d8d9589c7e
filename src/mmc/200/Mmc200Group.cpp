#include "mmc/200/Mmc200Group.h"

#include "mmc/210/Mmc210Group.h"
#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_200(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 201: mmc200::Load201(index1); break;
    case 202:
    case 2021: mmc200::Load202(mmc, index1); break;
    case 203: mmc200::Load203(index1); break;
    case 206: mmc200::Load206(index1); break;
    case 204:
    case 205:
    case 207:
    case 208:
    case 209: mmc200::LoadPortSheet(mmc, index1); break;
    default: break; // 200: no sheet of its own
    }
}

void SaveDataOfMmc_200(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 201: mmc200::Save201(index1); break;
    case 202:
    case 2021: mmc200::Save202(mmc, index1); break;
    case 203: mmc200::Save203(index1); break;
    case 206: mmc200::Save206(index1); break;
    case 204:
    case 205:
    case 207:
    case 208:
    case 209: mmc200::SavePortSheet(mmc, index1); break;
    default: break;
    }
}

void RegisterMmc200Group()
{
    RegisterSheetGroup(200, SetDataOfMmc_200, SaveDataOfMmc_200);
    RegisterMmc210Group();
}
