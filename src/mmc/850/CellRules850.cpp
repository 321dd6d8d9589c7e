// The cell rules of the group's sheets.
#include "mmc/850/Mmc850Group.h"
#include "sheet/rules/GroupCellRules.h"

#include <QComboBox>

namespace mmc850 {
namespace {

// Decides which cells can be edited and which list an editor offers, leaving other cases to the
// defaults by returning nothing.
std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 854: return v.OnceColumnOneFilled(v.col == 2);
    case 853: {
        const QString shown = runtime::Trim(v.sheet.cboGroup->currentText());
        // Only the first row of a block is open, rows 1, 5, 9 for blocks of 4 and 1, 9 for 8; the
        // after-edit rule of 853 fills the rest.
        if (shown == v.Item(6) || shown == v.Item(4))
            return Exactly(v.row % 4 == 1);
        if (shown == v.Item(5))
            return Exactly(v.row % 8 == 1);
        break;
    }
    case 860:
        if (v.row >= 9)
            return 2;
        break;
    case 850:
    case 851:
    case 856:
    case 859: return 0;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    if (mmc == 860) {
        const QList<qint16> items = PickItems860(c.row);
        // An empty list counts as no rule, so the default applies.
        if (!items.isEmpty())
            return Items(c, items);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({850}, {.editable = EditableRule, .pickList = PickList});
}

} // namespace mmc850
