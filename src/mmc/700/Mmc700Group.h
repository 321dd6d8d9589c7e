#pragma once
// The sheets of MMC 701 to 719 and of the sub-sheets 7091, 7092, 7131 and 7141: class of service
// (701), entry lists (702, 703, 707, 708, 709, 710, 713, 718, 719), dial key codes (704), the system
// speed-dial list (705), the weekly time table (711), least-cost routing (712), DID translation (714,
// 7141), message texts (715), CCC options, codes and PINs (716) and system texts (717). Two loaders
// and two savers, one pair for 700-709 and one for 710-719, each routing the MMC number to its branch;
// the load and save dispatchers call them (RegisterMmc700Group hands them over). 700 and 706 have no
// branch: their sheets load and save nothing.
//
// Every branch works on grdForm of the active sheet window. A save writes only what the user changed:
// a sheet saved without an edit leaves its table as it was (sheet/dispatch/StoredCells.h), a changed
// cell that cannot be stored (a station the tenant does not have, a text that is no choice, a number
// the field cannot hold) refuses the whole save with a message naming it.
#include <QtGlobal>

void SetDataOfMmc_700(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_700(qint16 &mmc, qint16 &index1, qint16 &index2);
void SetDataOfMmc_710(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_710(qint16 &mmc, qint16 &index1, qint16 &index2);

// Registers both pairs above with the sheet dispatchers.
void RegisterMmc700Group();

namespace mmc700 {
// Classes of service of the open model and the feature that holds the toll type.
int ClassCount();
int TollFeature();
// The group pseudo-port bases of table 724 (station groups, trunk groups); nothing on a model that
// has none.
struct GroupBases {
    int station = -1;
    int trunk = -1;
    bool Known() const { return station >= 0; }
};
GroupBases GroupBasesOf(int model);
// First entry number of the speed-dial list (500 or 50).
int SpeedDialBase();

void Load701(qint16 index1, qint16 index2);
void Save701(qint16 index1);
void Load702(qint16 mmc);   // 702 and 703
void Save702(qint16 mmc);
void Load704();
void Save704();
void Load705(qint16 index1);
void Save705(qint16 index1);
void Load707(qint16 index1);
void Save707(qint16 index1);
void Load708(qint16 index1);
void Save708(qint16 index1);
void Load709(qint16 mmc, qint16 index1);  // 709, 7091 and 7092
void Save709(qint16 mmc, qint16 index1);
void Load710(qint16 index1);
void Save710(qint16 index1);
void Load711(qint16 index1);
void Save711(qint16 index1);
void Load712(qint16 index1, qint16 index2);
void Save712(qint16 index1, qint16 index2);
void Load713(qint16 mmc, qint16 index1);  // 713 and 7131
void Save713(qint16 mmc, qint16 index1);
void Load714(qint16 index1);
void Save714(qint16 index1);
void Load7141(qint16 index1);
void Save7141(qint16 index1);
void Load715(qint16 index1);
void Save715(qint16 index1);
void Load716(qint16 index1, qint16 index2);
void Save716(qint16 index1, qint16 index2);
void Load717();
void Save717();
void Load718(qint16 index1);
void Save718(qint16 index1);
void Load719();
void Save719();
} // namespace mmc700
