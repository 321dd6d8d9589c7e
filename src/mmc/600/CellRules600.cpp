// The cell rules of the group's sheets.
#include "mmc/600/CellRules600.h"

namespace mmc600 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int row = v.row;
    const int col = v.col;
    switch (v.mmc) {
    case 601:
        if (row >= 32)
            return 2;
        break;
    case 603:
        if (row > 24)
            return 2;
        break;
    case 607:
        if ((col == 15 || col == 18) && v.Left() != v.Item(21))
            return 0;
        if ((col == 16 || col == 19) && v.Left().isEmpty())
            return Exactly(v.Text(col - 2) == v.Item(22));
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    const int row = c.row;
    const int col = c.col;
    switch (mmc) {
    case 6011:
        if (row == 3)
            return c.Number(0, col) == 3 ? Items(c, {0, 1, 4}) : Items(c, {0, 1});
        if (row == 4)
            return c.Text(3, col) == c.T(0) ? Items(c, {10, 11, 12}) : Items(c, {10, 11});
        return QString();
    default: return std::nullopt;
    }
}

} // namespace mmc600
