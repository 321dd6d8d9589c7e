// MMC 8351: the media settings of the DOB cards, one record of table 8351.
//
// Below version 2.03 one page: row r shows field r - 1 (30 fields). From 2.03 the record has 41 fields
// and the sheet three pages, chosen in the group selector ("DOB 3", "DOB 2", "DOB 1"): the page sets
// its own row count and captions (texts r + 1, r + 41 and r + 61 of the MMC's captions) and maps its
// rows to fields by the maps below. Loading writes nothing; a save of a table that holds no record yet
// adds it (with the fixed values of the display rows).
#include "mmc/830/Mmc830Group.h"
#include "mmc/830/OneRecord.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

namespace mmc830 {
namespace {

constexpr qint16 ThreePages = 203;
constexpr qint16 LongPages = 206;
constexpr qint16 CodecTexts = 213;

// ---- the page of one layout below 2.03: row r, field r - 1
QList<Row> BuildOld()
{
    QList<Row> rows;
    const auto d = [](int at) { return Fill::DefaultOf(at); };
    for (int at = 1; at <= 30; ++at) {
        const int f = at - 1;
        if (at == 1 || at == 19)
            rows << Code(at, f, 0, 5, d(at), d(at));
        else if (at == 20)
            rows << Code(at, f, 30, 2, d(at), d(at));
        else if (at == 21 || at == 22)
            rows << Code(at, f, 60, 9, d(at), d(at));
        else if (at == 23 || at == 24)
            rows << DisplayRow(at, f, 30, 0);
        else if (at >= 25 && at <= 27)
            rows << BitsRow(at, f, 5, NotSet::Byte, d(at), d(at));
        else if ((at >= 2 && at <= 5) || at == 9 || at == 16 || at == 17)
            rows << Code(at, f, 10, 2, d(at), d(at));
        else if (at >= 11 && at <= 13)
            rows << Number(at, f, NotSet::Word, d(at), d(at), 0, 32766);
        else
            rows << Number(at, f, NotSet::Byte, d(at), d(at));
    }
    return rows;
}

// ---- page 0 from 2.03. Rows 19, 20 and 21 show fields 19, 24 and 31 and test those fields.
QList<Row> BuildPage0()
{
    QList<Row> rows;
    const auto d = [](int at) { return Fill::DefaultOf(at); };
    for (int at = 1; at <= 18; ++at) {
        const int f = at - 1;
        if (at == 1)
            rows << Code(at, f, 0, 5, d(at), d(at));
        else if ((at >= 2 && at <= 5) || at == 9 || at == 16 || at == 17)
            rows << Code(at, f, 10, 2, d(at), d(at));
        else if (at == 8)
            rows << Versions(Number(at, f, NotSet::Byte, d(at), d(at)), 0, CodecTexts - 1);
        else if (at >= 11 && at <= 13)
            rows << Number(at, f, NotSet::Word, d(at), d(at), 0, 32766);
        else
            rows << Number(at, f, NotSet::Byte, d(at), d(at));
    }
    rows << Code(19, 19, 30, 2, d(19), d(19));
    rows << BitsRow(20, 24, 8, NotSet::Null, Fill::None(), d(20));
    rows << Versions(Number(21, 31, NotSet::Byte, d(21), d(21)), LongPages);
    return rows;
}

// ---- page 1 ("DOB 2") from 2.03
QList<Row> BuildPage1()
{
    QList<Row> rows;
    rows << Code(1, 18, 0, 5, Fill::DefaultOf(41), Fill::Value(0));
    rows << Versions(Number(2, 20, NotSet::Byte, Fill::Text(QStringLiteral("2")), Fill::Value(2)), 0, CodecTexts - 1);
    rows << DisplayRow(3, 22, 30, 0);
    rows << BitsRow(4, 25, 8, NotSet::Byte, Fill::None(), Fill::Value(0));
    rows << Number(5, 27, NotSet::Word, Fill::DefaultOf(45), Fill::Value(32767), 0, 32766);
    rows << Number(6, 28, NotSet::Word, Fill::DefaultOf(46), Fill::Value(32767), 0, 32766);
    rows << Versions(Code(7, 32, 10, 2, Fill::DefaultOf(47), Fill::Value(1)), LongPages);
    rows << Versions(DisplayRow(8, 34, 11, 1), LongPages);
    return rows;
}

// ---- page 2 ("DOB 1") from 2.03
QList<Row> BuildPage2()
{
    QList<Row> rows;
    rows << Versions(Number(1, 21, NotSet::Byte, Fill::Text(QStringLiteral("2")), Fill::Value(2)), 0, CodecTexts - 1);
    rows << Versions(DisplayRow(1, 21, 116, 16), CodecTexts);
    rows << DisplayRow(2, 23, 30, 0);
    rows << BitsRow(3, 26, 8, NotSet::Byte, Fill::None(), Fill::Value(0));
    rows << Number(4, 29, NotSet::Word, Fill::DefaultOf(64), Fill::Value(32767), 0, 32766);
    rows << Number(5, 30, NotSet::Word, Fill::DefaultOf(65), Fill::Value(32767), 0, 32766);
    rows << Versions(Code(6, 33, 10, 2, Fill::DefaultOf(66), Fill::Value(1)), LongPages);
    rows << Versions(DisplayRow(7, 35, 11, 1), LongPages);
    return rows;
}

const QList<Row> &Page(int page)
{
    static const QList<Row> old = BuildOld(), p0 = BuildPage0(), p1 = BuildPage1(), p2 = BuildPage2(), none;
    if (ActiveVersion < ThreePages)
        return old;
    switch (page) {
    case 0: return p0;
    case 1: return p1;
    case 2: return p2;
    default: return none;
    }
}

// ---- the codec and packet-time rows from 2.13: page 0 row 8 (field 7) and page 1 row 2 (field 20)
// show item text stored + 100; an unset field shows item text 165 (page 0) or 33 (page 1).
struct CodecRow {
    int row = 0;
    int field = 0;
    qint16 unsetItem = 0; // shown for Null or 255
    int emptyValue = 0;   // stored for an empty cell
    qint16 first = 0;     // the item texts the row offers
    qint16 last = 0;
};
constexpr CodecRow Codec0{8, 7, 165, 65, 132, 172};
constexpr CodecRow Codec1{2, 20, 33, 18, 117, 124};

const CodecRow *CodecRowOf(int page)
{
    if (ActiveVersion < CodecTexts)
        return nullptr;
    return page == 0 ? &Codec0 : page == 1 ? &Codec1 : nullptr;
}

// The rows of page 0 that the sheet hides: those of the reserved fields (8, 12 to 16; field 16 a
// choice that no description of the table names, as the others), and from 2.13 row 1.
bool HiddenOnPage0(int row)
{
    return row == 9 || (row >= 13 && row <= 17) || (row == 1 && ActiveVersion >= CodecTexts);
}

QString CodecText(const CellContext &cx, const CodecRow &c, const QVariant &v)
{
    QString text;
    runtime::SkipOnError([&] {
        const bool unset = IsNotSetByte(v);
        text = GetItemText(cx.items, unset ? c.unsetItem : qint16(v.toInt() + 100));
    });
    return text;
}

void LoadCodec(const CellContext &cx, const CodecRow &c, dao::Recordset &rs, bool hasRecord)
{
    const QVariant v = hasRecord ? FieldOf(rs, c.field) : QVariant();
    const QString text = CodecText(cx, c, v);
    if (hasRecord)
        LoadStep([&] { ShowStored(cx.grid, c.row, 1, text, v); });
    else
        LoadStep([&] { cx.grid.SetTextMatrix(c.row, 1, text); });
}

void SaveCodec(const CellContext &cx, const CodecRow &c, dao::Recordset &rs)
{
    if (!cx.grid.Rows() || c.row >= cx.grid.Rows())
        return;
    std::optional<QVariant> stored;
    runtime::SkipOnError([&] { stored = StoredValue(cx.grid, c.row, 1); });
    if (stored) {
        if (rs.EditMode() == 2)
            records::SetField(rs, c.field, *stored);
        return;
    }
    const QString text = CellText(cx.grid, c.row, 1);
    if (text.isEmpty()) {
        records::SetField(rs, c.field, c.emptyValue);
        return;
    }
    std::optional<qint16> code = ItemCodeIn(cx.items, text, c.first, c.last);
    if (!code && c.unsetItem != 0 && ItemCodeIn(cx.items, text, c.unsetItem, c.unsetItem))
        code = qint16(c.emptyValue + 100);
    if (!code) {
        Refuse(cx, NotAChoiceText, c.row, 1, {text});
        return;
    }
    records::SetField(rs, c.field, int(*code - 100));
}

// Captions of the page: column 0 of row r is caption text r + 1, r + 41 or r + 61.
void WriteCaptions(grid::FlexGrid &g, int page)
{
    dao::Recordset captions;
    runtime::SkipOnError([&] {
        captions = SheetInfoDb.OpenRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = 8351"), dao::Dynaset);
    });
    const int offset = page == 0 ? 1 : page == 1 ? 41 : 61;
    for (int r = 1; r < g.Rows(); ++r) {
        QString text;
        runtime::SkipOnError([&] { text = GetItemText(captions, qint16(r + offset)); });
        LoadStep([&] { g.SetTextMatrix(r, 0, text); });
    }
    runtime::SkipOnError([&] { captions.Close(); });
}

void Load8351(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells();
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8351"));
    const int page = call.index2;
    if (ActiveVersion < ThreePages) {
        AlignCaptions(g, 1);
        LoadRecordRows(cx, Page(0), rs);
        for (int row = 1; row < g.Rows(); ++row)
            if (HiddenOnPage0(row))
                HideRow(g, row);
        runtime::SkipOnError([&] { rs.Close(); });
        return;
    }
    if (page >= 0 && page <= 2) {
        const bool longPages = ActiveVersion >= LongPages;
        const int rows = page == 0 ? (longPages ? 22 : 21) : page == 1 ? (longPages ? 9 : 7) : (longPages ? 8 : 6);
        LoadStep([&] { g.SetRows(rows); });
        WriteCaptions(g, page);
        const bool hasRecord = HasRecord(rs);
        for (int r = g.FixedRows(); r < g.Rows(); ++r) {
            const Row *row = RowAt(Page(page), r);
            if (hasRecord && row) {
                LoadRow(cx, *row, r, 1, rs);
                continue;
            }
            // No record yet: each row shows what a record with nothing set shows.
            QString text;
            if (row && row->cell.shown.how != Fill::Blank)
                text = FreshText(cx, row->cell);
            LoadStep([&] { g.SetTextMatrix(r, 1, text); });
        }
        if (const CodecRow *codec = CodecRowOf(page))
            LoadCodec(cx, *codec, rs, hasRecord);
        if (page == 0) {
            for (int row = 1; row < g.Rows(); ++row)
                if (HiddenOnPage0(row))
                    HideRow(g, row);
        } else if (page == 1) {
            HideRow(g, 1);
        } else {
            LoadStep([&] { g.SetRowHeight(1, 300); });
        }
    }
    AlignCaptions(g, 1);
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save8351(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    const CellContext cx = sx.Cells();
    const int page = call.index2;
    if (ActiveVersion >= ThreePages && (page < 0 || page > 2))
        return; // no page shown: nothing to write
    writes::UpdateColumnRecord(8351, [&](dao::Recordset &rs, bool) {
        SaveRecordRows(cx, Page(page), rs);
        if (const CodecRow *codec = CodecRowOf(page))
            SaveCodec(cx, *codec, rs);
    });
}

} // namespace

QList<ShownRow> ShownRows8351(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid unused; // the texts of a row read no cell of a grid
    const CellContext cx{unused, items, defaults};
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8351"));
    const bool hasRecord = HasRecord(rs);
    const bool old = ActiveVersion < ThreePages;
    // As Load8351 lays out page 0: below 2.03 each row of the map (LoadRecordRows), from 2.03 the rows
    // of the page's count.
    const int last = old ? Page(0).last().cell.at : (ActiveVersion >= LongPages ? 21 : 20);
    QList<ShownRow> shown;
    for (int r = 1; r <= last; ++r) {
        if (HiddenOnPage0(r))
            continue;
        const Row *row = RowAt(Page(0), r);
        QString text;
        if (hasRecord && row)
            text = RowText(cx, *row, FieldsOf(rs, row->cell.field, row->cell.FieldCount()));
        else if (old && !hasRecord)
            text = row && row->display ? FreshText(cx, row->cell) : DefaultText(cx, r);
        else if (!old && row && row->cell.shown.how != Fill::Blank)
            text = FreshText(cx, row->cell);
        const CodecRow *codec = CodecRowOf(0);
        if (codec && codec->row == r)
            text = CodecText(cx, *codec, hasRecord ? FieldOf(rs, codec->field) : QVariant());
        shown << ShownRow{r, text};
    }
    runtime::SkipOnError([&] { rs.Close(); });
    return shown;
}

QList<GroupSheet> Sheets8351()
{
    // The rows of the page the group selector shows.
    const auto cells = [](qint16 mmc, qint16 page) { return QList<SheetMap>{MapOfRows(mmc, Page(page))}; };
    return {{{8351},
             Load8351,
             Save8351,
             {.emptySheet = EmptySheetRule::NoTest, .loadHint = Hint8351, .groupList = true, .cells = cells}}};
}

} // namespace mmc830
