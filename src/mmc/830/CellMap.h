#pragma once
// The one description of a sheet of MMC 830 to 839: which field (or run of fields) each grid row or
// column shows, in which form, what a field that holds nothing shows, and what an empty cell stores.
// The loader and the saver of a sheet both walk the same map, so that what one shows is what the other
// writes back.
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

#include <QList>
#include <QString>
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

// The form of a cell.
enum class Kind : quint8 {
    Number,     // one field, a whole number from `low` to `high`
    Counted,    // one field shown counted from 1 (cabinet, slot): stored = shown - 1
    Code,       // one field, the item text of stored + base
    Choice,     // one field, 0 for the item text `base`, 1 for the item text `base + 1`
    Address,    // four byte fields, one dotted cell a.b.c.d
    Text,       // one text field of at most `size` bytes of the code page, shown trimmed
    Characters, // `size` byte fields, one character code each (blanks after the text)
    Word,       // two byte fields, high byte first: 0 to 65535
    Version,    // one byte: "V" major "." minor, major x 16 + minor
    Port,       // one 16-bit field: a port, shown as its station number of the sheet's tenant
};

// Which stored values count as not set (the cell then shows `shown`).
enum class NotSet : quint8 {
    Null,      // Null only (255 is an ordinary value, as in address octets)
    Byte,      // Null or 255
    Word,      // Null or 32767
    WordPair,  // Kind::Word: both bytes 255 (or Null)
};

// A text a cell shows, or a value an empty cell stores.
struct Fill {
    enum How : quint8 {
        Blank,   // shows ""; stores Null (the fields left without a value)
        Literal, // shows / stores `value`
        Item,    // shows the item text of code `value` (when storing: stores `value` less the cell's base)
        Default, // the default text of row `value` of the MMC (shown as is, stored as its number)
        Refuse,  // (storing only) an empty cell is refused
    };
    How how = Blank;
    QVariant value;

    static Fill None() { return {}; }
    static Fill Text(const QString &text) { return {Literal, text}; }
    static Fill Value(const QVariant &v) { return {Literal, v}; }
    static Fill ItemOf(qint16 code) { return {Item, code}; }
    static Fill DefaultOf(int row) { return {Default, row}; }
    static Fill Refused() { return {Refuse, {}}; }
};

// The models a cell applies to (bit n = model n).
using Models = quint64;
constexpr Models AllModels = ~Models(0);
constexpr Models ModelRange(int first, int last)
{
    Models m = 0;
    for (int n = first; n <= last; ++n)
        m |= Models(1) << n;
    return m;
}

struct Cell {
    int at = 0;                  // grid row or grid column (see above)
    int field = 0;               // the first field, by position
    Kind kind = Kind::Number;
    qint16 base = 0;             // Code / Choice: item text of stored value 0
    int span = 0;                // Code: the list's codes are base .. base + span - 1 (0: any from base up)
    int size = 0;                // Text: bytes; Characters: fields
    int low = 0, high = 255;     // Number: the values a changed cell may store
    NotSet notSet = NotSet::Null;
    Fill shown;                  // what a not-set field shows (and a cell without a record, unless `fresh`)
    Fill empty;                  // what an empty (changed) cell stores
    Fill fresh = {Fill::Refuse, {}}; // what a cell shows when there is no record; Refuse: the same as `shown`
    qint16 fromVersion = 0;      // the cell is loaded and saved from this ActiveVersion ...
    qint16 toVersion = 32767;    // ... up to this one
    Models models = AllModels;

    int FieldCount() const;      // fields the cell covers
};

// Builders for the common forms (fields and `at` first, the rest as in Cell).
Cell NumberCell(int at, int field, NotSet notSet = NotSet::Null, Fill shown = {}, Fill empty = {}, int low = 0,
                int high = 255);
Cell CodeCell(int at, int field, qint16 base, int span, NotSet notSet = NotSet::Byte, Fill empty = Fill::Refused());
Cell AddressCell(int at, int field);
Cell TextCell(int at, int field, int bytes);

struct SheetMap {
    qint16 mmc = 0;
    QList<Cell> cells;

    // The entry of grid row / column `at` that applies to the open file; nullptr when none.
    const Cell *At(int at) const;
};

// True when the cell applies to the open file (ActiveVersion, SystemModel).
bool Applies(const Cell &cell);
// True when the fields of the cell hold nothing (NotSet).
bool IsNotSet(const Cell &cell, const QVariantList &stored);

// Where the sheet's loader and saver stand: the grid, the MMC's item and default rows, the tenant.
struct CellContext {
    grid::FlexGrid &grid;
    dao::Recordset &items;
    dao::Recordset &defaults;
    qint16 tenantIndex = 0;
    bool captionsInRows = true; // the setting of a cell is named in column 0 of its row, else in row 0
};

// ---- loading
// The text the fields show (NotSet -> `shown`).
QString TextOf(const CellContext &cx, const Cell &cell, const QVariantList &stored);
// The text of a cell without a record (`fresh`, else `shown`).
QString FreshText(const CellContext &cx, const Cell &cell);
// Shows cell (row, col) from the current record of `rs` and remembers its fields; with no record
// (`rs` nullptr) shows FreshText without remembering anything, so that a save stores what it shows.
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
// (Blank: Null in every field of the cell).
void SaveMappedCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs);
// Gives the record every mapped cell of grid row `row` (SaveMappedCell), with SaveSheetRow on the row.
void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs);
// The value(s) a changed cell stands for; nothing when refused (the save then fails).
std::optional<QVariantList> ValueOf(const CellContext &cx, const Cell &cell, int row, int col);

// ---- helpers the sheets share
using portsheet::CellText; // trimmed; "" outside the grid
using portsheet::FieldOf;  // Null when the record lacks the field
using portsheet::FieldsOf;
using records::HasRecord;                                    // open and on a record
// A refusal of the save: text `number` with the cell's setting as %1 and `args` as %2, %3.
void Refuse(const CellContext &cx, qint16 number, int row, int col, const QStringList &args = {});
// Language text `number`; the English wording when the language table lacks it.
QString ProblemText(qint16 number);

} // namespace mmc830
