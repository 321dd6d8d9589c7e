/*
 * Converts the stored values of a field to cell texts and back, choosing the form by the cell's
 * kind. TextsOf shows a fill text for a field that is not set and otherwise formats the value;
 * ValuesOf parses what a cell holds and returns either the values or a Refusal, which RefusalLine
 * puts into words. Merged completes the way back for a half, whose bits share a byte with another
 * half. A change to one kind's text form has to be made in both directions, or a shown text no
 * longer reads back.
 */
#include "mmc/common/CellForms.h"

#include "mmc/common/NetworkCells.h"
#include "mmc/common/PortSheet.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QRegularExpression>

#include <array>
#include <optional>

namespace fieldcells {

namespace {

// Language text number of the "no entry" mark. JoinEntry and EntryPartFits both compare with this
// text, so they agree on which entries are stored as Null.
constexpr qint16 NoEntryText = 10000;

// The codes a coded cell or half offers: its own list (base on, `span` long) within what the sheet's
// editing rules list for it.
std::optional<CodeRange> OwnCodes(const Cell &cell)
{
    std::optional<CodeRange> codes = cell.codes;
    // The two limits are intersected: base 100 with span 5 offers 100 to 104, and a list of 103 to
    // 110 leaves 103 and 104. With neither limit the result is empty, which callers take as no
    // restriction.
    if (cell.span > 0) {
        const CodeRange own{cell.base, qint16(cell.base + cell.span - 1)};
        codes = codes ? CodeRange{std::max(own.first, codes->first), std::min(own.last, codes->last)} : own;
    }
    return codes;
}

QString VersionText(int value)
{
    // The high four bits are the major number, the low four the minor: 37 shows as V2.5.
    return QStringLiteral("V%1.%2").arg((value & 240) / 16).arg(value & 15);
}

std::optional<int> ParseVersion(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[Vv](\\d{1,2})\\.(\\d{1,2})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int major = m.captured(1).toInt();
    const int minor = m.captured(2).toInt();
    // The pattern lets two digits through, but each number has only four bits; a minor of 16 would
    // otherwise spill into the major number.
    if (major > 15 || minor > 15)
        return std::nullopt;
    return major * 16 + minor;
}

// A whole number of the text: digits with an optional leading "-"; nothing for any other text.
std::optional<qint64> WholeNumber(const QString &text)
{
    // Twelve digits at most keep the number well inside 64 bits, so the conversion and the shift
    // in ValuesOf cannot overflow.
    static const QRegularExpression form(QStringLiteral("^-?\\d{1,12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// A stored entry of TimeOrDate split into mark, hour or month, minutes or day.
QStringList SplitEntry(const QVariant &stored)
{
    const QString s = StoredTextAsIs(stored);
    // A blank entry must leave here, since the test below reads the first character.
    if (runtime::Trim(s).isEmpty())
        return {QString(), QString(), QString()};
    // Positions count from 1, as in part(6, 1) for the sixth character.
    const auto part = [&s](int from, int length) { return s.mid(from - 1, length); };
    // A leading digit means a time. "09:30x" has six characters with the mark x last; "9:30x" has
    // five, so each part sits one place earlier.
    if (s.at(0).isDigit()) {
        if (s.size() == 6)
            return {part(6, 1), part(1, 2), part(4, 2)};
        return {part(5, 1), part(1, 1), part(3, 2)};
    }
    // A date such as "Jan/05": the slash in fourth place is itself the mark, with the month before
    // it and the day after it.
    return {part(4, 1), part(1, 3), part(5, 2)};
}

// The stored text of an entry's three cells; Null for an incomplete entry or the "no entry" mark.
QVariant JoinEntry(const QStringList &cells)
{
    const QString &a = cells[0];
    const QString &b = cells[1];
    const QString &c = cells[2];
    if (a.isEmpty() || a == GetLangText(NoEntryText) || b.isEmpty() || c.isEmpty())
        return QVariant();
    // The day is padded to two digits, so "Jan" and "5" are stored as "Jan/05".
    if (a == QLatin1String("/"))
        return b + QLatin1Char('/') + (c.size() == 1 ? QStringLiteral("0") : QString()) + c;
    // Leading zeros only for one-digit parts beside a part of at most two digits.
    const bool padHour = b.size() == 1 && c.size() <= 2;
    // Hour "9", minutes "5" and mark "x" become "09:05x", the six-character form that SplitEntry
    // recognises by its length.
    const bool padMinutes = c.size() == 1 && b.size() <= 2;
    return (padHour ? QStringLiteral("0") : QString()) + b + QLatin1Char(':') + (padMinutes ? QStringLiteral("0") : QString()) +
           c + a;
}

// Whether the hour or month cell holds what the mark makes it: a month's name beside "/", digits beside
// a time's mark. A mark changed under a kept value (a time's "09" beside a new "/") would otherwise be
// stored as an entry that reads back as another one.
bool EntryPartFits(const QString &mark, const QString &part)
{
    // These entries pass because JoinEntry stores them as Null whatever the other cells hold.
    if (mark.isEmpty() || mark == GetLangText(NoEntryText) || part.isEmpty())
        return true;
    if (mark == QLatin1String("/"))
        return QStringLiteral("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec").split(QLatin1Char('|')).contains(part);
    for (const QChar ch : part)
        if (!ch.isDigit())
            return false;
    return true;
}

// The four bits of a half within its byte.
int HalfBits(const Cell &half, const QVariant &byte)
{
    // For a half, cell.size is the number of bits to shift, not a length: with size 4 the byte
    // 0x73 gives 7, with size 0 it gives 3.
    return int((runtime::CLng(byte) >> half.size) & 0x0F);
}

Refusal Refused(Refusal::Why why, const QStringList &args = {})
{
    return Refusal{why, args};
}

// The fields of a parsed run of bytes, else the refusal.
template <std::size_t N>
Typed Bytes(const std::optional<std::array<quint8, N>> &bytes, Refusal refusal)
{
    // An empty optional means that the text did not parse. Otherwise each byte becomes one int
    // value, in the order of the array.
    if (!bytes)
        return refusal;
    QVariantList values;
    for (quint8 b : *bytes)
        values << int(b);
    return values;
}

// The texts of a cell from fields that are set.
QStringList TextsOfSet(const Cell &cell, const QVariantList &stored, Sources &from)
{
    // The list must hold at least one value, even for the kinds that go on to use all of it.
    const QVariant &v = stored[0];
    switch (cell.kind) {
    case Kind::Number:
        // A text in a number field shows as it is stored.
        if (v.typeId() == QMetaType::QString)
            return {v.toString()};
        // Widened to 64 bits before multiplying, so a large stored value times the scale does not
        // overflow. Stored 5 with scale 100 shows as 500.
        return {QString::number(qint64(runtime::CLng(v)) * cell.scale)};
    case Kind::Counted: return {QString::number(qint64(runtime::CLng(v)) + 1)};
    case Kind::Code: return {portsheet::CodedText(from.items, v, NotSetCode(cell), cell.base, OwnCodes(cell))};
    // Any value other than 0 shows the second item, so 1 and -1 read alike.
    case Kind::Choice: return {GetItemText(from.items, qint16(cell.base + (runtime::CLng(v) != 0 ? 1 : 0)))};
    case Kind::Address: return {netcells::AddressText(stored)};
    case Kind::Text: return {StoredText(v)};
    case Kind::Characters: return {netcells::EscapeControls(netcells::CharacterText(stored))}; // a control byte stays on the line
    case Kind::Word: return {QString::number(netcells::WordValue(stored.value(0), stored.value(1)))};
    case Kind::Version: return {VersionText(int(runtime::CLng(v)))};
    case Kind::Port: return {portsheet::StationOfPort(v, from.tenantIndex)};
    // The size selects the form: 2 is a word in two fields, 1 a single field shown in hexadecimal,
    // and any other size a decimal version.
    case Kind::WordVersion:
        if (cell.size == 2)
            return {netcells::HexVersionText(int(netcells::WordValue(stored.value(0), stored.value(1))))};
        // The mask keeps the low 16 bits, so a negative stored value does not bring its sign bits
        // into the text.
        if (cell.size == 1)
            return {netcells::HexVersionText(runtime::CLng(v) & 0xFFFF)};
        return {netcells::DecimalVersionText(runtime::CLng(v))};
    case Kind::Bits: return {netcells::BitText(v, cell.size, true)};
    case Kind::Hardware: return {netcells::HardwareText(stored)};
    case Kind::Long: return {QString::number(netcells::LongValue(stored))};
    case Kind::TimeOrDate: return SplitEntry(v);
    case Kind::Half: {
        const int bits = HalfBits(cell, v);
        const qint16 code = qint16(bits + cell.base);
        const std::optional<CodeRange> codes = OwnCodes(cell);
        // A code outside the offered range, or one without an item text, shows its bare bits as a
        // number instead of an empty cell.
        const QString text = !codes || codes->Contains(code) ? GetItemText(from.items, code) : QString();
        return {text.isEmpty() ? QString::number(bits) : text};
    }
    }
    return QStringList(PartCount(cell));
}

} // namespace

// A time or date spreads over three cells: mark, hour or month, minutes or day.
int PartCount(const Cell &cell)
{
    return cell.kind == Kind::TimeOrDate ? 3 : 1;
}

QStringList TextsOf(const Cell &cell, const QVariantList &stored, Sources &from)
{
    // Characters are formatted even when the field counts as not set, so they never get the fill
    // text.
    if (cell.kind == Kind::Characters || !IsNotSet(cell, stored))
        return TextsOfSet(cell, stored, from);
    // The fill text goes into the first part only; the other parts of an entry stay empty.
    QStringList texts(PartCount(cell));
    texts[0] = FillText(cell.shown, from.items, from.defaults);
    return texts;
}

Typed ValuesOf(const Cell &cell, const QStringList &texts, Sources &from)
{
    const QString text = texts.value(0);
    switch (cell.kind) {
    case Kind::Number:
    case Kind::Counted: {
        // A counted cell shows one more than it stores, so the limits named in the refusal are
        // raised by one too.
        const qint64 shift = cell.kind == Kind::Counted ? 1 : 0;
        const Refusal range =
            Refused(Refusal::NumberRange, {QString::number(cell.low + shift), QString::number(cell.high + shift)});
        const auto v = WholeNumber(text);
        // The limits apply to the number before it is divided by the scale. With scale 100 and
        // limits 0 to 900, "500" is stored as 5, while "550" is refused because the remainder
        // would be lost.
        if (!v || *v - shift < cell.low || *v - shift > cell.high || (*v - shift) % cell.scale != 0)
            return range;
        return QVariantList{qlonglong((*v - shift) / cell.scale)};
    }
    case Kind::Code: {
        bool known = false;
        qint16 code = 0;
        runtime::SkipOnError([&] {
            known = portsheet::IsItemText(from.items, text);
            code = GetItemCode(from.items, text);
        });
        // The stored value is the distance from base. With base 100 and span 4, code 102 is stored
        // as 2 and code 104 is refused.
        const int stored = code - cell.base;
        const bool inList = cell.span <= 0 || stored < cell.span;
        // 254 is the highest value accepted, so a chosen text can never be stored as 255.
        if (!known || stored < 0 || stored > 254 || !inList || !Offers(cell, code))
            return Refused(Refusal::NotAChoice, {text});
        return QVariantList{stored};
    }
    case Kind::Choice: {
        // Item text `base` or `base + 1`, in any case of letters.
        std::optional<int> value;
        // The cell's own two items are tried first, so a text that the item list also carries
        // under another code still gives 0 or 1. The general lookup serves only texts that match
        // neither.
        runtime::SkipOnError([&] {
            for (int v = 0; v <= 1 && !value; ++v) {
                const QString item = GetItemText(from.items, qint16(cell.base + v));
                if (!item.isEmpty() && text.compare(item, Qt::CaseInsensitive) == 0)
                    value = v;
            }
            if (!value && portsheet::IsItemText(from.items, text))
                value = GetItemCode(from.items, text) - cell.base;
        });
        // The limits can narrow the choice to one of the two values: with low = 1, the first item
        // is refused.
        if (!value || *value < 0 || *value > 1 || *value < cell.low || *value > cell.high ||
            !Offers(cell, qint16(cell.base + *value)))
            return Refused(Refusal::NotAChoice, {text});
        return QVariantList{*value};
    }
    case Kind::Address: return Bytes(netcells::ParseAddress(text), Refused(Refusal::AddressForm));
    case Kind::Text:
        // A text that changes on the way to the ANSI code page and back holds characters that
        // cannot be stored there.
        if (runtime::FromAnsi(runtime::ToAnsi(text)) != text)
            return Refused(Refusal::Characters);
        // Both the character count and the byte length must fit; a size of 0 sets no limit.
        if (cell.size > 0 && (text.size() > cell.size || runtime::LenB(text) > cell.size))
            return Refused(Refusal::TextLength, {QString::number(cell.size)});
        return QVariantList{text};
    case Kind::Characters: {
        const QString plain = netcells::UnescapeControls(text); // as shown: control bytes as \xNN
        const auto codes = netcells::CharacterCodes(plain, cell.size);
        if (!codes)
            return Refused(Refusal::Characters);
        // Measured after unescaping, so a control byte shown as four characters counts as one.
        if (plain.size() > cell.size)
            return Refused(Refusal::TextLength, {QString::number(cell.size)});
        QVariantList values;
        // The field is written at its full size, one value for each of its bytes, however short
        // the text is.
        for (int i = 0; i < cell.size; ++i)
            values << int(quint8(codes->at(i)));
        return values;
    }
    case Kind::Word:
        return Bytes(netcells::SplitWord(text), Refused(Refusal::NumberRange, {QStringLiteral("0"), QStringLiteral("65535")}));
    case Kind::Version:
        if (const auto v = ParseVersion(text))
            return QVariantList{*v};
        return Refused(Refusal::VersionForm);
    case Kind::Port:
        if (const auto port = portsheet::PortOfStation(text, from.tenantIndex))
            return QVariantList{int(*port)};
        return Refused(Refusal::Station, {text});
    case Kind::WordVersion: {
        const auto v = cell.size == 0 ? netcells::ParseDecimalVersion(text) : netcells::ParseHexVersion(text);
        // A two-field version is split high byte first: 0x0123 becomes 1 and 35. It returns before
        // the limit below, which applies to versions held in one field.
        if (v && cell.size == 2)
            return QVariantList{*v >> 8, *v & 0xFF};
        if (!v || *v >= 32767)
            return Refused(Refusal::WordVersionForm);
        return QVariantList{*v};
    }
    case Kind::Bits:
        if (const auto value = netcells::ParseBits(text, cell.size, true))
            return QVariantList{*value};
        return Refused(Refusal::BitsForm, {QString::number(cell.size)});
    case Kind::Hardware: return Bytes(netcells::ParseHardware(text), Refused(Refusal::HardwareForm));
    case Kind::Long:
        return Bytes(netcells::SplitLong(text),
                     Refused(Refusal::NumberRange, {QStringLiteral("0"), QStringLiteral("4294967295")}));
    case Kind::TimeOrDate: {
        QStringList parts = texts;
        // Missing parts become empty, because the checks and JoinEntry index all three.
        while (parts.size() < 3)
            parts << QString();
        if (!EntryPartFits(parts[0], parts[1]))
            return Refused(Refusal::NotAChoice, {parts[1]});
        // An incomplete entry is not refused: JoinEntry turns it into Null, which clears the
        // field.
        return QVariantList{JoinEntry(parts)};
    }
    case Kind::Half: {
        const std::optional<CodeRange> codes = OwnCodes(cell);
        std::optional<int> bits;
        runtime::SkipOnError([&] {
            // A half has sixteen possible codes from base on. The first offered code whose trimmed
            // text matches wins, so equal texts always give the lower bits.
            for (qint16 code = cell.base; code < cell.base + 16 && !bits; ++code)
                if ((!codes || codes->Contains(code)) && runtime::Trim(GetItemText(from.items, code)) == text)
                    bits = code - cell.base;
        });
        if (!bits)
            return Refused(Refusal::NotAChoice, {text});
        // The bits are already moved to their place in the byte, with the other half zero: 3 with
        // size 4 gives 48. Merged must combine this with the current byte, or the other half is
        // lost.
        return QVariantList{*bits << cell.size};
    }
    }
    return Refused(Refusal::NotAChoice, {text});
}

qint16 RefusalTexts::Of(Refusal::Why why) const
{
    switch (why) {
    case Refusal::NotAChoice: return notAChoice;
    case Refusal::NumberRange: return numberRange;
    case Refusal::AddressForm: return addressForm;
    case Refusal::HardwareForm: return hardwareForm;
    case Refusal::TextLength: return textLength;
    case Refusal::Characters: return characters;
    case Refusal::BitsForm: return bitsForm;
    case Refusal::VersionForm: return versionForm;
    case Refusal::WordVersionForm: return wordVersionForm;
    case Refusal::Station: return station;
    }
    // Reached only by a value outside the enumeration.
    return notAChoice;
}

QString RefusalLine(const Refusal &refusal, const QString &where)
{
    // The one-record sheets' texts (830, with the hardware address and version texts of 840).
    constexpr RefusalTexts words{11750, 11752, 11751, 11652, 11753, 11754, 11775, 11755, 11654, 11757};
    QString text = GetLangText(words.Of(refusal.why));
    text.replace(QStringLiteral("%1"), where);
    // %1 is the place, so the first argument fills %2, the second %3. For a number range these are
    // the lower and upper limits.
    for (int i = 0; i < refusal.args.size(); ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 2), refusal.args[i]);
    return text;
}

// Parts of one field lie below each other when down is set, otherwise side by side.
GridCell PartAt(int row, int col, int part, bool down)
{
    return down ? GridCell{row + part, col} : GridCell{row, col + part};
}

QVariantList Merged(const Cell &cell, const QVariantList &values, const QVariantList &current)
{
    if (cell.kind != Kind::Half)
        return values;
    // A half that is not set leaves a set byte as it is, so clearing one half does not disturb the
    // other. If neither is set, the unset value itself is passed on.
    const bool ownSet = !IsNotSet(cell, values);
    const bool byteSet = !IsNotSet(cell, current);
    if (!ownSet)
        return byteSet ? current : values;
    const int mask = 0x0F << cell.size;
    // A byte that is not set starts from 0, so setting one half also gives the other half the
    // value 0.
    const int byte = byteSet ? int(runtime::CLng(current.value(0))) & 0xFF : 0;
    // Only the four bits under the mask are replaced: current 0x73 with a new value 0x20 and size
    // 4 gives 0x23.
    return QVariantList{(byte & ~mask) | (HalfBits(cell, values.value(0)) << cell.size)};
}

} // namespace fieldcells
