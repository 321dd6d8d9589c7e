// The cell rules of the group's sheets.
#include "mmc/600/Mmc600Group.h"

#include "sheet/rules/GroupCellRules.h"

#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace mmc600 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 601:
        if (v.row >= 32)
            return 2;
        break;
    case 603:
        if (v.row > 24)
            return 2;
        break;
    case 607:
        // Column 15 depends on 14 and column 18 on 17: without item text 21 there, the answer is
        // 0.
        if ((v.col == 15 || v.col == 18) && v.Left() != v.Item(21))
            return 0;
        // While 15 is blank, column 16 is decided by whether 14 shows item text 22; once 15 is
        // filled, the default stands. Columns 17 to 19 work alike.
        if ((v.col == 16 || v.col == 19) && v.Left().isEmpty())
            return Exactly(v.Text(v.col - 2) == v.Item(22));
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<QString> PickList(qint16 mmc, const PickListCell &c)
{
    if (mmc == 6011) {
        // Load6011 shows item text 4 for group 3 when no type is stored, so only that group's
        // column offers it.
        if (c.row == 3)
            return c.Number(0, c.col) == 3 ? Items(c, {0, 1, 4}) : Items(c, {0, 1});
        if (c.row == 4)
            return c.Text(3, c.col) == c.T(0) ? Items(c, {10, 11, 12}) : Items(c, {10, 11});
        return QString();
    }
    return std::nullopt;
}

// The added text ends without a separator, so a list that is not empty must already begin with '|'
// to keep its first entry apart.
void ChangeComboList(CellView &v, int kind, QString &list)
{
    // The station list opens with "None" and "All".
    if (v.mmc == 607 && kind == 1)
        list.prepend(GetLangText(10000) + QLatin1Char('|') + GetLangText(10001));
}

QString Mmc601List(CellView &v)
{
    switch (v.row) {
    case 3:
        // Row 0 holds the group number: group 0 has a choice of two types, the other groups seven.
        if (runtime::Val(v.At(0, v.col)) == 0)
            return v.Items({0, 5});
        return v.Items({0, 1, 2, 3, 4, 5, 6});
    case 4: {
        const QString r3 = v.At(3, v.col);
        if (r3 == v.Item(1) || r3 == v.Item(3) || r3 == v.Item(4) || r3 == v.Item(6))
            return v.Items({10, 11});
        if (r3 == v.Item(2) && CountryCode == 1)
            return v.Items({10, 11});
        return v.Items({10, 11, 12});
    }
    case 9:
    case 10:
    case 11: return v.Items({20, 21});
    default: return QString();
    }
}

std::optional<QString> OwnComboList(CellView &v, qint16)
{
    // 601 always answers here, so a row without a list of its own gets an empty one and never the
    // BeforeEdit row's.
    if (v.mmc == 601)
        return Mmc601List(v);
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    RegisterGroupCellRules({600}, {.editable = EditableRule,
                                   .pickList = PickList,
                                   .ownComboList = OwnComboList,
                                   .comboListChanges = ChangeComboList,
                                   .kindFourKeys = OthersOnSheets({607}, QStringLiteral("#*Pp")),
                                   .listKinds = ListKinds600()});
}

} // namespace mmc600
