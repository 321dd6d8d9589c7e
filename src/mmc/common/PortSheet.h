#pragma once
// The steps that every loader and saver of a port sheet shares: one grid row per port, the MMC's
// table with at most one record per port (field 0 `port_no`), and three kinds of cells:
//   - a coded cell shows the item text of a stored code (Null or 255: the text of a default code);
//   - a port cell shows the station number of a stored port in the selected tenant;
//   - a text cell shows a stored text.
// Every step that touches the grid or a table runs as a LoadStep / SaveStep (SheetGroups.h): a step
// that fails is skipped, and the dispatcher learns of it.
//
// A Save writes only what the user changed (sheet/dispatch/StoredCells.h): the Show* steps below fill
// a cell of a stored record and remember the value behind it; SaveCell, SavePortCell and SaveTextCell
// keep that value for a cell the user left as it was, whatever it is (a code without an item text,
// Null, 255, 32767, a text longer than the cell shows). A row without a record is filled with
// SetTextMatrix and saved from what it shows (the defaults of a new record). A loader of a port
// sheet, handed the MMC's item texts `items` (SheetArgs::items):
//
//     LoadPortRows(grid, table, [&](dao::Recordset *record, int row) {
//         if (!record) { grid.SetTextMatrix(row, 2, GetItemText(items, 0)); return; }
//         ShowCoded(grid, row, 2, items, record->Value(1), 0, 0, ColumnCodes(mmc, 2));
//     });
//
// and its saver:
//
//     SavePortRows(grid, table, grid.FixedRows(), [&](dao::Recordset &record, int row) {
//         SaveCell(record, 1, grid, row, 2, [&] { records::SetField(record, 1, CodedValue(items, ...)); });
//     });
#include "platform/dao/Dao.h"
#include "shell/common/NotSet.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"
#include "sheet/dispatch/StoredCells.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace portsheet {

// The steps of sheet/dispatch/StoredCells.h, reachable as portsheet:: too.
using ::ForgetStored;
using ::KeepsStoredValue;
using ::SaveCell;
using ::ShowStored;
using ::StoredValue;

// grdForm of the active sheet window; nullptr when no sheet window is open.
grid::FlexGrid *SheetGrid();

// The texts of a table of one text per port (104, 404, 405: field 1, the first record of each port) by
// port, for the overviews that show them; empty when the table cannot be read.
QHash<int, QVariant> PortTexts(qint16 table);
// The text `texts` (PortTexts) holds for stored port `port`; `fallback` when it holds none for it or the
// port is not set.
QVariant PortTextOr(const QHash<int, QVariant> &texts, const QVariant &port, const QVariant &fallback);

// The trimmed text of grid cell (row, col); "" outside the grid.
QString CellText(const grid::FlexGrid &g, int row, int col);
// Field `field` of the current record; Null when the record lacks the field or cannot be read.
QVariant FieldOf(const dao::Recordset &rs, int field);
// Fields first .. first + count - 1 of the current record, each as FieldOf.
QVariantList FieldsOf(const dao::Recordset &rs, int first, int count);

// The criterion of a port row: "port_no =" and the numeric value of the grid text, written as a plain
// decimal number ("port_no =12"); with blankAfterEquals "port_no = 12". An empty text is port 0.
QString PortCriterion(const QString &portText, bool blankAfterEquals = false);
// FindFirst on the criterion; true when a record matched (false too when the recordset is closed, and
// when the search fails, which counts as a failed read: ReadStep).
bool FindPort(dao::Recordset &table, const QString &portText, bool blankAfterEquals = false);

