#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

void SetDataOfMmc_300(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 300:
    case 301:
    case 302:
    case 305:
    case 306:
    case 308:
    case 309:
    case 408: mmc300::LoadPortSheet(mmc, index1); break;
    case 303: mmc300::Load303(index1); break;
    case 304:
    case 314:
    case 433: mmc300::LoadStationMasks(mmc, index1, index2); break;
    case 3041: mmc300::LoadPortMasks(mmc, index2); break;
    default: break; // 307: no sheet of its own
    }
}

void SaveDataOfMmc_300(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 300:
    case 301:
    case 302:
    case 305:
    case 306:
    case 308:
    case 309:
    case 408: mmc300::SavePortSheet(mmc, index1); break;
    case 303: mmc300::Save303(index1); break;
    case 304:
    case 314:
    case 433: mmc300::SaveStationMasks(mmc, index1, index2); break;
    case 3041: mmc300::SavePortMasks(mmc, index2); break;
    default: break;
    }
}

void SetDataOfMmc_310(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 310:
    case 312:
    case 316:
    case 317:
    case 318:
    case 319:
    case 320: mmc300::LoadPortSheet(mmc, index1); break;
    case 321: mmc300::Load321(index1); break;
    case 3141: mmc300::LoadPortMasks(mmc, index2); break;
    default: break; // 3121, 311, 313, 315, 322 to 399: nothing of their own
    }
}

void SaveDataOfMmc_310(qint16 &mmc, qint16 &index1, qint16 &index2)
{
    switch (mmc) {
    case 310:
    case 312:
    case 316:
    case 317:
    case 318:
    case 319:
    case 320: mmc300::SavePortSheet(mmc, index1); break;
    case 321: mmc300::Save321(index1); break;
    case 3141: mmc300::SavePortMasks(mmc, index2); break;
    default: break;
    }
}

void RegisterMmc300Group()
{
    RegisterSheetGroup(300, SetDataOfMmc_300, SaveDataOfMmc_300);
    RegisterSheetGroup(310, SetDataOfMmc_310, SaveDataOfMmc_310);
}

namespace mmc300 {

namespace {
constexpr qint16 TextAll = 8612;
} // namespace

QString GroupEntry(qint16 index2)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet || index2 < 0 || index2 >= sheet->cboGroup->count())
        return QString();
    return runtime::Trim(sheet->cboGroup->itemText(index2));
}

bool IsAllEntry(qint16 index2)
{
    return GroupEntry(index2) == runtime::Trim(GetLangText(TextAll));
}

std::optional<int> BitOfCell(const QString &cell, const QString &where)
{
    const QString text = runtime::Trim(cell);
    if (text.isEmpty())
        return 0;
    if (!portsheet::IsItemText(SaveSheetItemRs, text)) {
        tenantcells::RefuseChoice(text, where);
        return std::nullopt;
    }
    return GetItemCode(SaveSheetItemRs, text) == 1 ? 1 : 0;
}

} // namespace mmc300
