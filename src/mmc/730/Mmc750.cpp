// MMC 750 to 799 with 7511 and 7531.
//
// 750: one record, data row r shows text field r - 1 (further fields kept, defaults where Null).
// 751: two codes per card position (the second stored 10 below its item code); 7511: two codes per
// port the same way, field 3 kept. 752 / 753: lists of card positions (a stored one shows the text of
// code 1). 7531: two positions - 1 and a byte of eight flags per record, shown as language texts.
// 754 / 755: views. 756: one code; 757: one code per row. 760: per tenant, entries with a name and
// eight codes (field 1 kept); 761: per tenant, a code, a rate in hundredths and a name. 762: a number
// per entry (100 none, field 1 kept); 765: a packed list of texts (fields 2 and 3 kept).
#include "mmc/730/Mmc730Group.h"
#include "mmc/730/SheetSupport.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <cmath>

namespace mmc730 {
namespace {

constexpr qint16 TextSet = 294;
constexpr qint16 TextNotSet = 295;
// Load755 shows this text for a flag that is off. Load7531 shows it in the flag cells of a record
// whose mask is 0 and uses TextNotSet only beside a nonzero mask.
constexpr qint16 TextNone = 10000;
constexpr qint16 TextNotARate = 11554;

void Rewrite(const QString &sql, const QList<int> &key, const QList<Wanted> &wanted)
{
    dao::Recordset rs;
    rs = OpenSheetRows(sql);
    if (rs.IsOpen())
        RewriteByKey(rs, key, wanted);
    SaveStep([&] { rs.Close(); });
}

// The width of text field `field` of a table (0 when unknown).
int FieldWidth(const QString &table, int field)
{
    int width = 0;
    // A field the table lacks fails the save: a text is never cut to a width guessed for it.
    ReadStep([&] {
        dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + table);
        if (!rs.IsOpen())
            return; // counted in the save
        width = rs.Fields(field).Size();
        rs.Close();
    });
    // Text narrows its limit to quint8, so 255 is the largest width that survives: 256 would
    // become 0. A width of 0 or one past 255 therefore comes out as 255, while 50 stays 50.
    return width > 0 && width < 256 ? width : 255;
}

// The stored rate of a changed cell of MMC 761 (32767 for an empty one); a text that is no rate is
// refused.
std::optional<QVariant> RateToStore(const QString &text, const QString &where)
{
    // RateText shows 32767 as an empty cell. RateValue accepts at most 32766, so a typed rate
    // cannot be mistaken for this mark.
    if (text.isEmpty())
        return QVariant(32767);
    if (const std::optional<qint32> rate = RateValue(text, CountryCode))
        return QVariant(*rate);
    QString message = GetLangTextOr(TextNotARate, QStringLiteral("\"%1\" is not a rate from 0.00 to 327.66 (%2)."));
    SaveFailure(message.arg(text, where));
    return std::nullopt;
}

// Rows 3 and 4 of the flag sheets lie beyond what models 9 to 16 have.
void HideFlagRows(grid::FlexGrid &g)
{
    if (!Between(SystemModel, 9, 16))
        return;
    // A minimum row height would keep HideRow from shrinking a row to 0, so the minimum goes
    // first.
    runtime::SkipOnError([&] { g.SetRowHeightMin(0); });
    for (int r : {3, 4})
        if (r < g.Rows())
            HideRow(g, r);
}

} // namespace

QString RateText(qint32 stored, quint8 country)
{
    if (stored == 32767)
        return QString();
    if (country == 13)
        return QString::number(stored);
    const qint32 whole = stored >= 0 ? stored / 100 : -((-stored + 99) / 100);
    const qint32 cents = stored - whole * 100;
    return QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
}

