// The cell rules of the group's sheets.
#include "mmc/200/Mmc200Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/LangText.h"

namespace mmc200 {
namespace {
void ChangeComboList(CellView &v, int, QString &list)
{
    if (v.mmc == 209) {
        if (v.col == 3 && !list.isEmpty())
            list += QLatin1Char('|') + GetLangText(295); // the delay of a port without one: "No"
    }
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({200}, {.comboListChanges = ChangeComboList});
}

} // namespace mmc200
