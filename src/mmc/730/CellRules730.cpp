// The cell rules of the group's sheets.
#include "mmc/730/Mmc730Group.h"

#include "sheet/rules/GroupCellRules.h"

#include "shell/common/Globals.h"

namespace mmc730 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 730: return v.OnceColumnOneFilled(v.col == 2);
    case 732: return v.OnceColumnOneFilled(v.col == 2 || v.col == 3);
    case 733:
        if (v.col > 24)
            return 2;
        break;
    case 760:
        if (v.col > 1 && v.Text(1).isEmpty())
            return 0;
        break;
    case 754:
    case 755: return 0;
    default: break;
    }
    return std::nullopt;
}

bool EveryCellEditable(qint16 mmc)
{
    // A record without flags shows "None" in its flag cells: they take a flag all the same.
    return mmc == 7531;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    if (mmc == 7531) {
        // The cabinet and the slot are numbers the user types; the summary and the flags offer No and
        // Yes, and where a record without flags shows "None" that too.
        if (c.col < 2)
            return QString();
        return c.Text(c.row, c.col) == QStringLiteral("None") ? QStringLiteral("None|No|Yes") : QStringLiteral("No|Yes");
    }
    return std::nullopt;
}

void ChangeComboList(CellView &v, int kind, QString &list)
{
    if (v.mmc == 761) {
        if (v.col == 1)
            list += QStringLiteral("|%"); // no kind (stored 255): what a new entry shows
    }
}

KindFourKeys KeyCharacters(qint16 mmc)
{
    switch (mmc) {
    case 733: return {.others = QStringLiteral("#*Pp")};
    case 730: return {.others = QStringLiteral("*XYZExyze")};
    case 761:
        // A rate with its two decimals, as the cell shows it; rates are whole numbers where the country is 13.
        return {.others = CountryCode == 13 ? QString() : QStringLiteral(".")};
    case 732: return {.others = QStringLiteral("#*BbCcDdPp")};
    default: return {};
    }
}

std::optional<bool> CellChoiceExtras(CellChoices &c)
{
    if (c.Sheet().MmcNumber() == 743 && c.Col() == 3)
        return c.OfferGroups(QStringLiteral("type = 4"));
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({730, 740, 750}, {.editable = EditableRule,
                                             .everyCellEditable = EveryCellEditable,
                                             .pickList = PickList,
                                             .comboListChanges = ChangeComboList,
                                             .kindFourKeys = KeyCharacters,
                                             .cellChoices = CellChoiceExtras,
                                             .listKinds = DestinationKinds730()});
}

} // namespace mmc730
