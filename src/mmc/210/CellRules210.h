#pragma once
// The cell rules of the sheets of MMC 210 to 224 and 2101, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"

namespace mmc210 {
// Changes the list a BeforeEdit row of the sheet named (row kind `kind`).
void ChangeComboList(CellView &v, int kind, QString &list);
// What a cell of the sheet offers besides the values of its list kind; nothing to go on with the kind's.
std::optional<bool> CellChoiceExtras(CellChoices &c);
} // namespace mmc210
