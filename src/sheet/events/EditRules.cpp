// The slots of the editing rules and their neutral defaults.
#include "sheet/events/EditRules.h"

#include "platform/grid/FlexGrid.h"
#include "platform/ui/Ui.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace {

void DefaultDecideCellEditable(frmChild &sheet, qint16, qint32 row, qint32 col)
{
    grid::FlexGrid *g = sheet.grdForm;
    const bool fixed = row < g->FixedRows() || col < g->FixedCols();
    g->SetEditable(fixed ? 0 : 2);
}

void DefaultCheckCellRange(frmChild &sheet, qint16 minimum, qint32 maximum, qint32 value, qint32 row, qint32 col)
{
    // Both limits belong to the range: with 1 and 24, a value of 1 or 24 returns here and
    // CellEditAccepted keeps what it held.
    if (minimum <= value && value <= maximum)
        return;
    ui::MsgBox(RangeMessageText(minimum, maximum), ui::vbCritical, GetLangText(2028));
    // OldCellText was trimmed when the cell was entered, so a refused cell comes back without its
    // outer blanks.
    if (row >= 0 && col >= 0 && row < sheet.grdForm->Rows() && col < sheet.grdForm->Cols())
        sheet.grdForm->SetTextMatrix(row, col, OldCellText);
    // grdForm_AfterEdit reads this once the rules have run and then leaves Modified as it was.
    CellEditAccepted = vbFalse;
}

EditRuleSlots Defaults()
{
    EditRuleSlots s;
    s.DecideCellEditable = DefaultDecideCellEditable;
    s.FilterKeyPress = [](frmChild &, qint16, qint32, qint32, qint16 &) {};
    s.AfterEditCell = [](frmChild &, qint16, qint32, qint32) {};
    s.SetCellComboList = [](frmChild &, qint16, dao::Recordset &, qint32, qint32, quint8) {};
    s.CheckCellRange = DefaultCheckCellRange;
    s.JudgeValue = [](frmChild &, qint16, qint32, qint32, const QString &, QString &) { return true; };
    return s;
}

} // namespace

EditRuleSlots &EditRules()
{
    // Built on the first call, so code that installs a slot during static initialization already
    // finds the defaults in place.
    static EditRuleSlots installed = Defaults();
    return installed;
}

void ResetEditRules()
{
    EditRules() = Defaults();
}

QString RangeMessageText(qint32 minimum, qint32 maximum)
{
    // Text 2027 joins the maximum without a blank, unlike the other parts.
    return GetLangText(2025) + QLatin1Char(' ') + QString::number(minimum) + QLatin1Char(' ') + GetLangText(2026) +
           QLatin1Char(' ') + QString::number(maximum) + GetLangText(2027);
}
