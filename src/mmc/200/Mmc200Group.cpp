#include "mmc/200/Mmc200Group.h"

#include "mmc/210/Mmc210Group.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 200: no sheet of its own.
void RegisterMmc200Group()
{
    using namespace mmc200;
    using A = const SheetArgs &;
    const SheetArgsProc loadPortSheet = [](A a) { LoadPortSheet(a.mmc, a.index1, a.items); };
    const SheetArgsProc savePortSheet = [](A a) { SavePortSheet(a.mmc, a.index1, a.items); };
    RegisterSheetTable(
        200,
        {
            {{201}, [](A a) { Load201(a.index1); }, [](A a) { Save201(a.index1); }, {.buttonsOff = PrintOff}},
            {{202, 2021}, [](A a) { Load202(a.mmc, a.index1, a.defaults); }, [](A a) { Save202(a.mmc, a.index1); }},
            {{203}, [](A a) { Load203(a.index1); }, [](A a) { Save203(a.index1); }},
            {{206}, [](A a) { Load206(a.index1, a.items); }, [](A a) { Save206(a.index1, a.items); }},
            {{204, 205}, loadPortSheet, savePortSheet, {.sortKeyColumn = 1}},
            {{207, 208, 209}, loadPortSheet, savePortSheet, {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1}},
        });
    RegisterMmc210Group();
    mmc200::RegisterAfterEditRules();
    mmc200::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(200, 209) + QList<qint16>{2021}, {.preview = 200, .file = 200});
}
