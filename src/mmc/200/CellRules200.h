#pragma once
// The cell rules of the sheets of MMC 201 to 209 and 2021, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"

namespace mmc200 {
// Changes the list a BeforeEdit row of the sheet named (row kind `kind`).
void ChangeComboList(CellView &v, int kind, QString &list);
} // namespace mmc200
