#include "mmc/850/Mmc850Group.h"

#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"

// 850, 851, 856 and 859 are views, never saved; 855, 857, 858 and 861 to 899 have no sheet of their
// own and are never saved either.
void RegisterMmc850Group()
{
    using namespace mmc850;
    using A = const SheetArgs &;
    // A view: nothing to save, cut, copy or paste.
    const SheetBehaviour view = {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff};
    QList<qint16> noSheet = {855, 857, 858};
    for (qint16 mmc = 861; mmc <= 899; ++mmc)
        noSheet.append(mmc);
    RegisterSheetTable(
        850, {
                 {{850}, [](A) { Load850(); }, {}, view},
                 {{851},
                  [](A) { Load851(); },
                  {},
                  {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff, .findButton = true, .findIn = FindIn::Column1StepsFrom0}},
                 {{852},
                  [](A a) { Load852(a.items); },
                  [](A a) { Save852(a.items); },
                  {.findButton = true, .findIn = FindIn::Column0}},
                 {{853},
                  [](A a) { Load853(a.index2, a.items); },
                  [](A a) { Save853(a.index2, a.items); },
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1}},
                 {{854}, [](A) { Load854(); }, [](A) { Save854(); }},
                 {{856}, [](A) { Load856(); }, {}, view},
                 {{859}, [](A) { Load859(); }, {}, view},
                 {{860}, [](A a) { Load860(a.items); }, [](A a) { Save860(a.items); }},
                 {{8511}, [](A a) { Load8511(a.items); }, [](A a) { Save8511(a.items); }},
                 {noSheet, {}, {}},
             });
    mmc850::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc850::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(853, 899) + QList<qint16>{850, 8511}, {.preview = 850, .file = 850});
    RegisterPrintRoute({851, 852}, {.preview = 850, .file = 850, .rangeKeyColumn = 0});
}
