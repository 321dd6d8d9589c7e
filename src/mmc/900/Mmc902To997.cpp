// MMC 902 (nine system times, one per row), MMC 990 (a memory dump: each record an address and 64
// characters, shown as two rows of 16 two-character cells; never saved) and MMC 997 (the restart and
// software exception logs, one row per entry; saving stores only the action chosen for each entry).
//
// Table 902: one record, fields 0-8 the times in seconds (field 8 defaults to 5, the others to 0).
// Table 990: 0 the record's start address in hexadecimal digits, 1-64 one character each.
// Table 997: 1 `clear` (the action: an MMC 997 item code, 1 = clear the entry), 3 `index` (the
//   entry's number from 0), 4-9 second, minute, hour, day, month, year - 2000 (255 or Null: unknown),
//   10 event code (item text code + 10; 32767 or Null: none), 11 a number (255 or Null: none), 12-139
//   the 128 data bytes; `item` the log (0 restart, 1 software exception).
#include "mmc/900/Mmc900Group.h"

#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/PortBits.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "mmc/common/GroupSheet.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/WriteStyles.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"
#include "shell/common/NotSet.h"

namespace mmc900 {
namespace {

using groupsheet::Grid;

// Two digits of a date or time part, "??" when it is not known.
QString Part(const QVariant &v, int add = 0)
{
    if (IsNotSetByte(v))
        return QStringLiteral("??");
    const int n = runtime::CInt(v) + add;
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

QString NumberText(const QVariant &v)
{
    const double d = runtime::CDbl(v);
    return d == qint64(d) ? QString::number(qint64(d)) : QString::number(d);
}

// The default of a 902 time: 5 seconds for row 9, 0 for the others.
int Default902(int row)
{
    return row == 9 ? 5 : 0;
}

} // namespace

// ---------------------------------------------------------------- MMC 902

QString EventText997(dao::Recordset &items, const QVariant &event)
{
    // The events' texts are the item codes from 10 up; the codes below are the actions'.
    return IsNotSetWord(event) ? QString() : portsheet::CodedText(items, event, 0, 10, portsheet::CodeRange{10, 32767});
}

QString Shown902(int field, const QVariant &stored)
{
    return dao::IsNull(stored) ? QString::number(Default902(field + 1)) : NumberText(stored);
}

void Load902()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 902"));
    if (!rs.IsOpen())
        return;
    if (g->Rows() > 1)
        LoadStep([&] {
            g->Select(1, 0, g->Rows() - 1, 0);
            g->SetFillStyle(1);
            g->SetCellAlignment(grid::AlignLeftCenter);
            g->SetFillStyle(0);
        });
    for (int r = 1; r < g->Rows(); ++r) {
        LoadStep([&] {
            if (rs.EOF() || r - 1 >= rs.FieldCount())
                g->SetTextMatrix(r, 1, QString::number(Default902(r)));
            else
                ShowStored(*g, r, 1, Shown902(r - 1, rs.Value(r - 1)), rs.Value(r - 1));
        });
    }
    rs.Close();
}

void Save902()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    // The first record is the sheet's; a second one (which the system never sends) is left alone.
    writes::UpdateColumnRecord(902, [&](dao::Recordset &record, bool) {
        for (int r = 1; r < g->Rows() && r - 1 < record.FieldCount(); ++r) {
            SaveCell(record, r - 1, *g, r, 1, [&] {
                const QString text = runtime::Trim(g->TextMatrix(r, 1));
                records::SetField(record, r - 1, text.isEmpty() ? double(Default902(r)) : runtime::Val(text));
            });
        }
    });
}

// ---------------------------------------------------------------- MMC 990

