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

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 430:
        if (c.col == 25)
            return ItemSpan(c, 30, 36);
        if (c.col == 26)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 425:
        if (c.col == 24)
            return ItemSpan(c, 30, 36);
        if (c.col == 25)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 4251:
        if (c.col == 22)
            return ItemSpan(c, 20, 26);
        if (c.col == 23)
            return ItemSpan(c, 30, 36);
        return std::nullopt;
    default: return std::nullopt;
    }
}

KindFourKeys KeyCharacters(qint16 mmc)
{
    if (mmc == 420)
        return {.others = QStringLiteral("#*AaCc")};
    return {};
}

} // namespace

GroupCellRules CellRules()
{
    return {.editable = EditableRule, .pickList = PickList, .kindFourKeys = KeyCharacters};
}

} // namespace mmc420
