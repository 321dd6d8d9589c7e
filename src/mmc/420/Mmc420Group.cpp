// The tables of MMC 420-499: each sheet named once with its loader and saver. 422 is a coded port
// sheet as the MMC 400 group builds them (item text 0 for a missing value, every data column coded).
#include "mmc/420/Mmc420Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/420/Cells420.h"
#include "sheet/dispatch/SaveSheet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/RuntimeError.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/window/SheetLayout.h"
#include "sheet/rules/values/ChoiceRule.h"

namespace {

// 425 and 4251: the captions of the pairs of columns after column 2, over merged fixed cells; 430: a
// caption over its column 0 too.
bool Captions420(grid::FlexGrid &g, qint16 mmc, dao::Recordset &rs)
{
    const int cols = g.Cols();
    const auto set = [&g](int r, int c, const QString &text) { SetCaption(g, r, c, text); };
    switch (mmc) {
    case 425:
    case 4251:
        runtime::SkipOnError([&] { g.SetMergeCells(grid::MergeFixedOnly); });
        runtime::SkipOnError([&] { g.SetMergeRow(0, true); });
        // Column 0 shows each pair's port: it carries its caption like the other columns.
        set(0, 0, SheetCaption(rs, 0));
        set(0, 1, SheetCaption(rs, 1));
        set(0, 2, SheetCaption(rs, 2));
        for (int c = g.FixedCols(); c < cols; ++c)
            set(0, c, SheetCaptionPair(rs, c, cols + c));
        return true;
    case 430: // its column 0 shows the port
        set(0, 0, SheetCaption(rs, 0));
        PairCaptionsAfterFixed(g, rs);
        return true;
    default: return false;
    }
}

} // namespace

// 423 and 438 to 499: no sheet; 432 is a view, never saved.
void RegisterMmc420Group()
{
    using namespace mmc420;
    using A = const SheetArgs &;
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    const SheetArgsProc loadCards = [](A a) { LoadCards(a.mmc, a.items); };
    const SheetArgsProc saveCards = [](A a) { SaveCards(a.mmc, a.items); };
    const SheetArgsProc loadMembers = [](A a) { LoadMembers(a.mmc, a.index1, a.index2, a.items, a.defaults); };
    const SheetArgsProc saveMembers = [](A a) { SaveMembers(a.mmc, a.index1, a.index2, a.items, a.defaults); };
    // The cells of a sheet, as one map of the sheet's table.
    const auto cellsOf = [](const QList<fieldcells::Cell> &(*cells)()) {
        return [cells](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{{mmc, cells()}}; };
    };
    const auto codedCells = [](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{*mmc400::CodedSheetOf(mmc)}; };
    const auto settingsCells = [](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{SettingsCells(mmc)}; };
    // 426's member kinds and the two settings of an entry of 426 or 4261.
    const auto entryCells = [](qint16 mmc, qint16) {
        return QList<fieldcells::SheetMap>{
            {mmc, (mmc == 426 ? MemberKinds426() : QList<fieldcells::Cell>()) + EntrySettings(mmc)}};
    };
    RegisterSheetTable(
        420, {
                 {{420},
                  [](A a) { Load420(a.index1, a.items, a.defaults); },
                  [](A a) { Save420(a.index1, a.items, a.defaults); },
                  {.cells = cellsOf(TenantCells420)}},
                 {{421}, [](A a) { Load421(a.index1, a.items, a.defaults); }, [](A) { Save421(); }, rowsByColumn1},
                 {{422},
                  [](A a) { mmc400::LoadCodedPortRows(*mmc400::CodedSheetOf(422), a.index1, a.items, a.defaults); },
                  [](A a) { mmc400::SaveCodedPortRows(*mmc400::CodedSheetOf(422), a.items, a.defaults); },
                  {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1, .cells = codedCells}},
                 {{424}, loadCards, saveCards, {.buttonsOff = PrintOff, .findButton = true, .findIn = FindIn::Column1}},
                 {{429}, loadCards, saveCards, {.findButton = true, .findIn = FindIn::Column1}},
                 {{425, 4251},
                  [](A a) { LoadPairSettings(a.mmc, a.index1, a.items, a.defaults); },
                  [](A a) { SavePairSettings(a.mmc, a.items, a.defaults); },
                  {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1, .cells = settingsCells}},
                 {{426},
                  loadMembers,
                  saveMembers,
                  {.sortKeyColumn = 1, .groupList = true, .findButton = true, .findIn = FindIn::Column1, .cells = entryCells}},
                 {{4261}, loadMembers, saveMembers, {.groupList = true, .cells = entryCells}},
                 {{427},
                  [](A a) { Load427(a.index1, a.items); },
                  [](A a) { Save427(a.items); },
                  {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1, .uploadTables = {427, 724, 9991}}},
                 {{428}, [](A a) { Load428(a.index1); }, [](A a) { Save428(a.index1); }, rowsByColumn1},
             });
    RegisterSheetTable(
        430,
        {
            {{430},
             [](A a) { Load430(a.index1, a.items, a.defaults); },
             [](A a) { Save430(a.items, a.defaults); },
             {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1, .cells = settingsCells}},
            {{431}, loadCards, saveCards},
            {{432}, [](A a) { Load432(a.items); }, {}, {.sortKeyColumn = 0, .buttonsOff = SaveOff | CutOff | CopyOff | PasteOff}},
            {{4331},
             [](A a) { Load4331(a.index2, a.items); },
             [](A a) { Save4331(a.index2, a.items); },
             {.groupList = true, .findButton = true, .findIn = FindIn::Column0}},
            {{434}, [](A a) { Load434(a.index1, a.items, a.defaults); }, [](A) { Save434(); }, {.sortKeyColumn = 1}},
            {{435}, [](A a) { Load435(a.index1, a.items); }, [](A a) { Save435(a.items); }, {.sortKeyColumn = 1}},
            {{436},
             [](A a) { Load436(a.index1, a.items, a.defaults); },
             [](A a) { Save436(a.items, a.defaults); },
             {.sortKeyColumn = 1, .cells = codedCells}},
            {{437}, [](A a) { Load437(a.index1); }, [](A) { Save437(); }, {.sortKeyColumn = 1}},
        });
    RegisterChoiceRule({420, 422, 424, 425, 4251, 426, 4261, 427, 429, 430, 431, 4331, 435, 436});
    mmc420::RegisterStationChecks();
    for (const qint16 group : {420, 430})
        CaptionRules().Register(group, Captions420);
    mmc420::RegisterAfterEditRules();
    RegisterSheetEvents();
    mmc420::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(420, 431) + SheetNumbers(434, 499) + QList<qint16>{4251, 4261},
                       {.preview = 400, .file = 420});
    RegisterPrintRoute({432}, {.preview = 400, .file = 420, .rangeKeyColumn = 0});
    RegisterPrintRoute({4331}, {.preview = 850, .file = 900});
}
