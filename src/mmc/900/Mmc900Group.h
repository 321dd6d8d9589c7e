#pragma once
// The catch-all group of sheets: every MMC number that no other group claims reaches its loader and
// saver. It has branches for the card configuration (MMC 999), the timer sheet 902, the memory dump 990
// (loaded, never saved) and the system logs 997; any other number loads and saves nothing.
//
// The group also owns the card and port tables (CardTables.h) and the card configuration view
// (CardView.h); RegisterMmc900Group hands all of them to the sheet framework and the main window.
#include <QString>
#include <QVariant>
#include <QtGlobal>

void SetDataOfMmc_900(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_900(qint16 &mmc, qint16 &index1, qint16 &index2);

void RegisterMmc900Group();

namespace mmc900 {
void Load999(qint16 index2);
void Save999(qint16 index2);
void Load902();
void Save902();
// What the 902 sheet shows of stored time `field` (0 to 8): the number, its default when Null.
QString Shown902(int field, const QVariant &stored);
void Load990();
void Load997(qint16 index2);
void Save997(qint16 index2);
} // namespace mmc900
