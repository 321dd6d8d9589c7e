/*
 * Turns stored network fields into cell text and cell text back into values to store, mostly in
 * matched pairs. The showing side reads numeric fields through WholeOf or ByteOrZero, so a field
 * without a number becomes an empty text, FF, 0 or a left-out character, depending on the form.
 * The parsing side trims the text, checks its form and range, and returns an empty optional when
 * something does not fit. The escape pair at the end works on text alone and refuses nothing. No
 * state is kept between calls.
 */
#include "mmc/common/NetworkCells.h"

#include "platform/dao/Dao.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/rules/values/ValueRuleSupport.h"

#include <QStringList>

#include <algorithm>

namespace netcells {
namespace {

using valuerules::AllDigits;

// The whole number a field holds, or nothing for Null or a value that is no number.
std::optional<qint64> WholeOf(const QVariant &value)
{
    if (dao::IsNull(value))
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The cast drops a fraction: 12.7 gives 12.
    return qint64(d);
}

qint64 ByteOrZero(const QVariant &value)
{
    return WholeOf(value).value_or(0);
}

int HexDigit(QChar ch)
{
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return ch.unicode() - '0';
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'))
        return ch.unicode() - 'a' + 10;
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
        return ch.unicode() - 'A' + 10;
    return -1;
}

// A whole number of decimal digits up to `maximum`; nothing otherwise.
std::optional<quint64> WholeNumber(const QString &text, quint64 maximum)
{
    const QString s = runtime::Trim(text);
    // The largest 64-bit number has 20 digits, so longer texts are refused even if they only carry
    // leading zeros; a 20-digit text that still overflows is caught by ok.
    if (!AllDigits(s) || s.size() > 20)
        return std::nullopt;
    bool ok = false;
    const quint64 v = s.toULongLong(&ok);
    if (!ok || v > maximum)
        return std::nullopt;
    return v;
}

// The two sides of "V<major>.<minor>", each one or two decimal digits.
std::optional<std::pair<QString, QString>> VersionParts(const QString &text)
{
    const QString s = runtime::Trim(text);
    // Four characters is the shortest form, as in "V1.2".
    if (s.size() < 4 || (s.at(0) != QLatin1Char('V') && s.at(0) != QLatin1Char('v')))
        return std::nullopt;
    const QStringList parts = s.mid(1).split(QLatin1Char('.'));
    if (parts.size() != 2 || parts[0].size() > 2 || parts[1].size() > 2 || !AllDigits(parts[0]) || !AllDigits(parts[1]))
        return std::nullopt;
    QString minor = parts[1];
    // The minor side leaves here with two digits, "V1.2" as "1" and "02", so ParseHexVersion can
    // simply join both sides. With at most two digits each, neither version form exceeds four
    // digits.
    if (minor.size() == 1)
        minor.prepend(QLatin1Char('0'));
    return std::make_pair(parts[0], minor);
}

} // namespace

QString AddressText(const QVariantList &parts)
{
    QStringList text;
    for (const QVariant &part : parts) {
        const std::optional<qint64> v = WholeOf(part);
        // One missing part empties the whole text, since a shorter address would look like a real
        // one.
        if (!v)
            return QString();
        text << QString::number(*v);
    }
    return text.join(QLatin1Char('.'));
}

std::optional<std::array<quint8, 4>> ParseAddress(const QString &text)
{
    const QStringList parts = runtime::Trim(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<quint8, 4> bytes{};
    for (int i = 0; i < 4; ++i) {
        if (parts[i].size() > 3)
            return std::nullopt;
        const std::optional<quint64> v = WholeNumber(parts[i], 255);
        // WholeNumber trims its text, so this comparison is what refuses blanks inside the
        // address, as in "10. 0.0.1". Leading zeros pass: "010" is 10.
        if (!v || parts[i] != runtime::Trim(parts[i]))
            return std::nullopt;
        bytes[i] = quint8(*v);
    }
    return bytes;
}

QString HardwareText(const QVariantList &bytes)
{
    QString text;
    for (const QVariant &b : bytes) {
        const std::optional<qint64> v = WholeOf(b);
        // The mask keeps each byte at two digits, so the text has a fixed width and ParseHardware
        // can read it back in pairs.
        text += v ? QStringLiteral("%1").arg(*v & 0xFF, 2, 16, QLatin1Char('0')).toUpper() : QStringLiteral("FF");
    }
    return text;
}

std::optional<std::array<quint8, 6>> ParseHardware(const QString &text)
{
    const QString s = runtime::Trim(text);
    if (s.size() > 12)
        return std::nullopt;
    std::array<quint8, 6> bytes{};
    // Runs over all twelve positions, not just the typed ones, so missing digits shift in as 0:
    // "1A2" gives 1A 20 00 00 00 00. An empty text therefore gives six zero bytes and is not
    // refused.
    for (int i = 0; i < 12; ++i) {
        int digit = 0;
        if (i < s.size()) {
            digit = HexDigit(s.at(i));
            if (digit < 0)
                return std::nullopt;
        }
        bytes[i / 2] = quint8(bytes[i / 2] * 16 + digit);
    }
    return bytes;
}

QString BitText(const QVariant &value, int bits, bool highFirst)
{
    const qint64 v = ByteOrZero(value);
    QString text;
    for (int i = 0; i < bits; ++i) {
        // For the value 5 in 8 bits this gives "00000101" with the high bit first and "10100000"
        // otherwise.
        const int bit = highFirst ? bits - 1 - i : i;
        text += (v >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

std::optional<int> ParseBits(const QString &text, int bits, bool highFirst)
{
    const QString s = runtime::Trim(text);
    if (s.size() > bits)
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) != QLatin1Char('0') && s.at(i) != QLatin1Char('1'))
            return std::nullopt;
        // Positions count from the left in both orders, so a short text is filled up at its right
        // end: "101" in 8 bits is 160 with the high bit first and 5 otherwise.
        if (s.at(i) == QLatin1Char('1'))
            value |= 1 << (highFirst ? bits - 1 - i : i);
    }
    return value;
}

QString HexVersionText(int value)
{
    if (value < 0 || value > 0xFFFF)
        return QString();
    const QString h = QString::number(value, 16).toUpper();
    // The number of hexadecimal digits decides where the point goes; the range check above leaves
    // four digits for the default case.
    switch (h.size()) {
    case 1: return QStringLiteral("V0.0") + h;
    case 2: return QStringLiteral("V0.") + h;
    case 3: return QStringLiteral("V") + h.left(1) + QLatin1Char('.') + h.mid(1);
    default: return QStringLiteral("V") + h.left(2) + QLatin1Char('.') + h.mid(2);
    }
}

std::optional<int> ParseHexVersion(const QString &text)
{
    const auto parts = VersionParts(text);
    if (!parts)
        return std::nullopt;
    int value = 0;
    for (const QChar ch : parts->first + parts->second)
        value = value * 16 + (ch.unicode() - '0');
    return value;
}

QString DecimalVersionText(int value)
{
    if (value < 0)
        return QString();
    const int minor = value % 100;
    return QStringLiteral("V") + QString::number(value / 100) + (minor <= 9 ? QStringLiteral(".0") : QStringLiteral(".")) +
           QString::number(minor);
}

std::optional<int> ParseDecimalVersion(const QString &text)
{
    const auto parts = VersionParts(text);
    if (!parts)
        return std::nullopt;
    return parts->first.toInt() * 100 + parts->second.toInt();
}

quint32 WordValue(const QVariant &high, const QVariant &low)
{
    // Both bytes are masked before they are joined, so a field outside 0 to 255 cannot spill into
    // the other half. High 1 and low 44 give 300, which SplitWord divides into 1 and 44 again.
    return quint32(ByteOrZero(high) & 0xFF) * 256 + quint32(ByteOrZero(low) & 0xFF);
}

std::optional<std::array<quint8, 2>> SplitWord(const QString &text)
{
    const std::optional<quint64> v = WholeNumber(text, 0xFFFF);
    if (!v)
        return std::nullopt;
    return std::array<quint8, 2>{quint8(*v >> 8), quint8(*v & 0xFF)};
}

quint32 LongValue(const QVariantList &bytes)
{
    quint32 v = 0;
    // Each step moves the earlier bytes up by one place: 0, 1, 0, 0 ends as 65536. The list must
    // hold the four fields in order, high byte first.
    for (const QVariant &b : bytes)
        v = v * 256 + quint32(ByteOrZero(b) & 0xFF);
    return v;
}

std::optional<std::array<quint8, 4>> SplitLong(const QString &text)
{
    const std::optional<quint64> v = WholeNumber(text, 0xFFFFFFFFull);
    if (!v)
        return std::nullopt;
    return std::array<quint8, 4>{quint8(*v >> 24), quint8(*v >> 16), quint8(*v >> 8), quint8(*v)};
}

QString CharacterText(const QVariantList &codes)
{
    QByteArray bytes;
    for (const QVariant &code : codes) {
        const std::optional<qint64> v = WholeOf(code);
        // Code 0 and codes above 255 are left out like Null, so the characters after them move up.
        if (v && *v > 0 && *v <= 255)
            bytes.append(char(*v));
    }
    return runtime::Trim(runtime::FromAnsi(bytes));
}

std::optional<QByteArray> CharacterCodes(const QString &text, int width)
{
    // The cut comes before the check, so a character beyond the width is dropped without causing a
    // refusal.
    const QString s = runtime::Trim(text).left(width);
    QByteArray bytes;
    for (const QChar ch : s) {
        const QByteArray one = runtime::ToAnsi(QString(ch));
        // Converting back catches a character the code page can only replace by a similar one or a
        // question mark; it would otherwise be stored altered.
        if (one.size() != 1 || runtime::FromAnsi(one) != QString(ch))
            return std::nullopt;
        bytes.append(one);
    }
    while (bytes.size() < width)
        bytes.append(' ');
    return bytes;
}

namespace {

bool IsControl(uint code)
{
    // Code 0 is not counted, so neither direction of the escapes touches it.
    return (code >= 1 && code < 32) || code == 127;
}

} // namespace

QString EscapeControls(const QString &text)
{
    // Most texts hold no control character: they are shown as they are, without a copy.
    if (std::none_of(text.begin(), text.end(), [](QChar ch) { return IsControl(ch.unicode()); }))
        return text;
    QString shown;
    for (const QChar ch : text) {
        if (IsControl(ch.unicode()))
            shown += QStringLiteral("\\x") + QString::number(ch.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            shown += ch;
    }
    return shown;
}

QString UnescapeControls(const QString &text)
{
    const auto hex = [](QChar c) { return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')); };
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        // The length test comes before the look-ahead, so an escape cut off at the end of the text
        // stays as typed.
        if (text.at(i) == QLatin1Char('\\') && i + 3 < text.size() && text.at(i + 1).toLower() == QLatin1Char('x') &&
            hex(text.at(i + 2)) && hex(text.at(i + 3))) {
            const uint code = text.mid(i + 2, 2).toUInt(nullptr, 16);
            // Only control codes are turned back: \x09 becomes a tab, while \x41 stays four
            // characters.
            if (IsControl(code)) {
                plain += QChar(code);
                // Together with the loop's own step this passes the four characters of the escape.
                i += 3;
                continue;
            }
        }
        plain += text.at(i);
    }
    return plain;
}

} // namespace netcells
