#include "mmc/830/CellMap.h"

#include "mmc/common/NetworkCells.h"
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

#include <QRegularExpression>

namespace mmc830 {

namespace {

// Language text `number` filled with the cell's setting and the arguments.
QString Filled(qint16 number, const QString &setting, const QStringList &args)
{
    QString text = ProblemText(number);
    text.replace(QStringLiteral("%1"), setting);
    for (int i = 0; i < args.size(); ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 2), args[i]);
    return text;
}

// The text of a fill; a failed read shows "".
QString FillText(const CellContext &cx, const Fill &fill)
{
    QString text;
    runtime::SkipOnError([&] { text = fieldcells::FillText(fill, cx.items, cx.defaults); });
    return text;
}

QString VersionText(int value)
{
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
    if (major > 15 || minor > 15)
        return std::nullopt;
    return major * 16 + minor;
}

// A whole number of the text: digits with an optional leading "-"; nothing for any other text.
std::optional<qint64> WholeNumber(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^-?\\d{1,10}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

QString TextOf(const CellContext &cx, const Cell &cell, const QVariantList &stored)
{
    if (cell.kind == Kind::Characters)
        return netcells::EscapeControls(netcells::CharacterText(stored)); // a control byte stays on the line
    if (IsNotSet(cell, stored))
        return FillText(cx, cell.shown);
    const QVariant &v = stored[0];
    switch (cell.kind) {
    case Kind::Number: return v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toLongLong());
    case Kind::Counted: return QString::number(v.toLongLong() + 1);
    case Kind::Code: {
        std::optional<portsheet::CodeRange> codes;
        if (cell.span > 0)
            codes = portsheet::CodeRange{cell.base, qint16(cell.base + cell.span - 1)};
        return portsheet::CodedText(cx.items, v, cell.base, cell.base, codes);
    }
    case Kind::Choice: {
        QString text;
        runtime::SkipOnError([&] { text = GetItemText(cx.items, qint16(cell.base + (v.toInt() == 0 ? 0 : 1))); });
        return text;
    }
    case Kind::Address: return netcells::AddressText(stored);
    case Kind::Text: return StoredText(v);
    case Kind::Word: return QString::number(netcells::WordValue(stored[0], stored[1]));
    case Kind::Version: return VersionText(v.toInt());
    case Kind::Port: return portsheet::StationOfPort(v, cx.tenantIndex);
    case Kind::Characters: break;
    case Kind::WordVersion: // forms of other groups' sheets: none of this group shows them
    case Kind::Bits:
    case Kind::Hardware:
    case Kind::Long:
    case Kind::TimeOrDate:
    case Kind::Half: break;
    }
    return {};
}

QString FreshText(const CellContext &cx, const Cell &cell)
{
    return FillText(cx, cell.fresh.how == Fill::Refuse ? cell.shown : cell.fresh);
}

void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset *rs)
{
    if (!rs) {
        ShowFresh(cx.grid, row, col, FreshText(cx, cell));
        return;
    }
    const QVariantList stored = FieldsOf(*rs, cell.field, cell.FieldCount());
    const QString text = TextOf(cx, cell, stored);
    LoadStep([&] { ShowStored(cx.grid, row, col, text, stored.size() == 1 ? stored[0] : QVariant(stored)); });
}

