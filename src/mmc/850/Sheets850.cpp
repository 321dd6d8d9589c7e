#include "mmc/850/Sheets850.h"

#include "platform/runtime/Convert.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace sheets850 {

grid::FlexGrid *Grid()
{
    frmChild *sheet = ActiveSheet();
    return sheet ? sheet->grdForm : nullptr;
}

dao::Recordset Open(const QString &sql)
{
    SqlText = sql;
    return SystemDb.OpenRecordset(SqlText, dao::Dynaset);
}

dao::Recordset OpenCardRows()
{
    SqlText = QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel));
    return SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
}

bool Unset(const QVariant &v) { return dao::IsNull(v) || runtime::CInt(v) == 255; }

QString CardName(dao::Recordset &cards, const QVariant &card)
{
    if (Unset(card) || !cards.IsOpen())
        return GetLangText(10000);
    const QString criteria = QStringLiteral("card_id = ") + QString::number(runtime::CInt(card));
    for (cards.FindFirst(criteria); !cards.NoMatch(); cards.FindNext(criteria)) {
        const auto text = [&](const char *name) {
            const QVariant v = cards.Value(QLatin1String(name));
            return dao::IsNull(v) ? QString() : runtime::Trim(v.toString());
        };
        if (IsItemApplicable(text("country"), text("System"), text("Version")) != 0 && !dao::IsNull(cards.Value(1)))
            return runtime::Trim(cards.Value(1).toString());
    }
    return GetLangText(10000);
}

void LeftAlign(grid::FlexGrid &g, int firstRow, int col)
{
    if (g.Rows() <= firstRow || g.Cols() <= col)
        return;
    g.Select(firstRow, col, g.Rows() - 1, col);
    g.SetFillStyle(1);
    g.SetCellAlignment(grid::AlignLeftCenter);
    g.SetFillStyle(0);
}

} // namespace sheets850
