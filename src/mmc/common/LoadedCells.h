#pragma once
// What a sheet's grid showed right after its load, so that a save can tell the cells the user
// changed from those he did not touch and write only the former: an untouched cell keeps its stored
// value (an unknown code, Null, a long text) instead of being rewritten from its shown text.
//
// A loader calls Remember at its end, a saver asks Changed for each cell or row and calls Remember
// again once everything was written. The scope tells apart the sheets of one MMC (tenant, station...).
#include "platform/grid/FlexGrid.h"

#include <QtGlobal>

namespace loadedcells {

void Remember(qint16 mmc, qint32 scope, const grid::FlexGrid &g);
// True when the cell's text differs from the loaded one, and for every cell of a sheet never loaded.
bool Changed(qint16 mmc, qint32 scope, const grid::FlexGrid &g, int row, int col);
// Any data cell of the row (columns from FixedCols) changed.
bool RowChanged(qint16 mmc, qint32 scope, const grid::FlexGrid &g, int row);
// Any data cell of the grid changed, or rows were added or removed.
bool AnyChanged(qint16 mmc, qint32 scope, const grid::FlexGrid &g);

} // namespace loadedcells
