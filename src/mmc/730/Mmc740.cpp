// MMC 740 to 749: a system flag (740), per-port options of a tenant (741), port references (743), a
// tenant's option row (744), one station (745), a coded choice (746) and a number (747) per tenant,
// and a number (748) or a choice (749) per port.
//
// Table 740: no row, or one row whose field 0 is 1; the row shows the item text of code 1.
// Table 741: 0 port_no, 1 tenant_no, 2 option (Null or 255: code 1). Table 743: 0 port_no, 1 and 2
// referenced ports (32767 none), 3 option; one row per port whatever the tenant. Table 744:
// 0 tenant_no, 1-6 options. Table 745: 0 the station's port. Tables 746 / 747: 0 tenant_no, 1 value.
// Tables 748 / 749: 0 port_no, 1 value.
#include "mmc/730/Mmc730Group.h"
#include "mmc/730/SheetSupport.h"

#include "mmc/common/PortSheet.h"
#include "mmc/common/TenantCells.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"

namespace mmc730 {
namespace {

// SetPortRows gets the copies m and t, so whatever it does with its arguments cannot reach the
// caller's values. The callers run this before portsheet::LoadPortRows, which fills rows that must
// already be in the grid.
void PortRows(qint16 mmc, qint16 tenant)
{
    LoadStep([&] {
        qint16 m = mmc, t = tenant;
        SetPortRows(m, t);
    });
}

// Rewrites the one record of `table` that `where` selects ("tenant_no = 1"; empty: the whole
// table) with the fields of `fields` (nothing written when they are what it holds). The sheet shows
// the first record only: a second one stays as stored.
void RewriteOne(qint16 table, const QString &where, const QMap<int, QVariant> &fields)
{
    // Once a step of the running save has failed, the table is not even opened; without a current
    // save context the write goes ahead.
    if (SaveContext *save = SaveContext::Current(); save && save->Failed())
        return;
    dao::Recordset rs = OpenSheetRows(table, where);
    // The key list is empty because `where` has already narrowed the recordset to the record
    // meant. Untaken::Keep is what spares a second record; Save740 calls RewriteByKey without it.
    if (rs.IsOpen())
        RewriteByKey(rs, {}, {Wanted{fields, {}}}, Untaken::Keep);
    SaveStep([&] { rs.Close(); });
}

} // namespace

QString Text747(const QVariant &stored)
{
    return IsNotSetByte(stored) ? QStringLiteral("80") : runtime::CStr(stored);
}

// The default code depends on the sheet: a Null option shows the text of code 1 on 741, but that
// of code 0 on 743 and 744.
QString CodeText740(qint16 mmc, dao::Recordset &items, const QVariant &stored)
{
    // This test has to come before CodedText, which would turn a Null into the text of the default
    // code. A stored 255 passes it and is left to CodedText.
    if (mmc == 749 && IsNotSetWord(stored)) // a 16-bit field: Null and 32767 are "not set"
        return QString();
    return portsheet::CodedText(items, stored, mmc == 741 ? 1 : 0);
}

// ---------------------------------------------------------------- 740

void Load740(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 740"));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        // Without a record the grid is cut down to its fixed rows, so a flag that is not set shows
        // as a sheet with no data row.
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetRows(g->FixedRows());
            return;
        }
        // A record sets the flag: the row shows, and keeps, the text of code 1 where the record holds
        // none; a record holding a code shows it, one outside the list (0 and 1) as its number.
        const QVariant v = rs.Value(0);
        // The stored value v goes along with the text, still Null where the text is that of code
        // 1, so the row can show a default without that default passing for the stored value.
        ShowStored(*g, 1, 0, portsheet::CodedText(items, dao::IsNull(v) ? QVariant(1) : v, 1, 0, portsheet::CodeRange{0, 1}), v);
    });
    LoadStep([&] { rs.Close(); });
}

