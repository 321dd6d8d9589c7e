#pragma once
// What the loaders and savers of a sheet group reach first: the active window's grid, a table of the
// system database and the card rows of the model.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>

namespace groupsheet {

// grdForm of the active sheet window; nullptr without one.
grid::FlexGrid *Grid();
// A dynaset of SystemDb on `sql` (written to SqlText first) that raises when it cannot be opened: for
// the look-ups whose callers take that as "not found" or skip it. A sheet's own tables are opened
// with OpenSheetRows (SheetGroups.h), which counts the failure in the load or save.
dao::Recordset OpenLookUp(const QString &sql);
// The card_define rows of the model's card kind.
dao::Recordset OpenCardRows();

} // namespace groupsheet
