// MMC 217, 221, 222, 223 and 224.
//
// Table 217, one record per port: 0 port_no, 1 the partner port (32767 or Null: none).
// Tables 221 and 223, one record per port: 0 port_no, 1 item code of the MMC (`type` in 221; 255 or
//   Null: code 0).
// Table 222, one record per listed port: 0 port_no, 1 the assigned port (32767 or Null: none). The
//   sheet lists, off line, the ports that table 221 marks with type 1 or 2; on line the ports of 222.
// Table 224, one record per tenant: 0 tenant_no, 1 a number counted from 0 (shown plus 1; 255 or
//   Null: none), 2 a port, 3 a port or 2000 (text 10001); 32767 or Null: none (text 10000 in column 2).
// Ports are shown and typed as their station numbers in the sheet's tenant.
#include "mmc/210/Mmc210Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace tenantcells;

namespace mmc210 {
namespace {

constexpr qint16 TextNone = 10000;
constexpr qint16 TextTone = 10001;
constexpr qint16 ToneValue = 2000;
constexpr qint16 TextBadNumber = 11808; // %1: a number from 1 to 255 ("%2")

bool IsCoded(qint16 mmc)
{
    return mmc == 221 || mmc == 223;
}

// The rows of sheet 222: each listed port with its number in the tenant.
void Rows222(grid::FlexGrid &g, qint16 index1)
{
    const std::optional<QList<QPair<int, QString>>> listed = Listed222(index1);
    if (!listed)
        return; // counted in the load
    const QList<QPair<int, QString>> &rows = *listed;
    g.Clear(1);
    g.SetRows(g.FixedRows() + int(rows.size()));
    int row = g.FixedRows();
    for (const auto &[port, number] : rows) {
        g.SetTextMatrix(row, 0, QString::number(port));
        g.SetTextMatrix(row, 1, number);
        ++row;
    }
}

QString Shown224Port2(const QVariant &stored, qint16 index1)
{
    if (IsNotSetWord(stored))
        return GetLangText(TextNone);
    if (runtime::CLng(stored) == ToneValue)
        return GetLangText(TextTone);
    return PortShown(stored, index1);
}

QString Shown224Number(const QVariant &stored)
{
    return IsNotSetByte(stored) ? QString() : QString::number(runtime::CLng(stored) + 1);
}

} // namespace

std::optional<QList<QPair<int, QString>>> Listed222(qint16 index1)
{
    // The source's ports (ascending) that have a number in the tenant.
    QList<QPair<int, QString>> rows;
    dao::Recordset source =
        OpenSheetRows(OnlineFlag == vbTrue ? QStringLiteral("SELECT * FROM 222 ORDER BY port_no")
                                           : QStringLiteral("SELECT * FROM 221 WHERE type = 1 or type = 2 ORDER BY port_no"));
    if (!source.IsOpen())
        return std::nullopt;
    for (; !source.EOF(); source.MoveNext()) {
        const QVariant port = source.Value(0);
        const QString number = PortShown(port, index1);
        if (!number.isEmpty())
            rows.append({int(runtime::CLng(port)), number});
    }
    source.Close();
    return rows;
}

void LoadPairs(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    const auto fill = [&](grid::FlexGrid &g, dao::Recordset *record, int row) {
        const QVariant stored = record ? record->Value(1) : QVariant();
        const QString shown = IsCoded(mmc) ? CodeShown(items, stored, 0) : PortShown(stored, index1);
        if (record)
            ShowStored(g, row, 2, shown, stored);
        else
            g.SetTextMatrix(row, 2, shown);
    };
    portsheet::LoadFrame frame{.tableRequired = true};
    if (mmc == 222)
        frame.layout = [index1](grid::FlexGrid &g) { Rows222(g, index1); };
    portsheet::LoadSheetRows(mmc, index1, fill, frame);
}

void SavePairs(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    // A cell left as it was keeps its stored value (sheet/dispatch/StoredCells.h); a changed one is
    // converted and checked.
    portsheet::SaveSheetRows(mmc, [&](grid::FlexGrid &g, dao::Recordset &record, int row) {
        SaveCell(record, 1, g, row, 2, [&] {
            const QString cell = g.TextMatrix(row, 2);
            if (IsCoded(mmc))
                records::SetField(record, 1, CodeToStore(items, cell, 0, RowWhere(mmc, g, row)));
            else
                records::SetField(record, 1, PortToStore(cell, index1, RowWhere(mmc, g, row)));
        });
    });
}

void Load224(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 224 WHERE tenant_no =%1").arg(index1));
    if (!rs.IsOpen())
        return;
    if (rs.EOF()) {
        for (int c = g->FixedCols(); c < g->Cols(); ++c)
            LoadStep([&] { g->SetTextMatrix(1, c, QString()); });
        LoadStep([&] { rs.Close(); });
        return;
    }
    LoadStep([&] { ShowStored(*g, 1, 0, Shown224Number(rs.Value(1)), rs.Value(1)); });
    LoadStep([&] { groupcells::ShowPortCell(*g, 1, 1, rs.Value(2), index1); });
    LoadStep([&] { ShowStored(*g, 1, 2, Shown224Port2(rs.Value(3), index1), rs.Value(3)); });
    LoadStep([&] { rs.Close(); });
}

void Save224(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || g->Rows() < 2 || g->Cols() < 3)
        return;
    RewriteRecord(
        224, QStringLiteral("tenant_no = %1").arg(index1),
        [&](const QVariantList &) {
            QMap<int, QVariant> set{{0, index1}};
            // Column 0: 1 to 255, stored less 1; empty: 255.
            const QString number = runtime::Trim(g->TextMatrix(1, 0));
            if (const auto stored = StoredValue(*g, 1, 0)) {
                set.insert(1, *stored);
            } else if (number.isEmpty()) {
                set.insert(1, 255);
            } else {
                bool ok = false;
                const int n = number.toInt(&ok);
                if (!ok || n < 1 || n > 255) {
                    QString text = GetLangTextOr(TextBadNumber, QStringLiteral("%1: the number must be 1 to 255 (\"%2\")."));
                    SaveFailure(text.arg(Where(224, runtime::Trim(g->TextMatrix(0, 0))), number));
                } else {
                    set.insert(1, n - 1);
                }
            }
            if (const auto port = groupcells::PortValue(*g, 1, 1, index1, Where(224, runtime::Trim(g->TextMatrix(0, 1)))))
                set.insert(2, *port);
            // Column 2: a station, text 10000 (none) or text 10001 (2000).
            const QString second = runtime::Trim(g->TextMatrix(1, 2));
            if (const auto stored = StoredValue(*g, 1, 2))
                set.insert(3, *stored);
            else if (second.isEmpty() || second == runtime::Trim(GetLangText(TextNone)))
                set.insert(3, 32767);
            else if (second == runtime::Trim(GetLangText(TextTone)))
                set.insert(3, ToneValue);
            else if (const auto port = PortToStore(second, index1, Where(224, runtime::Trim(g->TextMatrix(0, 2)))))
                set.insert(3, *port);
            return set;
        },
        1);
}

} // namespace mmc210
