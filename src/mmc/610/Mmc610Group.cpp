#include "mmc/610/Mmc610Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_610(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc610;
    switch (mmc) {
    case 610: Load610(index1); break;
    case 611:
    case 612: Load611(mmc, index1); break;
    case 614: Load614(index1, index2); break;
    case 615: Load615(); break;
    case 616: Load616(index1); break;
    default: break; // 613 and 617 to 699: no sheet
    }
}

void SaveDataOfMmc_610(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc610;
    switch (mmc) {
    case 610: Save610(index1); break;
    case 611:
    case 612: Save611(mmc); break;
    case 614: Save614(index2); break;
    case 615: Save615(); break;
    case 616: Save616(index1); break;
    default: break;
    }
}

void RegisterMmc610Group() { RegisterSheetGroup(610, SetDataOfMmc_610, SaveDataOfMmc_610); }
