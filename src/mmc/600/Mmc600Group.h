#pragma once
// The sheets of MMC 600 to 609 and the sub-sheets 6000, 6011 and 6031: a table names each sheet once
// with its loader and saver (602 and every other number do nothing). RegisterMmc600Group hands it, and those of MMC 610 to 699 (mmc/610/Mmc610Group.h), to the sheet
// dispatchers.
//
// index1 is the tenant (0 the first, 1 the second); index2 is read by no branch. Stations are shown
// by their number in the tenant and stored as the port of table 724 that carries it.
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <QtGlobal>

void RegisterMmc600Group();

struct AfterEditContext;
struct ListKindRule;

namespace mmc600 {
// What the group registers with the after-edit rules for its sheets (AfterEdit600.cpp); called by
// RegisterMmc600Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules600.cpp); called by
// RegisterMmc600Group.
void RegisterCellRules();
// MMC 607: range checks, the destination entries and their type cells (Destinations607.cpp).
void DestinationCells607(AfterEditContext &context);
// MMC 6011: the group name, type, settings and members of a group column (GroupLists600.cpp).
void GroupColumns6011(AfterEditContext &context);
// The list kinds the group owns, by number, which its cell rules register: its groups by type, the
// members 6011 offers, 607's paging entries (GroupLists600.cpp).
QList<std::pair<qint16, ListKindRule>> ListKinds600();
// The groups of the group table (601, on models 17 and 18 6011) that StationGroupsOf answers with.
std::optional<QList<int>> StationGroups(qint16 tenantIndex, const QString &typeCondition);
} // namespace mmc600

namespace mmc600 {
// The base of the group ports of MMC 603 in table 724 by SystemModel; nothing on models 22 to 29.
std::optional<qint16> Mmc603PortBase();
// A group number from a group port: port - base when it lies in 0 to 255, else nothing.
std::optional<qint16> GroupOfPort(qint32 port, qint32 base);
// Whether a stored value of 606, 608 or 609 is not set: Null or 255, and on 606 and 608 also 32767.
bool Unset608(const QVariant &value, qint16 mmc);
// The speed-dial blocks the 606 sheet shows for a port whose value is not set, by the port's device
// code in table 724 (as text): none for a device code of 100 and above, else one.
QString DefaultBlocksOf(const QString &device);
// What the 606, 608 and 609 sheets show for a port's stored value (its device code as stored in table
// 724): the number as stored; when it is not set (Unset608), on 606 the port's default blocks, on 608
// and 609 "0". The print file, the preview and the report show it alike.
QString ShownPortValue(qint16 mmc, const QVariant &stored, const QVariant &device);
// Whether the 609 sheet lists its ports: on a model with the card that carries the values, when the
// table has records or (offline) the file lists a card.
bool Lists609Rows();
// What the 606 sheet's group selector shows for the system's blocks (field 1 of the system row; Null
// when there is none): the number as stored, "20" when it is not set (Null or 32767).
QString ShownSystemBlocks(const QVariant &stored);
// The port of the 606 system row: 9999 on models 30 to 37, 999 on the others.
qint16 SystemRowPort();

void Load600(qint16 index1);
void Save600(qint16 index1);
void Load601(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
// The item group 0 shows for a member log-out that is not set (the other groups show the default).
inline constexpr qint16 Group0LogOutItem601 = 12;
// What the 601 sheet shows of group `group` in row 3 (type), 4 (member log-out), 5 or 6 (the two
// numbers) where nothing is stored (a group without a record, a field Null or 255): the row's default
// of the sheet (`defaults`), but item 4 (`items`, the sheet's item texts) for the type of the model's
// one group that defaults to it and item Group0LogOutItem601 for group 0's log-out. The sheet, its
// preview and the print file show a group alike.
QString Unset601(int row, qint16 group, dao::Recordset &items, dao::Recordset &defaults);
// Whether the 601 sheet shows a group it lists: all but group 0 on models 17 to 29 (never stored there).
bool Shows601Group(qint16 group);
// The setting rows 8 to 11 of the 601 sheet (wrap-up time, auto answer, busy next group, priority ring)
// that it shows on the file's model and version, in order, each with its field of table 601. A print
// of a group shows these and no other.
struct SettingRow601 {
    int row;
    int field;
};
QList<SettingRow601> SettingRows601();
void Save601(qint16 index1, dao::Recordset &items);
void Load6011(qint16 index1, dao::Recordset &items);
void Save6011(qint16 index1, dao::Recordset &items);
void Load603(qint16 index1, dao::Recordset &items);
void Save603(qint16 index1, dao::Recordset &items);
void Load6031(qint16 index1, dao::Recordset &items);
void Save6031(qint16 index1, dao::Recordset &items);
void Load6000(dao::Recordset &items, dao::Recordset &defaults);
void Save6000(dao::Recordset &items);
void Load604(qint16 index1);
void Save604(qint16 index1);
void Load605(qint16 index1);
void Save605(qint16 index1);
void Load606(qint16 mmc, qint16 index1); // 606 and 608
void Save606(qint16 index1);
void Load609(qint16 index1);
void Save608(qint16 mmc); // 608 and 609
void Load607(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save607(qint16 index1, dao::Recordset &items);
// The 607 sheet of tenant t lists the groups that the query GroupsOf607 gives (field 1 the group),
// each under GroupStation607, its station number among StationsOf607 (text 10000 when none); the
// first 607 record of a group fills its row, and a group without one shows the column defaults.
QString GroupsOf607(qint16 t);
QString StationsOf607(qint16 t);
QString GroupStation607(dao::Recordset &stations, qint32 group, qint16 t);
// What the 607 sheet shows of a group's record `rs` (table 607) in column c: the field the column
// shows, whether the model has the column (2 to 22), and its text, with the sheet's item texts and
// the tenant's stations (table 724 rows with a number in tenant t + 1).
int FieldOf607Column(int c);
bool Shows607Column(int c);
QString Shown607(int c, dao::Recordset &rs, dao::Recordset &items, dao::Recordset &stations, qint16 t);

// "MMC n, <detail>" for messages of this group.
QString Where(qint16 mmc, qint16 detailText, const char *fallback, const QString &arg);
// "MMC n, group g": where a save problem of a station group stands.
QString GroupWhere(qint16 mmc, const QString &group);

// Writes a cell's text as one step of the load (LoadStep: a failing write is skipped and counted).
void Set(grid::FlexGrid &g, int row, int col, const QString &text);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents600.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc600
