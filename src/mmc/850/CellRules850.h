#pragma once
// The cell rules of the sheets of MMC 850 to 860 and 8511, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/events/PickLists.h"
#include "sheet/rules/CellRules.h"

namespace mmc850 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// The list a cell's editor offers (the rule MMC `mmc`), "" for none; nothing to take the BeforeEdit
// rule table's.
std::optional<QString> PickList(qint16 mmc, const PickListCell &c);
} // namespace mmc850
