#pragma once
// The small steps the sheets of the 850 group share.
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>
#include <QVariant>

namespace sheets850 {

using groupsheet::Grid;
using groupsheet::OpenCardRows;
// The name of a card type (the first applicable card_define row); language text 10000 for none.
QString CardName(dao::Recordset &cards, const QVariant &card);
// The trimmed text of a cell.
QString Cell(const grid::FlexGrid &g, int row, int col);
// Left-aligns column `col` of the rows from `firstRow` to the last.
void LeftAlign(grid::FlexGrid &g, int firstRow, int col);

} // namespace sheets850

namespace mmc850 {
// Eight characters "1" / "0", bit 0 first; Null reads as 0.
QString BitString(const QVariant &value);
} // namespace mmc850
