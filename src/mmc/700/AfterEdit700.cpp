// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/700/Mmc700Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/LookupCells.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace {

namespace aftertable {

using namespace afterrules;

void Mmc707(AfterEditContext &c)
{
    if (c.col != 1)
        return;
    if (const int r = OtherRowWithSame(c, 1); r >= 0)
        Refuse(c, ClashMessage(c, r));
    else
        SetCell(c, c.row, 2, QStringLiteral("1"));
}

void Mmc710(AfterEditContext &c)
{
    if (c.col == 1) {
        if (const int r = OtherRowWithSame(c, 1); r >= 0) {
            Refuse(c, ClashMessage(c, r));
        } else {
            SetCell(c, c.row, 2, QString::number(Cell(c, c.row, 1).size()));
            SetCell(c, c.row, 3, QStringLiteral("1"));
        }
    } else if (c.col == 2 && c.hasRange) {
        // The digit count runs from the length of the number in column 1 to the cell's range maximum.
        Range(c, Cell(c, c.row, 1).size(), c.rangeMax, WholeOf(c.editedText));
    }
}

void Mmc711(AfterEditContext &c)
{
    if (c.col % 3 == 1 && c.col + 1 < Grid(c).Cols())
        SetCell(c, c.row, c.col + 1, QStringLiteral("0"));
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell700(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 701:
    case 704: cell.PutBack(); return;
    case 7141:
        if (col == 5)
            cell.PutBack();
        return;
    case 707:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 702:
    case 703:
        if (col == 1)
            cell.EmptyRange(2, cell.Cols() - 1);
        else
            cell.PutBack();
        return;
    case 710:
        if (col == 1)
            cell.EmptyRange(2, 3);
        else if (col == 3 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 711:
        if (col % 3 == 1)
            cell.Empty(col + 1);
        else if (col % 3 == 2 && !cell.Text(col - 1).isEmpty())
            cell.PutBack();
        return;
    case 714:
        if (In(col, {3, 5, 7, 9, 11, 13}))
            cell.Empty(col - 1);
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage700(qint16 mmc, qint32, qint32 col)
{
    switch (mmc) {
    case 702:
    case 703:
    case 709:
    case 7091:
    case 7092: return col == 1 ? ValueStage::ValueRule : ValueStage::NoRule;
    case 708:
    case 714:
    case 715:
    case 718: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc700::RegisterAfterEditRules()
{
    ClearedCellRules().Register(700, ClearedCell700);
    ClearedCellRules().Register(710, ClearedCell700);
    ValueStages().Register(700, ValueStage700);
    ValueStages().Register(710, ValueStage700);
    AfterEditRuleProcedures().afterTableRules.insert(707, aftertable::Mmc707);
    AfterEditRuleProcedures().afterTableRules.insert(710, aftertable::Mmc710);
    AfterEditRuleProcedures().afterTableRules.insert(711, aftertable::Mmc711);
    AfterEditRuleProcedures().afterTableRules.insert(7141, NumberList);
}
