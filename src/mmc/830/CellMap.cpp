/*
 * Moves mapped cells between the grid and a record's fields, driven by a Cell that names the first
 * field, the kind of value and the fills for fresh and empty cells. Loading runs from
 * LoadMappedRow through LoadCell, which shows the texts and remembers the stored values. Saving
 * runs from SaveMappedRow through SaveMappedCell, which writes the remembered values back for an
 * untouched cell and otherwise has ValueOf convert the text. Both directions must agree on how
 * values are remembered: one field as itself, several as a list.
 */
#include "mmc/830/CellMap.h"

#include "mmc/common/CellForms.h"
#include "mmc/common/NetworkCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Ansi.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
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
    // The setting takes %1, so args[0] fills %2 and args[1] fills %3: the arguments 0 and 99 turn
    // the range text into "from 0 to 99".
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

// The words of each refusal of the cells' converters.
constexpr fieldcells::RefusalTexts Refusals{NotAChoiceText, NumberRangeText, AddressFormText, HardwareFormText,    TextLengthText,
                                            CharactersText, BitsFormText,    VersionFormText, WordVersionFormText, StationText};

// A whole number of the text: digits with an optional leading "-"; nothing for any other text.
std::optional<qint64> WholeNumber(const QString &text)
{
    // Ten digits fit a qint64 with room to spare, so the conversion below cannot overflow. "-5"
    // passes; "+5", "5.0" and an empty text do not.
    static const QRegularExpression form(QStringLiteral("^-?\\d{1,10}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

QString TextOf(const CellContext &cx, const Cell &cell, const QVariantList &stored)
{
    return TextsOf(cx, cell, stored).value(0);
}

QStringList TextsOf(const CellContext &cx, const Cell &cell, const QVariantList &stored)
{
    fieldcells::Sources from{cx.items, cx.defaults, cx.tenantIndex};
    // Sized beforehand with one empty text per part, so that a failed read still leaves a text for
    // every part.
    QStringList texts(fieldcells::PartCount(cell));
    // A text that cannot be read fails the load or save that runs, as a table that cannot be read does.
    ReadStep([&] { texts = fieldcells::TextsOf(cell, stored, from); });
    return texts;
}

QString FreshText(const CellContext &cx, const Cell &cell)
{
    // Refuse cannot give a text, so as the fresh fill it means that the cell has none of its own
    // and takes the fill in cell.shown.
    return FillText(cx, cell.fresh.how == Fill::Refuse ? cell.shown : cell.fresh);
}

void LoadCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset *rs)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    // Without a record only the first part gets the fresh text and the others are blanked.
    // ShowFresh leaves no stored value behind, so a later save converts these texts instead of
    // taking them as unchanged.
    if (!rs) {
        for (int i = 0; i < fieldcells::PartCount(cell); ++i)
            ShowFresh(cx.grid, part(i).row, part(i).col, i == 0 ? FreshText(cx, cell) : QString());
        return;
    }
    const QVariantList stored = FieldsOf(*rs, cell.field, cell.FieldCount());
    const QStringList texts = TextsOf(cx, cell, stored);
    // Each part remembers the values of the whole cell, which lets the save take them from the
    // first part alone.
    const QVariant remembered = stored.size() == 1 ? stored[0] : QVariant(stored);
    for (int i = 0; i < texts.size(); ++i)
        LoadStep([&] { ShowStored(cx.grid, part(i).row, part(i).col, texts[i], remembered); });
}

std::optional<QVariantList> ValueOf(const CellContext &cx, const Cell &cell, int row, int col)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    QStringList texts;
    for (int i = 0; i < fieldcells::PartCount(cell); ++i)
        texts << CellText(cx.grid, part(i).row, part(i).col);
    const int n = cell.FieldCount();
    // The empty fill applies only when every part is blank; a cell with just one part filled goes
    // on to the converter and is judged there. Characters cells skip the fill, so their empty text
    // reaches the converter as well.
    if (texts.join(QString()).isEmpty() && cell.kind != Kind::Characters) {
        switch (cell.empty.how) {
        case Fill::Blank: return QVariantList(n, QVariant());
        case Fill::Literal: return QVariantList(n, cell.empty.value);
        // The fill names an item's code, while the field holds the code less the base: code 5 with
        // base 1 is stored as 4.
        case Fill::Item: return QVariantList{cell.empty.value.toInt() - cell.base};
        case Fill::Default: {
            const QString d = FillText(cx, cell.empty);
            // A default that could not be read comes back as "" and fails WholeNumber too, so it
            // is refused in the same way as a default that is no whole number.
            const auto v = WholeNumber(runtime::Trim(d));
            if (!v) {
                Refuse(cx, NoDefaultText, row, col);
                return std::nullopt;
            }
            return QVariantList(n, QVariant(qlonglong(*v)));
        }
        case Fill::Refuse:
            // Cells that pick from a list are refused as an unknown choice, with an empty text for
            // %2; the other kinds are told that a value is required.
            if (cell.kind == Kind::Code || cell.kind == Kind::Choice || cell.kind == Kind::Half)
                Refuse(cx, NotAChoiceText, row, col, {QString()});
            else
                Refuse(cx, CellRequiredText, row, col);
            return std::nullopt;
        }
    }
    fieldcells::Sources from{cx.items, cx.defaults, cx.tenantIndex};
    const fieldcells::Typed typed = fieldcells::ValuesOf(cell, texts, from);
    // The converter gives only a reason and its arguments; Refusals turns the reason into the
    // number of a language text.
    if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed)) {
        Refuse(cx, Refusals.Of(refusal->why), row, col, refusal->args);
        return std::nullopt;
    }
    return std::get<QVariantList>(typed);
}

