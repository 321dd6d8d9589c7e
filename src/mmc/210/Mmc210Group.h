#pragma once
// The sheets of MMC 210 to 299 and 2101: a table names each sheet once with its loader and saver (213,
// 215, 216, 220 and 225 to 299 have none). Registered by RegisterMmc200Group (mmc/200/Mmc200Group.h).
//
// A load that fails part-way is reported and leaves the sheet unable to save, so that a grid filled
// only in part never overwrites the stored data.
#include "platform/dao/Dao.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>

void RegisterMmc210Group();

namespace mmc210 {
// What the group registers with the after-edit rules for its sheets (AfterEdit210.cpp); called by
// RegisterMmc210Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules210.cpp); called by
// RegisterMmc210Group.
void RegisterCellRules();
} // namespace mmc210

namespace mmc210 {
void Load210(qint16 index1, dao::Recordset &items);
void Save210(qint16 index1, dao::Recordset &items);
void Load2101(qint16 index1, dao::Recordset &items);
void Save2101(qint16 index1, dao::Recordset &items);
// What the 210 sheet shows of item n's stored code (`items` the MMC's item texts): its item text, the
// item's default in the country when not set.
QString Shown210(dao::Recordset &items, int n, const QVariant &stored);
// What the 2101 sheet shows in row r (field r) of a stored code: its item text, the row's default
// when not set.
QString Shown2101(dao::Recordset &items, int row, const QVariant &stored);
void Load211(qint16 mmc, qint16 index1); // 211 and 212
void Save211(qint16 mmc, qint16 index1);
void Load214(qint16 index1);
void Save214(qint16 index1);
void Load218(dao::Recordset &items);
// A row of the 218 sheet as it shows it: the door-phone port, its number (its tenant 1 number, or the
// port's fixed number) and its device (the item text of the stored code, or of the default).
struct Row218 {
    int port = 0;
    QString number, storedNumber;
    QString device;
    QVariant storedDevice;
};
// The rows of the sheet, with the MMC's item texts; the print file prints them. Nothing when a table
// they are read from cannot be read.
std::optional<QList<Row218>> Rows218(dao::Recordset &items);
void Save218(dao::Recordset &items);
// Whether the system has the 219 setting: models 9 to 12 have none, and the sheet shows no row.
bool Has219Setting();
// Whether the 219 sheet offers its row to a tenant without a record (showing the first mode and no
// times): on the models of the card table with any card (models 1 to 8: a card 41), never elsewhere.
// Nothing when the table it asks cannot be read.
std::optional<bool> Offers219Row(qint16 index1);
// The hour and minute cells of a stored 219 time: four characters give hours and minutes of two
// digits each; three (or more than four) one digit of hours and two of minutes; less than three, or
// a time not set, nothing. The print file prints them.
QPair<QString, QString> TimeCells(const QVariant &stored);
void Load219(qint16 index1, dao::Recordset &items);
void Save219(qint16 index1, dao::Recordset &items);
// The ports the 222 sheet lists in tenant index1, in order, each with its number there as the sheet
// shows it: off line those table 221 marks as message stations (type 1 or 2), on line those of 222.
// Nothing when that table cannot be read.
std::optional<QList<QPair<int, QString>>> Listed222(qint16 index1);
void LoadPairs(qint16 mmc, qint16 index1, dao::Recordset &items); // 217, 221, 222, 223
void SavePairs(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load224(qint16 index1);
void Save224(qint16 index1);
// The editing rule of MMC 222 (message stations only), registered with the group.
void RegisterMmc222Rule();

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents210.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc210
