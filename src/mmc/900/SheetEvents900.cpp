// What the 900 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/900/Mmc900Group.h"

#include "platform/grid/FlexGrid.h"
#include "sheet/events/CellEvents.h"
#include "sheet/window/SheetWindow.h"

namespace mmc900 {

SheetCellEvents CellEvents900()
{
    SheetCellEvents events;
    // The card configuration: the slot of the card row entered (its ports are listed for it).
    events.entered = [](frmChild &sheet, qint16 mmc, int row) {
        grid::FlexGrid *g = sheet.grdForm;
        if (mmc == 999)
            sheet.CardSlotIndex = row < g->FixedRows() ? 0 : quint8(row - g->FixedRows());
    };
    return events;
}

} // namespace mmc900
