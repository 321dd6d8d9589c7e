#pragma once
// The cells of the sheets of this group. Each sheet lists its cells once (sheet/dispatch/FieldCells.h):
// which field or run of fields a cell shows, in which form, what a field that holds nothing and a row
// without a record show, and what an emptied cell stores. The loader, the saver and the print section
// of a sheet walk the same list, so that what one shows is what the others write back or print.
//
// Loading a cell shows its text and remembers what its fields held (sheet/dispatch/StoredCells.h);
// saving writes a cell only when the user changed it, and a text that its fields cannot hold fails the
// save with a numbered message naming the setting, instead of storing something else.
#include "mmc/common/NetworkCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/FieldCells.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace mmc840 {

// Language texts of the save problems of these sheets (the save report adds the rows concerned).
constexpr qint16 NotAChoiceText = 11650;      // "%1" is not a choice of %2
constexpr qint16 AddressFormText = 11651;     // %1: an address such as 192.168.0.10
constexpr qint16 HardwareFormText = 11652;    // %1: up to twelve hexadecimal digits
constexpr qint16 BitsFormText = 11653;        // %1: up to %2 characters 0 or 1
constexpr qint16 VersionFormText = 11654;     // %1: a version such as V1.23
constexpr qint16 NumberRangeText = 11655;     // %1: a whole number from %2 to %3
constexpr qint16 CharactersText = 11656;      // %1: a character the system cannot store
constexpr qint16 PasscodeSettingText = 11657; // the default system passcode of the settings is unusable
constexpr qint16 ListNotSavedText = 11658;    // the hardware address list is only shown
constexpr qint16 TextLengthText = 11659;      // %1: at most %2 characters
// The forms these sheets share with the sheets of 830 are refused in those sheets' words.
constexpr qint16 ByteVersionFormText = 11755; // %1: a version such as V2.1
constexpr qint16 StationText = 11757;         // %1: no port has the station number %2

using fieldcells::Cell;
using fieldcells::Fill;
using fieldcells::Kind;
using fieldcells::NotSet;
using fieldcells::SheetMap;
using portsheet::FieldOf;
using portsheet::FieldsOf;
using records::DeleteOthers;
using records::HasRecord;
using records::NewRecordMark;
using records::SetField;

// True for the files of version 2.06 on, whose 840 and 841 records are laid out longer.
bool LongLayout();

// ---- this group's forms (`at` and the first field first; the rest as in Cell)
// The item text of stored + base; Null or 255 show the text of `notSetCode`; an emptied cell stores
// `empty`.
Cell CodedCell(int at, int field, qint16 base, qint16 notSetCode, int empty);
// The item text of base, or of base + 1 for a value other than 0; a field that is not set (`notSet`)
// shows `shown`; an emptied cell (or one showing a `shown` text) stores `empty`.
Cell ChoiceCell(int at, int field, qint16 base, NotSet notSet, Fill shown, int empty);
// The coded cell limited to the codes the editing rules of sheet `mmc` list for its `at` (Cell::codes).
Cell Listed(qint16 mmc, Cell cell);
// A run of fields of the forms Address (emptied: Null), Hardware (255), Word and Long (0) and
// Characters (`size` fields); every value shows in the form itself (NotSet::Never).
Cell RunCell(int at, int field, Kind kind, int size = 0);

// ---- what a cell shows (the print file shows the same), each form by its converter
// (mmc/common/CellForms.h)
// The text of the fields `stored` of the cell; item texts from `items`.
QString TextOf(dao::Recordset &items, const Cell &cell, const QVariantList &stored);
// The same for each grid cell the cell shows in (three for TimeOrDate: down the rows where the
// settings run down the rows, else across).
QStringList TextsOf(dao::Recordset &items, const Cell &cell, const QVariantList &stored);
// The text of the cell when the row has no record (`fresh`, else what a not-set field shows).
QString FreshText(dao::Recordset &items, const Cell &cell);
// The text of the cell for the current record of `rs`.
QString TextOfRecord(dao::Recordset &items, const Cell &cell, dao::Recordset &rs);

// Where a sheet's loader and saver stand: its grid and its item texts.
struct CellContext {
    grid::FlexGrid &grid;
    dao::Recordset &items;
    bool captionsInRows = false; // the setting of a cell is named in column 0 of its row, else in row 0
};

QString CellText(const CellContext &cx, int row, int col); // trimmed
QString Caption(const CellContext &cx, int row, int col);

// ---- loading
// Shows cell (row, col) from the current record of `rs` and remembers its fields.
void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs);
// Shows grid row `row` of a sheet with one record per row: each applicable cell of the map in column
// `at`, from the current record of `record`; without one (nullptr), each cell's FreshText.
void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *record);

// ---- saving (between Edit / AddNew and Update). An unchanged cell keeps its fields (a record being
// added gets the remembered values); a changed one runs `write`.
void SaveChanged(const CellContext &cx, dao::Recordset &rs, const Cell &cell, int row, int col,
                 const std::function<void()> &write);
// Writes a changed cell by its kind (SaveCell: when the user changed it); an emptied cell stores `empty` (a Number or Code whose `empty` is
// no value refuses it), and a text the cell shows for a field that is not set (a literal that is no
// number) also stores `empty`.
void WriteCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs);
void SaveCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs);
// Gives the record every applicable cell of the map on grid row `row`, in column `at`.
void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs);

// The save problems, named by the cell's setting.
void Refuse(const CellContext &cx, qint16 textNumber, int row, int col, const QString &a = QString(),
            const QString &b = QString());
// Refuses a row whose port cell (column 0) holds no port number, so that it is never saved over port 0.
bool RefuseRowWithoutPort(const CellContext &cx, int row);

// ---- a sheet of one record per port, each row shown and written through the map
// Loads the active sheet's rows (portsheet::LoadSheetRows), each row by LoadMappedRow with the map `cells` gives.
void LoadMappedPortRows(qint16 mmc, qint16 index1, dao::Recordset &items, SheetMap (&cells)());
// Saves the active sheet's rows into table `mmc` (portsheet::SaveSheetRows), each by SaveMappedRow; a row
// without a port is refused (RefuseRowWithoutPort). blankAfterEquals as portsheet::PortCriterion.
void SaveMappedPortRows(qint16 mmc, dao::Recordset &items, SheetMap (&cells)(), bool blankAfterEquals = false);

} // namespace mmc840