// Gives the stored number of a typed rate, or nothing for a text that is no rate. Outside country
// 13, "12.5" becomes 1250. "12.345" is refused because the point and what follows take four
// characters, and "." because it has no digit.
std::optional<qint32> RateValue(const QString &text, quint8 country)
{
    const QString t = runtime::Trim(text);
    if (t.isEmpty())
        return std::nullopt;
    // Digits with at most one point, as a rate is typed: no exponent ("1e2"), sign or blank that
    // the number reader would take.
    int points = 0;
    bool digit = false;
    for (const QChar ch : t) {
        if (ch == QLatin1Char('.'))
            ++points;
        else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digit = true;
        else
            return std::nullopt;
    }
    // More than two decimals would be rounded: refused, as typing refuses them.
    if (!digit || points > 1 || (points == 1 && t.size() - t.indexOf(QLatin1Char('.')) > 3))
        return std::nullopt;
    bool ok = false;
    double value = 0;
    if (country == 13) {
        value = t.toDouble(&ok);
        // Country 13 has no hundredths: "12.0" passes as 12, "12.5" fails here.
        ok = ok && value == std::floor(value);
    } else {
        // Scaling a binary fraction can land just beside the whole number, as 1.15 * 100 lands
        // just below 115. Rounding brings it back before the cast to qint32 cuts off the fraction.
        value = t.toDouble(&ok) * 100.0;
        value = std::round(value);
    }
    // The limit is on the stored number, so the largest rate is 327.66, or 32766 for country 13.
    // One more would be the mark for an empty rate.
    if (!ok || !std::isfinite(value) || value < 0 || value > 32766)
        return std::nullopt;
    return qint32(value);
}

// ---------------------------------------------------------------- 750

QString Code750(bool tableHasRecord)
{
    // Column 2 gets the same text in all rows, telling only whether a record exists. Save750 reads
    // column 1 alone and so does not store it.
    return tableHasRecord ? QString() : QStringLiteral("000");
}

// Shows the one record turned on its side: row 1 takes field 0, row 2 field 1 and so on. Without a
// record the texts are left empty.
void Load750()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 750"));
    LoadStep([&] { g->Clear(1); });
    const bool found = rs.IsOpen() && !rs.EOF();
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 2, Code750(found));
            if (!found) {
                g->SetTextMatrix(r, 1, QString());
                return;
            }
            // A field the table lacks fails the load (naming the table), never shows as an empty text.
            const QVariant v = rs.Value(r - 1);
            ShowStored(*g, r, 1, StoredText(v), v);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save750()
{
    grid::FlexGrid *g = Grid();
    if (!g || !ColumnChangedSinceLoad(1))
        return;
    QMap<int, QVariant> fields;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        // A cleared cell yields a result that holds an empty QVariant, so its field still enters
        // the map and the old text is replaced.
        if (auto v = CellValue(*g, r, 1, Text(FieldWidth(QStringLiteral("750"), r - 1), QVariant())))
            fields.insert(r - 1, *v);
    }
    // A failure so far ends the save here, before the old record is deleted or overwritten with
    // incomplete texts.
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 750"));
    if (!rs.IsOpen())
        return;
    const auto defaultOf = [](int f) { return f <= 17 ? 255 : f == 18 ? 16 : f == 19 ? 1 : f == 20 ? 224 : 0; };
    if (ActiveVersion < 105) {
        // The record is made anew (not writes::WriteRecord, which keeps what no row reaches): the table
        // holds this one record, and what no row reaches takes the defaults of a new record.
        SaveStep([&] {
            // The delete has to come before the AddNew below: it takes all records of the table
            // and would take the new one too.
            if (!rs.EOF())
                SystemDb.Execute(QStringLiteral("DELETE * FROM 750"));
        });
        SaveStep([&] {
            rs.AddNew();
            for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                rs.SetValue(it.key(), it.value());
            rs.Update();
        });
    } else {
        writes::WriteRecord(
            rs, QString(), {},
            [&](dao::Recordset &record, bool added) {
                // Defaults go in before the texts of the rows, so a field reached by both ends
                // with the row's text. In an existing record only Null fields are filled: a Null
                // field 20 becomes 224, a stored 7 stays.
                for (int f = 2; f <= 22 && f < record.FieldCount(); ++f)
                    if (added || dao::IsNull(record.Value(f)))
                        records::SetField(record, f, defaultOf(f));
                for (auto it = fields.cbegin(); it != fields.cend(); ++it)
                    records::SetField(record, it.key(), it.value());
            },
            ColumnChangedSinceLoad(1));
    }
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 751

