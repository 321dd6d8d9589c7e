#pragma once
// The cell rules of the sheets of MMC 722 to 729 and 7261, which the group registers with the sheet framework
// (sheet/rules/CellRules.h).
#include "sheet/events/PickLists.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/CellSelection.h"

namespace mmc720 {
// Whether a cell may be edited: 2 or 0, or nothing to keep the key rule table's default.
std::optional<int> EditableRule(CellView &v, qint16 group, qint16 tenant);
// The list a cell's editor offers (the rule MMC `mmc`), "" for none; nothing to take the BeforeEdit
// rule table's.
std::optional<QString> PickList(qint16 mmc, const PickListCell &c);
// What a cell of key rule kind 4 takes on the sheet.
KindFourKeys KeyCharacters(qint16 mmc);
// Whether a cell takes a key its key rule refuses: the "*" a page code starts with.
bool TakesKey(const grid::FlexGrid &g, qint16 mmc, qint32 row, qint32 col, int kind, QChar key, const QString &editText);
// The key sheets show and store tenant-1 numbers whatever tenant they show.
bool ShowsTenantOneNumbers(qint16 mmc);
} // namespace mmc720
