/*
 * Turns cell descriptions into grid texts on load and grid texts back into field values on save,
 * one grid row per port. On load, a stored field becomes text through ShownText, and a port
 * without a record gets FreshText. On save, each cell that has to be written passes through
 * ValueToStore, which returns a value or adds a problem to the one SaveProblems of that save. The
 * problems are collected across the rows and reported after the last one. A save depends on the
 * load before it, because the stored values remembered then tell which cells were changed.
 */
#include "mmc/110/SheetColumns.h"

#include "mmc/common/CellForms.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/rules/RuleSupport.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <cmath>

namespace mmc110 {

namespace {

// The place markers of these texts must fit the arguments passed below: column, text and stations
// for the first, the two bounds before the stations for the second, column and stations for the
// third.
constexpr qint16 TextNotAChoice = 11170;
constexpr qint16 TextNotANumber = 11171;
constexpr qint16 TextEmpty = 11174;

} // namespace

void SaveProblems::Add(const QString &key, const QString &station)
{
    // This test has to come before stations_[key], which creates the entry. order_ keeps the
    // problems in the order they were met, as the map sorts by key.
    if (!stations_.contains(key))
        order_.append(key);
    QStringList &list = stations_[key];
    if (!list.contains(station))
        list.append(station);
}

void SaveProblems::NotAChoice(const QString &column, const QString &text, const QString &station)
{
    // The marker %1 is put back in place of the stations, so the finished line can serve as the
    // key: the same text refused at 201 and 202 gives one key, and Report fills in "201, 202".
    Add(GetLangText(TextNotAChoice).arg(column, text, QStringLiteral("%1")), station);
}

void SaveProblems::NotANumber(const QString &column, const QString &text, int low, int high, const QString &station)
{
    Add(GetLangText(TextNotANumber).arg(column, text, QString::number(low), QString::number(high), QStringLiteral("%1")),
        station);
}

void SaveProblems::Empty(const QString &column, const QString &station)
{
    Add(GetLangText(TextEmpty).arg(column, QStringLiteral("%1")), station);
}

void SaveProblems::Refused(const QString &column, const QString &text, const fieldcells::Refusal &refusal, const QString &station)
{
    // Each line names the column and the text, then the bounds (a number) or the length (a text), then
    // the stations.
    constexpr qint16 tooLong = 11175, characters = 11176, notTheForm = 11177;
    constexpr fieldcells::RefusalTexts words{TextNotAChoice, TextNotANumber, notTheForm, notTheForm, tooLong,
                                             characters,     notTheForm,     notTheForm, notTheForm, notTheForm};
    const QString line = GetLangText(words.Of(refusal.why));
    const QString stations = QStringLiteral("%1");
    // The number of arguments follows the text chosen above: five for a number range, four for a
    // length, three for the rest.
    if (refusal.why == fieldcells::Refusal::NumberRange)
        Add(line.arg(column, text, refusal.args.value(0), refusal.args.value(1), stations), station);
    else if (refusal.why == fieldcells::Refusal::TextLength)
        Add(line.arg(column, text, refusal.args.value(0), stations), station);
    else
        Add(line.arg(column, text, stations), station);
}

void SaveProblems::Report()
{
    for (const QString &key : order_)
        SaveFailure(QString(key).replace(QStringLiteral("%1"), stations_.value(key).join(QStringLiteral(", "))));
    order_.clear();
    stations_.clear();
}

QString ColumnCaption(grid::FlexGrid &g, int col)
{
    QString text;
    LoadStep([&] { text = g.TextMatrix(std::max(g.FixedRows() - 1, 0), col); });
    // The pair goes first; replacing the single line feed first would leave a stray carriage
    // return in the caption.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return runtime::Trim(text);
}

QString RowStation(grid::FlexGrid &g, int row)
{
    const QString station = runtime::Trim(g.TextMatrix(row, 1));
    return station.isEmpty() ? runtime::Trim(g.TextMatrix(row, 0)) : station;
}

int ItemCodeIn(dao::Recordset &items, const QString &text, const std::optional<portsheet::CodeRange> &range)
{
    try {
        if (!items.IsOpen() || items.RecordCount() == 0)
            return -1;
        const QString criteria = QStringLiteral("text = ") + dao::SqlString(text);
        // Several rows may carry the text, so the search goes on past rows that do not apply, have
        // no code or lie outside the range. A runtime error on the way ends in -1, like a text
        // that is not found.
        for (items.FindFirst(criteria); !items.NoMatch(); items.FindNext(criteria)) {
            if (!rules::RowApplies(items) || dao::IsNull(items.Value(1)))
                continue;
            const int code = runtime::CInt(items.Value(1));
            if (!range || range->Contains(qint16(code)))
                return code;
        }
    } catch (const runtime::RuntimeError &) {
    }
    return -1;
}

QString ShownText(dao::Recordset &items, const Cell &column, const QVariant &stored)
{
    // A text shows as stored, whatever its column's unset fill: an empty text shows "".
    if (column.kind == fieldcells::Kind::Text)
        return StoredText(stored);
    dao::Recordset noDefaults; // the unset and fresh fills are texts of their own
    fieldcells::Sources from{items, noDefaults, 0};
    return fieldcells::TextsOf(column, {stored}, from).value(0);
}

QString FreshText(const Cell &column)
{
    // A fresh fill of Refuse counts as none given, and the port then shows what an unset field
    // shows.
    return (column.fresh.how == fieldcells::Fill::Refuse ? column.shown : column.fresh).value.toString();
}

// An empty optional means refused, with the problem already added; a Null inside the optional is a
// value to store.
std::optional<QVariant> ValueToStore(dao::Recordset &items, const Cell &column, const QString &cellText, grid::FlexGrid &g,
                                     int row, SaveProblems &problems)
{
    const QString text = runtime::Trim(cellText);
    if (text.isEmpty()) {
        if (column.empty.how == fieldcells::Fill::Refuse) {
            problems.Empty(ColumnCaption(g, column.at), RowStation(g, row));
            return std::nullopt;
        }
        return column.empty.value;
    }
    if (column.kind == fieldcells::Kind::Number || column.kind == fieldcells::Kind::Counted) {
        // A counted column shows and takes the stored number + 1.
        const int shift = column.kind == fieldcells::Kind::Counted ? 1 : 0;
        const double n = runtime::Val(text);
        // IsNumeric turns away a text such as "5x", of which Val would read the 5, and the floor
        // test turns away 2.5. The range is checked before the conversion to int, so a huge number
        // never reaches it. A counted column with low 0 and high 9 takes 1 to 10 and stores 5 as
        // 4.
        const bool whole = runtime::IsNumeric(text) && std::floor(n) == n;
        if (!whole || n < column.low + shift || n > column.high + shift) {
            problems.NotANumber(ColumnCaption(g, column.at), text, column.low + shift, column.high + shift, RowStation(g, row));
            return std::nullopt;
        }
        return QVariant(int(n) - shift);
    }
    if (column.kind == fieldcells::Kind::Code) {
        // Blocks of codes may share a text: the first among the column's codes counts.
        const int code = ItemCodeIn(items, text, column.codes);
        // With base 20, item code 23 is stored as 3. The limit of 254 keeps 255 free, since that
        // marks an unset field.
        const int value = code - column.base;
        if (code < 0 || value < 0 || value > 254) {
            problems.NotAChoice(ColumnCaption(g, column.at), text, RowStation(g, row));
            return std::nullopt;
        }
        return QVariant(value);
    }
    // Every other form (a text among them) through its converter.
    dao::Recordset noDefaults;
    fieldcells::Sources from{items, noDefaults, 0};
    const fieldcells::Typed typed = fieldcells::ValuesOf(column, {text}, from);
    if (const auto *refusal = std::get_if<fieldcells::Refusal>(&typed)) {
        problems.Refused(ColumnCaption(g, column.at), text, *refusal, RowStation(g, row));
        return std::nullopt;
    }
    return std::get<QVariantList>(typed).value(0);
}

void LoadColumns(grid::FlexGrid &g, dao::Recordset &table, dao::Recordset &items, const SheetMap &columns)
{
    portsheet::LoadPortRows(g, table, [&](dao::Recordset *record, int row) {
        for (const Cell &column : columns.cells) {
            if (column.at >= g.Cols())
                continue;
            // Without a record there is no stored value to remember, so the text is set directly
            // instead of through ShowStored.
            if (!record) {
                g.SetTextMatrix(row, column.at, FreshText(column));
                continue;
            }
            LoadStep([&] {
                const QVariant stored = record->Value(column.field);
                portsheet::ShowStored(g, row, column.at, ShownText(items, column, stored), stored);
            });
        }
    });
}

// A caller that allows an emptied cell sets `empty` on the returned column, as Columns125 does
// with 0.
Cell CodedColumn(qint16 mmc, int col, int field, qint16 base)
{
    Cell column = fieldcells::CodeCell(col, field, base, 0);
    column.codes = portsheet::ColumnCodes(mmc, col);
    column.shown = {}; // the text an unset field shows is the sheet's to give
    return column;
}

void SaveColumns(grid::FlexGrid &g, dao::Recordset &table, dao::Recordset &items, const SheetMap &columns)
{
    if (!table.IsOpen())
        return; // the open failed the save
    SaveProblems problems;
    portsheet::SavePortRows(g, table, g.FixedRows(), [&](dao::Recordset &record, int row) {
        for (const Cell &column : columns.cells) {
            if (column.at >= g.Cols())
                continue;
            portsheet::SaveCell(record, column.field, g, row, column.at, [&] {
                // A refused text leaves its field alone and the loop goes on, so one save gathers
                // the problems of all its rows.
                if (const std::optional<QVariant> value =
                        ValueToStore(items, column, g.TextMatrix(row, column.at), g, row, problems))
                    records::SetField(record, column.field, *value);
            });
        }
    });
    // Must follow the row loop: only then does each line hold all the stations of its problem.
    problems.Report();
}

} // namespace mmc110
