// The group sheets that grow by columns: MMC 601 (station groups), 6011 (the station groups of
// models 17 and 18), 603 and 6031 (the groups of device 103), and the one-column sheet 6000 (group 0).
//
// A group has its own numbering row in table 724 (device 102 for 601 and 6011, 103 for 603 and 6031)
// at a base port + the group number; a group is shown when that row carries a number in the tenant.
// Row 0 of a column is the group number, row 1 the group's own number, the settings follow and the
// members come last. Saving updates or adds the record of every shown group and leaves the records of
// groups the sheet does not show as they are.
//
// Table 601: 0 tenant_no, 1 grp_no, 2 type (item code), 3 second option (item code - 10), 4 and 5
//   numbers, 6 the station reference (port), 7-54 members 1-48 (packed), 55 name (11 bytes), 56 a
//   number, 57-59 options (item code - 20), 60 not shown.
// Table 6011: 0 tenant_no, 1 grp_no, 2 type, 3 option (- 10), 4, 5 numbers, 6 station reference,
//   7-14 members 1-8 (each in its own row), 15 name.
// Table 603: 0 tenant_no, 1 group_no, 2-100 members 1-99 (packed), 101 the group's code, 102 kept.
// Table 6031: 0 tenant_no, 1 group_no, 2-5 members 1-4 (packed), 6 the group's code.
// Table 6000: 0-2 zero (tenant_no, grp_no, one more), 3 code, 4 and 5 numbers, 6-22 members 1-17.
#include "mmc/600/Mmc600Group.h"

#include "mmc/common/GroupCells.h"
#include "mmc/common/PortSheet.h"
#include "mmc/common/RecordRewrite.h"
#include "mmc/common/TenantCells.h"
#include "mmc/common/WriteStyles.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/Convert.h"
#include "sheet/dispatch/SetSheet.h"
#include "sheet/dispatch/SheetGroups.h"
#include "sheet/dispatch/StoredCells.h"
#include "shell/common/Globals.h"
#include "shell/common/ItemText.h"
#include "shell/common/LangText.h"

using namespace groupcells;

