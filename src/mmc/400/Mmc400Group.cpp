// The dispatch of MMC 400-419 and the coded port sheets: 400, 401/402, 403, 410, 412/414, 413, 415 and
// 417/418 are port-row loads and saves (PortRows.h) that differ only in their table, their cells
// (CodedSheetOf: data columns, text for a missing value, field order), and their header and column
// rules; a column the sheet's layout lacks (403 and 410 on models 17 to 29) is neither loaded nor saved:
//
//   MMC       data columns     missing value          rules
//   400       2-9              the column's default   column 6 hidden on models 17-29; column 9 from
//                                                     version 2.06 on models below 30 but the even 2-16
//   401, 402  2 only           item text 0
//   403       2-7              item text 0            day/night header on models 17-29
//   410       2-7              item text 0            day/night header on models 17-29; on models 17
//                                                     and 18 field 1 packs columns 2 and 3 as bits
//                                                     (Choice cells, saved together)
//   413       2-5              the column's default
//   412, 414  2 only           item text 0
//   415       2 only           item text 1
//   417, 418  2 and 3          item text 0            column 2 is field 2, column 3 field 1
#include "mmc/400/Mmc400Group.h"

#include "mmc/400/PortRows.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/PrintRoutes.h"
#include "sheet/rules/values/ChoiceRule.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <algorithm>

namespace mmc400 {

namespace {

using fieldcells::Cell;
using fieldcells::Fill;

// A coded cell in grid column `col` showing field `field`: the item text of its code (from 0), Null or
// 255 not set (showing `notSet`), an emptied cell storing 0.
Cell Coded400(int col, int field, Fill notSet)
{
    Cell cell = fieldcells::CodeCell(col, field, 0, 0, fieldcells::NotSet::Byte, Fill::Value(0));
    cell.shown = std::move(notSet);
    return cell;
}

// Coded cells in grid columns 2 to `lastCol`, column c showing field c - 1; a field not set shows the
// MMC's default text of the column, or the item text of `notSetCode`.
enum class NotSetShows { ColumnDefault, ItemText };
fieldcells::SheetMap CodedColumns(qint16 mmc, int lastCol, NotSetShows shows, qint16 notSetCode = 0)
{
    fieldcells::SheetMap sheet{mmc, {}};
    for (int col = 2; col <= lastCol; ++col) {
        const bool columnDefault = shows == NotSetShows::ColumnDefault;
        sheet.cells << Coded400(col, col - 1, columnDefault ? Fill::DefaultOf(col) : Fill::ItemOf(notSetCode));
    }
    return sheet;
}

// 410: columns 2 to 7 show fields 1 to 6, but on models 17 and 18, where field 1 alone packs the
// settings of columns 2 and 3 as bits (column c the bit of value c - 1; a value above 3 reads as both
// clear): each shows the item text of code 1 when its bit is set, of code 0 when it is clear.
fieldcells::SheetMap Sheet410()
{
    constexpr fieldcells::Models packed = fieldcells::ModelRange(17, 18);
    fieldcells::SheetMap sheet = CodedColumns(410, 7, NotSetShows::ItemText);
    for (Cell &cell : sheet.cells)
        cell.models &= ~packed;
    for (int col : {2, 3}) {
        Cell cell = Coded400(col, 1, Fill::ItemOf(0));
        cell.kind = fieldcells::Kind::Choice;
        cell.models = packed;
        sheet.cells << cell;
    }
    return sheet;
}

// 417 and 418: column 2 shows field 2, column 3 field 1.
fieldcells::SheetMap Swapped417(qint16 mmc)
{
    return {mmc, {Coded400(2, 2, Fill::ItemOf(0)), Coded400(3, 1, Fill::ItemOf(0))}};
}

} // namespace

const fieldcells::SheetMap *CodedSheetOf(qint16 mmc)
{
    using enum NotSetShows;
    static const QList<fieldcells::SheetMap> sheets = {
        CodedColumns(400, 9, ColumnDefault),
        CodedColumns(401, 2, ItemText),
        CodedColumns(402, 2, ItemText),
        CodedColumns(403, 7, ItemText),
        Sheet410(),
        CodedColumns(412, 2, ItemText),
        CodedColumns(413, 5, ColumnDefault),
        CodedColumns(414, 2, ItemText),
        CodedColumns(415, 2, ItemText, 1),
        Swapped417(417),
        Swapped417(418),
        CodedColumns(422, 9, ItemText),
        CodedColumns(436, 8, ItemText),
    };
    for (const fieldcells::SheetMap &sheet : sheets)
        if (sheet.mmc == mmc)
            return &sheet;
    return nullptr;
}

bool Hides400Column(int col)
{
    if (col == 6)
        return SystemModel >= 17 && SystemModel <= 29;
    if (col == 9) {
        const bool evenSmallModel = SystemModel >= 2 && SystemModel <= 16 && SystemModel % 2 == 0;
        return ActiveVersion >= 206 && SystemModel < 30 && !evenSmallModel;
    }
    return false;
}

namespace {

bool PackedModel()
{
    return SystemModel == 17 || SystemModel == 18;
}

void Mmc400ColumnRules(grid::FlexGrid &g)
{
    for (int col : {6, 9})
        if (Hides400Column(col))
            LoadStep([&] { g.SetColWidth(col, 0); });
}

// ------------------------------------------------------------------ 410 on models 17 and 18
// The cells of field 1 (Sheet410) are saved together: the field holds the bit of each cell showing the
// item text of code 1; an empty cell is clear. An unchanged row keeps the field as it is.
void Save410Packed(dao::Recordset &items)
{
    const grid::FlexGrid *sheet = portsheet::SheetGrid();
    if (!sheet || sheet->Cols() < 4)
        return;
    portsheet::SaveSheetRows(410, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        QList<const Cell *> cells;
        for (const Cell &cell : CodedSheetOf(410)->cells)
            if (cell.kind == fieldcells::Kind::Choice && fieldcells::Applies(cell))
                cells << &cell;
        if (cells.isEmpty() || std::all_of(cells.begin(), cells.end(),
                                           [&](const Cell *cell) { return portsheet::KeepsStoredValue(g, row, cell->at); }))
            return;
        qint16 value = 0;
        for (const Cell *cell : cells) {
            if (runtime::Trim(g.TextMatrix(row, cell->at)).isEmpty())
                continue;
            const std::optional<qint16> code = ChoiceCode(410, items, g, row, cell->at, cell->base);
            if (!code)
                return;
            if (*code == 1)
                value |= PackedBitOf(*cell);
        }
        records::SetField(record, cells.first()->field, value);
    });
}

} // namespace
} // namespace mmc400

