// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/700/Mmc700Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace {

namespace values {

using namespace valuerules;

// The bounds are applied while the value is still a double, because converting a double outside
// the qint32 range is undefined. An entry of 3000000000 becomes 2147483647 and so still fails the
// upper limit in the caller's range check.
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
    // The message names the other row by the number shown in its column 0, not by its grid index.
    if (withRowNumber)
        RepeatMessage(qint32(rules::WholeValue(g.TextMatrix(other, 0))));
    else
        RepeatMessage();
    rules::RefuseEdit(c.sheet, c.row, c.col);
    return false;
}

// The length question comes first, so only an entry that passed it is compared with the other
// rows. The result of the comparison is dropped because no step depends on it.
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

// Columns 2 to 13 form pairs: the odd column takes the entry and the column to its left shows its
// type, which this rule fills in. Columns 14, 17, 18 and 19 only have their length or range
// checked.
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
            // ChildRow is shared with other code and keeps its value after the loop: the row the
            // entry moved to, or c.row when no row above is empty. With row 3 empty and the edit
            // in row 6, rows 3 and 6 are swapped and ChildRow stays 3.
            if (runtime::Trim(g.TextMatrix(ChildRow, 1)).isEmpty()) {
                SwapRows(g, ChildRow, c.row);
                return;
            }
        }
        return;
    }
    case 3:
    case 5:
    case 7:
    case 9:
    case 11:
    case 13: {
        // A typed B or D is its own type and needs no selection. A "b" entered in column 5 puts
        // "B" into columns 4 and 5.
        const QString upper = c.editedText.toUpper();
        if (upper == QLatin1String("B") || upper == QLatin1String("D")) {
            g.SetTextMatrix(c.row, c.col - 1, upper);
            g.SetTextMatrix(c.row, c.col, upper);
            return;
        }
        ShowCellSelection(c.sheet, 714, c.editedText, c.row, c.col);
        // From here on the cell's own text counts, not c.editedText, because the selection may
        // have settled on something else. An empty cell or an edit not accepted leaves the type
        // column untouched.
        const QString chosen = runtime::Trim(g.TextMatrix(c.row, c.col));
        if (chosen.isEmpty() || CellEditAccepted != vbTrue)
            return;
        if (chosen == QLatin1String("B") || chosen == QLatin1String("D")) {
            g.SetTextMatrix(c.row, c.col - 1, chosen);
            return;
        }
        const QString type = StationTypeText(c, chosen);
        // Without a type text for the chosen station, the type cell keeps what it shows.
        if (!type.isEmpty())
            g.SetTextMatrix(c.row, c.col - 1, type);
        return;
    }
    case 14: LengthQuestion(c, 11); return;
    // The upper limit is the length of the row's text in column 1, so an entry "12345" allows 0 to
    // 5 here.
    case 17: CheckCellRange(c.sheet, 0, qint32(g.TextMatrix(c.row, 1).size()), EditedValue(c), c.row, c.col); return;
    case 18: CheckCellRangeOf(c.sheet, 0, 99, rules::WholeValue(c.editedText), c.row, c.col); return;
    case 19: CheckCellRangeOf(c.sheet, 1, 8, rules::WholeValue(c.editedText), c.row, c.col); return;
    default: return;
    }
}

void Mmc715(AfterEditContext &c)
{
    LengthQuestion(c, c.row >= 26 ? 9 : 16);
}

void Mmc718(AfterEditContext &c)
{
    if (c.col == 1)
        ShowCellSelection(c.sheet, 74, c.editedText, c.row, c.col);
    else if (c.col == 2)
        LengthQuestion(c, 4);
}

// MMC 702, 703, 709, 7091, 7092, column 1. The cut of the length question comes first, so the
// entry is checked as it will be stored.
void UniqueEntries(AfterEditContext &c)
{
    if (c.col != 1)
        return;
    // These limits equal the widths Save702 and Save709 pass to SaveText. Change both together, or
    // a text accepted here no longer fits the stored width.
    const int limit = (c.mmc == 709 || c.mmc == 7091) ? 4 : c.mmc == 7092 ? 14 : 12;
    if (!LengthQuestion(c, limit) || !UniqueEntry(c, true))
        return;
    if (c.mmc == 702 || c.mmc == 703) {
        // Each accepted edit of column 1 sets the row's settings back to item 0, also when an
        // existing entry was only renamed.
        const QString none = GetItemText(c.items, 0);
        for (int col = 2; col < Grid(c).Cols(); ++col)
            Grid(c).SetTextMatrix(c.row, col, none);
    }
}

} // namespace values