namespace mmc600 {
namespace {

constexpr qint16 TextMember = 8004;

QString Station(const QVariant &value, bool trimmed = false)
{
    if (dao::IsNull(value))
        return QString();
    const QString text = runtime::CStr(value);
    return trimmed ? runtime::Trim(text) : text;
}

bool HasStation(const QVariant &value)
{
    return !runtime::Trim(Station(value)).isEmpty();
}

void Captions(grid::FlexGrid &g, int firstRow, int firstNumber)
{
    const QString member = GetLangText(TextMember);
    for (int row = firstRow; row < g.Rows(); ++row)
        Set(g, row, 0, member + QString::number(row - firstRow + firstNumber));
}

// The numbering rows of the groups (device 102 or 103), in the order the query returns them.
struct GroupPort {
    qint32 port = 0;
    QVariant station;
};
QList<GroupPort> GroupPorts(int device, qint16 index1)
{
    QList<GroupPort> ports;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 724 WHERE device = %1").arg(device));
    ReadStep([&] { // a row that cannot be read fails the load, never leaves a group unshown
        for (; rs.IsOpen() && !rs.EOF(); rs.MoveNext())
            ports.append(GroupPort{runtime::CLng(rs.Value(0)), rs.Value(index1 + 2)});
    });
    LoadStep([&] { rs.Close(); });
    return ports;
}

bool FindGroup(dao::Recordset &rs, const QString &keyField, qint16 group)
{
    bool found = false;
    ReadStep([&] { // a search that cannot be made is no group without a record: counted
        if (!rs.IsOpen() || rs.RecordCount() == 0)
            return;
        rs.MoveFirst();
        rs.FindFirst(keyField + QStringLiteral(" = ") + QString::number(group));
        found = !rs.NoMatch();
    });
    return found;
}

using portsheet::FieldOf;
using records::SetField;

// A coded cell of a stored record: the item text of value + offset among the codes the cell's list
// offers (another code as its number), or `whenEmpty` for Null / 255.
void ShowCode(grid::FlexGrid &g, int row, int col, dao::Recordset &items, const QVariant &stored, qint16 offset,
              const QString &whenEmpty)
{
    const QString text = IsNotSetByte(stored) ? whenEmpty : portsheet::CodedTextAt(row, col, items, stored, 0, offset);
    LoadStep([&] { ShowStored(g, row, col, text, stored); });
}

// A number cell of a stored record: the value, or `whenEmpty` when it is not set (Null or 255).
void ShowNumber(grid::FlexGrid &g, int row, int col, const QVariant &stored, const QString &whenEmpty)
{
    LoadStep([&] { ShowStored(g, row, col, IsNotSetByte(stored) ? whenEmpty : runtime::CStr(stored), stored); });
}

void ShowPort(grid::FlexGrid &g, int row, int col, dao::Recordset &numbering, const QVariant &stored, qint16 tenant, bool trimmed)
{
    const QString text = StationIn(numbering, stored, tenant, trimmed);
    LoadStep([&] { ShowStored(g, row, col, text, stored); });
}

void CenterColumns(grid::FlexGrid &g, int from, int width)
{
    for (int c = from; c < g.Cols(); ++c) {
        LoadStep([&] { g.SetColAlignment(c, grid::AlignCenterCenter); });
        LoadStep([&] { g.SetColWidth(c, width); });
    }
}

void HideRow(grid::FlexGrid &g, int row)
{
    LoadStep([&] { g.SetRowHeight(row, 0); });
}

QList<Cell> ColumnCells(int col, int firstRow, int lastRow)
{
    QList<Cell> cells;
    for (int r = firstRow; r <= lastRow; ++r)
        cells.append(Cell(r, col));
    return cells;
}

// ---------------------------------------------------------------- 601

// The group whose type shows item text 4 when none is stored.
int DefaultType4Group()
{
    const int m = SystemModel;
    if (Between(m, 1, 4) || Between(m, 30, 33))
        return 29;
    if (Between(m, 5, 8) || Between(m, 34, 37))
        return 49;
    if (Between(m, 9, 16))
        return 19;
    return 9;
}

bool Option9()
{
    return ActiveVersion >= 106;
}
bool Option10()
{
    return ActiveVersion >= 122 && SystemModel <= 16;
}
// The field of row 11: 59 on models 1-16, 58 on models 30-37 (from version 2.06); 0 for none.
int Option11Field()
{
    if (ActiveVersion < 206)
        return 0;
    if (SystemModel <= 16)
        return 59;
    if (SystemModel >= 30)
        return 58;
    return 0;
}

void New601Column(grid::FlexGrid &g, int c, qint16 group, const QVariant &station, dao::Recordset &items,
                  dao::Recordset &defaults)
{
    Set(g, 0, c, QString::number(group));
    Set(g, 1, c, Station(station));
    Set(g, 2, c, QString());
    for (int r = 3; r <= 6; ++r)
        Set(g, r, c, Unset601(r, group, items, defaults));
    Set(g, 7, c, QString());
    Set(g, 8, c, QStringLiteral("0"));
    for (int r = 9; r <= 11; ++r)
        Set(g, r, c, GetItemText(items, 20));
    for (int r = 32; r < g.Rows(); ++r)
        Set(g, r, c, QString());
}

void Stored601Column(grid::FlexGrid &g, int c, qint16 group, const QVariant &station, dao::Recordset &rs,
                     dao::Recordset &numbering, qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    Set(g, 0, c, QString::number(group));
    Set(g, 1, c, Station(station));
    const QVariant name = FieldOf(rs, 55);
    LoadStep([&] { portsheet::ShowText(g, 2, c, name); });
    const auto unset = [&](int row) { return Unset601(row, group, items, defaults); };
    ShowCode(g, 3, c, items, FieldOf(rs, 2), 0, unset(3));
    // Group 0 whose option is not set shows what a new group 0 shows (item text 8 stands for a code
    // that the field cannot hold, and no choice of the cell offers it).
    ShowCode(g, 4, c, items, FieldOf(rs, 3), 10, unset(4));
    ShowNumber(g, 5, c, FieldOf(rs, 4), unset(5));
    ShowNumber(g, 6, c, FieldOf(rs, 5), unset(6));
    ShowPort(g, 7, c, numbering, FieldOf(rs, 6), index1, false);
    ShowNumber(g, 8, c, FieldOf(rs, 56), QStringLiteral("0"));
    const QString option20 = GetItemText(items, 20);
    if (Option9())
        ShowCode(g, 9, c, items, FieldOf(rs, 57), 20, option20);
    if (Option10())
        ShowCode(g, 10, c, items, FieldOf(rs, 58), 20, option20);
    if (const int f = Option11Field())
        ShowCode(g, 11, c, items, FieldOf(rs, f), 20, option20);
    for (int r = 32; r < g.Rows() && r - 31 <= 48; ++r)
        ShowPort(g, r, c, numbering, FieldOf(rs, r - 31 + 6), index1, false);
}

void Visibility601(grid::FlexGrid &g)
{
    LoadStep([&] { g.SetRowHeightMin(0); });
    const int m = SystemModel;
    if (Between(m, 17, 29)) {
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            const QString header = runtime::Trim(g.TextMatrix(0, c));
            if (!header.isEmpty() && !Shows601Group(qint16(runtime::Val(header)))) {
                LoadStep([&] { g.SetColWidth(c, 0); });
                break;
            }
        }
        for (int r = 48; r < g.Rows(); ++r)
            HideRow(g, r);
    } else if (Between(m, 1, 4) || Between(m, 9, 16) || Between(m, 30, 33)) {
        for (int r = 64; r < g.Rows(); ++r)
            HideRow(g, r);
    }
    const QList<SettingRow601> shown = SettingRows601();
    for (int r = 8; r <= 31 && r < g.Rows(); ++r)
        if (std::none_of(shown.begin(), shown.end(), [&](const SettingRow601 &s) { return s.row == r; }))
            HideRow(g, r);
}

} // namespace

