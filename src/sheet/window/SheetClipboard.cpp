#include "sheet/window/SheetClipboard.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "sheet/events/CellEvents.h"
#include "sheet/events/EditRules.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/CellRule.h"
#include "sheet/window/SheetWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

struct Selection {
    int row1, col1, row2, col2;
};

Selection SelectionOf(const grid::FlexGrid &g)
{
    return {std::min(g.Row(), g.RowSel()), std::min(g.Col(), g.ColSel()), std::max(g.Row(), g.RowSel()),
            std::max(g.Col(), g.ColSel())};
}

bool CurrentCellInDataArea(const grid::FlexGrid &g)
{
    return g.Row() >= g.FixedRows() && g.Row() < g.Rows() && g.Col() >= g.FixedCols() && g.Col() < g.Cols();
}

QString ClipboardText()
{
    QClipboard *clip = QGuiApplication::clipboard();
    return clip ? clip->text() : QString();
}

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QList<QStringList> SplitClipText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    QList<QStringList> rows;
    for (const QString &line : t.split(QLatin1Char('\r')))
        rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

void SplitRepeatStart(const QString &answer, QString &prefix, QString &number)
{
    const int dash = int(answer.indexOf(QLatin1Char('-')));
    if (dash >= 0) {
        prefix = answer.left(dash + 1);
        number = answer.mid(dash + 1);
    } else {
        prefix.clear();
        number = answer;
    }
}

void CopyCells(frmChild &sheet, grid::FlexGrid &target)
{
    if (!CurrentCellInDataArea(target))
        return;
    if (QClipboard *clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(target.Clip());
    }
    const Selection s = SelectionOf(target);
    sheet.CopiedRowSpan = qint16(s.row2 - s.row1);
    sheet.CopiedColSpan = qint16(s.col2 - s.col1);
}

void CutCells(frmChild &sheet, grid::FlexGrid &target)
{
    if (!CurrentCellInDataArea(target))
        return;
    CopyCells(sheet, target);
    sheet.Modified = vbTrue;
    // An editor left open on the grid (the toolbar's Cut while a cell is edited) would write its old
    // text back over the cut: it closes without writing.
    if (target.IsEditing())
        target.CancelEdit();
    const Selection s = SelectionOf(target);
    // A cell of the sheet's grid is emptied as an edit to "" would be: one the user cannot edit stays
    // as it is, and the after-edit rules see the emptied one (the cleared-cell rules put back a list
    // cell that has no empty choice; on the key sheets a feature cut takes its extra value with it,
    // a partner cut frees the other side; the numbering sheet's port list loses the number cut).
    const bool rules = &target == sheet.grdForm;
    const int editable = target.Editable();
    for (int r = s.row1; r <= s.row2; ++r) {
        for (int c = s.col1; c <= s.col2; ++c) {
            const QString old = runtime::Trim(target.TextMatrix(r, c));
            if (rules) {
                runtime::SkipOnError([&] { EditRules().DecideCellEditable(sheet, sheet.RuleMmc(), r, c); });
                if (target.Editable() == 0)
                    continue;
            }
            runtime::SkipOnError([&] { target.SetTextMatrix(r, c, QString()); });
            if (rules && !old.isEmpty()) {
                OldCellText = old;
                runtime::SkipOnError([&] { grdForm_AfterEdit(sheet, r, c); });
            }
        }
    }
    target.SetEditable(editable);
}

namespace {

enum class Pasted { Skipped, Stood, Refused };

// One value through the edit road. The after-edit rules tell of their own refusals; a key the
// filter drops and a text a pick-only list lacks are told here, so a paste never fails in silence.
Pasted PasteValue(grid::FlexGrid &g, int row, int col, const QString &value)
{
    const CellVerdict verdict = TypeCellValue(g, row, col, value);
    if (verdict == CellVerdict::NotEditable)
        return Pasted::Skipped;
    if (verdict != CellVerdict::Stands) {
        TellCellRefused(g, row, col, value, verdict);
        return Pasted::Refused;
    }
    CellEditAccepted = vbTrue;
    g.CommitEdit();
    if (g.IsEditing())
        g.CancelEdit();
    return CellEditAccepted != vbFalse ? Pasted::Stood : Pasted::Refused;
}

} // namespace

bool PasteIntoCell(grid::FlexGrid &g, int row, int col, const QString &value)
{
    return PasteValue(g, row, col, value) != Pasted::Refused;
}

void PasteCells(frmChild &sheet, grid::FlexGrid &target)
{
    if (!CurrentCellInDataArea(target))
        return;
    // The sheet is modified only by a cell that took another value: a paste that put nothing (cells
    // not editable, a value refused, a block of another size) leaves it as it was.
    bool took = false;
    const auto paste = [&](int r, int c, const QString &value) {
        const QString before = target.TextMatrix(r, c);
        const Pasted pasted = PasteValue(target, r, c, value);
        if (pasted == Pasted::Stood && target.TextMatrix(r, c) != before)
            took = true;
        return pasted != Pasted::Refused;
    };
    const Selection s = SelectionOf(target);
    const QString text = ClipboardText();
    if (sheet.CopiedRowSpan != 0 || sheet.CopiedColSpan != 0) {
        if (s.row2 - s.row1 != sheet.CopiedRowSpan || s.col2 - s.col1 != sheet.CopiedColSpan)
            return;
        // A block goes cell by cell through the same road as a single value.
        const QList<QStringList> rows = SplitClipText(text);
        bool going = true;
        for (int r = s.row1; going && r <= s.row2; ++r) {
            const int i = r - s.row1;
            if (i >= rows.size())
                break;
            for (int c = s.col1; going && c <= s.col2; ++c) {
                const int j = c - s.col1;
                if (j >= rows[i].size())
                    break;
                going = paste(r, c, rows[i][j]);
            }
        }
    } else {
        QString value = text;
        while (value.endsWith(QLatin1Char('\n')) || value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        bool going = true;
        for (int r = s.row1; going && r <= s.row2; ++r)
            for (int c = s.col1; going && c <= s.col2; ++c)
                going = paste(r, c, value);
    }
    if (took)
        sheet.Modified = vbTrue;
}

void RepeatFill(frmChild &sheet)
{
    grid::FlexGrid &g = *sheet.grdForm;
    const Selection s = SelectionOf(g);
    if (s.row1 == s.row2) {
        ui::MsgBox(GetLangText(9323), ui::vbInformation);
        return;
    }
    const QString answer = ui::InputBox(GetLangText(9324), GetLangText(9325));
    if (answer.isEmpty())
        return;
    QString prefix;
    QString number;
    SplitRepeatStart(answer, prefix, number);
    if (!runtime::IsNumeric(number))
        return;
    const int col = g.Col();
    BusyPointer busy;
    for (int r = s.row1; r <= s.row2; ++r) {
        // Each filled cell goes the road of a typed value, as a paste does: entering it records its
        // old text, its pick list and the key filter (allowed characters, byte limit) apply, and the
        // after-edit rules run; a value one of them refuses ends the fill with that cell's own text.
        if (PasteValue(g, r, col, prefix + number) == Pasted::Refused) {
            runtime::SkipOnError([&] { g.Select(s.row1, s.col1, s.row2, s.col2); });
            return;
        }
        number = QString::number(runtime::Val(number) + 1, 'g', 15);
    }
    // Each accepted value marked the sheet modified on its own road.
    runtime::SkipOnError([&] { g.Select(s.row1, s.col1, s.row2, s.col2); });
}
