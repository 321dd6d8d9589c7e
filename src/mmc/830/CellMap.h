#pragma once
// The cell steps of the sheets of MMC 830 to 839. Each sheet lists its cells once as a SheetMap
// (sheet/dispatch/FieldCells.h): which field (or run of fields) each grid row or column shows, in which
// form, what a field that holds nothing shows, and what an empty cell stores. The loader and the saver
// of a sheet both walk the same map, so that what one shows is what the other writes back.
//
// A map entry is a Cell; `at` is a grid row on sheets whose settings run down the rows (one record per
// value column: 8301, 834, 836, 837, ...) and a grid column on sheets whose settings run across (one
// record per grid row: 831, 832, 833, ...). The sheet's own code says which, and places the record.
//
// Loading a cell of a record shows its text and remembers the stored value behind it
// (sheet/dispatch/StoredCells.h): an unchanged cell keeps its fields as they are, Null, 255 and
// unknown codes included. A changed cell is converted by its kind; a text its fields cannot hold is
// refused with a numbered message naming the setting, and the save as a whole is then not committed.
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

namespace mmc830 {

// Language texts of the save problems of these sheets; %1 is the setting (row or column caption).
constexpr qint16 NotAChoiceText = 11750;   // "%2" is not a choice of %1
constexpr qint16 AddressFormText = 11751;  // %1 must be an IP address such as 192.168.0.10
constexpr qint16 NumberRangeText = 11752;  // %1 must be a whole number from %2 to %3
constexpr qint16 TextLengthText = 11753;   // %1 may hold at most %2 characters
constexpr qint16 CharactersText = 11754;   // %1 holds a character the system cannot store
constexpr qint16 VersionFormText = 11755;  // %1 must be a version such as V2.1 (0 to 15 each side)
constexpr qint16 NoDefaultText = 11756;    // %1 is empty and has no default value to store
constexpr qint16 StationText = 11757;      // %1: no port has the station number %2 in this tenant
constexpr qint16 CellRequiredText = 11758; // %1 must not be empty
constexpr qint16 BitsFormText = 11775;     // %1 must be %2 characters 0 or 1, the highest bit first
// The forms these sheets share with the network sheets of 840 are refused in those sheets' words.
constexpr qint16 HardwareFormText = 11652;    // %1 must be a MAC address of up to twelve hexadecimal digits
constexpr qint16 WordVersionFormText = 11654; // %1 must be a version such as V1.23

// The cells of these sheets are described as every cell that shows a stored field (FieldCells.h).
using fieldcells::AddressCell;
using fieldcells::AllModels;
using fieldcells::Applies;
using fieldcells::Cell;
using fieldcells::CodeCell;
using fieldcells::Fill;
using fieldcells::IsNotSet;
using fieldcells::Kind;
using fieldcells::ModelRange;
using fieldcells::Models;
using fieldcells::NotSet;
using fieldcells::NumberCell;
using fieldcells::SheetMap;
using fieldcells::TextCell;

// Where the sheet's loader and saver stand: the grid, the MMC's item and default rows, the tenant.
struct CellContext {
    grid::FlexGrid &grid;
    dao::Recordset &items;
    dao::Recordset &defaults;
    qint16 tenantIndex = 0;
    bool captionsInRows = true; // the setting of a cell is named in column 0 of its row, else in row 0
};

// ---- loading (each form by its converter, mmc/common/CellForms.h)
// The texts the fields show (NotSet -> `shown`), one per grid cell the cell shows in; a failed read
// of the item texts shows "".
QStringList TextsOf(const CellContext &cx, const Cell &cell, const QVariantList &stored);
// The text of the cell's first grid cell.
QString TextOf(const CellContext &cx, const Cell &cell, const QVariantList &stored);
// The text of a cell without a record (`fresh`, else `shown`).
QString FreshText(const CellContext &cx, const Cell &cell);
// Shows cell (row, col) from the current record of `rs` and remembers its fields; with no record
// (`rs` nullptr) shows FreshText without remembering anything, so that a save stores what it shows.
// A cell of three parts (TimeOrDate) goes on down the rows where captionsInRows, else across.
void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset *rs);

// Shows grid row `row` of a sheet whose settings run across from the current record of `rs` (nullptr:
// no record): each column of the map by LoadCell, any other column blank (ShowFresh).
void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *rs);

// Shows `text` in a cell that stands for no stored value (what a previous load remembered there is
// forgotten: a reload for another list or direction must not keep it).
void ShowFresh(grid::FlexGrid &g, int row, int col, const QString &text);

// ---- saving (the record in Edit or AddNew)
// An unchanged cell gives its fields what was loaded (written only where the record differs); a changed one
// is converted by its kind and written where it differs. An empty changed cell stores `empty`
// (Blank: Null in every field of the cell). A half changes only its four bits of the byte.
void SaveMappedCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs);
// Gives the record every mapped cell of grid row `row` (SaveMappedCell), the save naming the row (SavingRow).
void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs);
// The value(s) a changed cell stands for; nothing when refused (the save then fails).
std::optional<QVariantList> ValueOf(const CellContext &cx, const Cell &cell, int row, int col);

// ---- helpers the sheets share
using portsheet::CellText; // trimmed; "" outside the grid
using portsheet::FieldOf;  // Null when the record lacks the field
using portsheet::FieldsOf;
using records::HasRecord; // open and on a record
// A refusal of the save: text `number` with the cell's setting as %1 and `args` as %2, %3.
void Refuse(const CellContext &cx, qint16 number, int row, int col, const QStringList &args = {});
// Language text `number`; the English wording when the language table lacks it.
QString ProblemText(qint16 number);

} // namespace mmc830
