#pragma once
// The cell rules of the sheets of MMC 610 to 616, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"

namespace mmc610 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
} // namespace mmc610
