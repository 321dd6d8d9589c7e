#pragma once
// The sheets of MMC 610 to 699: 610 (a numbered entry list per tenant), 611 and 612 (one coded value
// per station), 614 (one number per port, two views), 615 (groups of up to 240 members) and 616 (one
// partner station per port). 613 and 617 to 699 have no sheet. RegisterMmc600Group registers them.
#include "platform/dao/Dao.h"

#include <QtGlobal>

void RegisterMmc610Group();

namespace mmc610 {
// What the group registers with the after-edit rules for its sheets (AfterEdit610.cpp); called by
// RegisterMmc610Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules610.cpp); called by
// RegisterMmc610Group.
void RegisterCellRules();
} // namespace mmc610

namespace mmc610 {
void Load610(qint16 index1);
void Save610(qint16 index1);
void Load611(qint16 mmc, qint16 index1, dao::Recordset &items); // 611 and 612
void Save611(qint16 mmc, dao::Recordset &items);
void Load614(qint16 index1, qint16 index2);
// What the 614 sheet shows of a port's stored number in its view (index2: 0 the stations, 1 the
// trunks): the number plus one, or empty when it is not set or beyond the view's bound.
QString Shown614(const QVariant &stored, qint16 index2);
void Save614(qint16 index2);
void Load615(dao::Recordset &items);
void Save615(dao::Recordset &items);
void Load616(qint16 index1);
void Save616(qint16 index1);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents610.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc610
