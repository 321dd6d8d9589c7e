#pragma once
// The cell rules of the sheets of MMC 100 to 109, 1021 and 1081 to 1082, which the group registers
// with the sheet framework (sheet/rules/CellRules.h).
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"

namespace mmc100 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// What a cell of key rule kind 4 takes on the sheet.
KindFourKeys KeyCharacters(qint16 mmc);
// What a cell of the sheet offers besides the values of its list kind; nothing to go on with the kind's.
std::optional<bool> CellChoiceExtras(CellChoices &c);
} // namespace mmc100
