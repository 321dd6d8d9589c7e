// The sheets of MMC 830 and 8301: the system's own IP addresses, one record each; and the sheets of
// this file set (830 to 833 and 836) added to the table.
#include "mmc/830/Mmc830Group.h"
#include "mmc/830/SheetParts.h"

#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"

namespace mmc830 {
namespace {

// ---------------------------------------------------------------- 830
// Data row r (from 1) holds one address, a part per column 1 to 4: part c of row r is field
// 4 x (r - 1) + c - 1. The record has room for four addresses; field 16 is the flag of the question.
constexpr int Mmc830Addresses = 4;
constexpr int FlagField = 16;

Cell Part830(int col)
{
    Cell c = NumberCell(col, col - 1, NotSet::Null, Fill::Text(QStringLiteral("0")));
    c.fresh = Fill::Text(QStringLiteral("0"));
    return c;
}

const SheetMap &Map830()
{
    static const SheetMap map{830, {Part830(1), Part830(2), Part830(3), Part830(4)}};
    return map;
}

// The cell of (row, col) with its field placed by the row.
std::optional<Cell> Cell830(int row, int col)
{
    const Cell *part = Map830().At(col);
    if (!part || row < 1 || row > Mmc830Addresses)
        return std::nullopt;
    Cell c = *part;
    c.field += 4 * (row - 1);
    return c;
}

// The load of an address sheet (830, 8301) from its one record: nothing where the model has no such
// settings (ModelGate), no data rows with neither a record nor a card that uses them; else `cells`
// shows the data rows from the record (nullptr: there is none).
void LoadAddressSheet(const SheetArgs &call, qint16 mmc,
                      const std::function<void(const CellContext &cx, dao::Recordset *record)> &cells)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + QString::number(mmc));
    if (ModelGate(g))
        return;
    const bool cards = HasCardsFor(mmc);
    AlignCaptions(g, g.FixedRows());
    const bool hasRecord = HasRecord(rs);
    if (!hasRecord && !cards) {
        LoadStep([&] { g.SetRows(g.FixedRows()); });
        return;
    }
    cells(sx.Cells(), hasRecord ? &rs : nullptr);
}

void Load830(const SheetArgs &call)
{
    LoadAddressSheet(call, 830, [](const CellContext &cx, dao::Recordset *record) {
        grid::FlexGrid &g = cx.grid;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            for (int c = g.FixedCols(); c < g.Cols(); ++c) {
                const auto cell = Cell830(r, c);
                if (!cell) {
                    // Beyond the record's four addresses: nothing to show.
                    ShowFresh(g, r, c, QStringLiteral("0"));
                    continue;
                }
                LoadCell(cx, *cell, r, c, record);
            }
    });
}

// True when every cell of the sheet that stores a field still shows what was loaded from the record.
// Such a Save writes nothing, the flag of the question included (an earlier answer stays as stored),
// and asks nothing; a sheet shown without a record keeps no stored value, so it gets its record.
bool KeepsEveryStoredField(const grid::FlexGrid &g, const std::function<bool(int row, int col)> &stores)
{
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        for (int c = g.FixedCols(); c < g.Cols(); ++c)
            if (stores(r, c) && !KeepsStoredValue(g, r, c))
                return false;
    return true;
}

// Saves the record of an address sheet (830, 8301): nothing, and no question asked, when every cell
// that stores a field (`stores`) shows what was loaded; else asks whether the link is closed after
// the upload, then `row` saves each data row into the record (SavingRow naming it), and the
// answer goes into the flag field. Off line there is no answer: the flag, which no cell shows, keeps
// what the record holds (the system's own value), and a record being added gets 0.
void SaveAddressSheet(const SheetArgs &call, qint16 mmc, const std::function<bool(int row, int col)> &stores,
                      const std::function<void(const CellContext &cx, int r, dao::Recordset &rs)> &row)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    const grid::FlexGrid &g = *sx.grid;
    if (KeepsEveryStoredField(g, stores)) {
        DisconnectAfterUpload = vbFalse;
        return;
    }
    const CellContext cx = sx.Cells();
    const std::optional<int> flag = AskDisconnect();
    writes::UpdateInPlace(
        mmc, QString(), {}, {},
        [&](dao::Recordset &rs, bool added) {
            for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                const SavingRow saving(r);
                row(cx, r, rs);
            }
            if (flag || added)
                records::SetField(rs, FlagField, flag.value_or(0));
        },
        SheetChangedSinceLoad());
}

