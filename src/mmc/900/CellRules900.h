#pragma once
// The cell rules of the sheets of MMC 902 to 999 and of the numbers no group names, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"

namespace mmc900 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// The sheet's own list for a cell's editor in place of the BeforeEdit row's; nothing to take the row's.
std::optional<QString> OwnComboList(CellView &v, qint16 group);
} // namespace mmc900
