#include "mmc/850/Mmc850Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_850(qint16 &mmc, qint16 &, qint16 &index2)
{
    switch (mmc) {
    case 850: mmc850::Load850(); break;
    case 851: mmc850::Load851(); break;
    case 852: mmc850::Load852(); break;
    case 853: mmc850::Load853(index2); break;
    case 854: mmc850::Load854(); break;
    case 856: mmc850::Load856(); break;
    case 859: mmc850::Load859(); break;
    case 860: mmc850::Load860(); break;
    case 8511: mmc850::Load8511(); break;
    default: break; // 855, 857, 858, 861-899: no sheet of their own
    }
}

void SaveDataOfMmc_850(qint16 &mmc, qint16 &, qint16 &index2)
{
    switch (mmc) {
    case 852: mmc850::Save852(); break;
    case 853: mmc850::Save853(index2); break;
    case 854: mmc850::Save854(); break;
    case 860: mmc850::Save860(); break;
    case 8511: mmc850::Save8511(); break;
    default: break; // 850, 851, 856 and 859 are views; the others have nothing to save
    }
}

void RegisterMmc850Group() { RegisterSheetGroup(850, SetDataOfMmc_850, SaveDataOfMmc_850); }
