#include "mmc/840/CellSteps.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

namespace mmc840 {
namespace {

constexpr int EditModeAdding = 2;

// The English wording of each problem, for a language table that lacks the text.
QString EnglishProblemText(qint16 number)
{
    switch (number) {
    case NotAChoiceText: return QStringLiteral("\"%1\" is not a choice of %2. Pick one from the list.");
    case AddressFormText: return QStringLiteral("%1 must be an IP address such as 192.168.0.10.");
    case HardwareFormText: return QStringLiteral("%1 must be a MAC address of up to twelve hexadecimal digits (0-9, A-F).");
    case BitsFormText: return QStringLiteral("%1 must be at most %2 characters 0 or 1.");
    case VersionFormText: return QStringLiteral("%1 must be a version such as V1.23.");
    case NumberRangeText: return QStringLiteral("%1 must be a whole number from %2 to %3.");
    case CharactersText: return QStringLiteral("%1 holds a character the system cannot store.");
    case PasscodeSettingText:
        return QStringLiteral("The default system passcode in the settings is not 1 to 8 digits; correct the setting.");
    case ListNotSavedText: return QStringLiteral("The Mac Address list is only shown here; nothing was saved.");
    case TextLengthText: return QStringLiteral("%1 may hold at most %2 characters.");
    default: return QString();
    }
}

QString ProblemText(qint16 number)
{
    return GetLangTextOr(number, EnglishProblemText(number));
}

QString FillText840(dao::Recordset &items, const Fill &fill)
{
    switch (fill.how) {
    case Fill::Literal: return fill.value.toString();
    case Fill::Item: return GetItemText(items, qint16(fill.value.toInt()));
    default: return QString();
    }
}

// A text the cell shows for a field that is not set, and that is no value of its own: it stands for
// the cell's `empty`.
bool ShowsNotSet(const Cell &cell, const QString &text)
{
    return cell.shown.how == Fill::Literal && cell.kind != Kind::Number && cell.kind != Kind::Counted && !text.isEmpty() &&
           text == cell.shown.value.toString();
}

void SaveCode(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs, const QString &text)
{
    if (text.isEmpty() || !portsheet::IsItemText(cx.items, text)) {
        Refuse(cx, NotAChoiceText, row, col, text);
        return;
    }
    const qint16 item = GetItemCode(cx.items, text);
    const int code = item - cell.base;
    const bool outside = cell.kind == Kind::Choice && (code < cell.low || code > cell.high);
    if (code < 0 || code > 254 || outside || !fieldcells::Offers(cell, item)) {
        Refuse(cx, NotAChoiceText, row, col, text);
        return;
    }
    SetField(rs, cell.field, code);
}

// A whole number from low to high, stored as (number - subtract) / divide.
void SaveNumber840(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs, const QString &text)
{
    const qint64 subtract = cell.kind == Kind::Counted ? 1 : 0;
    const qint64 divide = cell.scale;
    const qint64 low = cell.low + subtract, high = cell.high + subtract;
    bool ok = !text.isEmpty();
    for (const QChar ch : text)
        ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const qint64 v = ok && text.size() <= 12 ? text.toLongLong(&ok) : 0;
    if (!ok || v < low || v > high || (v - subtract) % divide != 0) {
        Refuse(cx, NumberRangeText, row, col, QString::number(low), QString::number(high));
        return;
    }
    SetField(rs, cell.field, (v - subtract) / divide);
}

// Each byte of a parsed text to the fields from the cell's first on.
template <std::size_t N>
void SetBytes(dao::Recordset &rs, int first, const std::array<quint8, N> &bytes)
{
    for (std::size_t i = 0; i < N; ++i)
        SetField(rs, first + int(i), int(bytes[i]));
}

// The bytes of a text that parsed, from the cell's first field on; else the refusal `problem`.
template <std::size_t N>
void StoreBytes(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs,
                const std::optional<std::array<quint8, N>> &bytes, qint16 problem, const QString &a = QString(),
                const QString &b = QString())
{
    if (bytes)
        SetBytes(rs, cell.field, *bytes);
    else
        Refuse(cx, problem, row, col, a, b);
}

} // namespace

bool LongLayout()
{
    return ActiveVersion >= 206;
}

Cell CodedCell(int at, int field, qint16 base, qint16 notSetCode, int empty)
{
    Cell cell = fieldcells::CodeCell(at, field, base, 0, NotSet::Byte, Fill::Value(empty));
    cell.shown = Fill::ItemOf(notSetCode);
    return cell;
}

Cell ChoiceCell(int at, int field, qint16 base, NotSet notSet, Fill shown, int empty)
{
    Cell cell = CodedCell(at, field, base, base, empty);
    cell.kind = Kind::Choice;
    cell.notSet = notSet;
    cell.shown = std::move(shown);
    return cell;
}

Cell RunCell(int at, int field, Kind kind, int size)
{
    Cell cell = fieldcells::AddressCell(at, field);
    cell.kind = kind;
    cell.size = size;
    if (kind == Kind::Hardware)
        cell.empty = Fill::Value(255);
    else if (kind == Kind::Word || kind == Kind::Long)
        cell.empty = Fill::Value(0);
    return cell;
}

Cell Listed(qint16 mmc, Cell cell)
{
    cell.codes = portsheet::ColumnCodes(mmc, cell.at);
    return cell;
}

QString TextOf(dao::Recordset &items, const Cell &cell, const QVariantList &stored)
{
    const QVariant v = stored.value(0);
    switch (cell.kind) {
    case Kind::Number:
        if (fieldcells::IsNotSet(cell, stored))
            return FillText840(items, cell.shown);
        return QString::number(runtime::CLng(v) * cell.scale);
    case Kind::Counted:
        if (fieldcells::IsNotSet(cell, stored))
            return FillText840(items, cell.shown);
        return QString::number(runtime::CLng(v) + 1);
    case Kind::Code: return portsheet::CodedText(items, v, fieldcells::NotSetCode(cell), cell.base, cell.codes);
    case Kind::Choice:
        if (fieldcells::IsNotSet(cell, stored))
            return FillText840(items, cell.shown);
        return GetItemText(items, qint16(cell.base + (runtime::CLng(v) != 0 ? 1 : 0)));
    case Kind::Address: return netcells::AddressText(stored);
    case Kind::Hardware: return netcells::HardwareText(stored);
    case Kind::Text: return StoredText(v);
    case Kind::Characters: return netcells::EscapeControls(netcells::CharacterText(stored));
    case Kind::Word: return QString::number(netcells::WordValue(stored.value(0), stored.value(1)));
    case Kind::Long: return QString::number(netcells::LongValue(stored));
    case Kind::Bits: return netcells::BitText(v, cell.size, true);
    case Kind::WordVersion:
        if (fieldcells::IsNotSet(cell, stored))
            return FillText840(items, cell.shown);
        if (cell.size == 2)
            return netcells::HexVersionText(int(netcells::WordValue(stored.value(0), stored.value(1))));
        return LongLayout() ? netcells::HexVersionText(runtime::CLng(v) & 0xFFFF)
                            : netcells::DecimalVersionText(runtime::CLng(v));
    case Kind::Version: // forms of other groups' sheets: none of this group shows them
    case Kind::Port:
    case Kind::TimeOrDate:
    case Kind::Half: break;
    }
    return QString();
}

QString FreshText(dao::Recordset &items, const Cell &cell)
{
    return FillText840(items, cell.fresh.how == Fill::Refuse ? cell.shown : cell.fresh);
}

QString TextOfRecord(dao::Recordset &items, const Cell &cell, dao::Recordset &rs)
{
    return TextOf(items, cell, FieldsOf(rs, cell.field, cell.FieldCount()));
}

QString CellText(const CellContext &cx, int row, int col)
{
    QString text;
    runtime::SkipOnError([&] { text = runtime::Trim(cx.grid.TextMatrix(row, col)); });
    return text;
}

QString Caption(const CellContext &cx, int row, int col)
{
    QString caption;
    runtime::SkipOnError([&] { caption = cx.captionsInRows ? cx.grid.TextMatrix(row, 0) : cx.grid.TextMatrix(0, col); });
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return runtime::Trim(caption);
}

void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    const QVariantList stored = FieldsOf(rs, cell.field, cell.FieldCount());
    const QString text = TextOf(cx.items, cell, stored);
    ShowStored(cx.grid, row, col, text, stored.size() == 1 ? stored[0] : QVariant(stored));
}