void Load751(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // One recordset lists the card positions, the other holds their codes. A card without codes in
    // 751 thus still gets a row, filled with default texts.
    dao::Recordset settings, cards;
    settings = OpenSheetRows(QStringLiteral("SELECT * FROM 751"));
    // Models outside the ranges below list the positions 751 itself holds. For the others the
    // cards come from table 999, by the card_id values that go with the model.
    QString query = QStringLiteral("SELECT * FROM 751");
    if (Between(SystemModel, 9, 16))
        query = QStringLiteral("SELECT * FROM 999 WHERE card_id = 24 or card_id = 25 ORDER BY cabinet_no,slot_no");
    else if (Between(SystemModel, 1, 8) || Between(SystemModel, 30, 37))
        query = QStringLiteral("SELECT * FROM 999 WHERE card_id = 20 or card_id = 45 ORDER BY cabinet_no,slot_no");
    cards = OpenSheetRows(query);
    LoadStep([&] { g->Clear(1); });
    if (!cards.IsOpen() || cards.EOF()) {
        LoadStep([&] { g->SetRows(g->FixedRows()); });
        LoadStep([&] { settings.Close(); });
        LoadStep([&] { cards.Close(); });
        return;
    }
    LoadStep([&] { g->SetRows(g->FixedRows() + cards.RecordCount()); });
    const int last = g->Cols() - 1;
    for (int r = g->FixedRows(); r < g->Rows() && !cards.EOF(); ++r) {
        LoadStep([&] {
            const QVariant cabinet = cards.Value(0), slot = cards.Value(1);
            g->SetTextMatrix(r, 0, PlusOne(cabinet));
            g->SetTextMatrix(r, 1, PlusOne(slot));
            const bool found = FindRecordUnlessEmpty(settings, QStringLiteral("cabinet_no =") + dao::SqlNumber(cabinet) +
                                                                   QStringLiteral(" and slot_no =") + dao::SqlNumber(slot));
            for (int c = g->FixedCols(); c <= last; ++c) {
                const QString fallback = GetDefaultText(defaults, qint16(c), 1, 1, 0);
                if (!found) {
                    g->SetTextMatrix(r, c, fallback);
                    continue;
                }
                const QVariant v = settings.Value(c);
                // A byte marked not set shows the default text, like a missing record, but is
                // handed over with its stored value, so that an untouched cell can be saved as it
                // was.
                if (IsNotSetByte(v))
                    ShowStored(*g, r, c, fallback, v);
                else
                    portsheet::ShowCoded(*g, r, c, items, v, 0, c == last ? 10 : 0);
            }
        });
        LoadStep([&] { cards.MoveNext(); });
    }
    LoadStep([&] { settings.Close(); });
    LoadStep([&] { cards.Close(); });
}

void Save751(dao::Recordset &items)
{
    SaveRows(QStringLiteral("SELECT * FROM 751"), {0, 1}, 2, -1, [&](grid::FlexGrid &g, int r, int, Wanted &w) {
        const int last = g.Cols() - 1;
        // No value is given for an empty position, so Number refuses it. The shown 1 to 255 are
        // stored as 0 to 254.
        for (int c = 0; c <= 1; ++c)
            if (auto v = CellValue(g, r, c, Number(1, 0, 254, QVariant(), ColumnName(g, c))))
                w.fields.insert(c, *v);
        // The last column takes items from code 10 up and stores them 10 lower: item 13 becomes 3,
        // and item 4 is refused because it would come out negative. An empty cell is stored as
        // 255.
        for (int c = std::max(2, g.FixedCols()); c <= last; ++c)
            if (auto v = CellValue(g, r, c, Code(items, c == last ? 10 : 0, 255, ColumnName(g, c))))
                w.fields.insert(c, *v);
        return true;
    });
}

