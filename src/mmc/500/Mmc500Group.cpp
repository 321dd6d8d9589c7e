#include "mmc/500/Mmc500Group.h"

#include "sheet/dispatch/SheetGroups.h"

void SetDataOfMmc_500(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 500: mmc500::Load500(index1); break;
    case 501: mmc500::Load501(index1); break;
    case 502:
    case 503: mmc500::LoadPortValues(mmc, index1); break;
    case 504: mmc500::Load504(); break;
    case 505: mmc500::Load505(); break;
    case 506: mmc500::Load506(); break;
    case 507: mmc500::Load507(index1); break;
    case 508: mmc500::Load508(index1); break;
    default: break; // 509: no sheet
    }
}

void SaveDataOfMmc_500(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 500: mmc500::Save500(index1); break;
    case 501: mmc500::Save501(index1); break;
    case 502:
    case 503: mmc500::SavePortValues(mmc, index1); break;
    case 504: mmc500::Save504(); break;
    case 505: mmc500::Save505(); break;
    case 506: mmc500::Save506(); break;
    case 507: mmc500::Save507(index1); break;
    case 508: mmc500::Save508(index1); break;
    default: break;
    }
}

void SetDataOfMmc_510(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 510: mmc500::Load510(); break;
    case 511: mmc500::Load511(); break;
    case 512: mmc500::Load512(index1); break;
    case 513: mmc500::Load513(index1); break;
    case 514: mmc500::Load514(index1); break;
    case 515: mmc500::Load515(); break;
    default: break; // 516-599: no sheet
    }
}

void SaveDataOfMmc_510(qint16 &mmc, qint16 &index1, qint16 &)
{
    switch (mmc) {
    case 510: mmc500::Save510(); break;
    case 511: mmc500::Save511(); break;
    case 512: mmc500::Save512(index1); break;
    case 513: mmc500::Save513(index1); break;
    case 514: mmc500::Save514(index1); break;
    case 515: mmc500::Save515(); break;
    default: break;
    }
}

void RegisterMmc500Group()
{
    RegisterSheetGroup(500, SetDataOfMmc_500, SaveDataOfMmc_500);
    RegisterSheetGroup(510, SetDataOfMmc_510, SaveDataOfMmc_510);
}
