/*
 * Looks up a card type's name, reads a trimmed cell and left-aligns a column, each directly on the
 * recordset or grid passed in.
 */
#include "mmc/850/Sheets850.h"

#include "mmc/common/ReferenceNames.h"

#include "platform/runtime/Convert.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

namespace sheets850 {

QString CardName(dao::Recordset &cards, const QVariant &card)
{
    const QString name = ReferenceName(cards, "card_id", card);
    return name.isEmpty() ? GetLangText(10000) : name;
}

QString Cell(const grid::FlexGrid &g, int row, int col)
{
    return runtime::Trim(g.TextMatrix(row, col));
}

void LeftAlign(grid::FlexGrid &g, int firstRow, int col)
{
    if (g.Rows() <= firstRow || g.Cols() <= col)
        return;
    // The alignment reaches the whole selected range only while the fill style is 1, so 0 is
    // restored afterwards.
    g.Select(firstRow, col, g.Rows() - 1, col);
    g.SetFillStyle(1);
    g.SetCellAlignment(grid::AlignLeftCenter);
    g.SetFillStyle(0);
}

} // namespace sheets850
