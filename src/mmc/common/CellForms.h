#pragma once
// The one converter of each form of cell (fieldcells::Kind, sheet/dispatch/FieldCells.h): the texts a
// cell shows for the fields it covers, and the fields a changed cell stands for. Every group that
// walks a list of Cells converts through these, so that a form reads and writes the same on every
// sheet. Each converter is one case of a switch without a default: a new form fails the build until it
// has its case here, and no sheet drops a form it did not expect.
//
//     const QStringList texts = fieldcells::TextsOf(cell, FieldsOf(rs, cell.field, cell.FieldCount()), from);
//     const fieldcells::Typed typed = fieldcells::ValuesOf(cell, texts, from);
//
// What an emptied cell stores (`empty`), which cells are saved at all, and the words of a refusal
// stay with the group: a refusal names only why, and what the group's message fills in.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/FieldCells.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <variant>

namespace fieldcells {

// What the converters read besides the fields: the MMC's item texts and default rows, and the tenant
// whose station numbers a port shows as.
struct Sources {
    dao::Recordset &items;
    dao::Recordset &defaults;
    qint16 tenantIndex = 0;
};

// The grid cells a cell shows in: three for TimeOrDate (the mark, then hour or month, then minutes or
// day), one for every other form.
int PartCount(const Cell &cell);

// The texts (PartCount) of the fields `stored` (FieldCount values): a cell whose fields are not set
// shows its `shown` fill (Characters show every value as it is). A failed read of the item or default
// rows is the caller's to count or pass over.
QStringList TextsOf(const Cell &cell, const QVariantList &stored, Sources &from);

// Why a text cannot be stored. `args` are what the group's message names after the cell's setting: the
// text (NotAChoice, Station), the bounds (NumberRange), the number of characters (TextLength, BitsForm).
struct Refusal {
    enum Why : quint8 {
        NotAChoice,      // not an item text the cell offers
        NumberRange,     // not a whole number from args[0] to args[1]
        AddressForm,     // not an IP address a.b.c.d
        HardwareForm,    // not a hardware address of up to twelve hexadecimal digits
        TextLength,      // more than args[0] characters
        Characters,      // a character the code page cannot store
        BitsForm,        // not up to args[0] characters 0 or 1
        VersionForm,     // not a version "V" major "." minor, 0 to 15 each (Version)
        WordVersionForm, // not a version as the cell's layout writes it (WordVersion)
        Station,         // no port has the station number in the sheet's tenant
    };
    Why why = NotAChoice;
    QStringList args;
};

// The language text a group words each refusal in (a text is filled with the cell's setting, then
// the refusal's args). Every reason has its member: a list that leaves one out fails the build.
struct RefusalTexts {
    qint16 notAChoice, numberRange, addressForm, hardwareForm, textLength, characters, bitsForm, versionForm, wordVersionForm,
        station;
    qint16 Of(Refusal::Why why) const;
};

// The words of a refusal at `where` ("MMC 420, station 201 (port 4), Ring Plan"), for a sheet that
// has no words of its own for the form: the texts the one-record sheets (830) word theirs in, `where`
// first, then the refusal's args.
QString RefusalLine(const Refusal &refusal, const QString &where);

// The grid cell of part `part` of a cell at (row, col): the parts run down the rows where `down` (a
// sheet whose settings run down the rows), else across the columns.
struct GridCell {
    int row = 0;
    int col = 0;
};
GridCell PartAt(int row, int col, int part, bool down);

// The fields (FieldCount values) the texts of a changed cell stand for, or why they cannot be stored.
// `texts` are the cell's PartCount texts, trimmed; the caller has dealt with an emptied cell by its
// `empty` fill (an entry of TimeOrDate with a part left empty stores Null). A Half gives its four
// bits in place, the rest of the byte 0: Merged puts them into the record's byte.
using Typed = std::variant<QVariantList, Refusal>;
Typed ValuesOf(const Cell &cell, const QStringList &texts, Sources &from);

// The fields a save gives a record whose fields hold `current`, for a cell whose own values are
// `values` (what ValuesOf gave, or what the load remembered): `values`, except for a Half, which
// changes only its own four bits of the record's byte (a byte not set counts as 0) and leaves a byte
// not set as it is while its own values are not set either.
QVariantList Merged(const Cell &cell, const QVariantList &values, const QVariantList &current);

} // namespace fieldcells
