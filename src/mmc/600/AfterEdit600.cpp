// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/600/Mmc600Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

namespace {

namespace values {

using namespace valuerules;

// Row 3 only adjusts row 4. The member rows, from 32 on, are checked against a selection that
// depends on the type in row 3, then for a repeat in the column.
void Mmc601(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.row == 3) {
        const QString text = runtime::Trim(g.TextMatrix(c.row, c.col));
        // Mmc601List offers only item texts 10 and 11 in row 4 for these two types, so a 12 chosen
        // earlier cannot stay; an 11 is reset to 10 as well.
        if (text == GetItemText(c.items, 3) || text == GetItemText(c.items, 4))
            g.SetTextMatrix(4, c.col, GetItemText(c.items, 10));
        return;
    }
    const qint16 type = GetItemCode(c.items, runtime::Trim(g.TextMatrix(3, c.col)));
    // The type code is appended as digits, not added: type 2 gives selection kind 6012.
    const qint16 kind = qint16((QStringLiteral("601") + QString::number(type)).toInt());
    ShowCellSelection(c.sheet, kind, c.editedText, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    OnceInColumn(c, 32);
}

void Mmc603(AfterEditContext &c)
{
    // With two fixed rows this skips row 2, the group's code, and row 3 is the first one checked.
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
    // Held to the qint32 range first, since converting a double outside it is undefined in C++.
    return qint32(qBound(-2147483648.0, sum, 2147483647.0));
}

// The cell's own range comes first, then what the model's total still leaves. On model 17 the
// limit is 30: with 20 in the other rows and 6 in cboGroup, the second check gets 0 to 4.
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

// Serves 609 too. On model 6 with 1480 in the other rows, the last check gets 1500 - 1480, so 20
// is its upper bound.
void Mmc608(AfterEditContext &c)
{
    const double value = EditedWhole(c);
    CheckCellRangeOf(c.sheet, 0, 50, value, c.row, c.col);
    if (CellEditAccepted != vbTrue)
        return;
    // 25 leaves 5 and is refused; 0 and 50 go on to the total.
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
    // The bounds 11 and 250 hold for row 6 only while row 3 shows item text 2.
    if (c.row == 6 && Cell(c, 3, c.col) == GetItemText(c.items, 2))
        Range(c, 11, 250, WholeOf(c.editedText));
}

void UniqueInColumn(AfterEditContext &c)
{
    const QString mine = Cell(c, c.row, c.col);
    grid::FlexGrid &g = Grid(c);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        // Blank cells never clash, so several rows may stay empty. The first match ends the
        // search, which gives one refusal however many rows repeat the text.
        if (r != c.row && !Cell(c, r, c.col).isEmpty() && Cell(c, r, c.col) == mine) {
            Refuse(c, GetLangText(2038));
            return;
        }
    }
}

} // namespace aftertable

// Cells of 607 that belong together are emptied together: clearing 15 empties 16 and clearing 16
// empties 15, likewise 18 and 19. Clearing 6 empties 7, but not the reverse.
void ClearedCell600(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 607:
        if (cell.col == 6)
            cell.Empty(7);
        else if (cell.col == 15 || cell.col == 18)
            cell.Empty(cell.col + 1);
        else if (cell.col == 16 || cell.col == 19)
            cell.Empty(cell.col - 1);
        else if (In(cell.col, {11, 12, 14, 17}))
            cell.PutBack();
        return;
    default: return;
    }
}

// MMC 601: rows 3 and from 32 on take its value rule, its other rows the rule table.
ValueStage ValueStage600(qint16 mmc, qint32 row, qint32)
{
    if (mmc == 601)
        return row == 3 || row >= 32 ? ValueStage::ValueRule : ValueStage::RuleTable;
    return ValueStage::RuleTable;
}

} // namespace

void mmc600::RegisterAfterEditRules()
{
    // 601 is not among valueRuleSheets because ValueStage600 splits it by row.
    RegisterGroupEditRules(
        {.groups = {600},
         .putBackCells = {{601,
                           [](qint32 row, qint32) {
                               return In(row, {3, 4, 9, 10, 11});
                           }},
                          {6011, [](qint32 row, qint32) { return row == 3 || row == 4; }},
                          {603, [](qint32 row, qint32) { return row == 2; }},
                          {6000, [](qint32 row, qint32) { return row == 1; }}},
         .clearedCells = ClearedCell600,
         .valueRuleSheets = {603, 606, 607, 608, 609, 6011},
         .valueStages = ValueStage600,
         .valueRules = {{607, DestinationCells607},
                        {6011, GroupColumns6011},
                        {601, values::Mmc601},
                        {603, values::Mmc603},
                        {606, values::Mmc606},
                        {608, values::Mmc608},
                        {609, values::Mmc608}},
         .afterTableRules = {{601, aftertable::Mmc601}, {604, aftertable::UniqueInColumn}, {605, aftertable::UniqueInColumn}}});
}
