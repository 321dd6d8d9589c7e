#include "mmc/720/Mmc720Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

void SetDataOfMmc_720(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 722:
    case 723: mmc720::Load722(mmc, index2); break;
    case 724: mmc720::Load724(index2); break;
    case 725: mmc720::Load725(index1); break;
    case 726:
    case 7261: mmc720::Load726(mmc, index1); break;
    case 727: mmc720::Load727(); break;
    case 728: mmc720::Load728(); break;
    case 729: mmc720::Load729(index1); break;
    default: break; // 720 and 721 have no sheet of their own
    }
}

void SaveDataOfMmc_720(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 722:
    case 723: mmc720::Save722(mmc, index2); break;
    case 724: mmc720::Save724(); break;
    case 725: mmc720::Save725(index1); break;
    case 726:
    case 7261: mmc720::Save726(mmc, index1); break;
    case 728: mmc720::Save728(); break;
    case 729: mmc720::Save729(index1); break;
    default: break; // 727 is a view; 720 and 721 have nothing
    }
}

void RegisterMmc720Group()
{
    RegisterSheetGroup(720, SetDataOfMmc_720, SaveDataOfMmc_720);
}

namespace mmc720 {

QString Message(qint16 number, const QString &fallback)
{
    const QString text = GetLangText(number);
    return text.isEmpty() ? fallback : text;
}

bool ModelIn(int low, int high) { return SystemModel >= low && SystemModel <= high; }

} // namespace mmc720
