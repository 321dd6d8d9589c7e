// Table 837, the SIP settings: one record per item (field 0 `item`), every field one byte. Two kinds of
// sheet edit it:
//   - MMC 837 shows item 0 (rows 1 to 20 and 28) and item 2 (rows 21 to 27) on one sheet;
//   - MMC 8370 to 8375 show one item at a time, the one chosen in the group selector (0 "SIP Option",
//     1 "SIP URI", 2 "SVR Option", 3 "SVR URI 1", 4 "SVR URI 2").
// The two lay out item 0 differently from field 42 on; each reads item 0 exactly as it writes it. The
// catalogue offers only one of them to a system (the 837 sheet to models 1 to 29, the sub-sheets to
// models 30 to 37), so a record of item 0 always stands in the layout of the sheet that shows it.
// A save edits the item's record in place (adding it with its `item` when missing): fields no row
// writes (1, 60 to 63 of item 0, 18 on of item 2) keep their values, and an emptied address stores
// no value in all four of its fields.
#include "mmc/830/Mmc830Group.h"
#include "mmc/830/OneRecord.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/NetworkCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc830 {
namespace {

Row Chars(int at, int field, int count)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Characters;
    c.size = count;
    return Plain(c);
}

Row Pair(int at, int field)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Word;
    c.notSet = NotSet::Null;
    c.empty = Fill::Value(255);
    return Plain(c);
}

// A number row of a byte field: 0 to 254, Null or 255 not set.
Row ByteNumber(int at, int field, Fill shown, Fill empty)
{
    return Number(at, field, NotSet::Byte, std::move(shown), std::move(empty));
}

Row Choice(int at, int field, qint16 base)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Choice;
    c.base = base;
    c.notSet = NotSet::Byte;
    c.shown = Fill::DefaultOf(at);
    c.empty = Fill::Value(0);
    return Plain(c);
}

// ---------------------------------------------------------------- 837
// Item 0: 2-15 text (row 1); 16-19 codes (rows 2 to 5, row 4 a choice of item texts 20 and 21);
// 20-37 text (row 6); 38-39 and 40-41 numbers of two bytes (rows 7, 8); 42, 43 numbers (rows 9, 10);
// 44-51 four numbers of two bytes (rows 12 to 15); 52, 53 numbers (rows 11, 16); 54-55, 56-57 (rows
// 17, 18); 58 a number shown plus 1 (row 19); 59 a code (row 20); 64 a code (row 28).
const QList<Row> &Map837Item0()
{
    static const QList<Row> rows = [] {
        const auto d = [](int at) { return Fill::DefaultOf(at); };
        QList<Row> r;
        r << Chars(1, 2, 14) << Code(2, 16, 0, 2, d(2), Fill::Value(0)) << Code(3, 17, 10, 2, d(3), Fill::Value(0))
          << Choice(4, 18, 20) << Code(5, 19, 25, 3, d(5), Fill::Value(0)) << Chars(6, 20, 18) << Pair(7, 38) << Pair(8, 40)
          << ByteNumber(9, 42, d(9), d(9)) << ByteNumber(10, 43, d(10), d(10)) << ByteNumber(11, 52, d(11), d(11)) << Pair(12, 44)
          << Pair(13, 46) << Pair(14, 48) << Pair(15, 50) << ByteNumber(16, 53, d(16), d(16)) << Pair(17, 54) << Pair(18, 56);
        Cell plusOne = NumberCell(19, 58, NotSet::Byte, Fill::None(), Fill::Value(255), 0, 254);
        plusOne.kind = Kind::Counted;
        r << Plain(plusOne) << Code(20, 59, 30, 2, d(20), Fill::Value(1)) << Code(28, 64, 55, 2, d(28), Fill::Value(1));
        return r;
    }();
    return rows;
}

// Item 2: 2, 3 choices (rows 21, 22: 0 for item text 35 / 40); 4-7 and 8-11 addresses (rows 23, 24);
// 12, 13 codes (rows 25, 26); 14-17 an address (row 27).
const QList<Row> &Map837Item2()
{
    static const QList<Row> rows = {
        Choice(21, 2, 35),
        Choice(22, 3, 40),
        Address(23, 4),
        Address(24, 8),
        Code(25, 12, 45, 2, Fill::DefaultOf(25), Fill::Value(0)),
        Code(26, 13, 50, 2, Fill::DefaultOf(26), Fill::Value(0)),
        Address(27, 14),
    };
    return rows;
}

QString ItemQuery(int item)
{
    return QStringLiteral("SELECT * FROM 837 WHERE item = ") + QString::number(item);
}

