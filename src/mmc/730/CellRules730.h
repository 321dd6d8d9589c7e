#pragma once
// The cell rules of the sheets of MMC 730 to 765, 7511 and 7531, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/events/PickLists.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"

namespace mmc730 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// Whether every cell of the sheet may be edited, the fixed ones too.
bool EveryCellEditable(qint16 mmc);
// The list a cell's editor offers (the rule MMC `mmc`), "" for none; nothing to take the BeforeEdit
// rule table's.
std::optional<QString> PickList(qint16 mmc, const PickListCell &c);
// Changes the list a BeforeEdit row of the sheet named (row kind `kind`).
void ChangeComboList(CellView &v, int kind, QString &list);
// What a cell of key rule kind 4 takes on the sheet.
KindFourKeys KeyCharacters(qint16 mmc);
// What a cell of the sheet offers besides the values of its list kind; nothing to go on with the kind's.
std::optional<bool> CellChoiceExtras(CellChoices &c);
} // namespace mmc730
