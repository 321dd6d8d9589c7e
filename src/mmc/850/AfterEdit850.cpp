// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/850/Mmc850Group.h"

#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/after/AfterSupport.h"

namespace {

namespace aftertable {

using namespace afterrules;

void Mmc854(AfterEditContext &c)
{
    if (c.col == 1)
        SetCell(c, c.row, 2, QStringLiteral("0"));
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell850(ClearedCell &cell)
{
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 852:
    case 853:
    case 8511: cell.PutBack(); return;
    case 854:
        if (col == 1)
            cell.Empty(2);
        else if (col == 2 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage850(qint16 mmc, qint32, qint32)
{
    switch (mmc) {
    case 853: return ValueStage::ValueRule;
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc850::RegisterAfterEditRules()
{
    ClearedCellRules().Register(850, ClearedCell850);
    ValueStages().Register(850, ValueStage850);
    AfterEditRuleProcedures().afterTableRules.insert(854, aftertable::Mmc854);
}
