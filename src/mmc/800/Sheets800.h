#pragma once
// The small steps the sheets of MMC 800 to 829 share: the active window's controls, the tables they
// open, and the conversions of cells to the values a save stores.
//
// A save of these sheets runs inside the save dispatcher's transaction: every cell is checked and
// converted first (a refused cell is a SaveFailure naming it), and the dispatcher writes nothing when
// a failure was recorded. A cell the user left as it was keeps its stored value (StoredCells.h);
// the writes below touch only the fields whose value differs and never delete a record, so a Save
// without an edit leaves the table as it was.
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "sheet/dispatch/SheetGroups.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

class QComboBox;

namespace sheets800 {

// Language texts of the save problems of these sheets (the save report adds the rows concerned).
constexpr qint16 NotAChoiceText = 11600;     // %1 where, %2 the text
constexpr qint16 PasscodeLengthText = 11601; // %1 characters of a passcode
constexpr qint16 NumberRangeText = 11603;    // %1 where, %2 the text, %3 lowest, %4 highest
constexpr qint16 AddressText = 11604;        // %1 where, %2 the text
constexpr qint16 PasscodeEmptyText = 11606;  // %1 characters of a passcode
constexpr qint16 MmcNumberText = 11607;      // %1 the text
constexpr qint16 TwoValuesText = 11608;      // %1 the MMC number shown in two rows with different values

using groupsheet::Grid;
using groupsheet::OpenCardRows;

// grdToll / cboGroup of the active sheet window; nullptr without one.
grid::FlexGrid *Toll();
QComboBox *GroupBox();
// The trimmed text of entry `index` of cboGroup ("" when there is none).
QString GroupText(qint16 index);

using portsheet::CellText;
using portsheet::FieldOf;
// The caption that names a cell in a message: the column caption of row 0, and the row caption of
// the last fixed column where the sheet has rows of settings.
QString ColumnCaption(const grid::FlexGrid &g, int col);
QString RowCaption(const grid::FlexGrid &g, int row);

// The value a save stores for cell (row, col): the remembered stored value when the user left the
// cell as it was, else convert() (nothing: the cell was refused and the save fails).
std::optional<QVariant> CellValue(const grid::FlexGrid &g, int row, int col,
                                  const std::function<std::optional<QVariant>()> &convert);

// The code of a coded cell less `offset`: the text must be an applicable item text of the MMC (of
// `items`, its item texts) whose code lies in `codes` (when given) and at or above the offset; any
// other text is refused.
std::optional<QVariant> CodeOf(dao::Recordset &items, const QString &text, const QString &where, qint16 offset = 0,
                               const std::optional<portsheet::CodeRange> &codes = std::nullopt);
// A whole number from `lowest` to `highest` written at the start of the text (leading blanks
// skipped), less `shift`; anything else is refused.
std::optional<QVariant> NumberOf(const QString &text, const QString &where, int lowest, int highest, int shift = 0);

// Dotted address texts: four numbers 0 to 255.
std::optional<std::array<int, 4>> SplitAddress(const QString &text);
// The dotted form of four fields from `first`; "" when one of them is Null.
QString AddressOf(dao::Recordset &rs, int first);

// The values of one record: a field without a value here is not written (a new record leaves it
// as the table gives it).
using Fields = QList<std::optional<QVariant>>;

// Makes the records of `rs` whose key fields (`keyFields`, their values given by every row) match a
// row hold that row, writing only the fields that differ; a row whose key no record has is added,
// where `gridRows` gives the grid row of each row only when the user changed that grid row.
// Records that no row matches stay as they are (rows the sheet does not show, repeated keys).
void RewriteByKey(dao::Recordset &rs, const QList<int> &keyFields, const QList<Fields> &rows, const QList<int> &gridRows = {});

// The usual save of a sheet of records: record(row) gives the fields of every data row (FixedRows to
// Rows - 1; the row is the one save problems name), then the records of `sql` whose key fields match a
// row are made to hold it (RewriteByKey). Nothing is written when the grid is gone.
void SaveRowsByKey(const QString &sql, const QList<int> &keyFields,
                   const std::function<Fields(grid::FlexGrid &g, int row)> &record);

// Makes the first record of `rs` (a new one when it has none and `userChanged`: the user changed
// what shows it, by default anything of the sheet) hold `fields`, writing only the fields that differ;
// the other records stay as they are.
void WriteFirst(dao::Recordset &rs, const Fields &fields, bool userChanged = SheetChangedSinceLoad());

// The row counts of an MMC's sheet as its layout gives them (its first applicable sheet_draw row);
// 0 rows and 1 fixed row when there is none.
struct LayoutRows {
    int rows = 0;
    int fixedRows = 1;
    int cols = 0;
    bool tenantSelector = false; // the sheet offers its tenant selector
};
LayoutRows LayoutRowsOf(qint16 mmc);

// The query of the cards a card sheet lists, a row each in cabinet and slot order: the table 999
// cards that `cards9To16` selects on models 9 to 16 and `cardsOther` on models 1 to 8 and 30 to 37,
// the sheet's own table `table` on the others.
QString CardSheetQuery(qint16 table, const QString &cards9To16, const QString &cardsOther);

// What a loader shows for a stored byte code (an item text of `items`) / number, remembering the
// stored value.
void ShowCode(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 defaultCode,
              qint16 offset = 0);
// A number shown as stored + shift; `unsetText` when the field is Null or 255 (16-bit: 32767).
QString NumberText(const QVariant &stored, const QString &unsetText, int shift = 0, bool word = false);
void ShowNumber(grid::FlexGrid &g, int row, int col, const QVariant &stored, const QString &unsetText, int shift = 0,
                bool word = false);

} // namespace sheets800
