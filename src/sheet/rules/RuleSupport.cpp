#include "sheet/rules/RuleSupport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QComboBox>

namespace rules {

namespace {
QString TextOf(const QVariant &v) { return dao::IsNull(v) ? QString() : v.toString(); }
} // namespace

qint16 SelectorIndex(const QComboBox *selector)
{
    if (!selector || selector->currentText().isEmpty() || selector->currentIndex() < 0)
        return 0;
    return qint16(selector->currentIndex());
}

bool RowApplies(dao::Recordset &rs)
{
    return IsItemApplicable(runtime::Trim(TextOf(rs.Value(QStringLiteral("country")))),
                            runtime::Trim(TextOf(rs.Value(QStringLiteral("System")))),
                            runtime::Trim(TextOf(rs.Value(QStringLiteral("Version"))))) == vbTrue;
}

int RulePosition(dao::Recordset &rs, qint32 row, qint32 col)
{
    const QVariant axis = rs.Value(1);
    const bool byColumn = dao::IsNull(axis) || runtime::Val(axis.toString()) == 0;
    return (byColumn ? col : row) + 1;
}

int RuleKind(dao::Recordset &rs, int position)
{
    const QString digits = TextOf(rs.Value(2));
    if (position < 1 || position > digits.size())
        return 0;
    const QChar c = digits.at(position - 1);
    return c >= QLatin1Char('1') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
}

QVariant RuleParamValue(dao::Recordset &rs, int position)
{
    const int field = position + 2;
    if (position < 1 || field >= rs.FieldCount())
        return QVariant();
    return rs.Value(field);
}

QString RuleParam(dao::Recordset &rs, int position) { return TextOf(RuleParamValue(rs, position)); }

double WholeValue(const QString &text) { return runtime::RoundHalfEven(runtime::Val(text)); }

dao::Recordset OpenItemTexts(qint16 mmc)
{
    return OpenItemRows(mmc);
}

void RefuseEdit(frmChild &sheet, qint32 row, qint32 col)
{
    grid::FlexGrid *g = sheet.grdForm;
    if (row >= 0 && col >= 0 && row < g->Rows() && col < g->Cols())
        g->SetTextMatrix(row, col, OldCellText);
    CellEditAccepted = vbFalse;
}

} // namespace rules
