#pragma once
// The sheets of MMC 701 to 719 and of the sub-sheets 7091, 7092, 7131 and 7141: class of service
// (701), entry lists (702, 703, 707, 708, 709, 710, 713, 718, 719), dial key codes (704), the system
// speed-dial list (705), the weekly time table (711), least-cost routing (712), DID translation (714,
// 7141), message texts (715), CCC options, codes and PINs (716) and system texts (717). Two tables,
// one for 700-709 and one for 710-719, each naming a sheet once with its loader and saver; the load
// and save dispatchers call them (RegisterMmc700Group hands them over). 700 and 706 have no row:
// their sheets load and save nothing.
//
// Every branch works on grdForm of the active sheet window. A save writes only what the user changed:
// a sheet saved without an edit leaves its table as it was (sheet/dispatch/StoredCells.h), a changed
// cell that cannot be stored (a station the tenant does not have, a text that is no choice, a number
// the field cannot hold) refuses the whole save with a message naming it.
#include "platform/dao/Dao.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <utility>

// Registers both tables with the sheet dispatchers.
void RegisterMmc700Group();

struct AfterEditContext;
struct ListKindRule;

namespace mmc700 {
// What the group registers with the after-edit rules for its sheets (AfterEdit700.cpp); called by
// RegisterMmc700Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules700.cpp); called by
// RegisterMmc700Group.
void RegisterCellRules();
// MMC 7141: unique numbers packed to the top of column 1, the count of column 6 (ListRules700.cpp).
void NumberList7141(AfterEditContext &context);
// The list kind 714 (its stations, the model's extra port and B), which the cell rules register.
QList<std::pair<qint16, ListKindRule>> ListKinds700();
} // namespace mmc700

namespace mmc700 {
// Classes of service of the open model and the feature that holds the toll type.
int ClassCount();
int TollFeature();
// The setting a feature of a class shows when it is not set (a stored code, the toll type's less 10):
// allowed; the toll type 7 in the last class, else 0. The sheet shows the toll type's item code 10
// higher; the print file prints it alike.
int DefaultSetting(int feature, int cos);
// The group pseudo-port bases of table 724 (station groups, trunk groups); nothing on a model that
// has none.
struct GroupBases {
    int station = -1;
    int trunk = -1;
    bool Known() const { return station >= 0; }
};
GroupBases GroupBasesOf(int model);
// First entry number of the speed-dial list (500 or 50).
int SpeedDialBase();
// The entries of the speed-dial list of a stored size (field 0 of table 705's first record; `times`
// 10 for a size in blocks of ten, 606's): the 705 sheet's rows, numbered from SpeedDialBase().
int SpeedDialEntries(const QVariant &size, int times);
// An authorisation code's class (table 707, field 3) as the sheet shows it, one higher than stored;
// a class that is not set (Null, a byte's 255, a word's 32767) is class 1. The print file and the
// report show it alike.
QString AuthorisationClassText(const QVariant &stored);

// What the DID translation sheet (MMC 714) stores for a typed cell, for every writer of table 714:
// - a destination: "B" or "D" (either case) kind 4 or 8 with number 32767, "" kind 0 with 32767, else
//   the port that carries the number in the tenant, its kind by the port's device (numberKnown false:
//   a group on a model without group bases, where the number field is left as it is); nothing when no
//   port carries the number;
// - the separate destination (field 4): 32767 for "" or language text 10000, 2000 for text 10001, else
//   the port carrying the number; nothing when no port does;
// - the ring plan (field 17): 0 for "", the item code less 19 of an item text of MMC 714 in `items`
//   (codes from 19); nothing for another text;
// - whether the priority (field 20) is offered on the open file.
struct DidDestination {
    int number = 32767;
    int kind = 0;
    bool numberKnown = true;
};
std::optional<DidDestination> DidDestinationOf(const QString &cellText, qint16 tenantIndex);
std::optional<int> DidSeparateDestinationOf(const QString &cellText, qint16 tenantIndex);
std::optional<int> DidRingPlanOf(dao::Recordset &items, const QString &cellText);
bool DidPriorityShown();
// What column `col` of the 714 sheet shows of a record (its fields in order), for tenant `tenantIndex`: a
// destination's kind (2k) and destination (2k + 1), the ring plan (15), the separate destination (16),
// the digits to delete (17), the call count (18) and the priority (19); `items` are MMC 714's item
// texts. The print file and the DID Translation report print them alike.
QString DidCellText(const QVariantList &record, int col, dao::Recordset &items, qint16 tenantIndex);
// Whether the 714 sheet shows column `col` (16 the separate destination, 18 the call count and 19 the
// priority are not shown on every model and version).
bool DidColumnShown(int col);
// The entries the 714 sheet shows of the `layoutEntries` its rows stand for (the others are hidden).
int DidEntriesShown(int layoutEntries);

// `items` and `defaults` are the MMC's item texts and defaults (SheetArgs).
void Load701(qint16 index1, qint16 index2, dao::Recordset &items);
void Save701(qint16 index1, dao::Recordset &items);
void Load702(qint16 mmc, dao::Recordset &items); // 702 and 703
void Save702(qint16 mmc, dao::Recordset &items);
void Load704(dao::Recordset &items);
void Save704(dao::Recordset &items);
void Load705(qint16 index1);
void Save705(qint16 index1);
void Load707(qint16 index1);
void Save707(qint16 index1);
void Load708(qint16 index1);
void Save708(qint16 index1);
void Load709(qint16 mmc, qint16 index1); // 709, 7091 and 7092
void Save709(qint16 mmc, qint16 index1);
void Load710(qint16 index1);
void Save710(qint16 index1);
void Load711(qint16 index1);
// What the 711 sheet shows in the three cells (hour, minute, the value) of time slot `slot` (0-3) of a
// day without its record: the country's preset of the first two slots, else empty cells.
QStringList Shown711WithoutRecord(int slot);
void Save711(qint16 index1);
void Load712(qint16 index1, qint16 index2);
void Save712(qint16 index1, qint16 index2);
void Load713(qint16 mmc, qint16 index1); // 713 and 7131
// What the Number column of the 713 and 7131 sheets shows of a stored number: nothing for Null, 255 or
// a blank text, else the number. The print file prints it alike.
QString EntryNumberText713(const QVariant &stored);
void Save713(qint16 mmc, qint16 index1);
void Load714(qint16 index1, dao::Recordset &items);
void Save714(qint16 index1, dao::Recordset &items);
void Load7141(qint16 index1, dao::Recordset &items);
void Save7141(qint16 index1, dao::Recordset &items);
void Load715(qint16 index1, dao::Recordset &defaults);
void Save715(qint16 index1);
void Load716(qint16 index1, qint16 index2, dao::Recordset &items);
// The entries of the codes view (1, codes and PIN use) and of the codes-only view (2) of the 716 sheet.
int CodeEntries716(int view);
void Save716(qint16 index1, qint16 index2, dao::Recordset &items);
void Load717();
void Save717();
void Load718(qint16 index1);
void Save718(qint16 index1);
void Load719();
void Save719();

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents700.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc700
