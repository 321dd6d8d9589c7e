#include "mmc/840/SheetCells.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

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

QString ProblemText(qint16 number) { return GetLangTextOr(number, EnglishProblemText(number)); }

} // namespace

SheetCells::SheetCells(grid::FlexGrid &grid, dao::Recordset &items, bool captionsInRows)
    : g_(grid), items_(items), captionsInRows_(captionsInRows)
{
}

QString SheetCells::Text(int row, int col) const
{
    QString text;
    runtime::SkipOnError([&] { text = runtime::Trim(g_.TextMatrix(row, col)); });
    return text;
}

QString SheetCells::Caption(int row, int col) const
{
    QString caption;
    runtime::SkipOnError([&] { caption = captionsInRows_ ? g_.TextMatrix(row, 0) : g_.TextMatrix(0, col); });
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return runtime::Trim(caption);
}

void SheetCells::Show(int row, int col, const QString &text, dao::Recordset &rs, int first, int count)
{
    const QVariant stored = count == 1 ? FieldOf(rs, first) : QVariant(FieldsOf(rs, first, count));
    ShowStored(g_, row, col, text, stored);
}

void SheetCells::ShowCoded(int row, int col, dao::Recordset &rs, int field, qint16 offset, qint16 defaultCode,
                           const std::optional<portsheet::CodeRange> &codes)
{
    Show(row, col, portsheet::CodedText(items_, FieldOf(rs, field), defaultCode, offset, codes), rs, field);
}

void SheetCells::ShowAddress(int row, int col, dao::Recordset &rs, int first)
{
    Show(row, col, netcells::AddressText(FieldsOf(rs, first, 4)), rs, first, 4);
}

void SheetCells::ShowHardware(int row, int col, dao::Recordset &rs, int first)
{
    Show(row, col, netcells::HardwareText(FieldsOf(rs, first, 6)), rs, first, 6);
}

void SheetCells::ShowTextField(int row, int col, dao::Recordset &rs, int field)
{
    Show(row, col, StoredText(FieldOf(rs, field)), rs, field);
}

void SheetCells::SaveChanged(dao::Recordset &rs, int first, int count, int row, int col, const std::function<void()> &write)
{
    std::optional<QVariant> stored;
    SaveStep([&] { stored = StoredValue(g_, row, col); });
    if (!stored) {
        write();
        return;
    }
    if (rs.EditMode() != EditModeAdding)
        return; // the record keeps what it holds
    if (count == 1) {
        SetField(rs, first, *stored);
        return;
    }
    const QVariantList values = stored->toList();
    for (int i = 0; i < count && i < values.size(); ++i)
        SetField(rs, first + i, values[i]);
}

void SheetCells::Refuse(qint16 textNumber, int row, int col, const QString &a, const QString &b)
{
    QString text = ProblemText(textNumber);
    if (textNumber == NotAChoiceText)
        text = text.arg(a, Caption(row, col));
    else if (text.contains(QStringLiteral("%3")))
        text = text.arg(Caption(row, col), a, b);
    else if (text.contains(QStringLiteral("%2")))
        text = text.arg(Caption(row, col), a);
    else if (text.contains(QStringLiteral("%1")))
        text = text.arg(Caption(row, col));
    SaveFailure(text);
}

void SheetCells::SaveCoded(dao::Recordset &rs, int field, int row, int col, qint16 offset, const QVariant &emptyValue,
                           const std::optional<portsheet::CodeRange> &codes)
{
    SaveChanged(rs, field, 1, row, col, [&] {
        const QString text = Text(row, col);
        if (text.isEmpty() && emptyValue.isValid()) {
            SetField(rs, field, emptyValue);
            return;
        }
        if (text.isEmpty() || !portsheet::IsItemText(items_, text)) {
            Refuse(NotAChoiceText, row, col, text);
            return;
        }
        const qint16 item = GetItemCode(items_, text);
        const int code = item - offset;
        if (code < 0 || code > 254 || (codes && !codes->Contains(item))) {
            Refuse(NotAChoiceText, row, col, text);
            return;
        }
        SetField(rs, field, code);
    });
}

void SheetCells::SaveAddress(dao::Recordset &rs, int first, int row, int col, const QVariant &emptyValue)
{
    SaveChanged(rs, first, 4, row, col, [&] {
        const QString text = Text(row, col);
        if (text.isEmpty()) {
            for (int i = 0; i < 4; ++i)
                SetField(rs, first + i, emptyValue);
            return;
        }
        const auto parts = netcells::ParseAddress(text);
        if (!parts) {
            Refuse(AddressFormText, row, col);
            return;
        }
        for (int i = 0; i < 4; ++i)
            SetField(rs, first + i, int((*parts)[i]));
    });
}

