#pragma once
// The sheets of MMC 720 to 729 and 7261: the numbering table (724), the key programming of stations
// (722) and of key sets (723), the per-tenant records (725, 726, 7261), the version view (727), the
// number list (728) and the tenant rates (729). One loader and one saver for the group, each routing
// the MMC number to its branch; the load and save dispatchers call them (RegisterMmc720Group hands
// them over).
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

void SetDataOfMmc_720(qint16 &mmc, qint16 &index1, qint16 &index2);
void SaveDataOfMmc_720(qint16 &mmc, qint16 &index1, qint16 &index2);

// Registers the loader and saver above with the sheet dispatchers.
void RegisterMmc720Group();

namespace mmc720 {
void Load722(qint16 mmc, qint16 index2);   // 722 and 723
void Save722(qint16 mmc, qint16 index2);
void Load724(qint16 index2);
void Save724();
void Load725(qint16 index1);
void Save725(qint16 index1);
void Load726(qint16 mmc, qint16 index1);   // 726 and 7261
void Save726(qint16 mmc, qint16 index1);
void Load727();
void Load728();
void Save728();
void Load729(qint16 index1);
void Save729(qint16 index1);

// A programmed key as the key sheet (722 or 723) shows it: its number from 1, the feature cell (the
// feature's name, or its code's number when it has none) and the extra-value cell.
struct ShownKey {
    int key;
    QString feature;
    QString extra;
};
// The keys of each owner of table 722 (a station's port) or 723 (a key set), in key order, as their
// sheet shows them: a key from the first record of its number in the table, once; a record whose
// owner or key number is not set, or whose feature is not set (an empty row of the sheet), is none.
// The print file and the Key Programming report print them so.
QMap<int, QList<ShownKey>> ShownKeys(qint16 mmc);

// Gives the rows of the key set at position `index` of KeysetList (table 723) to every station of
// its telephone type in table 722, replacing each station's keys. A key set without rows leaves the
// stations as they are. Runs inside the caller's save: a failing step is recorded and the whole save
// is rolled back, so either every station gets the key set or none does. True when a station got it.
bool CopyKeysetToStations(qint16 index);

// ---- shared by the branches

constexpr qint16 NotANumberText = 11153;   // %1: "%2" is no number from -32768 to 32767

// Language text `number`, or `fallback` when the language has none.
QString Message(qint16 number, const QString &fallback);
// Whether the system's model is one of `low` to `high`.
bool ModelIn(int low, int high);
} // namespace mmc720
