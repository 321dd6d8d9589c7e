#include "platform/runtime/Convert.h"

#include <QLocale>
#include <QMetaType>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace runtime {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int HexDigit(QChar c)
{
    if (IsDigit(c))
        return c.unicode() - u'0';
    const char16_t u = c.toUpper().unicode();
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of a hexadecimal or octal literal, typed the way the classic literals are: up to 0xFFFF a
// signed 16-bit number, up to 0xFFFFFFFF a signed 32-bit number, beyond that the unsigned value.
double RadixLiteralValue(double v)
{
    if (v <= 65535.0)
        return v >= 32768.0 ? v - 65536.0 : v;
    if (v <= 4294967295.0)
        return v >= 2147483648.0 ? v - 4294967296.0 : v;
    return v;
}

// Reads a &H or &O literal at text[pos] (which holds '&'). Returns the number of characters read
// (0 when there is no such literal) and the value.
int ReadRadixLiteral(QStringView text, int pos, double &value)
{
    if (pos + 2 > text.size() || text[pos] != u'&')
        return 0;
    const QChar kind = text[pos + 1].toUpper();
    const int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (!radix)
        return 0;
    int i = pos + 2;
    double v = 0;
    for (; i < text.size(); ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0 || d >= radix)
            break;
        v = v * radix + d;
    }
    if (i == pos + 2)
        return 0;
    value = RadixLiteralValue(v);
    return i - pos;
}

// Converts the digits of a decimal number ([digits][.digits][E[sign]digits], no sign, 'D' already
// made 'E') to a double. Out of range: infinity for a too large number, 0 for a too small one.
double DecimalValue(const std::string &s)
{
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (res.ec != std::errc::result_out_of_range)
        return v;
    // Decide between overflow and underflow from the decimal exponent of the first significant digit.
    long long exponent = 0;
    int intDigits = 0;
    int leadingFractionZeros = 0;
    bool seenPoint = false, seenSignificant = false;
    size_t i = 0;
    for (; i < s.size() && s[i] != 'E' && s[i] != 'e'; ++i) {
        const char c = s[i];
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        if (c != '0')
            seenSignificant = true;
        if (!seenPoint && seenSignificant)
            ++intDigits;
        if (seenPoint && !seenSignificant)
            ++leadingFractionZeros;
    }
    if (i < s.size())
        exponent = std::strtoll(s.c_str() + i + 1, nullptr, 10);
    const long long magnitude = exponent + (intDigits > 0 ? intDigits : -leadingFractionZeros);
    return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Reads a decimal number without sign at text[pos]: digits, optional '.', digits, optional exponent
// (E or D, optional sign, at least one digit). Returns the characters read (0 when there is no
// digit in the mantissa).
int ReadDecimal(QStringView text, int pos, std::string &out)
{
    int i = pos;
    int mantissaDigits = 0;
    out.clear();
    while (i < text.size() && IsDigit(text[i])) {
        out += char(text[i].unicode());
        ++i;
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == u'.') {
        out += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            out += char(text[i].unicode());
            ++i;
            ++mantissaDigits;
        }
    }
    if (!mantissaDigits)
        return 0;
    if (i < text.size()) {
        const QChar e = text[i].toUpper();
        if (e == u'E' || e == u'D') {
            int j = i + 1;
            std::string exp = "E";
            if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
                exp += char(text[j++].unicode());
            const int firstDigit = j;
            while (j < text.size() && IsDigit(text[j]))
                exp += char(text[j++].unicode());
            if (j > firstDigit) {
                out += exp;
                i = j;
            }
        }
    }
    return i - pos;
}

// A decimal number at the start of `text` with an optional sign before it (ReadDecimal) into `value`.
// Returns the characters read, sign included (0 when there is no digit in the mantissa).
int ReadSignedDecimal(QStringView text, double &value)
{
    int pos = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        pos = 1;
    }
    std::string digits;
    const int n = ReadDecimal(text, pos, digits);
    if (n == 0)
        return 0;
    value = DecimalValue(digits);
    if (negative)
        value = -value;
    return pos + n;
}

