// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/610/Mmc610Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace {

namespace values {

using namespace valuerules;

// At most 100 rows hold item text 1 in column 2. Only an edit that gives its row that value counts
// against the limit; any other edit (one that removes it included) stands.
void Mmc611(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    const QString limited = GetItemText(c.items, 1);
    // The grid already holds the new text when this runs, so the edited row itself shows whether
    // the edit assigns the limited value.
    if (c.col != 2 || runtime::Trim(g.TextMatrix(c.row, 2)) != limited)
        return;
    qint32 count = 0;
    // The edited row is left out, so the count covers the other rows only: with 99 of them the
    // edit stands as the hundredth, with 100 it is refused. The loop variable is not a local, so
    // its value changes for other code that uses it.
    for (ChildRow = qint16(g.FixedRows()); ChildRow < g.Rows(); ++ChildRow)
        if (ChildRow != c.row && runtime::Trim(g.TextMatrix(ChildRow, 2)) == limited)
            ++count;
    if (count < 100)
        return;
    ui::MsgBox(QStringLiteral("You can assign max 100 about the [ ") + limited + QStringLiteral(" ]"));
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

void Mmc614(AfterEditContext &c)
{
    // From version 133 on the two views split the numbers without overlap: 300 passes only in view
    // 0, 301 only in the other. Older versions take 1 to 400 in both.
    const double value = EditedWhole(c);
    if (ActiveVersion < 133)
        CheckCellRangeOf(c.sheet, 1, 400, value, c.row, c.col);
    else if (c.groupIndex == 0)
        CheckCellRangeOf(c.sheet, 1, 300, value, c.row, c.col);
    else
        CheckCellRangeOf(c.sheet, 301, 500, value, c.row, c.col);
}

void Mmc615(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    ShowCellSelection(c.sheet, (c.col == 7 || c.col == 8) ? 6150 : 615, c.editedText, c.row, c.col);
    // Row 2 is the first member row, so an entry there has nothing above it to fill.
    if (CellEditAccepted != vbTrue || !OnceInColumn(c, 2) || c.row < 3)
        return;
    // Keeps the column free of gaps: with rows 2 and 3 filled, an entry made in row 6 moves to row
    // 4 and row 6 is emptied. The text is copied before its old cell is cleared.
    for (ChildRow = 2; ChildRow < c.row; ++ChildRow) {
        if (runtime::Trim(g.TextMatrix(ChildRow, c.col)).isEmpty()) {
            g.SetTextMatrix(ChildRow, c.col, runtime::Trim(g.TextMatrix(c.row, c.col)));
            g.SetTextMatrix(c.row, c.col, QString());
            return;
        }
    }
}

} // namespace values

} // namespace

void mmc610::RegisterAfterEditRules()
{
    // Sheet 615 is split by row: row 1 gets the put-back rule, while rows from 2 on go to the
    // member rule.
    RegisterGroupEditRules(
        {.groups = {610},
         .putBackSheets = {611, 612},
         .putBackCells = {{615, [](qint32 row, qint32) { return row == 1; }}},
         .valueRuleSheets = {611, 612, 614},
         .valueRuleCells = {{615, [](qint32 row, qint32) { return row >= 2; }}},
         .valueRules = {{611, values::Mmc611}, {612, values::Mmc611}, {614, values::Mmc614}, {615, values::Mmc615}}});
}
