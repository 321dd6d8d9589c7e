// MMC 407: a list of trunks. Table 407 holds one record per listed port (field 0 port_no), in its own
// order. The sheet shows one row per listed port that has a station number in tenant 1 or tenant 2
// (column 1 the number as stored, tenant 1's first), or that has no row in table 724 at all (column
// 1 empty), with column 2 reading item text 1 of MMC 407 ("listed"). Choosing item text 0 in a row
// takes its port off the list when the sheet is saved; nothing else is written. Listed ports that the
// sheet cannot show (a 724 row without a number in either tenant) stay listed.
//
// Each row remembers, behind its port cell, the position of its record in table order at the load, so
// that a save removes exactly the records of the rows taken off, whatever order the rows were sorted
// in; after an earlier Save the record is found by its port.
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

// The station number of a listed port as the sheet shows it; nothing when the port's 724 row has no
// number in either tenant (the row is not shown). A port without a 724 row shows an empty number.
std::optional<QString> ListedStation(dao::Recordset &numbering, const QVariant &port)
{
    if (dao::IsNull(port) || !numbering.IsOpen())
        return QString();
    numbering.FindFirst(QStringLiteral("port_no =") + QString::number(runtime::CLng(port)));
    if (numbering.NoMatch())
        return QString();
    for (int field : {2, 3}) {
        const QVariant number = numbering.Value(field);
        if (!dao::IsNull(number) && !runtime::Trim(number.toString()).isEmpty())
            return number.toString();
    }
    return std::nullopt;
}

} // namespace

void Load407()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTable(407);
    LoadStep([&] {
        SqlText = QStringLiteral("SELECT * FROM 724 ");
        SetSheetTableRs = SystemDb.OpenRecordset(SqlText, dao::Dynaset);
    });
    LoadStep([&] { g->Clear(1); });
    SetSheetIndex2 = qint16(g->FixedRows());
    LoadStep([&] { g->SetRows(g->FixedRows()); });
    if (table.IsOpen()) {
        const QString listed = GetItemText(SetSheetItemRs, ListedCode);
        int position = 0;
        for (; !table.EOF(); table.MoveNext(), ++position) {
            LoadStep([&] {
                const QVariant port = table.Value(0);
                const std::optional<QString> station = ListedStation(SetSheetTableRs, port);
                if (!station)
                    return;
                const int row = SetSheetIndex2;
                g->SetRows(row + 1);
                portsheet::ShowStored(*g, row, 0, runtime::CStr(port), position);
                g->SetTextMatrix(row, 1, *station);
                portsheet::ShowStored(*g, row, 2, listed, ListedCode);
                ++SetSheetIndex2;
            });
        }
    }
    LoadStep([&] { table.Close(); });
    LoadStep([&] { SetSheetTableRs.Close(); });
}

void Save407()
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset table = portsheet::OpenTableForSave(407);
    if (!table.IsOpen())
        return;
    const QString listed = runtime::Trim(GetItemText(SaveSheetItemRs, ListedCode));
    QHash<int, QString> takenOff;  // record position -> port
    QList<QString> added;
    for (SaveSheetRow = qint16(g->FixedRows()); SaveSheetRow < g->Rows(); ++SaveSheetRow) {
        const int row = SaveSheetRow;
        const bool keep = runtime::Trim(g->TextMatrix(row, 2)) == listed;
        const std::optional<QVariant> position = portsheet::StoredValue(*g, row, 0);
        if (position && !keep)
            takenOff.insert(position->toInt(), runtime::Trim(g->TextMatrix(row, 0)));
        else if (!position && keep)
            added << runtime::Trim(g->TextMatrix(row, 0));
    }
    // The records as they stand now: an earlier Save of the same sheet may have removed records, so a
    // remembered position finds its record only while the port there is still the row's port; else the
    // first record of that port not taken yet goes.
    struct Stored {
        QVariant mark;
        QString port;
        bool taken = false;
    };
    QList<Stored> records;
    SaveStep([&] {
        for (; !table.EOF(); table.MoveNext())
            records.append({table.Bookmark(), dao::IsNull(table.Value(0)) ? QString() : runtime::CStr(table.Value(0))});
    });
    QList<QString> unmatched;
    for (auto it = takenOff.constBegin(); it != takenOff.constEnd(); ++it) {
        if (it.key() < records.size() && !records[it.key()].taken && records[it.key()].port == it.value())
            records[it.key()].taken = true;
        else
            unmatched << it.value();
    }
    for (const QString &port : unmatched)
        for (Stored &r : records)
            if (!r.taken && r.port == port) {
                r.taken = true;
                break;
            }
    for (const Stored &r : records)
        if (r.taken)
            SaveStep([&] {
                table.SetBookmark(r.mark);
                table.Delete();
            });
    for (const QString &port : added)
        SaveStep([&] {
            table.AddNew();
            table.SetValue(0, runtime::Val(port));
            table.Update();
        });
    SaveStep([&] { table.Close(); });
}

} // namespace mmc400
