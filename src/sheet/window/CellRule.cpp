#include "sheet/window/CellRule.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "platform/ui/Ui.h"
#include "shell/common/LangText.h"

namespace {

// Language texts of a refused value: "%1" the value, %2 the row, %3 the column.
constexpr qint16 TextKeysRefused = 12520;
constexpr qint16 TextNotAChoice = 12521;

// The row as the user finds it (the text of its last fixed column, else its number).
QString RuleRowLabel(const grid::FlexGrid &g, int row)
{
    QString label;
    if (g.FixedCols() > 0)
        label = runtime::Trim(g.TextMatrix(row, g.FixedCols() - 1));
    return label.isEmpty() ? QString::number(row - g.FixedRows() + 1) : label;
}

// The column's caption (its last fixed row), on one line.
QString RuleColumnLabel(const grid::FlexGrid &g, int col)
{
    QString label = g.FixedRows() > 0 ? g.TextMatrix(g.FixedRows() - 1, col) : QString();
    label.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    label.replace(QLatin1Char('\n'), QLatin1Char(' '));
    label = runtime::Trim(label);
    return label.isEmpty() ? QString::number(col) : label;
}

} // namespace

CellVerdict TypeCellValue(grid::FlexGrid &g, int row, int col, const QString &value)
{
    // Entering the cell records its old text and decides whether it may be edited.
    g.Select(row, col);
    if (g.Editable() == 0)
        return CellVerdict::NotEditable;
    g.EditCell(); // BeforeEdit: the cell's pick list
    if (!g.IsEditing() || g.EditRow() != row || g.EditCol() != col)
        return CellVerdict::NotEditable; // the cell refused the editor
    // An entry of the cell's list is picked, as the user picks it; a list that takes typing as well
    // lets another text through the key filter.
    if (g.ComboEntries().contains(value)) {
        g.SetEditText(value);
        return CellVerdict::Stands;
    }
    if (!g.ComboEntries().isEmpty() && !g.ComboEditable()) {
        g.CancelEdit();
        return CellVerdict::NotAChoice;
    }
    g.SetEditText(QString());
    for (const QChar ch : value) {
        if (!g.IsEditing())
            return CellVerdict::KeyRefused;
        if (!g.TypeEditKey(ch.unicode())) {
            g.CancelEdit();
            return CellVerdict::KeyRefused;
        }
    }
    return g.IsEditing() ? CellVerdict::Stands : CellVerdict::KeyRefused;
}

QString CellRefusalText(const grid::FlexGrid &g, int row, int col, const QString &value, CellVerdict verdict)
{
    const qint16 text = verdict == CellVerdict::NotAChoice ? TextNotAChoice : TextKeysRefused;
    return GetLangText(text).arg(value, RuleRowLabel(g, row), RuleColumnLabel(g, col));
}

void TellCellRefused(const grid::FlexGrid &g, int row, int col, const QString &value, CellVerdict verdict)
{
    ui::MsgBox(CellRefusalText(g, row, col, value, verdict), ui::vbExclamation);
}
