/*
 * Ties each sheet number to its loader, saver, selector and Find behaviour, and print route, and
 * has the group's edit, event and cell rules registered along with them. Small adapters unpack the
 * dispatcher's SheetArgs into the parameters each loader and saver takes. The functions at the end
 * serve the mask sheets: they tell from the active sheet's group selector whether one entry or all
 * are meant, and turn a cell's text into a bit. They read the selector at the time of the call, so
 * the mask sheet has to be the active one then.
 */
#include "mmc/300/Mmc300Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetWindow.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QComboBox>

// 307, 311, 313, 315, 3121 and 322 to 399: nothing of their own.
void RegisterMmc300Group()
{
    using namespace mmc300;
    using A = const SheetArgs &;
    // A group list; Find searches column 0.
    const SheetBehaviour portMasks = {.groupList = true, .findButton = true, .findIn = FindIn::Column0};
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    const SheetArgsProc loadStationMasks = [](A a) { LoadStationMasks(a.mmc, a.index1, a.index2, a.items); };
    const SheetArgsProc saveStationMasks = [](A a) { SaveStationMasks(a.mmc, a.index1, a.index2, a.items); };
    const SheetArgsProc loadPorts = [](A a) { LoadPortSheet(a.mmc, a.index1, a.items, a.defaults); };
    const SheetArgsProc savePorts = [](A a) { SavePortSheet(a.mmc, a.index1, a.items, a.defaults); };
    // The port masks take no index1, since their records are keyed by port number alone: entry 5
    // of sheet 3041 loads port_no 5 of table 3041.
    const SheetArgsProc loadPortMasks = [](A a) { LoadPortMasks(a.mmc, a.index2, a.items); };
    const SheetArgsProc savePortMasks = [](A a) { SavePortMasks(a.mmc, a.index2, a.items); };
    RegisterSheetTable(
        300, {
                 {{300},
                  loadPorts,
                  savePorts,
                  {.sortKeyColumn = 1, .captions = SheetCaptions::TwoPerColumn, .findButton = true, .findIn = FindIn::Column1}},
                 {{301, 302, 305, 306, 308, 309, 408}, loadPorts, savePorts, rowsByColumn1},
                 {{303},
                  [](A a) { Load303(a.index1); },
                  [](A a) { Save303(a.index1); },
                  {.portRows = PortRowsBlankOnSheet, .findButton = true, .findIn = FindIn::Column0}},
                 {{304, 314},
                  loadStationMasks,
                  saveStationMasks,
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1}},
                 {{433}, loadStationMasks, saveStationMasks, {.sortKeyColumn = 1, .groupList = true}},
                 {{3041}, loadPortMasks, savePortMasks, portMasks},
             });
    // 3141 shares its loader and saver with 3041 of the table above; the sheet number passed along
    // selects the table and the mask layout.
    RegisterSheetTable(310, {
                                {{310, 312, 316, 317, 318, 319, 320}, loadPorts, savePorts, rowsByColumn1},
                                {{321}, [](A a) { Load321(a.index1); }, [](A a) { Save321(a.index1); }, rowsByColumn1},
                                {{3141}, loadPortMasks, savePortMasks, portMasks},
                            });
    mmc300::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc300::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(304, 309) + QList<qint16>{300, 301, 302}, {.preview = 300, .file = 300});
    RegisterPrintRoute({303}, {.preview = 300, .file = 300, .rangeKeyColumn = 0});
    // The range also covers numbers without a sheet entry above, such as 322. 3141 lies outside it
    // and needs its own route.
    RegisterPrintRoute(SheetNumbers(310, 399), {.preview = 300, .file = 310});
    RegisterPrintRoute({408}, {.preview = 400, .file = 400});
    RegisterPrintRoute({433}, {.preview = 300, .file = 420});
    RegisterPrintRoute({3041}, {.preview = 300, .file = 900, .rangeKeyColumn = 0});
    // 3141 (a port's bits) previews what its sheet shows beside the sheets of its range.
    RegisterPrintRoute({3141}, {.preview = 300, .file = 900});
}

namespace mmc300 {

namespace {
constexpr qint16 TextAll = 8612;
} // namespace

// Without an active sheet, or with an index outside the selector, the result is an empty string.
// With 301 entries, index 300 is the last one that gives a text.
QString GroupEntry(qint16 index2)
{
    frmChild *sheet = ActiveSheet();
    if (!sheet || index2 < 0 || index2 >= sheet->cboGroup->count())
        return QString();
    return runtime::Trim(sheet->cboGroup->itemText(index2));
}

// The entry is recognised by its text and not by its position, so the selector has to be filled
// with this same language text. Otherwise a save meant for all port numbers would go to the single
// number index2.
bool IsAllEntry(qint16 index2)
{
    return GroupEntry(index2) == runtime::Trim(GetLangText(TextAll));
}

std::optional<int> BitOfCell(dao::Recordset &items, const QString &cell, const QString &where)
{
    const QString text = runtime::Trim(cell);
    // An emptied cell counts as a clear bit, so it has to be caught before the item check could
    // refuse it.
    if (text.isEmpty())
        return 0;
    // This check has to come before the code is read: the last line turns every code other than 1
    // into 0, so an unknown text would otherwise be saved as a bit. The empty result lets
    // SavePortMasks tell a refusal from a clear bit.
    if (!portsheet::IsItemText(items, text)) {
        tenantcells::RefuseChoice(text, where);
        return std::nullopt;
    }
    return GetItemCode(items, text) == 1 ? 1 : 0;
}

} // namespace mmc300
