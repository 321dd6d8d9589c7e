#include "mmc/700/Sheet700.h"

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

#include <cmath>

namespace mmc700 {
namespace {

constexpr qint16 NoSuchStationText = 11500; // %1 where, %2 the number, %3 the tenant
constexpr qint16 NumberRangeText = 11501;   // %1 where, %2 the text, %3 lowest, %4 highest

} // namespace

void EmptyCells(grid::FlexGrid &g, int row, int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol && c < g.Cols(); ++c)
        g.SetTextMatrix(row, c, QString());
}

QString CellText(const grid::FlexGrid &g, int row, int col)
{
    return runtime::Trim(g.TextMatrix(row, col));
}

quint8 TextWidth(dao::Recordset &rs, int field, quint8 fallback)
{
    int size = 0;
    // A field the table lacks is a table not as the program expects: counted in the save, which it fails.
    ReadStep([&] { size = rs.Fields(field).Size(); });
    return size > 0 ? quint8(std::min(size, 255)) : fallback;
}

void Close(dao::Recordset &rs)
{
    runtime::SkipOnError([&] { rs.Close(); });
}

namespace {

// The index of the entry number among the fields of `table` (files of some models order them
// differently); 0 when it cannot be read, which counts as a failed read of the save.
int EntryField(qint16 table)
{
    int index = 0;
    ReadStep([&] {
        const QList<dao::FieldDef> fields = SystemDb.TableFields(QString::number(table));
        for (int f = 0; f < fields.size(); ++f)
            if (fields[f].name.compare(QLatin1String("entry_no"), Qt::CaseInsensitive) == 0) {
                index = f;
                return;
            }
    });
    return index;
}

} // namespace

QList<int> RowsToWrite(const grid::FlexGrid &g, int lastCol)
{
    QList<int> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (AnyCellChanged(g, {r, r, 1, lastCol}))
            rows << r;
    return rows;
}

void RewriteList(grid::FlexGrid &g, const ListSave &list)
{
    QList<int> written; // changed rows that hold an entry
    QList<int> emptied; // entries whose key the user emptied
    for (const int r : RowsToWrite(g, list.lastCol)) {
        if (r < list.firstRow)
            continue;
        if (list.keyCol < 0 || !CellText(g, r, list.keyCol).isEmpty()) {
            written << r;
        } else if (CellChanged(g, r, list.keyCol)) {
            emptied << r - list.firstRow;
        }
    }
    const int entryField = EntryField(list.table);
    writes::Rewrite(
        list.table, list.where, {entryField}, int(written.size()),
        [&](int i) { return QVariantList{written[i] - list.firstRow}; },
        [&](dao::Recordset &rs, int i, bool) {
            const SavingRow saving(written[i]);
            list.fill(rs, written[i], written[i] - list.firstRow);
        },
        writes::KeepUnmatched, writes::ChangedGridRows([&](int i) { return written[i]; }));
    if (emptied.isEmpty())
        return;
    // Once the deletion is committed the emptied rows hold no record: their cells forget the values they
    // were loaded with, so that a key typed there later stores what the cells show, as in a row that
    // never had a record.
    if (SaveContext *save = SaveContext::Current())
        save->WhenSaved([&g, entries = emptied, firstRow = list.firstRow, lastCol = list.lastCol] {
            for (const int entry : entries)
                for (int c = 1; c <= lastCol && c < g.Cols(); ++c)
                    ForgetStored(g, entry + firstRow, c);
        });
    dao::Recordset rs = OpenSheetRows(list.table, list.where);
    if (!rs.IsOpen())
        return;
    // The first record of each emptied entry is the one its row showed; further ones stay.
    QList<QVariant> gone;
    SaveStep([&] {
        QList<int> left = emptied;
        for (; !rs.EOF() && !left.isEmpty(); rs.MoveNext()) {
            const QVariant entry = rs.Value(entryField);
            for (int k = 0; k < left.size(); ++k)
                if (records::SameValue(entry, left[k])) {
                    gone << rs.Bookmark();
                    left.removeAt(k);
                    break;
                }
        }
    });
    for (const QVariant &mark : gone)
        SaveStep([&] {
            rs.SetBookmark(mark);
            rs.Delete();
        });
    bool none = false;
    SaveStep([&] { none = rs.RecordCount() == 0; });
    if (none && list.placeholder)
        writes::WriteFound(
            rs, false, {}, [&](dao::Recordset &record, bool) { list.placeholder(record); }, writes::AddMissing);
    Close(rs);
}

