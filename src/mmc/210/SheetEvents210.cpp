// What the 210 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/210/Mmc210Group.h"

#include "sheet/events/CellEvents.h"

namespace mmc210 {

SheetCellEvents CellEvents210()
{
    SheetCellEvents events;
    // The port pairs: an emptied port clears its partner's side too, as an edit to "" does.
    events.deleteEmpties = [](qint16 mmc) { return mmc == 217; };
    return events;
}

} // namespace mmc210
