/*
 * Passes the grid request on to portsheet and selects the card_define rows whose syskind is the
 * card kind of SystemModel.
 */
#include "mmc/common/GroupSheet.h"

#include "mmc/common/PortSheet.h"
#include "shell/common/Globals.h"

namespace groupsheet {

grid::FlexGrid *Grid()
{
    return portsheet::SheetGrid();
}

dao::Recordset OpenCardRows()
{
    return SheetInfoDb.OpenRecordset(
        QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel)), dao::Dynaset);
}

} // namespace groupsheet
