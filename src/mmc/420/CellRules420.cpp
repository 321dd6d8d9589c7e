// The cell rules of the group's sheets.
#include "mmc/420/CellRules420.h"

#include "shell/common/Globals.h"

namespace mmc420 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int col = v.col;
    switch (v.mmc) {
    case 426:
        if (In(col, {6, 8, 10, 12, 14, 16}))
            return 0;
        return v.Value(3) != 32 ? 2 : Exactly(col == 5);
    case 430: return 2;
    case 432: return 0;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    const int col = c.col;
    switch (mmc) {
    case 430:
        if (col == 25)
            return ItemSpan(c, 30, 36);
        if (col == 26)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 425:
        if (col == 24)
            return ItemSpan(c, 30, 36);
        if (col == 25)
            return ItemSpan(c, 40, 46);
        return std::nullopt;
    case 4251:
        if (col == 22)
            return ItemSpan(c, 20, 26);
        if (col == 23)
            return ItemSpan(c, 30, 36);
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace mmc420