// A text that as a whole is a number (blanks and tabs around it allowed).
bool ParseNumericText(QStringView text, double &value)
{
    int b = 0, e = int(text.size());
    while (b < e && (text[b] == u' ' || text[b] == u'\t'))
        ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t'))
        --e;
    const QStringView s = text.mid(b, e - b);
    if (s.isEmpty())
        return false;
    if (s[0] == u'&') {
        const int n = ReadRadixLiteral(s, 0, value);
        return n > 0 && n == s.size();
    }
    double v = 0;
    const int n = ReadSignedDecimal(s, v);
    if (n == 0 || n != s.size())
        return false;
    value = v;
    return true;
}

[[noreturn]] void Raise(int number)
{
    switch (number) {
    case ErrOverflow: throw RuntimeError(number, QStringLiteral("Overflow"));
    case ErrTypeMismatch: throw RuntimeError(number, QStringLiteral("Type mismatch"));
    case ErrInvalidUseOfNull: throw RuntimeError(number, QStringLiteral("Invalid use of Null"));
    default: throw RuntimeError(number, QStringLiteral("Invalid procedure call or argument"));
    }
}

bool IsTextType(int typeId)
{
    return typeId == QMetaType::QString || typeId == QMetaType::QChar || typeId == QMetaType::QByteArray;
}

