#pragma once
// The one description of a cell that shows a stored field: which field (or run of fields) of the
// record it shows, in which form, what a field that holds nothing shows, what the cell shows when the
// row has no record, what an emptied cell stores, the values a changed cell may store, and on which
// versions and models the cell is loaded and saved at all. A sheet lists its cells once; its loader,
// its saver, its print section and the nets all read that list, so that what one shows is what the
// others write back or print.
//
// `at` is the grid column of the cell on a sheet with one record per grid row (a port row, a list
// entry), and the grid row on a sheet whose settings run down the rows (one record per value column);
// the sheet's own code says which and places the record.
//
// The description holds no conversion: each kind has its one converter in mmc/common/CellForms.h,
// which every group that walks these cells calls (the memory behind the cells is StoredCells.h's).
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace fieldcells {

// The form of a cell.
enum class Kind : quint8 {
    Number,      // one field, a whole number from `low` to `high`
    Counted,     // one field shown counted from 1 (cabinet, slot): stored = shown - 1
    Code,        // one field, the item text of stored + base
    Choice,      // one field, 0 for the item text `base`, 1 for the item text `base + 1`
    Address,     // four byte fields, one dotted cell a.b.c.d
    Text,        // one text field of at most `size` bytes of the code page, shown trimmed
    Characters,  // `size` byte fields, one character code each (blanks after the text)
    Word,        // two byte fields, high byte first: 0 to 65535
    Version,     // one byte: "V" major "." minor, major x 16 + minor
    Port,        // one 16-bit field: a port, shown as its station number of the sheet's tenant
    WordVersion, // a version: `size` 0: one 16-bit field of decimal digits ("V1.05" for 105); 1: one 16-bit
                 // field of hex digits ("V1.23" for 0x123); 2: two byte fields, high byte first, hex digits
    Bits,        // one field shown as `size` characters 0 or 1, the highest bit first
    Hardware,    // six byte fields, one hardware address of twelve hexadecimal digits
    Long,        // four byte fields, most significant first: 0 to 4294967295
    TimeOrDate,  // one text field shown in three cells from `at`: the entry's mark, then hour and minutes of a
                 // time ("09:05" with the mark after it) or month and day of a date ("Dec/25", mark "/")
    Half,        // four bits of one byte field from bit `size` (0 or 4) on, the item text of the half + `base`
                 // among its own codes `base` .. `base` + `span` - 1; a byte of two halves is two cells of the
                 // same field
};

// Which stored values count as not set (the cell then shows `shown`).
enum class NotSet : quint8 {
    Null,           // Null only (255 is an ordinary value, as in address octets)
    Byte,           // Null or 255
    Word,           // Null or 32767
    WordPair,       // Kind::Word: both bytes 255 (or Null)
    NoNumber,       // Null, a value that is no number, or one whose whole part is 255 (IsNotSetOrNoNumber), in
                    // any field of the cell
    NoNumberOrZero, // NoNumber, or 0
    OutsideSpan,    // Null or a value outside 0 .. span - 1
    AboveHigh,      // Null or a value above `high`
    Never,          // every value is shown by the cell's form itself (a Null byte as 0)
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

// The item codes a coded cell offers: first to last, both included.
struct CodeRange {
    CodeRange() = default;
    CodeRange(qint16 first, qint16 last, QList<qint16> only = {}) : first(first), last(last), only(std::move(only)) {}

    qint16 first = 0;
    qint16 last = 0;
    QList<qint16> only; // a list of single codes between first and last (none: every code of the range)
    bool Contains(qint16 code) const { return first <= code && code <= last && (only.isEmpty() || only.contains(code)); }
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
    int at = 0;    // grid row or grid column (see above)
    int field = 0; // the first field, by position
    Kind kind = Kind::Number;
    qint16 base = 0;                // Code / Choice: item text of stored value 0
    int span = 0;                   // Code: the list's codes are base .. base + span - 1 (0: any from base up)
    std::optional<CodeRange> codes; // Code / Choice: the codes the sheet's editing rules list for the cell,
                                    // where they limit it (Offers): a code outside shows as its number and
                                    // a changed cell may not store one
    int size = 0;                   // Text: bytes; Characters: fields
    int low = 0, high = 255;        // Number, Counted: the values a changed cell may hold (as shown, less the 1 a
                                    // Counted adds); Choice: the values of the two a changed cell may store
    int scale = 1;                  // Number: shown = stored x scale (a changed cell stores shown / scale)
    NotSet notSet = NotSet::Null;
    Fill shown;                      // what a not-set field shows (and a cell without a record, unless `fresh`)
    Fill empty;                      // what an empty (changed) cell stores
    Fill fresh = {Fill::Refuse, {}}; // what a cell shows when there is no record; Refuse: the same as `shown`
    qint16 fromVersion = 0;          // the cell is loaded and saved from this ActiveVersion ...
    qint16 toVersion = 32767;        // ... up to this one
    Models models = AllModels;

    int FieldCount() const; // fields the cell covers
};

// Builders for the common forms (fields and `at` first, the rest as in Cell).
Cell NumberCell(int at, int field, NotSet notSet = NotSet::Null, Fill shown = {}, Fill empty = {}, int low = 0, int high = 255);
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
// The item code whose text a coded cell shows for a field that is not set (its `shown` fill names
// one), else its base.
qint16 NotSetCode(const Cell &cell);
// True when a coded cell offers item code `code`: any code, unless its `codes` limit it.
bool Offers(const Cell &cell, qint16 code);
// The text a fill shows: "" (Blank, Refuse), its literal, the item text of its code in `items`, or the
// default text of its row in `defaults`. A failed read is the caller's to count or pass over.
QString FillText(const Fill &fill, dao::Recordset &items, dao::Recordset &defaults);

} // namespace fieldcells
