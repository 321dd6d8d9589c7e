/*
 * Turns the rows of a sheet into records matched by key. SaveRows stops early if nothing changed,
 * then lets a filler build a Wanted from each row; CellValue gives the filler an untouched cell's
 * stored value or runs a converter on its text. RewriteByKey pairs the results with the records
 * and updates, adds or deletes. A converter that refuses a text reports it through SaveFailure and
 * returns nothing, so the filler can leave that field out.
 */
#include "mmc/730/SheetSupport.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <algorithm>
#include <cmath>

namespace mmc730 {
namespace {

constexpr qint16 TextNotANumber = 11550;
constexpr qint16 TextNoStation = 11551;
constexpr qint16 TextNoGroup = 11552;
constexpr qint16 TextNameless = 11553;

} // namespace

// A stored 0 shows as 1. A value marked not set gives an empty text instead of a number.
QString PlusOne(const QVariant &v)
{
    return IsNotSetByte(v) ? QString() : QString::number(runtime::CLng(v) + 1);
}

QString N(qint64 v)
{
    return QString::number(v);
}

std::optional<QVariant> CellValue(const grid::FlexGrid &g, int r, int c, const Converter &convert)
{
    // The stored value wins over the text, so a cell that still has one is not converted again and
    // cannot be refused.
    if (const std::optional<QVariant> stored = StoredValue(g, r, c))
        return *stored;
    QString text;
    runtime::SkipOnError([&] { text = runtime::Trim(g.TextMatrix(r, c)); });
    // Has to live until convert returns, as the refusals ask SavingACell which wording to use.
    const SavingCell cell(g, r, c);
    return convert(text);
}

QString ColumnName(const grid::FlexGrid &g, int c)
{
    QString name;
    runtime::SkipOnError([&] {
        for (int r = 0; r < g.FixedRows() && name.isEmpty(); ++r)
            name = runtime::Trim(g.TextMatrix(r, c));
    });
    // Line breaks in a heading become spaces, and simplified then joins runs of them, so the name
    // fits into one line of a message.
    name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name.simplified();
}

void RefuseNumber(const QString &text, int low, int high, const QString &where)
{
    if (SavingACell()) {
        SaveFailure(tenantcells::NotANumberText(text, low, high));
        return;
    }
    SaveFailure(GetLangTextOr(TextNotANumber, "\"%1\" is not a number from %2 to %3 (%4).")
                    .arg(text, QString::number(low), QString::number(high), where));
}

void RefuseStation(const QString &text, qint16 tenantIndex, const QString &where)
{
    if (SavingACell()) {
        SaveFailure(tenantcells::NoStationText(text, tenantIndex));
        return;
    }
    // Tenants are counted from 0 in the code and from 1 in messages.
    SaveFailure(GetLangTextOr(TextNoStation, "There is no station %1 in tenant %2 (%3). Choose a station that exists.")
                    .arg(text, QString::number(tenantIndex + 1), where));
}

void RefuseGroup(const QString &text, qint16 tenantIndex, const QString &where)
{
    SaveFailure(GetLangTextOr(TextNoGroup, "\"%1\" is no group of tenant %2 (%3). Choose the number of a group.")
                    .arg(text, QString::number(tenantIndex + 1), where));
}

void RefuseNameless(const QString &number)
{
    SaveFailure(GetLangTextOr(TextNameless, "The number %1 has no name: give the entry a name or clear its number.").arg(number));
}

// The limits apply to the stored number, which is shift below the typed one. With shift 1, low 0
// and high 254, "3" is stored as 2, "0" is refused, and the message names 1 to 255.
Converter Number(int shift, int low, int high, const QVariant &empty, const QString &where)
{
    return [=](const QString &text) -> std::optional<QVariant> {
        if (text.isEmpty()) {
            // An invalid QVariant as empty means that the cell must be filled.
            if (empty.isValid())
                return empty;
            RefuseNumber(text, low + shift, high + shift, where);
            return std::nullopt;
        }
        const double value = runtime::RoundHalfEven(runtime::Val(text)) - shift;
        bool digits = !text.isEmpty() && (text.at(0).isDigit() || text.at(0) == QLatin1Char('-'));
        // The range is checked while the value is still a double, since casting one that does not
        // fit an int is undefined.
        if (!digits || !std::isfinite(value) || value < low || value > high) {
            RefuseNumber(text, low + shift, high + shift, where);
            return std::nullopt;
        }
        return QVariant(int(value));
    };
}

Converter Code(dao::Recordset &items, int offset, const QVariant &empty, const QString &where)
{
    // The lambda copies what it captures, so it takes a pointer. The recordset must outlive the
    // converter.
    dao::Recordset *rows = &items;
    return [=](const QString &text) -> std::optional<QVariant> {
        if (text.isEmpty() && empty.isValid())
            return empty;
        if (!portsheet::IsItemText(*rows, text)) {
            tenantcells::RefuseChoice(text, where);
            return std::nullopt;
        }
        // With offset 10, item 13 gives 3 and item 4 gives -6, which is refused.
        const int code = int(GetItemCode(*rows, text)) - offset;
        if (code < 0) { // an item of another column
            tenantcells::RefuseChoice(text, where);
            return std::nullopt;
        }
        return QVariant(code);
    };
}

Converter Text(int maxBytes, const QVariant &empty)
{
    return [=](const QString &text) -> std::optional<QVariant> {
        if (text.isEmpty())
            return empty;
        // The cut counts bytes, not characters, and the cast limits maxBytes to 255.
        return QVariant(LeftBytes(text, quint8(maxBytes)));
    };
}

// Works from a copy of all records taken before the first write. Each Wanted looks for a source,
// the record it came from, and a target, the first free record with its key. Records not taken as
// a target are deleted at the end unless untaken says Keep.
void RewriteByKey(dao::Recordset &rs, const QList<int> &keyFields, const QList<Wanted> &wanted, Untaken untaken)
{
    struct Old {
        QVariant bookmark;
        QVariantList values;
        bool taken = false;
    };
    QList<Old> old;
    SaveStep([&] {
        // MoveFirst fails on an empty recordset.
        if (rs.EOF() && rs.BOF())
            return;
        for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) {
            Old o;
            o.bookmark = rs.Bookmark();
            for (int i = 0; i < rs.FieldCount(); ++i)
                o.values << rs.Value(i);
            old << o;
        }
    });
    // An empty key matches any record, and a field number past the record's end matches none.
    const auto matches = [](const Old &o, const QMap<int, QVariant> &key) {
        for (auto it = key.cbegin(); it != key.cend(); ++it)
            if (it.key() >= o.values.size() || !records::SameValue(o.values[it.key()], it.value()))
                return false;
        return true;
    };
    for (const Wanted &w : wanted) {
        QMap<int, QVariant> key;
        for (int f : keyFields)
            key.insert(f, w.fields.value(f));
        const Old *source = nullptr;
        if (!w.source.isEmpty())
            for (const Old &o : old)
                if (matches(o, w.source)) {
                    source = &o;
                    break;
                }
        Old *target = nullptr;
        for (Old &o : old)
            if (!o.taken && matches(o, key)) {
                target = &o;
                break;
            }
        // These values come from the copy, so a source that an earlier row has already overwritten
        // still gives its old fields.
        const QVariantList carried = source ? source->values : QVariantList();
        if (target) {
            // Marked before the move, so that a record whose bookmark cannot be set is skipped but
            // not deleted below.
            target->taken = true;
            if (!SaveStep([&] { rs.SetBookmark(target->bookmark); }))
                continue;
        }
        // A row without a record, left as loaded, gets none (a moved one keeps its own).
        const bool addMissing = source || w.gridRow < 0 || RowChangedSinceLoad(w.gridRow);
        writes::WriteFound(
            rs, target != nullptr, {},
            [&](dao::Recordset &record, bool) {
                // A field of the Wanted comes first, then one carried from the source if that is
                // another record. Otherwise the field is left alone.
                for (int f = 0; f < record.FieldCount(); ++f) {
                    if (w.fields.contains(f))
                        records::SetField(record, f, w.fields.value(f));
                    else if (f < carried.size() && source != target)
                        records::SetField(record, f, carried[f]);
                }
            },
            addMissing);
    }
    for (const Old &o : old) {
        if (o.taken || untaken == Untaken::Keep)
            continue;
        SaveStep([&] {
            rs.SetBookmark(o.bookmark);
            rs.Delete();
        });
    }
}