// The number a value stands for; raises for Null and for what is not a number.
double ToNumber(const QVariant &value)
{
    if (IsNull(value))
        Raise(ErrInvalidUseOfNull);
    const int type = value.typeId();
    switch (type) {
    case QMetaType::Bool: return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int: return double(*static_cast<const int *>(value.constData())); // the common case, without a conversion
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong: return double(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: return double(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    default: break;
    }
    if (IsTextType(type)) {
        double v = 0;
        if (ParseNumericText(value.toString(), v))
            return v;
    }
    Raise(ErrTypeMismatch);
}

double WholeInRange(const QVariant &value, double lo, double hi)
{
    const double r = RoundHalfEven(ToNumber(value));
    if (!(r >= lo && r <= hi))
        Raise(ErrOverflow);
    return r;
}

QString DoubleText(double v, int significant)
{
    if (v == 0)
        return QStringLiteral("0");
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    QString s = QString::number(v, 'g', significant);
    const int e = s.indexOf(u'e');
    if (e >= 0)
        s[e] = u'E';
    return s;
}

} // namespace

bool IsNumeric(const QVariant &value)
{
    if (IsNull(value))
        return false;
    const int type = value.typeId();
    if (IsTextType(type)) {
        double v = 0;
        return ParseNumericText(value.toString(), v);
    }
    try {
        ToNumber(value);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

double Val(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;
    if (s.isEmpty())
        return 0;
    if (s[0] == u'&') {
        double v = 0;
        return ReadRadixLiteral(s, 0, v) ? v : 0.0;
    }
    double v = 0;
    return ReadSignedDecimal(s, v) ? v : 0.0;
}

double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

qint16 CInt(const QVariant &value)
{
    return qint16(WholeInRange(value, -32768.0, 32767.0));
}

qint32 CLng(const QVariant &value)
{
    return qint32(WholeInRange(value, -2147483648.0, 2147483647.0));
}

quint8 CByte(const QVariant &value)
{
    return quint8(WholeInRange(value, 0.0, 255.0));
}

double CDbl(const QVariant &value)
{
    return ToNumber(value);
}

bool CBool(const QVariant &value)
{
    if (IsNull(value))
        Raise(ErrInvalidUseOfNull);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (IsTextType(value.typeId())) {
        const QString t = value.toString().trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return ToNumber(value) != 0;
}

QString CStr(const QVariant &value)
{
    if (IsNull(value))
        Raise(ErrInvalidUseOfNull);
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: return DoubleText(value.toDouble(), 15);
    case QMetaType::Float: return DoubleText(double(value.toFloat()), 7);
    case QMetaType::QString: return value.toString();
    default: break;
    }
    if (value.canConvert<QString>())
        return value.toString();
    Raise(ErrTypeMismatch);
}

QString Hex(qint32 value)
{
    return QString::number(quint32(value), 16).toUpper();
}

QString Hex(qint16 value)
{
    return QString::number(quint16(value), 16).toUpper();
}

namespace {

// The unit of a size: 0 bytes, 1 kB, 2 MB, ... (powers of 1024), as SizeText chooses it.
int UnitOf(qint64 bytes)
{
    int unit = 0;
    for (qint64 rest = bytes < 0 ? -bytes : bytes; rest >= 1024 && unit < 6; rest /= 1024)
        ++unit;
    return unit;
}

// A size in a given unit, a whole number of it; the unit's name as the locale gives it.
QString SizeIn(qint64 bytes, int unit)
{
    const QLocale locale;
    const double scale = std::pow(1024.0, unit);
    // The name of the unit: what the locale writes after the number of two such units.
    const QString two = locale.formattedDataSize(qint64(2 * scale), 0, QLocale::DataSizeTraditionalFormat);
    qsizetype end = two.size();
    while (end > 0 && !two.at(end - 1).isDigit())
        --end;
    return locale.toString(double(bytes) / scale, 'f', 0) + two.mid(end);
}

} // namespace

QString SizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

std::pair<QString, QString> SizeTexts(qint64 first, qint64 second)
{
    std::pair<QString, QString> texts{SizeText(first), SizeText(second)};
    for (int unit = std::max(UnitOf(first), UnitOf(second)) - 1; first != second && texts.first == texts.second && unit >= 0;
         --unit)
        texts = {SizeIn(first, unit), SizeIn(second, unit)};
    return texts;
}

QString Format(double value, const QString &pattern)
{
    const int point = pattern.indexOf(u'.');
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString decPattern = point < 0 ? QString() : pattern.mid(point + 1);
    if (pattern.isEmpty() || decPattern.contains(u'.'))
        Raise(ErrInvalidProcedureCall);
    int minIntDigits = 0;
    for (QChar c : intPattern) {
        if (c == u'0')
            ++minIntDigits;
        else if (c != u'#')
            Raise(ErrInvalidProcedureCall);
    }
    for (QChar c : decPattern)
        if (c != u'0' && c != u'#')
            Raise(ErrInvalidProcedureCall);
    if (!std::isfinite(value))
        return DoubleText(value, 15);

    const int decimals = int(decPattern.size());
    const double scaled = std::round(std::fabs(value) * std::pow(10.0, decimals)); // half away from zero
    QString digits = QString::number(scaled, 'f', 0);
    if (digits.size() <= decimals)
        digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    QString intDigits = digits.left(digits.size() - decimals);
    QString decDigits = digits.right(decimals);
    const bool isZero = scaled == 0;

    // Integer part: no leading zeros beyond those the pattern asks for.
    while (intDigits.size() > 1 && intDigits[0] == u'0')
        intDigits.remove(0, 1);
    if (intDigits == QLatin1String("0"))
        intDigits.clear();
    if (intDigits.size() < minIntDigits)
        intDigits = QString(minIntDigits - intDigits.size(), u'0') + intDigits;
    // Decimals: trailing zeros in '#' positions are dropped.
    int keep = decimals;
    while (keep > 0 && decPattern[keep - 1] == u'#' && decDigits[keep - 1] == u'0')
        --keep;
    decDigits.truncate(keep);

    QString result = intDigits;
    if (point >= 0)
        result += u'.' + decDigits;
    if (value < 0 && !isZero)
        result.prepend(u'-');
    return result;
}

QString Trim(const QString &text)
{
    return RTrim(LTrim(text));
}

QString LTrim(const QString &text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString &text)
{
    int n = int(text.size());
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Left(const QString &text, int n)
{
    if (n < 0)
        Raise(ErrInvalidProcedureCall);
    return text.left(n);
}

QString Right(const QString &text, int n)
{
    if (n < 0)
        Raise(ErrInvalidProcedureCall);
    return text.right(n);
}

QString Mid(const QString &text, int start, int length)
{
    if (start < 1 || length < -1)
        Raise(ErrInvalidProcedureCall);
    if (start > text.size())
        return QString();
    return length < 0 ? text.mid(start - 1) : text.mid(start - 1, length);
}

} // namespace runtime
