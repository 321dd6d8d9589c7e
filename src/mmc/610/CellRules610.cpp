// The cell rules of the group's sheets.
#include "mmc/610/CellRules610.h"

namespace mmc610 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    if (v.mmc == 615) {
        if (v.row > 24)
            return 2;
    }
    return std::nullopt;
}

} // namespace mmc610
