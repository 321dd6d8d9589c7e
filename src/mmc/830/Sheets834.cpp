// The settings sheets of one record: MMC 834 and 8341 (call settings of the IP network), 835 (voice
// and fax) and 8361 (the SIP server). Each sheet shows its record down column 1, a setting per row,
// and saves it back into the same record: fields no row shows keep their values, and a table that
// held more than one record keeps the first.
#include "mmc/830/Mmc830Group.h"
#include "mmc/830/OneRecord.h"
#include "mmc/common/WriteStyles.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"

#include <algorithm>

namespace mmc830 {

QList<GroupSheet> Sheets8351();
QList<GroupSheet> Sheets837();
QList<GroupSheet> Sheets838();

namespace {

// A coded row whose unset value and empty cell both take the row's default.
Row CodeDefault(int at, int field, qint16 base, int span)
{
    return Code(at, field, base, span, Fill::DefaultOf(at), Fill::DefaultOf(at));
}

Row Text(int at, int field, int bytes, Fill empty)
{
    Cell c = TextCell(at, field, bytes);
    c.empty = std::move(empty);
    return Plain(c);
}

Row Word(int at, int field, NotSet notSet, Fill shown, Fill empty)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Word;
    c.notSet = notSet;
    c.shown = std::move(shown);
    c.empty = std::move(empty);
    return Plain(c);
}

// The rows the sheets of 834, 835, 8341 and 8361 hide: from version 1.21 on, the gatekeeper's use and
// address (834) and row 10 (835); rows 5, 6, 11, 13, 16 and 17 of 8341, and row 20 below version 2.00;
// rows 2, 3 and 13 of 8361.
QList<int> HiddenRows(qint16 mmc)
{
    if (mmc == 8361)
        return {2, 3, 13};
    if (mmc == 8341)
        return ActiveVersion < 200 ? QList<int>{5, 6, 11, 13, 16, 17, 20} : QList<int>{5, 6, 11, 13, 16, 17};
    if (ActiveVersion <= 120)
        return {};
    return mmc == 834 ? QList<int>{1, 11} : QList<int>{10};
}

const QList<Row> &Map834();
const QList<Row> &Map835();
const QList<Row> &Map8361();

// ---------------------------------------------------------------- 834
// Table 834: 0, 1, 3 to 8 codes (rows 1, 2, 4 to 9); 2 and 9 texts of 4 and 16 bytes (rows 3, 10);
// 10 to 13 an address (row 11); 14 to 17 16-bit numbers (rows 12 to 15); 18, 19, 21, 22, 23, 25 codes
// and 20 a number (rows 16 to 21 and 23); 24 the port of the warning station (row 22, shown as the
// station number of the sheet's tenant); 26 to 48 are not shown and keep their values. Each coded row
// shows item text stored + its base and reads a text back with the same base.
const QList<Row> &Map834()
{
    static const QList<Row> rows = {
        CodeDefault(1, 0, 0, 2),
        CodeDefault(2, 1, 2, 2),
        Text(3, 2, 4, Fill::Value(QString())),
        CodeDefault(4, 3, 4, 2),
        CodeDefault(5, 4, 6, 3),
        CodeDefault(6, 5, 9, 2),
        CodeDefault(7, 6, 11, 4),
        CodeDefault(8, 7, 15, 2),
        CodeDefault(9, 8, 2, 2),
        Text(10, 9, 16, Fill::Value(QString())),
        [] {
            Row r = Address(11, 10, Fill::None());
            r.zeroOctets = true;
            return r;
        }(),
        Number(12, 14, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766),
        Number(13, 15, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766),
        Number(14, 16, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766),
        Number(15, 17, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766),
        Code(16, 18, 20, 2, Fill::ItemOf(21), Fill::Value(1)),
        Code(17, 19, 25, 2, Fill::ItemOf(25), Fill::Value(0)),
        Number(18, 20, NotSet::Byte, Fill::Text(QStringLiteral("90")), Fill::Value(90), 1, 250),
        Code(19, 21, 30, 3, Fill::ItemOf(30), Fill::Value(0)),
        Code(20, 22, 35, 2, Fill::ItemOf(35), Fill::Value(0)),
        Code(21, 23, 20, 2, Fill::ItemOf(20), Fill::Value(0)),
        [] {
            Cell c;
            c.at = 22;
            c.field = 24;
            c.kind = Kind::Port;
            c.notSet = NotSet::Word;
            c.empty = Fill::Value(32767);
            return Plain(c);
        }(),
        Code(23, 25, 2, 2, Fill::None(), Fill::DefaultOf(23)),
    };
    return rows;
}

void Load834(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 834"));
    AlignCaptions(*sx.grid, sx.grid->FixedRows());
    LoadRecordRows(sx.Cells(), Map834(), rs);
    for (int row : HiddenRows(834))
        HideRow(*sx.grid, row);
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save834(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    writes::UpdateColumnRecord(834, [&](dao::Recordset &rs, bool) { SaveRecordRows(sx.Cells(), Map834(), rs); });
}

// ---------------------------------------------------------------- 8341
// Table 8341: rows 1 to 14 show fields 0 to 13 (0 and 7 texts, 9 a number, the others codes); row 15
// the 16-bit number of fields 14 and 15, row 16 that of 16 and 17 (high byte first); rows 17 to 20
// fields 18 to 21 (18 a number, 19 a number shown plus 1, 20 and 21 codes). Row 9 shows item text
// 35 + stored and row 20 field 21, the field it is saved into.
const QList<Row> &Map8341()
{
    static const QList<Row> rows = {
        Text(1, 0, 32, Fill::None()),
        CodeDefault(2, 1, 0, 2),
        CodeDefault(3, 2, 5, 2),
        CodeDefault(4, 3, 10, 3),
        CodeDefault(5, 4, 20, 2),
        CodeDefault(6, 5, 25, 2),
        CodeDefault(7, 6, 0, 2),
        Text(8, 7, 32, Fill::None()),
        CodeDefault(9, 8, 35, 2),
        Number(10, 9, NotSet::Byte, Fill::DefaultOf(10), Fill::Value(255)),
        CodeDefault(11, 10, 40, 2),
        CodeDefault(12, 11, 30, 2),
        CodeDefault(13, 12, 30, 2),
        CodeDefault(14, 13, 30, 2),
        Word(15, 14, NotSet::Null, Fill::Text(QStringLiteral("0")), Fill::Value(255)),
        Word(16, 16, NotSet::Null, Fill::Text(QStringLiteral("0")), Fill::Value(255)),
        Number(17, 18, NotSet::Byte, Fill::DefaultOf(17), Fill::Value(255)),
        [] {
            Cell c = NumberCell(18, 19, NotSet::Byte, Fill::DefaultOf(18), Fill::DefaultOf(18), 0, 254);
            c.kind = Kind::Counted;
            return Plain(c);
        }(),
        CodeDefault(19, 20, 45, 3),
        CodeDefault(20, 21, 30, 2),
    };
    return rows;
}

void Load8341(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8341"));
    AlignCaptions(*sx.grid, sx.grid->FixedRows());
    LoadRecordRows(sx.Cells(), Map8341(), rs);
    for (int row : HiddenRows(8341))
        HideRow(*sx.grid, row);
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save8341(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    writes::UpdateColumnRecord(8341, [&](dao::Recordset &rs, bool) { SaveRecordRows(sx.Cells(), Map8341(), rs); });
}

// ---------------------------------------------------------------- 835
// Table 835: row r shows field r - 1. Row 1 a code (item text stored + 0); rows 2 to 5, 10, 17 and 18
// codes whose texts start at 10 (at 4 up to version 1.07); row 19 eight bits, bit 7 first (from 2.06);
// every other row a number. A field that is not set shows the row's default, except rows 19 and 20
// from 2.06, which show 00000000 (11111111 for a stored 255) and 0.
QList<Row> Build835()
{
    QList<Row> rows;
    const auto coded = [&](int at, qint16 base, qint16 from, qint16 to) {
        rows << Versions(Code(at, at - 1, base, 2, Fill::DefaultOf(at), Fill::DefaultOf(at)), from, to);
    };
    rows << Code(1, 0, 0, 4, Fill::DefaultOf(1), Fill::Value(2));
    for (int at : {2, 3, 4, 5, 10, 17, 18}) {
        coded(at, 4, 0, 107);
        coded(at, 10, 108, 32767);
    }
    for (int at : {6, 7, 8, 9, 11, 12, 13, 14, 15, 16})
        rows << Number(at, at - 1, NotSet::Byte, Fill::DefaultOf(at), Fill::DefaultOf(at));
    rows << BitsRow(19, 18, 8, NotSet::Null, Fill::Text(QStringLiteral("00000000")), Fill::DefaultOf(19));
    rows << Number(20, 19, NotSet::Byte, Fill::Text(QStringLiteral("0")), Fill::DefaultOf(20));
    return rows;
}

const QList<Row> &Map835()
{
    static const QList<Row> rows = Build835();
    return rows;
}

void Load835(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 835"));
    AlignCaptions(*sx.grid, 1);
    LoadRecordRows(sx.Cells(), Map835(), rs);
    for (int row : HiddenRows(835))
        HideRow(*sx.grid, row);
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save835(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    writes::UpdateColumnRecord(835, [&](dao::Recordset &rs, bool) { SaveRecordRows(sx.Cells(), Map835(), rs); });
}

// ---------------------------------------------------------------- 8361
// Table 8361: 0 to 3 codes (rows 1 to 4); 4 to 7 and 9 to 12 two addresses (rows 5, 7); 8, 13 and 14
// texts (rows 6, 8, 9); 15 a 16-bit number (row 10, 999 when not set); 16 to 19 and 21 codes (rows 11
// to 14, 16); 20 a number (row 15, 30 when not set). Fields 22 to 43 are not shown.
const QList<Row> &Map8361()
{
    static const QList<Row> rows = {
        CodeDefault(1, 0, 0, 2),
        CodeDefault(2, 1, 5, 2),
        CodeDefault(3, 2, 10, 2),
        CodeDefault(4, 3, 0, 2),
        Address(5, 4, Fill::None()),
        Text(6, 8, 34, Fill::None()),
        Address(7, 9, Fill::None()),
        Text(8, 13, 34, Fill::None()),
        Text(9, 14, 18, Fill::None()),
        Number(10, 15, NotSet::Word, Fill::Text(QStringLiteral("999")), Fill::Value(32767), 0, 32766),
        CodeDefault(11, 16, 15, 2),
        CodeDefault(12, 17, 20, 3),
        CodeDefault(13, 18, 25, 2),
        CodeDefault(14, 19, 30, 2),
        Number(15, 20, NotSet::Byte, Fill::Text(QStringLiteral("30")), Fill::Value(255)),
        CodeDefault(16, 21, 30, 2),
    };
    return rows;
}

void Load8361(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 8361"));
    AlignCaptions(*sx.grid, sx.grid->FixedRows());
    LoadRecordRows(sx.Cells(), Map8361(), rs);
    for (int row : HiddenRows(8361))
        HideRow(*sx.grid, row);
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save8361(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    writes::UpdateColumnRecord(8361, [&](dao::Recordset &rs, bool) { SaveRecordRows(sx.Cells(), Map8361(), rs); });
}

} // namespace

std::optional<QString> FieldText8341(int field, dao::Recordset &items, dao::Recordset &defaults, const dao::Recordset &record)
{
    for (const Row &row : Map8341())
        if (row.cell.field == field && Applies(row.cell) && !HiddenRows(8341).contains(row.cell.at)) {
            grid::FlexGrid unused; // the text of a row reads no cell of a grid
            const CellContext cx{unused, items, defaults};
            return RowText(cx, row, FieldsOf(record, field, row.cell.FieldCount()));
        }
    return std::nullopt;
}

QList<ShownRow> ShownRowsOf(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults)
{
    const QList<Row> &rows = mmc == 834 ? Map834() : mmc == 835 ? Map835() : Map8361();
    grid::FlexGrid unused; // the texts of a row read no cell of a grid
    const CellContext cx{unused, items, defaults};
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    const bool has = HasRecord(rs);
    QList<ShownRow> shown;
    // As LoadRecordRows shows them: from the first record, else each row's default.
    for (const Row &row : rows) {
        if (!Applies(row.cell) || HiddenRows(mmc).contains(row.cell.at))
            continue;
        const QString text = has           ? RowText(cx, row, FieldsOf(rs, row.cell.field, row.cell.FieldCount()))
                             : row.display ? FreshText(cx, row.cell)
                                           : DefaultText(cx, row.cell.at);
        shown << ShownRow{row.cell.at, text};
    }
    runtime::SkipOnError([&] { rs.Close(); });
    // The map of 835 lists its rows by kind, not by place: the sheet shows them in grid order.
    std::stable_sort(shown.begin(), shown.end(), [](const ShownRow &a, const ShownRow &b) { return a.row < b.row; });
    return shown;
}

QList<GroupSheet> Sheets834()
{
    return QList<GroupSheet>{
               {{834}, Load834, Save834, {.cells = CellsOfRows(Map834)}},
               {{8341}, Load8341, Save8341, {.cells = CellsOfRows(Map8341)}},
               {{835}, Load835, Save835, {.cells = CellsOfRows(Map835)}},
               {{8361},
                Load8361,
                Save8361,
                {.emptySheet = EmptySheetRule::ByColumns, .hint = 12585, .cells = CellsOfRows(Map8361)}},
           } +
           Sheets8351() + Sheets837() + Sheets838();
}

} // namespace mmc830
