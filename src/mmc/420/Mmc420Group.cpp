// The dispatch of MMC 420-499: each number to its branch. 422 is a coded port sheet as the MMC 400
// group builds them (item text 0 for a missing value, every data column coded).
#include "mmc/420/Mmc420Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/420/Cells420.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/values/StationValueRules.h"

namespace {
const mmc400::CodedPortRows Sheet422 = *mmc400::CodedSheetOf(422);
} // namespace

void SetDataOfMmc_420(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc420;
    switch (mmc) {
    case 420: Load420(index1); return;
    case 421: Load421(index1); return;
    case 422: mmc400::LoadCodedPortRows(Sheet422, index1); return;
    case 424:
    case 429: LoadCards(mmc); return;
    case 425:
    case 4251: LoadPairSettings(mmc, index1); return;
    case 426:
    case 4261: LoadMembers(mmc, index1, index2); return;
    case 427: Load427(index1); return;
    case 428: Load428(index1); return;
    default: return;
    }
}

void SaveDataOfMmc_420(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc420;
    switch (mmc) {
    case 420: Save420(index1); return;
    case 421: Save421(); return;
    case 422: mmc400::SaveCodedPortRows(Sheet422); return;
    case 424:
    case 429: SaveCards(mmc); return;
    case 425:
    case 4251: SavePairSettings(mmc); return;
    case 426:
    case 4261: SaveMembers(mmc, index1, index2); return;
    case 427: Save427(); return;
    case 428: Save428(index1); return;
    default: return;
    }
}

void SetDataOfMmc_430(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    using namespace mmc420;
    switch (mmc) {
    case 430: Load430(index1); return;
    case 431: LoadCards(mmc); return;
    case 432: Load432(); return;
    case 4331: Load4331(index2); return;
    case 434: Load434(index1); return;
    case 435: Load435(index1); return;
    case 436: Load436(index1); return;
    case 437: Load437(index1); return;
    default: return;
    }
}

void SaveDataOfMmc_430(qint16 &mmc, qint16 &, qint16 &index2)
{
    using namespace mmc420;
    switch (mmc) {
    case 430: Save430(); return;
    case 431: SaveCards(mmc); return;
    case 432: return; // a view: never saved
    case 4331: Save4331(index2); return;
    case 434: Save434(); return;
    case 435: Save435(); return;
    case 436: Save436(); return;
    case 437: Save437(); return;
    default: return;
    }
}

void RegisterMmc420Group()
{
    RegisterSheetGroup(420, SetDataOfMmc_420, SaveDataOfMmc_420);
    RegisterSheetGroup(430, SetDataOfMmc_430, SaveDataOfMmc_430);
    RegisterChoiceRule({420, 422, 424, 425, 4251, 426, 4261, 427, 429, 430, 431, 4331, 435, 436});
    mmc420::RegisterStationChecks();
}
