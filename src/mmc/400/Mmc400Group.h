#pragma once
// The trunk sheets of MMC 400 to 419 (408 is served with the MMC 300 group): one table for MMC 400-409
// and one for MMC 410-419 name each sheet once with its loader and saver. RegisterMmc400Group hands
// both to the sheet dispatchers.
//
// Most of these sheets are port sheets: column 0 the port, column 1 its station number in the chosen
// tenant (both laid out by SetPortRows from the MMC's LineType row), the MMC's own values from column
// 2 on, one record per port keyed by port_no. Their shared steps are in PortRows.h. The sheets of 407
// and 409 take their rows from their own table, 416 from three sources.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/FieldCells.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>

// Registers the tables of the groups 400 and 410 and the choice rule of the coded cells.
void RegisterMmc400Group();

namespace mmc400 {
// What the group registers with the after-edit rules for its sheets (AfterEdit400.cpp); called by
// RegisterMmc400Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules400.cpp); called by
// RegisterMmc400Group.
void RegisterCellRules();
} // namespace mmc400

namespace mmc400 {
// Language texts of the save problems of these sheets (the save report adds the rows concerned).
constexpr qint16 NotANumberText = 11350; // %1 the text, %2 lowest, %3 highest, %4 where

void Load404(qint16 mmc, qint16 index1); // 404 and 405
void Save404(qint16 mmc);
void Load406(qint16 index1);
void Save406();
void Load407(dao::Recordset &items);
void Save407(dao::Recordset &items);
void Load409(dao::Recordset &items);
void Load411(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save411(dao::Recordset &items, dao::Recordset &defaults);
void Load416(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save416(dao::Recordset &items, dao::Recordset &defaults);
void Load419(qint16 index1);
void Save419();
// Whether the 400 sheet hides grid column `col` (field col - 1) on this model and version.
bool Hides400Column(int col);
// What the 411 sheet shows of the line kind and the sub-setting of `record` (`items` and `defaults`
// the MMC's item and default texts).
QPair<QString, QString> Shown411(dao::Recordset &items, dao::Recordset &defaults, dao::Recordset &record);
// The cells of the 411 sheet that have one list of codes (its line kind), and of the 416 sheet: the
// setting (a code) and the number.
fieldcells::SheetMap Cells411();
const fieldcells::SheetMap &Cells416();
// What the 419 sheet shows of a stored number: counted from 1, "F-STN" when not set (Null or 255).
QString Shown419(const QVariant &stored);
} // namespace mmc400
