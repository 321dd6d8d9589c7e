// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/840/Mmc840Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace {

namespace values {

using namespace valuerules;

void Mmc848(AfterEditContext &c)
{
    if (c.col == 2)
        AddressRule(c);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

void Mmc840(AfterEditContext &c)
{
    if (c.col == 2)
        AddressCell(c);
}

void Mmc846(AfterEditContext &c)
{
    if (c.col == 8)
        AddressCell(c);
}

// The address rows of MMC 841 (before database version 2.06), 8450 and 8451.
void AddressRows841(AfterEditContext &c)
{
    if (c.row == 11 && ActiveVersion < 206)
        AddressCell(c);
}

void AddressRows8450(AfterEditContext &c)
{
    if (c.row >= 5 && c.row <= 7)
        AddressCell(c);
}

void AddressRows8451(AfterEditContext &c)
{
    if (c.row >= 1 && c.row <= 3)
        AddressCell(c);
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell840(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 840:
        if (col == 6 || col == 7)
            cell.PutBack();
        return;
    case 841:
        if (In(row, {12, 36, 37, 39}) || Between(row, 18, 20))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage840(qint16 mmc, qint32, qint32 col)
{
    switch (mmc) {
    case 848:
    case 8480: return col == 2 ? ValueStage::ValueRule : ValueStage::NoRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc840::RegisterAfterEditRules()
{
    ClearedCellRules().Register(840, ClearedCell840);
    ValueStages().Register(840, ValueStage840);
    AfterEditRuleProcedures().afterTableRules.insert(840, aftertable::Mmc840);
    AfterEditRuleProcedures().afterTableRules.insert(846, aftertable::Mmc846);
    AfterEditRuleProcedures().afterTableRules.insert(841, aftertable::AddressRows841);
    AfterEditRuleProcedures().afterTableRules.insert(8450, aftertable::AddressRows8450);
    AfterEditRuleProcedures().afterTableRules.insert(8451, aftertable::AddressRows8451);
    AfterEditRuleProcedures().valueRules.insert(848, values::Mmc848);
    AfterEditRuleProcedures().valueRules.insert(8480, values::Mmc848);
}
