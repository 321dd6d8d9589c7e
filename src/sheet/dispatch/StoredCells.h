#pragma once
// What a sheet loaded, kept with each cell of its grids and with every other control that stands for
// stored data: how a sheet loads and saves.
//
// Every cell of a grid's data rows remembers the text it showed when the load ended (and again after
// each Save that succeeded); a cell filled from a stored field also remembers the field's value
// exactly as it was read (Null, 255, 32767, a code without item text, a text longer than the cell
// shows or with blanks the cell trims: anything). The memory lives in the grid's cell data, so it
// moves with its row when the grid sorts; Clear forgets it, and a new load remembers afresh.
//
// A loader shows a stored field with ShowStored instead of SetTextMatrix (a cell of a row that has
// no record yet is filled with SetTextMatrix: its saver writes what it shows); the saver lets
// SaveCell decide that field and passes its own conversion of the text for a changed cell. Field 3
// of a record, a code shown in column 2 as its item text:
//
//     const QVariant value = rs.Value(3);                                       // load
//     ShowStored(g, r, 2, CodedText(args.items, value, 0), value);
//
//     SaveCell(rs, 3, g, r, 2, [&] {                                            // save
//         SetField(rs, 3, CodedValue(args.items, g.TextMatrix(r, 2)));
//     });
//
// A cell that still shows the text it was loaded with keeps its stored value: the field is not
// written at all while the record is being edited (its bytes stay as they are), and it gets the
// remembered value when the record is being added (a sheet that replaces its rows, or a record
// that went away since the load). A changed cell, or one without a stored value, runs the saver's
// conversion, with its checks and its messages. How a text came to change (typing, paste, fill,
// repeat, a rule that cleared it) does not matter; a text changed back to what was loaded counts
// as unchanged. A saver that needs the answer for its own decisions (a row it skips, a whole
// record it keeps) asks KeepsStoredValue / StoredValue.
//
// The same memory tells the Save what the user changed: the cells it judges before anything is
// written (CellChanged), and the rows, columns and grids whose records a saver may add or rewrite
// (RowChanged, ColumnChanged, GridChanged; see RowChangedSinceLoad in SheetGroups.h).
//
// Two questions, which differ for a cell filled without a stored value (a row that has no record yet,
// a text the loader made up): CellChanged asks whether the user changed what the cell shows, and such a
// cell is unchanged until edited; KeepsStoredValue asks whether its saver may keep a stored value, and
// such a cell never may. A block of cells asks either question with a CellRange.
//
// A control that is not a grid cell remembers in the same way, as cells of its own kept in a property
// of the control, each under a number (its key): a selector that shows a stored setting (512's plan,
// 606's system blocks, the choice of 816 and 847) is one cell whose text is the entry it shows, and
// the card sheet's window keeps one for the card of every slot and the device of every port of the
// working copies it edits (CardTables.h of group 900). Its loader remembers it as it shows it, the same questions
// answer for it, and the Save that succeeded refreshes it with the grids (RememberSavedSheet in
// SaveSheet.cpp), so that a setting changed, saved and changed back is saved again:
//
//     RememberStored(*box, stored);                                              // load
//
//     if (const std::optional<QVariant> kept = StoredValue(*box))                // save
//         SetField(rs, 0, *kept);
//     else
//         SetField(rs, 0, box->currentIndex());
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QComboBox;
class QObject;

// Shows `text` in cell (row, col) and remembers `stored` as the value behind it.
void ShowStored(grid::FlexGrid &grid, int row, int col, const QString &text, const QVariant &stored);

// Forgets what the cell remembers (its text stays): it counts as changed, and the next save
// converts what it shows. A loader's cell remembers its text again when the load ends.
void ForgetStored(grid::FlexGrid &grid, int row, int col);

// At the end of a load and after a Save that succeeded: every cell of the grid's data rows
// remembers the text it shows now, and the grid its number of rows. A cell whose text differs from
// what it remembered forgets its stored value, so that what a cell remembers is never older than
// the file (a cell changed and saved, then changed back, is saved again).
void RememberShownTexts(grid::FlexGrid &grid);

// Forgets the grid's load: until the next load or Save every row, column and the grid count as
// changed. What the cells remember for their savers stays.
void ForgetLoad(grid::FlexGrid &grid);

// True when the grid remembers a load (RememberShownTexts ran on it and ForgetLoad did not since).
bool LoadRemembered(const grid::FlexGrid &grid);

