#pragma once
// Run-time conversions of values and the text functions nearly every procedure uses.
//
// Values are QVariant; Null is the invalid QVariant(). The conversions raise RuntimeError with the
// classic numbers: ErrInvalidUseOfNull (94) for Null, ErrTypeMismatch (13) for a text that is not a
// number (or a value of a type that has no number), ErrOverflow (6) for a result outside the target's
// range. Whole-number conversions round halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
#include "platform/runtime/RuntimeError.h"

#include <QString>
#include <QVariant>

#include <utility>

namespace runtime {

// ---- values ----

// True for Null: the invalid QVariant, what the database layer reads for a Null field (dao::IsNull is
// this one). A variant of an empty or null text is a value.
inline bool IsNull(const QVariant &value)
{
    return !value.isValid();
}

// True for numbers and Booleans, and for a text that as a whole is a number: optional blanks/tabs
// around it, a sign, digits with an optional decimal point, an optional exponent (E or D), or a
// hexadecimal (&H) or octal (&O) literal. Null and the empty text are not numeric.
bool IsNumeric(const QVariant &value);

// The number a text begins with. Blanks, tabs and line feeds anywhere in the text are ignored
// ("1 2" -> 12, " -3" -> -3); reading stops at the first character that cannot continue a decimal
// number; an exponent (E or D: "1E3" -> 1000) and the prefixes &H (hexadecimal) and &O (octal) are
// understood; a text that does not begin with a number gives 0 ("A1" -> 0, "" -> 0).
// A hexadecimal or octal literal up to 0xFFFF reads as a signed 16-bit number ("&HFFFF" -> -1), up to
// 0xFFFFFFFF as a signed 32-bit number ("&HFFFFFFFF" -> -1), larger ones as their unsigned value.
// Val never raises: a decimal number too large for a double reads as infinity.
double Val(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

qint16 CInt(const QVariant &value);  // -32768 .. 32767
qint32 CLng(const QVariant &value);  // -2^31 .. 2^31-1
quint8 CByte(const QVariant &value); // 0 .. 255
double CDbl(const QVariant &value);
bool CBool(const QVariant &value); // numbers: non-zero is true; texts "True"/"False" (any case) or numeric
// Numbers as the classic Str conversion writes them without the leading blank: whole numbers as
// digits, others with up to 15 significant digits ("0.1", "1E+15", "1E-05"); Booleans "True"/"False".
QString CStr(const QVariant &value);

// ---- formatting ----

// Upper-case hexadecimal without leading zeros. A negative 16-bit value is written as its 4-digit
// two's complement (Hex(qint16(-1)) -> "FFFF"), a negative 32-bit value as 8 digits.
QString Hex(qint32 value);
QString Hex(qint16 value);

// Formats a number with a digit pattern: '0' is a digit always written (leading zeros), '#' a digit
// written only when significant, an optional '.' followed by the decimals ('0' kept, '#' dropped when
// zero). "000": 7 -> "007", 1234 -> "1234", -7 -> "-007"; "0.00": 2.5 -> "2.50"; "#0": 0 -> "0".
// Rounding is half away from zero, as the classic Format does. A pattern with any other character
// raises ErrInvalidProcedureCall.
QString Format(double value, const QString &pattern);
inline QString FormatNumber(double value, const QString &pattern)
{
    return Format(value, pattern);
}

// A size of data in bytes as the user reads it: "512 bytes", "3.4 kB", "2 MB" (units of 1024, at most
// one decimal, in the user's locale).
QString SizeText(qint64 bytes);
// Two sizes shown side by side ("needs 2.5 MB, has 1.9 MB free"): as SizeText gives them, unless that
// rounds two sizes that differ alike ("2 MB" and "2 MB"); then both in the next smaller unit, whole
// ("2,016 kB" and "2,004 kB"), and so on down to bytes, until their digits differ.
std::pair<QString, QString> SizeTexts(qint64 first, qint64 second);

// ---- text functions (classic semantics) ----

// The line end of the program's messages and of the text files it writes, on every platform.
inline const QString CrLf = QStringLiteral("\r\n");

QString Trim(const QString &text); // blanks (U+0020) only; tabs and line ends are kept
QString LTrim(const QString &text);
QString RTrim(const QString &text);

// Left/Right: the first/last n characters, the whole text when n is larger; n < 0 raises
// ErrInvalidProcedureCall (5).
QString Left(const QString &text, int n);
QString Right(const QString &text, int n);
// Mid: 1-based start; length -1 means to the end. A start beyond the end gives ""; a length beyond the
// end is cut. start < 1 or length < -1 raises ErrInvalidProcedureCall (5).
QString Mid(const QString &text, int start, int length = -1);

} // namespace runtime
