#pragma once
// The sheets of MMC 500 to 599: a table of the sheets of 500-509 and one of 510-599, each naming a
// sheet once with its loader and saver; 509 and 516-599 have no sheet and do nothing.
// RegisterMmc500Group hands both tables to the sheet dispatchers.
//
// index1 is the tenant (0 the first, 1 the second) of the sheets kept per tenant (500, 501, 507,
// 508, 512, 513, 514) and the tenant whose station numbers 502 and 503 list; index2 is never read.
#include "platform/dao/Dao.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

void RegisterMmc500Group();

struct AfterEditContext;

namespace mmc500 {
// What the group registers with the after-edit rules for its sheets (AfterEdit500.cpp); called by
// RegisterMmc500Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules500.cpp); called by
// RegisterMmc500Group.
void RegisterCellRules();
// The value rule of MMC 501: the range of the timer of the edited row, by model (Timers501.cpp).
void TimerValue(AfterEditContext &context);
} // namespace mmc500

namespace mmc500 {
// `defaults`: the MMC's default rows (as `items` below its item texts), which the dispatcher opens.
void Load500(qint16 index1, dao::Recordset &defaults);
// The entries of a 500 record as its sheet lists them: the numbers of fields 1 to `fields` that are
// set, in field order, without the gaps (row 1 shows the first of them).
QStringList ListedEntries500(dao::Recordset &rs, int fields);
// The entries the 500 sheet lists for a tenant without a record: the default texts of fields 1 to
// `fields` (of `defaults`, the MMC's default rows) that are not empty, in field order.
QStringList DefaultEntries500(dao::Recordset &defaults, int fields);
void Save500(qint16 index1);
void Load501(qint16 index1);
void Save501(qint16 index1);
void LoadPortValues(qint16 mmc, qint16 index1, dao::Recordset &defaults); // 502, 503
void SavePortValues(qint16 mmc, qint16 index1, dao::Recordset &defaults);
void Load504(dao::Recordset &items);
// What the 504 sheet shows for its number not set.
inline const QString Default504 = QStringLiteral("33");
void Save504(dao::Recordset &items);
void Load505(dao::Recordset &items);
// What the 505 sheet shows without a record: the computer's clock now, a cell each (year, month,
// day, the day of the week as its item text of `items`, hour, minute).
QStringList ClockShown505(dao::Recordset &items);
void Save505(dao::Recordset &items);
void Load506(dao::Recordset &items);
// What a row of the 506 sheet shows of a tone: the kind's item text (of `items`) and the four values,
// from its record (current in `record`), or its defaults when it has none.
QStringList ToneShown506(dao::Recordset &items, dao::Recordset *record, int tone);
void Save506(dao::Recordset &items);
void Load507(qint16 index1);
void Save507(qint16 index1);
void Load508(qint16 index1);
// What the 508 sheet shows for either of its values not set.
inline const QString Default508 = QStringLiteral("100");
void Save508(qint16 index1);

void Load510();
// What a row of the 510 sheet shows of a ring: its four values, from its record (current in
// `record`), or its defaults when it has none.
QStringList RingShown510(dao::Recordset *record, int ring);
void Save510();
void Load511(dao::Recordset &items);
// What the 511 sheet shows for its interval and length not set.
inline const QString Default511 = QStringLiteral("10");
void Save511(dao::Recordset &items);
void Load512(qint16 index1);
// The holiday plan the 512 sheet shows of a stored setting (Null for a tenant without its row): the
// plan's number from 1, or the first plan when it is not set.
QString PlanShown512(const QVariant &stored);
void Save512(qint16 index1);
void Load513(qint16 index1);
// The hour and minute the 513 sheet shows of a stored pair: both empty when either is not set.
QPair<QString, QString> TimeShown513(const QVariant &hour, const QVariant &minute);
void Save513(qint16 index1);
void Load514(qint16 index1);
// What a row of the 514 sheet shows for a tone's stored port in tenant `tenant` (Null for a tone
// without a record): the port's station number there, or language text 10001 (the tone itself) for a
// port not set, 2000 or one without a number. The print file shows it alike.
QString Station514(const QVariant &port, qint16 tenant);
void Save514(qint16 index1);
void Load515();
void Save515();

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents500.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc500
