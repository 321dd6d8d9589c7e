// The station lists of a tenant: MMC 600 (six entries, two on models 17 and 18), 604 (the internal
// page zones, one column per zone) and 605 (the external page zones 5 to 8).
//
// Table 600: 0-5 the ports of entries 1-6 (32767: empty), 6 tenant_no, group3 (the key the sheet
//   reads on models 17 and 18; a row it adds carries both keys).
// Table 604: 0 tenant_no, 1 zone_no, 2-100 members 1-99 (ports, packed; 32767 after the last).
// Table 605: 0 tenant_no, 1 zone_no (5 to 8), 2-9 members 1-8 (packed).
#include "mmc/600/Mmc600Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/LangText.h"

using namespace groupcells;

namespace mmc600 {
namespace {

constexpr qint16 TextZoneWhere = 11456;  // zone %1
constexpr qint16 TextEntryWhere = 11457; // entry %1

bool TwoEntries()
{
    return SystemModel == 17 || SystemModel == 18;
}
bool SmallModel()
{
    return SystemModel > 16 && SystemModel < 30;
}

using portsheet::FieldOf;
using records::SetField;

bool FindZone(dao::Recordset &rs, int zone)
{
    bool found = false;
    ReadStep([&] { // a search that cannot be made is no zone without a record: counted
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        rs.FindFirst(QStringLiteral("zone_no = %1").arg(zone));
        found = !rs.NoMatch();
    });
    return found;
}

// Rows firstRow .. Rows - 1 of column c: members of the zone record (field r in row r), or empty.
void ShowZoneMembers(grid::FlexGrid &g, int c, int firstRow, dao::Recordset *zone, dao::Recordset &numbering, qint16 index1,
                     int lastField)
{
    for (int r = firstRow; r < g.Rows(); ++r) {
        Set(g, r, 0, QString::number(r - 1));
        if (!zone || r > lastField) {
            Set(g, r, c, QString());
            continue;
        }
        const QVariant stored = FieldOf(*zone, r);
        const QString text = StationIn(numbering, stored, index1, false);
        LoadStep([&] { ShowStored(g, r, c, text, stored); });
    }
}

void SaveZone(dao::Recordset &rs, grid::FlexGrid &g, int c, int zone, qint16 index1, int capacity, qint16 mmc)
{
    QList<Cell> cells;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        cells.append(Cell(r, c));
    const QString where = Where(mmc, TextZoneWhere, "zone %1", runtime::Trim(g.TextMatrix(1, c)));
    const Members members = PackMembers(g, cells, index1, capacity, where);
    if (!writes::EditOrAdd(rs, QStringLiteral("zone_no = %1").arg(zone), {{0, index1}, {1, zone}}, ColumnChangedSinceLoad(c)))
        return;
    const Members written = members.unchanged && rs.EditMode() == 2 ? Members{false, false, {}} : members;
    PutMembers(rs, 2, capacity, written);
    writes::Store(rs);
    ShowPackedWhenSaved(g, cells, written, index1);
}

} // namespace

// ---------------------------------------------------------------- 600

void Load600(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    LoadStep([&] { g->Clear(1); });
    int entries = 6;
    dao::Recordset row;
    if (TwoEntries()) {
        row = OpenSheetRows(QStringLiteral("SELECT * FROM 600 WHERE group3 = %1").arg(index1));
        LoadStep([&] { g->SetRows(3); });
        entries = 2;
    } else {
        row = OpenSheetRows(QStringLiteral("SELECT * FROM 600 WHERE tenant_no = %1").arg(index1));
    }
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    const bool has = records::HasRecord(row);
    for (int r = 1; r <= entries; ++r) {
        Set(*g, r, 0, QString::number(r));
        if (!has) {
            Set(*g, r, 1, QString());
            continue;
        }
        const QVariant stored = FieldOf(row, r - 1);
        const QString text = StationIn(numbering, stored, index1, false);
        LoadStep([&] { ShowStored(*g, r, 1, text, stored); });
    }
    if (TwoEntries()) {
        Set(*g, 1, 0, GetLangText(9222));
        Set(*g, 2, 0, GetLangText(8342));
    }
    LoadStep([&] { row.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save600(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    // Models 17 and 18 read the row by group3: that is the row written, so that it loads back.
    const QString key = TwoEntries() ? QStringLiteral("group3") : QStringLiteral("tenant_no");
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 600 WHERE %1 = %2").arg(key).arg(index1));
    if (!rs.IsOpen())
        return;
    if (!writes::EditOrAdd(rs, key + QStringLiteral(" = ") + QString::number(index1), {{6, index1}}, SheetChangedSinceLoad()))
        return;
    const bool adding = rs.EditMode() == 2;
    if (adding && TwoEntries())
        SaveStep([&] { rs.SetValue(QStringLiteral("group3"), index1); });
    for (int r = 1; r <= 6; ++r) {
        const SavingRow saving(r);
        if (r >= g->Rows()) {
            if (adding)
                SetField(rs, r - 1, QVariant(qint16(32767)));
            continue; // entries the sheet does not show keep their ports
        }
        const QString where = Where(600, TextEntryWhere, "entry %1", runtime::Trim(g->TextMatrix(r, 0)));
        SetField(rs, r - 1, PortValue(*g, r, 1, index1, where));
    }
    writes::Store(rs);
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 604

void Load604(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset zones = OpenSheetRows(QStringLiteral("SELECT * FROM 604 WHERE tenant_no = %1").arg(index1));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        if (SmallModel())
            Set(*g, 1, c, c == g->Cols() - 1 ? QStringLiteral("*") : QString::number(c));
        else
            Set(*g, 1, c, QString::number(c - 1));
        const bool found = FindZone(zones, c - 1);
        ShowZoneMembers(*g, c, g->FixedRows(), found ? &zones : nullptr, numbering, index1, 100);
    }
    LoadStep([&] { zones.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save604(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 604 WHERE tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return;
    // One zone per column; no SavingRow, so that no message names a row.
    for (int c = g->FixedCols(); c < g->Cols(); ++c)
        SaveZone(rs, *g, c, c - 1, index1, 99, 604);
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 605

void Load605(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset zones = OpenSheetRows(QStringLiteral("SELECT * FROM 605 WHERE tenant_no = %1").arg(index1));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    const bool any = records::HasRecord(zones);
    for (int c = 1; c <= 4 && c < g->Cols(); ++c) {
        const bool found = any && FindZone(zones, c + 4);
        ShowZoneMembers(*g, c, 2, found ? &zones : nullptr, numbering, index1, 9);
    }
    if (SmallModel()) {
        LoadStep([&] { g->SetRowHeightMin(0); });
        LoadStep([&] { g->SetRowHeight(0, 0); });
    }
    LoadStep([&] { zones.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save605(qint16 index1)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 605 WHERE tenant_no = %1").arg(index1));
    if (!rs.IsOpen())
        return;
    // One zone per column; no SavingRow, so that no message names a row.
    for (int c = 1; c <= 4 && c < g->Cols(); ++c) {
        const int zone = int(runtime::Val(g->TextMatrix(1, c)));
        SaveZone(rs, *g, c, zone, index1, 8, 605);
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc600