// ---------------------------------------------------------------- 752, 753

void Load752(qint16 mmc, dao::Recordset &items)
{
    // Serves both 752 and 753, the number picking the table. Column 2 is not read from the record:
    // being stored is what puts a position in the list.
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + N(mmc) + QStringLiteral(" ORDER BY cabinet_no,slot_no"));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetRows(g->FixedRows());
            return;
        }
        g->SetRows(1 + rs.RecordCount());
        for (int r = 1; !rs.EOF(); rs.MoveNext(), ++r) {
            for (int c = 0; c <= 1; ++c)
                ShowStored(*g, r, c, PlusOne(rs.Value(c)), rs.Value(c));
            // A stored position is in the list: it shows, and keeps, the text of code 1.
            ShowStored(*g, r, 2, GetItemText(items, 1), 1);
        }
    });
    LoadStep([&] { rs.Close(); });
}

void Save752(qint16 mmc, dao::Recordset &items)
{
    const QString listed = runtime::Trim(GetItemText(items, 1));
    SaveRows(QStringLiteral("SELECT * FROM ") + N(mmc), {0, 1}, 0, 2, [&](grid::FlexGrid &g, int r, int, Wanted &w) {
        // A row with another text in column 2 gives no Wanted, whatever position it shows.
        if (runtime::Trim(g.TextMatrix(r, 2)) != listed)
            return false;
        for (int c = 0; c <= 1; ++c)
            if (auto v = CellValue(g, r, c, Number(1, 0, 254, 255, ColumnName(g, c))))
                w.fields.insert(c, *v);
        return true;
    });
}

// ---------------------------------------------------------------- 754, 755 (views)

void Load754(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // Both columns are codes turned into item texts. The cells get plain text without a stored
    // value, unlike the code cells of the sheets that are saved.
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 754"));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetRows(g->FixedRows());
            return;
        }
        g->SetRows(g->FixedRows() + rs.RecordCount());
        for (int r = g->FixedRows(); !rs.EOF() && r < g->Rows(); rs.MoveNext(), ++r)
            for (int c = 0; c <= 1 && c < g->Cols(); ++c)
                g->SetTextMatrix(r, c, portsheet::CodedText(items, rs.Value(c), 0));
    });
    LoadStep([&] { rs.Close(); });
}

// Spreads one stored text over the sheet, eight characters to a row, the character 1 meaning on.
// Without a record the text stays empty and all flags show as off.
void Load755()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 755"));
    LoadStep([&] { g->Clear(1); });
    QString flags;
    LoadStep([&] {
        if (rs.IsOpen() && !rs.EOF())
            flags = StoredText(rs.Value(0));
    });
    const QString set = GetLangText(TextSet), notSet = GetLangText(TextNone);
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, N(r - g->FixedRows() + 1));
            for (int c = g->FixedCols(); c < g->Cols(); ++c) {
                const int at = (r - g->FixedRows()) * 8 + c - 1; // character number, from 0
                // With one fixed row and column, row 2, column 3 is character 8 + 3 - 1 = 10, the
                // eleventh. A text too short for the sheet reads as off instead of being indexed
                // past its end.
                g->SetTextMatrix(r, c, at < flags.size() && flags.at(at) == QLatin1Char('1') ? set : notSet);
            }
        });
    }
    HideFlagRows(*g);
    LoadStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 756, 757

void Load756(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 756"));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        // The sheet is a single cell at row 1, column 0. Without a record it shows the text of
        // code 0.
        if (!rs.IsOpen() || rs.EOF())
            g->SetTextMatrix(1, 0, GetItemText(items, 0));
        else
            portsheet::ShowCoded(*g, 1, 0, items, rs.Value(0), 0);
    });
    LoadStep([&] { rs.Close(); });
}