void Save740(dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    // The row count is tested first, so RowChangedSinceLoad is not asked about a row 1 that a load
    // without a record has removed.
    if (!g || g->Rows() <= 1 || !RowChangedSinceLoad(1))
        return;
    // Both texts are trimmed, so padding alone does not clear the flag. Any text other than that
    // of code 1, an empty one included, counts as not set.
    const bool set = runtime::Trim(g->TextMatrix(1, 0)) == runtime::Trim(GetItemText(items, 1));
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 740"));
    // The flag is stored as the presence of a record: when set, one wanted record with 1 in field
    // 0; when not set, an empty list, which stands for a table without rows.
    if (rs.IsOpen())
        RewriteByKey(rs, {0}, set ? QList<Wanted>{Wanted{{{0, 1}}, {}}} : QList<Wanted>{});
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 741

void Load741(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 741 WHERE tenant_no =") + N(index1));
    PortRows(741, index1);
    // A port without a record gets the text of code 1 as plain text, the same text CodeText740
    // gives for a Null option. ShowStored is used only where there is a stored value to hand over.
    portsheet::LoadPortRows(*g, rs, [&](dao::Recordset *record, int r) {
        if (!record)
            g->SetTextMatrix(r, 2, GetItemText(items, 1));
        else
            ShowStored(*g, r, 2, CodeText740(741, items, record->Value(2)), record->Value(2));
    });
    LoadStep([&] { rs.Close(); });
}

void Save741(qint16 index1, dao::Recordset &items)
{
    SaveRows(QStringLiteral("SELECT * FROM 741 WHERE tenant_no =") + N(index1), {0, 1}, 2, 2,
             [&](grid::FlexGrid &g, int r, int, Wanted &w) {
                 // Fields 0 and 1 are the key SaveRows is given. The port is read from column 0,
                 // while the tenant comes from the argument and must be the one the query selects.
                 w.fields = {{0, int(runtime::Val(g.TextMatrix(r, 0)))}, {1, index1}};
                 // A cell that yields no value leaves field 2 out, yet the row still counts as
                 // wanted, so its record is not treated as one the sheet no longer has.
                 if (auto v = CellValue(g, r, 2, Code(items, 0, 1, ColumnName(g, 2))))
                     w.fields.insert(2, *v);
                 return true;
             });
}

// ---------------------------------------------------------------- 743

void Load743(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    // The records carry no tenant, so the whole table is read; index1 only decides which port rows
    // are listed and how referenced ports are shown as stations.
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 743"));
    PortRows(743, index1);
    const int last = g->Cols() - 1;
    portsheet::LoadPortRows(*g, rs, [&](dao::Recordset *record, int r) {
        for (int c = g->FixedCols(); c <= last; ++c) {
            if (!record) {
                g->SetTextMatrix(r, c, c == last ? GetItemText(items, 0) : QString());
                continue;
            }
            // Grid column c shows field c - 1: the option in field 3 belongs in column 4, which
            // must be the last column. Save743 uses the same shift, so the two have to change
            // together.
            const QVariant v = record->Value(c - 1);
            if (c == last)
                ShowStored(*g, r, c, CodeText740(743, items, v), v);
            else
                ShowStored(*g, r, c, IsNotSetNumber(v) ? QString() : portsheet::StationOfPort(v, index1), v);
        }
    });
    LoadStep([&] { rs.Close(); });
}

void Save743(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    // If the whole data area still holds its stored values, the save ends before the table is
    // opened.
    if (!g || KeepsStoredValues(*g, {g->FixedRows(), g->Rows() - 1, g->FixedCols(), g->Cols() - 1}))
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 743"));
    if (!rs.IsOpen())
        return;
    const int last = g->Cols() - 1;
    portsheet::SavePortRows(*g, rs, g->FixedRows(), [&](dao::Recordset &record, int r) {
        for (int c = g->FixedCols(); c <= last; ++c) {
            // The option in the last column is converted through the item texts; the columns
            // before it hold station numbers, which SavePortCell handles with the same tenant that
            // Load743 used to show them.
            if (c == last)
                SaveConverted(record, c - 1, *g, r, c, Code(items, 0, 0, ColumnName(*g, c)));
            else
                portsheet::SavePortCell(record, *g, r, c, c - 1, index1);
        }
    });
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 744

void Load744(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 744 WHERE tenant_no = ") + N(index1));
    LoadStep([&] { g->Clear(1); });
    const bool found = rs.IsOpen() && !rs.EOF();
    const int r = g->FixedRows();
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        LoadStep([&] {
            // Column c shows field c + 1, since field 0 holds the tenant: column 0 shows field 1
            // and column 5 shows field 6. Save744 writes back with the same shift.
            if (found)
                ShowStored(*g, r, c, CodeText740(744, items, rs.Value(c + 1)), rs.Value(c + 1));
            else
                g->SetTextMatrix(r, c, GetItemText(items, 0));
        });
    }
    LoadStep([&] { rs.Close(); });
}

void Save744(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g || g->Rows() <= g->FixedRows())
        return;
    const int r = g->FixedRows();
    if (!RowChangedSinceLoad(r))
        return;
    // The tenant is among the fields as well as in the filter, so a record written for a tenant
    // that had none carries its number.
    QMap<int, QVariant> fields{{0, index1}};
    // Each cell is converted on its own; one that yields no value is left out of the map, and the
    // remaining fields are still written.
    for (int c = g->FixedCols(); c < g->Cols(); ++c)
        if (auto v = CellValue(*g, r, c, Code(items, 0, 0, ColumnName(*g, c))))
            fields.insert(c + 1, *v);
    RewriteOne(744, QStringLiteral("tenant_no = ") + N(index1), fields);
}

// ---------------------------------------------------------------- 745, 746, 747

void Load745()
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 745"));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetTextMatrix(1, 0, QString());
            return;
        }
        const QVariant port = rs.Value(0);
        // The station is looked up with tenant 0, and Save745 resolves the typed number with
        // tenant 0 too; with different tenants a number shown here might not lead back to the same
        // port.
        ShowStored(*g, 1, 0, IsNotSetWord(port) ? QString() : runtime::Trim(portsheet::StationOfPort(port, 0)), port);
    });
    LoadStep([&] { rs.Close(); });
}

