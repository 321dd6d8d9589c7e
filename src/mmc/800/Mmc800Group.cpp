#include "mmc/800/Mmc800Group.h"

#include "sheet/dispatch/SheetGroups.h"

// Numbers without a case (800, 806, 813-815, 817-819, 827, 828 and any other) load and save nothing.
void SetDataOfMmc_800(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 801: mmc800::Load801(); break;
    case 802: mmc800::Load802(index1, index2); break;
    case 803: mmc800::Load803(index1, index2); break;
    case 804: mmc800::Load804(); break;
    case 805: mmc800::Load805(); break;
    case 807: case 8071: mmc800::Load807(mmc, index2); break;
    case 808: mmc800::Load808(); break;
    case 809: mmc800::LoadOneCode(mmc); break;
    default: break;
    }
}

void SaveDataOfMmc_800(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 801: mmc800::Save801(); break;
    case 802: mmc800::Save802(index1); break;
    case 803: mmc800::Save803(index1, index2); break;
    case 804: mmc800::Save804(); break;
    case 805: mmc800::Save805(); break;
    case 807: case 8071: mmc800::Save807(mmc, index2); break;
    case 808: mmc800::Save808(); break;
    case 809: mmc800::SaveOneCode(mmc); break;
    default: break;
    }
}

void SetDataOfMmc_810(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 810: mmc800::Load810(index2); break;
    case 811: case 812: mmc800::LoadOneCode(mmc); break;
    case 816: mmc800::Load816(); break;
    case 820: case 8201: case 8202: mmc800::Load820(mmc); break;
    case 821: mmc800::Load821(); break;
    case 822: mmc800::Load822(index1); break;
    case 823: mmc800::Load823(index2); break;
    case 824: mmc800::Load824(index1); break;
    case 825: mmc800::Load825(index1); break;
    case 826: mmc800::Load826(); break;
    case 829: mmc800::Load829(index2); break;
    default: break;
    }
}

void SaveDataOfMmc_810(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 810: mmc800::Save810(index2); break;
    case 811: case 812: mmc800::SaveOneCode(mmc); break;
    case 816: mmc800::Save816(); break;
    case 820: case 8201: case 8202: mmc800::Save820(mmc); break;
    case 821: mmc800::Save821(); break;
    case 822: mmc800::Save822(); break;
    case 823: mmc800::Save823(index2); break;
    case 824: mmc800::Save824(); break;
    case 825: mmc800::Save825(index1); break;
    case 826: mmc800::Save826(); break;
    case 829: mmc800::Save829(index2); break;
    default: break;
    }
}

void RegisterMmc800Group()
{
    RegisterSheetGroup(800, SetDataOfMmc_800, SaveDataOfMmc_800);
    RegisterSheetGroup(810, SetDataOfMmc_810, SaveDataOfMmc_810);
}