void Load837(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells();
    AlignCaptions(g, g.FixedRows());
    {
        dao::Recordset rs = OpenSheetRows(ItemQuery(0));
        if (HasRecord(rs)) {
            for (const Row &row : Map837Item0())
                if (row.cell.at < g.Rows())
                    LoadRow(cx, row, row.cell.at, 1, rs);
        } else {
            // No SIP options yet: every row of the sheet shows its default.
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                const QString text = DefaultText(cx, r);
                LoadStep([&] { g.SetTextMatrix(r, 1, text); });
            }
        }
        runtime::SkipOnError([&] { rs.Close(); });
    }
    {
        dao::Recordset rs = OpenSheetRows(ItemQuery(2));
        const bool has = HasRecord(rs);
        for (const Row &row : Map837Item2()) {
            if (row.cell.at >= g.Rows())
                continue;
            if (has) {
                LoadRow(cx, row, row.cell.at, 1, rs);
            } else {
                const QString text = DefaultText(cx, row.cell.at);
                LoadStep([&] { g.SetTextMatrix(row.cell.at, 1, text); });
            }
        }
        runtime::SkipOnError([&] { rs.Close(); });
    }
    for (int row : {1, 2, 3, 4, 16, 18, 22, 24, 25, 26, 27})
        HideRow(g, row);
}

// Edits (or adds) the record of `item` and writes `rows` from column 1 into it. A row that shows
// nothing while what its fields hold (nothing, in a record just added) shows nothing too is left as it
// is: an item without a record shows rows whose default does not fit them empty, and an unchanged Save
// neither refuses them nor stores a value that would show otherwise.
void SaveItem(const CellContext &cx, int item, const QList<Row> &rows)
{
    dao::Recordset rs = OpenSheetRows(ItemQuery(item));
    if (!rs.IsOpen())
        return;
    const grid::FlexGrid &g = cx.grid;
    bool changed = false; // an item without a record gets one when the user changed one of its rows
    for (const Row &row : rows)
        changed = changed || RowChangedSinceLoad(row.cell.at);
    if (!writes::EditOrAdd(rs, QStringLiteral("item = ") + QString::number(item), {{0, item}}, changed))
        return;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const Row *row = RowAt(rows, r);
        if (!row)
            continue;
        const Cell &cell = row->cell;
        if (!row->display && CellText(g, r, 1).isEmpty() &&
            runtime::Trim(TextOf(cx, cell, FieldsOf(rs, cell.field, cell.FieldCount()))).isEmpty())
            continue;
        SaveRow(cx, *row, r, 1, rs);
    }
    writes::Store(rs);
    SaveStep([&] { rs.Close(); });
}

void Save837(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    const CellContext cx = sx.Cells();
    SaveItem(cx, 0, Map837Item0());
    SaveItem(cx, 2, Map837Item2());
}

// ---------------------------------------------------------------- 8370 to 8375
// Item 0 as the sub-sheets lay it out: rows 1 to 8 as on the 837 sheet (row 4 a code of base 20);
// 42-45 numbers (rows 9 to 12); 46-47, 48-49 two-byte numbers (rows 13, 14); 50, 51 numbers (rows 15,
// 16); 52-53, 54-55 (rows 17, 18); 56 a number (row 19); 57 a code (row 20). Fields 58 to 65 are not
// written, so what another writer keeps there stays.
const QList<Row> &MapSubItem0()
{
    static const QList<Row> rows = [] {
        const auto d = [](int at) { return Fill::DefaultOf(at); };
        QList<Row> r;
        r << Chars(1, 2, 14) << Code(2, 16, 0, 2, d(2), Fill::Value(0)) << Code(3, 17, 10, 2, d(3), Fill::Value(0))
          << Code(4, 18, 20, 2, d(4), Fill::Value(0)) << Code(5, 19, 25, 3, d(5), Fill::Value(0)) << Chars(6, 20, 18)
          << Pair(7, 38) << Pair(8, 40);
        for (int at = 9; at <= 12; ++at)
            r << ByteNumber(at, at + 33, d(at), d(at));
        r << Pair(13, 46) << Pair(14, 48) << ByteNumber(15, 50, d(15), d(15)) << ByteNumber(16, 51, d(16), d(16)) << Pair(17, 52)
          << Pair(18, 54) << ByteNumber(19, 56, Fill::None(), Fill::Value(255)) << Code(20, 57, 30, 2, d(20), Fill::Value(1));
        return r;
    }();
    return rows;
}