void Save756(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g || g->Rows() <= 1 || !RowChangedSinceLoad(1))
        return;
    // An empty key matches all records, so RewriteByKey takes the first as its target and
    // overwrites field 0, leaving the other fields as they are.
    if (auto v = CellValue(*g, 1, 0, Code(items, 0, 255, ColumnName(*g, 0))))
        Rewrite(QStringLiteral("SELECT * FROM 756"), {}, {Wanted{{{0, *v}}, {}}});
}

// Spreads one record over the rows, field r - 1 in row r. A row beyond the record's fields shows
// the text of code 1, as all rows do without a record.
void Load757(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 757"));
    LoadStep([&] { g->Clear(1); });
    const bool found = rs.IsOpen() && !rs.EOF();
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, N(r));
            if (found && r - 1 < rs.FieldCount())
                portsheet::ShowCoded(*g, r, 1, items, rs.Value(r - 1), 1);
            else
                g->SetTextMatrix(r, 1, GetItemText(items, 1));
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save757(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g || !ColumnChangedSinceLoad(1))
        return;
    // The rows become the fields of a single Wanted, so one changed cell rewrites the one record.
    // A refused cell adds no field, and that field of the record is left alone.
    Wanted w;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        if (auto v = CellValue(*g, r, 1, Code(items, 0, 255, ColumnName(*g, 1))))
            w.fields.insert(r - 1, *v);
    }
    Rewrite(QStringLiteral("SELECT * FROM 757"), {}, {w});
}

// ---------------------------------------------------------------- 760, 761

QString NameText760(const QVariant &stored)
{
    return StoredText(stored);
}

