#pragma once
#include "platform/dao/Dao.h"

#include <QString>
#include <QVariant>
// The sheets of MMC 200 to 209 and 2021: a table naming each sheet once with its loader and saver.
// RegisterMmc200Group hands it (and those of MMC 210 to 299, see mmc/210/Mmc210Group.h) to the
// sheet dispatchers.
//
// index1 is the tenant (0 the first, 1 the second): the tenant sheets keep one record per tenant
// under tenant_no, the port sheets list the ports with a number in that tenant.
#include <QtGlobal>

// Registers the loaders and savers of MMC 200-209 and 210-299 with the sheet dispatchers.
void RegisterMmc200Group();

namespace mmc200 {
// What the group registers with the after-edit rules for its sheets (AfterEdit200.cpp); called by
// RegisterMmc200Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules200.cpp); called by
// RegisterMmc200Group.
void RegisterCellRules();
} // namespace mmc200

namespace mmc200 {
void Load201(qint16 index1);
void Save201(qint16 index1);
// `items` and `defaults`: the MMC's item texts and default rows (SheetArgs::items, ::defaults).
void Load202(qint16 mmc, qint16 index1, dao::Recordset &defaults); // 202 and 2021
// Whether the 202 / 2021 sheet hides the row of setting `row` (1 to 7) on the open system. The print
// file leaves out what it hides.
bool Hides202Row(qint16 mmc, int row);
void Save202(qint16 mmc, qint16 index1);
void Load203(qint16 index1);
void Save203(qint16 index1);
void Load206(qint16 index1, dao::Recordset &items);
void Save206(qint16 index1, dao::Recordset &items);
void LoadPortSheet(qint16 mmc, qint16 index1, dao::Recordset &items); // 204, 205, 207, 208, 209
void SavePortSheet(qint16 mmc, qint16 index1, dao::Recordset &items);
// What the port sheet of 204, 207, 208 or 209 shows of its stored code (`items` the MMC's item texts).
QString PortSheetCode(dao::Recordset &items, qint16 mmc, const QVariant &stored);
} // namespace mmc200
