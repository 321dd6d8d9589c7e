// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/850/Mmc850Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/GroupEditRules.h"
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

// Carries an edit on to related cells once it is made: on sheet 853 the new text is copied to the
// other rows of the same block of 4 or 8, on 854 a change in column 1 resets column 2. The
// registration at the end ties these rules to their sheets.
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
    // The block is found from the number in column 1, with numbers starting at 1. For size 4,
    // number 6 leaves 2 and gives 5 to 8; number 8 leaves 0, which counts as the last of its
    // block, and gives 5 to 8 too.
    const double low = r == 0 ? v - (size - 1) : v - (r - 1);
    const double high = low + size - 1;
    const QString text = g.TextMatrix(c.row, c.col);
    // ChildRow is shared state, not a local counter, and ends at the row count.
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
    // Editing column 2 itself must not trigger the reset, or the value just entered would be lost.
    if (c.col == 1)
        SetCell(c, c.row, 2, QStringLiteral("0"));
}

} // namespace aftertable

void ClearedCell850(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 854: cell.EntryAndValue(1, 2); return;
    default: return;
    }
}

} // namespace

void mmc850::RegisterAfterEditRules()
{
    RegisterGroupEditRules({.groups = {850},
                            .putBackSheets = {852, 853, 8511},
                            .clearedCells = ClearedCell850,
                            .valueRuleSheets = {853},
                            .valueRules = {{853, values::Mmc853}},
                            .afterTableRules = {{854, aftertable::Mmc854}}});
}
