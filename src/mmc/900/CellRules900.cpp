// The cell rules of the group's sheets.
#include "mmc/900/Mmc900Group.h"
#include "sheet/rules/GroupCellRules.h"

#include "sheet/rules/RuleSupport.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace mmc900 {
namespace {

std::optional<int> EditableRule(CellView &v, qint16, qint16)
{
    switch (v.mmc) {
    case 999:
        // Row 1 is locked on models 9 to 16; it is also the row for which CardCriterion gives them
        // no list.
        if (Between(SystemModel, 9, 16))
            return Exactly(v.row != 1);
        if (SystemModel == 21)
            return Exactly(v.row >= 5);
        if (SystemModel == 17 || SystemModel == 18)
            return 0;
        return 2;
    case 990: return 0;
    default: break;
    }
    // Other sheets keep the default of the key rule table.
    return std::nullopt;
}

// The card_define criterion of a slot row of the card configuration; "" for no list.
QString CardCriterion(int row, qint16 cabinet)
{
    // Rows count from 1, so row 10 stands for table slot 9. The text is put directly after WHERE
    // with nothing added, so its "or" needs no brackets; a further condition would.
    const int m = SystemModel;
    if (Between(m, 9, 16)) {
        switch (row) {
        case 1: return QString();
        case 2: return QStringLiteral("kind1 = 1");
        case 3: return QStringLiteral("kind1 = 2");
        case 9: return QStringLiteral("kind1 = 3 or kind1 = 5");
        case 10: return QStringLiteral("kind1 = 4 or kind1 = 5");
        default: return QStringLiteral("kind1 = 3");
        }
    }
    if (Between(m, 5, 8) || Between(m, 34, 37)) {
        if (Between(row, 1, 3))
            return QStringLiteral("kind = 1 or kind = 2");
        // Rows 9 to 12 differ by cabinet: row 9 takes kinds 3 and 6 in cabinet 0, but kind 2 in
        // the others.
        if (cabinet == 0) {
            if (Between(row, 4, 8))
                return QStringLiteral("kind = 2");
            if (row == 9)
                return QStringLiteral("kind = 3 or kind = 6");
            if (row == 10)
                return QStringLiteral("kind = 3 or kind = 5");
            if (row == 11)
                return QStringLiteral("kind = 3");
            if (row == 12)
                return QStringLiteral("kind = 4");
        } else {
            if (Between(row, 4, 9))
                return QStringLiteral("kind = 2");
            if (row == 10 || row == 12)
                return QStringLiteral("kind = 3");
            if (row == 11)
                return QStringLiteral("kind = 3 or kind = 5");
        }
        return QString();
    }
    if (Between(m, 1, 4) || Between(m, 30, 33)) {
        if (Between(row, 1, 3))
            return QStringLiteral("kind = 1 or kind = 2");
        if (Between(row, 4, 9))
            return QStringLiteral("kind = 2");
        if (row == 10)
            return QStringLiteral("kind = 3 or kind = 4 or kind = 6");
        if (row == 11)
            return QStringLiteral("kind = 3 or kind = 4 ");
        if (row == 12)
            return QStringLiteral("kind >= 3 and kind <= 5");
        return QString();
    }
    // The row number is itself the kind: row 5 asks for kind1 = 5. Other rows of model 21 get no
    // list, although those from 7 on may be edited.
    if (m == 21 && (row == 5 || row == 6))
        return QStringLiteral("kind1 = ") + QString::number(row);
    return QString();
}

// Column 2 offers items 0 and 1, column 1 the cards that fit the row, and other columns an empty
// list.
QString Mmc999List(CellView &v, qint16 cabinet)
{
    if (v.col == 2)
        return v.Items({0, 1});
    if (v.col != 1)
        return QString();
    const QString criterion = CardCriterion(v.row, cabinet);
    // Must return before the query, which would otherwise end in a bare WHERE.
    if (criterion.isEmpty())
        return QString();
    dao::Recordset cards =
        SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM card_define WHERE ") + criterion, dao::Dynaset);
    // The list opens with this fixed text and each card follows after a bar, as in "text|A|B".
    // With no fitting card the text stands alone.
    QString list = GetLangText(10000);
    // The criterion picks by kind only; RowApplies then drops the rows that do not apply. A card
    // with a Null name leaves an empty entry.
    for (; !cards.EOF(); cards.MoveNext())
        if (rules::RowApplies(cards))
            list += QLatin1Char('|') + (dao::IsNull(cards.Value(1)) ? QString() : cards.Value(1).toString());
    cards.Close();
    return list;
}

std::optional<QString> OwnComboList(CellView &v, qint16 group)
{
    // For 999 the answer is always the sheet's own, even when empty, so the BeforeEdit row's list
    // is not used there. The group passed in serves as the cabinet number.
    if (v.mmc == 999)
        return Mmc999List(v, group);
    return std::nullopt;
}

} // namespace

void RegisterCellRules()
{
    // The functions above are local to this file and reach the sheet framework only through this
    // call.
    RegisterGroupCellRules({900}, {.editable = EditableRule, .ownComboList = OwnComboList});
}

} // namespace mmc900
