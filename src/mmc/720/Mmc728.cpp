// MMC 728, the number list, and MMC 729, the rates of each tenant.
//
// Table 728: 0 entry_no (from 0, packed on save), 1 the number (14 bytes), 2 its name (16 bytes).
// Grid row r shows entry r - 1. A save rewrites the list from the rows that hold something, numbered
// again from 0 (cells the user left keep their stored texts); an untouched sheet writes nothing. Records
// the sheet cannot show (a second record of an entry, one without an entry number) are kept.
//
// Table 729: 0 tenant_no, 1 rate (from 0), 2 to 6 five values (32767 or Null: not set; the fifth shows
// "100" then). Grid row r (two fixed rows) shows rate r - 2, column c field c + 1. A save writes every
// rate of the sheet; cells the user left keep their stored values, rates beyond the sheet stay.
#include "mmc/720/Mmc720Group.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QSet>

#include <cmath>
#include <optional>

namespace mmc720 {
namespace {

constexpr qint16 NotANumberText = 11153;
constexpr int PercentColumn = 5;

QString Stored(const QVariant &v) { return dao::IsNull(v) ? QString() : runtime::Trim(v.toString()); }

dao::Recordset Open(const QString &sql)
{
    SqlText = sql;
    return SystemDb.OpenRecordset(SqlText, dao::Dynaset);
}

// Field c + 1 of a rate from cell (r, c): blank 32767, else the number it begins with (16 bits).
void WriteRateValue(dao::Recordset &rs, grid::FlexGrid &g, int r, int c)
{
    const QString t = runtime::Trim(g.TextMatrix(r, c));
    if (t.isEmpty()) {
        portsheet::SetField(rs, c + 1, 32767);
        return;
    }
    const double v = runtime::RoundHalfEven(runtime::Val(t));
    if (!std::isfinite(v) || v < -32768 || v > 32767) {
        QString text = GetLangText(NotANumberText);
        if (text.isEmpty())
            text = QStringLiteral("%1: \"%2\" is not a number from -32768 to 32767.");
        SaveFailure(text.arg(runtime::Trim(g.TextMatrix(r, 0)) + QStringLiteral(" / ") + runtime::Trim(g.TextMatrix(1, c)), t));
        return;
    }
    portsheet::SetField(rs, c + 1, qint16(v));
}

} // namespace

void Load728()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    LoadStep([&] { rs = Open(QStringLiteral("SELECT * FROM 728 ")); });
    // The grid holds every stored entry, also one beyond the layout's rows.
    LoadStep([&] {
        int highest = -1;
        for (; rs.IsOpen() && !rs.EOF(); rs.MoveNext())
            if (!dao::IsNull(rs.Value(0)))
                highest = std::max(highest, int(runtime::CInt(rs.Value(0))));
        if (highest + g->FixedRows() >= g->Rows())
            g->SetRows(highest + g->FixedRows() + 1);
    });
    for (SetSheetRow = qint16(g->FixedRows()); SetSheetRow < g->Rows(); ++SetSheetRow) {
        const int r = SetSheetRow;
        g->SetTextMatrix(r, 0, QString::number(r));
        // An entry that is not stored shows (and remembers) two empty cells.
        ShowStored(*g, r, 1, QString(), QVariant());
        ShowStored(*g, r, 2, QString(), QVariant());
        LoadStep([&] {
            if (!rs.IsOpen())
                return;
            rs.FindFirst(QStringLiteral("entry_no =") + QString::number(r - 1));
            if (rs.NoMatch())
                return;
            for (SetSheetCol = 1; SetSheetCol <= 2; ++SetSheetCol)
                ShowStored(*g, r, SetSheetCol, Stored(rs.Value(SetSheetCol)), rs.Value(SetSheetCol));
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save728()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    bool changed = false;
    for (int r = g->FixedRows(); r < g->Rows() && !changed; ++r)
        changed = !IsUnchanged(*g, r, 1) || !IsUnchanged(*g, r, 2);
    if (!changed)
        return;
    dao::Recordset rs;
    if (!SaveStep([&] { rs = Open(QStringLiteral("SELECT * FROM 728 ")); }))
        return;
    // The records the sheet showed go: the first record of each entry of the grid. A second record of
    // an entry, or one without an entry number, was never shown and stays as it is.
    SaveStep([&] {
        QSet<int> shown;
        QList<QVariant> marks;
        const int entries = g->Rows() - g->FixedRows();
        for (; !rs.EOF(); rs.MoveNext()) {
            const QVariant entry = rs.Value(0);
            if (dao::IsNull(entry))
                continue;
            const int n = runtime::CInt(entry);
            if (n < 0 || n >= entries || shown.contains(n))
                continue;
            shown.insert(n);
            marks << rs.Bookmark();
        }
        for (const QVariant &mark : marks) {
            rs.SetBookmark(mark);
            rs.Delete();
        }
    });
    SaveSheetIndex3 = 0;
    for (SaveSheetRow = qint16(g->FixedRows()); SaveSheetRow < g->Rows(); ++SaveSheetRow) {
        const QString t1 = runtime::Trim(g->TextMatrix(SaveSheetRow, 1));
        const QString t2 = runtime::Trim(g->TextMatrix(SaveSheetRow, 2));
        if (t1.isEmpty() && t2.isEmpty())
            continue;
        const int r = SaveSheetRow;
        if (!SaveStep([&] {
                rs.AddNew();
                rs.SetValue(0, SaveSheetIndex3);
            }))
            continue;
        SaveCell(rs, 1, *g, r, 1, [&] { portsheet::SetField(rs, 1, t1.isEmpty() ? QVariant() : QVariant(LeftBytes(t1, 14))); });
        SaveCell(rs, 2, *g, r, 2, [&] { portsheet::SetField(rs, 2, t2.isEmpty() ? QVariant() : QVariant(LeftBytes(t2, 16))); });
        if (!SaveStep([&] { rs.Update(); }))
            SaveStep([&] { rs.CancelUpdate(); });
        ++SaveSheetIndex3;
    }
    if (SaveSheetIndex3 == 0) // the list keeps one (empty) entry
        SaveStep([&] {
            rs.AddNew();
            rs.SetValue(0, 0);
            rs.Update();
        });
    SaveStep([&] { rs.Close(); });
}

void Load729(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    LoadStep([&] { rs = Open(QStringLiteral("SELECT * FROM 729 WHERE tenant_no = ") + QString::number(index1)); });
    for (SetSheetRow = qint16(g->FixedRows()); SetSheetRow < g->Rows(); ++SetSheetRow) {
        const int r = SetSheetRow;
        g->SetTextMatrix(r, 0, QString::number(r - 1));
        bool found = false;
        LoadStep([&] {
            if (!rs.IsOpen())
                return;
            rs.FindFirst(QStringLiteral("rate =") + QString::number(r - 2));
            found = !rs.NoMatch();
        });
        for (SetSheetCol = qint16(g->FixedCols()); SetSheetCol < g->Cols(); ++SetSheetCol) {
            const int c = SetSheetCol;
            const QString empty = c == PercentColumn ? QStringLiteral("100") : QString();
            g->SetTextMatrix(r, c, empty);
            if (found)
                LoadStep([&] {
                    const QVariant v = rs.Value(c + 1);
                    ShowStored(*g, r, c, portsheet::IsUnsetWord(v) ? empty : runtime::CStr(v), v);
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
    if (!SaveStep([&] { rs = Open(QStringLiteral("SELECT * FROM 729 WHERE tenant_no = ") + QString::number(index1)); }))
        return;
    for (SaveSheetRow = qint16(g->FixedRows()); SaveSheetRow < g->Rows(); ++SaveSheetRow) {
        const int r = SaveSheetRow;
        const int rate = r - 2;
        bool exists = false;
        SaveStep([&] {
            rs.FindFirst(QStringLiteral("rate =") + QString::number(rate));
            exists = !rs.NoMatch();
        });
        const bool open = SaveStep([&] {
            if (exists) {
                rs.Edit();
            } else {
                rs.AddNew();
                rs.SetValue(0, index1);
                rs.SetValue(1, rate);
            }
        });
        if (!open)
            continue;
        for (SaveSheetIndex = qint16(g->FixedCols()); SaveSheetIndex < g->Cols(); ++SaveSheetIndex) {
            const int c = SaveSheetIndex;
            SaveCell(rs, c + 1, *g, r, c, [&] { WriteRateValue(rs, *g, r, c); });
        }
        if (!SaveStep([&] { rs.Update(); }))
            SaveStep([&] { rs.CancelUpdate(); });
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc720
