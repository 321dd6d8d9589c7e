#pragma once
// What the sheets of MMC 110 to 199 share beyond the port-sheet steps of mmc/common/PortSheet.h:
//   - a value column: one cell per port row that shows one field of the port's record, described as a
//     cell of sheet/dispatch/FieldCells.h (`at` is its grid column): an item text (Kind::Code, the code
//     stored + base, the offered codes as the MMC's BeforeEdit row lists them), a number (Kind::Number,
//     or Kind::Counted for one counted from 1) or a text (Kind::Text); `shown` is what an unset field
//     (Null, 255) shows, `fresh` what a port without a record shows and `empty` what an emptied cell
//     stores. The column lists fill `shown` and `fresh` with the texts the MMC's reference rows give;
//   - a cell of a stored record remembers its stored value (sheet/dispatch/StoredCells.h), so a save
//     writes only the cells the user changed and an untouched cell keeps Null, 255 or a code without
//     an item text exactly as stored;
//   - a value column is one field; its text is shown and read by the one converter of its form
//     (mmc/common/CellForms.h), except numbers (any whole number Val reads) and item texts (the first
//     among the column's codes: blocks of codes may share a text);
//   - a text that a field cannot take is never stored as a made-up value or cut to the field's size:
//     the save fails with one line per distinct problem naming the stations it concerns (SaveProblems).
#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace mmc110 {

using fieldcells::Cell;
using fieldcells::SheetMap;

// The problems of one save, one line per distinct problem with the stations it concerns. Report()
// hands them to the save dispatcher (nothing is then written).
class SaveProblems {
public:
    // A cell text that is not one of its column's choices.
    void NotAChoice(const QString &column, const QString &text, const QString &station);
    // A cell text that is not a whole number from low to high.
    void NotANumber(const QString &column, const QString &text, int low, int high, const QString &station);
    // A cell that may not be left empty.
    void Empty(const QString &column, const QString &station);
    // A cell text its column's form refuses (fieldcells::ValuesOf).
    void Refused(const QString &column, const QString &text, const fieldcells::Refusal &refusal, const QString &station);
    void Report();

private:
    void Add(const QString &key, const QString &station);
    QStringList order_;
    QMap<QString, QStringList> stations_;
};

// The caption of a data column as one line (the last fixed row's text, or the two lines of a
// two-line header joined by a blank).
QString ColumnCaption(grid::FlexGrid &g, int col);
// The station of a row for a problem line: column 1, or the port in column 0 when it has none.
QString RowStation(grid::FlexGrid &g, int row);

// The code of the first applicable item row whose text is `text` and whose code lies in `range` (any
// code without one); -1 when there is none. Blocks of codes may share a text ("Off" at 20 and 40).
int ItemCodeIn(dao::Recordset &items, const QString &text, const std::optional<portsheet::CodeRange> &range);

// What a value column shows for a stored field. A code without an item text among the column's codes
// shows as its number.
QString ShownText(dao::Recordset &items, const Cell &column, const QVariant &stored);
// What a value column shows for a port without a record.
QString FreshText(const Cell &column);
// The value to store for a cell text; nothing when the text cannot be stored (the problem is added).
std::optional<QVariant> ValueToStore(dao::Recordset &items, const Cell &column, const QString &cellText, grid::FlexGrid &g,
                                     int row, SaveProblems &problems);
// The column of a coded field: codes from `base`, the offered codes from the MMC's BeforeEdit row;
// an emptied cell is refused.
Cell CodedColumn(qint16 mmc, int col, int field, qint16 base);

// Loading: the columns of every data row from the record of its port (each cell remembering its
// stored value), or the texts of a port without a record.
void LoadColumns(grid::FlexGrid &g, dao::Recordset &table, dao::Recordset &items, const SheetMap &columns);
// Saving: upserts the record of every data row's port and writes the cells the user changed (every
// cell of a port that had no record). Nothing is written when the table could not be opened (the
// open failed the save); problems fail the save.
void SaveColumns(grid::FlexGrid &g, dao::Recordset &table, dao::Recordset &items, const SheetMap &columns);

// The value columns of a sheet's data columns firstCol to lastCol, with the MMC's item texts and
// default rows: OptionColumns for 110 and 1101 (field c - 1 in column c), ValueSheetMap for 111, 114
// and 119 to 122. The print file shows each stored field through them, as the sheet does (ShownText).
SheetMap OptionColumns(qint16 mmc, int firstCol, int lastCol, dao::Recordset *defaults);
SheetMap ValueSheetMap(qint16 mmc, int firstCol, int lastCol, dao::Recordset &items, dao::Recordset &defaults);
// The value columns of the 125 sheet (columns 2 to 5, fields 1 to 4), with the MMC's item texts.
SheetMap Columns125(dao::Recordset &items);
// The four value columns of alarm a of the 112 sheet (columns 2 + 4a to 5 + 4a, fields 2 to 5 of the
// alarm's record), with the MMC's item texts; the sheet shows and saves alarms 0 to LastAlarm() on the
// open model. The print file prints the alarms through them.
QList<Cell> AlarmColumns(dao::Recordset &items, int a);
int LastAlarm();
// The width the 110 or 1101 sheet gives column `col` by country, model and version (0: hidden, though
// still loaded and saved); none: the width of the sheet's layout. The print file leaves out a hidden
// column, as the sheet shows nothing of it.
std::optional<int> OptionColumnWidth(qint16 mmc, int col);
bool OptionColumnHidden(qint16 mmc, int col);

} // namespace mmc110
