// The values a test gives a sheet's cells as the user gives them (see CellValues.h).
#include "support/CellValues.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/ScriptedService.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

// The grid the user sees and edits: the second grid where the sheet's view shows it instead of the
// first (the FX view of 807 and 8071), else the first.
grid::FlexGrid &ShownGrid(frmChild &sheet)
{
    const bool second = sheet.grdToll && sheet.grdToll->Visible() && !sheet.grdForm->Visible();
    return second ? *sheet.grdToll : *sheet.grdForm;
}

// Goes to cell (row, col) of `g` as the user does: a cell of the second grid takes an edit once it was
// clicked.
void GoToCell(frmChild &sheet, grid::FlexGrid &g, int row, int col)
{
    if (&g == sheet.grdToll)
        g.SimulateClick(row, col);
    else
        g.Select(row, col);
}

// The values a user might give cell (row, col) instead of what it shows, in the order tried: the other
// entries of the cell's own list; for a cell that takes typing, the numbers beside the one it shows, what other rows show in its column, small numbers, station numbers of
// a starting numbering, short texts, a passcode and an address; last an empty cell. Nothing for a cell
// that takes no edit.
QStringList OtherValuesOf(frmChild &sheet, int row, int col)
{
    grid::FlexGrid &g = ShownGrid(sheet);
    const QString shown = runtime::Trim(g.TextMatrix(row, col));
    GoToCell(sheet, g, row, col);
    if (g.Editable() == 0)
        return {};
    g.EditCell();
    if (!g.IsEditing())
        return {};
    const QStringList entries = g.ComboEntries();
    const bool typed = entries.isEmpty() || g.ComboEditable();
    g.CancelEdit();
    QStringList values;
    for (const QString &entry : entries)
        if (!runtime::Trim(entry).isEmpty())
            values << entry;
    if (typed) {
        bool number = false;
        const int n = shown.toInt(&number);
        if (number)
            values << QString::number(n + 1) << QString::number(n - 1);
        for (int r = g.FixedRows(); r < g.Rows() && r < g.FixedRows() + 40; ++r)
            if (r != row && !runtime::Trim(g.TextMatrix(r, col)).isEmpty())
                values << runtime::Trim(g.TextMatrix(r, col));
        values << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("0") << QStringLiteral("3") << QStringLiteral("10")
               << QStringLiteral("201") << QStringLiteral("202") << QStringLiteral("A") << QStringLiteral("AB1")
               << QStringLiteral("1234") << QStringLiteral("10.1.2.3");
    }
    for (const QString &entry : entries)
        if (runtime::Trim(entry).isEmpty())
            values << entry;
    values << QString();
    values.removeDuplicates();
    values.removeIf([&](const QString &v) { return runtime::Trim(v) == shown; });
    return values;
}

// Types `value` into cell (row, col) as the user types or picks it and leaves the cell, with its rules:
// true when its own rule took it and no message came. `refusal` receives why the rule refused it.
bool EditThrough(frmChild &sheet, ui::ScriptedService &ui, int row, int col, const QString &value, QString *refusal,
                 bool judgedAlone)
{
    grid::FlexGrid &g = ShownGrid(sheet);
    QString why;
    // The sheet's judge reads the first grid; the second is judged as it is typed.
    if (judgedAlone && &g == sheet.grdForm && JudgeCellValue(sheet, row, col, value, why) != CellVerdict::Stands) {
        if (refusal)
            *refusal = why;
        return false;
    }
    ui.Clear();
    GoToCell(sheet, g, row, col);
    if (TypeCellValue(g, row, col, value) != CellVerdict::Stands)
        return false;
    // A rule that asks the user to choose (a list of the features a text begins) is cancelled: the value
    // did not stand.
    bool asked = false;
    QTimer cancel;
    cancel.setInterval(10);
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    cancel.start();
    g.CommitEdit();
    cancel.stop();
    if (refusal)
        *refusal = ui.MsgBoxTexts().join(QLatin1Char('\n'));
    return !asked && ui.MsgBoxTexts().isEmpty();
}

bool TakesTyping(frmChild &sheet, int row, int col)
{
    grid::FlexGrid &g = *sheet.grdForm;
    if (g.RowHidden(row) || g.RowHeight(row) == 0 || g.ColHidden(col) || g.ColWidth(col) == 0)
        return false;
    g.Select(row, col);
    if (g.Editable() == 0)
        return false;
    g.EditCell();
    const bool typed = g.IsEditing() && g.ComboEntries().isEmpty();
    if (g.IsEditing())
        g.CancelEdit();
    g.Select(row, col);
    return typed;
}

std::optional<QPoint> CellTabGoesTo(grid::FlexGrid &g, int row, int col)
{
    // As many cells as the grid tries.
    constexpr int CellsTried = 400;
    int tried = 0;
    for (int r = row, c = col + 1; r < g.Rows() && tried < CellsTried; ++r, c = g.FixedCols())
        for (; c < g.Cols() && tried < CellsTried; ++c) {
            if (g.RowHidden(r) || g.RowHeight(r) == 0 || g.ColHidden(c) || g.ColWidth(c) == 0 ||
                g.MergedRange(r, c).topLeft() != QPoint(c, r) || g.MergedRange(r, c).contains(col, row))
                continue;
            ++tried;
            g.Select(r, c);
            if (g.Editable() != 0)
                return QPoint(c, r);
        }
    return std::nullopt;
}
