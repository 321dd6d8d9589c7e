// The list sheets: grid row r stands for entry r - 1 of table 832, of one direction of table 8321
// (in_out, the group selector: 0 "Out", 1 "In") or of one list of table 833 (table_no, the group
// selector's position).
#include "mmc/830/SheetParts.h"

#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"

namespace mmc830 {
namespace {

// ---------------------------------------------------------------- 832
// Column c shows field c (2 to Cols - 1); 2 and 5 texts of 8 bytes; the last column an item from
// version 1.08, a number below. Rows 1 to 10 (tables 0 to 9) have defaults of their own.
constexpr int Mmc832FirstPlainRow = 11;

const SheetMap &Map832()
{
    static const SheetMap map = [] {
        SheetMap m{832, {}};
        Cell t2 = TextCell(2, 2, 8), t5 = TextCell(5, 5, 8);
        t2.notSet = t5.notSet = NotSet::Byte;
        m.cells << t2 << NumberCell(3, 3, NotSet::Byte, Fill::None(), Fill::None(), 0, 254)
                << NumberCell(4, 4, NotSet::Byte, Fill::None(), Fill::None(), 0, 254) << t5;
        for (int c = 6; c <= 8; ++c)
            m.cells << NumberCell(c, c, NotSet::Byte, Fill::None(), Fill::None(), 0, 254);
        Cell number = NumberCell(9, 9, NotSet::Byte, Fill::None(), Fill::None(), 0, 254);
        number.toVersion = 107;
        Cell coded = CodeCell(9, 9, 0, 0, NotSet::Byte, Fill::None());
        coded.fromVersion = 108;
        m.cells << number << coded;
        return m;
    }();
    return map;
}

// The cell of column c in grid row r: the row-dependent texts and empty values placed.
std::optional<Cell> Cell832(int row, int col)
{
    const Cell *at = Map832().At(col);
    if (!at)
        return std::nullopt;
    Cell c = *at;
    const bool head = row < Mmc832FirstPlainRow;
    const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    switch (col) {
    case 2: c.fresh = head ? Fill::Text(QString::number(row - 1)) : Fill::None(); break;
    case 3:
        c.shown = head ? Fill::Text(one) : Fill::None();
        c.empty = head ? Fill::Value(1) : Fill::None();
        break;
    case 4:
        c.shown = head ? Fill::Text(one) : Fill::Text(zero);
        c.empty = head ? Fill::Value(1) : Fill::Value(0);
        break;
    case 6:
    case 8: c.fresh = head ? Fill::Text(zero) : Fill::None(); break;
    default: break;
    }
    return c;
}

// The load of a list: grid row r stands for number r - 1 (`key`, "table_no =" or "entry_no ="), which
// column 0 shows; `cells` shows the row's other columns from the record of that number among the rows
// of `sql` (nullptr: the number has none). Gives the sheet's grid, nullptr without a sheet window.
grid::FlexGrid *LoadNumberedRows(const SheetArgs &call, const QString &sql, const QString &key,
                                 const std::function<void(const CellContext &cx, int r, dao::Recordset *record)> &cells)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return nullptr;
    grid::FlexGrid &g = *sx.grid;
    dao::Recordset rs = OpenSheetRows(sql);
    const CellContext cx = sx.Cells(false);
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        LoadStep([&] { g.SetTextMatrix(r, 0, QString::number(r - 1)); });
        const bool found = FindRecordUnlessEmpty(rs, key + QString::number(r - 1));
        cells(cx, r, found ? &rs : nullptr);
    }
    return &g;
}

void Load832(const SheetArgs &call)
{
    LoadNumberedRows(call, QStringLiteral("SELECT * FROM 832"), QStringLiteral("table_no ="),
                     [](const CellContext &cx, int r, dao::Recordset *record) {
                         for (int c = 2; c < cx.grid.Cols(); ++c)
                             if (const auto cell = Cell832(r, c))
                                 LoadCell(cx, *cell, r, c, record);
                     });
}

void Save832(const SheetArgs &call)
{
    SaveRowRecords(
        call, 832, QString(), {0}, [](const grid::FlexGrid &, int r) { return QVariantList{r - 1}; },
        [](const CellContext &cx, int r, dao::Recordset &rs) {
            const SavingRow saving(r);
            for (int c = 2; c < cx.grid.Cols(); ++c)
                if (const auto cell = Cell832(r, c))
                    SaveMappedCell(cx, *cell, r, c, rs);
        });
}

// ---------------------------------------------------------------- 8321
// Columns 1, 2 texts (fields 2, 3); 3 to 7 numbers (fields 4 to 8, column c into field c + 1); 8 an
// item (field 9).
const SheetMap &Map8321()
{
    static const SheetMap map = [] {
        SheetMap m{8321, {TextCell(1, 2, 16), TextCell(2, 3, 16)}};
        for (int c = 3; c <= 7; ++c)
            m.cells << NumberCell(c, c + 1, NotSet::Byte, Fill::None(), Fill::Value(255), 0, 254);
        m.cells << CodeCell(8, 9, 0, 0, NotSet::Byte, Fill::ItemOf(0));
        return m;
    }();
    return map;
}

QString Direction(qint16 index2)
{
    return QStringLiteral("in_out = ") + QString::number(index2);
}

