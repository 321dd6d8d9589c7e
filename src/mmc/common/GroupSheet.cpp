#include "mmc/common/GroupSheet.h"

#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace groupsheet {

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

} // namespace groupsheet
