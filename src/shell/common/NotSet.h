#pragma once
// What a stored value that means "not set" is: the one rule of every reader of the tables (sheets,
// previews, the print file, reports, the workbook import).
//
//   a byte field      Null or 255
//   a 16-bit field    Null or 32767 (a download stores 32767; the link sends both as 0xFFFF)
//   a text field      Null, or nothing but blanks
//   a number field    Null, 255 or 32767 (where a reader takes the value of either width)
//
// A reader shows or prints such a value as the sheet does (mostly an empty cell), never as a number
// computed from it ("327670" for a block count of 32767, "256" for a station number of 255 plus one).
//
// Null is the invalid QVariant (dao::IsNull) and a number is compared as read (255.0 is 255, the text
// "255" too). "Nothing but blanks" counts tabs and line ends as blanks, as a printed line must; a sheet's
// cell trims the blank character only (runtime::Trim).
#include <QVariant>

bool IsNotSetByte(const QVariant &value);
bool IsNotSetWord(const QVariant &value);
bool IsNotSetText(const QVariant &value);
bool IsNotSetNumber(const QVariant &value);

// A text field as a printout shows it: "" when it is not set, else its text without the blanks around it.
QString TrimmedText(const QVariant &value);
// A stored field as a sheet's cell shows it: "" for Null, else its text (runtime::CStr) without the
// blank characters around it (runtime::Trim: tabs and line ends stay). StoredTextAsIs keeps them.
QString StoredText(const QVariant &value);
QString StoredTextAsIs(const QVariant &value);

// The fields whose "none" differs:
//   IsNotSetOrZero        a byte field where 0 means none too (a kind, a state, a flag): Null, 0 or 255
//   IsNotSetOrNoNumber    a byte field read as a whole number, where what is no number means none as
//                         well: Null, a value that is no number, or one whose whole part is 255
//   IsNullOrNumber        a field with a mark of its own: Null or `mark` (a sheet that numbers from
//                         2000 shows 2000 as empty)
//   IsBlankText           a text as a sheet's cell shows it: Null, or nothing but the blank character
//                         (a text of tabs or line ends is a text)
bool IsNotSetOrZero(const QVariant &value);
bool IsNotSetOrNoNumber(const QVariant &value);
bool IsNullOrNumber(const QVariant &value, double mark);
bool IsBlankText(const QVariant &value);

// Whether a stored value is one a 16-bit field can take: Null, a number from -32768 to 32767, or what
// is no number. A file may hold more in one (65535); a sheet shows such a value as nothing, and a
// saver that has to move it into another field (a packed list, a copy) moves nothing in its place.
bool FitsWord(const QVariant &value);
