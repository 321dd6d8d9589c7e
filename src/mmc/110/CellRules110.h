#pragma once
// The cell rules of the sheets of MMC 110 to 125 and 1151, which the group registers with the sheet
// framework (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"

namespace mmc110 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// Changes the list a BeforeEdit row of the sheet named (row kind `kind`).
void ChangeComboList(CellView &v, int kind, QString &list);
} // namespace mmc110
