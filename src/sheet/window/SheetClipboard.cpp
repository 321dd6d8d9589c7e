#include "sheet/window/SheetClipboard.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Ui.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"
#include "sheet/selectors/GroupLists.h"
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
    const Selection s = SelectionOf(target);
    const bool numbering = sheet.MmcNumber() == 724 && &target == sheet.grdForm;
    for (int r = s.row1; r <= s.row2; ++r) {
        for (int c = s.col1; c <= s.col2; ++c) {
            runtime::SkipOnError([&] { target.SetTextMatrix(r, c, QString()); });
            // The numbering sheet keeps its port list in step with the tenant number columns.
            if (numbering && (c == 5 || c == 6)) {
                runtime::SkipOnError([&] {
                    const int port = int(runtime::Val(target.TextMatrix(r, 0)));
                    if (port >= 0 && port < Mmc724Ports.size())
                        (c == 5 ? Mmc724Ports[port].tenant1_no : Mmc724Ports[port].tenant2_no).clear();
                });
            }
        }
    }
}

bool PasteIntoCell(grid::FlexGrid &g, int row, int col, const QString &value)
{
    // Entering the cell records its old text and decides whether it may be edited.
    g.Select(row, col);
    if (g.Editable() == 0)
        return true;
    g.EditCell(); // BeforeEdit: the cell's pick list
    if (!g.IsEditing() || g.EditRow() != row || g.EditCol() != col)
        return true; // the cell refused the editor
    if (!g.ComboEntries().isEmpty() && !g.ComboEditable()) {
        if (!g.ComboEntries().contains(value)) {
            g.CancelEdit();
            return false;
        }
        g.SetEditText(value);
    } else {
        // Every character through the key filter, as typed into an empty editor.
        g.SetEditText(QString());
        for (const QChar ch : value) {
            if (!g.IsEditing())
                return false;
            if (!g.TypeEditKey(ch.unicode())) {
                g.CancelEdit();
                return false;
            }
        }
        if (!g.IsEditing())
            return false;
    }
    CellEditAccepted = vbTrue;
    g.CommitEdit();
    if (g.IsEditing())
        g.CancelEdit();
    return CellEditAccepted != vbFalse;
}

void PasteCells(frmChild &sheet, grid::FlexGrid &target)
{
    if (!CurrentCellInDataArea(target))
        return;
    sheet.Modified = vbTrue;
    const Selection s = SelectionOf(target);
    const QString text = ClipboardText();
    if (sheet.CopiedRowSpan != 0 || sheet.CopiedColSpan != 0) {
        if (s.row2 - s.row1 != sheet.CopiedRowSpan || s.col2 - s.col1 != sheet.CopiedColSpan)
            return;
        // A block goes cell by cell through the same road as a single value.
        const QList<QStringList> rows = SplitClipText(text);
        for (int r = s.row1; r <= s.row2; ++r) {
            const int i = r - s.row1;
            if (i >= rows.size())
                break;
            for (int c = s.col1; c <= s.col2; ++c) {
                const int j = c - s.col1;
                if (j >= rows[i].size())
                    break;
                if (!PasteIntoCell(target, r, c, rows[i][j]))
                    return;
            }
        }
        return;
    }
    QString value = text;
    while (value.endsWith(QLatin1Char('\n')) || value.endsWith(QLatin1Char('\r')))
        value.chop(1);
    for (int r = s.row1; r <= s.row2; ++r)
        for (int c = s.col1; c <= s.col2; ++c)
            if (!PasteIntoCell(target, r, c, value))
                return;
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
        if (!PasteIntoCell(g, r, col, prefix + number)) {
            runtime::SkipOnError([&] { g.Select(s.row1, s.col1, s.row2, s.col2); });
            return;
        }
        number = QString::number(runtime::Val(number) + 1, 'g', 15);
    }
    // Each accepted value marked the sheet modified on its own road.
    runtime::SkipOnError([&] { g.Select(s.row1, s.col1, s.row2, s.col2); });
}
