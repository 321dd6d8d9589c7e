// The tables of MMC 420-499: each sheet named once with its loader and saver. 422 is a coded port
// sheet as the MMC 400 group builds them (item text 0 for a missing value, every data column coded).
#include "mmc/420/Mmc420Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/420/CellRules420.h"
#include "mmc/420/Cells420.h"
#include "sheet/dispatch/SaveSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/values/StationValueRules.h"

// 423 and 438 to 499: no sheet; 432 is a view, never saved.
void RegisterMmc420Group()
{
    using namespace mmc420;
    using A = const SheetArgs &;
    const SheetArgsProc loadCards = [](A a) { LoadCards(a.mmc); };
    const SheetArgsProc saveCards = [](A a) { SaveCards(a.mmc); };
    const SheetArgsProc loadMembers = [](A a) { LoadMembers(a.mmc, a.index1, a.index2); };
    const SheetArgsProc saveMembers = [](A a) { SaveMembers(a.mmc, a.index1, a.index2); };
    RegisterSheetTable(420, {
                                {{420}, [](A a) { Load420(a.index1); }, [](A a) { Save420(a.index1); }},
                                {{421}, [](A a) { Load421(a.index1); }, [](A) { Save421(); }, {.sortKeyColumn = 1}},
                                {{422},
                                 [](A a) { mmc400::LoadCodedPortRows(*mmc400::CodedSheetOf(422), a.index1); },
                                 [](A) { mmc400::SaveCodedPortRows(*mmc400::CodedSheetOf(422)); },
                                 {.sortKeyColumn = 1}},
                                {{424, 429}, loadCards, saveCards},
                                {{425, 4251},
                                 [](A a) { LoadPairSettings(a.mmc, a.index1); },
                                 [](A a) { SavePairSettings(a.mmc); },
                                 {.sortKeyColumn = 1}},
                                {{426}, loadMembers, saveMembers, {.sortKeyColumn = 1}},
                                {{4261}, loadMembers, saveMembers},
                                {{427}, [](A a) { Load427(a.index1); }, [](A) { Save427(); }, {.sortKeyColumn = 1}},
                                {{428}, [](A a) { Load428(a.index1); }, [](A a) { Save428(a.index1); }, {.sortKeyColumn = 1}},
                            });
    RegisterSheetTable(430, {
                                {{430}, [](A a) { Load430(a.index1); }, [](A) { Save430(); }, {.sortKeyColumn = 1}},
                                {{431}, loadCards, saveCards},
                                {{432}, [](A) { Load432(); }, {}, {.sortKeyColumn = 0}},
                                {{4331}, [](A a) { Load4331(a.index2); }, [](A a) { Save4331(a.index2); }},
                                {{434}, [](A a) { Load434(a.index1); }, [](A) { Save434(); }, {.sortKeyColumn = 1}},
                                {{435}, [](A a) { Load435(a.index1); }, [](A) { Save435(); }, {.sortKeyColumn = 1}},
                                {{436}, [](A a) { Load436(a.index1); }, [](A) { Save436(); }, {.sortKeyColumn = 1}},
                                {{437}, [](A a) { Load437(a.index1); }, [](A) { Save437(); }, {.sortKeyColumn = 1}},
                            });
    RegisterChoiceRule({420, 422, 424, 425, 4251, 426, 4261, 427, 429, 430, 431, 4331, 435, 436});
    mmc420::RegisterStationChecks();
    EditableRules().Register(420, mmc420::EditableRule);
    EditableRules().Register(430, mmc420::EditableRule);
    PickListRules().Register(420, mmc420::PickList);
    PickListRules().Register(430, mmc420::PickList);
    KindFourKeyRules().Register(420, mmc420::KeyCharacters);
    KindFourKeyRules().Register(430, mmc420::KeyCharacters);
}
