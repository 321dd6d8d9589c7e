// The after-edit rules the group keeps for its sheets (sheet/rules/AfterEditRules.h, ClearedCells.h).
#include "mmc/600/Mmc600Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/ClearedCells.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/after/LookupCells.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace {

namespace values {

using namespace valuerules;

void Mmc601(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.row == 3) {
        const QString text = runtime::Trim(g.TextMatrix(c.row, c.col));
        if (text == GetItemText(c.items, 3) || text == GetItemText(c.items, 4))
            g.SetTextMatrix(4, c.col, GetItemText(c.items, 10));
        return;
    }
    const qint16 type = GetItemCode(c.items, runtime::Trim(g.TextMatrix(3, c.col)));
    const qint16 kind = qint16((QStringLiteral("601") + QString::number(type)).toInt());
    ShowCellSelection(c.sheet, kind, c.editedText, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    OnceInColumn(c, 32);
}

void Mmc603(AfterEditContext &c)
{
    if (c.row <= Grid(c).FixedRows())
        return;
    ShowCellSelection(c.sheet, 603, c.editedText, c.row, c.col);
    if (CellEditAccepted == vbTrue)
        OnceInColumn(c, 3);
}

qint32 SumOfOtherRows(AfterEditContext &c, int col)
{
    grid::FlexGrid &g = Grid(c);
    double sum = 0;
    for (ChildRow = qint16(g.FixedRows()); ChildRow < g.Rows(); ++ChildRow)
        if (ChildRow != c.row)
            sum += runtime::Val(g.TextMatrix(ChildRow, col));
    return qint32(qBound(-2147483648.0, sum, 2147483647.0));
}

void Mmc606(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    CheckCellRangeOf(c.sheet, 0, 5, value, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    const qint32 sum = SumOfOtherRows(c, 3) + qint32(runtime::Val(c.sheet.cboGroup->currentText()));
    const quint8 m = SystemModel;
    qint32 limit = 50;
    if ((m >= 1 && m <= 4) || (m >= 9 && m <= 16) || (m >= 30 && m <= 33))
        limit = 150;
    else if ((m >= 5 && m <= 8) || (m >= 34 && m <= 37))
        limit = 250;
    else if (m == 17 || m == 18)
        limit = 30;
    CheckCellRangeOf(c.sheet, 0, limit - sum, value, c.row, c.col);
}

void Mmc608(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    CheckCellRangeOf(c.sheet, 0, 50, value, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    if (qint32(value) % 10 != 0) {
        ui::MsgBox(GetLangText(2039), ui::vbCritical, GetLangText(2024));
        rules::RefuseEdit(c.sheet, c.row, c.col);
        return;
    }
    const qint32 sum = SumOfOtherRows(c, 2);
    const quint8 m = SystemModel;
    qint32 limit = 300;
    if ((m >= 1 && m <= 4) || (m >= 9 && m <= 16))
        limit = 1000;
    else if (m >= 5 && m <= 8)
        limit = 1500;
    else if (m >= 30 && m <= 37)
        limit = 2000;
    else if (m == 17 || m == 18)
        limit = 100;
    CheckCellRangeOf(c.sheet, 0, limit - sum, value, c.row, c.col);
}

} // namespace values

namespace aftertable {

using namespace afterrules;

void Mmc601(AfterEditContext &c)
{
    if (c.row == 6 && Cell(c, 3, c.col) == GetItemText(c.items, 2))
        Range(c, 11, 250, WholeOf(c.editedText));
}

void UniqueInColumn(AfterEditContext &c)
{
    const QString mine = Cell(c, c.row, c.col);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && !Cell(c, r, c.col).isEmpty() && Cell(c, r, c.col) == mine) {
            Refuse(c, GetLangText(2038));
            return;
        }
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty.
void ClearedCell600(ClearedCell &cell)
{
    const qint32 row = cell.row;
    const qint32 col = cell.col;
    switch (cell.mmc) {
    case 601:
        if (In(row, {3, 4, 9, 10, 11}))
            cell.PutBack();
        return;
    case 6011:
        if (row == 3 || row == 4)
            cell.PutBack();
        return;
    case 603:
        if (row == 2)
            cell.PutBack();
        return;
    case 6000:
        if (row == 1)
            cell.PutBack();
        return;
    case 607:
        if (col == 6)
            cell.Empty(7);
        else if (col == 15 || col == 18)
            cell.Empty(col + 1);
        else if (col == 16 || col == 19)
            cell.Empty(col - 1);
        else if (In(col, {11, 12, 14, 17}))
            cell.PutBack();
        return;
    default: return;
    }
}

// The cells whose typed values go to the value rule of their MMC; the other cells of those sheets
// take no rule at all, and every other sheet takes the rule table.
ValueStage ValueStage600(qint16 mmc, qint32 row, qint32)
{
    switch (mmc) {
    case 603:
    case 606:
    case 607:
    case 608:
    case 609:
    case 6011: return ValueStage::ValueRule;
    case 601: return row == 3 || row >= 32 ? ValueStage::ValueRule : ValueStage::RuleTable; // its other rows take the rule table
    default: return ValueStage::RuleTable;
    }
}

} // namespace

void mmc600::RegisterAfterEditRules()
{
    ClearedCellRules().Register(600, ClearedCell600);
    ValueStages().Register(600, ValueStage600);
    AfterEditRuleProcedures().afterTableRules.insert(601, aftertable::Mmc601);
    AfterEditRuleProcedures().afterTableRules.insert(604, aftertable::UniqueInColumn);
    AfterEditRuleProcedures().afterTableRules.insert(605, aftertable::UniqueInColumn);
    AfterEditRuleProcedures().valueRules.insert(607, DestinationCells);
    AfterEditRuleProcedures().valueRules.insert(6011, GroupColumns);
    AfterEditRuleProcedures().valueRules.insert(601, values::Mmc601);
    AfterEditRuleProcedures().valueRules.insert(603, values::Mmc603);
    AfterEditRuleProcedures().valueRules.insert(606, values::Mmc606);
    AfterEditRuleProcedures().valueRules.insert(608, values::Mmc608);
    AfterEditRuleProcedures().valueRules.insert(609, values::Mmc608);
}
