// MMC 407: a list of trunks. Table 407 holds one record per listed port (field 0 port_no), in its own
// order. The sheet shows one row per listed port that has a station number in tenant 1 or tenant 2
// (column 1 the number as stored, tenant 1's first), or that has no row in table 724 at all (column
// 1 empty), with column 2 reading item text 1 of MMC 407 ("listed"). Choosing item text 0 in a row
// takes its port off the list when the sheet is saved; nothing else is written. Listed ports that the
// sheet cannot show (a 724 row without a number in either tenant) stay listed.
//
// A Save keeps as many records of each shown port as the sheet has rows of it reading "listed" (a port
// may be listed twice), from the records the table holds at that moment, so that any number of Saves
// in any row order removes exactly the rows taken off.
#include "mmc/400/Mmc400Group.h"

#include "mmc/common/PortSheet.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

#include <QHash>

namespace mmc400 {
namespace {

constexpr qint16 ListedCode = 1;

// The station number of a listed port as the sheet shows it; nothing when the record holds no port
// or the port's 724 row has no number in either tenant (the row is not shown, and its record stays as
// it is). A port without a 724 row shows an empty number.
std::optional<QString> ListedStation(dao::Recordset &numbering, const QVariant &port)
{
    if (dao::IsNull(port))
        return std::nullopt;
    if (!numbering.IsOpen())
        return QString();
    numbering.FindFirst(QStringLiteral("port_no =") + QString::number(runtime::CLng(port)));
    if (numbering.NoMatch())
        return QString();
    for (int field : {2, 3}) {
        const QVariant number = numbering.Value(field);
        if (!IsBlankText(number))
            return number.toString();
    }
    return std::nullopt;
}

} // namespace

void Load407(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(407);
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    int next = g->FixedRows();
    LoadStep([&] { g->SetRows(g->FixedRows()); });
    if (table.IsOpen()) {
        const QString listed = GetItemText(items, ListedCode);
        for (; !table.EOF(); table.MoveNext()) {
            LoadStep([&] {
                const QVariant port = table.Value(0);
                const std::optional<QString> station = ListedStation(numbering, port);
                if (!station)
                    return;
                const int row = next;
                g->SetRows(row + 1);
                portsheet::ShowStored(*g, row, 0, runtime::CStr(port), port);
                g->SetTextMatrix(row, 1, *station);
                portsheet::ShowStored(*g, row, 2, listed, ListedCode);
                ++next;
            });
        }
    }
    LoadStep([&] { table.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save407(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = OpenSheetRows(407);
    if (!table.IsOpen())
        return;
    // How many times each port the sheet shows is to stay listed: once for each of its rows that reads
    // "listed". The records of a port no row shows stay as they are. (Not a writes:: style: a record holds
    // nothing but its port, so what a Save writes is how many records each port has.)
    const QString listed = runtime::Trim(GetItemText(items, ListedCode));
    QHash<QString, int> wanted;
    for (int row = g->FixedRows(); row < g->Rows(); ++row) {
        const SavingRow saving(row);
        const QString port = runtime::Trim(g->TextMatrix(row, 0));
        if (port.isEmpty())
            continue; // no port to list (a record without one stays as it is)
        int &count = wanted[port];
        if (runtime::Trim(g->TextMatrix(row, 2)) == listed)
            ++count;
    }
    // The records of each shown port as they stand now (an earlier Save of the same sheet may have
    // removed or added some): the surplus goes, from the last; what is missing is added.
    QHash<QString, QList<QVariant>> stored;
    SaveStep([&] {
        for (; !table.EOF(); table.MoveNext()) {
            const QVariant port = table.Value(0);
            if (!dao::IsNull(port) && wanted.contains(runtime::CStr(port)))
                stored[runtime::CStr(port)].append(table.Bookmark());
        }
    });
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const QList<QVariant> marks = stored.value(it.key());
        for (int i = int(marks.size()) - 1; i >= it.value(); --i)
            SaveStep([&] {
                table.SetBookmark(marks[i]);
                table.Delete();
            });
        for (int i = int(marks.size()); i < it.value(); ++i)
            SaveStep([&] {
                table.AddNew();
                table.SetValue(0, runtime::Val(it.key()));
                table.Update();
            });
    }
    SaveStep([&] { table.Close(); });
}

} // namespace mmc400
