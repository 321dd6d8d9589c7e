// What the 210 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/210/Mmc210Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"

namespace mmc210 {

void RegisterSheetEvents()
{
    CellEventRules().Register(210, {// The port pairs: an emptied port clears its partner's side too, as an edit to "" does.
                                    .deleteEmpties = [](qint16 mmc) { return mmc == 217; }});
}

} // namespace mmc210
