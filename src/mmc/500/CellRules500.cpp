// The cell rules of the group's sheets.
#include "mmc/500/CellRules500.h"

namespace mmc500 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int col = v.col;
    switch (v.mmc) {
    case 506:
        if (col > 2 && v.Text(2) == v.Item(1))
            return 0;
        break;
    case 511:
        if (col > 0 && v.Text(0) == v.Item(1))
            return 0;
        break;
    case 512:
    case 513:
        if (col == 2)
            return Exactly(!v.Text(1).isEmpty());
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace mmc500
