#pragma once
// The sheets of MMC 100 to 109 and their sub-sheets 1021, 1022, 1031, 1081 and 1082: a table names
// each sheet once with its loader and saver. The load and save dispatchers call them
// (RegisterMmc100Group hands the table over); nothing else does.
//
// Every branch works on grdForm of the active sheet window. In the port sheets column 0 holds the
// port, column 1 its station number in the selected tenant (both laid out by SetPortRows), the MMC's
// own values start at column 2; their common steps are in mmc/common/PortSheet.h.
#include "mmc/common/PortSheet.h"
#include "sheet/dispatch/FieldCells.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Registers the table of the sheets with the sheet dispatchers.
void RegisterMmc100Group();

namespace mmc100 {
// What the group registers with the after-edit rules for its sheets (AfterEdit100.cpp); called by
// RegisterMmc100Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules100.cpp); called by
// RegisterMmc100Group.
void RegisterCellRules();
} // namespace mmc100

// The branches, one source file per MMC or family. Those that read the MMC's item texts or defaults
// take them from the dispatcher (SheetArgs::items, ::defaults) as `items` and `defaults`.
namespace mmc100 {
// Language texts of the save problems of these sheets (the save report adds the rows concerned).
constexpr qint16 NotAChoiceText = 2493;      // %1 column caption, %2 the text
constexpr qint16 DefaultPasscodeText = 2494; // %1 digits of a passcode
constexpr qint16 PasscodeLengthText = 2495;  // %1 digits of a passcode
constexpr qint16 LineNotNumberedText = 2496; // %1 entry, %2 station, %3 number
constexpr qint16 NoStationChosenText = 2497;
constexpr qint16 StationNotNumberedText = 2498; // %1 station
// The dialled digits of the forward sheets (MMC 102: entries 7, 9, 11 and 13; 1021, 1022, 1031).
constexpr quint8 DialledDigitsBytes = 18;
void Load100(qint16 mmc, qint16 index1, dao::Recordset &items);
// What the 100 sheet shows for field `field` of a port's record (1 the station type, 2 the handset
// setting), with the MMC's item texts and the codes its column offers (Codes100): the item text of
// the code, code 0 (2: code 10) when the field is not set, the stored number for a code without an
// item text or outside the column's codes. The print file and the Extension Details report show it
// alike.
QString Text100(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes);
std::optional<portsheet::CodeRange> Codes100(int field);
// The coded cells of the 100 sheet and of the 109 sheet, one per grid column of a port's row.
fieldcells::SheetMap Cells100();
fieldcells::SheetMap Cells109();
void Save100(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load101(qint16 mmc, qint16 index1);
void Save101(qint16 mmc, qint16 index1);
void Load102(qint16 mmc, qint16 index1, dao::Recordset &items);
// The column of the 102 sheet that shows entry `field` (1 to 13) of table 102, and whether the sheet
// shows it on the open system (entry 4 never, entries 8 to 13 on the models that have them). The
// print file prints what the sheet shows.
int Column102(int field);
bool Shows102Entry(int field);
// The codes the 102 sheet's forward type column offers: a stored type outside them shows as its number.
std::optional<portsheet::CodeRange> TypeCodes102();
void Save102(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load103(qint16 mmc, qint16 index1, dao::Recordset &items); // 103 and 104
void Save103(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load105(qint16 mmc, qint16 index1, qint16 index2);
// How many entries the 105 sheet lists for a station's port: the count the system sent on line, else
// ten per block of the station's 606 row (ten without one). The sheet shows entry n by the station's
// first record of that number; the print file prints the entries the sheet lists.
int SpeedDialEntries(qint16 port);
void Save105(qint16 mmc, qint16 index1, qint16 index2);
void Load108(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load109(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
// What the 109 sheet shows for field `field` (1 to 3) of a port's record, with the MMC's item texts
// and the codes its column offers (Codes109): the item text of the code, the column's default code
// when the field is not set, the stored number for a code without an item text or outside the
// column's codes. The print file shows it alike.
QString Text109(dao::Recordset &items, int field, const QVariant &stored, const std::optional<portsheet::CodeRange> &codes);
std::optional<portsheet::CodeRange> Codes109(int field);
void Save109(qint16 mmc, qint16 index1, dao::Recordset &items);
// The cells of the 1021, 1022 or 1031 sheet (nullptr for another MMC): the print file prints what
// they show.
const fieldcells::SheetMap *Cells1021(qint16 mmc);
void Load1021(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 1021, 1022 and 1031
void Save1021(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Load1081(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load1082(qint16 mmc, qint16 index1, dao::Recordset &items);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents100.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc100