// Item 2: 2, 3 codes (rows 1, 2); 4-7, 8-11 addresses (rows 3, 4); 12, 13 codes (rows 5, 6); 14-17 an
// address (row 7).
const QList<Row> &MapSubItem2()
{
    static const QList<Row> rows = {
        Code(1, 2, 0, 2, Fill::DefaultOf(1), Fill::Value(0)),
        Code(2, 3, 5, 2, Fill::DefaultOf(2), Fill::Value(0)),
        Address(3, 4),
        Address(4, 8),
        Code(5, 12, 10, 2, Fill::DefaultOf(5), Fill::Value(0)),
        Code(6, 13, 15, 2, Fill::DefaultOf(6), Fill::Value(0)),
        Address(7, 14),
    };
    return rows;
}

// Items 1, 3, 4 and 5: one text of up to 64 characters in fields 2 to 65.
const QList<Row> &MapSubText()
{
    static const QList<Row> rows = {Chars(1, 2, 64)};
    return rows;
}

// The default of a row of an item that has no record yet, from the defaults of the sub-sheet named
// after the item (UseItemSheetRows). A default that does not fit the row (a text that is not one of
// the row's choices, a word on a number row) gives way to the row's first choice or an empty cell,
// so that a save stores nothing the row cannot hold.
QString FreshDefault(const CellContext &cx, const Cell &cell)
{
    const QString text = runtime::Trim(DefaultText(cx, cell.at));
    switch (cell.kind) {
    case Kind::Code:
    case Kind::Choice: {
        const int span = cell.kind == Kind::Choice ? 2 : (cell.span > 0 ? cell.span : 1);
        if (ItemCodeIn(cx.items, text, cell.base, qint16(cell.base + span - 1)))
            return text;
        QString first;
        runtime::SkipOnError([&] { first = GetItemText(cx.items, cell.base); });
        return first;
    }
    case Kind::Number:
    case Kind::Counted:
    case Kind::Word: {
        bool number = false;
        text.toInt(&number);
        return number ? text : QString();
    }
    case Kind::Characters: return ItemCodeIn(cx.items, text, 0, 254) ? QString() : text;
    case Kind::Address: return netcells::ParseAddress(text) ? text : QString();
    // Shown as given: a save reads it through the row's converter, which refuses what does not fit.
    case Kind::Text:
    case Kind::Version:
    case Kind::Port:
    case Kind::WordVersion:
    case Kind::Bits:
    case Kind::Hardware:
    case Kind::Long:
    case Kind::TimeOrDate:
    case Kind::Half: return text;
    }
    return text;
}

// The rows of an item whose fields the table reserves, which a sub-sheet hides as the 837 sheet hides
// the same fields: of item 0 rows 2 to 4 (fields 16 to 18), and rows 15, 16 and 18 (fields 50, 51 and
// 54-55 of the sub-sheets' layout); of item 2 rows 2, 5 and 6 (fields 3, 12 and 13). Saved as loaded.
bool ReservedSubRow(int item, int row)
{
    if (item == 0)
        return (row >= 2 && row <= 4) || row == 15 || row == 16 || row == 18;
    return item == 2 && (row == 2 || row == 5 || row == 6);
}

const QList<Row> *SubMap(int item)
{
    switch (item) {
    case 0: return &MapSubItem0();
    case 2: return &MapSubItem2();
    case 1:
    case 3:
    case 4:
    case 5: return &MapSubText();
    default: return nullptr;
    }
}

// Row captions of an item: each item has rows of its own, named by the captions of the sub-sheet
// called after it (8370 for item 0, 8371 for item 1, ...), so every sheet names the rows of the
// item it shows: column 0 of row r is caption text r + 1 of that sub-sheet.
void WriteItemCaptions(grid::FlexGrid &g, int item)
{
    if (item < 0 || item > 5)
        return;
    dao::Recordset captions;
    runtime::SkipOnError([&] {
        captions = SheetInfoDb.OpenRecordset(
            QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ") + dao::SqlNumber(8370 + item), dao::Dynaset);
    });
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        QString text;
        runtime::SkipOnError([&] { text = GetItemText(captions, qint16(r + 1)); });
        LoadStep([&] { g.SetTextMatrix(r, 0, text); });
    }
    runtime::SkipOnError([&] { captions.Close(); });
}

// The item texts and defaults of the sub-sheet named after item `item`, which fill and store the
// item's rows on every sub-sheet as that sheet's captions name them: a sub-sheet's defaults are
// written for its own item's rows (row 5 of 8372 is a setting of item 2, "Off", where row 5 of item 0
// is the DTMF mode), so an item shows and saves alike whichever sub-sheet has it chosen. `sx` keeps
// the sheet's own where the item is the sheet's or they cannot be read.
struct ItemSheetRows {
    dao::Recordset items, defaults;
};
void UseItemSheetRows(SheetContext &sx, qint16 mmc, int item, ItemSheetRows &own)
{
    if (item < 0 || item > 5 || mmc == 8370 + item)
        return;
    runtime::SkipOnError([&] {
        own.items = OpenItemRows(qint16(8370 + item));
        own.defaults = OpenDefaultRows(qint16(8370 + item));
    });
    if (!own.items.IsOpen() || !own.defaults.IsOpen())
        return;
    sx.items = &own.items;
    sx.defaults = &own.defaults;
}

