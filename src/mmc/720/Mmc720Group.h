#pragma once
// The sheets of MMC 720 to 729 and 7261: the numbering table (724), the key programming of stations
// (722) and of key sets (723), the per-tenant records (725, 726, 7261), the version view (727), the
// number list (728) and the tenant rates (729). A table names each sheet once with its loader and
// saver; the load and save dispatchers call them (RegisterMmc720Group hands the table over).
#include "platform/dao/Dao.h"
#include "sheet/selectors/GroupLists.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct AfterEditContext;
namespace grid {
class FlexGrid;
}

// Registers the table of the sheets with the sheet dispatchers.
void RegisterMmc720Group();

namespace mmc720 {
// What the group registers with the after-edit rules for its sheets (AfterEdit720.cpp); called by
// RegisterMmc720Group.
void RegisterAfterEditRules();
// What the group registers with the cell rules for its sheets (CellRules720.cpp); called by
// RegisterMmc720Group.
void RegisterCellRules();
} // namespace mmc720

// The loaders and savers. Those that read the MMC's item texts or defaults take them from the
// dispatcher (SheetArgs::items, ::defaults) as `items` and `defaults`.
namespace mmc720 {
void Load722(qint16 mmc, qint16 index2); // 722 and 723
void Save722(qint16 mmc, qint16 index2);
void Load724(qint16 index2);
void Save724();
void Load725(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Save725(qint16 index1, dao::Recordset &items, dao::Recordset &defaults);
void Load726(qint16 mmc, qint16 index1, dao::Recordset &items, dao::Recordset &defaults); // 726 and 7261
// Whether the 725 sheet shows the row of field `field` on the open system (a row it hides is not printed).
bool SettingShown725(int field);
// What row `field` of the 725, 726 or 7261 sheet shows of the stored value of that field of a
// tenant's record: the row's default (a text row of 726 and 7261: nothing) when it is Null, blank or
// 255, else the number, the text or the item text of the code (the code's number when it has none).
// `items` and `defaults` are the MMC's item texts and default rows. The print file prints it alike.
QString ShownSetting725(qint16 mmc, int field, const QVariant &stored, dao::Recordset &items, dao::Recordset &defaults);
// The same of the tenant's record `record`, or of a tenant without one (nullptr), whose every row,
// as a field the record lacks, shows its default.
QString ShownSetting725(qint16 mmc, int field, const dao::Recordset *record, dao::Recordset &items, dao::Recordset &defaults);
void Save726(qint16 mmc, qint16 index1, dao::Recordset &items);
void Load727();
// The texts of the row of the 727 sheet of the record `rs` stands on (its position not 255): the
// position, the card, the date and the version; `cards` is the reference table card_define of the
// system's card kind. The print file prints them alike.
QStringList BoardRowTexts727(const dao::Recordset &rs, dao::Recordset &cards);
void Load728();
void Save728();
// Whether the 728 sheet shows a stored entry number, as row entry + 1: an entry from 0 to the last
// its row numbers reach; Null and 32767 are no entry, a negative one is not shown.
bool EntryShown728(const QVariant &entry);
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
// The print file and the Key Programming report print them so. `owners`, when given, receives every
// owner that has a record in the table, shown keys or not. Nothing when the table cannot be read; a
// table a key's text is looked up in (the numbering) that cannot be read raises a RuntimeError that
// names it, so that the print fails rather than show a key without its value.
std::optional<QMap<int, QList<ShownKey>>> ShownKeys(qint16 mmc, QSet<int> *owners = nullptr);
// The same of the table's rows in `rows` (every row of the table, in its order), read from the first.
QMap<int, QList<ShownKey>> ShownKeys(qint16 mmc, dao::Recordset &rows, QSet<int> *owners = nullptr);
// Whether the key sheet shows key `key` (from 1) of a station or key set: one of its keys that its
// telephone type does not leave out.
bool KeyShown(const KeyListEntry &entry, int key);

// The key sets of the open model as the MMC 723 selector lists them: each name with its entry
// (Keysets723.cpp).
QList<QPair<QString, KeyListEntry>> KeysetsOfModel();

// Gives the rows of the key set at position `index` of KeysetList (table 723) to every station of
// its telephone type in table 722, replacing each station's keys. A key set without rows leaves the
// stations as they are. Runs inside the caller's save: a failing step is recorded and the whole save
// is rolled back, so either every station gets the key set or none does. True when a station got it.
bool CopyKeysetToStations(qint16 index);

// The value rule of the key sheets (722, 723): the look-up of what was typed into a key's feature
// name (column 1) or the extra value the feature takes (column 2) (KeyCells.cpp).
void KeyCells(AfterEditContext &context);
// Whether the key of row `row` of a key sheet's grid shows a feature that needs its extra value, a
// station or a number (DSS, a line, a group ...): such a key is not stored without one.
bool KeyWantsItsExtraValue(const grid::FlexGrid &g, int row);
// The judge of the key sheets' values about to be saved: a feature (column 1) that needs its extra value
// while the row's extra value cell is empty is refused with the reason.
bool JudgeKeyValue(frmChild &sheet, qint32 row, qint32 col, const QString &value, QString &why);
constexpr qint16 ExtraValueMissingText = 2560; // The feature %1 takes a station or a number in column %2 ...
// The choices of the key feature named `feature` (its extra value on MMC 722 and 723): the applicable
// names of ids 400 to 410 for the feature of code 11, PERS, STN and SYS for code 16, none for any
// other feature. The drop-down of the extra value offers them.
QStringList KeyFeatureOptions(const QString &feature);

// The value rule of the numbering sheet (724) for an edit of column 5 (tenant 1) or 6 (tenant 2): a
// number that is, or begins, or is begun by, the number another port has in the tenant opens the
// duplicate-number dialog (Numbering724.cpp).
void NumberingRule(AfterEditContext &c);
// The same number check for a number about to be saved, without the dialog: such a number is refused
// with the reason.
bool JudgeNumberingValue(frmChild &sheet, qint32 row, qint32 col, const QString &value, QString &why);

// ---- shared by the branches

constexpr qint16 NotANumberText = 11153; // %1: "%2" is no number from -32768 to 32767

// Whether the system's model is one of `low` to `high`.
bool ModelIn(int low, int high);

// What the sheets do in the sheet window's events besides the editing rules (SheetEvents720.cpp),
// registered with the framework's hooks.
void RegisterSheetEvents();

} // namespace mmc720