// Entries count from 0 at the first row below the fixed ones, and a record is found by that number
// within the tenant. The name decides whether an entry shows at all: with an empty name its stored
// codes stay out of the sheet.
void Load760(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 760 WHERE tenant_no = ") + N(index1));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const int entry = r - g->FixedRows();
        LoadStep([&] { g->SetTextMatrix(r, 0, N(entry)); });
        // An entry without a name shows empty cells: left so, it writes nothing.
        for (int c = g->FixedCols(); c < g->Cols(); ++c)
            g->SetTextMatrix(r, c, QString());
        if (!FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + N(entry)))
            continue;
        LoadStep([&] {
            const QString name = NameText760(rs.Value(3));
            if (name.isEmpty())
                return;
            ShowStored(*g, r, 1, name, rs.Value(3));
            // Column c shows field c + 2, the same distance as in Save760. With one fixed column
            // the first code is column 2 and field 4, next to the name in column 1 and field 3.
            for (int c = g->FixedCols() + 1; c < g->Cols(); ++c)
                portsheet::ShowCoded(*g, r, c, items, c + 2 < rs.FieldCount() ? rs.Value(c + 2) : QVariant(), 0);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save760(qint16 index1, dao::Recordset &items)
{
    SaveRows(QStringLiteral("SELECT * FROM 760 WHERE tenant_no =") + N(index1), {0, 2}, 1, -1,
             [&](grid::FlexGrid &g, int r, int, Wanted &w) {
                 // Codes alone do not make an entry: a row without a name gives no Wanted.
                 if (runtime::Trim(g.TextMatrix(r, 1)).isEmpty())
                     return false;
                 w.fields = {{0, index1}, {2, int(runtime::Val(g.TextMatrix(r, 0)))}};
                 if (auto v = CellValue(g, r, 1, Text(10, QVariant())))
                     w.fields.insert(3, *v);
                 // An empty code cell is stored as 0 here, where 751, 756 and 757 store 255.
                 for (int c = g.FixedCols() + 1; c < g.Cols(); ++c)
                     if (auto v = CellValue(g, r, c, Code(items, 0, 0, ColumnName(g, c))))
                         w.fields.insert(c + 2, *v);
                 // Names the record the row was loaded from. If the key leads to another record or
                 // to none, RewriteByKey takes the fields missing from the Wanted, such as field
                 // 1, from this one.
                 w.source = {{0, index1}, {2, r - g.FixedRows()}};
                 return true;
             });
}

// Gives the texts of columns 1 to 3 in order. An entry without a record shows % for the code, a
// rate of 0 and no name, while a record with a Null rate shows an empty rate.
QStringList Texts761(const dao::Recordset *record, dao::Recordset &items)
{
    if (!record)
        return {QStringLiteral("%"), RateText(0, CountryCode), QString()};
    const QVariant code = record->Value(1), rate = record->Value(3), name = record->Value(4);
    return {IsNotSetByte(code) ? QStringLiteral("%") : portsheet::CodedText(items, code, 0, 0),
            dao::IsNull(rate) ? QString() : RateText(runtime::CLng(rate), CountryCode), StoredText(name)};
}

void Load761(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 761 WHERE tenant_no = ") + N(index1));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            g->SetTextMatrix(r, 0, N(r));
            const bool found = FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + N(r - 1));
            const QStringList texts = Texts761(found ? &rs : nullptr, items);
            // Columns 1, 2 and 3 show fields 1, 3 and 4. Field 2 is skipped because it is the
            // entry number, which column 0 shows one higher.
            for (int c = 1; c <= 3; ++c) {
                if (found)
                    ShowStored(*g, r, c, texts[c - 1], rs.Value(c == 1 ? 1 : c + 1));
                else
                    g->SetTextMatrix(r, c, texts[c - 1]);
            }
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save761(qint16 index1, dao::Recordset &items)
{
    SaveRows(
        QStringLiteral("SELECT * FROM 761 WHERE tenant_no =") + N(index1), {0, 2}, 1, 3,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            w.fields = {{0, index1}, {2, int(runtime::Val(g.TextMatrix(r, 0))) - 1}};
            const QString codeWhere = ColumnName(g, 1), rateWhere = ColumnName(g, 2);
            // The % that Texts761 shows for a code not set is caught before Code looks the text up
            // among the items. It goes back as 255, as does an empty cell.
            if (auto v = CellValue(g, r, 1, [&](const QString &t) -> std::optional<QVariant> {
                    if (t.isEmpty() || t == QLatin1String("%"))
                        return QVariant(255);
                    return Code(items, 0, 255, codeWhere)(t);
                }))
                w.fields.insert(1, *v);
            if (auto v = CellValue(g, r, 2, [&](const QString &t) { return RateToStore(t, rateWhere); }))
                w.fields.insert(3, *v);
            if (auto v = CellValue(g, r, 3, Text(10, QString())))
                w.fields.insert(4, *v);
            w.source = {{0, index1}, {2, r - 1}};
            return true;
        },
        {}, KeepUnlisted::Yes);
}

// ---------------------------------------------------------------- 762, 765

QString Text762(const QVariant &stored)
{
    // 100 stands for a missing record as well as for a value marked not set.
    return IsNotSetWord(stored) ? QStringLiteral("100") : runtime::CStr(stored);
}

// Column 0 is read here, not written: the entry numbers have to stand in the sheet beforehand, and
// each leads to its record.
void Load762()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 762"));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            if (!FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + dao::SqlNumber(runtime::Val(g->TextMatrix(r, 0))))) {
                g->SetTextMatrix(r, 2, Text762(QVariant()));
                return;
            }
            const QVariant v = rs.Value(2);
            ShowStored(*g, r, 2, Text762(v), v);
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save762()
{
    SaveRows(
        QStringLiteral("SELECT * FROM 762"), {0}, 2, 2,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            const int entry = int(runtime::Val(g.TextMatrix(r, 0)));
            w.fields = {{0, entry}};
            // 32767 is outside the accepted range. An empty cell is stored as 100, the number
            // Load762 shows for none.
            if (auto v = CellValue(g, r, 2, Number(0, -32768, 32766, 100, ColumnName(g, 2))))
                w.fields.insert(2, *v);
            w.source = {{0, entry}};
            return true;
        },
        {}, KeepUnlisted::Yes);
}

