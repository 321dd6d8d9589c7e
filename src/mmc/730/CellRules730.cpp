// The cell rules of the group's sheets.
#include "mmc/730/CellRules730.h"

namespace mmc730 {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    const int col = v.col;
    switch (v.mmc) {
    case 730:
        if (col == 2)
            return Exactly(!v.Text(1).isEmpty());
        break;
    case 732:
        if (col == 2 || col == 3)
            return Exactly(!v.Text(1).isEmpty());
        break;
    case 733:
        if (col > 24)
            return 2;
        break;
    case 760:
        if (col > 1 && v.Text(1).isEmpty())
            return 0;
        break;
    case 754:
    case 755: return 0;
    default: break;
    }
    return std::nullopt;
}

bool EveryCellEditable(qint16 mmc)
{
    // A record without flags shows "None" in its flag cells: they take a flag all the same.
    return mmc == 7531;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    const int row = c.row;
    const int col = c.col;
    switch (mmc) {
    case 7531:
        // The cabinet and the slot are numbers the user types; the summary and the flags offer No and
        // Yes, and where a record without flags shows "None" that too.
        if (col < 2)
            return QString();
        return c.Text(row, col) == QStringLiteral("None") ? QStringLiteral("None|No|Yes") : QStringLiteral("No|Yes");
    default: return std::nullopt;
    }
}

void ChangeComboList(CellView &v, int kind, QString &list)
{
    const int col = v.col;
    switch (v.mmc) {
    case 761:
        if (col == 1)
            list += QStringLiteral("|%"); // no kind (stored 255): what a new entry shows
        break;
    default: break;
    }
}

} // namespace mmc730