void Save745()
{
    grid::FlexGrid *g = Grid();
    if (!g || g->Rows() <= 1 || !RowChangedSinceLoad(1))
        return;
    const QString where = ColumnName(*g, 0);
    // An empty cell becomes 32767, which Load745 shows as empty again. A known number becomes its
    // port. Any other text is reported through RefuseStation and yields no value, so the table is
    // left untouched.
    const auto value = CellValue(*g, 1, 0, [&](const QString &t) -> std::optional<QVariant> {
        if (t.isEmpty())
            return QVariant(32767);
        if (const auto row = PortOfNumber(t, 0))
            return QVariant(row->port);
        RefuseStation(t, 0, where);
        return std::nullopt;
    });
    // The empty filter selects the whole table, as 745 holds one station for the system and has no
    // tenant field.
    if (value)
        RewriteOne(745, QString(), {{0, *value}});
}

// `found` is needed beside `stored`: a missing record shows the text of code 0, whereas a record
// holding Null shows an empty cell, and the value alone could not tell them apart.
QString Text746(dao::Recordset &items, bool found, const QVariant &stored)
{
    // A tenant without a row shows the text of code 0, so that its value can be set.
    if (!found)
        return GetItemText(items, 0);
    if (IsNotSetWord(stored)) // a 16-bit field: Null and 32767 are "not set"
        return QString();
    return portsheet::CodedText(items, stored, 0);
}

void Load746(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 746 WHERE tenant_no = ") + N(index1));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF())
            g->SetTextMatrix(1, 0, Text746(items, false, QVariant()));
        else
            ShowStored(*g, 1, 0, Text746(items, true, rs.Value(1)), rs.Value(1));
    });
    LoadStep([&] { rs.Close(); });
}

void Save746(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g || g->Rows() <= 1 || !RowChangedSinceLoad(1))
        return;
    // A refused text gives no value and therefore no write, so a tenant without a record does not
    // get one from a failed entry.
    if (auto v = CellValue(*g, 1, 0, Code(items, 0, 0, ColumnName(*g, 0))))
        RewriteOne(746, QStringLiteral("tenant_no = ") + N(index1), {{0, index1}, {1, *v}});
}

void Load747(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM 747 WHERE tenant_no = ") + N(index1));
    LoadStep([&] { g->Clear(1); });
    LoadStep([&] {
        if (!rs.IsOpen() || rs.EOF()) {
            g->SetTextMatrix(1, 0, Text747(QVariant()));
            return;
        }
        const QVariant v = rs.Value(1);
        // The raw value goes along with the text: a stored value that is not set appears as 80,
        // but 80 is not thereby taken as what the record holds.
        ShowStored(*g, 1, 0, Text747(v), v);
    });
    LoadStep([&] { rs.Close(); });
}

void Save747(qint16 index1)
{
    grid::FlexGrid *g = Grid();
    if (!g || g->Rows() <= 1 || !RowChangedSinceLoad(1))
        return;
    // The number is stored as shown, without the shift by one that 735 and 736 use: 20 in the cell
    // is 20 in field 1.
    if (auto v = CellValue(*g, 1, 0, Number(0, 0, 254, 99, ColumnName(*g, 0))))
        RewriteOne(747, QStringLiteral("tenant_no = ") + N(index1), {{0, index1}, {1, *v}});
}

// ---------------------------------------------------------------- 748, 749

void Load748(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g)
        return;
    dao::Recordset rs;
    // The sheet number is also the table name. The records have no tenant field, so all are read
    // and the tenant only limits the port rows.
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + N(mmc));
    PortRows(mmc, index1);
    portsheet::LoadPortRows(*g, rs, [&](dao::Recordset *record, int r) {
        if (mmc == 748) {
            if (!record)
                g->SetTextMatrix(r, 2, QString());
            else
                ShowStored(*g, r, 2, IsNotSetByte(record->Value(1)) ? QString() : runtime::CStr(record->Value(1)),
                           record->Value(1));
        } else if (!record) {
            g->SetTextMatrix(r, 2, GetItemText(items, 0));
        } else {
            // The sheet number is fixed at 749 here because CodeText740 applies its 16-bit "not
            // set" test to that number alone.
            ShowStored(*g, r, 2, CodeText740(749, items, record->Value(1)), record->Value(1));
        }
    });
    LoadStep([&] { rs.Close(); });
}

void Save748(qint16 mmc, dao::Recordset &items)
{
    grid::FlexGrid *g = Grid();
    if (!g || KeepsStoredValues(*g, {g->FixedRows(), g->Rows() - 1, 2, 2}))
        return;
    dao::Recordset rs;
    rs = OpenSheetRows(QStringLiteral("SELECT * FROM ") + N(mmc));
    if (!rs.IsOpen())
        return;
    const QString where = ColumnName(*g, 2);
    // The converter is built once for all rows: 748 takes a number from 0 to 254 stored as typed,
    // 749 an item text turned into its code. Both end up in field 1.
    const Converter convert = mmc == 748 ? Number(0, 0, 254, 255, where) : Code(items, 0, 0, where);
    portsheet::SavePortRows(*g, rs, g->FixedRows(),
                            [&](dao::Recordset &record, int r) { SaveConverted(record, 1, *g, r, 2, convert); });
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc730
