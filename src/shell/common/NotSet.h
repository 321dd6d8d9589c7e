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
#include <QVariant>

bool IsNotSetByte(const QVariant &value);
bool IsNotSetWord(const QVariant &value);
bool IsNotSetText(const QVariant &value);
bool IsNotSetNumber(const QVariant &value);