namespace aftertable {

using namespace afterrules;

// An accepted code starts with class "1", which Save707 stores as 0 because the sheet shows the
// stored class plus one.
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
            // Column 2 starts at the smallest count its own range check allows: the number "12345"
            // gives 5 there and 1 in column 3.
            SetCell(c, c.row, 2, QString::number(Cell(c, c.row, 1).size()));
            SetCell(c, c.row, 3, QStringLiteral("1"));
        }
    } else if (c.col == 2 && c.hasRange) {
        // The digit count runs from the length of the number in column 1 to the cell's range maximum.
        Range(c, Cell(c, c.row, 1).size(), c.rangeMax, WholeOf(c.editedText));
    }
}

// The columns repeat in threes from column 1, and a new entry in the first of them resets the
// second to 0. An edit in column 4 writes column 5; the bounds test covers a last group cut off
// after its first column.
void Mmc711(AfterEditContext &c)
{
    if (c.col % 3 == 1 && c.col + 1 < Grid(c).Cols())
        SetCell(c, c.row, c.col + 1, QStringLiteral("0"));
}

} // namespace aftertable

// Clearing an entry also clears the cells that depend on it, while a dependent cell cleared on its
// own is put back where its entry still needs a value. Cells without a branch here get no
// follow-up.
void ClearedCell700(ClearedCell &cell)
{
    switch (cell.mmc) {
    case 707: cell.EntryAndValue(1, 2); return;
    case 702:
    case 703:
        if (cell.col == 1)
            cell.EmptyRange(2, cell.Cols() - 1);
        else
            cell.PutBack();
        return;
    case 710:
        // Column 2 may be left empty. Column 3 is put back only while column 1 holds a number,
        // since a row without one needs no value.
        if (cell.col == 1)
            cell.EmptyRange(2, 3);
        else if (cell.col == 3 && !cell.Text(1).isEmpty())
            cell.PutBack();
        return;
    case 711:
        if (cell.col % 3 == 1)
            cell.Empty(cell.col + 1);
        else if (cell.col % 3 == 2 && !cell.Text(cell.col - 1).isEmpty())
            cell.PutBack();
        return;
    case 714:
        // The type to the left describes the cleared entry and must not outlast it.
        if (In(cell.col, {3, 5, 7, 9, 11, 13}))
            cell.Empty(cell.col - 1);
        return;
    default: return;
    }
}

// The entry column of the entry lists.
bool Column1(qint32, qint32 col)
{
    return col == 1;
}

} // namespace

void mmc700::RegisterAfterEditRules()
{
    // A sheet with a value rule is named twice: in valueRules with its function, and either in
    // valueRuleSheets or, when only column 1 is concerned, in valueRuleCells. Keep the lists in
    // step when adding a sheet.
    RegisterGroupEditRules(
        {.groups = {700, 710},
         .putBackSheets = {701, 704},
         .putBackCells = {{7141, [](qint32, qint32 col) { return col == 5; }}},
         .clearedCells = ClearedCell700,
         .valueRuleSheets = {708, 714, 715, 718},
         .valueRuleCells = {{702, Column1}, {703, Column1}, {709, Column1}, {7091, Column1}, {7092, Column1}},
         .valueRules = {{708, values::Mmc708},
                        {714, values::Mmc714},
                        {715, values::Mmc715},
                        {718, values::Mmc718},
                        {702, values::UniqueEntries},
                        {703, values::UniqueEntries},
                        {709, values::UniqueEntries},
                        {7091, values::UniqueEntries},
                        {7092, values::UniqueEntries}},
         .afterTableRules = {
             {707, aftertable::Mmc707}, {710, aftertable::Mmc710}, {711, aftertable::Mmc711}, {7141, NumberList7141}}});
}