// The item codes a coded column offers (sheet/dispatch/FieldCells.h).
using CodeRange = fieldcells::CodeRange;
// The codes of column `col` of the MMC's sheet as its BeforeEdit reference row lists them (a list of
// item texts, parameter "AAABBB": codes AAA to BBB); nothing when no applicable row gives the column
// such a list.
std::optional<CodeRange> ColumnCodes(qint16 mmc, int col);
// The same for the cell of a sheet's map at `at` (FieldCells.h): the list the rules give the column or
// the row `at` stands for, as the rules go by columns or by rows (a map's `at` is a column where the
// settings run across, a row where they run down; on a sheet with row rules, the list of row `at`).
std::optional<CodeRange> CellCodes(qint16 mmc, int at);
// The codes the list of grid cell (row, col) of a sheet whose rules are those of `ruleMmc` offers, as
// its editor finds it: on a sheet with row rules (RowRules.h) the list of the row's rule (in the group
// entry `groupIndex`), else the first applicable BeforeEdit row of the MMC with a rule at the cell's
// position, when that rule is a list of item texts; nothing for a cell without such a list. A printed
// value asks it of the cell the sheet shows the value in.
std::optional<CodeRange> ListedCodesOf(qint16 ruleMmc, int row, int col, int groupIndex = -1);
// The same for grid cell (row, col) of the active sheet (its RuleMmc); nothing without a sheet window.
std::optional<CodeRange> ListedCodesAt(int row, int col);

// The text of a coded field: the item text of stored + offset, or of defaultCode when the field is
// not set (Null or 255). A code that has no item text, or lies outside `codes` when given, shows as
// the stored number itself, so that the user sees what is stored (and Save keeps it).
QString CodedText(dao::Recordset &items, const QVariant &stored, qint16 defaultCode, qint16 offset = 0,
                  const std::optional<CodeRange> &codes = std::nullopt);
// The same for grid cell (row, col) of the active sheet, among the codes its list offers (ListedCodesAt):
// a code of another column's list shows as its number, not as that column's text.
QString CodedTextAt(int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode, qint16 offset = 0);
// The code to store for a coded cell: the item code of the trimmed text less the offset. A text that
// no applicable item carries gives code 0 less the offset (as the item look-up does).
qint16 CodedValue(dao::Recordset &items, const QString &cellText, qint16 offset = 0);
// True when some applicable item of the recordset carries the trimmed text.
bool IsItemText(dao::Recordset &items, const QString &cellText);

// The station number of a port in tenant tenantIndex + 1 (field tenantIndex + 2 of its 724 row, as
// stored); "" when the port is Null or 32767 or has no 724 row. A 724 that cannot be read counts as a
// failed read (ReadFailure) in the load or save that runs.
QString StationOfPort(const QVariant &port, qint16 tenantIndex);
// The port whose number in tenant tenantIndex + 1 is the trimmed text; nothing when no 724 row
// carries it. The text is quoted as a literal, so whatever the cell holds cannot change the query.
// A 724 that cannot be read counts as a failed read too, and sets `unread` when given.
std::optional<qint16> PortOfStation(const QString &station, qint16 tenantIndex, bool *unread = nullptr);

// Loading a cell of a stored record, remembering the stored value (ShowStored):
// a coded field (CodedText among `codes`, or when none are given among those the cell's list offers,
// ListedCodesAt), a port shown as its station number in the tenant (StationOfPort), a text
// (StoredText; a text of blanks only shows empty).
void ShowCoded(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode,
               qint16 offset = 0, const std::optional<CodeRange> &codes = std::nullopt);
void ShowPort(grid::FlexGrid &g, int row, int col, const QVariant &stored, qint16 tenantIndex);
void ShowText(grid::FlexGrid &g, int row, int col, const QVariant &stored, bool trim = true);

// Loading: for every data row of the grid (FixedRows to Rows - 1) looks up the row's record by the
// port in column 0 and calls fill(record, row) with the table positioned on it, or fill(nullptr, row)
// when the port has no record. Each call is one LoadStep.
void LoadPortRows(grid::FlexGrid &grid, dao::Recordset &table, const std::function<void(dao::Recordset *record, int row)> &fill);

// Saving by port (upsert): for every grid row from firstRow to Rows - 1, finds the record of the port
// in column 0 (Edit) or adds one with field 0 = the port (AddNew), calls write(record, row) to set the
// fields, and updates it. A failing step is skipped and recorded by the save dispatcher. A row for
// which `skip` (when given) returns true is not written.
void SavePortRows(grid::FlexGrid &grid, dao::Recordset &table, int firstRow,
                  const std::function<void(dao::Recordset &record, int row)> &write,
                  const std::function<bool(int row)> &skip = {}, bool blankAfterEquals = false);

