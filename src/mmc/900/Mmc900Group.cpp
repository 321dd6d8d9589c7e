#include "mmc/900/Mmc900Group.h"

#include "mmc/900/CardPortGrid.h"
#include "mmc/900/CardSlotRules.h"
#include "mmc/900/CardTables.h"
#include "mmc/900/CardView.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/selectors/GroupLists.h"
#include "sheet/window/SheetLayout.h"
#include "shell/main/MainHooks.h"

namespace {

// The range label of column 6 + k of the MMC 997 sheet: "00 ~ 0F" for k = 0 ... "F0 ~ FF" for k = 15.
QString Mmc997RangeLabel(int k)
{
    const auto hex2 = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return hex2(16 * k) + QStringLiteral(" ~ ") + hex2(16 * k + 15);
}

// 997: two caption rows, the second naming the code range of each of its columns 6 to 21.
bool Captions900(grid::FlexGrid &g, qint16 mmc, dao::Recordset &rs)
{
    if (mmc != 997)
        return false;
    TwoCaptionRows(g, rs);
    for (int k = 0; k <= 15; ++k)
        SetCaption(g, 1, 6 + k, Mmc997RangeLabel(k));
    return true;
}

} // namespace

// A number without a sheet of its own: the grid stays as laid out. 990 is a dump, never saved. 845 is
// drawn, loaded and saved as one of its sub-sheets 8450 and 8451 (group 840): nothing is loaded or
// saved by its own number, and its Save stays on.
void RegisterMmc900Group()
{
    using namespace mmc900;
    using A = const SheetArgs &;
    RegisterSheetTable(
        900, {
                 {{845}, {}, [](A) {}, {.drawnAs = {8450, 8451}, .hint = 12585}},
                 {{902}, [](A) { Load902(); }, [](A) { Save902(); }},
                 {{990}, [](A) { Load990(); }, {}, {.buttonsOff = SaveOff | CutOff | CopyOff | PasteOff}},
                 {{997}, [](A a) { Load997(a.index2, a.items); }, [](A a) { Save997(a.index2, a.items); }, {.groupList = true}},
                 {{999},
                  [](A a) { Load999(a.index2, a.items); },
                  [](A a) { Save999(a.index2, a.items); },
                  {.groupList = true, .uploadTables = {999, 9991}}},
             });
    // The card configuration sheet: its slot edits, its port grid, and the card tables its list
    // loads. A failure of that load is told by the sheet's load, which it fails; what the copies then
    // hold is what the sheet's Save compares with.
    CaptionRules().Register(900, Captions900);
    cards::RegisterCardSlotRules();
    cards::RegisterCardPortGrid();
    GroupListHooks().LoadSlotPortTables = [](frmChild &sheet, int family) {
        runtime::SkipOnError([&] { cards::LoadSlotPortTables(family); });
        cards::RememberCardCopies(sheet);
    };
    Services().ShowCardView = [] { cards::ShowCardView(); };
    mmc900::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc900::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute({845}, {.preview = 830, .file = 840});
    RegisterPrintRoute(SheetNumbers(900, 996) + QList<qint16>{998, 3121, 9991}, {.preview = 850, .file = 900});
    RegisterPrintRoute({997, 999}, {.preview = 850, .file = 900, .rangeKeyColumn = 0});
}
