/*
 * Registers the group with the sheet framework in one call: a table that ties sheet numbers to
 * their load, save and behaviour, then the after-edit rules, sheet events, cell rules and print
 * routes. Nothing is loaded or saved here; the table holds procedures that are run later with the
 * arguments of the sheet in hand. Related sheets share procedures and are told apart by the number
 * in a.mmc.
 */
#include "mmc/100/Mmc100Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 106 and 107: no sheet of their own; 108, 1081 and 1082 are views, never saved.
void RegisterMmc100Group()
{
    using namespace mmc100;
    using A = const SheetArgs &;
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    // Shared by 1021, 1022 and 1031, whose numbers reach Load1021 through a.mmc; all three need
    // the defaults on save as well as on load.
    const SheetArgsProc load1021 = [](A a) { Load1021(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc save1021 = [](A a) { Save1021(a.mmc, a.index1, a.items, a.defaults); };
    // A port sheet whose cells are the map `cells` gives for its MMC, its rows sorted by column 1.
    const auto rowsWithCells = [&](fieldcells::SheetMap (*cells)(qint16 mmc)) {
        // A copy, so that adding cells for one sheet leaves rowsByColumn1 as it is for 102, 103
        // and 104.
        SheetBehaviour b = rowsByColumn1;
        // Captures the function pointer by value, because the behaviour outlives this call. The
        // map is fetched anew each time the cells are asked for.
        b.cells = [cells](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{cells(mmc)}; };
        return b;
    };
    // Has no captures, so that it converts to the plain function pointer rowsWithCells takes. The
    // dereference relies on Cells1021 having a map for each number sent here: 1021, 1022 and 1031.
    const auto cells1021 = [](qint16 mmc) { return *Cells1021(mmc); };
    // The sheets that share load1021 differ in behaviour: 1021 is sorted and has Find, 1031 is
    // only sorted and 1022 is neither, so the last two set their cells directly instead of using
    // rowsWithCells.
    RegisterSheetTable(
        100, {
                 {{100},
                  [](A a) { Load100(a.mmc, a.index1, a.items); },
                  [](A a) { Save100(a.mmc, a.index1, a.items); },
                  rowsWithCells([](qint16) { return Cells100(); })},
                 {{101},
                  [](A a) { Load101(a.mmc, a.index1); },
                  [](A a) { Save101(a.mmc, a.index1); },
                  {.sortKeyColumn = 1, .buttonsOff = PrintOff, .findButton = true, .findIn = FindIn::Column1}},
                 {{102},
                  [](A a) { Load102(a.mmc, a.index1, a.items); },
                  [](A a) { Save102(a.mmc, a.index1, a.items); },
                  rowsByColumn1},
                 {{103, 104},
                  [](A a) { Load103(a.mmc, a.index1, a.items); },
                  [](A a) { Save103(a.mmc, a.index1, a.items); },
                  rowsByColumn1},
                 {{105},
                  [](A a) { Load105(a.mmc, a.index1, a.index2); },
                  [](A a) { Save105(a.mmc, a.index1, a.index2); },
                  {.groupList = true}},
                 {{108},
                  [](A a) { Load108(a.mmc, a.index1, a.items); },
                  {},
                  {.sortKeyColumn = 0,
                   .buttonsOff = SaveOff | CutOff | CopyOff | PasteOff,
                   .findButton = true,
                   .findIn = FindIn::Column1,
                   .print = SheetPrint::Workbook}},
                 {{109},
                  [](A a) { Load109(a.mmc, a.index1, a.items, a.defaults); },
                  [](A a) { Save109(a.mmc, a.index1, a.items); },
                  rowsWithCells([](qint16) { return Cells109(); })},
                 {{1021}, load1021, save1021, rowsWithCells(cells1021)},
                 {{1031},
                  load1021,
                  save1021,
                  {.sortKeyColumn = 1, .cells = [=](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{cells1021(mmc)}; }}},
                 {{1022},
                  load1021,
                  save1021,
                  {.cells = [=](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{cells1021(mmc)}; }}},
                 {{1081},
                  [](A a) { Load1081(a.mmc, a.index1, a.items); },
                  {},
                  {.sortKeyColumn = 0,
                   .groupList = true,
                   .buttonsOff = CutOff | CopyOff | PasteOff,
                   .findButton = true,
                   .findIn = FindIn::Column1,
                   .print = SheetPrint::Workbook}},
                 {{1082}, [](A a) { Load1082(a.mmc, a.index1, a.items); }, {}, {.buttonsOff = CutOff | CopyOff | PasteOff}},
             });
    mmc100::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc100::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(100, 104) + SheetNumbers(106, 109) + QList<qint16>{1021, 1022, 1031},
                       {.preview = 100, .file = 100});
    // Kept out of the list above because its print range goes by column 0.
    RegisterPrintRoute({105}, {.preview = 100, .file = 100, .rangeKeyColumn = 0});
    RegisterPrintRoute({1081}, {.preview = 850, .file = 900});
    // 1082 is the "STN Group" view of the 1081 window: its Print shows the preview of what it shows.
    RegisterPrintRoute({1082}, {.preview = 100, .file = 900});
}
