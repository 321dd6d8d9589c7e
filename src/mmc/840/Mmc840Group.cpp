#include "mmc/840/Mmc840Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 842 to 845: no sheet of their own (845 is drawn as 8450 or 8451).
void RegisterMmc840Group()
{
    using namespace mmc840;
    using A = const SheetArgs &;
    using Maps = QList<fieldcells::SheetMap>;
    // The cells of the sheet's one map, whatever the view.
    const auto cellsOf = [](fieldcells::SheetMap (*cells)()) { return [cells](qint16, qint16) { return Maps{cells()}; }; };
    // 847: a map for each entry (column 1 to 8).
    const auto entries847 = [](qint16, qint16) {
        Maps maps;
        for (int entry = 1; entry <= 8; ++entry)
            maps << Cells847(entry);
        return maps;
    };
    RegisterSheetTable(
        840,
        {
            {{840},
             [](A a) { Load840(a.mmc, a.index1, a.items); },
             [](A a) { Save840(a.items); },
             {.sortKeyColumn = 1, .hint = 12585, .findButton = true, .findIn = FindIn::Column1, .cells = cellsOf(Cells840)}},
            {{841}, [](A a) { Load841(a.items); }, [](A a) { Save841(a.items); }, {.hint = 12585}},
            {{8450, 8451},
             [](A a) { Load845(a.index2, a.items); },
             [](A a) { Save845(a.index2, a.items); },
             {.groupList = true,
              .cells =
                  [](qint16, qint16 unit) {
                      // Both sub-sheets show records of table 845.
                      fieldcells::SheetMap map = Cells845(unit);
                      map.mmc = 845;
                      return Maps{map};
                  }}},
            {{846},
             [](A a) { Load846(a.mmc, a.index1, a.items); },
             [](A a) { Save846(a.items); },
             {.findButton = true, .findIn = FindIn::Column1, .cells = cellsOf(Cells846)}},
            {{847}, [](A a) { Load847(a.items); }, [](A a) { Save847(a.items); }, {.groupList = true, .cells = entries847}},
            {{848}, [](A a) { Load848(a.items); }, [](A a) { Save848(a.items); }, {.hint = 12585, .cells = cellsOf(Cells848)}},
            {{849},
             [](A a) { Load849(a.mmc, a.index1, a.items); },
             [](A a) { Save849(a.items); },
             {.portRows = PortRowsZubFirst, .captions = SheetCaptions::TwoPerColumn, .cells = cellsOf(Cells849)}},
            {{8480},
             [](A a) { Load8480(a.index2, a.items); },
             [](A a) { Save8480(a.index2, a.items); },
             {.groupList = true, .hint = 12585, .cells = [](qint16, qint16 list) { return Maps{Cells8480(list)}; }}},
        });
    mmc840::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc840::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(840, 844) + QList<qint16>{846, 847, 849}, {.preview = 830, .file = 840});
    RegisterPrintRoute({848, 8480}, {.preview = 830, .file = 840, .rangeKeyColumn = 0});
    RegisterPrintRoute({8450, 8451}, {.preview = 850, .file = 900});
}
