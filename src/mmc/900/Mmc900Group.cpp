#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardPortGrid.h"
#include "mmc/900/CardSlotRules.h"
#include "mmc/900/CardTables.h"
#include "mmc/900/CardView.h"
#include "mmc/900/CellRules900.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/selectors/GroupLists.h"
#include "shell/main/MainHooks.h"

// A number without a sheet of its own: the grid stays as laid out. 990 is a dump, never saved.
void RegisterMmc900Group()
{
    using namespace mmc900;
    using A = const SheetArgs &;
    RegisterSheetTable(900, {
                                {{902}, [](A) { Load902(); }, [](A) { Save902(); }},
                                {{990}, [](A) { Load990(); }, {}},
                                {{997}, [](A a) { Load997(a.index2); }, [](A a) { Save997(a.index2); }},
                                {{999}, [](A a) { Load999(a.index2); }, [](A a) { Save999(a.index2); }},
                            });
    // The card configuration sheet: its slot edits, its port grid, and the card tables its list
    // loads. A failure of that load is told by the sheet's load, which it fails; what the copies then
    // hold is what the sheet's Save compares with.
    cards::RegisterCardSlotRules();
    cards::RegisterCardPortGrid();
    GroupListHooks().LoadSlotPortTables = [](frmChild &sheet, int family) {
        runtime::SkipOnError([&] { cards::LoadSlotPortTables(family); });
        cards::RememberCardCopies(sheet);
    };
    Services().ShowCardView = [] { cards::ShowCardView(); };
    EditableRules().Register(900, mmc900::EditableRule);
    OwnComboLists().Register(900, mmc900::OwnComboList);
}
