/*
 * Binds the sheet numbers of groups 800 and 810 to their loaders, savers and options, and
 * registers everything else the group gives the framework. Registering loads no sheet: the table
 * entries are functions that the dispatcher calls later with a SheetArgs, and each passes on just
 * the arguments its loader or saver takes. The editing rules, cell rules and event hooks are
 * defined in the group's other sources and are registered from here too, so RegisterMmc800Group is
 * the one entry point. A sheet number can therefore appear in several places, its table row, its
 * rules and its print route, which have to agree.
 */
#include "mmc/800/Mmc800Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetLayout.h"
#include "shell/common/Globals.h"

namespace {

// 803 offers a third tenant on the models that have one.
std::optional<TenantEntries> Tenants800(qint16 mmc)
{
    // For other sheets nothing is returned. For 803 there is always a result, but the entry 3 is
    // in it only on models 5 to 8 and 34 to 37; on model 9 the added entries stay empty.
    if (mmc != 803)
        return std::nullopt;
    TenantEntries tenants;
    if ((SystemModel >= 5 && SystemModel <= 8) || (SystemModel >= 34 && SystemModel <= 37))
        tenants.entries.append(QStringLiteral("3"));
    return tenants;
}

} // namespace

// Numbers without a row (800, 806, 813-815, 817-819, 827, 828 and any other) load and save nothing.
void RegisterMmc800Group()
{
    using namespace mmc800;
    using A = const SheetArgs &;
    // Named here because several rows use them: one loader serves several sheets and tells them
    // apart by a.mmc.
    const SheetArgsProc loadOneCode = [](A a) { LoadOneCode(a.mmc, a.items); };
    const SheetArgsProc saveOneCode = [](A a) { SaveOneCode(a.mmc, a.items); };
    const SheetArgsProc load820 = [](A a) { Load820(a.mmc, a.items); };
    const SheetArgsProc save820 = [](A a) { Save820(a.mmc, a.items); };
    // Each row gives the sheet numbers, the loader, the saver and then the options. What index1
    // and index2 mean depends on the sheet: Load802 takes them as tenant and group, Load803 as
    // cabinet and slot. Swapping them would still compile, as both are plain numbers. The
    // passcodeRow of 801 is the row that its after-edit rule checks.
    RegisterSheetTable(800, {
                                {{801}, [](A) { Load801(); }, [](A) { Save801(); }, {.passcodeRow = 1, .buttonsOff = PrintOff}},
                                {{802},
                                 [](A a) { Load802(a.index1, a.index2, a.items); },
                                 [](A a) { Save802(a.index1, a.items); },
                                 {.sortKeyColumn = 0, .groupList = true, .findButton = true, .findIn = FindIn::Column0}},
                                {{803},
                                 [](A a) { Load803(a.index1, a.index2); },
                                 [](A a) { Save803(a.index1, a.index2); },
                                 {.groupList = true, .loadsWhenDrawn = false}},
                                {{804},
                                 [](A a) { Load804(a.items, a.defaults); },
                                 [](A a) { Save804(a.items, a.defaults); },
                                 {.captions = SheetCaptions::PairsEveryColumn}},
                                {{805}, [](A a) { Load805(a.items, a.defaults); }, [](A a) { Save805(a.items); }},
                                {{807, 8071},
                                 [](A a) { Load807(a.mmc, a.index2, a.defaults); },
                                 [](A a) { Save807(a.mmc, a.index2); },
                                 {.groupList = true}},
                                {{808}, [](A a) { Load808(a.items, a.defaults); }, [](A a) { Save808(a.items); }},
                                {{809}, loadOneCode, saveOneCode},
                            });
    // The group number is not the sheet number rounded down: 820 to 829 and the sub-sheets 8201
    // and 8202 belong to 810 as well. 8201 has the same loader and saver as 820 and 8202 and
    // stands in a row of its own only for its hint.
    RegisterSheetTable(
        810, {
                 {{810}, [](A a) { Load810(a.index2, a.items); }, [](A a) { Save810(a.index2, a.items); }, {.groupList = true}},
                 {{811}, loadOneCode, saveOneCode, {.buttonsOff = PrintOff, .afterUpload = AfterUpload::Disconnect}},
                 {{812}, loadOneCode, saveOneCode, {.afterUpload = AfterUpload::Disconnect}},
                 {{816}, [](A a) { Load816(a.items, a.defaults); }, [](A a) { Save816(a.items); }, {.groupList = true}},
                 {{820, 8202}, load820, save820},
                 {{8201}, load820, save820, {.hint = 12585}},
                 {{821}, [](A a) { Load821(a.items); }, [](A a) { Save821(a.items); }},
                 {{822},
                  [](A a) { Load822(a.index1, a.items); },
                  [](A a) { Save822(a.items); },
                  {.findButton = true, .findIn = FindIn::Column2}},
                 {{823},
                  [](A a) { Load823(a.index2, a.items, a.defaults); },
                  [](A a) { Save823(a.index2, a.items); },
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1StepsFrom1}},
                 {{824},
                  [](A a) { Load824(a.index1, a.items); },
                  [](A a) { Save824(a.items); },
                  {.findButton = true, .findIn = FindIn::ShownColumns}},
                 {{825}, [](A a) { Load825(a.index1, a.items); }, [](A a) { Save825(a.index1, a.items); }},
                 {{826}, [](A) { Load826(); }, [](A) { Save826(); }},
                 {{829},
                  [](A a) { Load829(a.index2, a.items, a.defaults); },
                  [](A a) { Save829(a.index2, a.items, a.defaults); },
                  {.groupList = true, .hint = 12585}},
             });
    // Both groups get the same function; as it answers for 803 alone, it adds nothing for the
    // sheets of group 810.
    for (const qint16 group : {800, 810})
        TenantSelectorRules().Register(group, Tenants800);
    RegisterCountGrid807();
    mmc800::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc800::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(808, 819) + QList<qint16>{800, 801, 805, 806}, {.preview = 800, .file = 800});
    RegisterPrintRoute({802, 803, 804}, {.preview = 800, .file = 800, .rangeKeyColumn = 0});
    RegisterPrintRoute({807, 8071}, {.preview = 800, .file = 800, .selectsColumns = true});
    // All routes share preview 800, but the file writer changes at 820 and not at the border of
    // the two tables: 810, 811, 812 and 816 are in table 810 and still written by 800.
    RegisterPrintRoute({820, 824, 8201}, {.preview = 800, .file = 820, .rangeKeyColumn = 0});
    // 8202 is listed here and not beside 8201, so it has no key column for a print range.
    RegisterPrintRoute(SheetNumbers(825, 829) + QList<qint16>{821, 822, 823, 8202}, {.preview = 800, .file = 820});
}
