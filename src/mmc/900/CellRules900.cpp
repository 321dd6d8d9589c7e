// The cell rules of the group's sheets.
#include "mmc/900/CellRules900.h"

#include "shell/common/Globals.h"

namespace mmc900 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int row = v.row;
    switch (v.mmc) {
    case 999:
        if (Between(SystemModel, 9, 16))
            return Exactly(row != 1);
        if (SystemModel == 21)
            return Exactly(row >= 5);
        if (SystemModel == 17 || SystemModel == 18)
            return 0;
        return 2;
    case 990: return 0;
    default: break;
    }
    return std::nullopt;
}

} // namespace mmc900
