// The after-edit rules the group keeps for its sheets, registered with RegisterGroupEditRules
// (sheet/rules/GroupEditRules.h).
#include "mmc/420/Mmc420Group.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/GroupEditRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/rules/after/AfterSupport.h"
#include "sheet/rules/values/ValueRuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace {

namespace values {

using namespace valuerules;

// Columns 7 to 17 hold stations in the odd columns, each with its type one column to the left: a
// station accepted in column 9 sets the type in column 8.
void Mmc426(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.col == 4) {
        LengthQuestion(c, 10);
    } else if (c.col == 5) {
        LengthQuestion(c, 20);
    } else if (c.col >= 7 && c.col <= 17 && c.col % 2 == 1) {
        ShowCellSelection(c.sheet, 4260, c.editedText, c.row, c.col);
        // Read from the grid after the selection has run, not from c.editedText, so the type
        // belongs to the station that now stands in the cell.
        const QString station = runtime::Trim(g.TextMatrix(c.row, c.col));
        if (station.isEmpty() || CellEditAccepted != vbTrue)
            return;
        const QString type = StationTypeText(c, station);
        if (!type.isEmpty())
            g.SetTextMatrix(c.row, c.col - 1, type);
    }
}

} // namespace values

namespace aftertable {

using namespace afterrules;

void Mmc420(AfterEditContext &c)
{
    // A new kind empties the digit count beside it, as the old count may not fit: 10 is allowed
    // for ANI but DNIS ends at 7.
    if (c.col == 2 || c.col == 5) {
        SetCell(c, c.row, c.col + 1, QString());
    } else if (c.col == 3 || c.col == 6) {
        // A kind without a range leaves the count unchecked here.
        if (const auto range = mmc420::Mmc420DigitCountRange(Cell(c, c.row, c.col - 1)))
            Range(c, range->first, range->second, WholeOf(c.editedText));
    }
}

bool In88To117(double v)
{
    return v >= 88 && v <= 117;
}

// Rows numbered 88 to 117 in column 0 share their settings from column 4 on: an edit in row 90 is
// copied to that column of the other rows in the range. Rows outside it neither send nor receive.
void Mmc430(AfterEditContext &c)
{
    grid::FlexGrid &g = Grid(c);
    if (c.col < 4 || c.col > g.Cols() - 1 || !In88To117(runtime::Val(g.TextMatrix(c.row, 0))))
        return;
    const QString text = g.TextMatrix(c.row, c.col);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && In88To117(runtime::Val(g.TextMatrix(r, 0))))
            g.SetTextMatrix(r, c.col, text);
    }
}

} // namespace aftertable

// Every number not named here keeps an emptied cell empty. Not 434: its empty cell is the trunk's "none", which its Save stores.
void ClearedCell420(ClearedCell &cell)
{
    // For 426 an emptied station also clears its type, column 7 clearing column 6, because Mmc426
    // returns early on an empty station and leaves the type standing.
    switch (cell.mmc) {
    case 435: cell.PutBackIf(runtime::Trim(cell.raw).isEmpty()); return;
    case 426:
        if (In(cell.col, {7, 9, 11, 13, 15, 17}))
            cell.Empty(cell.col - 1);
        else if (cell.col == 18 || cell.col == 19)
            cell.PutBack();
        return;
    default: return;
    }
}

} // namespace

std::optional<std::pair<int, int>> mmc420::Mmc420DigitCountRange(const QString &kind)
{
    // The comparison is exact, including case and blanks; other texts have no range.
    if (kind == QLatin1String("DNIS"))
        return std::pair{1, 7};
    if (kind == QLatin1String("ANI"))
        return std::pair{1, 10};
    return std::nullopt;
}

void mmc420::RegisterAfterEditRules()
{
    // The rules above take effect through their entries here, keyed by MMC number, while
    // ClearedCell420 serves the whole group and tells the sheets apart itself. Designated
    // initializers must keep the order in which the struct declares its fields.
    RegisterGroupEditRules(
        {.groups = {420, 430},
         .putBackSheets = {422, 424, 427, 429, 431, 436},
         .putBackCells = {{425, [](qint32, qint32 col) { return Between(col, 3, 6); }},
                          {4251, [](qint32, qint32 col) { return Between(col, 3, 5); }},
                          {430, [](qint32, qint32 col) { return Between(col, 2, 5) || Between(col, 24, 26); }}},
         .clearedCells = ClearedCell420,
         .valueRuleSheets = {426},
         .valueRules = {{426, values::Mmc426}},
         .afterTableRules = {{420, aftertable::Mmc420}, {430, aftertable::Mmc430}},
         .afterTableCells = {{430, [](qint32, qint32 col) { return col == 25 || col == 26; }}}});
}
