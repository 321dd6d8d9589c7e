// The cell rules of the group's sheets.
#include "mmc/610/CellRules610.h"

namespace mmc610 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 615:
        if (v.row > 24)
            return 2;
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace mmc610