// 408 is served with the MMC 300 group; 409 is a view, never saved.
void RegisterMmc400Group()
{
    using namespace mmc400;
    using A = const SheetArgs &;
    // Rows sorted by column 1, which Find searches.
    const SheetBehaviour rowsByColumn1 = {.sortKeyColumn = 1, .findButton = true, .findIn = FindIn::Column1};
    // The cells of a coded port sheet; the same with its rows sorted by column 1.
    const auto codedCells = [](qint16 mmc, qint16) { return QList<fieldcells::SheetMap>{*CodedSheetOf(mmc)}; };
    SheetBehaviour codedRows = rowsByColumn1;
    codedRows.cells = codedCells;
    const SheetArgsProc loadCoded = [](A a) { LoadCodedPortRows(*CodedSheetOf(a.mmc), a.index1, a.items, a.defaults); };
    const SheetArgsProc saveCoded = [](A a) { SaveCodedPortRows(*CodedSheetOf(a.mmc), a.items, a.defaults); };
    RegisterSheetTable(400, {
                                {{400},
                                 [](A a) {
                                     LoadCodedPortRows(*CodedSheetOf(a.mmc), a.index1, a.items, a.defaults);
                                     if (grid::FlexGrid *g = portsheet::SheetGrid())
                                         Mmc400ColumnRules(*g);
                                 },
                                 saveCoded,
                                 {.sortKeyColumn = 1,
                                  .captions = SheetCaptions::TwoPerColumn,
                                  .findButton = true,
                                  .findIn = FindIn::Column1,
                                  .cells = codedCells}},
                                {{401, 402}, loadCoded, saveCoded, codedRows},
                                {{403},
                                 [](A a) {
                                     LoadCodedPortRows(*CodedSheetOf(a.mmc), a.index1, a.items, a.defaults);
                                     if (grid::FlexGrid *g = portsheet::SheetGrid())
                                         portsheet::DayNightHeader(*g, 2);
                                 },
                                 saveCoded,
                                 codedRows},
                                {{404, 405}, [](A a) { Load404(a.mmc, a.index1); }, [](A a) { Save404(a.mmc); }, rowsByColumn1},
                                {{406}, [](A a) { Load406(a.index1); }, [](A) { Save406(); }, rowsByColumn1},
                                {{407},
                                 [](A a) { Load407(a.items); },
                                 [](A a) { Save407(a.items); },
                                 {.sortKeyColumn = 1, .buttonsOff = PrintOff, .findButton = true, .findIn = FindIn::Column1}},
                                {{409},
                                 [](A a) { Load409(a.items); },
                                 {},
                                 {.sortKeyColumn = 0,
                                  .buttonsOff = SaveOff | CutOff | CopyOff | PasteOff,
                                  .findButton = true,
                                  .findIn = FindIn::Column1,
                                  .print = SheetPrint::Workbook}},
                            });
    RegisterSheetTable(410,
                       {
                           {{410},
                            [](A a) {
                                LoadCodedPortRows(*CodedSheetOf(410), a.index1, a.items, a.defaults);
                                if (grid::FlexGrid *g = portsheet::SheetGrid())
                                    portsheet::DayNightHeader(*g, 2);
                            },
                            [](A a) {
                                if (PackedModel())
                                    Save410Packed(a.items);
                                else
                                    SaveCodedPortRows(*CodedSheetOf(410), a.items, a.defaults);
                            },
                            codedRows},
                           {{411},
                            [](A a) { Load411(a.index1, a.items, a.defaults); },
                            [](A a) { Save411(a.items, a.defaults); },
                            {.sortKeyColumn = 1,
                             .findButton = true,
                             .findIn = FindIn::Column1,
                             .cells = [](qint16, qint16) { return QList<fieldcells::SheetMap>{Cells411()}; }}},
                           {{412, 414, 418}, loadCoded, saveCoded, codedRows},
                           {{413, 415},
                            loadCoded,
                            saveCoded,
                            {.sortKeyColumn = 1,
                             .captions = SheetCaptions::PairsAfterFixed,
                             .findButton = true,
                             .findIn = FindIn::Column1,
                             .cells = codedCells}},
                           {{417}, loadCoded, saveCoded, {.findButton = true, .findIn = FindIn::Column1, .cells = codedCells}},
                           {{416},
                            [](A a) { Load416(a.index1, a.items, a.defaults); },
                            [](A a) { Save416(a.items, a.defaults); },
                            {.sortKeyColumn = 1,
                             .findButton = true,
                             .findIn = FindIn::Column1,
                             .cells = [](qint16, qint16) { return QList<fieldcells::SheetMap>{Cells416()}; }}},
                           {{419}, [](A a) { Load419(a.index1); }, [](A) { Save419(); }, rowsByColumn1},
                       });
    RegisterChoiceRule({400, 401, 402, 403, 407, 410, 412, 413, 414, 415, 416, 417, 418});
    mmc400::RegisterAfterEditRules();
    mmc400::RegisterCellRules();
    // Each sheet's print: the printer of its preview, the writer of its section of the print file and
    // the column a print range goes by (PrintRoutes.h).
    RegisterPrintRoute(SheetNumbers(400, 407) + QList<qint16>{409}, {.preview = 400, .file = 400});
    RegisterPrintRoute(SheetNumbers(410, 419), {.preview = 400, .file = 410});
}
