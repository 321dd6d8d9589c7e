// What the 720 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/720/Mmc720Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc720 {

SheetCellEvents CellEvents720()
{
    SheetCellEvents events;
    // The key sheets: an emptied feature empties its extra value too, as an edit to "" does.
    events.deleteEmpties = [](qint16 mmc) { return mmc == 722 || mmc == 723; };
    return events;
}

} // namespace mmc720
