// MMC 851 (a list of entries, shown only), 852 (entries with two choices and two texts), 853 (the
// rows of one type: a port or an entry with a state) and 854 (a fixed grid of times and numbers).
//
// Table 851: 0 entry_no (from 0; Null or 255 a free entry, kept as a hidden row), 1.. the values.
// Table 852: 0 alarm_ring (entry from 0), 1 and 2 item codes of MMC 852, 3 and 4 texts.
// Table 853: 0 port_no (types 0-3 and 8 a port, 4-7 an entry from 0), 1 type, 2 state (item code
//   less 10: 0 or 1; 2 is kept apart and never shown).
// Table 854: 0 hour and 1 minute (255 in both: a free entry), 2.. further numbers; one record per
//   grid row, in order.
// The saves write only what differs from the stored records and keep the records the sheet does not show
// (writes::RewriteInOrder).
#include "mmc/850/Mmc850Group.h"
#include "mmc/850/Sheets850.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "sheet/dispatch/StoredCells.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

#include <QMultiHash>

namespace mmc850 {
namespace {

QString TextUnlessBlank(const QVariant &v)
{
    if (dao::IsNull(v))
        return QString();
    return runtime::Trim(v.toString()).isEmpty() ? QString() : v.toString();
}

QString NumberText(const QVariant &v)
{
    const double d = runtime::CDbl(v);
    return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d);
}

// The code of an item text of the MMC within [first, last]; false (and a save failure naming the
// row) for a text that is none of them.
bool ItemCodeOf(dao::Recordset &items, grid::FlexGrid &g, int row, int col, qint16 first, qint16 last, qint16 &code)
{
    const QString text = sheets850::Cell(g, row, col);
    code = GetItemCode(items, text);
    if (!text.isEmpty() && GetItemText(items, code) == text && code >= first && code <= last)
        return true;
    SaveFailure(GetLangText(2474).arg(sheets850::Cell(g, row, 0), text));
    return false;
}

bool PortType(qint16 type)
{
    return type < 4 || type == 8;
}

} // namespace

// ---------------------------------------------------------------- 851

void Load851()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 851 ORDER BY entry_no"));
    if (!rs.IsOpen())
        return;
    if (rs.EOF()) {
        rs.Close();
        return;
    }
    g->SetRows(rs.RecordCount() + 1);
    g->SetRowHeightMin(0);
    for (int r = 1; !rs.EOF(); rs.MoveNext(), ++r) {
        LoadStep([&] {
            if (IsNotSetByte(rs.Value(0))) {
                g->SetRowHeight(r, 0);
                return;
            }
            g->SetTextMatrix(r, 0, QString::number(runtime::CInt(rs.Value(0)) + 1));
            for (int c = 1; c < g->Cols(); ++c)
                g->SetTextMatrix(r, c, c < rs.FieldCount() ? TextUnlessBlank(rs.Value(c)) : QString());
        });
    }
    rs.Close();
}

// ---------------------------------------------------------------- 852

void Load852(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 852"));
    if (!rs.IsOpen())
        return;
    if (rs.EOF()) {
        rs.Close();
        return;
    }
    g->SetRows(rs.RecordCount() + 1);
    sheets850::LeftAlign(*g, 1, 4);
    for (int r = 1; !rs.EOF(); rs.MoveNext(), ++r) {
        LoadStep([&] {
            // The entry number, shown from 1; the stored one stays behind it (Null and 65535 included).
            ShowStored(*g, r, 0, dao::IsNull(rs.Value(0)) ? QString() : QString::number(runtime::CLng(rs.Value(0)) + 1),
                       rs.Value(0));
            for (int c : {1, 2})
                portsheet::ShowCoded(*g, r, c, items, rs.Value(c), 0, 0, portsheet::ColumnCodes(852, c));
            ShowStored(*g, r, 3, TextUnlessBlank(rs.Value(3)), rs.Value(3));
            ShowStored(*g, r, 4, TextUnlessBlank(rs.Value(4)), rs.Value(4));
        });
    }
    rs.Close();
}

