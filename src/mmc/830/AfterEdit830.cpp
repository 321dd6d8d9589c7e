// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/830/Mmc830Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace {

namespace aftertable {

using namespace afterrules;

void NetworkPort(AfterEditContext &c)
{
    Range(c, 1024, 65535, WholeOf(c.editedText));
}

void Mmc837(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row >= 12 && c.row <= 15) // the SIP timers, 16 bits each (a range of the table stops at 9999)
        Range(c, 0, 65535, WholeOf(c.editedText));
    else if (c.row == 23 || c.row == 24)
        AddressCell(c);
}

void Mmc8341(AfterEditContext &c)
{
    if (c.row == 15 || c.row == 16)
        NetworkPort(c);
}

void Mmc8361(AfterEditContext &c)
{
    if ((c.row == 5 || c.row == 7) && Grid(c).TextMatrix(c.row, c.col).size() >= 12)
        AddressCell(c);
}

void Mmc8370(AfterEditContext &c)
{
    if (c.row == 7 || c.row == 8 || c.row == 17 || c.row == 18)
        NetworkPort(c);
    else if (c.row == 13 || c.row == 14) // the timers T1 and T2 of 837, 16 bits each
        Range(c, 0, 65535, WholeOf(c.editedText));
}

// The address rows of MMC 8372.
void AddressRows8372(AfterEditContext &c)
{
    if (c.row == 3 || c.row == 4 || c.row == 7)
        AddressCell(c);
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell830(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 830: cell.PutBack(); return;
    case 831:
        if (col == 17)
            cell.PutBack();
        return;
    case 8301:
        if (row == 4)
            cell.PutBack();
        return;
    case 8311:
        if (col == 7 || col == 8)
            cell.PutBack();
        return;
    case 8321: // an emptied name is the entry's none, stored as Null
        if (col == 9)
            cell.PutBack();
        return;
    case 834:
        if (In(row, {1, 2}) || Between(row, 4, 9) || Between(row, 16, 20))
            cell.PutBack();
        return;
    case 8341:
        if (Between(row, 2, 7) || row == 9 || Between(row, 11, 14))
            cell.PutBack();
        return;
    case 835:
        if (Between(row, 1, 5) || row == 10)
            cell.PutBack();
        return;
    case 8351:
        if (Between(row, 1, 5) || In(row, {9, 16, 17, 19}))
            cell.PutBack();
        return;
    case 836:
        if (row == 2 || row == 3 || Between(row, 10, 13))
            cell.PutBack();
        return;
    case 8361:
        if (Between(row, 1, 4) || Between(row, 11, 14) || row == 16)
            cell.PutBack();
        return;
    case 839:
        if (col == 4 || col == 5)
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage830(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 834:
    case 836:
    case 838:
    case 8301:
    case 8311: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc830::RegisterAfterEditRules()
{
    ClearedCellRules().Register(830, ClearedCell830);
    ValueStages().Register(830, ValueStage830);
    AfterEditRuleProcedures().afterTableRules.insert(837, aftertable::Mmc837);
    AfterEditRuleProcedures().afterTableRules.insert(8341, aftertable::Mmc8341);
    AfterEditRuleProcedures().afterTableRules.insert(8361, aftertable::Mmc8361);
    AfterEditRuleProcedures().afterTableRules.insert(8370, aftertable::Mmc8370);
    AfterEditRuleProcedures().afterTableRules.insert(8372, aftertable::AddressRows8372);
}