void Load8321(const SheetArgs &call)
{
    grid::FlexGrid *g =
        LoadNumberedRows(call, QStringLiteral("SELECT * FROM 8321 WHERE ") + Direction(call.index2), QStringLiteral("table_no ="),
                         [](const CellContext &cx, int r, dao::Recordset *record) { LoadMappedRow(cx, Map8321(), r, record); });
    if (!g)
        return;
    for (int c = 5; c <= 8; ++c)
        LoadStep([&] { g->SetColWidth(c, ColumnShown8321(call.index2, c) ? 1100 : 0); });
    if (!ColumnShown8321(call.index2, 6))
        HideCol(*g, 6);
}

void Save8321(const SheetArgs &call)
{
    SaveRowRecords(
        call, 8321, Direction(call.index2), {0, 1},
        [&](const grid::FlexGrid &, int r) {
            return QVariantList{r - 1, int(call.index2)};
        },
        [](const CellContext &cx, int r, dao::Recordset &rs) { SaveMappedRow(cx, Map8321(), r, rs); });
}

// ---------------------------------------------------------------- 833
// Columns 1 to 4: the four parts of an address (fields 2 to 5). Entries are numbered from 0 in grid
// order; an empty row takes no number, so the list closes up when saved.
const SheetMap &Map833()
{
    static const SheetMap map = [] {
        SheetMap m{833, {}};
        for (int c = 1; c <= 4; ++c)
            m.cells << NumberCell(c, c + 1);
        return m;
    }();
    return map;
}

QString List(qint16 index2)
{
    return QStringLiteral("table_no =") + QString::number(index2);
}

void Load833(const SheetArgs &call)
{
    LoadNumberedRows(call, QStringLiteral("SELECT * FROM 833 WHERE ") + List(call.index2), QStringLiteral("entry_no ="),
                     [](const CellContext &cx, int r, dao::Recordset *record) { LoadMappedRow(cx, Map833(), r, record); });
}

// A cell the user filled or changed (a cell left as loaded, or empty without a record, is not).
bool Touched(const grid::FlexGrid &g, int row, int col)
{
    bool touched = false;
    runtime::SkipOnError([&] {
        const bool loaded = HasStoredValue(g, row, col);
        touched = loaded ? !KeepsStoredValue(g, row, col) : !CellText(g, row, col).isEmpty();
    });
    return touched;
}

void Save833(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    // The rows saved, in order: those that hold an address, and those left as they were loaded (a
    // stored entry with a part missing stays as it is). A row the user left with some parts empty is
    // refused, not dropped.
    QList<int> saved;
    bool touched = false;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        int filled = 0;
        bool rowTouched = false;
        bool stored = false;
        for (int c = 1; c <= 4; ++c) {
            filled += CellText(g, r, c).isEmpty() ? 0 : 1;
            rowTouched = rowTouched || Touched(g, r, c);
            stored = stored || StoredValue(g, r, c).has_value();
        }
        touched = touched || rowTouched;
        if (filled == 4 || (!rowTouched && stored && filled > 0)) {
            saved << r;
        } else if (filled != 0) {
            const SavingRow saving(r);
            for (int c = 1; c <= 4; ++c)
                if (CellText(g, r, c).isEmpty())
                    Refuse(cx, CellRequiredText, r, c);
        }
    }
    if (!touched)
        return; // nothing changed: the list stays as stored, gaps and all
    // The entries the sheet shows are rewritten; one beyond its rows stays.
    const QString shown = List(call.index2) + QStringLiteral(" AND entry_no < ") + QString::number(g.Rows() - g.FixedRows());
    writes::Rewrite(
        833, shown, {0, 1}, int(saved.size()),
        [&](int i) {
            return QVariantList{int(call.index2), i};
        },
        [&](dao::Recordset &rs, int i, bool) { SaveMappedRow(cx, Map833(), saved[i], rs); }, writes::ReplaceAll,
        writes::AddMissing); // a changed list is stored whole
}

} // namespace

bool ColumnShown8321(int direction, int col)
{
    // The list of calls in has no columns 5 to 8; that of calls out no column 6.
    return direction == 1 ? col < 5 : col != 6;
}

QString ListText(qint16 mmc, int row, int col, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset *record)
{
    std::optional<Cell> cell;
    if (mmc == 832)
        cell = Cell832(row, col);
    else if (const Cell *at = (mmc == 8321 ? Map8321() : mmc == 839 ? Map839() : Map833()).At(col))
        cell = *at;
    if (!cell)
        return QString();
    grid::FlexGrid unused; // the text of a cell reads no cell of a grid
    const CellContext cx{unused, items, defaults, 0, false};
    return record ? TextOf(cx, *cell, FieldsOf(*record, cell->field, cell->FieldCount())) : FreshText(cx, *cell);
}

QList<GroupSheet> ListSheets()
{
    return {
        {{832}, Load832, Save832, {.cells = CellsOf(Map832)}},
        {{8321}, Load8321, Save8321, {.groupList = true, .cells = CellsOf(Map8321)}},
        {{833}, Load833, Save833, {.groupList = true, .buttonsOff = CutOff | CopyOff | PasteOff, .cells = CellsOf(Map833)}},
    };
}

} // namespace mmc830
