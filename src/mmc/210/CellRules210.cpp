// The cell rules of the group's sheets.
#include "mmc/210/Mmc210Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/LangText.h"

namespace mmc210 {
namespace {
void ChangeComboList(CellView &v, int kind, QString &list)
{
    // The station list opens with "None" and "All".
    if (v.mmc == 224 && kind == 1)
        list.prepend(GetLangText(10000) + QLatin1Char('|') + GetLangText(10001));
}

std::optional<bool> CellChoiceExtras(CellChoices &c)
{
    if (c.Sheet().MmcNumber() == 224 && c.Col() == 1)
        return c.OfferPorts(QStringLiteral("SELECT * FROM 724 WHERE device = 18"));
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({210}, {.comboListChanges = ChangeComboList, .cellChoices = CellChoiceExtras});
}

} // namespace mmc210
