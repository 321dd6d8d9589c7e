/*
 * Connects the sheet numbers with their loaders, savers, edit rules, events and print routes, and
 * holds small helpers the sheets share. Registration only hands over functions and settings; no
 * sheet is read or written while it runs. The helpers turn ports into group numbers and word the
 * place a message refers to.
 */
#include "mmc/600/Mmc600Group.h"

#include "mmc/610/Mmc610Group.h"
#include "mmc/common/GroupCells.h"
#include "mmc/common/TenantCells.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

// 602 and the numbers without a sheet load and save nothing.
void RegisterMmc600Group()
{
    using namespace mmc600;
    using A = const SheetArgs &;
    // One column per group: the columns Find searches by their captions.
    const SheetBehaviour byColumns = {
        .emptySheet = EmptySheetRule::ByColumns, .fixedRowHeightMin = 0, .findButton = true, .findIn = FindIn::ColumnCaptions};
    // Loaders and savers take different arguments, so each lambda picks what its function needs
    // from SheetArgs. Some functions serve two sheets: 608 loads with 606's loader but saves with
    // 609's saver, and a.mmc tells them which sheet is meant. A change to Load606 or Save608
    // therefore has to suit both.
    RegisterSheetTable(
        600, {
                 {{600}, [](A a) { Load600(a.index1); }, [](A a) { Save600(a.index1); }},
                 {{601}, [](A a) { Load601(a.index1, a.items, a.defaults); }, [](A a) { Save601(a.index1, a.items); }, byColumns},
                 {{603}, [](A a) { Load603(a.index1, a.items); }, [](A a) { Save603(a.index1, a.items); }, byColumns},
                 {{604},
                  [](A a) { Load604(a.index1); },
                  [](A a) { Save604(a.index1); },
                  {.findButton = true, .findIn = FindIn::ShownColumnsRow1}},
                 {{605}, [](A a) { Load605(a.index1); }, [](A a) { Save605(a.index1); }},
                 {{606},
                  [](A a) { Load606(a.mmc, a.index1); },
                  [](A a) { Save606(a.index1); },
                  {.sortKeyColumn = 1,
                   .portRows = PortRowsDeviceColumn,
                   .groupList = true,
                   .groupIndexIsText = true,
                   .buttonsOff = CutOff | CopyOff | PasteOff,
                   .findButton = true,
                   .findIn = FindIn::Column1}},
                 {{607},
                  [](A a) { Load607(a.index1, a.items, a.defaults); },
                  [](A a) { Save607(a.index1, a.items); },
                  {.sortKeyColumn = 1, .captions = SheetCaptions::TwoRows, .findButton = true, .findIn = FindIn::Column1}},
                 {{608},
                  [](A a) { Load606(a.mmc, a.index1); },
                  [](A a) { Save608(a.mmc); },
                  {.sortKeyColumn = 1, .buttonsOff = CutOff | CopyOff | PasteOff, .findButton = true, .findIn = FindIn::Column1}},
                 {{609},
                  [](A a) { Load609(a.index1); },
                  [](A a) { Save608(a.mmc); },
                  {.sortKeyColumn = 1, .buttonsOff = CutOff | CopyOff | PasteOff, .findButton = true, .findIn = FindIn::Column1}},
                 {{6000}, [](A a) { Load6000(a.items, a.defaults); }, [](A a) { Save6000(a.items); }},
                 {{6011}, [](A a) { Load6011(a.index1, a.items); }, [](A a) { Save6011(a.index1, a.items); }},
                 {{6031}, [](A a) { Load6031(a.index1, a.items); }, [](A a) { Save6031(a.index1, a.items); }},
             });
    RegisterStationGroups(StationGroups);
    // MMC 610 and up are registered from here, so a caller needs only this one call.
    RegisterMmc610Group();
    mmc600::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc600::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(606, 609) + QList<qint16>{600, 602, 6000}, {.preview = 600, .file = 600});
    // These sheets share preview and file writer 600 with the route above; only the print range
    // differs, going by columns.
    RegisterPrintRoute({601, 603, 604, 605, 6011, 6031}, {.preview = 600, .file = 600, .selectsColumns = true});
}

namespace mmc600 {

// A base of 0 becomes nothing, so a caller cannot mistake it for a real port to count from.
std::optional<qint16> Mmc603PortBase()
{
    const qint16 base = BlockBPortBase();
    if (base == 0)
        return std::nullopt;
    return base;
}

// With base 500, port 500 gives group 0, port 755 gives 255, and 499 or 756 give nothing. The base
// and lower bound are tested first, so the subtraction cannot overflow. Saving 607 uses this to
// turn a station's port back into the group number it stores.
std::optional<qint16> GroupOfPort(qint32 port, qint32 base)
{
    if (base <= 0 || port < base || port - base > 255)
        return std::nullopt;
    return qint16(port - base);
}

// The detail text, from the language table or the fallback, needs a %1 for the argument; without
// it QString::arg drops the value and logs a warning.
QString Where(qint16 mmc, qint16 detailText, const char *fallback, const QString &arg)
{
    return tenantcells::Where(mmc, GetLangTextOr(detailText, fallback).arg(arg));
}

// The group comes as text, so a sheet can name it as the user sees it: 607 passes the station in
// column 1, not the group number in column 0.
QString GroupWhere(qint16 mmc, const QString &group)
{
    constexpr qint16 TextGroupWhere = 11455; // group %1
    return Where(mmc, TextGroupWhere, "group %1", group);
}

void Set(grid::FlexGrid &g, int row, int col, const QString &text)
{
    // Each cell is a step of its own, so one failing write does not stop the cells after it.
    LoadStep([&] { g.SetTextMatrix(row, col, text); });
}

} // namespace mmc600
