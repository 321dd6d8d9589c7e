/*
 * Connects sheets 210 to 299 and 2101 to the sheet framework: one table pairs sheet numbers with a
 * load and a save call, and the calls after it add editing rules, window events and the print
 * route. The lambdas only unpack the SheetArgs they are given. 2101 lies outside the range 210 to
 * 299, so the print route has to add it separately.
 */
#include "mmc/210/Mmc210Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 213, 215, 216, 220 and 225 to 299: no sheet.
void RegisterMmc210Group()
{
    using namespace mmc210;
    using A = const SheetArgs &;
    // Entries with several numbers share one loader and saver, which tell the sheets apart by
    // a.mmc: 212 runs Load211 with mmc 212 and so takes its branch for ports numbered in the
    // sheet's tenant. For 218, uploadTables must match what Save218 writes: a changed device code
    // also goes to 724 and 9991.
    RegisterSheetTable(
        210, {
                 {{210},
                  [](A a) { Load210(a.index1, a.items); },
                  [](A a) { Save210(a.index1, a.items); },
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1StepsFrom1}},
                 {{2101}, [](A a) { Load2101(a.index1, a.items); }, [](A a) { Save2101(a.index1, a.items); }},
                 {{211, 212}, [](A a) { Load211(a.mmc, a.index1); }, [](A a) { Save211(a.mmc, a.index1); }, {.sortKeyColumn = 1}},
                 {{214}, [](A a) { Load214(a.index1); }, [](A a) { Save214(a.index1); }},
                 {{218},
                  [](A a) { Load218(a.items); },
                  [](A a) { Save218(a.items); },
                  {.sortKeyColumn = 1, .uploadTables = {218, 724, 9991}}},
                 {{219}, [](A a) { Load219(a.index1, a.items); }, [](A a) { Save219(a.index1, a.items); }},
                 {{217, 221, 222, 223},
                  [](A a) { LoadPairs(a.mmc, a.index1, a.items); },
                  [](A a) { SavePairs(a.mmc, a.index1, a.items); },
                  {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1}},
                 {{224}, [](A a) { Load224(a.index1); }, [](A a) { Save224(a.index1); }},
             });
    mmc210::RegisterMmc222Rule();
    mmc210::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc210::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(210, 299) + QList<qint16>{2101}, {.preview = 200, .file = 210});
}
