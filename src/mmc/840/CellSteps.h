#pragma once
// The cell steps the sheets of this group share. Loading shows a cell from one or more fields of a
// record and remembers what they held (sheet/dispatch/StoredCells.h); saving writes a cell only when
// the user changed it, and a text that its fields cannot hold fails the save with a numbered message
// naming the setting, instead of storing something else.
#include "mmc/common/GroupCells.h"
#include "mmc/common/NetworkCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>
#include <QVariant>

#include <functional>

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

using portsheet::FieldOf;
using portsheet::FieldsOf;

// A record set of SystemDb on `sql` (written to SqlText first); a closed one when it cannot be opened.
using records::HasRecord;
// True for the files of version 2.06 on, whose 840 and 841 records are laid out longer.
bool LongLayout();

class SheetCells {
public:
    // captionsInRows: the setting a cell belongs to is named in column 0 of its row (vertical
    // sheets), else in the caption row above its column.
    SheetCells(grid::FlexGrid &grid, dao::Recordset &items, bool captionsInRows);

    grid::FlexGrid &Grid() { return g_; }
    QString Text(int row, int col) const; // trimmed
    QString Caption(int row, int col) const;

    // ---- loading
    // Shows `text` and remembers fields first .. first + count - 1 of the record behind it.
    void Show(int row, int col, const QString &text, dao::Recordset &rs, int first, int count = 1);
    // The item text of field + offset (the text of defaultCode for Null or 255; a code without an item
    // text, or outside `codes` when given, shows its number).
    void ShowCoded(int row, int col, dao::Recordset &rs, int field, qint16 offset, qint16 defaultCode,
                   const std::optional<portsheet::CodeRange> &codes = std::nullopt);
    void ShowAddress(int row, int col, dao::Recordset &rs, int first);
    void ShowHardware(int row, int col, dao::Recordset &rs, int first);
    void ShowTextField(int row, int col, dao::Recordset &rs, int field);

    // ---- saving (between Edit / AddNew and Update). An unchanged cell keeps its fields (a record
    // being added gets the remembered values); a changed one runs `write`.
    void SaveChanged(dao::Recordset &rs, int first, int count, int row, int col, const std::function<void()> &write);

    // Code of the item text less offset; emptyValue (when given) for an empty cell, which is otherwise
    // refused like any text that is no item text.
    // `codes`, when given, are the item codes the cell offers (portsheet::ColumnCodes).
    void SaveCoded(dao::Recordset &rs, int field, int row, int col, qint16 offset, const QVariant &emptyValue,
                   const std::optional<portsheet::CodeRange> &codes = std::nullopt);
    // Four fields of a dotted address; emptyValue in all four for an empty cell.
    void SaveAddress(dao::Recordset &rs, int first, int row, int col, const QVariant &emptyValue);
    // Six fields of a hardware address; 255 in all six for an empty cell.
    void SaveHardware(dao::Recordset &rs, int first, int row, int col);
    // One field of `bits` characters 0 / 1; 0 for an empty cell.
    void SaveBits(dao::Recordset &rs, int field, int row, int col, int bits, bool highFirst);
    // A whole number from low to high, stored as (number - subtract) / divide; emptyValue for an empty
    // cell (refused when emptyValue is invalid and refuseEmpty).
    void SaveNumber(dao::Recordset &rs, int field, int row, int col, qint64 low, qint64 high, const QVariant &emptyValue,
                    qint64 subtract = 0, qint64 divide = 1);
    // A text of at most maxChars characters of the code page; Null for an empty cell.
    void SaveText(dao::Recordset &rs, int field, int row, int col, int maxChars);
    // Two fields (high, low) of a number from 0 to 65535; 0 and 0 for an empty cell.
    void SaveWord(dao::Recordset &rs, int first, int row, int col);
    // Four fields of a number from 0 to 4294967295; 0 in all four for an empty cell.
    void SaveLong(dao::Recordset &rs, int first, int row, int col);
    // A run of `width` character fields; blanks (32) for an empty cell.
    void SaveCharacters(dao::Recordset &rs, int first, int width, int row, int col);

    // The save problems, named by the cell's setting.
    void Refuse(qint16 textNumber, int row, int col, const QString &a = QString(), const QString &b = QString());

private:
    grid::FlexGrid &g_;
    dao::Recordset &items_;
    bool captionsInRows_;
};

using records::DeleteOthers;
using records::NewRecordMark;

using records::SetField;

} // namespace mmc840