void Load990()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 990"));
    if (!rs.IsOpen())
        return;
    const int records = rs.RecordCount();
    // Two rows per record: the grid grows to hold every record.
    g->SetRows(g->FixedRows() + 2 * records);
    int row = g->FixedRows();
    for (; !rs.EOF(); rs.MoveNext()) {
        for (int k = 0; k <= 1; ++k, ++row) {
            LoadStep([&] {
                const QVariant address = rs.Value(0);
                g->SetTextMatrix(row, 0,
                                 dao::IsNull(address) ? QString() : HexTextAdd(runtime::Trim(address.toString()), qint16(k)));
            });
            for (int j = 1; j <= 16; ++j) {
                LoadStep([&] {
                    const auto ch = [&](int field) {
                        const QVariant v = field < rs.FieldCount() ? rs.Value(field) : QVariant();
                        return StoredTextAsIs(v);
                    };
                    g->SetTextMatrix(row, j, ch(32 * k + 2 * j - 1) + ch(32 * k + 2 * j));
                });
            }
        }
    }
    rs.Close();
}

// ---------------------------------------------------------------- MMC 997

void Load997(qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 997 WHERE item = ") + QString::number(index2) +
                                      QStringLiteral(" ORDER BY index"));
    if (!rs.IsOpen())
        return;
    g->SetRows(g->FixedRows() + rs.RecordCount());
    int row = g->FixedRows();
    for (; !rs.EOF(); rs.MoveNext(), ++row) {
        LoadStep([&] { g->SetTextMatrix(row, 0, QString::number(runtime::CInt(rs.Value(3)) + 1)); });
        // The stored action; an entry without one shows the first (keep).
        LoadStep([&] {
            const QVariant clear = rs.Value(1);
            ShowStored(*g, row, 1, portsheet::CodedTextAt(row, 1, items, clear, 0), clear);
        });
        LoadStep([&] {
            const QVariant year = rs.Value(9);
            const QString y = IsNotSetByte(year) ? QStringLiteral("????") : QString::number(2000 + runtime::CInt(year));
            g->SetTextMatrix(row, 2, y + QLatin1Char('-') + Part(rs.Value(8)) + QLatin1Char('-') + Part(rs.Value(7)));
        });
        LoadStep([&] {
            g->SetTextMatrix(row, 3,
                             Part(rs.Value(6)) + QLatin1Char(':') + Part(rs.Value(5)) + QLatin1Char(':') + Part(rs.Value(4)));
        });
        LoadStep([&] {
            const QVariant event = rs.Value(10);
            g->SetTextMatrix(row, 4, EventText997(items, event));
        });
        LoadStep([&] {
            const QVariant number = rs.Value(11);
            g->SetTextMatrix(row, 5, IsNotSetByte(number) ? GetLangText(10000) : QString::number(runtime::CLng(number)));
        });
        for (int cell = 0; cell < 16; ++cell) {
            LoadStep([&] {
                QString text;
                for (int b = 0; b < 8; ++b) {
                    const QVariant v = rs.Value(12 + 8 * cell + b);
                    if (dao::IsNull(v)) {
                        text += QStringLiteral("0000");
                    } else {
                        const int byte = runtime::CInt(v) & 0xFF;
                        text += QLatin1Char('0') + QString::number(byte >> 4, 16).toUpper() + QLatin1Char('0') +
                                QString::number(byte & 15, 16).toUpper();
                    }
                }
                g->SetTextMatrix(row, 6 + cell, text);
            });
        }
    }
    rs.Close();
}

void Save997(qint16 index2, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 997 WHERE item = ") + QString::number(index2));
    if (!rs.IsOpen())
        return;
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (KeepsStoredValue(*g, r, 1))
            continue; // the action as stored
        const QString text = runtime::Trim(g->TextMatrix(r, 1));
        const qint16 code = GetItemCode(items, text);
        if (GetItemText(items, code) != text || code < 0 || code >= 10) {
            SaveFailure(GetLangText(2474).arg(runtime::Trim(g->TextMatrix(r, 0)), text));
            continue;
        }
        SaveStep([&] {
            rs.FindFirst(QStringLiteral("index = ") + QString::number(runtime::CLng(runtime::Val(g->TextMatrix(r, 0))) - 1));
            if (rs.NoMatch())
                return;
            rs.Edit();
            if (records::SetField(rs, 1, code))
                rs.Update();
            else
                rs.CancelUpdate();
        });
    }
    rs.Close();
}

} // namespace mmc900
