// The cell rules of the group's sheets.
#include "mmc/100/Mmc100Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "shell/common/Globals.h"

namespace mmc100 {
namespace {

// Locks a cell by returning 0: in 102 and 1021 the listed columns while the cell to their left is
// empty, so column 9 of 102 stays locked until column 8 is filled; 108, 1081 and 1082 as a whole.
std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 102:
        if (In(v.col, {9, 11, 13, 15}) && v.Left().isEmpty())
            return 0;
        break;
    case 1021:
        if (In(v.col, {4, 6, 8, 10}) && v.Left().isEmpty())
            return 0;
        break;
    case 108:
    case 1081:
    case 1082: return 0;
    default: break;
    }
    return std::nullopt;
}

// A false result still counts as an answer, unlike nothing, which goes on to the kind's own
// choices. OfferPort is not called for a negative ExtraPort.
std::optional<bool> CellChoiceExtras(CellChoices &c)
{
    switch (c.Sheet().MmcNumber()) {
    case 1021: return c.ExtraPort() >= 0 && c.OfferPort(c.ExtraPort());
    case 102:
        if (c.Col() > 7)
            return c.ExtraPort() >= 0 && c.OfferPort(c.ExtraPort());
        break;
    case 105:
        if (c.Col() == 2)
            return c.ExtraPort() >= 0 && c.OfferPort(c.ExtraPort());
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({100}, {.editable = EditableRule,
                                   .kindFourKeys = OthersOnSheets({102, 105}, QStringLiteral("#*PFCpfc[]")),
                                   .cellChoices = CellChoiceExtras});
}

} // namespace mmc100
