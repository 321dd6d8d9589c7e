#pragma once
// The catch-all group of sheets: every MMC number that no other group claims reaches its loader and
// saver. Its table has the card configuration (MMC 999), the timer sheet 902, the memory dump 990
// (loaded, never saved) and the system logs 997; any other number loads and saves nothing.
//
// The group also owns the card and port tables with their working copies (CardTables.h), the card
// sheet's slot edits (CardSlotRules.h) and port grid (CardPortGrid.h), and the card configuration
// view (CardView.h); RegisterMmc900Group hands all of them to the sheet framework and the main window.
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

void RegisterMmc900Group();

namespace mmc900 {
// What the group registers with the after-edit rules for its sheets (AfterEdit900.cpp); called by
// RegisterMmc900Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules900.cpp); called by
// RegisterMmc900Group.
void RegisterCellRules();
} // namespace mmc900

namespace mmc900 {
void Load999(qint16 index2, dao::Recordset &items);
// The cabinets the 999 sheet offers (three on the models of three cabinets, else one) and the slots
// it lists in each (rows 1 to n stand for table slots 0 to n - 1 of the cabinet): ten on models 9 to
// 16, whose table slots 10 and 11 take no card, else twelve.
int CabinetsListed999();
int SlotsListed999();
void Save999(qint16 index2, dao::Recordset &items);
void Load902();
void Save902();
// What the 902 sheet shows of stored time `field` (0 to 8): the number, its default when Null.
QString Shown902(int field, const QVariant &stored);
void Load990();
void Load997(qint16 index2, dao::Recordset &items);
// What the 997 sheet shows of a log entry's event code (field 10): the item text of code + 10, the
// number where there is none; nothing for an entry without an event (Null or 32767). The print file
// shows it alike.
QString EventText997(dao::Recordset &items, const QVariant &event);
void Save997(qint16 index2, dao::Recordset &items);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents900.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc900
