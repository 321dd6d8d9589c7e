#pragma once
// The sheets of MMC 110 to 199 with 1101 and 1151: a table names each sheet once with its loader and
// saver. Numbers without a sheet of their own (113, 116, 123, 124, 126 to 199) load and save nothing.
// The load and save dispatchers call them (RegisterMmc110Group hands the table over); nothing else
// does.
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Registers the table of the sheets with the sheet dispatchers.
void RegisterMmc110Group();

// The branches, one source file per MMC or family.
namespace mmc110 {
void Load110(qint16 mmc, qint16 index1);   // 110 and 1101
void Save110(qint16 mmc, qint16 index1);
void LoadValues(qint16 mmc, qint16 index1); // 111, 114, 119, 120, 121, 122
void SaveValues(qint16 mmc, qint16 index1);
void Load112(qint16 mmc, qint16 index1);
void Save112(qint16 mmc, qint16 index1);
void Load115(qint16 mmc, qint16 index1);   // 115 and 1151
// How many of its five time/date entries the sheet of MMC 115 or 1151 shows on the open model (1151
// all five); the columns of the others are hidden and a save keeps them. The print file prints these.
int ShownEntries(qint16 mmc);
void Save115(qint16 mmc, qint16 index1);
void Load117(qint16 mmc, qint16 index1, qint16 index2); // 117 and 118
void Save117(qint16 mmc, qint16 index1, qint16 index2);
void Load125(qint16 mmc, qint16 index1);
// The ports the 125 sheet lists in a tenant, in its order, each with its station number there: the
// ports that head the records of table 303 and have a station number in the tenant, each once. The
// print file prints these.
QList<QPair<qint32, QString>> Ports125(qint16 tenantIndex);
void Save125(qint16 mmc, qint16 index1);
} // namespace mmc110
