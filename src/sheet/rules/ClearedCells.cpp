// The cleared-cell rules: the cell a group's rule sees, and the rule of the edited sheet's group.
#include "sheet/rules/ClearedCells.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/AfterEditRules.h"
#include "sheet/rules/CellRules.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"

// Row, column and MMC are copied from the context at construction, while `context` stays a
// reference, so the cell must not outlive it.
ClearedCell::ClearedCell(AfterEditContext &c, const QString &rawText)
    : context(c), mmc(c.mmc), row(c.row), col(c.col), raw(rawText)
{}

grid::FlexGrid &ClearedCell::Grid() const
{
    return *context.sheet.grdForm;
}

qint32 ClearedCell::Cols() const
{
    return Grid().Cols();
}

QString ClearedCell::Text(int column) const
{
    return runtime::Trim(Grid().TextMatrix(row, column));
}

void ClearedCell::Empty(int column)
{
    Grid().SetTextMatrix(row, column, QString());
}

void ClearedCell::EmptyRange(int from, int to)
{
    // `to` is included. Columns past the grid's last are skipped, so a rule may name a range wider
    // than the sheet.
    for (int column = from; column <= to; ++column)
        if (column < Cols())
            Empty(column);
}

void ClearedCell::PutBack()
{
    // The raw text is trimmed for this test because the grid may hold blanks around it.
    if (IsListedItemText(context.sheet, context.mmc, context.row, context.col, runtime::Trim(raw)))
        return;
    rules::RefuseEdit(context.sheet, context.row, context.col);
}

void ClearedCell::PutBackIf(bool putBack)
{
    if (putBack)
        PutBack();
}

void ClearedCell::EntryAndValue(int entry, int value)
{
    // With entry 1 and value 2, emptying column 1 also blanks column 2, while emptying column 2 is
    // undone only if column 1 still holds text.
    if (col == entry)
        Empty(value);
    else if (col == value && !Text(entry).isEmpty())
        PutBack();
}

void RunClearedCellRules(AfterEditContext &context, const QString &rawText)
{
    if (const ClearedCellRule rule = ClearedCellRules().For(context.mmc)) {
        ClearedCell cell(context, rawText);
        rule(cell);
    }
}