// Row r shows entry r - 1, and a row whose entry has no record is blank. Save765 closes gaps, so
// texts below a blank row move up on the load after a save.
void Load765()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 765"));
    LoadStep([&] { g->Clear(1); });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] { g->SetTextMatrix(r, 0, N(r)); });
        g->SetTextMatrix(r, 1, QString());
        if (FindRecordUnlessEmpty(rs, QStringLiteral("entry_no =") + N(r - 1)))
            LoadStep([&] { ShowStored(*g, r, 1, StoredText(rs.Value(1)), rs.Value(1)); });
    }
    // Has to precede the hiding, as a minimum height would hold the rows from 51 on open.
    LoadStep([&] { g->SetRowHeightMin(0); });
    if (Between(SystemModel, 9, 16))
        for (int r = 51; r < g->Rows(); ++r)
            HideRow(*g, r);
    LoadStep([&] { rs.Close(); });
}

void Save765()
{
    const int width = FieldWidth(QStringLiteral("765"), 1);
    // Rows hidden on the model keep their texts: they are packed with the others, never dropped.
    SaveRows(
        QStringLiteral("SELECT * FROM 765"), {0}, 1, 1,
        [&](grid::FlexGrid &g, int r, int n, Wanted &w) {
            // A blank row gives no Wanted. If no text is left at all, SaveRows writes the record
            // given at the end instead: entry 0 without a text.
            if (runtime::Trim(g.TextMatrix(r, 1)).isEmpty())
                return false;
            // n counts the rows accepted so far, which packs the entries without gaps: texts in
            // rows 1, 3 and 4 become entries 0, 1 and 2.
            w.fields = {{0, n}};
            if (auto v = CellValue(g, r, 1, Text(width, QVariant())))
                w.fields.insert(1, *v);
            // The source is the entry the row was loaded from, so fields 2 and 3 move along with
            // the text: in that example row 3 becomes entry 1 and brings the fields of old entry
            // 2.
            w.source = {{0, r - 1}};
            return true;
        },
        Wanted{{{0, 0}, {1, QVariant()}}, {}});
}

// ---------------------------------------------------------------- 7511, 7531

void Load7511(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 7511"));
    LoadStep([&] {
        qint16 mmc = 7511, tenant = index1;
        SetPortRows(mmc, tenant);
    });
    portsheet::LoadPortRows(*g, rs, [&](dao::Recordset *record, int r) {
        // A port without a record shows items 1 and 10, which Save7511 would store as 1 and 0.
        if (!record) {
            g->SetTextMatrix(r, 2, GetItemText(items, 1));
            g->SetTextMatrix(r, 3, GetItemText(items, 10));
            return;
        }
        portsheet::ShowCoded(*g, r, 2, items, record->Value(1), 1);
        portsheet::ShowCoded(*g, r, 3, items, record->Value(2), 10, 10);
    });
    LoadStep([&] { rs.Close(); });
}

void Save7511(dao::Recordset &items)
{
    // A port the sheet does not list (numbered only in the other tenant, or in none) keeps its record.
    SaveRows(
        QStringLiteral("SELECT * FROM 7511"), {0}, 2, 3,
        [&](grid::FlexGrid &g, int r, int, Wanted &w) {
            // The port number in column 0 is both key and source, so a row writes back to the
            // record of its own port.
            const int port = int(runtime::Val(g.TextMatrix(r, 0)));
            w.fields = {{0, port}};
            if (auto v = CellValue(g, r, 2, Code(items, 0, 255, ColumnName(g, 2))))
                w.fields.insert(1, *v);
            if (auto v = CellValue(g, r, 3, Code(items, 10, 255, ColumnName(g, 3))))
                w.fields.insert(2, *v);
            w.source = {{0, port}};
            return true;
        },
        {}, KeepUnlisted::Yes);
}

