#pragma once
// The sheets of MMC 300 to 399 with 408, 433, 3041 and 3141: two tables (the groups 300 and 310 of the
// dispatchers) name each sheet once with its loader and saver. RegisterMmc300Group hands both to the
// sheet dispatchers.
//
// index1 is the tenant (0 the first, 1 the second): the port sheets list the ports with a number in
// that tenant. index2 is the entry of the group selector of the bit-mask sheets (a station, a port
// number, or last the entry for all of them).
#include "mmc/common/TenantCells.h"
#include "platform/dao/Dao.h"
#include "platform/grid/FlexGrid.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Registers the tables of MMC 300-309 (with 314, 408, 433, 3041) and 310-399 (with 3121,
// 3141) with the sheet dispatchers.
void RegisterMmc300Group();

namespace mmc300 {
// What the group registers with the after-edit rules for its sheets (AfterEdit300.cpp); called by
// RegisterMmc300Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules300.cpp); called by
// RegisterMmc300Group.
void RegisterCellRules();
} // namespace mmc300

namespace mmc300 {

// A number the port sheets show one higher than stored: the text of stored + 1, or `unset` when the
// field holds nothing (unsetValue, Null, or a value above `highest`). The print file shows them alike.
QString PlusOne(const QVariant &stored, const QString &unset, int unsetValue, int highest);

// What column `col` of the 300 sheet shows for its stored field, with the MMC's item texts and default
// rows: the item text of the code (a code without one shows as its number); a field that is not set
// (Null or 255) shows the column's default (on models 17 and 18 column 9 shows item text 0). The
// print file shows it alike.
QString Text300(dao::Recordset &items, dao::Recordset &defaults, int col, const QVariant &stored);
// The column of the 300 sheet that shows field `field` (on models 17 and 18 column 9 shows field 11).
int Column300(int field);

// The port sheets: one record per listed port, keyed by port_no.
// 300-302, 305, 306, 308, 309, 408, 310, 312, 316-320
void LoadPortSheet(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void SavePortSheet(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Load321(qint16 index1);
void Save321(qint16 index1);

// The station lists of MMC 303.
void Load303(qint16 index1);
void Save303(qint16 index1);

// The station bit masks of MMC 304, 314 and 433 (index2: the station, or last all stations).
void LoadStationMasks(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items);
void SaveStationMasks(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items);

// The port-number bit masks of MMC 3041 and 3141, one grid row per bit (index2: the port number,
// or last all port numbers).
void LoadPortMasks(qint16 mmc, qint16 index2, dao::Recordset &items);
void SavePortMasks(qint16 mmc, qint16 index2, dao::Recordset &items);

// ---- shared by the branches

// "MMC n, station S (port P)" for the data row `row` of a port sheet.
using tenantcells::RowWhere;
// True when the group selector's entry `index2` is the last one, the entry for all (language text
// 8612), compared trimmed.
bool IsAllEntry(qint16 index2);
// The text of the group selector's entry `index2`, trimmed ("" when there is none).
QString GroupEntry(qint16 index2);
// The bit of a mask cell the user changed: 1 for the item text (of the sheet's `items`) of code 1, 0
// for the text of code 0 or an empty cell; nothing (a refusal is recorded) for any other text.
std::optional<int> BitOfCell(dao::Recordset &items, const QString &cell, const QString &where);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents300.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc300