std::optional<QVariantList> ValueOf(const CellContext &cx, const Cell &cell, int row, int col)
{
    const QString text = CellText(cx.grid, row, col);
    const int n = cell.FieldCount();
    if (text.isEmpty() && cell.kind != Kind::Characters) {
        switch (cell.empty.how) {
        case Fill::Blank: return QVariantList(n, QVariant());
        case Fill::Literal: return QVariantList(n, cell.empty.value);
        case Fill::Item: return QVariantList{cell.empty.value.toInt() - cell.base};
        case Fill::Default: {
            const QString d = FillText(cx, cell.empty);
            const auto v = WholeNumber(runtime::Trim(d));
            if (!v) {
                Refuse(cx, NoDefaultText, row, col);
                return std::nullopt;
            }
            return QVariantList(n, QVariant(qlonglong(*v)));
        }
        case Fill::Refuse:
            if (cell.kind == Kind::Code || cell.kind == Kind::Choice)
                Refuse(cx, NotAChoiceText, row, col, {text});
            else
                Refuse(cx, CellRequiredText, row, col);
            return std::nullopt;
        }
    }
    switch (cell.kind) {
    case Kind::Number:
    case Kind::Counted: {
        const auto v = WholeNumber(text);
        const qint64 shift = cell.kind == Kind::Counted ? 1 : 0;
        if (!v || *v - shift < cell.low || *v - shift > cell.high) {
            Refuse(cx, NumberRangeText, row, col, {QString::number(cell.low + shift), QString::number(cell.high + shift)});
            return std::nullopt;
        }
        return QVariantList{qlonglong(*v - shift)};
    }
    case Kind::Code: {
        bool known = false;
        qint16 code = 0;
        runtime::SkipOnError([&] {
            known = portsheet::IsItemText(cx.items, text);
            code = GetItemCode(cx.items, text);
        });
        const int stored = code - cell.base;
        const bool inList = cell.span <= 0 || stored < cell.span;
        if (!known || stored < 0 || stored > 254 || !inList) {
            Refuse(cx, NotAChoiceText, row, col, {text});
            return std::nullopt;
        }
        return QVariantList{stored};
    }
    case Kind::Choice: {
        QString zero, one;
        runtime::SkipOnError([&] {
            zero = GetItemText(cx.items, cell.base);
            one = GetItemText(cx.items, qint16(cell.base + 1));
        });
        if (!zero.isEmpty() && text.compare(zero, Qt::CaseInsensitive) == 0)
            return QVariantList{0};
        if (!one.isEmpty() && text.compare(one, Qt::CaseInsensitive) == 0)
            return QVariantList{1};
        Refuse(cx, NotAChoiceText, row, col, {text});
        return std::nullopt;
    }
    case Kind::Address: {
        const auto parts = netcells::ParseAddress(text);
        if (!parts || text != runtime::Trim(text)) {
            Refuse(cx, AddressFormText, row, col);
            return std::nullopt;
        }
        return QVariantList{int((*parts)[0]), int((*parts)[1]), int((*parts)[2]), int((*parts)[3])};
    }
    case Kind::Text: {
        if (runtime::FromAnsi(runtime::ToAnsi(text)) != text) {
            Refuse(cx, CharactersText, row, col);
            return std::nullopt;
        }
        if (cell.size > 0 && runtime::LenB(text) > cell.size) {
            Refuse(cx, TextLengthText, row, col, {QString::number(cell.size)});
            return std::nullopt;
        }
        return QVariantList{text};
    }
    case Kind::Characters: {
        const QString plain = netcells::UnescapeControls(text); // as shown: control bytes as \xNN
        const auto codes = netcells::CharacterCodes(plain, cell.size);
        if (!codes || plain.size() > cell.size) {
            Refuse(cx, codes ? TextLengthText : CharactersText, row, col, {QString::number(cell.size)});
            return std::nullopt;
        }
        QVariantList values;
        for (int i = 0; i < cell.size; ++i)
            values << int(quint8(codes->at(i)));
        return values;
    }
    case Kind::Word: {
        const auto bytes = netcells::SplitWord(text);
        if (!bytes) {
            Refuse(cx, NumberRangeText, row, col, {QStringLiteral("0"), QStringLiteral("65535")});
            return std::nullopt;
        }
        return QVariantList{int((*bytes)[0]), int((*bytes)[1])};
    }
    case Kind::Version: {
        const auto v = ParseVersion(text);
        if (!v) {
            Refuse(cx, VersionFormText, row, col);
            return std::nullopt;
        }
        return QVariantList{*v};
    }
    case Kind::Port: {
        const auto port = portsheet::PortOfStation(text, cx.tenantIndex);
        if (!port) {
            Refuse(cx, StationText, row, col, {text});
            return std::nullopt;
        }
        return QVariantList{int(*port)};
    }
    case Kind::WordVersion: // forms of other groups' sheets: none of this group shows them
    case Kind::Bits:
    case Kind::Hardware:
    case Kind::Long:
    case Kind::TimeOrDate:
    case Kind::Half: break;
    }
    return std::nullopt;
}

void SaveMappedCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    std::optional<QVariant> stored;
    SaveStep([&] { stored = StoredValue(cx.grid, row, col); });
    if (stored) {
        // Unchanged: the fields get what was loaded. A record that still holds it is not written; a
        // record that is added, or that now stands for another row (a list closed up), gets it.
        const QVariantList values = cell.FieldCount() == 1 ? QVariantList{*stored} : stored->toList();
        for (int i = 0; i < values.size() && i < cell.FieldCount(); ++i)
            records::SetField(rs, cell.field + i, values[i]);
        return;
    }
    const auto values = ValueOf(cx, cell, row, col);
    if (!values)
        return;
    for (int i = 0; i < values->size(); ++i)
        records::SetField(rs, cell.field + i, values->at(i));
    // An emptied cell stores its fill (a 0, an item's code), which the sheet shows once loaded again:
    // after the Save it shows that at once, and so does its preview.
    if (cell.kind == Kind::Characters || !CellText(cx.grid, row, col).isEmpty())
        return;
    const QString shown = TextOf(cx, cell, *values);
    if (SaveContext *save = SaveContext::Current(); save && !shown.isEmpty())
        save->WhenSaved([&g = cx.grid, row, col, shown, stored = values->size() == 1 ? values->at(0) : QVariant(*values)] {
            ShowStored(g, row, col, shown, stored);
        });
}

void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs)
{
    SaveSheetRow = qint16(row);
    for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c)
        if (const Cell *cell = map.At(c))
            SaveMappedCell(cx, *cell, row, c, rs);
    SaveSheetRow = -1;
}

void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *rs)
{
    for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c) {
        if (const Cell *cell = map.At(c))
            LoadCell(cx, *cell, row, c, rs);
        else
            ShowFresh(cx.grid, row, c, QString());
    }
}

void ShowFresh(grid::FlexGrid &g, int row, int col, const QString &text)
{
    LoadStep([&] {
        g.SetTextMatrix(row, col, text);
        ForgetStored(g, row, col);
    });
}

void Refuse(const CellContext &cx, qint16 number, int row, int col, const QStringList &args)
{
    QString setting;
    runtime::SkipOnError([&] { setting = cx.captionsInRows ? cx.grid.TextMatrix(row, 0) : cx.grid.TextMatrix(0, col); });
    setting.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    SaveFailure(Filled(number, runtime::Trim(setting), args));
}

namespace {

// The English wording of each problem, for a language table that lacks the text.
QString EnglishProblemText(qint16 number)
{
    switch (number) {
    case NotAChoiceText: return QStringLiteral("\"%2\" is not a choice of %1. Pick one from the list.");
    case AddressFormText: return QStringLiteral("%1 must be an IP address such as 192.168.0.10.");
    case NumberRangeText: return QStringLiteral("%1 must be a whole number from %2 to %3.");
    case TextLengthText: return QStringLiteral("%1 may hold at most %2 characters.");
    case CharactersText: return QStringLiteral("%1 holds a character the system cannot store.");
    case VersionFormText: return QStringLiteral("%1 must be a version such as V2.1 (0 to 15 on each side of the point).");
    case NoDefaultText: return QStringLiteral("%1 is empty and has no default value to store; enter a value.");
    case StationText: return QStringLiteral("%1: no port has the station number %2 in this tenant.");
    case CellRequiredText: return QStringLiteral("%1 must not be empty.");
    default: return QString();
    }
}

} // namespace

QString ProblemText(qint16 number)
{
    return GetLangTextOr(number, EnglishProblemText(number));
}

} // namespace mmc830