QString Where(qint16 mmc, const grid::FlexGrid &g, int col)
{
    QString caption;
    if (g.FixedRows() > 0 && col >= 0 && col < g.Cols())
        caption = runtime::Trim(g.TextMatrix(g.FixedRows() - 1, col)).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return tenantcells::Where(mmc, caption);
}

std::optional<QVariant> NumberOf(const QString &text, const QVariant &blank, double offset, Range range, const QString &where)
{
    if (text.isEmpty())
        return blank;
    const double value = runtime::Val(text) + offset;
    if (!std::isfinite(value) || value != std::floor(value) || value < range.low || value > range.high) {
        if (SavingACell()) {
            SaveFailure(tenantcells::NotANumberText(text, range.low - offset, range.high - offset));
            return std::nullopt;
        }
        SaveFailure(GetLangTextOr(NumberRangeText, "%1: \"%2\" is not a number from %3 to %4.")
                        .arg(where, text, QString::number(range.low - offset), QString::number(range.high - offset)));
        return std::nullopt;
    }
    return QVariant(qint32(value));
}

void SaveNumber(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, const QVariant &blank, double offset,
                Range range, qint16 mmc)
{
    SaveCell(rs, field, g, row, col, [&] {
        if (const auto value = NumberOf(CellText(g, row, col), blank, offset, range, Where(mmc, g, col)))
            records::SetField(rs, field, *value);
    });
}

void RefuseStation(const QString &station, qint16 tenantIndex, const QString &where)
{
    if (SavingACell()) {
        SaveFailure(tenantcells::NoStationText(station, tenantIndex));
        return;
    }
    SaveFailure(GetLangTextOr(NoSuchStationText, "%1: there is no station %2 in tenant %3.")
                    .arg(where, station, QString::number(tenantIndex + 1)));
}

void SaveStation(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, qint16 tenantIndex, qint16 mmc)
{
    SaveCell(rs, field, g, row, col, [&] {
        const QString station = CellText(g, row, col);
        if (station.isEmpty()) {
            records::SetField(rs, field, 32767);
        } else if (bool unread = false;
                   const std::optional<qint16> port = portsheet::PortOfStation(station, tenantIndex, &unread)) {
            records::SetField(rs, field, *port);
        } else if (!unread) { // a numbering that could not be read is what the save is refused for
            RefuseStation(station, tenantIndex, Where(mmc, g, col));
        }
    });
}

void SaveText(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, quint8 maxBytes, const QVariant &blank)
{
    SaveCell(rs, field, g, row, col, [&] {
        const QString text = CellText(g, row, col);
        records::SetField(rs, field, text.isEmpty() ? blank : QVariant(LeftBytes(text, maxBytes)));
    });
}

void SaveCode(dao::Recordset &rs, int field, const grid::FlexGrid &g, int row, int col, dao::Recordset &items, qint16 offset,
              const QVariant &blank, qint16 mmc)
{
    SaveCell(rs, field, g, row, col, [&] {
        const QString text = CellText(g, row, col);
        if (text.isEmpty()) {
            records::SetField(rs, field, blank);
        } else if (!portsheet::IsItemText(items, text)) {
            tenantcells::RefuseChoice(text, Where(mmc, g, col));
        } else {
            records::SetField(rs, field, portsheet::CodedValue(items, text, offset));
        }
    });
}

} // namespace mmc700
