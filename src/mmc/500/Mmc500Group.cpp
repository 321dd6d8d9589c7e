/*
 * Connects the group's sheets to the framework: two tables tie each sheet number to its loader and
 * saver, followed by the editing rules, window events and print routes. The lambdas give loaders
 * and savers with different parameters one common signature, each picking what it needs from the
 * sheet arguments. A new sheet needs a table entry and a place in one of the print lists.
 */
#include "mmc/500/Mmc500Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 509 and 516 to 599: no sheet.
void RegisterMmc500Group()
{
    using namespace mmc500;
    using A = const SheetArgs &;
    // 502 and 503 share one loader and one saver, which therefore take the sheet number as well.
    const SheetArgsProc loadPortValues = [](A a) { LoadPortValues(a.mmc, a.index1, a.defaults); };
    // The saver needs the default rows too, because an emptied cell is saved as the default the
    // load would show for it.
    const SheetArgsProc savePortValues = [](A a) { SavePortValues(a.mmc, a.index1, a.defaults); };
    // The options after the saver are given just for sheets that depart from the defaults. Save500
    // gets no default rows, unlike its loader: it writes the filled cells and sets the remaining
    // fields to 255.
    RegisterSheetTable(
        500,
        {
            {{500}, [](A a) { Load500(a.index1, a.defaults); }, [](A a) { Save500(a.index1); }},
            {{501},
             [](A a) { Load501(a.index1); },
             [](A a) { Save501(a.index1); },
             {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1StepsFrom1}},
            {{502},
             loadPortValues,
             savePortValues,
             {.sortKeyColumn = 1, .captions = SheetCaptions::PairsAfterFixed, .findButton = true, .findIn = FindIn::Column1}},
            {{503},
             loadPortValues,
             savePortValues,
             {.sortKeyColumn = 1, .captions = SheetCaptions::TwoPerColumn, .findButton = true, .findIn = FindIn::Column1}},
            {{504}, [](A a) { Load504(a.items); }, [](A a) { Save504(a.items); }},
            {{505}, [](A a) { Load505(a.items); }, [](A a) { Save505(a.items); }},
            {{506}, [](A a) { Load506(a.items); }, [](A a) { Save506(a.items); }, {.sortKeyColumn = 1, .groupList = true}},
            {{507}, [](A a) { Load507(a.index1); }, [](A a) { Save507(a.index1); }},
            {{508}, [](A a) { Load508(a.index1); }, [](A a) { Save508(a.index1); }},
        });
    // 510 and 515 take nothing from the arguments, as their loaders and savers have no tenant or
    // item rows to choose.
    RegisterSheetTable(510, {
                                {{510}, [](A) { Load510(); }, [](A) { Save510(); }, {.sortKeyColumn = 1, .groupList = true}},
                                {{511}, [](A a) { Load511(a.items); }, [](A a) { Save511(a.items); }},
                                {{512}, [](A a) { Load512(a.index1); }, [](A a) { Save512(a.index1); }, {.groupList = true}},
                                {{513}, [](A a) { Load513(a.index1); }, [](A a) { Save513(a.index1); }},
                                {{514}, [](A a) { Load514(a.index1); }, [](A a) { Save514(a.index1); }},
                                {{515}, [](A) { Load515(); }, [](A) { Save515(); }},
                            });
    mmc500::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc500::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(500, 511) + SheetNumbers(516, 599) + QList<qint16>{513, 514}, {.preview = 500, .file = 500});
    // These two are left out of the list above because their print range goes by column 0; preview
    // and file are the same.
    RegisterPrintRoute({512, 515}, {.preview = 500, .file = 500, .rangeKeyColumn = 0});
}
