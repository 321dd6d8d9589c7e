#pragma once
// The cell forms of network settings, both ways: what a loader shows for stored bytes and what a
// saver stores for a cell text. A Parse* function gives nothing for a text its fields cannot hold,
// so that the saver can refuse it visibly instead of storing something else.
//
//   address      four byte fields        "192.168.0.10"; "" when any of the four is Null
//   hardware     six byte fields         "001A2B3C4D5E" (two upper-case digits per byte, Null as FF)
//   bits         one byte field          "00000101": bit 7 first, or bit 0 first where a sheet says so
//   version      one 16-bit value        "V1.23" from 0x123 (hexadecimal digits), or from 123 (decimal)
//   word / long  two or four byte fields a decimal number, high byte first
//   character    one ANSI code per field the joined text, Null fields left out, trimmed
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <optional>

namespace netcells {

// Four address fields as "a.b.c.d"; "" when any of them is Null (a 255 shows as 255).
QString AddressText(const QVariantList &parts);
// "a.b.c.d", four whole numbers from 0 to 255 (blanks around the text allowed); nothing otherwise.
std::optional<std::array<quint8, 4>> ParseAddress(const QString &text);

// Six bytes as twelve upper-case hexadecimal digits, a Null byte as FF.
QString HardwareText(const QVariantList &bytes);
// Up to twelve hexadecimal digits of either case, read in pairs from the left; a digit missing at the
// end counts 0 ("0012" is 00 12 00 00 00 00). Nothing for any other character or a longer text.
std::optional<std::array<quint8, 6>> ParseHardware(const QString &text);

// `bits` characters "0" / "1" of a value: bit (bits - 1) first when highFirst, else bit 0 first.
// Null counts 0.
QString BitText(const QVariant &value, int bits, bool highFirst);
// The value of up to `bits` characters "0" / "1" in the same order (a missing character counts 0);
// nothing for any other character or a longer text.
std::optional<int> ParseBits(const QString &text, int bits, bool highFirst);

// A version held as hexadecimal digits: "V" and the digits with a point before the last two
// (0x5 "V0.05", 0x23 "V0.23", 0x123 "V1.23", 0x2105 "V21.05"); "" for a value outside 0 to 0xFFFF.
QString HexVersionText(int value);
// "V<major>.<minor>" with one or two decimal digits each side; a minor of one digit is the
// hundredths' tens ("V1.2" is V1.02, never V0.12). The digits become hexadecimal digits: "V1.23" is
// 0x123, "V10.05" 0x1005. Nothing for another form.
std::optional<int> ParseHexVersion(const QString &text);
// A version held as major x 100 + minor: 305 "V3.05", 312 "V3.12"; "" below 0.
QString DecimalVersionText(int value);
// "V<major>.<minor>", minor of one or two digits ("V1.2" is 102); nothing for another form or a value
// above 32767.
std::optional<int> ParseDecimalVersion(const QString &text);

// high x 256 + low of two byte fields (Null counts 0), without a 16-bit limit.
quint32 WordValue(const QVariant &high, const QVariant &low);
// A whole number from 0 to 65535 as its high and low byte; nothing otherwise.
std::optional<std::array<quint8, 2>> SplitWord(const QString &text);
// b1 x 16777216 + b2 x 65536 + b3 x 256 + b4 of four byte fields (Null counts 0).
quint32 LongValue(const QVariantList &bytes);
// A whole number from 0 to 4294967295 as four bytes, the most significant first; nothing otherwise.
std::optional<std::array<quint8, 4>> SplitLong(const QString &text);

// The text of a run of character fields: each field's ANSI character, Null fields left out, the whole
// trimmed of blanks.
QString CharacterText(const QVariantList &codes);
// The character codes to store for a text in a run of `width` fields: the trimmed text cut to `width`
// characters, each one byte of the ANSI code page, followed by blanks (32) up to `width`. Nothing
// when a character is not one byte of the code page.
std::optional<QByteArray> CharacterCodes(const QString &text, int width);

// A text as a cell shows it: each control character (codes 1 to 31 and 127) written as a visible
// escape \xNN (two upper-case hexadecimal digits), so that it neither breaks nor hides the line.
QString EscapeControls(const QString &text);
// The text an edited cell stands for: each escape \xNN of a control character turned back into it;
// any other backslash stays as typed.
QString UnescapeControls(const QString &text);

} // namespace netcells