void SaveMappedCell(const CellContext &cx, const Cell &cell, int row, int col, dao::Recordset &rs)
{
    const auto part = [&](int i) { return fieldcells::PartAt(row, col, i, cx.captionsInRows); };
    const int parts = fieldcells::PartCount(cell);
    std::optional<QVariant> stored;
    // One edited part makes the whole cell count as edited: with four parts, three kept and one
    // retyped, all four are converted again. `stored` is tested along with this flag below,
    // because the flag starts as true and would stay so if reading the first part failed.
    bool unchanged = true;
    for (int i = 0; i < parts; ++i)
        SaveStep([&] {
            const std::optional<QVariant> kept = StoredValue(cx.grid, part(i).row, part(i).col);
            unchanged = unchanged && kept.has_value();
            if (i == 0)
                stored = kept;
        });
    if (unchanged && stored) {
        // Unchanged: the fields get what was loaded. A record that still holds it is not written; a
        // record that is added, or that now stands for another row (a list closed up), gets it.
        const QVariantList loaded = cell.FieldCount() == 1 ? QVariantList{*stored} : stored->toList();
        // Merged also gets the fields the record holds now, here and on the typed path below, so
        // rs must already stand on the record that is to be written.
        const QVariantList values = fieldcells::Merged(cell, loaded, FieldsOf(rs, cell.field, cell.FieldCount()));
        for (int i = 0; i < values.size() && i < cell.FieldCount(); ++i)
            records::SetField(rs, cell.field + i, values[i]);
        return;
    }
    // An empty result has already been recorded by Refuse. Only this cell is skipped, so the rest
    // of the row is still checked and one save can report several problems.
    const auto typed = ValueOf(cx, cell, row, col);
    if (!typed)
        return;
    const QVariantList values = fieldcells::Merged(cell, *typed, FieldsOf(rs, cell.field, cell.FieldCount()));
    for (int i = 0; i < values.size(); ++i)
        records::SetField(rs, cell.field + i, values.at(i));
    // An emptied cell stores its fill (a 0, an item's code), which the sheet shows once loaded again:
    // after the Save it shows that at once, and so does its preview.
    if (cell.kind == Kind::Characters || parts > 1 || !CellText(cx.grid, row, col).isEmpty())
        return;
    const QString shown = TextOf(cx, cell, values);
    // The callback runs after this function has returned, so the text and value are captured by
    // copy; the grid is held by reference and must still exist then. The new stored value is
    // remembered with the text, so the next save can take the cell as unchanged.
    if (SaveContext *save = SaveContext::Current(); save && !shown.isEmpty())
        save->WhenSaved([&g = cx.grid, row, col, shown, stored = values.size() == 1 ? values.at(0) : QVariant(values)] {
            ShowStored(g, row, col, shown, stored);
        });
}

void SaveMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset &rs)
{
    // Has to live through the loop, so that a failure in any cell is reported for this row.
    // Columns the map lacks are passed over and nothing is written for them.
    const SavingRow saving(row);
    for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c)
        if (const Cell *cell = map.At(c))
            SaveMappedCell(cx, *cell, row, c, rs);
}

void LoadMappedRow(const CellContext &cx, const SheetMap &map, int row, dao::Recordset *rs)
{
    // Unmapped columns are blanked as well, so nothing remains of a record that was shown in this
    // row before.
    for (int c = cx.grid.FixedCols(); c < cx.grid.Cols(); ++c) {
        if (const Cell *cell = map.At(c))
            LoadCell(cx, *cell, row, c, rs);
        else
            ShowFresh(cx.grid, row, c, QString());
    }
}

void ShowFresh(grid::FlexGrid &g, int row, int col, const QString &text)
{
    // Forgetting matters as much as the text: a value remembered from an earlier load could
    // otherwise make the save treat the cell as untouched and write the old value back.
    LoadStep([&] {
        g.SetTextMatrix(row, col, text);
        ForgetStored(g, row, col);
    });
}

void Refuse(const CellContext &cx, qint16 number, int row, int col, const QStringList &args)
{
    QString setting;
    // When the caption cannot be read it stays empty, and the failure is still recorded below.
    runtime::SkipOnError([&] { setting = cx.captionsInRows ? cx.grid.TextMatrix(row, 0) : cx.grid.TextMatrix(0, col); });
    // The pair is replaced before the lone line feed; the other way round, its carriage return
    // would stay in the message.
    setting.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    SaveFailure(Filled(number, runtime::Trim(setting), args));
}

namespace {

// The English wording of each problem, for a language table that lacks the text.
QString EnglishProblemText(qint16 number)
{
    // %1 is the cell's caption, and the placeholders from %2 on follow the order of the arguments
    // given to Refuse. A number without a case gives "", so a new problem needs its wording here
    // as well.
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
    case HardwareFormText: return QStringLiteral("%1 must be a MAC address of up to twelve hexadecimal digits (0-9, A-F).");
    case BitsFormText: return QStringLiteral("%1 must be %2 characters 0 or 1, the highest bit first.");
    case WordVersionFormText: return QStringLiteral("%1 must be a version such as V1.23.");
    default: return QString();
    }
}

} // namespace

QString ProblemText(qint16 number)
{
    return GetLangTextOr(number, EnglishProblemText(number));
}

} // namespace mmc830
