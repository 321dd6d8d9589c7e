#pragma once
// What the loaders and savers of a sheet group reach first: the active window's grid, a table of the
// system database and the card rows of the model.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>

namespace groupsheet {

// grdForm of the active sheet window; nullptr without one.
grid::FlexGrid *Grid();
// A dynaset of SystemDb on `sql` (written to SqlText first).
dao::Recordset Open(const QString &sql);
// The card_define rows of the model's card kind.
dao::Recordset OpenCardRows();

} // namespace groupsheet
