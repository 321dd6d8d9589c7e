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
    SqlText = QStringLiteral("SELECT * FROM card_define WHERE syskind = ") + QString::number(CardKindOf(SystemModel));
    return SheetInfoDb.OpenRecordset(SqlText, dao::Dynaset);
}

} // namespace groupsheet
