#pragma once
// The trunk, port-pair and card sheets of MMC 420 to 499 (433 is served with the MMC 300 group) and
// the sub-sheets 4251, 4261 and 4331: one table for MMC 420-429 with 4251 and 4261 and one for MMC
// 430-499 with 4331 name each sheet once with its loader and saver. RegisterMmc420Group hands both to
// the sheet dispatchers.
//
// Where the rows come from:
//   - port rows (column 0 the port, column 1 its station number in the tenant, laid out by
//     SetPortRows; mmc/400/PortRows.h): 421, 422, 428, 434, 435, 436 (only with a card of type 38),
//     437 (plus the ports of the trunk cards and of table 411, each once);
//   - one record per tenant: 420;
//   - the cards of table 999 that the model lists: 424, 429, 431;
//   - pairs of ports of device 24 or 32 in table 724 (an even port p and p + 1): 425 (device 24) and
//     4251 (device 32) list the pairs whose even port has a number in the tenant; 426 (24 and 32),
//     4261 (24) and 427 (24 and 32) take the listed ports two at a time in port order;
//   - the ports of device 30: 430;
//   - the records of table 432 (a view, never saved);
//   - the 200 numbers 301 to 500: 4331, a flag matrix per number of the group selector.
// Every save runs inside the save dispatcher's transaction: a refused cell or a failed step writes
// nothing at all and the sheet stays modified.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <utility>

// Registers the tables of the groups 420 and 430 and the choice rule of the coded cells.
void RegisterMmc420Group();

namespace mmc420 {
// What the group registers with the after-edit rules for its sheets (AfterEdit420.cpp); called by
// RegisterMmc420Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules420.cpp); called by
// RegisterMmc420Group.
void RegisterCellRules();
// MMC 420: the digit count a number cell takes beside the kind shown to its left ("DNIS" 1-7, "ANI"
// 1-10); nullopt for any other kind (the cell's own range then holds). Its loader and its rule after
// the table share it (AfterEdit420.cpp).
std::optional<std::pair<int, int>> Mmc420DigitCountRange(const QString &kind);
} // namespace mmc420

namespace mmc420 {
// Port sheets (PortSheets.cpp).
void Load421(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save421();
void Load434(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save434();
// 421's six numbers counted from 1 (columns 2 to 7, fields 1 to 6; Null or 255 show 1, a blank cell
// stores 0) and 434's number (column 2, field 1, 0 to 254; Null or 255 empty, a blank cell stores
// 255); the printed file shows them as the cells do.
const QList<fieldcells::Cell> &Cells421();
const fieldcells::Cell &Cell434();
// 420's cells of the tenant row: texts of two characters in columns 1, 4 and 7, codes in 2 and 5
// (Null or 255 item text 255, a blank cell stores 255), numbers 0 to 254 in 3 and 6 (Null or 255
// empty, a blank cell stores 255); column c shows field c + 1.
const QList<fieldcells::Cell> &TenantCells420();
void Load435(qint16 index1, dao::Recordset &items);
void Save435(dao::Recordset &items);
void Load436(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
// Whether the 436 sheet lists ports: only a system with a card of type 38 has them.
bool Lists436Ports();
void Save436(dao::Recordset &items, dao::Recordset &defaults);
void Load437(qint16 index1);
void Save437();
// Tenant sheets (TenantSheets.cpp).
void Load420(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save420(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Load428(qint16 index1);
void Save428(qint16 index1);
// Card sheets (CardSheets.cpp).
void LoadCards(qint16 mmc, dao::Recordset &items);
// The slots a card sheet (424, 429) lists: each slot of table 999 whose card the sheet takes on the
// file's model, in cabinet and slot order.
struct CardSlot {
    QVariant cabinet, slot, card;
};
QList<CardSlot> ListedCardSlots(qint16 mmc);
void SaveCards(qint16 mmc, dao::Recordset &items);
// 432 and 4331 (FlagSheets.cpp).
void Load432(dao::Recordset &items);
void Load4331(qint16 index2, dao::Recordset &items);
void Save4331(qint16 index2, dao::Recordset &items);
// Port pairs (PairSheets.cpp, MemberSheets.cpp).
void LoadPairSettings(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 425, 4251
void SavePairSettings(qint16 mmc, dao::Recordset &items, dao::Recordset &defaults);
void Load430(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save430(dao::Recordset &items, dao::Recordset &defaults);
// What the sheets of 425, 4251 and 430 list (the printed file shows the same): the rows of a tenant
// (each by its first port, the even port of a pair, with its station number), in the order of table
// 724; the record a row shows (FindSettingsRecord positions the sheet's table on it); the text column
// `col` shows of it (record nullptr: a row without one); the columns the system hides, `last` the
// sheet's last column.
struct SettingsRow {
    int port;
    QString station;
};
// Nothing when table 724 cannot be read.
std::optional<QList<SettingsRow>> SettingsRows(qint16 mmc, qint16 index1);
bool FindSettingsRecord(qint16 mmc, dao::Recordset &table, int port);
// The cells of the settings of 425, 4251 or 430 (`mmc`), one per grid column of a row.
fieldcells::SheetMap SettingsCells(qint16 mmc);
QString SettingsText(qint16 mmc, int col, dao::Recordset &items, dao::Recordset &defaults, dao::Recordset *record);
QList<int> HiddenSettingsColumns(qint16 mmc, int last);
void Load427(qint16 index1, dao::Recordset &items);
// The text a 427 row shows of the code stored for its first port (`digital`: a port of device 32).
// The rows are the ports of devices 24 and 32 (PortsOfDevices) taken two at a time in port order.
QString PairKindText(dao::Recordset &items, const QVariant &stored, bool digital);
void Save427(dao::Recordset &items);
void LoadMembers(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items, dao::Recordset &defaults); // 426, 4261
// The devices whose ports the rows of 426 and 4261 take two at a time in port order; the station a
// member cell shows of its stored port (`kind`: 426's kind of the member, Null for 4261) in a tenant.
QList<int> MemberDevices(qint16 mmc);
// The two texts of a 426 or 4261 entry (fields 2 and 3; 426: columns 4 and 5, 4261: 3 and 4) and its
// members (426: member m in column 5 + 2m, field 4 + m, its kind in the column before; 4261: columns
// and fields 5 and 6); the printed file shows them as the cells do.
const QList<fieldcells::Cell> &EntryTexts(qint16 mmc);
const QList<fieldcells::Cell> &EntryMembers(qint16 mmc);
// 426's member kinds: the kind of member m in hidden column 4 + 2m, field 10 + m (a kind of 0 shows
// empty too).
const QList<fieldcells::Cell> &MemberKinds426();
// The two coded settings of a 426 or 4261 entry (426: columns 18 and 19, 4261: columns 7 and 8); the
// printed file shows them as the cells do, each beside the caption of its column.
const QList<fieldcells::Cell> &EntrySettings(qint16 mmc);
QString MemberText(const QVariant &stored, const QVariant &kind, qint16 tenant);
void SaveMembers(qint16 mmc, qint16 index1, qint16 index2, dao::Recordset &items, dao::Recordset &defaults);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents420.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc420
