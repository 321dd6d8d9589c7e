#include "mmc/730/Mmc730Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_730(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc730;
    switch (mmc) {
    case 730: Load730(index1); break;
    case 731: Load731(); break;
    case 732: Load732(index1, index2); break;
    case 733: Load733(index1); break;
    case 734: Load734(index1); break;
    case 735: Load735(index1); break;
    case 736: Load736(); break;
    case 737: Load737(); break;
    default: break; // 738 and 739 have no sheet of their own
    }
}

void SaveDataOfMmc_730(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc730;
    switch (mmc) {
    case 730: Save730(index1); break;
    case 731: Save731(); break;
    case 732: Save732(index1, index2); break;
    case 733: Save733(index1); break;
    case 734: Save734(index1); break;
    case 735: Save735(index1); break;
    case 736: Save736(); break;
    case 737: Save737(); break;
    default: break;
    }
}

void SetDataOfMmc_740(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc730;
    switch (mmc) {
    case 740: Load740(); break;
    case 741: Load741(index1); break;
    case 743: Load743(index1); break;
    case 744: Load744(index1); break;
    case 745: Load745(); break;
    case 746: Load746(index1); break;
    case 747: Load747(index1); break;
    case 748:
    case 749: Load748(mmc, index1); break;
    default: break; // 742 has no sheet of its own
    }
}

void SaveDataOfMmc_740(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc730;
    switch (mmc) {
    case 740: Save740(); break;
    case 741: Save741(index1); break;
    case 743: Save743(index1); break;
    case 744: Save744(index1); break;
    case 745: Save745(); break;
    case 746: Save746(index1); break;
    case 747: Save747(index1); break;
    case 748:
    case 749: Save748(mmc); break;
    default: break;
    }
}

void SetDataOfMmc_750(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc730;
    switch (mmc) {
    case 750: Load750(); break;
    case 751: Load751(); break;
    case 752:
    case 753: Load752(mmc); break;
    case 754: Load754(); break;
    case 755: Load755(); break;
    case 756: Load756(); break;
    case 757: Load757(); break;
    case 760: Load760(index1); break;
    case 761: Load761(index1); break;
    case 762: Load762(); break;
    case 765: Load765(); break;
    case 7511: Load7511(index1); break;
    case 7531: Load7531(); break;
    default: break; // 758, 759, 763, 764 and 766 to 799 have no sheet
    }
}

void SaveDataOfMmc_750(qint16 &mmc, qint16 &index1, qint16 &)
{
    using namespace mmc730;
    switch (mmc) {
    case 750: Save750(); break;
    case 751: Save751(); break;
    case 752:
    case 753: Save752(mmc); break;
    case 756: Save756(); break;
    case 757: Save757(); break;
    case 760: Save760(index1); break;
    case 761: Save761(index1); break;
    case 762: Save762(); break;
    case 765: Save765(); break;
    case 7511: Save7511(); break;
    case 7531: Save7531(); break;
    default: break; // 754 and 755 are views; the other numbers have no sheet
    }
}

void RegisterMmc730Group()
{
    RegisterSheetGroup(730, SetDataOfMmc_730, SaveDataOfMmc_730);
    RegisterSheetGroup(740, SetDataOfMmc_740, SaveDataOfMmc_740);
    RegisterSheetGroup(750, SetDataOfMmc_750, SaveDataOfMmc_750);
}