void Save852(dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 852"));
    if (!rs.IsOpen())
        return;
    writes::RewriteInOrder(
        rs, g->Rows() - 1,
        [&](dao::Recordset &record, int i, bool) {
            const int r = i + 1;
            SaveCell(record, 0, *g, r, 0, [&] { records::SetField(record, 0, runtime::Val(sheets850::Cell(*g, r, 0)) - 1); });
            for (int c : {1, 2}) {
                SaveCell(record, c, *g, r, c, [&] {
                    qint16 code = 0;
                    if (ItemCodeOf(items, *g, r, c, 0, 9, code))
                        records::SetField(record, c, code);
                });
            }
            for (int c : {3, 4}) {
                SaveCell(record, c, *g, r, c, [&] {
                    const QString text = sheets850::Cell(*g, r, c);
                    records::SetField(record, c, text.isEmpty() ? QVariant() : QVariant(text));
                });
            }
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(1));
    rs.Close();
}

// ---------------------------------------------------------------- 853

QList<Shown853> ShownRecords853(dao::Recordset &rs, qint16 type)
{
    QList<Shown853> shown;
    for (; !rs.EOF(); rs.MoveNext()) {
        // A state other than 0 and 1 (also one beyond the field's range) is not shown, nor a port the
        // field cannot hold: their records are kept.
        const QVariant state = rs.Value(2), number = rs.Value(0);
        if (dao::IsNull(state) || (runtime::CDbl(state) != 0 && runtime::CDbl(state) != 1))
            continue;
        if (dao::IsNull(number) || runtime::CDbl(number) < -32768 || runtime::CDbl(number) > 32767)
            continue;
        const qint16 port = qint16(runtime::CLng(number));
        QString column1;
        if (PortType(type)) {
            column1 = GetPortNumberText(2, port);
            if (column1.isEmpty())
                continue; // a port without a number is not shown, and its row is kept
        } else {
            column1 = QString::number(port + 1);
        }
        shown.append({rs.Bookmark(), column1});
    }
    return shown;
}

void Load853(qint16 type, dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 853 WHERE type =") + QString::number(type));
    if (!rs.IsOpen())
        return;
    if (g->Cols() > 1)
        g->SetTextMatrix(0, 1, PortType(type) ? GetLangText(8351) : GetLangText(8277));
    const QList<Shown853> shown = ShownRecords853(rs, type);
    g->SetRows(g->FixedRows() + shown.size());
    int row = g->FixedRows();
    for (const Shown853 &s : shown) {
        LoadStep([&] {
            rs.SetBookmark(s.bookmark);
            g->SetTextMatrix(row, 0, NumberText(rs.Value(0)));
            g->SetTextMatrix(row, 1, s.column1);
            const QVariant code = rs.Value(2);
            ShowStored(*g, row, 2,
                       IsNotSetByte(code) ? GetItemText(items, qint16(10 + runtime::CInt(code)))
                                          : portsheet::CodedTextAt(row, 2, items, code, 0, 10),
                       code);
        });
        ++row;
    }
    rs.Close();
}

void Save853(qint16 type, dao::Recordset &items)
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 853 WHERE type =") + QString::number(type));
    if (!rs.IsOpen())
        return;
    // Only the records the sheet showed are the sheet's: state 2, Null states and ports without a
    // number stay as they are. A grid row (the sheet sorts them) finds its record by its port.
    QMultiHash<qint64, QVariant> byPort;
    QList<QVariant> order;
    for (const Shown853 &s : ShownRecords853(rs, type)) {
        rs.SetBookmark(s.bookmark);
        byPort.insert(qint64(runtime::CDbl(rs.Value(0))), s.bookmark);
        order.append(s.bookmark);
    }
    QList<QVariant> used;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        const qint64 port = qint64(runtime::Val(sheets850::Cell(*g, r, 0)));
        QVariant mark;
        const QList<QVariant> candidates = byPort.values(port);
        for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) // values() lists the last first
            if (!used.contains(*it)) {
                mark = *it;
                break;
            }
        const bool found = mark.isValid();
        if (found) {
            used.append(mark);
            if (!SaveStep([&] { rs.SetBookmark(mark); }))
                continue;
        }
        writes::WriteFound(
            rs, found, {{0, double(port)}, {1, type}},
            [&](dao::Recordset &record, bool) {
                SaveCell(record, 2, *g, r, 2, [&] {
                    qint16 code = 0;
                    // An unknown text never becomes a negative state.
                    if (ItemCodeOf(items, *g, r, 2, 10, 11, code))
                        records::SetField(record, 2, code - 10);
                });
            },
            RowChangedSinceLoad(r));
    }
    for (const QVariant &mark : order)
        if (!used.contains(mark))
            SaveStep([&] {
                rs.SetBookmark(mark);
                rs.Delete();
            });
    rs.Close();
}

// ---------------------------------------------------------------- 854

void Load854()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 854"));
    if (!rs.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        LoadStep([&] {
            for (int c = g->FixedCols(); c < g->Cols(); ++c) {
                if (rs.EOF() || c - 1 >= rs.FieldCount()) {
                    g->SetTextMatrix(r, c, QString());
                    continue;
                }
                const QVariant v = rs.Value(c - 1);
                ShowStored(*g, r, c, IsNotSetByte(v) ? QString() : NumberText(v), v);
            }
        });
        if (!rs.EOF())
            rs.MoveNext();
    }
    rs.Close();
}

void Save854()
{
    grid::FlexGrid *g = sheets850::Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 854 "));
    if (!rs.IsOpen())
        return;
    writes::RewriteInOrder(
        rs, g->Rows() - g->FixedRows(),
        [&](dao::Recordset &record, int i, bool) {
            const int r = g->FixedRows() + i;
            const auto set = [&](int field, const QVariant &value) {
                SaveCell(record, field, *g, r, field + 1, [&] { records::SetField(record, field, value); });
            };
            if (sheets850::Cell(*g, r, 1).isEmpty()) {
                // A free entry: 255 in hour and minute, the rest as it is.
                set(0, 255);
                if (KeepsStoredValue(*g, r, 1) && KeepsStoredValue(*g, r, 2))
                    set(1, 255);
                else
                    records::SetField(record, 1, 255);
                return;
            }
            set(0, runtime::Val(sheets850::Cell(*g, r, 1)));
            // A time typed into an entry with a blank minute is on the hour.
            if (!KeepsStoredValue(*g, r, 1) && sheets850::Cell(*g, r, 2).isEmpty())
                records::SetField(record, 1, 0);
            else
                set(1, runtime::Val(sheets850::Cell(*g, r, 2)));
            for (int c = 3; c < g->Cols(); ++c) {
                const QString text = sheets850::Cell(*g, r, c);
                set(c - 1, text.isEmpty() ? QVariant(255) : QVariant(runtime::Val(text)));
            }
        },
        writes::KeepUnmatched, writes::ChangedRowsFrom(g->FixedRows()));
    rs.Close();
}

} // namespace mmc850
