#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardTables.h"
#include "mmc/900/CardView.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/main/MainHooks.h"

void SetDataOfMmc_900(qint16 &mmc, qint16 &, qint16 &index2)
{
    switch (mmc) {
    case 902: mmc900::Load902(); break;
    case 990: mmc900::Load990(); break;
    case 997: mmc900::Load997(index2); break;
    case 999: mmc900::Load999(index2); break;
    default: break; // a number without a sheet of its own: the grid stays as laid out
    }
}

void SaveDataOfMmc_900(qint16 &mmc, qint16 &, qint16 &index2)
{
    switch (mmc) {
    case 902: mmc900::Save902(); break;
    case 997: mmc900::Save997(index2); break;
    case 999: mmc900::Save999(index2); break;
    default: break; // 990 is a dump and never saved; other numbers have nothing to save
    }
}

void RegisterMmc900Group()
{
    RegisterSheetGroup(900, SetDataOfMmc_900, SaveDataOfMmc_900);
    GroupListHooks().LoadSlotPortTables = [](int family) { cards::LoadSlotPortTablesReported(family); };
    Services().ShowCardView = [] { cards::ShowCardView(); };
}