// ---------------------------------------------------------------- the frame of a port sheet
//
// The loader and saver of a port sheet give only what their rows differ in; the frame opens the
// table, lays out the rows, fills or writes each one and closes the table:
//
//     void Load404(qint16 mmc, qint16 index1)
//     {
//         LoadSheetRows(mmc, index1, [](grid::FlexGrid &g, dao::Recordset *record, int row) { ... });
//     }
//     void Save404(qint16 mmc)
//     {
//         SaveSheetRows(mmc, [](grid::FlexGrid &g, dao::Recordset &record, int row) { ... });
//     }
using RowFill = std::function<void(grid::FlexGrid &g, dao::Recordset *record, int row)>;
using RowWrite = std::function<void(grid::FlexGrid &g, dao::Recordset &record, int row)>;

struct LoadFrame {
    qint16 table = 0;                                    // the table read; 0: the MMC's own
    QString where{};                                     // its records read (empty: all of them)
    std::function<void(grid::FlexGrid &g)> beforeFill{}; // the sheet's steps between the layout and the
                                                         // fill (rows added after the port rows)
    std::function<void(grid::FlexGrid &g)> layout{};     // lays out the rows in place of the port rows;
                                                         // a failure ends the load (one failed step)
    bool tableRequired = false;                          // a table that cannot be opened ends the load as one failed step
};
// Loading a port sheet on the active sheet window's grid: the rows of the ports with a number in
// tenant tenantIndex + 1 laid out from the MMC's LineType row (SetPortRows) or by `layout`, then the
// steps of `beforeFill`, each row filled from its port's record (LoadPortRows), the table closed. A
// table that cannot be read leaves every row filled as a port without a record, unless
// `tableRequired`. Gives the grid, for the sheet's own steps after the fill (a header); nullptr when
// no sheet window is open (nothing done) or the load was ended.
grid::FlexGrid *LoadSheetRows(qint16 mmc, qint16 tenantIndex, const RowFill &fill, const LoadFrame &frame = {});

struct SaveFrame {
    qint16 table = 0; // the table written; 0: the MMC's own
    std::function<bool(int row)> skip{};
    bool blankAfterEquals = false;    // as SavePortRows
    bool failOnlyChangedRows = false; // a table that cannot be opened fails only the rows the user
                                      // changed (each cannot add its record)
};
// Saving a port sheet: every data row of the active sheet window's grid written into its port's
// record (SavePortRows), the table closed. A table that cannot be opened writes nothing and fails the
// save (OpenSheetRows); with `failOnlyChangedRows` the table is opened only when a row not skipped was
// changed, so that a Save with nothing changed succeeds; no sheet window: nothing is done.
void SaveSheetRows(qint16 mmc, const RowWrite &write, const SaveFrame &frame = {});

// Saving a port sheet of one value a port: for each data row of the active sheet window's grid,
// value(g, row) is written into field 1 of the record of the port in column 0 of table `mmc` (a new
// one, with the port in field 0, for a row the user changed: writes::EditOrAdd). A row whose value is
// nothing is not written. A table that cannot be opened writes nothing (OpenSheetRows).
void SavePortValues(qint16 mmc, const std::function<std::optional<QVariant>(grid::FlexGrid &g, int row)> &value);

// Sets port field `field` of a record from the station number in cell (row, col) of tenant
// tenantIndex + 1. An unchanged cell keeps its stored port (SaveCell). An empty cell stores 32767
// (no port), except where it stands for a stored port that has no number in this tenant: that port
// is kept. A number that no port carries in the tenant is not guessed at: the field keeps its value
// and the save fails with a message naming the station.
void SavePortCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, qint16 tenantIndex);

// Sets text field `field` from cell (row, col): an unchanged cell keeps its stored text, another one
// stores its trimmed text cut to maxBytes.
void SaveTextCell(dao::Recordset &record, grid::FlexGrid &g, int row, int col, int field, quint8 maxBytes);

// The header of the day/night port sheets on models 17 to 29: header row 0 is hidden and columns
// firstCol and firstCol + 1 of row 1 read "Day" and "Night" (language texts 9222 and 8342). Other
// models keep the header as the layout drew it.
bool DayNightModel();
void DayNightHeader(grid::FlexGrid &g, int firstCol);

} // namespace portsheet
