// The cell rules of the group's sheets.
#include "mmc/420/Mmc420Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/Globals.h"

namespace mmc420 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 426:
        if (In(v.col, {6, 8, 10, 12, 14, 16}))
            return 0;
        return v.Value(3) != 32 ? 2 : Exactly(v.col == 5);
    case 430: return 2;
    case 432: return 0;
    default: break;
    }
    return std::nullopt;
}

// The sheets whose columns `col` and `col` + 1 offer seven item texts each: from `firstItem` and
// from ten further on.
struct ItemSpanColumns {
    qint16 mmc;
    int col;
    int firstItem;
};
constexpr ItemSpanColumns kItemSpanColumns[] = {{430, 25, 30}, {425, 24, 30}, {4251, 22, 20}};

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    for (const ItemSpanColumns &s : kItemSpanColumns) {
        if (s.mmc != mmc)
            continue;
        if (c.col == s.col)
            return ItemSpan(c, s.firstItem, s.firstItem + 6);
        if (c.col == s.col + 1)
            return ItemSpan(c, s.firstItem + 10, s.firstItem + 16);
        break;
    }
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules(
        {420, 430},
        {.editable = EditableRule, .pickList = PickList, .kindFourKeys = OthersOnSheets({420}, QStringLiteral("#*AaCc"))});
}

} // namespace mmc420
