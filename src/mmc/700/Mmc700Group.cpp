/*
 * Connects the sheets of MMC 700 to 719 to the shared sheet framework. Two tables pair the sheets
 * with their loader, saver and find behaviour, and the small lambdas cut the common SheetArgs down
 * to the arguments each function takes. The tenant list, the after-edit, event and cell rules and
 * the print routes are registered in the same call, so one call of RegisterMmc700Group sets up the
 * whole group.
 */
#include "mmc/700/Mmc700Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetLayout.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

namespace {

// 701 offers every tenant of the model and "All", on every model.
std::optional<TenantEntries> Tenants700(qint16 mmc)
{
    // The function is registered for both groups, 700 and 710, but gives an answer for 701 alone.
    if (mmc != 701)
        return std::nullopt;
    // A model outside the ranges below keeps 30 tenants. Model 18 gets "1" to "4" and then
    // language text 8612, five entries in all.
    int n = 30;
    if (SystemModel == 17 || SystemModel == 18)
        n = 4;
    else if (SystemModel >= 19 && SystemModel <= 29)
        n = 10;
    TenantEntries tenants{{}, true};
    for (int i = 1; i <= n; ++i)
        tenants.entries.append(QString::number(i));
    tenants.entries.append(GetLangText(8612));
    return tenants;
}

} // namespace

// 700 and 706: nothing of their own.
void RegisterMmc700Group()
{
    using namespace mmc700;
    using A = const SheetArgs &;
    // Find offers the rows one after the other.
    const SheetBehaviour foundRowByRow = {.findButton = true, .findIn = FindIn::Column1StepsFrom0};
    // 713 and 7131 share one loader and one saver, which are told the sheet by the MMC number.
    // Their table rows differ only in the find behaviour.
    const SheetArgsProc load713 = [](A a) { Load713(a.mmc, a.index1); };
    const SheetArgsProc save713 = [](A a) { Save713(a.mmc, a.index1); };
    // A row that lists several sheets passes a.mmc on, because its functions must know which of
    // them is active; a row for one sheet leaves it out.
    RegisterSheetTable(
        700, {
                 {{701},
                  [](A a) { Load701(a.index1, a.index2, a.items); },
                  [](A a) { Save701(a.index1, a.items); },
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1StepsFrom1}},
                 {{702, 703}, [](A a) { Load702(a.mmc, a.items); }, [](A a) { Save702(a.mmc, a.items); }, foundRowByRow},
                 {{704}, [](A a) { Load704(a.items); }, [](A a) { Save704(a.items); }},
                 {{705},
                  [](A a) { Load705(a.index1); },
                  [](A a) { Save705(a.index1); },
                  {.emptySheet = EmptySheetRule::NoTest, .findButton = true, .findIn = FindIn::Column0}},
                 {{707}, [](A a) { Load707(a.index1); }, [](A a) { Save707(a.index1); }, foundRowByRow},
                 {{708}, [](A a) { Load708(a.index1); }, [](A a) { Save708(a.index1); }, foundRowByRow},
                 {{709, 7091, 7092},
                  [](A a) { Load709(a.mmc, a.index1); },
                  [](A a) { Save709(a.mmc, a.index1); },
                  {.groupList = true}},
             });
    // Item texts and defaults go only to functions that take them: 715 needs the defaults to load
    // but not to save, and 717 and 719 take no index at all.
    RegisterSheetTable(
        710, {
                 {{710}, [](A a) { Load710(a.index1); }, [](A a) { Save710(a.index1); }, foundRowByRow},
                 {{711}, [](A a) { Load711(a.index1); }, [](A a) { Save711(a.index1); }, {.findIn = FindIn::Column1}},
                 {{712}, [](A a) { Load712(a.index1, a.index2); }, [](A a) { Save712(a.index1, a.index2); }, {.groupList = true}},
                 {{713}, load713, save713, {.findButton = true, .findIn = FindIn::Column0}},
                 {{7131}, load713, save713},
                 {{714}, [](A a) { Load714(a.index1, a.items); }, [](A a) { Save714(a.index1, a.items); }, foundRowByRow},
                 {{7141}, [](A a) { Load7141(a.index1, a.items); }, [](A a) { Save7141(a.index1, a.items); }},
                 {{715}, [](A a) { Load715(a.index1, a.defaults); }, [](A a) { Save715(a.index1); }},
                 {{716},
                  [](A a) { Load716(a.index1, a.index2, a.items); },
                  [](A a) { Save716(a.index1, a.index2, a.items); },
                  {.groupList = true}},
                 {{717}, [](A) { Load717(); }, [](A) { Save717(); }},
                 {{718}, [](A a) { Load718(a.index1); }, [](A a) { Save718(a.index1); }, foundRowByRow},
                 {{719}, [](A) { Load719(); }, [](A) { Save719(); }},
             });
    for (const qint16 group : {700, 710})
        TenantSelectorRules().Register(group, Tenants700);
    mmc700::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc700::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute({700, 701, 704, 706}, {.preview = 700, .file = 700});
    // These sheets name column 0 as the key of a print range, while the route above names none.
    // All routes share preview 700; the print file section is 700 here and 710 for the two routes
    // below.
    RegisterPrintRoute({702, 703, 705, 707, 708, 709, 7091, 7092}, {.preview = 700, .file = 700, .rangeKeyColumn = 0});
    RegisterPrintRoute(SheetNumbers(713, 719) + QList<qint16>{710, 7131}, {.preview = 700, .file = 710, .rangeKeyColumn = 0});
    RegisterPrintRoute({711, 712, 7141}, {.preview = 700, .file = 710});
}
