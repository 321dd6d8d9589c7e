#pragma once
// The cell rules of the sheets of MMC 600 to 609, 6000, 6011 and 6031, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/events/PickLists.h"
#include "sheet/rules/CellRules.h"

namespace mmc600 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// The list a cell's editor offers (the rule MMC `mmc`), "" for none; nothing to take the BeforeEdit
// rule table's.
std::optional<QString> PickList(qint16 mmc, const PickListCell &c);
// Changes the list a BeforeEdit row of the sheet named (row kind `kind`).
void ChangeComboList(CellView &v, int kind, QString &list);
// The sheet's own list for a cell's editor in place of the BeforeEdit row's; nothing to take the row's.
std::optional<QString> OwnComboList(CellView &v, qint16 group);
// What a cell of key rule kind 4 takes on the sheet.
KindFourKeys KeyCharacters(qint16 mmc);
} // namespace mmc600