bool Shows601Group(qint16 group)
{
    return group != 0 || !Between(SystemModel, 17, 29);
}

QString Unset601(int row, qint16 group, dao::Recordset &items, dao::Recordset &defaults)
{
    if (row == 3 && group == DefaultType4Group())
        return GetItemText(items, 4);
    if (row == 4 && group == 0)
        return GetItemText(items, Group0LogOutItem601);
    return GetDefaultText(defaults, qint16(row), 1, 1, 0);
}

QList<SettingRow601> SettingRows601()
{
    const int m = SystemModel;
    // The rows from k on are not offered.
    int k = 9;
    if (Option9())
        k = 10;
    if (Option10())
        k = 11;
    if (ActiveVersion >= 206 && (m <= 16 || m >= 30))
        k = 12;
    QList<SettingRow601> rows;
    if (!(ActiveVersion >= 210 && Between(m, 9, 16)))
        rows.append({8, 56});
    if (k > 9)
        rows.append({9, 57});
    if (k > 10 && !(ActiveVersion >= 206 && m >= 30))
        rows.append({10, 58});
    if (k > 11)
        rows.append({11, Option11Field()});
    return rows;
}

void Load601(qint16 index1, dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset groups = OpenSheetRows(QStringLiteral("SELECT * FROM 601 WHERE tenant_no =%1").arg(index1));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    Captions(*g, 32, 1);
    const QList<GroupPort> ports = GroupPorts(102, index1);
    const qint16 base = GroupPortBase();
    int next = g->FixedCols();
    LoadStep([&] { g->SetCols(g->FixedCols() + ports.size()); });
    for (const GroupPort &port : ports) {
        const std::optional<qint16> group = GroupOfPort(port.port, base);
        if (!HasStation(port.station) || !group)
            continue; // no number in the tenant, or not a port of the group range
        const int c = next;
        if (FindGroup(groups, QStringLiteral("grp_no"), *group))
            Stored601Column(*g, c, *group, port.station, groups, numbering, index1, items, defaults);
        else
            New601Column(*g, c, *group, port.station, items, defaults);
        ++next;
    }
    LoadStep([&] { g->SetCols(next); });
    CenterColumns(*g, 1, 1600);
    Visibility601(*g);
    LoadStep([&] { groups.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save601(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 601 WHERE tenant_no =%1").arg(index1));
    if (!rs.IsOpen())
        return;
    // One group per column; no SavingRow, so that no message names a row.
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const QString header = runtime::Trim(g->TextMatrix(0, c));
        if (header.isEmpty())
            continue;
        const qint16 group = qint16(runtime::Val(header));
        if (Between(SystemModel, 17, 29) && group == 0)
            continue; // group 0 is never stored on these models
        const QString where = GroupWhere(601, header);
        if (!writes::EditOrAdd(rs, QStringLiteral("grp_no = %1").arg(group), {{0, index1}, {1, group}},
                               ColumnChangedSinceLoad(c)))
            continue;
        SetField(rs, 55, TextValue(*g, 2, c, 11));
        SetField(rs, 2, CodeValue(items, *g, 3, c, 0, 0, where));
        SetField(rs, 3, CodeValue(items, *g, 4, c, 10, 0, where));
        SetField(rs, 4, NumberValue(*g, 5, c, 0));
        SetField(rs, 5, NumberValue(*g, 6, c, 35));
        SetField(rs, 6, PortValue(*g, 7, c, index1, where));
        SetField(rs, 56, NumberValue(*g, 8, c, 0));
        const QList<Cell> memberCells = ColumnCells(c, 32, g->Rows() - 1);
        const Members members = PackMembers(*g, memberCells, index1, 48, where);
        PutMembers(rs, 7, 48, members);
        ShowPackedWhenSaved(*g, memberCells, members, index1);
        if (Option9())
            SetField(rs, 57, CodeValue(items, *g, 9, c, 20, 0, where));
        if (Option10())
            SetField(rs, 58, CodeValue(items, *g, 10, c, 20, 0, where));
        if (const int f = Option11Field())
            SetField(rs, f, CodeValue(items, *g, 11, c, 20, 0, where));
        writes::Store(rs);
    }
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 6011

void Load6011(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset groups = OpenSheetRows(QStringLiteral("SELECT * FROM 6011 WHERE tenant_no =%1").arg(index1));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    Captions(*g, 8, 1);
    const QList<GroupPort> ports = GroupPorts(102, index1);
    LoadStep([&] { g->SetCols(g->FixedCols() + ports.size()); });
    CenterColumns(*g, g->FixedCols(), 1600);
    int next = g->FixedCols();
    for (const GroupPort &port : ports) {
        const std::optional<qint16> group = GroupOfPort(port.port, 32);
        if (!HasStation(port.station) || !group)
            continue;
        const int c = next++;
        const qint16 gr = *group;
        Set(*g, 0, c, QString::number(gr));
        Set(*g, 1, c, Station(port.station));
        const QString typeWhenEmpty = GetItemText(items, gr == 3 ? 4 : 0);
        if (!FindGroup(groups, QStringLiteral("grp_no"), gr)) {
            Set(*g, 2, c, QString());
            Set(*g, 3, c, typeWhenEmpty);
            Set(*g, 4, c, GetItemText(items, 10));
            Set(*g, 5, c, QStringLiteral("0"));
            Set(*g, 6, c, QStringLiteral("35"));
            for (int r = 7; r < g->Rows(); ++r)
                Set(*g, r, c, QString());
            continue;
        }
        const QVariant name = FieldOf(groups, 15);
        LoadStep([&] { portsheet::ShowText(*g, 2, c, name); });
        ShowCode(*g, 3, c, items, FieldOf(groups, 2), 0, typeWhenEmpty);
        ShowCode(*g, 4, c, items, FieldOf(groups, 3), 10, GetItemText(items, 10));
        ShowNumber(*g, 5, c, FieldOf(groups, 4), QStringLiteral("0"));
        ShowNumber(*g, 6, c, FieldOf(groups, 5), QStringLiteral("35"));
        for (int r = 7; r < g->Rows() && r - 1 <= 14; ++r)
            ShowPort(*g, r, c, numbering, FieldOf(groups, r - 1), index1, false);
    }
    LoadStep([&] { g->SetRowHeightMin(0); });
    HideRow(*g, 0);
    LoadStep([&] { groups.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save6011(qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 6011 WHERE tenant_no =%1").arg(index1));
    if (!rs.IsOpen())
        return;
    // One group per column; no SavingRow, so that no message names a row.
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const QString header = runtime::Trim(g->TextMatrix(0, c));
        if (header.isEmpty())
            continue; // a column the load left empty
        const qint16 group = qint16(runtime::Val(header));
        const QString where = GroupWhere(6011, runtime::Trim(g->TextMatrix(1, c)));
        if (!writes::EditOrAdd(rs, QStringLiteral("grp_no = %1").arg(group), {{0, index1}, {1, group}},
                               ColumnChangedSinceLoad(c)))
            continue;
        SetField(rs, 15, TextValue(*g, 2, c, 11));
        SetField(rs, 2, CodeValue(items, *g, 3, c, 0, 0, where));
        SetField(rs, 3, CodeValue(items, *g, 4, c, 10, 0, where));
        SetField(rs, 4, NumberValue(*g, 5, c, 0));
        SetField(rs, 5, NumberValue(*g, 6, c, 35));
        for (int r = 7; r < g->Rows() && r - 1 <= 14; ++r)
            SetField(rs, r - 1, PortValue(*g, r, c, index1, where));
        writes::Store(rs);
    }
    SaveStep([&] { rs.Close(); });
}

// ---------------------------------------------------------------- 603 and 6031

namespace {

struct MemberGroupSheet {
    qint16 mmc;
    std::optional<qint16> base;
    int codeField;         // the group's code
    int memberCount;       // member fields from field 2
    bool keepEmptyColumns; // 6031: a column per numbering row, the unused ones left empty at the right
};

MemberGroupSheet SheetOf(qint16 mmc)
{
    if (mmc == 603)
        return {603, Mmc603PortBase(), 101, 99, false};
    return {6031, qint16(48), 6, 4, true};
}

// A column that shows no group (6031 keeps one for every numbering row, also for a group without a
// number in the tenant) has no record to take what the user put into it: the first such cell is
// refused, never dropped without a word.
void RefuseColumnWithoutGroup(const grid::FlexGrid &g, qint16 mmc, int col)
{
    constexpr qint16 TextNoGroupInColumn = 11466; // %1, column %2, %3: no group is shown in this column, ...
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString text = runtime::Trim(g.TextMatrix(r, col));
        if (text.isEmpty() || !CellChanged(g, r, col))
            continue;
        Refuse(TextNoGroupInColumn,
               "%1, column %2, %3: no group is shown in this column, so \"%4\" cannot be stored. A group has a "
               "column once it has a number in the tenant (MMC 724). Clear the cell.",
               {tenantcells::Where(mmc), QString::number(col - g.FixedCols() + 1), runtime::Trim(g.TextMatrix(r, 0)), text});
        return;
    }
}

void LoadMemberGroups(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const MemberGroupSheet sheet = SheetOf(mmc);
    dao::Recordset groups = OpenSheetRows(QStringLiteral("SELECT * FROM %1 WHERE tenant_no =%2").arg(mmc).arg(index1));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724 "));
    LoadStep([&] { g->Clear(1); });
    Captions(*g, 3, 1);
    const QList<GroupPort> ports = GroupPorts(103, index1);
    LoadStep([&] { g->SetCols(g->FixedCols() + ports.size()); });
    int next = g->FixedCols();
    for (const GroupPort &port : ports) {
        const std::optional<qint16> group = GroupOfPort(port.port, sheet.base.value_or(0)); // no base: none
        if (!HasStation(port.station) || !group)
            continue;
        const int c = next++;
        Set(*g, 0, c, QString::number(*group));
        Set(*g, 1, c, Station(port.station));
        if (!FindGroup(groups, QStringLiteral("group_no"), *group)) {
            Set(*g, 2, c, GetItemText(items, 0));
            for (int r = 3; r < g->Rows(); ++r)
                Set(*g, r, c, QString());
            continue;
        }
        ShowCode(*g, 2, c, items, FieldOf(groups, sheet.codeField), 0, GetItemText(items, 0));
        for (int r = 3; r < g->Rows() && r - 2 <= sheet.memberCount; ++r)
            ShowPort(*g, r, c, numbering, FieldOf(groups, r - 1), index1, false);
    }
    if (sheet.keepEmptyColumns) {
        CenterColumns(*g, g->FixedCols(), 1600);
        LoadStep([&] { g->SetRowHeightMin(0); });
        HideRow(*g, 0);
    } else {
        LoadStep([&] { g->SetCols(next); });
        if (g->Cols() > g->FixedCols())
            LoadStep([&] { g->SetColWidth(0, 1400); });
        CenterColumns(*g, g->FixedCols(), 1200);
    }
    LoadStep([&] { groups.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void SaveMemberGroups(qint16 mmc, qint16 index1, dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    const MemberGroupSheet sheet = SheetOf(mmc);
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM %1 WHERE tenant_no = %2").arg(mmc).arg(index1));
    if (!rs.IsOpen())
        return;
    // One group per column; no SavingRow, so that no message names a row.
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
        const QString header = runtime::Trim(g->TextMatrix(0, c));
        if (header.isEmpty()) {
            RefuseColumnWithoutGroup(*g, mmc, c);
            continue; // no group: never stored as group 0
        }
        const qint16 group = qint16(runtime::Val(header));
        const QString where = GroupWhere(mmc, runtime::Trim(g->TextMatrix(1, c)));
        const QList<Cell> memberCells = ColumnCells(c, 3, g->Rows() - 1);
        const Members members = PackMembers(*g, memberCells, index1, sheet.memberCount, where);
        if (!writes::EditOrAdd(rs, QStringLiteral("group_no = %1").arg(group), {{0, index1}, {1, group}},
                               ColumnChangedSinceLoad(c)))
            continue;
        SetField(rs, sheet.codeField, CodeValue(items, *g, 2, c, 0, 0, where));
        // A new record of unchanged members has none.
        const Members written = members.unchanged && rs.EditMode() == 2 ? Members{false, false, {}} : members;
        PutMembers(rs, 2, sheet.memberCount, written);
        writes::Store(rs);
        ShowPackedWhenSaved(*g, memberCells, written, index1);
    }
    SaveStep([&] { rs.Close(); });
}

} // namespace

void Load603(qint16 index1, dao::Recordset &items)
{
    LoadMemberGroups(603, index1, items);
}
void Save603(qint16 index1, dao::Recordset &items)
{
    SaveMemberGroups(603, index1, items);
}
void Load6031(qint16 index1, dao::Recordset &items)
{
    LoadMemberGroups(6031, index1, items);
}
void Save6031(qint16 index1, dao::Recordset &items)
{
    SaveMemberGroups(6031, index1, items);
}

// ---------------------------------------------------------------- 6000

void Load6000(dao::Recordset &items, dao::Recordset &defaults)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g)
        return;
    dao::Recordset row = OpenSheetRows(QStringLiteral("SELECT * FROM 6000 WHERE tenant_no = 0 and grp_no = 0"));
    dao::Recordset numbering = OpenSheetRows(QStringLiteral("SELECT * FROM 724"));
    LoadStep([&] { g->Clear(1); });
    Captions(*g, 5, 1);
    // The sheet belongs to group 0, whose numbering row stands at the model's group port base.
    const qint16 base = GroupPortBase();
    const QString own = base > 0 ? StationIn(numbering, base, 0, false) : QString();
    if (own.isEmpty()) {
        LoadStep([&] { g->SetCols(g->FixedCols()); });
    } else {
        Set(*g, 0, 1, own);
        const bool has = row.IsOpen() && !row.EOF();
        if (!has) {
            Set(*g, 1, 1, GetItemText(items, 0));
            Set(*g, 2, 1, QStringLiteral("0"));
            Set(*g, 3, 1, QStringLiteral("35"));
            for (int r = 4; r < g->Rows(); ++r)
                Set(*g, r, 1, QString());
        } else {
            ShowCode(*g, 1, 1, items, FieldOf(row, 3), 0, GetItemText(items, 0));
            ShowNumber(*g, 2, 1, FieldOf(row, 4), GetDefaultText(defaults, 2, 1, 1, 0));
            ShowNumber(*g, 3, 1, FieldOf(row, 5), GetDefaultText(defaults, 3, 1, 1, 0));
            for (int r = 4; r < g->Rows() && r + 2 <= 22; ++r)
                ShowPort(*g, r, 1, numbering, FieldOf(row, r + 2), 0, true);
        }
    }
    LoadStep([&] { row.Close(); });
    LoadStep([&] { numbering.Close(); });
}

void Save6000(dao::Recordset &items)
{
    grid::FlexGrid *g = portsheet::SheetGrid();
    if (!g || g->Cols() <= g->FixedCols() || g->Cols() < 2)
        return; // no data column: nothing to save
    dao::Recordset rs = OpenSheetRows(QStringLiteral("SELECT * FROM 6000 WHERE tenant_no = 0 and grp_no = 0"));
    if (!rs.IsOpen())
        return;
    const QString where = tenantcells::Where(6000);
    // The group's one record is its column: a sheet left as loaded adds none.
    if (!writes::EditOrAdd(rs, QStringLiteral("tenant_no = 0"), {{0, 0}, {1, 0}, {2, 0}}, ColumnChangedSinceLoad(1)))
        return;
    SetField(rs, 3, CodeValue(items, *g, 1, 1, 0, 0, where));
    SetField(rs, 4, NumberValue(*g, 2, 1, 0));
    SetField(rs, 5, NumberValue(*g, 3, 1, 35));
    for (int row = 4; row < g->Rows() && row + 2 <= 22; ++row) {
        const SavingRow saving(row);
        SetField(rs, row + 2, PortValue(*g, row, 1, 0, where));
    }
    writes::Store(rs);
    SaveStep([&] { rs.Close(); });
}

} // namespace mmc600
