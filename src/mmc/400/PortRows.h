#pragma once
// The port-row load and the port-row save of the coded port sheets (MMC 400 and the sheets built like
// it, in this group and in others): one grid row per port that SetPortRows lists for the MMC and the
// tenant, one record per port in the MMC's table (field 0 port_no), and from column 2 on one coded
// setting per column, shown as an item text of the MMC. Each sheet lists its cells once
// (fieldcells::SheetMap, CodedSheetOf): the column, the field it shows, and what a field that is not
// set shows (an item text, or the column's default text); loader, saver and print file read that list.
//
// Loading shows the item text of each stored code and remembers the stored value behind the cell, so
// that a Save keeps whatever the user did not change (Null, 255, a code without an item text). A
// port without a record, and a field that is Null or 255, show the cell's text for a missing value.
// Saving finds the record of each row's port (or adds one), and writes each changed cell as the code
// of its item text; an empty cell stores the cell's `empty` value, a text that is none of the column's
// choices is refused with a message naming the row, so that nothing is stored from it. A cell whose
// column the sheet's layout does not have is neither loaded nor saved.
//
//     const fieldcells::SheetMap &sheet = *CodedSheetOf(413);
//     LoadCodedPortRows(sheet, tenantIndex);      // in the loader
//     SaveCodedPortRows(sheet);                   // in the saver
#include "mmc/common/TenantCells.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QString>

#include <optional>

namespace mmc400 {

// Lays out the port rows of the sheet's MMC for the tenant and fills the data columns from the table.
// A column without a field in the table shows the missing text.
void LoadCodedPortRows(const fieldcells::SheetMap &sheet, qint16 tenantIndex, dao::Recordset &items, dao::Recordset &defaults);
// Writes the data columns of every row back (find or add by port, nothing deleted). A column without
// a field in the table is not written.
void SaveCodedPortRows(const fieldcells::SheetMap &sheet, dao::Recordset &items, dao::Recordset &defaults);

// The text coded cell `cell` of the sheet of MMC `mmc` shows for a stored value, with the MMC's item
// texts and its default rows. A code shows the item text of code + base among the codes its column
// lists (the cell's own, else those the sheet's editing rules give its place, portsheet::CellCodes);
// a code outside them, or without an item text, shows as its number. A Choice cell shows one bit of
// its field (410 on models 17 and 18): the item text of base + 1 when the bit is set, of base when it
// is clear.
QString CodedCellText(qint16 mmc, const fieldcells::Cell &cell, dao::Recordset &items, dao::Recordset &defaults,
                      const QVariant &stored);
// The bit of a Choice cell's field: value 1 for grid column 2, 2 for column 3. A field above 3 has no
// bit set.
qint16 PackedBitOf(const fieldcells::Cell &cell);
// The cells of the coded port sheet of `mmc` (400 to 403, 410, 412 to 415, 417, 418, 422, 436);
// nullptr for another MMC.
const fieldcells::SheetMap *CodedSheetOf(qint16 mmc);
// What the coded sheet of `mmc` shows for stored field `field` (the rule of the cell showing it: a
// field not set shows the cell's missing text, a code without an item text its number); the print file
// shows it alike.
// Item text 0 for a field that is not set, and the stored number for a code without an item text,
// when the MMC has no coded sheet or no column shows the field.
QString ShownCode(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, int field, const QVariant &stored);
// Sets the field of coded cell `cell` from grid row `row` being saved: an unchanged cell keeps its
// value; an empty one stores the cell's `empty` value; another text must be an item text of the MMC
// among the column's choices (BeforeEdit) from the cell's base on, and stores its code less the base,
// else the save is refused with a message naming the row.
void SaveCodedCell(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults, const fieldcells::Cell &cell,
                   dao::Recordset &record, grid::FlexGrid &g, int row);
// The code of a cell text that is one of the column's choices; nothing (and the save refused) for any
// other non-empty text.
std::optional<qint16> ChoiceCode(qint16 mmc, dao::Recordset &items, grid::FlexGrid &g, int row, int col, qint16 offset = 0);

// "MMC n, station s (port p)": where a save problem of a port row stands.
using tenantcells::RowWhere;

// Reports a cell text that is not a whole number from low to high.
void RefuseNumber(qint16 mmc, const grid::FlexGrid &g, int row, int col, int low, int high);

// ------------------------------------------------------------------ table 411
// Table 411 holds one record per port: 0 port_no, 1 line (the line kind, an item code of MMC 411;
// Null or 255 none), 2 the sub-setting of the line kind (Null or 255 none). Kinds 2 and 3 are the
// line ports that other sheets list.
// The fields of a table's records; 0 when it is closed or cannot be read.
int FieldCount(dao::Recordset &table);

constexpr qint16 LineKindTable = 411;
// The ports whose line kind is 2 or 3, in table order; empty when the table cannot be read.
QList<qint16> LinePorts();

// The trunk ports beyond the port rows (MMC 416 and 437): the ports of the model's trunk cards (card
// type 22; 26 on models 9 to 16; every card of cabinet 20 on models 17 to 21; no card on other
// models), by the slot layout of port_info, then the line ports of table 411. Each is appended below
// the grid's rows with its station number when it has one in the tenant and is not listed yet, so a
// port shows once whatever number of sources list it.
void AppendCardAndLinePorts(grid::FlexGrid &g, qint16 tenantIndex);

} // namespace mmc400
