/*
 * Shared steps for the rules that run after a cell edit: read the cell, check it, then rewrite or
 * refuse it. Refusals end in rules::RefuseEdit, which restores the old text and clears
 * CellEditAccepted, the flag Accepted reads. Steps that rewrite the cell also set `editedText`, so
 * the context does not keep the text from before the change.
 */
#include "sheet/rules/after/AfterSupport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "sheet/rules/CellSelection.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace afterrules {

grid::FlexGrid &Grid(AfterEditContext &c)
{
    return *c.sheet.grdForm;
}

QString Cell(const AfterEditContext &c, qint32 row, qint32 col)
{
    return runtime::Trim(c.sheet.grdForm->TextMatrix(row, col));
}

void SetCell(AfterEditContext &c, qint32 row, qint32 col, const QString &text)
{
    c.sheet.grdForm->SetTextMatrix(row, col, text);
}

bool Accepted()
{
    return CellEditAccepted != vbFalse;
}

void Refuse(AfterEditContext &c, const QString &message)
{
    Refuse(c, message, GetLangText(2024));
}

void Refuse(AfterEditContext &c, const QString &message, const QString &title)
{
    // The message comes first, so the user still sees the rejected text in the grid while reading
    // it.
    ui::MsgBox(message, ui::vbCritical, title);
    rules::RefuseEdit(c.sheet, c.row, c.col);
}

double WholeOf(const QString &text)
{
    return rules::WholeValue(text);
}

bool Range(AfterEditContext &c, qint32 minimum, qint32 maximum, double value)
{
    // The minimum is narrowed to 16 bits and must fit them; the maximum keeps 32. The answer is
    // the shared flag as it stands after the check.
    CheckCellRangeOf(c.sheet, qint16(minimum), maximum, value, c.row, c.col);
    return Accepted();
}

QString ClashMessage(const AfterEditContext &c, qint32 row)
{
    // Column 0 is read as a number, and the 'g' format prints 12 as "12", without decimals.
    const double number = runtime::Val(c.sheet.grdForm->TextMatrix(row, 0));
    return GetLangText(2038) + GetLangText(2395) + QString::number(number, 'g', 15);
}

void AskCut(AfterEditContext &c, int limit)
{
    // The text is measured untrimmed, so blanks count towards the limit.
    const QString text = c.sheet.grdForm->TextMatrix(c.row, c.col);
    if (text.size() <= limit)
        return;
    const QString question = GetLangText(2392) + QStringLiteral(" (") + QString::number(limit) + QStringLiteral(") ") +
                             GetLangText(2393) + QStringLiteral("\r\n") + GetLangText(2394);
    if (ui::MsgBox(question, ui::vbYesNo | ui::vbQuestion) == ui::vbYes) {
        // With limit 5, "ABCD EF" leaves "ABCD " in the grid but "ABCD" in `editedText`.
        SetCell(c, c.row, c.col, text.left(limit));
        c.editedText = runtime::Trim(text.left(limit));
    } else {
        // Any answer but Yes restores the old text; an overlong text is never kept.
        rules::RefuseEdit(c.sheet, c.row, c.col);
    }
}

void AddressCell(AfterEditContext &c)
{
    // Blanks around the address do not count, so they cannot shift the parts.
    QString dotted;
    const rules::AddressFault fault = rules::ReadAddress(runtime::Trim(c.sheet.grdForm->TextMatrix(c.row, c.col)), dotted);
    // This fault is taken out first because it needs the range message, which AddressFaultText
    // does not give.
    if (fault == rules::AddressFault::PartAbove255) {
        Refuse(c, GetLangText(2025) + QStringLiteral(" 0 ") + GetLangText(2026) + QStringLiteral(" 255 ") + GetLangText(2027),
               GetLangText(2028));
        return;
    }
    if (fault != rules::AddressFault::None) {
        Refuse(c, rules::AddressFaultText(fault)); // a part is read as a number, never guessed
        return;
    }
    SetCell(c, c.row, c.col, dotted);
    c.editedText = dotted;
}

int OtherRowWithSame(AfterEditContext &c, qint32 col)
{
    grid::FlexGrid &g = *c.sheet.grdForm;
    const QString mine = Cell(c, c.row, col);
    // Fixed rows are skipped and the lowest matching row is returned. Two empty cells also match,
    // so a caller that allows blanks must test for them first.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (r != c.row && Cell(c, r, col) == mine)
            return r;
    }
    return -1;
}

} // namespace afterrules
