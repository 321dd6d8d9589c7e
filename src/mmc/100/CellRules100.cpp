// The cell rules of the group's sheets.
#include "mmc/100/CellRules100.h"

#include "shell/common/Globals.h"

namespace mmc100 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int col = v.col;
    switch (v.mmc) {
    case 102:
        if (In(col, {9, 11, 13, 15}) && v.Left().isEmpty())
            return 0;
        break;
    case 1021:
        if (In(col, {4, 6, 8, 10}) && v.Left().isEmpty())
            return 0;
        break;
    case 108:
    case 1081:
    case 1082: return 0;
    default: break;
    }
    return std::nullopt;
}

} // namespace mmc100
