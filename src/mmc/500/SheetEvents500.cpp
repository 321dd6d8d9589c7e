// What the 500 group's sheets do in the sheet window's events besides the editing rules.
#include "mmc/500/Mmc500Group.h"

#include "sheet/events/CellEvents.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/selectors/Selectors.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"

namespace mmc500 {

void RegisterSheetEvents()
{
    for (const qint16 group : {500, 510}) {
        SelectorRules().Register(group, {// The group choice of 512 is a setting of the sheet itself.
                                         .choiceIsSetting = [](qint16 mmc) { return mmc == 512; }});
    }
}

} // namespace mmc500
