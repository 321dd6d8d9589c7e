// MMC 728, the number list, and MMC 729, the rates of each tenant.
//
// Table 728: 0 entry_no (from 0, gaps kept; Null or 32767: no entry), 1 the number (14 bytes), 2
// its name (16 bytes).
// Grid row r shows entry r - 1. A save writes each changed row into the record of its entry (a row
// emptied by the user loses its record), so entries keep their numbers and the rows the user left
// stay as stored; an untouched sheet writes nothing. Records the sheet cannot show (a second record of
// an entry, one without an entry number, entry 32767) are kept.
//
// Table 729: 0 tenant_no, 1 rate (from 0), 2 to 6 five values (32767 or Null: not set; the fifth shows
// "100" then). Grid row r (two fixed rows) shows rate r - 2, column c field c + 1. A save writes every
// rate of the sheet; cells the user left keep their stored values, rates beyond the sheet stay.
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

#include <QMap>

#include <cmath>
#include <optional>

namespace mmc720 {
namespace {

constexpr int PercentColumn = 5;

// Field c + 1 of a rate from cell (r, c): blank 32767, else the number it begins with (16 bits).
void WriteRateValue(dao::Recordset &rs, grid::FlexGrid &g, int r, int c)
{
    const QString t = runtime::Trim(g.TextMatrix(r, c));
    if (t.isEmpty()) {
        records::SetField(rs, c + 1, 32767);
        return;
    }
    const double v = runtime::RoundHalfEven(runtime::Val(t));
    if (!std::isfinite(v) || v < -32768 || v > 32767) {
        QString text = GetLangTextOr(NotANumberText, QStringLiteral("%1: \"%2\" is not a number from -32768 to 32767."));
        SaveFailure(text.arg(runtime::Trim(g.TextMatrix(r, 0)) + QStringLiteral(" / ") + runtime::Trim(g.TextMatrix(1, c)), t));
        return;
    }
    records::SetField(rs, c + 1, qint16(v));
}

} // namespace

bool EntryShown728(const QVariant &entry)
{
    // The grid's one fixed row leaves row numbers up to 32766 for entries 0 to 32765.
    return !dao::IsNull(entry) && runtime::CLng(entry) >= 0 && runtime::CLng(entry) <= 32765;
}

void Load728()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 728 "));
    // The grid holds every stored entry, also one beyond the layout's rows. Entry 32767 (like Null)
    // means no entry and is not shown; nor is an entry past the last row the grid can number.
    LoadStep([&] {
        int highest = -1;
        for (; rs.IsOpen() && !rs.EOF(); rs.MoveNext())
            if (EntryShown728(rs.Value(0)))
                highest = std::max(highest, int(runtime::CLng(rs.Value(0))));
        if (highest + g->FixedRows() >= g->Rows())
            g->SetRows(highest + g->FixedRows() + 1);
    });
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        g->SetTextMatrix(r, 0, QString::number(r));
        // An entry that is not stored shows two empty cells.
        g->SetTextMatrix(r, 1, QString());
        g->SetTextMatrix(r, 2, QString());
        LoadStep([&] {
            if (!rs.IsOpen())
                return;
            rs.FindFirst(QStringLiteral("entry_no =") + QString::number(r - 1));
            if (rs.NoMatch())
                return;
            for (int c = 1; c <= 2; ++c)
                ShowStored(*g, r, c, StoredText(rs.Value(c)), rs.Value(c));
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save728()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    if (!AnyCellChanged(*g, {g->FixedRows(), g->Rows() - 1, 1, 2}))
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 728 "));
    if (!rs.IsOpen())
        return;
    // The record each row shows: the first record of its entry. A second record of an entry, or one
    // without an entry number, was never shown and stays as it is.
    QMap<int, QVariant> shown;
    SaveStep([&] {
        const int entries = g->Rows() - g->FixedRows();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(0);
            if (dao::IsNull(entry))
                continue;
            const qint64 n = runtime::CLng(entry);
            if (n >= 0 && n < entries && !shown.contains(int(n)))
                shown.insert(int(n), rs.Bookmark());
        }
    });
    // Each changed row is written into the record of its entry: a row the user emptied loses its
    // record, a row that had none gets one. Entries keep their numbers, so the rows the user left
    // (and a gap between entries) stay as stored.
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        if (!AnyCellChanged(*g, {r, r, 1, 2}))
            continue;
        const int entry = r - 1;
        const QString t1 = runtime::Trim(g->TextMatrix(r, 1));
        const QString t2 = runtime::Trim(g->TextMatrix(r, 2));
        const bool stored = shown.contains(entry);
        if (t1.isEmpty() && t2.isEmpty()) {
            if (stored)
                SaveStep([&] {
                    rs.SetBookmark(shown.value(entry));
                    rs.Delete();
                });
            continue;
        }
        if (stored && !SaveStep([&] { rs.SetBookmark(shown.value(entry)); }))
            continue;
        writes::WriteFound(
            rs, stored, {{0, entry}},
            [&](dao::Recordset &record, bool) {
                // The cells' rules refuse a number or name longer than its field before anything is written.
                SaveCell(record, 1, *g, r, 1, [&] { records::SetField(record, 1, t1.isEmpty() ? QVariant() : QVariant(t1)); });
                SaveCell(record, 2, *g, r, 2, [&] { records::SetField(record, 2, t2.isEmpty() ? QVariant() : QVariant(t2)); });
            },
            RowChangedSinceLoad(r));
    }
    SaveStep([&] { rs.Close(); });
    // The list keeps one (empty) entry.
    SaveStep([&] {
        dao::Recordset all = OpenSheetRows(QStringLiteral("SELECT * FROM 728 "));
        if (!all.IsOpen())
            return;
        if (all.EOF()) {
            all.AddNew();
            all.SetValue(0, 0);
            all.Update();
        }
        all.Close();
    });
}

void Load729(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 729 WHERE tenant_no = ") + QString::number(index1));
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        g->SetTextMatrix(r, 0, QString::number(r - 1));
        bool found = false;
        LoadStep([&] {
            if (!rs.IsOpen())
                return;
            rs.FindFirst(QStringLiteral("rate =") + QString::number(r - 2));
            found = !rs.NoMatch();
        });
        for (int c = g->FixedCols(); c < g->Cols(); ++c) {
            const QString empty = c == PercentColumn ? QStringLiteral("100") : QString();
            g->SetTextMatrix(r, c, empty);
            if (found)
                LoadStep([&] {
                    const QVariant v = rs.Value(c + 1);
                    ShowStored(*g, r, c, IsNotSetWord(v) ? empty : runtime::CStr(v), v);
                });
        }
    }
    LoadStep([&] { rs.Close(); });
}

void Save729(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 729 WHERE tenant_no = ") + QString::number(index1));
    if (!rs.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const SavingRow saving(r);
        const int rate = r - 2;
        // A rate left as loaded gets no record.
        writes::WriteRecord(
            rs, QStringLiteral("rate =") + QString::number(rate), {{0, index1}, {1, rate}},
            [&](dao::Recordset &record, bool) {
                for (int c = g->FixedCols(); c < g->Cols(); ++c) {
                    SaveCell(record, c + 1, *g, r, c, [&] { WriteRateValue(record, *g, r, c); });
                }
            },
            RowChangedSinceLoad(r));
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc720
