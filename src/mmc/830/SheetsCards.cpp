// The card sheets: MMC 831 and 8311 give a grid row to each card, MMC 836 a grid column. A card's record
// in the MMC's table is keyed by cabinet_no and slot_no (fields 0 and 1), shown as CardPlaceCells.h says.
#include "mmc/830/SheetParts.h"

#include "mmc/common/CardPlaceCells.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"

namespace mmc830 {
namespace {

// ---------------------------------------------------------------- 831
// Columns 2 to 13: twelve numbers (three addresses, a byte each); 14, 15 numbers; 16 field 31; 17 an
// item of field 32; 18 the card's version byte (field 17).
const SheetMap &Map831()
{
    static const SheetMap map = [] {
        SheetMap m{831, {}};
        const Fill zero = Fill::Text(QStringLiteral("0"));
        for (int c = 2; c <= 13; ++c)
            m.cells << NumberCell(c, c, NotSet::Null, Fill::None(), Fill::Value(0));
        m.cells << NumberCell(14, 14, NotSet::Byte, zero, Fill::Value(0), 0, 254)
                << NumberCell(15, 15, NotSet::Byte, zero, Fill::Value(0), 0, 254)
                << NumberCell(16, 31, NotSet::Byte, Fill::None(), Fill::Value(255), 0, 254)
                << CodeCell(17, 32, 0, 0, NotSet::Byte, Fill::ItemOf(0));
        Cell version;
        version.at = 18;
        version.field = 17;
        version.kind = Kind::Version;
        version.notSet = NotSet::Byte;
        version.empty = Fill::Value(255);
        m.cells << version;
        return m;
    }();
    return map;
}

// The cards the sheet of `mmc` lists, in its order (its card query closed again).
QList<Card> ListedCards(qint16 mmc)
{
    dao::Recordset cardRs = OpenCards(mmc);
    const QList<Card> cards = CardsOf(cardRs);
    runtime::SkipOnError([&] { cardRs.Close(); });
    return cards;
}

// The load of a card list (831, 8311): a data row a listed card, the card's place in columns 0 and 1;
// `cells` shows the other columns of row r from the card's record (nullptr: the card has none). Gives
// the sheet's grid, nullptr without a sheet window.
grid::FlexGrid *
LoadCardRows(const SheetArgs &call, qint16 mmc,
             const std::function<void(const CellContext &cx, int r, const Card &card, dao::Recordset *record)> &cells)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return nullptr;
    grid::FlexGrid &g = *sx.grid;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    const QList<Card> cards = ListedCards(mmc);
    if (cards.isEmpty())
        return &g;
    LoadStep([&] { g.SetRows(g.FixedRows() + int(cards.size())); });
    const CellContext cx = sx.Cells(false);
    for (int i = 0; i < cards.size(); ++i) {
        const int r = g.FixedRows() + i;
        const Card &card = cards[i];
        LoadStep([&] { cardplace::ShowCardPlace(g, {r, 0}, {r, 1}, card.cabinet, card.slot); });
        cells(cx, r, card, FindRecordUnlessEmpty(rs, CardCriterion(card)) ? &rs : nullptr);
    }
    return &g;
}

void Load831(const SheetArgs &call)
{
    LoadCardRows(call, 831, [](const CellContext &cx, int r, const Card &, dao::Recordset *record) {
        for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c)
            if (const Cell *cell = Map831().At(c))
                LoadCell(cx, *cell, r, c, record);
    });
}

// A card's row for its record: the card's place is its key.
void SaveCardRows(qint16 table, const SheetMap &map, const SheetArgs &call)
{
    SaveRowRecords(
        call, table, QString(), {0, 1},
        [](const grid::FlexGrid &g, int r) {
            return cardplace::CardPlaceKey(g, {r, 0}, {r, 1});
        },
        [&](const CellContext &cx, int r, dao::Recordset &rs) { SaveMappedRow(cx, map, r, rs); });
}

void Save831(const SheetArgs &call)
{
    SaveCardRows(831, Map831(), call);
}

// ---------------------------------------------------------------- 8311
// Columns 2 to 4 and 9: addresses; 5 a number; 6 the card's version (shown for cards 56 and 57 only);
// 7 an item from 0 (hidden from version 2.00), 8 an item from 10.
const SheetMap &Map8311()
{
    static const SheetMap map = [] {
        SheetMap m{8311, {}};
        m.cells << AddressCell(2, 2) << AddressCell(3, 6) << AddressCell(4, 10)
                << NumberCell(5, 14, NotSet::Byte, Fill::None(), Fill::None(), 0, 254);
        Cell version;
        version.at = 6;
        version.field = 15;
        version.kind = Kind::Version;
        version.notSet = NotSet::Byte;
        m.cells << version << CodeCell(7, 16, 0, 10, NotSet::Byte, Fill::ItemOf(0))
                << CodeCell(8, 17, 10, 10, NotSet::Byte, Fill::ItemOf(10)) << AddressCell(9, 18);
        return m;
    }();
    return map;
}