// True when a stored value is remembered for the cell and the cell still shows the text it was
// loaded with: its saver keeps the stored value.
bool KeepsStoredValue(const grid::FlexGrid &grid, int row, int col);

// True when the cell remembers a stored value, whether or not its text changed since (a cell its
// loader showed with ShowStored, until a Save that succeeded after its text changed).
bool HasStoredValue(const grid::FlexGrid &grid, int row, int col);

// The remembered stored value of an unchanged cell (a Null is an invalid QVariant inside the
// optional); nothing when the cell was changed or nothing is remembered.
std::optional<QVariant> StoredValue(const grid::FlexGrid &grid, int row, int col);

// Writes field `field` of the record being saved (between Edit/AddNew and Update) from cell
// (row, col): an unchanged cell keeps its stored value as described above, any other cell runs
// `writeChanged`, as the cell's conversion (SavingCell, SheetGroups.h): what it refuses, and a value the
// field refuses, is told naming the cell's row and column.
void SaveCell(dao::Recordset &record, int field, const grid::FlexGrid &grid, int row, int col,
              const std::function<void()> &writeChanged);

// What changed since the load or the last Save that succeeded. A cell changed when it shows another
// text than it remembers or remembers none (a row added since); a data row when any of its cells
// did; a column when any of its cells in the data rows did; the grid when any data row did or its
// number of rows differs. A grid that remembers no load counts every data row, data column and
// itself changed (a cell still answers for itself). A row or column outside the data cells never
// changed.
bool CellChanged(const grid::FlexGrid &grid, int row, int col);
bool RowChanged(const grid::FlexGrid &grid, int row);
bool ColumnChanged(const grid::FlexGrid &grid, int col);
bool GridChanged(const grid::FlexGrid &grid);

// The cells of rows firstRow..lastRow and columns firstCol..lastCol that the grid has (a part outside
// the grid is no cell; a range with last before first has none).
struct CellRange {
    int firstRow;
    int lastRow;
    int firstCol;
    int lastCol;
};
// True when every cell of the range keeps its stored value (KeepsStoredValue); a range without cells
// does.
bool KeepsStoredValues(const grid::FlexGrid &grid, const CellRange &range);
// True when some cell of the range shows another text than it remembers (CellChanged).
bool AnyCellChanged(const grid::FlexGrid &grid, const CellRange &range);

// ---------------------------------------------------------------- controls that are not grid cells

// Cell `key` of `control` remembers `shown` as the text it shows and, when given, `stored` as the
// value behind it.
void RememberStored(QObject &control, int key, const QString &shown, const std::optional<QVariant> &stored);

// The questions of a grid cell, for cell `key` of `control` that shows `shown` now.
bool CellChanged(const QObject &control, int key, const QString &shown);
std::optional<QVariant> StoredValue(const QObject &control, int key, const QString &shown);

// After a Save that succeeded: every cell the control remembers remembers the text `shown(key)` gives
// now, and one whose text changed forgets its stored value (as RememberShownTexts does for a grid).
void RememberShownTexts(QObject &control, const std::function<QString(int key)> &shown);

// True when `control` remembers cells of its own (RememberStored on it).
bool RemembersCells(const QObject &control);

// A selector is cell 0 of its box, its text what the box shows: the position of the entry chosen (-1
// for none) and the box's text, so that two entries of one text differ and a text typed over the entry
// counts as a change.
void RememberStored(QComboBox &box, const std::optional<QVariant> &stored);
bool CellChanged(const QComboBox &box);
bool KeepsStoredValue(const QComboBox &box);
std::optional<QVariant> StoredValue(const QComboBox &box);
void RememberShownText(QComboBox &box);

// ---------------------------------------------------------------- the memory of a whole sheet

// Everything a window remembers of its load (the cells and rows of its grids, the cells of every other
// control), taken as it is now. A Save refreshes the memory once it has written the file; when what it
// wrote is lost before it reached its destination (the scratch copy of a link that went), putting the
// memory back makes the user's changes count as changes again for the next Save.
class RememberedSheet {
public:
    explicit RememberedSheet(QObject &window);
    void PutBack() const;

private:
    struct Grid {
        QPointer<grid::FlexGrid> grid;
        QVariant rows;
        QList<QVariant> cells; // row by row
        int cols;
    };
    struct Control {
        QPointer<QObject> control;
        QVariant cells;
    };
    QList<Grid> grids_;
    QList<Control> controls_;
};
