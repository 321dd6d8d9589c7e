#pragma once
// The settings sheets of this group that show one record down column 1 (834, 8341, 835, 8351, 8361,
// 837, 8370 to 8375): each data row is one setting, described by a Row of the sheet's map. The loader
// and the saver of such a sheet both walk the same rows.
//
// Besides the forms of CellMap.h a row may be a bit string (eight or five characters 0 and 1, the
// highest bit first) or a display row (it always shows the same item text; its field holds a fixed
// value the system expects, written when the record is added).
//
// A coded cell is read back among its own list only (item texts base .. base + span - 1), so that a
// text several lists share ("Off", "On") gives the code of the list it stands in.
//
// An empty cell whose map says Fill::Default stores the row's default of the MMC: the stored value
// the default row gives (its fifth column), else its default text read as the cell would read it
// (an item text of the row's list, a number, a bit string). A row without a usable default refuses
// the save.
#include "mmc/830/CellMap.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace mmc830 {

struct Row {
    Cell cell;
    int bits = 0;            // a bit string of this many characters (cell.kind Number)
    bool display = false;    // shows cell.shown always; stores cell.empty when the record is added
    bool zeroOctets = false; // an address whose Null octets show as 0
};

// Builders for the forms of this file (the rest as in CellMap.h).
Row BitsRow(int at, int field, int bits, NotSet notSet, Fill shown, Fill empty);
Row DisplayRow(int at, int field, qint16 itemShown, const QVariant &stored);
Row Plain(const Cell &cell);
// A coded row of a byte field (Null or 255: not set): the item texts base .. base + span - 1, `shown`
// when not set, `empty` stored for an empty cell.
Row Code(int at, int field, qint16 base, int span, Fill shown, Fill empty);
// A number row of `low` to `high`.
Row Number(int at, int field, NotSet notSet, Fill shown, Fill empty, int low = 0, int high = 254);
// An address row (field .. field + 3), `shown` when not set.
Row Address(int at, int field, Fill shown = {});
// A row applying from / up to a version.
Row Versions(Row row, qint16 from, qint16 to = 32767);

// The cells of the rows of a sheet of table `table` that show a field the user sets (a display row's
// field holds a fixed value), as one map; and a sheet's cells (SheetBehaviour::cells) as its rows give
// them, whatever the view.
SheetMap MapOfRows(qint16 table, const QList<Row> &rows);
inline std::function<QList<SheetMap>(qint16, qint16)> CellsOfRows(const QList<Row> &(*rows)())
{
    return [rows](qint16 mmc, qint16) { return QList<SheetMap>{MapOfRows(mmc, rows())}; };
}

// The row of grid row `at` that applies to the open file; nullptr when none.
const Row *RowAt(const QList<Row> &rows, int at);

// The item code of `text` among codes first .. last (item texts of `items`); nothing when none carries it.
std::optional<qint16> ItemCodeIn(dao::Recordset &items, const QString &text, qint16 first, qint16 last);

// ---- loading
// The text column 1 of the row shows for its stored fields.
QString RowText(const CellContext &cx, const Row &row, const QVariantList &stored);
// Cell (row, col) from the current record of `rs`, remembering its fields.
void LoadRow(const CellContext &cx, const Row &row, int gridRow, int col, dao::Recordset &rs);
// Column 1 of every data row: from the record when `rs` stands on one, else the default of each row
// (nothing remembered, so that a save stores what the sheet shows).
void LoadRecordRows(const CellContext &cx, const QList<Row> &rows, dao::Recordset &rs);
// The default text of row r of the MMC (mmc_field_other 1, any option).
QString DefaultText(const CellContext &cx, int row);

// ---- saving (the record in Edit or AddNew)
// Writes the fields of one row from cell (gridRow, col).
void SaveRow(const CellContext &cx, const Row &row, int gridRow, int col, dao::Recordset &rs);
// Writes every row of the map that the grid has, from column 1.
void SaveRecordRows(const CellContext &cx, const QList<Row> &rows, dao::Recordset &rs);

} // namespace mmc830
