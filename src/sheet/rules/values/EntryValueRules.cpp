// Value rules of the entry sheets: MMC 702, 703, 708, 709, 7091, 7092, 714, 715, 718 and 760, the
// address column of MMC 848 / 8480, and the block copies of MMC 853.
#include "sheet/rules/values/EntryRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

#include <cmath>

using namespace valuerules;

namespace {

// The value is clamped before the cast, because converting a double outside the qint32 range is
// undefined. A typed 3000000000 becomes 2147483647 and still fails a small range.
qint32 EditedValue(AfterEditContext &c)
{
    return qint32(qBound(-2147483648.0, rules::WholeValue(c.editedText), 2147483647.0));
}

// A column-1 entry that may stand once in the sheet; refused with 2038 + 2395 + the other row's
// number (or 2038 alone) at the first repeat.
bool UniqueEntry(AfterEditContext &c, bool withRowNumber)
{
    grid::FlexGrid &g = Grid(c);
    const qint32 other = RowHolding(c, 1, runtime::Trim(g.TextMatrix(c.row, 1)), c.row);
    if (other < 0)
        return true;
    if (withRowNumber)
        RepeatMessage(qint32(rules::WholeValue(g.TextMatrix(other, 0))));
    else
        RepeatMessage();
    rules::RefuseEdit(c.sheet, c.row, c.col);
    return false;
}

// The length question runs first and stops the rule when it returns false. UniqueEntry then reads
// the grid, not c.editedText, so it compares the text as cut.
void Mmc708(AfterEditContext &c)
{
    if (c.col == 1 && LengthQuestion(c, 12))
        UniqueEntry(c, false);
}

// Swaps the data cells of two rows (column 0 holds the row's number and stays).
void SwapRows(grid::FlexGrid &g, qint32 a, qint32 b)
{
    for (int col = 1; col < g.Cols(); ++col) {
        const QString text = g.TextMatrix(a, col);
        g.SetTextMatrix(a, col, g.TextMatrix(b, col));
        g.SetTextMatrix(b, col, text);
    }
}

void Mmc714(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    switch (c.col) {
    case 1: {
        if (!LengthQuestion(c, 16) || !UniqueEntry(c, true))
            return;
        // An entry moves up into the first empty row above it, with everything else of its row, so
        // that its destinations and settings stay with it.
        for (ChildRow = qint16(g.FixedRows()); ChildRow < c.row; ++ChildRow) {
            // The first empty row wins, and the swap leaves its blank cells in the edited row:
            // with row 3 empty, an entry typed in row 5 moves to row 3. ChildRow is a shared
            // variable and keeps the row where the loop stopped.
            if (runtime::Trim(g.TextMatrix(ChildRow, 1)).isEmpty()) {
                SwapRows(g, ChildRow, c.row);
                return;
            }
        }
        return;
    }
    // The odd columns 3 to 13 hold destinations, each with its type in the column to its left. B
    // and D serve as their own type and need no selection.
    case 3:
    case 5:
    case 7:
    case 9:
    case 11:
    case 13: {
        const QString upper = c.editedText.toUpper();
        if (upper == QLatin1String("B") || upper == QLatin1String("D")) {
            g.SetTextMatrix(c.row, c.col - 1, upper);
            g.SetTextMatrix(c.row, c.col, upper);
            return;
        }
        ShowCellSelection(c.sheet, 714, c.editedText, c.row, c.col);
        const QString chosen = runtime::Trim(g.TextMatrix(c.row, c.col));
        // After a refusal or with an empty cell there is no new destination, so the type must stay
        // as it is.
        if (chosen.isEmpty() || CellEditAccepted != vbTrue)
            return;
        if (chosen == QLatin1String("B") || chosen == QLatin1String("D")) {
            g.SetTextMatrix(c.row, c.col - 1, chosen);
            return;
        }
        const QString type = StationTypeText(c, chosen);
        // Without a type text for the chosen station the old type is kept and not blanked.
        if (!type.isEmpty())
            g.SetTextMatrix(c.row, c.col - 1, type);
        return;
    }
    case 14: LengthQuestion(c, 11); return;
    // The bound is the length of the entry in column 1: "2001" allows 0 to 4. EditedValue keeps an
    // overlong number within qint32, so it reaches the check as a large value.
    case 17: CheckCellRange(c.sheet, 0, qint32(g.TextMatrix(c.row, 1).size()), EditedValue(c), c.row, c.col); return;
    case 18: CheckCellRangeOf(c.sheet, 0, 99, rules::WholeValue(c.editedText), c.row, c.col); return;
    case 19: CheckCellRangeOf(c.sheet, 1, 8, rules::WholeValue(c.editedText), c.row, c.col); return;
    default: return;
    }
}

void Mmc715(AfterEditContext &c)
{
    // The length limit depends on the row: 16 characters up to row 25, 9 from row 26 on.
    LengthQuestion(c, c.row >= 26 ? 9 : 16);
}

void Mmc718(AfterEditContext &c)
{
    if (c.col == 1)
        ShowCellSelection(c.sheet, 74, c.editedText, c.row, c.col);
    else if (c.col == 2)
        LengthQuestion(c, 4);
}

void Mmc760(AfterEditContext &c)
{
    if (c.col != 1 || !LengthQuestion(c, 10))
        return;
    // Once the entry in column 1 passes, columns 2 to 9 go back to item text 0, whatever they
    // held. The test against Cols() keeps the loop inside a narrower grid.
    const QString none = GetItemText(c.items, 0);
    for (int col = 2; col <= 9 && col < Grid(c).Cols(); ++col)
        Grid(c).SetTextMatrix(c.row, col, none);
}

// MMC 702, 703, 709, 7091, 7092, column 1. The cut of the length question comes first, so the
// entry is checked as it will be stored.
void UniqueEntries(AfterEditContext &c)
{
    if (c.col != 1)
        return;
    // The limit follows the MMC: 4 for 709 and 7091, 14 for 7092, and 12 for 702 and 703.
    const int limit = (c.mmc == 709 || c.mmc == 7091) ? 4 : c.mmc == 7092 ? 14 : 12;
    if (!LengthQuestion(c, limit) || !UniqueEntry(c, true))
        return;
    // On these two sheets an accepted entry also resets the rest of its row to item text 0, so
    // this must come after both checks.
    if (c.mmc == 702 || c.mmc == 703) {
        const QString none = GetItemText(c.items, 0);
        for (int col = 2; col < Grid(c).Cols(); ++col)
            Grid(c).SetTextMatrix(c.row, col, none);
    }
}

void Mmc848(AfterEditContext &c)
{
    if (c.col == 2)
        AddressRule(c);
}

// Copies the edited cell to the same column of all rows whose number lies in the same block. The
// group chosen in cboGroup sets a block size of 4 or 8; with another group nothing is copied.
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
    // Blocks count from 1 and go by the number in column 1, not by the grid row. With size 4,
    // number 6 leaves 2 and gives low 5 and high 8; number 8 leaves 0, the last place of a block,
    // and gives the same 5 to 8.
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

} // namespace

// QHash::insert replaces a rule already stored under the same MMC, so the last registration for a
// number counts. MMC 8480 shares the rule of 848.
void RegisterEntryRules(QHash<qint16, ValueRule> &rules)
{
    rules.insert(708, Mmc708);
    rules.insert(714, Mmc714);
    rules.insert(715, Mmc715);
    rules.insert(718, Mmc718);
    rules.insert(760, Mmc760);
    for (qint16 mmc : {702, 703, 709, 7091, 7092})
        rules.insert(mmc, UniqueEntries);
    rules.insert(848, Mmc848);
    rules.insert(8480, Mmc848);
    rules.insert(853, Mmc853);
}
