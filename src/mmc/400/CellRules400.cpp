// The cell rules of the group's sheets.
#include "mmc/400/Mmc400Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/Globals.h"

namespace mmc400 {
namespace {

// Column 3 of 411 and 416 is judged by the text in column 2, so its answer can change with that
// cell; 409 gets 0 in every column, and nullopt means this rule has no answer.
std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 411:
        if (v.col == 3) {
            const QString t = v.Text(2);
            if (CountryCode == 0 || CountryCode == 1)
                return Exactly(t == v.Item(2) || t == v.Item(3));
            return Exactly(t != v.Item(4));
        }
        break;
    case 416:
        if (v.col == 3 && v.Text(2) != QLatin1String("Follow Trunk Ring"))
            return 0;
        break;
    case 409: return 0;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    if (mmc == 411) {
        if (c.col == 2)
            return ItemSpan(c, 0, 4);
        if (c.col == 3) {
            const QString shown = c.Text(c.row, 2);
            // Outside countries 0 and 1, column 2 showing text 0 gives span 10 to 12, text 4 an
            // empty list, and other texts span 20 to 37.
            if (CountryCode != 0 && CountryCode != 1) {
                if (shown == c.T(0))
                    return ItemSpan(c, 10, 12);
                if (shown != c.T(4))
                    return ItemSpan(c, 20, 37);
                return QString();
            }
            return shown != c.T(4) ? ItemSpan(c, 10, 12) : QString();
        }
        return QString();
    }
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    // Both functions serve groups 400 and 410 together, so each must test the MMC number itself.
    RegisterGroupCellRules({400, 410}, {.editable = EditableRule, .pickList = PickList});
}

} // namespace mmc400