void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *record)
{
    for (const Cell &cell : map.cells) {
        if (!fieldcells::Applies(cell))
            continue;
        if (record)
            LoadCell(cx, cell, row, cell.at, *record);
        else
            cx.grid.SetTextMatrix(row, cell.at, FreshText(cx.items, cell));
    }
}

void SaveChanged(const CellContext &cx, dao::Recordset &rs, const Cell &cell, int row, int col,
                 const std::function<void()> &write)
{
    std::optional<QVariant> stored;
    SaveStep([&] { stored = StoredValue(cx.grid, row, col); });
    if (!stored) {
        write();
        return;
    }
    if (rs.EditMode() != EditModeAdding)
        return; // the record keeps what it holds
    const int count = cell.FieldCount();
    if (count == 1) {
        SetField(rs, cell.field, *stored);
        return;
    }
    const QVariantList values = stored->toList();
    for (int i = 0; i < count && i < values.size(); ++i)
        SetField(rs, cell.field + i, values[i]);
}

void WriteCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    const QString text = CellText(cx, row, col);
    const int first = cell.field;
    const bool takesEmpty = cell.kind != Kind::Bits && cell.kind != Kind::Characters;
    if (takesEmpty && (text.isEmpty() || ShowsNotSet(cell, text)) && cell.empty.how != Fill::Refuse) {
        const QVariant empty = cell.empty.how == Fill::Literal ? cell.empty.value : QVariant();
        for (int i = 0; i < cell.FieldCount(); ++i)
            SetField(rs, first + i, empty);
        return;
    }
    switch (cell.kind) {
    case Kind::Code:
    case Kind::Choice: SaveCode(cx, cell, row, col, rs, text); return;
    case Kind::Number:
    case Kind::Counted: SaveNumber840(cx, cell, row, col, rs, text); return;
    case Kind::Address: StoreBytes(cx, cell, row, col, rs, netcells::ParseAddress(text), AddressFormText); return;
    case Kind::Hardware: StoreBytes(cx, cell, row, col, rs, netcells::ParseHardware(text), HardwareFormText); return;
    case Kind::Bits:
        if (const auto value = netcells::ParseBits(text, cell.size, true))
            SetField(rs, first, *value);
        else
            Refuse(cx, BitsFormText, row, col, QString::number(cell.size));
        return;
    case Kind::Text:
        if (text.size() > cell.size || runtime::LenB(text) > cell.size)
            Refuse(cx, TextLengthText, row, col, QString::number(cell.size));
        else if (runtime::FromAnsi(runtime::ToAnsi(text)) != text)
            Refuse(cx, CharactersText, row, col);
        else
            SetField(rs, first, text);
        return;
    case Kind::Word:
        StoreBytes(cx, cell, row, col, rs, netcells::SplitWord(text), NumberRangeText, QStringLiteral("0"),
                   QStringLiteral("65535"));
        return;
    case Kind::Long:
        StoreBytes(cx, cell, row, col, rs, netcells::SplitLong(text), NumberRangeText, QStringLiteral("0"),
                   QStringLiteral("4294967295"));
        return;
    case Kind::Characters: {
        const auto codes = netcells::CharacterCodes(netcells::UnescapeControls(text), cell.size);
        if (!codes) {
            Refuse(cx, CharactersText, row, col);
            return;
        }
        for (int i = 0; i < cell.size; ++i)
            SetField(rs, first + i, int(quint8(codes->at(i))));
        return;
    }
    case Kind::WordVersion: {
        if (cell.size == 2) {
            const auto v = netcells::ParseHexVersion(text);
            if (!v) {
                Refuse(cx, VersionFormText, row, col);
                return;
            }
            SetField(rs, first, *v >> 8);
            SetField(rs, first + 1, *v & 0xFF);
            return;
        }
        const auto v = LongLayout() ? netcells::ParseHexVersion(text) : netcells::ParseDecimalVersion(text);
        if (!v || *v >= 32767) {
            Refuse(cx, VersionFormText, row, col);
            return;
        }
        SetField(rs, first, *v);
        return;
    }
    case Kind::Version: // forms of other groups' sheets: none of this group shows them
    case Kind::Port:
    case Kind::TimeOrDate:
    case Kind::Half: return;
    }
}

void SaveCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    SaveChanged(cx, rs, cell, row, col, [&] { WriteCell(cx, cell, row, col, rs); });
}

void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs)
{
    for (const Cell &cell : map.cells)
        if (fieldcells::Applies(cell))
            SaveCell(cx, cell, row, cell.at, rs);
}

void Refuse(const CellContext &cx, qint16 textNumber, int row, int col, const QString &a, const QString &b)
{
    QString text = ProblemText(textNumber);
    if (textNumber == NotAChoiceText)
        text = text.arg(a, Caption(cx, row, col));
    else if (text.contains(QStringLiteral("%3")))
        text = text.arg(Caption(cx, row, col), a, b);
    else if (text.contains(QStringLiteral("%2")))
        text = text.arg(Caption(cx, row, col), a);
    else if (text.contains(QStringLiteral("%1")))
        text = text.arg(Caption(cx, row, col));
    SaveFailure(text);
}

bool RefuseRowWithoutPort(const CellContext &cx, int row)
{
    if (netcells::SplitWord(CellText(cx, row, 0)))
        return false;
    Refuse(cx, NumberRangeText, row, 0, QStringLiteral("0"), QStringLiteral("65535"));
    return true;
}

} // namespace mmc840