void SheetCells::SaveHardware(dao::Recordset &rs, int first, int row, int col)
{
    SaveChanged(rs, first, 6, row, col, [&] {
        const QString text = Text(row, col);
        std::array<quint8, 6> bytes{255, 255, 255, 255, 255, 255};
        if (!text.isEmpty()) {
            const auto parsed = netcells::ParseHardware(text);
            if (!parsed) {
                Refuse(HardwareFormText, row, col);
                return;
            }
            bytes = *parsed;
        }
        for (int i = 0; i < 6; ++i)
            SetField(rs, first + i, int(bytes[i]));
    });
}

void SheetCells::SaveBits(dao::Recordset &rs, int field, int row, int col, int bits, bool highFirst)
{
    SaveChanged(rs, field, 1, row, col, [&] {
        const auto value = netcells::ParseBits(Text(row, col), bits, highFirst);
        if (!value) {
            Refuse(BitsFormText, row, col, QString::number(bits));
            return;
        }
        SetField(rs, field, *value);
    });
}

void SheetCells::SaveNumber(dao::Recordset &rs, int field, int row, int col, qint64 low, qint64 high,
                            const QVariant &emptyValue, qint64 subtract, qint64 divide)
{
    SaveChanged(rs, field, 1, row, col, [&] {
        const QString text = Text(row, col);
        if (text.isEmpty() && emptyValue.isValid()) {
            SetField(rs, field, emptyValue);
            return;
        }
        bool ok = !text.isEmpty();
        for (const QChar ch : text)
            ok = ok && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        const qint64 v = ok && text.size() <= 12 ? text.toLongLong(&ok) : 0;
        if (!ok || v < low || v > high || (v - subtract) % divide != 0) {
            Refuse(NumberRangeText, row, col, QString::number(low), QString::number(high));
            return;
        }
        SetField(rs, field, (v - subtract) / divide);
    });
}

void SheetCells::SaveText(dao::Recordset &rs, int field, int row, int col, int maxChars)
{
    SaveChanged(rs, field, 1, row, col, [&] {
        const QString text = Text(row, col);
        if (text.isEmpty()) {
            SetField(rs, field, QVariant());
            return;
        }
        if (text.size() > maxChars || runtime::LenB(text) > maxChars) {
            Refuse(TextLengthText, row, col, QString::number(maxChars));
            return;
        }
        if (runtime::FromAnsi(runtime::ToAnsi(text)) != text) {
            Refuse(CharactersText, row, col);
            return;
        }
        SetField(rs, field, text);
    });
}

void SheetCells::SaveWord(dao::Recordset &rs, int first, int row, int col)
{
    SaveChanged(rs, first, 2, row, col, [&] {
        const QString text = Text(row, col);
        std::array<quint8, 2> bytes{0, 0};
        if (!text.isEmpty()) {
            const auto parsed = netcells::SplitWord(text);
            if (!parsed) {
                Refuse(NumberRangeText, row, col, QStringLiteral("0"), QStringLiteral("65535"));
                return;
            }
            bytes = *parsed;
        }
        SetField(rs, first, int(bytes[0]));
        SetField(rs, first + 1, int(bytes[1]));
    });
}

void SheetCells::SaveLong(dao::Recordset &rs, int first, int row, int col)
{
    SaveChanged(rs, first, 4, row, col, [&] {
        const QString text = Text(row, col);
        std::array<quint8, 4> bytes{0, 0, 0, 0};
        if (!text.isEmpty()) {
            const auto parsed = netcells::SplitLong(text);
            if (!parsed) {
                Refuse(NumberRangeText, row, col, QStringLiteral("0"), QStringLiteral("4294967295"));
                return;
            }
            bytes = *parsed;
        }
        for (int i = 0; i < 4; ++i)
            SetField(rs, first + i, int(bytes[i]));
    });
}

void SheetCells::SaveCharacters(dao::Recordset &rs, int first, int width, int row, int col)
{
    SaveChanged(rs, first, width, row, col, [&] {
        const auto codes = netcells::CharacterCodes(netcells::UnescapeControls(Text(row, col)), width);
        if (!codes) {
            Refuse(CharactersText, row, col);
            return;
        }
        for (int i = 0; i < width; ++i)
            SetField(rs, first + i, int(quint8(codes->at(i))));
    });
}

bool LongLayout() { return ActiveVersion >= 206; }

} // namespace mmc840
