// The cell rules of the group's sheets.
#include "mmc/840/Mmc840Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "sheet/events/RowRules.h"
#include "shell/common/LangText.h"

namespace mmc840 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 840:
        if (v.col == 12 || v.col == 13)
            return 0;
        break;
    case 841:
        if (v.row > 18)
            return 2;
        break;
    case 849:
        if (v.col == 2)
            return Exactly(v.Value(0) == 0);
        if (v.col == 3)
            return Exactly(v.Value(0) != 0);
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 841: return RowRulePickList(mmc, c);
    case 847:
        // The state of an entry: on (item 1) or off, which the sheet shows as language text 10000
        // and the save stores as 0.
        if (c.row == 1)
            return Items(c, {1}) + QLatin1Char('|') + GetLangText(10000);
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({840}, {.editable = EditableRule,
                                   .pickList = PickList,
                                   .kindFourKeys = OthersOnSheets({840, 846, 8451}, QStringLiteral("ABCDEFabcdef"))});
}

} // namespace mmc840
