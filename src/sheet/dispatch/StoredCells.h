#pragma once
// What a sheet loaded, kept with each cell, so that a Save writes only what the user changed.
//
// Loading. A loader that fills a cell from a stored field shows it with ShowStored instead of
// SetTextMatrix:
//
//     ShowStored(grid, row, col, CodedText(SetSheetItemRs, value, 0), value);
//
// The cell shows the text, and the grid's cell data remembers the field's value exactly as it was
// read (Null, 255, 32767, a code that has no item text, a text longer than the cell shows or with
// blanks the cell trims: anything) together with the text the cell showed. A cell of a row that has
// no record yet is filled with SetTextMatrix as before: nothing is remembered for it, so its saver
// writes what it shows (the defaults of a new record).
//
// Saving. For every cell the saver lets SaveCell decide, and passes its own conversion of the text
// for a cell the user changed:
//
//     SaveCell(record, field, grid, row, col, [&] { SetField(record, field, CodeOf(text)); });
//
// A cell that still shows the text it was loaded with is unchanged and keeps its stored value: the
// field is not written at all while the record is being edited (its bytes stay as they are), and it
// gets the remembered value when the record is being added (a sheet that replaces its rows, or a
// record that went away since the load). A changed cell, or one with nothing remembered, runs the
// saver's conversion, with its checks and its messages. How a text came to change (typing, paste,
// fill, repeat, a rule that cleared it) does not matter, and a cell whose text was changed and then
// changed back to what it was loaded with counts as unchanged.
//
// A saver that needs the answer for its own decisions (a row it skips, a whole record it keeps)
// asks IsUnchanged / StoredValue. Rows move with their cell data when the grid sorts them; Clear
// and a new load forget it.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// Shows `text` in cell (row, col) and remembers `stored` as the value behind it.
void ShowStored(grid::FlexGrid &grid, int row, int col, const QString &text, const QVariant &stored);

// Forgets what the cell remembers (its text stays): the next save converts what it shows.
void ForgetStored(grid::FlexGrid &grid, int row, int col);

// After a save that succeeded: forgets what the changed cells remember, so that what they remember
// is never older than the file. A cell changed and saved, then changed back to its loaded text,
// would otherwise count as unchanged and keep the value saved in between.
void ForgetChangedCells(grid::FlexGrid &grid);

// True when a stored value is remembered for the cell and the cell still shows the text it was
// loaded with.
bool IsUnchanged(const grid::FlexGrid &grid, int row, int col);

// The remembered stored value of an unchanged cell (a Null is an invalid QVariant inside the
// optional); nothing when the cell was changed or nothing is remembered.
std::optional<QVariant> StoredValue(const grid::FlexGrid &grid, int row, int col);

// Writes field `field` of the record being saved (between Edit/AddNew and Update) from cell
// (row, col): an unchanged cell keeps its stored value as described above, any other cell runs
// `writeChanged`. A value the field refuses is recorded as a failed save step.
void SaveCell(dao::Recordset &record, int field, const grid::FlexGrid &grid, int row, int col,
              const std::function<void()> &writeChanged);
