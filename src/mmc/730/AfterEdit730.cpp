// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/730/Mmc730Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/LookupCells.h"
#include "sheet/rules/after/PortRules.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace {

namespace values {

using namespace valuerules;

void Mmc760(AfterEditContext &c)
{
    if (c.col != 1 || !LengthQuestion(c, 10))
        return;
    const QString none = GetItemText(c.items, 0);
    for (int col = 2; col <= 9 && col < Grid(c).Cols(); ++col)
        Grid(c).SetTextMatrix(c.row, col, none);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

// A rate is stored in hundredths and shown with two decimals. It is typed as digits in hundredths
// (5 -> 0.05, 75 -> 0.75, 1250 -> 12.50) or as the cell shows it, with a point and at most two
// decimals (12.5 -> 12.50); at most 327.66. Anything else is refused, never cut or rounded.
void Mmc761(AfterEditContext &c)
{
    if (c.col != 2 || CountryCode == 13)
        return;
    const QString t = c.editedText;
    const int point = t.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? QString() : t.left(point);
    const QString cents = point < 0 ? t : t.mid(point + 1);
    bool rate = !(whole + cents).isEmpty() && cents.size() <= (point < 0 ? 5 : 2);
    for (const QChar ch : whole + cents)
        rate = rate && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const qint64 hundredths = !rate       ? 0
                              : point < 0 ? cents.toLongLong()
                                          : whole.toLongLong() * 100 + (cents + QStringLiteral("00")).left(2).toLongLong();
    if (!rate || whole.size() > 5 || hundredths > 32766) {
        Refuse(c, GetLangText(2398));
        return;
    }
    const QString shown = QString::number(hundredths / 100) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    SetCell(c, c.row, c.col, shown);
    c.editedText = shown;
}

// The port checks of rule kind 7 of the group's sheets.
bool PortCells740(AfterEditContext &c, const QString &, qint16)
{
    switch (c.mmc) {
    case 743:
        if (c.col == 2)
            ShowCellSelection(c.sheet, 7431, c.editedText, c.row, c.col);
        else if (c.col == 3)
            ShowCellSelection(c.sheet, 7432, c.editedText, c.row, c.col);
        return true;
    default: return true;
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell730(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 731:
    case 737:
    case 740:
    case 741:
    case 744:
    case 746:
    case 749:
    case 751:
    case 752:
    case 753:
    case 756:
    case 757: cell.PutBack(); return;
    case 743:
        if (col == 4)
            cell.PutBack();
        return;
    case 761:
        if (col == 1)
            cell.PutBack();
        return;
    case 730:
        if (col == 1)
            cell.Empty(2);
        return;
    case 732:
        if (col == 1 || col == 2)
            cell.EmptyRange(2, 3);
        return;
    case 733:
        if (In(col, {10, 13, 16, 19}))
            cell.EmptyRange(col, col + 1);
        else if (col == 22)
            cell.PutBack();
        return;
    case 760:
        if (col == 1)
            cell.EmptyRange(2, 9);
        else if (Between(col, 2, 9))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage730(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 732:
    case 733:
    case 760: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc730::RegisterAfterEditRules()
{
    ClearedCellRules().Register(730, ClearedCell730);
    ClearedCellRules().Register(740, ClearedCell730);
    ClearedCellRules().Register(750, ClearedCell730);
    ValueStages().Register(730, ValueStage730);
    ValueStages().Register(740, ValueStage730);
    ValueStages().Register(750, ValueStage730);
    AfterEditRuleProcedures().afterTableRules.insert(761, aftertable::Mmc761);
    AfterEditRuleProcedures().valueRules.insert(732, DestinationCells);
    AfterEditRuleProcedures().valueRules.insert(733, DestinationCells);
    PortCellChecks().Register(740, aftertable::PortCells740);
    AfterEditRuleProcedures().valueRules.insert(760, values::Mmc760);
}