void Load8311(const SheetArgs &call)
{
    grid::FlexGrid *g = LoadCardRows(call, 8311, [](const CellContext &cx, int r, const Card &card, dao::Recordset *record) {
        for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c) {
            const Cell *cell = Map8311().At(c);
            if (!cell) {
                if (!record)
                    ShowFresh(cx.grid, r, c, QString());
                continue;
            }
            if (record && cell->kind == Kind::Version && card.cardId != 56 && card.cardId != 57) {
                // Only these cards report a version; the stored byte stays as it is.
                const QVariant stored = FieldOf(*record, cell->field);
                LoadStep([&] { ShowStored(cx.grid, r, c, QString(), stored); });
                continue;
            }
            LoadCell(cx, *cell, r, c, record);
        }
    });
    if (g && ActiveVersion >= 200)
        HideCol(*g, 7);
}

void Save8311(const SheetArgs &call)
{
    SaveCardRows(8311, Map8311(), call);
}

// ---------------------------------------------------------------- 836
// One column per card; rows 0 and 1 its cabinet and slot, rows 2 to 13 its settings. The item texts of
// the coded rows: row 2 (and rows 12, 13) from 0, row 3 from 2, row 10 from 4, row 11 from 6.
const SheetMap &Map836()
{
    static const SheetMap map = [] {
        SheetMap m{836, {}};
        Cell port = NumberCell(8, 11, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766);
        Cell r12 = CodeCell(12, 20, 0, 2, NotSet::Byte, Fill::ItemOf(0));
        Cell r13 = CodeCell(13, 21, 0, 2, NotSet::Byte, Fill::ItemOf(0));
        r12.fromVersion = r13.fromVersion = 108;
        r12.fresh = r13.fresh = Fill::ItemOf(0);
        m.cells << CodeCell(2, 2, 0, 2) << CodeCell(3, 3, 2, 2) << AddressCell(4, 4) << TextCell(5, 8, 16) << TextCell(6, 9, 16)
                << TextCell(7, 10, 16) << port << AddressCell(9, 12) << CodeCell(10, 16, 4, 2) << CodeCell(11, 17, 6, 2) << r12
                << r13;
        return m;
    }();
    return map;
}

void Load836(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 836"));
    const QList<Card> cards = ListedCards(836);
    AlignCaptions(g, g.FixedRows());
    if (!cards.isEmpty()) {
        LoadStep([&] { g.SetCols(g.FixedCols() + int(cards.size())); });
        const CellContext cx = sx.Cells(true);
        for (int i = 0; i < cards.size(); ++i) {
            const int c = g.FixedCols() + i;
            const Card &card = cards[i];
            LoadStep([&] { g.SetColWidth(c, 2000); });
            LoadStep([&] { g.SetColAlignment(c, 4); });
            LoadStep([&] { cardplace::ShowCardPlace(g, {0, c}, {1, c}, card.cabinet, card.slot); });
            const bool found = FindRecordUnlessEmpty(rs, CardCriterion(card));
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                const Cell *cell = Map836().At(r);
                if (cell)
                    LoadCell(cx, *cell, r, c, found ? &rs : nullptr);
                else if (!found && (r == 12 || r == 13))
                    ShowFresh(g, r, c, FreshText(cx, Map836().cells.at(r == 12 ? 10 : 11)));
            }
        }
    }
    if (ActiveVersion > 120)
        HideRow(g, 8);
    for (int r : {9, 10, 11})
        HideRow(g, r);
    LoadStep([&] { g.SetMergeRow(0, true); });
}

void Save836(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(true);
    const int first = g.FixedCols();
    writes::Rewrite(
        836, QString(), {0, 1}, g.Cols() - first,
        [&](int i) {
            return cardplace::CardPlaceKey(g, {0, first + i}, {1, first + i});
        },
        [&](dao::Recordset &rs, int i, bool) {
            const int c = first + i;
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                if (const Cell *cell = Map836().At(r))
                    SaveMappedCell(cx, *cell, r, c, rs);
        },
        writes::KeepUnmatched, [&](int i) { return ColumnChangedSinceLoad(first + i); }); // a card is a column
}

} // namespace

std::optional<QString> CardFieldText(qint16 mmc, int field, dao::Recordset &items, dao::Recordset &defaults,
                                     const dao::Recordset &record)
{
    const SheetMap &map = mmc == 831 ? Map831() : mmc == 8311 ? Map8311() : Map836();
    for (const Cell &cell : map.cells)
        if (cell.field == field && fieldcells::Applies(cell)) {
            grid::FlexGrid unused; // a cell's text reads no cell of a grid
            const CellContext cx{unused, items, defaults};
            return TextOf(cx, cell, FieldsOf(record, cell.field, cell.FieldCount()));
        }
    return std::nullopt;
}

QList<GroupSheet> CardSheets()
{
    return {
        {{831}, Load831, Save831, {.captions = SheetCaptions::TwoPerColumn, .cells = CellsOf(Map831)}},
        {{8311}, Load8311, Save8311, {.hint = 12585, .cells = CellsOf(Map8311)}},
        {{836}, Load836, Save836, {.emptySheet = EmptySheetRule::ByColumns, .hint = 12585, .cells = CellsOf(Map836)}},
    };
}

} // namespace mmc830