void SaveRows(const QString &sql, const QList<int> &key, int firstCol, int lastCol, const RowFiller &fill, const Wanted &empty,
              KeepUnlisted keep)
{
    grid::FlexGrid *g = Grid();
    if (!g || !AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, firstCol, lastCol < 0 ? g->Cols() - 1 : lastCol}))
        return;
    QList<Wanted> wanted;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const SavingRow saving(row);
        Wanted w;
        w.gridRow = row;
        // The filler gets the number of rows accepted so far, which lets it number its records
        // without gaps.
        if (fill(*g, row, int(wanted.size()), w))
            wanted << w;
    }
    // Without this record an emptied sheet would leave RewriteByKey nothing to write.
    if (wanted.isEmpty() && !empty.fields.isEmpty())
        wanted << empty;
    dao::Recordset rs;
    rs = OpenSheetRows(sql);
    if (!rs.IsOpen())
        return;
    RewriteByKey(rs, key, wanted, keep == KeepUnlisted::Yes ? Untaken::Keep : Untaken::Delete);
    SaveStep([&] { rs.Close(); });
}

void SaveConverted(dao::Recordset &record, int field, const grid::FlexGrid &g, int r, int c, const Converter &convert)
{
    SaveCell(record, field, g, r, c, [&] {
        QString text;
        runtime::SkipOnError([&] { text = runtime::Trim(g.TextMatrix(r, c)); });
        // A refused text leaves the field as it is.
        if (const std::optional<QVariant> value = convert(text))
            records::SetField(record, field, *value);
    });
}

std::optional<PortRow> PortOfNumber(const QString &number, qint16 tenantIndex)
{
    try {
        // Tenant index 0 searches the field tenant1_no.
        dao::Recordset rs = OpenSheetRows(724, QStringLiteral("tenant") + QString::number(tenantIndex + 1) +
                                                   QStringLiteral("_no = ") + dao::SqlString(runtime::Trim(number)));
        if (!rs.IsOpen() || rs.EOF())
            return std::nullopt;
        PortRow row;
        row.port = runtime::CInt(rs.Value(0));
        row.device = dao::IsNull(rs.Value(1)) ? 255 : runtime::CInt(rs.Value(1));
        rs.Close();
        return row;
    } catch (const runtime::RuntimeError &) {
        // A failed read counts as a number that was not found.
        return std::nullopt;
    }
}

void HideRow(grid::FlexGrid &g, int r)
{
    runtime::SkipOnError([&] { g.SetRowHeight(r, 0); });
}

} // namespace mmc730
