#include "mmc/700/Mmc700Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_700(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 701: mmc700::Load701(index1, index2); break;
    case 702:
    case 703: mmc700::Load702(mmc); break;
    case 704: mmc700::Load704(); break;
    case 705: mmc700::Load705(index1); break;
    case 707: mmc700::Load707(index1); break;
    case 708: mmc700::Load708(index1); break;
    case 709:
    case 7091:
    case 7092: mmc700::Load709(mmc, index1); break;
    default: break; // 700 and 706: nothing of their own
    }
}

void SaveDataOfMmc_700(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 701: mmc700::Save701(index1); break;
    case 702:
    case 703: mmc700::Save702(mmc); break;
    case 704: mmc700::Save704(); break;
    case 705: mmc700::Save705(index1); break;
    case 707: mmc700::Save707(index1); break;
    case 708: mmc700::Save708(index1); break;
    case 709:
    case 7091:
    case 7092: mmc700::Save709(mmc, index1); break;
    default: break;
    }
}

void SetDataOfMmc_710(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 710: mmc700::Load710(index1); break;
    case 711: mmc700::Load711(index1); break;
    case 712: mmc700::Load712(index1, index2); break;
    case 713:
    case 7131: mmc700::Load713(mmc, index1); break;
    case 714: mmc700::Load714(index1); break;
    case 7141: mmc700::Load7141(index1); break;
    case 715: mmc700::Load715(index1); break;
    case 716: mmc700::Load716(index1, index2); break;
    case 717: mmc700::Load717(); break;
    case 718: mmc700::Load718(index1); break;
    case 719: mmc700::Load719(); break;
    default: break;
    }
}

void SaveDataOfMmc_710(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 710: mmc700::Save710(index1); break;
    case 711: mmc700::Save711(index1); break;
    case 712: mmc700::Save712(index1, index2); break;
    case 713:
    case 7131: mmc700::Save713(mmc, index1); break;
    case 714: mmc700::Save714(index1); break;
    case 7141: mmc700::Save7141(index1); break;
    case 715: mmc700::Save715(index1); break;
    case 716: mmc700::Save716(index1, index2); break;
    case 717: mmc700::Save717(); break;
    case 718: mmc700::Save718(index1); break;
    case 719: mmc700::Save719(); break;
    default: break;
    }
}

void RegisterMmc700Group()
{
    RegisterSheetGroup(700, SetDataOfMmc_700, SaveDataOfMmc_700);
    RegisterSheetGroup(710, SetDataOfMmc_710, SaveDataOfMmc_710);
}
