// The numbered lists: MMC 838 (IP addresses, table 838 keyed by `entry_no`) and MMC 839 (records of two
// names, a time and two settings, table 839 keyed by `table`). Data row r stands for entry r - 1;
// column 0 shows r.
//
// 838 edits each entry's record in place and adds the record of an entry that has none when its row
// holds an address (a row left empty adds nothing); entries beyond the grid stay. 839 keeps one record
// per grid row: each row's record is edited in place or added, and records of no row (or a second
// record of the same entry) go.
#include "mmc/830/Mmc830Group.h"
#include "mmc/830/OneRecord.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc830 {
namespace {

QString EntryCriterion(int entry)
{
    return QStringLiteral("entry_no = ") + QString::number(entry);
}
QString RecordCriterion(int entry)
{
    return QStringLiteral("[table] = ") + QString::number(entry);
}

// ---------------------------------------------------------------- 838
const Cell &Address838()
{
    static const Cell cell = AddressCell(1, 2);
    return cell;
}

void Load838(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 838"));
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        LoadStep([&] { g.SetTextMatrix(r, 0, QString::number(r)); });
        if (FindRecordUnlessEmpty(rs, EntryCriterion(r - 1)))
            LoadCell(cx, Address838(), r, 1, &rs);
        else
            LoadStep([&] { g.SetTextMatrix(r, 1, QString()); });
    }
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save838(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 838"));
    if (!rs.IsOpen())
        return;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const int entry = r - 1;
        if (!FindRecordUnlessEmpty(rs, EntryCriterion(entry)) && CellText(g, r, 1).isEmpty())
            continue; // an empty entry without a record: nothing to store
        if (!writes::EditOrAdd(rs, EntryCriterion(entry), {{0, entry}}, RowChangedSinceLoad(r)))
            continue;
        SaveMappedCell(cx, Address838(), r, 1, rs);
        writes::Store(rs);
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace

// ---------------------------------------------------------------- 839
// Columns 1 and 2 texts (fields 2, 3), column 3 a 16-bit number (field 4, empty for 32767), columns
// 4 and 5 codes (fields 5, 6; item texts from 0 and from 10). A row without a record shows two empty
// names, 3600 and the first text of each list.
const SheetMap &Map839()
{
    static const SheetMap map = [] {
        SheetMap m{839, {}};
        Cell name1 = TextCell(1, 2, 16);
        Cell name2 = TextCell(2, 3, 16);
        Cell time = NumberCell(3, 4, NotSet::Word, Fill::None(), Fill::Value(32767), 0, 32766);
        time.fresh = Fill::Text(QStringLiteral("3600"));
        Cell direction = CodeCell(4, 5, 0, 3, NotSet::Byte, Fill::Value(0));
        Cell state = CodeCell(5, 6, 10, 2, NotSet::Byte, Fill::Value(0));
        m.cells = {name1, name2, time, direction, state};
        return m;
    }();
    return map;
}

namespace {

void Load839(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 839"));
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        LoadStep([&] { g.SetTextMatrix(r, 0, QString::number(r)); });
        const bool found = FindRecordUnlessEmpty(rs, RecordCriterion(r - 1));
        for (const Cell &cell : Map839().cells)
            LoadCell(cx, cell, r, cell.at, found ? &rs : nullptr);
    }
    runtime::SkipOnError([&] { rs.Close(); });
}

void Save839(const SheetArgs &call)
{
    SheetContext sx = ContextOf(call);
    if (!sx.Ok())
        return;
    grid::FlexGrid &g = *sx.grid;
    const CellContext cx = sx.Cells(false);
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 839"));
    if (!rs.IsOpen())
        return;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const int entry = r - 1;
        if (!writes::EditOrAdd(rs, RecordCriterion(entry), {{0, entry}}, RowChangedSinceLoad(r)))
            continue;
        for (const Cell &cell : Map839().cells) {
            // A code typed over is read among its own list.
            std::optional<QVariant> stored;
            runtime::SkipOnError([&] { stored = StoredValue(g, r, cell.at); });
            const QString text = CellText(g, r, cell.at);
            if (cell.kind == Kind::Code && !stored && !text.isEmpty()) {
                const auto code = ItemCodeIn(cx.items, text, cell.base, qint16(cell.base + cell.span - 1));
                if (!code)
                    Refuse(cx, NotAChoiceText, r, cell.at, {text});
                else
                    SaveStep([&] { rs.SetValue(cell.field, int(*code - cell.base)); });
                continue;
            }
            SaveMappedCell(cx, cell, r, cell.at, rs);
        }
        writes::Store(rs);
    }
    // Records of no grid row (repeated entries, entries the sheet does not show) stay as stored.
    SaveStep([&] { rs.Close(); });
}

} // namespace

QList<GroupSheet> Sheets838()
{
    return {
        {{838}, Load838, Save838},
        {{839}, Load839, Save839, {.cells = CellsOf(Map839)}},
    };
}

} // namespace mmc830
