#pragma once
// What the loaders and savers of a sheet group reach first: the active window's grid and the card rows
// of the model. Tables of the system database are opened with OpenSheetRows (SheetGroups.h).
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>

namespace groupsheet {

// grdForm of the active sheet window; nullptr without one.
grid::FlexGrid *Grid();
// The card_define rows of the model's card kind.
dao::Recordset OpenCardRows();

} // namespace groupsheet
