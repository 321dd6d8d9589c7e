// The cell rules of the group's sheets.
#include "mmc/610/Mmc610Group.h"
#include "sheet/rules/GroupCellRules.h"

namespace mmc610 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    if (v.mmc == 615 && v.row > 24)
        return 2;
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({610}, {.editable = EditableRule});
}

} // namespace mmc610