// Makes a row of each record, with the bits of its mask spread over the columns from 3 on. On
// models 9 to 16 rows 3 and 4 are hidden at the end but stay in the sheet, and Save7531 goes
// through them too.
void Load7531()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 7531 ORDER BY slot_no"));
    LoadStep([&] { g->Clear(1); });
    const QString set = GetLangText(TextSet), notSet = GetLangText(TextNotSet), none = GetLangText(TextNone);
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetRows(g->FixedRows());
            return;
        }
        g->SetRows(g->FixedRows() + rs.RecordCount());
        for (int r = g->FixedRows(); !rs.EOF() && r < g->Rows(); rs.MoveNext(), ++r) {
            for (int c = 0; c <= 1; ++c)
                ShowStored(*g, r, c, PlusOne(rs.Value(c)), rs.Value(c));
            // A Null mask sets no flag.
            const QVariant maskValue = rs.Value(2);
            const int mask = dao::IsNull(maskValue) ? 0 : runtime::CInt(maskValue);
            for (int c = std::max(2, g->FixedCols()); c < g->Cols(); ++c) {
                QString text = none;
                // Column 2 is set as soon as the mask is not 0, and columns 3 to 10 show bits 0 to
                // 7. A mask of 5 sets columns 3 and 5 and gives the other bits the not set text.
                if (mask != 0)
                    text = c == 2 ? set : (c - 3 < 8 && (mask & (1 << (c - 3))) ? set : notSet);
                // The flag cells of a row all carry the whole mask as their stored value, not
                // their own bit. Save7531 therefore has to read their texts and cannot use
                // CellValue on them.
                ShowStored(*g, r, c, text, maskValue);
            }
        }
    });
    HideFlagRows(*g);
    LoadStep([&] { rs.Close(); });
}

// Builds a Wanted for each row, touched or not. An untouched row names only its position, plus
// field 3 if the summary changed.
void Save7531()
{
    grid::FlexGrid *g = Grid();
    if (!g || KeepsStoredValues(*g, {g->FixedRows(), g->Rows() - 1, 0, g->Cols() - 1}))
        return;
    const QString set = runtime::Trim(GetLangText(TextSet));
    // Field 3 says whether every row is set: it follows the rows only when a row's column 2 changed.
    bool summaryChanged = false;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        summaryChanged = summaryChanged || !KeepsStoredValue(*g, r, 2);
    QList<Wanted> wanted;
    bool every = true;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        Wanted w;
        for (int c = 0; c <= 1; ++c)
            if (auto v = CellValue(*g, r, c, Number(1, 0, 254, 255, ColumnName(*g, c))))
                w.fields.insert(c, *v);
        const bool rowSet = runtime::Trim(g->TextMatrix(r, 2)) == set;
        every = every && rowSet;
        // A row nobody touched keeps its record as stored (fields 2 to 5 included).
        const bool rowTouched = !KeepsStoredValues(*g, {r, r, 0, g->Cols() - 1});
        if (rowTouched) {
            // The mask is rebuilt from the texts, column 3 giving bit 0: with columns 3 and 4 set
            // it is 1 + 2 = 3. Column 2 has no bit and goes to field 4.
            int mask = 0;
            for (int b = 0; b < 8 && b + 3 < g->Cols(); ++b)
                if (runtime::Trim(g->TextMatrix(r, b + 3)) == set)
                    mask |= 1 << b;
            w.fields.insert(2, mask);
            w.fields.insert(4, rowSet ? 1 : 0);
            w.fields.insert(5, mask);
        }
        wanted << w;
    }
    // Waits until the loop has seen the last row, since only then is the answer known, and puts it
    // into all records alike.
    if (summaryChanged)
        for (Wanted &w : wanted)
            w.fields.insert(3, every ? 1 : 0);
    Rewrite(QStringLiteral("SELECT * FROM 7531"), {0, 1}, wanted);
}

} // namespace mmc730
