// MMC 125: settings of the ports that head the records of table 303 and have a station number in
// the sheet's tenant (table 724), each port listed once, in port order.
//
// Table 125, one record per port:
//   0 port_no  the port
//   1          item code of MMC 125 (codes from 0); Null or 255: code 0; emptied: 0
//   2          item code of MMC 125 less 20 (codes from 20); Null or 255: code 20; emptied: 0
//   3, 4       texts of up to 16 bytes; Null or blank: empty; emptied: Null
// Tables 303 and 724 are read, never written; a file without table 303 lists no ports.
#include "mmc/110/Mmc110Group.h"

#include "mmc/110/SheetColumns.h"
#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QSet>

namespace mmc110 {
namespace {

constexpr int TextBytes = 16;

} // namespace

SheetMap Columns125(dao::Recordset &items)
{
    SheetMap columns{125, {}};
    for (int k = 0; k <= 1; ++k) {
        Cell c = CodedColumn(125, 2 + k, 1 + k, qint16(20 * k));
        c.shown = fieldcells::Fill::Text(GetItemText(items, c.base));
        c.empty = fieldcells::Fill::Value(0);
        columns.cells << c;
    }
    for (int k = 0; k <= 1; ++k)
        columns.cells << fieldcells::TextCell(4 + k, 3 + k, TextBytes);
    return columns;
}

QList<QPair<qint32, QString>> Ports125(qint16 tenantIndex)
{
    QList<QPair<qint32, QString>> ports;
    dao::Recordset heads;
    heads = OpenSheetRows(QStringLiteral("SELECT * FROM 303 ORDER BY port_no"));
    dao::Recordset numbers = OpenSheetRows(724);
    QSet<qint32> seen;
    LoadStep([&] {
        if (!heads.IsOpen())
            return;
        for (; !heads.EOF(); heads.MoveNext()) {
            const QVariant port = heads.Value(0);
            if (dao::IsNull(port) || seen.contains(runtime::CLng(port)))
                continue;
            QString station;
            LoadStep([&] {
                numbers.FindFirst(QStringLiteral("port_no = ") + dao::SqlNumber(runtime::CLng(port)));
                if (!numbers.NoMatch())
                    station = StoredText(numbers.Value(2 + tenantIndex));
            });
            if (station.isEmpty())
                continue;
            seen.insert(runtime::CLng(port));
            ports.append({runtime::CLng(port), station});
        }
    });
    LoadStep([&] { heads.Close(); });
    LoadStep([&] { numbers.Close(); });
    return ports;
}

void Load125(qint16, qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(125);
    // The listed ports with their station numbers, each port once.
    const QList<QPair<qint32, QString>> ports = Ports125(index1);
    LoadStep([&] { grid->SetRows(grid->FixedRows() + int(ports.size())); });
    for (int i = 0; i < ports.size(); ++i) {
        const int row = grid->FixedRows() + i;
        LoadStep([&] {
            grid->SetTextMatrix(row, 0, QString::number(ports[i].first));
            grid->SetTextMatrix(row, 1, ports[i].second);
        });
    }
    LoadColumns(*grid, table, items, Columns125(items));
    LoadStep([&] { table.Close(); });
}

void Save125(qint16, qint16, dao::Recordset &items)
{
    grid::FlexGrid *grid = portsheet::SheetGrid();
    if (!grid)
        return;
    dao::Recordset table = OpenSheetRows(125);
    SaveColumns(*grid, table, items, Columns125(items));
    SaveStep([&] {
        if (table.IsOpen())
            table.Close();
    });
}

} // namespace mmc110
