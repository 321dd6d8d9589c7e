// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/850/Mmc850Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <cmath>

#include <QComboBox>

namespace {

namespace values {

using namespace valuerules;

void Mmc853(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const QString group = runtime::Trim(c.sheet.cboGroup->currentText());
    int size = 0;
    if (group == GetItemText(c.items, 6) || group == GetItemText(c.items, 4))
        size = 4;
    else if (group == GetItemText(c.items, 5))
        size = 8;
    else
        return;
    const double v = rules::WholeValue(g.TextMatrix(c.row, 1));
    const double r = std::fmod(v, size);
    const double low = r == 0 ? v - (size - 1) : v - (r - 1);
    const double high = low + size - 1;
    const QString text = g.TextMatrix(c.row, c.col);
    for (ChildRow = qint16(g.FixedRows()); ChildRow < g.Rows(); ++ChildRow) {
        if (ChildRow == c.row)
            continue;
        const double n = rules::WholeValue(g.TextMatrix(ChildRow, 1));
        if (n >= low && n <= high)
            g.SetTextMatrix(ChildRow, c.col, text);
    }
}

} // namespace values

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
    AfterEditRuleProcedures().valueRules.insert(853, values::Mmc853);
}
