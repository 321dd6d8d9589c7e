#pragma once
// The sheets of MMC 110 to 199 with 1101 and 1151: a table names each sheet once with its loader and
// saver. Numbers without a sheet of their own (113, 116, 123, 124, 126 to 199) load and save nothing.
// The load and save dispatchers call them (RegisterMmc110Group hands the table over); nothing else
// does.
#include "platform/dao/Dao.h"
#include "sheet/dispatch/FieldCells.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Registers the table of the sheets with the sheet dispatchers.
void RegisterMmc110Group();

namespace mmc110 {
// What the group registers with the after-edit rules for its sheets (AfterEdit110.cpp); called by
// RegisterMmc110Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules110.cpp); called by
// RegisterMmc110Group.
void RegisterCellRules();
} // namespace mmc110

// The branches, one source file per MMC or family.
namespace mmc110 {
void Load110(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 110 and 1101
void Save110(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void LoadValues(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 111, 114, 119, 120, 121, 122
void SaveValues(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Load112(qint16 mmc, qint16 index1, dao::Recordset &items);
void Save112(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load115(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 115 and 1151
void Save115(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
// The cells of a port's row on the 115 or 1151 sheet: the message number (column 2, field 1) and the
// five time-or-date entries (entry k from column 3k + 1, field k + 1), each entry on the models whose
// sheet shows it (1151: all five on every model); the columns of the others are hidden and a save
// keeps their fields. The print file prints the cells that apply.
fieldcells::SheetMap Cells115(qint16 mmc);
// The cell column 3 edits when message n is one of the port's own (1151 on models 30 to 33: n from
// 16 in field n - 8; models 34 to 37: n from 26 in field n - 18); none when column 3 only shows the
// tenant's message text.
std::optional<fieldcells::Cell> OwnMessageCell(qint16 mmc, int n);
// The text of message n (from 1) of tenant tenantIndex + 1: field 2 of table 715's record msg_no
// n - 1 ("" when blank), else the applicable MMC 715 default text ("" when none). `messages` holds
// table 715 (closed: the defaults only).
QString MessageText(dao::Recordset &messages, qint16 tenantIndex, qint32 n);
void Load117(qint16 mmc, qint16 index1, qint16 index2); // 117 and 118
void Save117(qint16 mmc, qint16 index1, qint16 index2);
// The cells of a row of the 117 or 118 sheet (one record per row): 117 the message text (column 1,
// field 3); 118 the group name (column 1, field 3) and four members, each a station (column 2j, the
// port in field 2j + 2) and a text (column 2j + 1, field 2j + 3). The print file prints these.
fieldcells::SheetMap Cells117(qint16 mmc);
void Load125(qint16 mmc, qint16 index1, dao::Recordset &items);
// The ports the 125 sheet lists in a tenant, in its order, each with its station number there: the
// ports that head the records of table 303 and have a station number in the tenant, each once. The
// print file prints these.
QList<QPair<qint32, QString>> Ports125(qint16 tenantIndex);
void Save125(qint16 mmc, qint16 index1, dao::Recordset &items);

// Of the stations `stations` of tenant tenantIndex + 1 that MMC 117 or 118 offers (SheetStations), the
// ones its selector lists: those whose port (the first 724 row of the number) has 1 in its row of
// table 611 (117) or 612 (118). The print file prints these. Nothing when a table cannot be read
// (EnabledStations.cpp).
std::optional<QStringList> EnabledStations(qint16 mmc, qint16 tenantIndex, const QStringList &stations);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents110.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc110
