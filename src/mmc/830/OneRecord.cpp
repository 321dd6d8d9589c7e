/*
 * Moves one settings record between its fields and column 1 of a grid, one map row per grid row.
 * The builders make the Row entries, and RowAt picks the entry for a grid row, for loading and
 * saving alike. LoadRow turns the fields into text through RowText and leaves their values
 * remembered on the cell. SaveRow asks for those values first, so a cell that still has them keeps
 * its fields, and only the others are converted. A conversion done here either gives Write a
 * complete list of values or refuses, leaving the row's fields untouched.
 */
#include "mmc/830/OneRecord.h"

#include "mmc/830/Mmc830Group.h"
#include "mmc/common/CellForms.h"
#include "mmc/common/GroupCells.h"
#include "mmc/common/NetworkCells.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <variant>

namespace mmc830 {

// The cell is an ordinary number cell; only `bits` marks it, and RowText and OwnValue test that
// before the number form would apply.
Row BitsRow(int at, int field, int bits, NotSet notSet, Fill shown, Fill empty)
{
    Row r;
    r.cell = NumberCell(at, field, notSet, std::move(shown), std::move(empty));
    r.bits = bits;
    return r;
}

Row DisplayRow(int at, int field, qint16 itemShown, const QVariant &stored)
{
    Row r;
    r.cell = NumberCell(at, field, NotSet::Null, Fill::ItemOf(itemShown), Fill::Value(stored));
    // RowText takes a display row's text from FreshText, so `fresh` has to carry the item as well
    // as `shown`; the field's value plays no part in it.
    r.cell.fresh = Fill::ItemOf(itemShown);
    r.display = true;
    return r;
}

Row Plain(const Cell &cell)
{
    Row r;
    r.cell = cell;
    return r;
}

// The field holds the offset from `base`, not the item code: with base 50 and span 2, item 50 is
// stored as 0 and item 51 as 1.
Row Code(int at, int field, qint16 base, int span, Fill shown, Fill empty)
{
    Cell c = CodeCell(at, field, base, span, NotSet::Byte, std::move(empty));
    c.shown = std::move(shown);
    return Plain(c);
}

Row Number(int at, int field, NotSet notSet, Fill shown, Fill empty, int low, int high)
{
    return Plain(NumberCell(at, field, notSet, std::move(shown), std::move(empty), low, high));
}

Row Address(int at, int field, Fill shown)
{
    Cell c = AddressCell(at, field);
    c.shown = std::move(shown);
    return Plain(c);
}

// Two rows may share a grid row if their version ranges differ; where ranges overlap, RowAt takes
// the one listed first.
Row Versions(Row row, qint16 from, qint16 to)
{
    row.cell.fromVersion = from;
    row.cell.toVersion = to;
    return row;
}

SheetMap MapOfRows(qint16 table, const QList<Row> &rows)
{
    SheetMap map{table, {}};
    // Bit rows are left out too, because a map carries only cells and the bit count would be lost.
    // Rows are not filtered by Applies here.
    for (const Row &row : rows)
        if (!row.display && row.bits == 0)
            map.cells << row.cell;
    return map;
}

const Row *RowAt(const QList<Row> &rows, int at)
{
    for (const Row &r : rows)
        if (r.cell.at == at && Applies(r.cell))
            return &r;
    return nullptr;
}

std::optional<qint16> ItemCodeIn(dao::Recordset &items, const QString &text, qint16 first, qint16 last)
{
    if (text.isEmpty())
        return std::nullopt;
    // The comparison is exact, and the lowest code wins when two items carry the same text. An
    // item that cannot be read stays empty and is passed over.
    for (int code = first; code <= last; ++code) {
        QString item;
        runtime::SkipOnError([&] { item = GetItemText(items, qint16(code)); });
        if (!item.isEmpty() && item == text)
            return qint16(code);
    }
    return std::nullopt;
}

namespace {

// The text of a byte pair, high byte first: "" when both are Null (or what the row shows for a pair
// that is not set), a Null byte counting 0 beside a set one.
QString WordText(const CellContext &cx, const Cell &cell, const QVariantList &stored)
{
    // For NotSet::Null one Null byte is not enough to call the pair unset: Null and 5 shows 5,
    // while Null and Null shows the row's own text.
    if (IsNotSet(cell, stored) && (cell.notSet != NotSet::Null || (dao::IsNull(stored.value(0)) && dao::IsNull(stored.value(1)))))
        return TextOf(cx, cell, stored);
    return QString::number(netcells::WordValue(stored.value(0), stored.value(1)));
}

} // namespace

QString RowText(const CellContext &cx, const Row &row, const QVariantList &stored)
{
    const Cell &cell = row.cell;
    if (row.display)
        return FreshText(cx, cell);
    if (cell.kind == Kind::Word)
        return WordText(cx, cell, stored);
    if (cell.kind == Kind::Address && row.zeroOctets) {
        QStringList parts;
        for (const QVariant &v : stored)
            parts << (dao::IsNull(v) ? QStringLiteral("0") : QString::number(v.toLongLong()));
        return parts.join(QLatin1Char('.'));
    }
    if (row.bits > 0 && !IsNotSet(cell, stored))
        return netcells::BitText(stored.value(0), row.bits, true);
    return TextOf(cx, cell, stored);
}

namespace {

// The value a changed, non-empty cell of a coded row or a bit row stands for; nothing when refused.
std::optional<QVariant> OwnValue(const CellContext &cx, const Row &row, const QString &text, int gridRow, int col)
{
    const Cell &cell = row.cell;
    if (row.bits > 0) {
        const auto v = netcells::ParseBits(text, row.bits, true);
        if (!v) {
            Refuse(cx, BitsFormText, gridRow, col, {QString::number(row.bits)});
            return std::nullopt;
        }
        return QVariant(*v);
    }
    // Kind::Code
    const qint16 last = qint16(cell.base + (cell.span > 0 ? cell.span - 1 : 254));
    const auto code = ItemCodeIn(cx.items, text, cell.base, last);
    // Offset 255 would read back as "not set" in a byte field, so the highest code accepted is
    // 254.
    if (!code || *code - cell.base > 254) {
        Refuse(cx, NotAChoiceText, gridRow, col, {text});
        return std::nullopt;
    }
    return QVariant(int(*code - cell.base));
}

bool OwnConversion(const Row &row)
{
    // These forms must not go through the general conversion: it knows nothing of the bit count,
    // and a code has to be looked up in the row's own list.
    return row.bits > 0 || row.cell.kind == Kind::Code;
}

// The row's default as the value its field stores; nothing (refused) when the MMC has none usable.
std::optional<QVariantList> DefaultValue(const CellContext &cx, const Row &row, int defaultRow, int gridRow, int col)
{
    const Cell &cell = row.cell;
    QString text;
    QVariant stored;
    runtime::SkipOnError([&] {
        text = runtime::Trim(GetDefaultText(cx.defaults, qint16(defaultRow), 1, 1, vbFalse));
        // The text lookup above has to run first, since it places the recordset on the default row
        // that NoMatch and Value then refer to.
        if (!cx.defaults.NoMatch() && cx.defaults.FieldCount() > 4)
            stored = cx.defaults.Value(4);
    });
    const int n = cell.FieldCount();
    // One stored value can fill only one field, so an address or a byte pair always goes by the
    // default text.
    if (!dao::IsNull(stored) && n == 1)
        return QVariantList{stored};
    if (!text.isEmpty()) {
        if (OwnConversion(row)) {
            const auto v = OwnValue(cx, row, text, gridRow, col);
            if (v)
                return QVariantList{*v};
            // OwnValue has already refused with its own message, so NoDefaultText is not added.
            return std::nullopt;
        }
        // The default as the row's form reads it.
        fieldcells::Sources from{cx.items, cx.defaults, cx.tenantIndex};
        const fieldcells::Typed typed = fieldcells::ValuesOf(cell, {text}, from);
        if (const auto *values = std::get_if<QVariantList>(&typed))
            return *values;
    }
    Refuse(cx, NoDefaultText, gridRow, col);
    return std::nullopt;
}

void Write(dao::Recordset &rs, int first, const QVariantList &values)
{
    // Values go to consecutive fields: an address with first field 4 fills fields 4 to 7.
    for (int i = 0; i < values.size(); ++i)
        records::SetField(rs, first + i, values[i]);
}

} // namespace

void LoadRow(const CellContext &cx, const Row &row, int gridRow, int col, dao::Recordset &rs)
{
    const QVariantList stored = FieldsOf(rs, row.cell.field, row.cell.FieldCount());
    const QString text = RowText(cx, row, stored);
    // A single field is remembered as its bare value, several as a list.
    LoadStep([&] { ShowStored(cx.grid, gridRow, col, text, stored.size() == 1 ? stored[0] : QVariant(stored)); });
}

QString DefaultText(const CellContext &cx, int row)
{
    QString text;
    runtime::SkipOnError([&] { text = GetDefaultText(cx.defaults, qint16(row), 1, 1, vbFalse); });
    return text;
}

void LoadRecordRows(const CellContext &cx, const QList<Row> &rows, dao::Recordset &rs)
{
    grid::FlexGrid &g = cx.grid;
    const bool hasRecord = HasRecord(rs);
    const int first = g.FixedRows(), last = g.Rows() - 1;
    for (int r = first; r <= last; ++r) {
        const Row *row = RowAt(rows, r);
        if (!hasRecord) {
            // Rows without a map entry also get their default text here, whereas with a record
            // they are left as they are.
            const QString text = row && row->display ? FreshText(cx, row->cell) : DefaultText(cx, r);
            LoadStep([&] { g.SetTextMatrix(r, 1, text); });
            continue;
        }
        if (row)
            LoadRow(cx, *row, r, 1, rs);
    }
}

void SaveRow(const CellContext &cx, const Row &row, int gridRow, int col, dao::Recordset &rs)
{
    const Cell &cell = row.cell;
    std::optional<QVariant> stored;
    runtime::SkipOnError([&] { stored = StoredValue(cx.grid, gridRow, col); });
    // Tested before the display case so that an existing record keeps whatever its fixed field
    // holds; the fixed value is written only when nothing was remembered. A failed lookup counts
    // as a changed cell.
    if (stored) {
        SaveMappedCell(cx, cell, gridRow, col, rs); // keeps what was loaded
        return;
    }
    if (row.display) {
        Write(rs, cell.field, {cell.empty.value});
        return;
    }
    const QString text = CellText(cx.grid, gridRow, col);
    // `empty.value` is here the number of the default row, not a value to store.
    if (text.isEmpty() && cell.empty.how == Fill::Default) {
        if (const auto values = DefaultValue(cx, row, cell.empty.value.toInt(), gridRow, col))
            Write(rs, cell.field, *values);
        return;
    }
    // Empty cells without a default skip this and reach SaveMappedCell, which stores the cell's
    // `empty`.
    if (!text.isEmpty() && OwnConversion(row)) {
        if (const auto v = OwnValue(cx, row, text, gridRow, col))
            Write(rs, cell.field, {*v});
        return;
    }
    SaveMappedCell(cx, cell, gridRow, col, rs);
}

void SaveRecordRows(const CellContext &cx, const QList<Row> &rows, dao::Recordset &rs)
{
    const grid::FlexGrid &g = cx.grid;
    // Walks the grid, not the map, so an entry beyond the last grid row, or one that does not
    // apply to the open file, leaves its fields unwritten.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (const Row *row = RowAt(rows, r))
            SaveRow(cx, *row, r, 1, rs);
}

} // namespace mmc830