void Save830(const SheetArgs &call)
{
    SaveAddressSheet(
        call, 830, [](int r, int c) { return Cell830(r, c).has_value(); },
        [](const CellContext &cx, int r, dao::Recordset &rs) {
            const grid::FlexGrid &g = cx.grid;
            // An address is all four parts or none.
            int filled = 0;
            for (int c = 1; c <= 4; ++c)
                filled += CellText(g, r, c).isEmpty() ? 0 : 1;
            for (int c = g.FixedCols(); c < g.Cols(); ++c) {
                const auto cell = Cell830(r, c);
                if (!cell)
                    continue;
                if (filled != 0 && filled != 4 && CellText(g, r, c).isEmpty()) {
                    Refuse(cx, CellRequiredText, r, c);
                    continue;
                }
                SaveMappedCell(cx, *cell, r, c, rs);
            }
        });
}

// ---------------------------------------------------------------- 8301
// Column 1, rows 1 to 5: three addresses, a choice, a fourth address. Fields 12 to 15 belong to no
// row and keep what they hold; field 16 is the flag of the question.
const SheetMap &Map8301()
{
    static const SheetMap map{8301,
                              {AddressCell(1, 0), AddressCell(2, 4), AddressCell(3, 8),
                               CodeCell(4, 17, 0, 0, NotSet::Byte, Fill::ItemOf(0)), AddressCell(5, 18)}};
    return map;
}

void Load8301(const SheetArgs &call)
{
    LoadAddressSheet(call, 8301, [](const CellContext &cx, dao::Recordset *record) {
        for (int r = cx.grid.FixedRows(); r < cx.grid.Rows(); ++r)
            if (const Cell *cell = Map8301().At(r))
                LoadCell(cx, *cell, r, 1, record);
    });
}

void Save8301(const SheetArgs &call)
{
    SaveAddressSheet(
        call, 8301, [](int r, int c) { return c == 1 && Map8301().At(r) != nullptr; },
        [](const CellContext &cx, int r, dao::Recordset &rs) {
            if (const Cell *cell = Map8301().At(r))
                SaveMappedCell(cx, *cell, r, 1, rs);
        });
}

} // namespace

void SaveRowRecords(const SheetArgs &call, qint16 table, const QString &where, const QList<int> &keyFields,
                    const std::function<QVariantList(const grid::FlexGrid &g, int r)> &keyOf,
                    const std::function<void(const CellContext &cx, int r, dao::Recordset &rs)> &row)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    const grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    const int first = g.FixedRows();
    writes::Rewrite(
        table, where, keyFields, g.Rows() - first, [&](int i) { return keyOf(g, first + i); },
        [&](dao::Recordset &rs, int i, bool) { row(cx, first + i, rs); }, writes::KeepUnmatched, writes::ChangedRowsFrom(first));
}

QString Text830(int n, int part, dao::Recordset *record)
{
    const auto cell = Cell830(n, part);
    if (!cell)
        return QString();
    grid::FlexGrid unused; // the text of a part reads no cell of a grid, nor an item or default row
    dao::Recordset none;
    const CellContext cx{unused, none, none};
    return record ? TextOf(cx, *cell, FieldsOf(*record, cell->field, cell->FieldCount())) : FreshText(cx, *cell);
}

QList<GroupSheet> Sheets830()
{
    return QList<GroupSheet>{
               {{830}, Load830, Save830, {.afterUpload = AfterUpload::DisconnectIfAsked}},
               {{8301},
                Load8301,
                Save8301,
                {.hint = 12585, .afterUpload = AfterUpload::DisconnectIfAsked, .cells = CellsOf(Map8301)}},
           } +
           CardSheets() + ListSheets();
}

} // namespace mmc830
