// The cell rules of the group's sheets.
#include "mmc/830/Mmc830Group.h"
#include "sheet/rules/GroupCellRules.h"

namespace mmc830 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    if (v.mmc >= 8370 && v.mmc <= 8375 && v.Grid().RowHidden(v.row))
        return 0; // a row the item shown does not have
    // Row 25 is still outside this answer although PickList gives it a choice list, so the limits
    // in the two functions differ by one and need moving together.
    if (v.mmc == 837 && v.row >= 26)
        return 2;
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    switch (mmc) {
    case 8351: return RowRulePickList(mmc, c);
    case 837:
        if (c.row == 25)
            return Items(c, {45, 46});
        if (c.row == 26)
            return Items(c, {50, 51});
        if (c.row == 28)
            return Items(c, {55, 56});
        // An empty string is an answer, unlike nullopt: row 27 and rows from 29 on get an empty
        // list, while rows up to 24 get no answer here.
        if (c.row == 27 || c.row > 28)
            return QString();
        return std::nullopt;
    default: return std::nullopt;
    }
}

void ChangeComboList(CellView &v, int, QString &list)
{
    if (v.mmc == 8351 && v.row == 6)
        list = v.Items({1, 3});
}

KindFourKeys KeyCharacters(qint16 mmc)
{
    switch (mmc) {
    case 8311: return {.others = QStringLiteral("ABCDEFabcdef")};
    case 835: return {.others = std::nullopt, .binaryDigits = true};
    default: return {};
    }
}

} // namespace

// One set of callbacks serves the whole group, so each tells the sheets apart by MMC number.
void RegisterCellRules()
{
    RegisterGroupCellRules(
        {830},
        {.editable = EditableRule, .pickList = PickList, .comboListChanges = ChangeComboList, .kindFourKeys = KeyCharacters});
}

} // namespace mmc830