void LoadSub(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const int item = call.index2;
    ItemSheetRows own;
    UseItemSheetRows(sx, call.mmc, item, own);
    const CellContext cx = sx.Cells();
    dao::Recordset rs = OpenSheetRows(ItemQuery(item));
    WriteItemCaptions(g, item);
    AlignCaptions(g, g.FixedRows());
    // The sheet is loaded again, without a new layout, when another item is chosen: nothing of the
    // item shown before stays.
    LoadStep([&] {
        g.Select(g.FixedRows(), g.FixedCols(), g.Rows() - 1, g.Cols() - 1);
        g.SetFillStyle(1);
        g.Clear(1);
    });
    const QList<Row> *rows = SubMap(item);
    // Rows the item does not have are hidden: the save writes only the item's own rows; so are the
    // item's reserved rows, which the save writes back as they were loaded.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        LoadStep([&] { g.SetRowHidden(r, !rows || !RowAt(*rows, r) || ReservedSubRow(item, r)); });
    if (rows) {
        if (HasRecord(rs)) {
            for (const Row &row : *rows)
                if (row.cell.at < g.Rows())
                    LoadRow(cx, row, row.cell.at, 1, rs);
        } else if (item == 0 || item == 2) {
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                const Row *row = RowAt(*rows, r);
                const QString text = row ? FreshDefault(cx, row->cell) : QString();
                LoadStep([&] { g.SetTextMatrix(r, 1, text); });
            }
        }
    }
    runtime::SkipOnError([&] { rs.Close(); });
}

void SaveSub(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    const QList<Row> *rows = SubMap(call.index2);
    if (!rows)
        return;
    ItemSheetRows own;
    UseItemSheetRows(sx, call.mmc, call.index2, own);
    SaveItem(sx.Cells(), call.index2, *rows);
}

} // namespace

QList<ShownRow> ShownRows837(int item, bool subSheets, dao::Recordset &items, dao::Recordset &defaults)
{
    const QList<Row> *rows = subSheets ? SubMap(item) : item == 0 ? &Map837Item0() : item == 2 ? &Map837Item2() : nullptr;
    QList<ShownRow> shown;
    if (!rows)
        return shown;
    grid::FlexGrid unused; // the texts of a row read no cell of a grid
    const CellContext cx{unused, items, defaults};
    dao::Recordset rs = OpenSheetRows(ItemQuery(item));
    const bool has = HasRecord(rs);
    for (const Row &row : *rows) {
        if (subSheets && ReservedSubRow(item, row.cell.at))
            continue; // hidden by the sub-sheet
        QString text;
        // As the loaders show the item: from its first record, else each row's default.
        if (has)
            text = RowText(cx, row, FieldsOf(rs, row.cell.field, row.cell.FieldCount()));
        else if (!subSheets)
            text = DefaultText(cx, row.cell.at);
        else if (item == 0 || item == 2)
            text = FreshDefault(cx, row.cell);
        shown << ShownRow{row.cell.at, text};
    }
    runtime::SkipOnError([&] { rs.Close(); });
    return shown;
}

QList<GroupSheet> Sheets837()
{
    // 837 shows the rows of items 0 and 2, a sub-sheet those of the item its group selector shows.
    const auto items837 = [](qint16, qint16) {
        return QList<SheetMap>{MapOfRows(837, Map837Item0()), MapOfRows(837, Map837Item2())};
    };
    const auto itemShown = [](qint16, qint16 item) {
        const QList<Row> *rows = SubMap(item);
        return rows ? QList<SheetMap>{MapOfRows(837, *rows)} : QList<SheetMap>();
    };
    QList<GroupSheet> sheets = {{{837}, Load837, Save837, {.hint = 12585, .cells = items837}}};
    // The sub-sheets: each shows any item of table 837, the rows of item i with the rules of 8370 + i;
    // 8370 to 8374 open on the item they are named after. A Save sends table 837.
    const QList<qint16> subSheets = {8370, 8371, 8372, 8373, 8374, 8375};
    for (const qint16 mmc : subSheets) {
        SheetBehaviour behaviour{.groupList = true, .entryRules = subSheets, .uploadTables = {837}, .cells = itemShown};
        if (mmc <= 8374)
            behaviour.opensOnEntry = mmc - 8370;
        sheets.append({{mmc}, LoadSub, SaveSub, behaviour});
    }
    return sheets;
}

} // namespace mmc830
