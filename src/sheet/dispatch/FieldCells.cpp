/*
 * Builds cell descriptions and answers questions about them. A sheet's map holds the cells,
 * SheetMap::At finds the one for a grid place, IsNotSet judges the values stored for it and
 * FillText turns its fill into a text. Whether a cell applies depends on the globals ActiveVersion
 * and SystemModel, so the same map can answer differently once another file is open.
 */
#include "sheet/dispatch/FieldCells.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Convert.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/NotSet.h"

namespace fieldcells {

int Cell::FieldCount() const
{
    switch (kind) {
    case Kind::Address: return 4;
    case Kind::Word: return 2;
    case Kind::WordVersion: return size == 2 ? 2 : 1;
    case Kind::Hardware: return 6;
    case Kind::Long: return 4;
    case Kind::Characters: return size;
    default: return 1;
    }
}

Cell NumberCell(int at, int field, NotSet notSet, Fill shown, Fill empty, int low, int high)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Number;
    c.notSet = notSet;
    c.shown = std::move(shown);
    c.empty = std::move(empty);
    c.low = low;
    c.high = high;
    return c;
}

Cell CodeCell(int at, int field, qint16 base, int span, NotSet notSet, Fill empty)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Code;
    c.base = base;
    c.span = span;
    c.notSet = notSet;
    // A field that is not set shows the item text of stored value 0, so NotSetCode gives `base`
    // for these cells.
    c.shown = Fill::ItemOf(base);
    c.empty = std::move(empty);
    return c;
}

Cell AddressCell(int at, int field)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Address;
    return c;
}

Cell TextCell(int at, int field, int bytes)
{
    Cell c;
    c.at = at;
    c.field = field;
    c.kind = Kind::Text;
    c.size = bytes;
    return c;
}

const Cell *SheetMap::At(int at) const
{
    // Several entries may share one `at` for different versions or models. The first that applies
    // wins, so their order matters where the ranges overlap.
    for (const Cell &cell : cells)
        if (cell.at == at && Applies(cell))
            return &cell;
    return nullptr;
}

bool Applies(const Cell &cell)
{
    if (ActiveVersion < cell.fromVersion || ActiveVersion > cell.toVersion)
        return false;
    // The bound is tested before the shift, because shifting a 64-bit value by 64 or more is
    // undefined.
    return SystemModel < 64 && (cell.models & (Models(1) << SystemModel)) != 0;
}

bool IsNotSet(const Cell &cell, const QVariantList &stored)
{
    if (cell.notSet == NotSet::Never)
        return false;
    for (const QVariant &v : stored)
        if (dao::IsNull(v)) {
            // One Null byte does not decide a word pair: Null beside 10 is still a set word, which
            // the WordPair case below finds.
            if (cell.notSet != NotSet::WordPair || cell.kind != Kind::Word)
                return true;
        }
    // Must stay ahead of the switch, which reads stored[0].
    if (stored.isEmpty())
        return true;
    switch (cell.notSet) {
    case NotSet::Null:
    case NotSet::Never: return false;
    case NotSet::Byte: return IsNotSetByte(stored[0]);
    case NotSet::Word: return IsNotSetWord(stored[0]);
    case NotSet::NoNumber:
        for (const QVariant &v : stored)
            if (IsNotSetOrNoNumber(v))
                return true;
        return false;
    // The number test runs first, so CLng only gets a value that passed it.
    case NotSet::NoNumberOrZero: return IsNotSetOrNoNumber(stored[0]) || runtime::CLng(stored[0]) == 0;
    // With a span of 4, the values 0 to 3 are set, and -1 and 4 are not.
    case NotSet::OutsideSpan: return runtime::CLng(stored[0]) < 0 || runtime::CLng(stored[0]) >= cell.span;
    case NotSet::AboveHigh: return runtime::CLng(stored[0]) > cell.high;
    case NotSet::WordPair: {
        for (const QVariant &v : stored)
            if (!IsNotSetByte(v))
                return false;
        return true;
    }
    }
    return false;
}

qint16 NotSetCode(const Cell &cell)
{
    return cell.shown.how == Fill::Item ? qint16(cell.shown.value.toInt()) : cell.base;
}

bool Offers(const Cell &cell, qint16 code)
{
    return !cell.codes || cell.codes->Contains(code);
}

QString FillText(const Fill &fill, dao::Recordset &items, dao::Recordset &defaults)
{
    switch (fill.how) {
    case Fill::Literal: return fill.value.toString();
    case Fill::Item: return GetItemText(items, qint16(fill.value.toInt()));
    case Fill::Default: return GetDefaultText(defaults, qint16(fill.value.toInt()), 1, 1, vbFalse);
    case Fill::Blank:
    case Fill::Refuse: break;
    }
    return QString();
}

} // namespace fieldcells
